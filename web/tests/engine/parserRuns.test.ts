// Files that are mostly one long run of the same kind of byte: the document
// library must read them in time proportional to their size, and every entry
// point screens them before the library reads them at all.
import { describe, expect, test, vi } from 'vitest';
import { PDFDocument, PDFParser } from 'pdf-lib';
import { DAMAGED_PDF_REASON } from '@/lib/engine/failures';
import { MAX_RENDERER_WORD } from '@/lib/engine/input';
import { inspectPdf } from '@/lib/engine/inspect';
import { dispatchWorkerRequest } from '@/lib/engine/pdfEngine';
import type { OperationOptions, WorkerMode } from '@/lib/engine/types';
import { fixture } from './helpers';

const latin1 = (text: string) => new Uint8Array(Buffer.from(text, 'latin1'));
const keyword = (text: string) => [...latin1(text)];

interface ParserInternals {
  bytes: { offset(): number; moveTo(offset: number): void; done(): boolean; peek(): number; next(): number };
  skipJibberish(): void;
  skipWhitespaceAndComments(): void;
  matchKeyword(keyword: number[]): boolean;
  matchIndirectObjectHeader(): boolean;
}

const parserOver = (bytes: Uint8Array) => PDFParser.forBytesWithOptions(bytes) as unknown as ParserInternals;

/** The library's own skipping as shipped: every printable byte tried in turn as a place to stop. */
function skipByteByByte(parser: ParserInternals): void {
  parser.skipWhitespaceAndComments();
  while (!parser.bytes.done()) {
    const at = parser.bytes.offset();
    const byte = parser.bytes.peek();
    if (
      byte >= 0x20 &&
      byte <= 0x7e &&
      (parser.matchKeyword(keyword('xref')) ||
        parser.matchKeyword(keyword('trailer')) ||
        parser.matchKeyword(keyword('startxref')) ||
        parser.matchIndirectObjectHeader())
    ) {
      parser.bytes.moveTo(at);
      return;
    }
    parser.bytes.next();
  }
}

/** Deterministic pseudo-random numbers (a linear congruential generator). */
function random(seed: number): () => number {
  let state = seed;
  return () => {
    state = (state * 1103515245 + 12345) % 2 ** 31;
    return state / 2 ** 31;
  };
}

describe('skipping what lies between objects', () => {
  // Pieces that build headers, keywords, comments and near misses of each.
  const pieces = ['1', '12', '0', ' ', '  ', '\n', '\r', '\t', '%', 'obj', 'ob', 'xref', 'trailer', 'startxref', 'start', 'A', '<<', ')', '\x00', '\xff'];

  test('stops where stepping byte by byte stops, on 3,000 crafted stretches', () => {
    const next = random(38);
    for (let n = 0; n < 3000; n++) {
      const length = 1 + Math.floor(next() * 14);
      const text = Array.from({ length }, () => pieces[Math.floor(next() * pieces.length)]).join('');
      for (const from of [0, Math.floor(next() * text.length)]) {
        const bytes = latin1(text);
        const fast = parserOver(bytes);
        const slow = parserOver(bytes);
        fast.bytes.moveTo(from);
        slow.bytes.moveTo(from);
        fast.skipJibberish();
        skipByteByByte(slow);
        expect({ text, from, stop: fast.bytes.offset() }).toEqual({ text, from, stop: slow.bytes.offset() });
      }
    }
  });

  test.each([
    // From the space before the comment the header on the next line is found.
    ['a header after a comment', 'junk % note\n7 0 obj', 4],
    ['a header inside a comment, none after it', 'junk %x 7 0 obj\nA', 7],
    ['spaces inside a comment lead to a header there', 'junk %   7 0 obj\nA', 6],
    ['a keyword after letters', 'AAAAtrailer', 4],
    ['nothing to stop at', 'AAAA 1 0 ob', 11],
  ])('%s', (_name, text, stop) => {
    const parser = parserOver(latin1(text));
    parser.skipJibberish();
    expect(parser.bytes.offset()).toBe(stop);
  });
});

// 3 MiB is under the screen's limit, so these reach the library. Read byte by
// byte with a try at every place, letters took 9 s a MiB and runs of digits,
// spaces or "%" grow with the square of their length (hours at this size);
// read in proportion to their length they take a few tens of milliseconds, so
// the timeout only catches a return of the old cost.
describe('long runs of one kind of byte reach the library and are read in time', () => {
  const run = 3 * 2 ** 20;
  test.each([
    ['letters', 'A'.repeat(run)],
    ['digits', `A${'1'.repeat(run)}`],
    ['spaces between letters', `AB${' '.repeat(run)}C`],
    ['percent signs', `AB${'%'.repeat(run)}`],
    ['numbers that never make a header', `A${'1 '.repeat(run / 2)}`],
    ['a comment of spaces', `AB%${' '.repeat(run)}C`],
  ])('%s', async (_name, body) => {
    const bytes = latin1(`%PDF-1.7\n${body}`);
    expect(bytes.length).toBeLessThan(MAX_RENDERER_WORD);
    expect(await inspectPdf(bytes)).toEqual({ pageCount: 0, problem: 'damaged' });
  }, 30_000);

  test('a real document behind a long run of letters still loads', async () => {
    const real = Buffer.from(fixture('groff-two-pages.pdf'));
    const text = real.toString('latin1');
    // Letters pushed in before the first object; the index no longer fits and is rebuilt.
    const firstObject = text.indexOf('1 0 obj');
    const bytes = new Uint8Array(Buffer.concat([real.subarray(0, firstObject), Buffer.from(`${'A'.repeat(run)}\n`), real.subarray(firstObject)]));
    expect((await PDFDocument.load(bytes, { updateMetadata: false })).getPageCount()).toBe(2);
  }, 30_000);
});

describe('every entry point screens a run of letters before the library reads it', () => {
  const letters = () => new File([latin1(`%PDF-1.7\n${'A'.repeat(MAX_RENDERER_WORD + 1)}`)], 'letters.pdf', { type: 'application/pdf' });
  test.each<[WorkerMode, OperationOptions]>([
    ['pageCount', {}],
    ['inspect', {}],
    ['thumbnail', {}],
    ['merge', {}],
    ['split', {}],
    ['compress', {}],
    ['extract', { pagesToExtract: [1] }],
    ['crop', { pagesToCrop: [1], cropMargins: { top: 1, right: 1, bottom: 1, left: 1 } }],
    ['rotate', { pagesToRotate: [1] }],
    ['reorder', { pageOrder: [1] }],
  ])('%s', async (mode, options) => {
    const load = vi.spyOn(PDFDocument, 'load');
    try {
      const files = mode === 'merge' ? [letters(), letters()] : [letters()];
      const answer = dispatchWorkerRequest({ id: '1', mode, files, options, thumbnail: { page: 1, width: 160 } });
      if (mode === 'pageCount') await expect(answer).resolves.toBe(0);
      else if (mode === 'inspect') await expect(answer).resolves.toEqual({ pageCount: 0, problem: 'damaged' });
      else if (mode === 'thumbnail') await expect(answer).rejects.toThrow(); // (no canvas to draw on in Node)
      else await expect(answer).rejects.toThrow(DAMAGED_PDF_REASON);
      expect(load).not.toHaveBeenCalled();
    } finally {
      load.mockRestore();
    }
  });
});
