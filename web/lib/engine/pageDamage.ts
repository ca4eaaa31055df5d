// Pages whose content cannot be read in full: a content stream whose Flate
// data break off or fail. Such pages are copied as they are (nothing here
// rewrites or drops them); the workspace names them.
import { PDFArray, PDFName, PDFRawStream, type PDFDocument, type PDFPage } from 'pdf-lib';
import { inflateCheck } from './inflateCheck';

/** Inflating a content stream stops here: past it the data are not damaged, only large. */
const CONTENT_CHECK_LIMIT = 256 * 1024 * 1024;

const FLATE_NAMES = new Set(['FlateDecode', 'Fl']);

/** True when the stream's first filter is Flate. */
function isFlate(stream: PDFRawStream): boolean {
  const filter = stream.dict.lookup(PDFName.of('Filter'));
  const first = filter instanceof PDFArray ? filter.lookup(0) : filter;
  return first instanceof PDFName && FLATE_NAMES.has(first.decodeText());
}

/** The page's content streams, whether /Contents holds one or a list. */
function contentStreams(page: PDFPage): PDFRawStream[] {
  const { context } = page.doc;
  const contents = context.lookup(page.node.get(PDFName.of('Contents')));
  const items = contents instanceof PDFArray ? contents.asArray().map((item) => context.lookup(item)) : [contents];
  return items.filter((item): item is PDFRawStream => item instanceof PDFRawStream);
}

/** 1-based numbers of the pages with a content stream whose Flate data are broken or cut short. */
export function damagedContentPages(doc: PDFDocument): number[] {
  const verdicts = new Map<PDFRawStream, boolean>(); // streams shared by pages are inflated once
  const damaged: number[] = [];
  doc.getPages().forEach((page, index) => {
    const bad = contentStreams(page).some((stream) => {
      if (!isFlate(stream)) return false;
      let verdict = verdicts.get(stream);
      if (verdict === undefined) {
        const check = inflateCheck([stream.getContents()], { limit: CONTENT_CHECK_LIMIT });
        verdict = !check.overLimit && !check.ended;
        verdicts.set(stream, verdict);
      }
      return verdict;
    });
    if (bad) damaged.push(index + 1);
  });
  return damaged;
}
