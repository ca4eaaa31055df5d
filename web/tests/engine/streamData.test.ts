// Saving a document again must keep every stream's data byte for byte, whatever
// the producer wrote around them, and refuse a page tree that loops.
import { describe, expect, test } from 'vitest';
import { inflateSync } from 'node:zlib';
import { PDFDocument, PDFName, PDFRawStream } from 'pdf-lib';
import { compressPdf } from '@/lib/engine/compress';
import { cropPages } from '@/lib/engine/crop';
import {
  extractPages,
  getPageCount,
  mergePdfs,
  reorderPages,
  rotatePages,
  splitPdf,
} from '@/lib/engine/pageOperations';
import { captureConsole, checkPdf, fixture } from './helpers';
import { indirectLengthPdf, lengthInObjectStreamPdf, pageTreeLoopPdf, wrongDirectLengthPdf } from './support/handMadePdf';

/** Every PDF-making operation on one input, each answering its output documents. */
const operations: [string, (input: Uint8Array) => Promise<Uint8Array[]>][] = [
  ['merge', async (input) => [await mergePdfs([input, input])]],
  ['split', (input) => splitPdf(input, { pagesPerFile: 1 })],
  ['extract', async (input) => [await extractPages(input, [1])]],
  ['reorder', async (input) => [await reorderPages(input, [2, 1])]],
  ['rotate', async (input) => [await rotatePages(input, [1], 90)]],
  ['crop', async (input) => [await cropPages(input, [1], { cropMargins: { top: 5, left: 5 } })]],
  ['compress', async (input) => [(await compressPdf(input, { preserveMetadata: false, stripAnnotations: true })).data]],
];

const contains = (haystack: Uint8Array, needle: Uint8Array) => Buffer.from(haystack).indexOf(Buffer.from(needle)) >= 0;

const decoded = (data: Uint8Array, flate: boolean) => (flate ? inflateSync(data) : Buffer.from(data));

/** Compression may deflate a stream again: the first page's content must decode to the same bytes. */
async function keepsDecodedContent(output: Uint8Array, data: Uint8Array): Promise<boolean> {
  const doc = await PDFDocument.load(output, { updateMetadata: false });
  const stream = doc.context.lookup(doc.getPages()[0].node.get(PDFName.of('Contents')));
  if (!(stream instanceof PDFRawStream)) return false;
  const flate = (d: Uint8Array) => d[0] === 0x78;
  return decoded(stream.contents, stream.dict.has(PDFName.of('Filter'))).equals(decoded(data, flate(data)));
}

describe.each([
  ['indirect /Length, Flate data ending in 0x0A', () => indirectLengthPdf(0x0a)],
  ['indirect /Length, Flate data ending in 0x0D', () => indirectLengthPdf(0x0d)],
  ['/Length packed in an object stream after the stream, data ending in 0x0A', () => lengthInObjectStreamPdf(0x0a)],
  ['/Length packed in an object stream after the stream, data ending in 0x0D', () => lengthInObjectStreamPdf(0x0d)],
  ['a direct /Length shorter than Flate data', () => wrongDirectLengthPdf('flate')],
  ['a direct /Length shorter than content that shows "upstream"', () => wrongDirectLengthPdf('plain')],
])('%s', (_name, make) => {
  test.each(operations)('%s keeps the stream data and passes qpdf --check', async (op, run) => {
    const { bytes, data } = make();
    for (const output of await run(bytes)) {
      checkPdf(output); // exit 0: no warnings either
      if (op === 'compress') expect(await keepsDecodedContent(output, data)).toBe(true);
      else expect(contains(output, Buffer.concat([data, Buffer.from('\nendstream')]))).toBe(true);
    }
  });
});

describe('files made by Ghostscript and groff', () => {
  test.each([
    ['ghostscript-flate-ends-0a.pdf', 0x0a],
    ['ghostscript-flate-ends-0d.pdf', 0x0d],
    ['groff-two-pages.pdf', null],
  ])('%s: every operation passes qpdf --check', async (name, lastByte) => {
    const input = fixture(name);
    const single = operations.filter(([op]) => op !== 'reorder' || name.startsWith('groff'));
    for (const [, run] of single) {
      for (const output of await run(input)) {
        checkPdf(output);
        if (lastByte !== null) expect(contains(output, Buffer.from([lastByte, 0x0a, 0x65, 0x6e, 0x64]))).toBe(true);
      }
    }
  });
});

describe('a page tree that loops', () => {
  test.each(operations)('%s refuses with its prefix and a plain reason', async (_op, run) => {
    const { error, lines } = await captureConsole('error', () => run(pageTreeLoopPdf()));
    expect(error?.message).toMatch(/^Failed to [a-z ]+(PDFs?|pages): .*page tree/i);
    expect(error?.message).not.toMatch(/call stack|undefined/i);
    expect(lines.length).toBeGreaterThan(0);
  });

  test('counting answers 0 without a stack overflow', async () => {
    const { result, lines } = await captureConsole('error', () => getPageCount(pageTreeLoopPdf()));
    expect(result).toBe(0);
    expect(JSON.stringify(lines.map((line) => line.map(String)))).not.toMatch(/call stack/i);
  });
});
