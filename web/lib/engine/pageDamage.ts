// Reading every page's content once: pages whose content cannot be read in
// full (a content stream whose Flate data break off or fail), which are copied
// as they are (nothing here rewrites or drops them) and named by the workspace;
// and pages whose content unpacks to more than the renderer may be handed.
import { PDFArray, PDFName, PDFRawStream, type PDFDocument, type PDFPage } from 'pdf-lib';
import { inflateCheck } from './inflateCheck';

/** Inflating a content stream stops here (the page limit below): beyond it the data are not damaged, only too large. */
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

/** What reading a document's page content showed, as 1-based page numbers. */
export interface ContentFaults {
  /** Pages with a content stream whose Flate data are broken or cut short. */
  damaged: number[];
  /** Pages whose content inflates to more than the renderer is handed (see MAX_PAGE_CONTENT_BYTES). */
  oversized: number[];
}

/**
 * Most bytes a page's content may inflate to for the renderer to draw it: it
 * holds the inflated content and what it parses from it, about three times
 * over (a 1 GiB content stream took 2.5 to 3.1 GB), and real pages stay far
 * below this (a dense vector map is tens of MB).
 */
export const MAX_PAGE_CONTENT_BYTES = 256 * 1024 * 1024;

/** Reads every page's content streams once, dropping what they inflate to as it comes. */
export function contentFaults(doc: PDFDocument): ContentFaults {
  const checked = new Map<PDFRawStream, { bad: boolean; length: number }>(); // shared streams are inflated once
  const faults: ContentFaults = { damaged: [], oversized: [] };
  doc.getPages().forEach((page, index) => {
    let bad = false;
    let length = 0;
    for (const stream of contentStreams(page)) {
      let result = checked.get(stream);
      if (!result) {
        if (isFlate(stream)) {
          const check = inflateCheck([stream.getContents()], { limit: CONTENT_CHECK_LIMIT });
          result = { bad: !check.overLimit && !check.ended, length: check.length };
        } else {
          result = { bad: false, length: stream.getContents().length };
        }
        checked.set(stream, result);
      }
      bad ||= result.bad;
      length += result.length;
    }
    if (bad) faults.damaged.push(index + 1);
    if (length > MAX_PAGE_CONTENT_BYTES) faults.oversized.push(index + 1);
  });
  return faults;
}
