// What the renderer is never handed: files without a PDF header, and files
// whose filler would make it rebuild their index at tens of times their size.
import { describe, expect, test, vi } from 'vitest';
import { DAMAGED_PDF_REASON } from '@/lib/engine/failures';
import { MAX_RENDERER_WORD, hasUsableXref, pdfInputRefusal } from '@/lib/engine/input';
import { openPdfJsDocumentOnce } from '@/lib/engine/render';
import { fixture } from './helpers';

const header = Buffer.from('%PDF-1.4\n', 'latin1');
const filler = (length: number, byte = 0) => new Uint8Array(length).fill(byte);
const join = (...parts: Uint8Array[]) => new Uint8Array(Buffer.concat(parts));

/** A real document with a long run of filler in a comment-free spot before its index. */
function paddedRealPdf(): Uint8Array {
  const real = Buffer.from(fixture('groff-two-pages.pdf'));
  const xrefAt = real.lastIndexOf('\nxref');
  const pad = filler(MAX_RENDERER_WORD + 10, 0x20);
  const shifted = Buffer.concat([real.subarray(0, xrefAt), pad, real.subarray(xrefAt)]);
  // startxref now points short of the moved index: fix it.
  const text = shifted.toString('latin1');
  const newXref = text.lastIndexOf('\nxref') + 1;
  return new Uint8Array(Buffer.from(text.replace(/startxref\s+\d+/, `startxref\n${newXref}`), 'latin1'));
}

describe('pdfInputRefusal', () => {
  test.each<[string, () => Uint8Array, string | null]>([
    ['zero-filled, no header', () => filler(64 * 1024), DAMAGED_PDF_REASON],
    ['empty', () => new Uint8Array(0), DAMAGED_PDF_REASON],
    ['header then zeros past the word limit', () => join(header, filler(MAX_RENDERER_WORD + 1)), DAMAGED_PDF_REASON],
    ['header then zeros below the word limit', () => join(header, filler(64 * 1024)), null],
    ['zeros broken by line breaks', () => join(header, filler(MAX_RENDERER_WORD), Buffer.from('\n'), filler(MAX_RENDERER_WORD)), null],
    ['a groff document', () => fixture('groff-two-pages.pdf'), null],
    ['a qpdf document with a cross-reference stream', () => fixture('variant-objstm-manpages.pdf'), null],
    ['a real document holding long filler, its index intact', paddedRealPdf, null],
  ])('%s', async (_name, make, expected) => {
    const bytes = make();
    expect(await pdfInputRefusal(bytes)).toBe(expected);
    // A file is read in pieces, with the same answer.
    expect(await pdfInputRefusal(new File([bytes as BlobPart], 'x.pdf'))).toBe(expected);
  });

  test('a usable index is told from a broken one', () => {
    expect(hasUsableXref(fixture('groff-two-pages.pdf'))).toBe(true);
    expect(hasUsableXref(fixture('variant-objstm-manpages.pdf'))).toBe(true);
    expect(hasUsableXref(fixture('truncated-60pct-classic-xref.pdf'))).toBe(false);
    const real = Buffer.from(fixture('groff-two-pages.pdf'));
    const moved = real.toString('latin1').replace(/startxref\s+\d+/, 'startxref\n12');
    expect(hasUsableXref(new Uint8Array(Buffer.from(moved, 'latin1')))).toBe(false);
  });
});

test('a file is refused without being read whole', async () => {
  const file = new File([header, filler(MAX_RENDERER_WORD * 3)], 'zeros.pdf');
  const read = vi.spyOn(file, 'arrayBuffer');
  expect(await pdfInputRefusal(file)).toBe(DAMAGED_PDF_REASON);
  expect(read).not.toHaveBeenCalled();
});

test('the renderer refuses a header followed by zeros before opening it', async () => {
  const input = new File([header, filler(MAX_RENDERER_WORD + 1)], 'zeros.pdf', { type: 'application/pdf' });
  await expect(openPdfJsDocumentOnce(input)).rejects.toThrow(DAMAGED_PDF_REASON);
});
