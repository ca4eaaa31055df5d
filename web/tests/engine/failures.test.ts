// Failures a user can act on: plain reasons instead of library texts, the
// file named, and inputs over the size limit refused before they are read.
import { describe, expect, test } from 'vitest';
import { compressPdf } from '@/lib/engine/compress';
import { cropPages } from '@/lib/engine/crop';
import { MAX_INPUT_BYTES, PlainError, describeFailure, plainReason } from '@/lib/engine/failures';
import { createPdfFromImages } from '@/lib/engine/imagesToPdf';
import { extractPages, mergePdfs, rotatePages, splitPdf } from '@/lib/engine/pageOperations';
import { captureConsole, makePdf, makePng } from './helpers';

describe('plainReason', () => {
  test.each([
    ["Cannot read properties of undefined (reading 'Pages')", 'the file is damaged or is not a PDF'],
    ["undefined is not an object (evaluating 'n.catalog.Pages')", 'the file is damaged or is not a PDF'],
    ['Maximum call stack size exceeded', 'the file is damaged or is not a PDF'],
    ['Failed to parse PDF document (line:0 col:0 offset=0): No PDF header found', 'the file is damaged or is not a PDF'],
    ['No password given', 'the PDF is password-protected'],
    ['Incorrect Password', 'the PDF is password-protected'],
    ['Array buffer allocation failed', 'there was not enough memory to process the file'],
  ])('"%s" becomes "%s"', (raw, reason) => {
    expect(plainReason(new Error(raw))).toBe(reason);
    expect(plainReason(raw)).toBe(reason);
  });

  test('own causes pass as they are; images get their own reason; names lead', () => {
    expect(plainReason(new PlainError('No pages to crop'))).toBe('No pages to crop');
    expect(plainReason(new TypeError('x is not a function'), 'image')).toBe('the image is damaged or its format cannot be read');
    const file = new File([new Uint8Array(1)], 'contract.pdf');
    expect(describeFailure(new Error('Invalid object ref: 7 0 R'), file)).toBe('contract.pdf: the file is damaged or is not a PDF');
    expect(describeFailure(new Error('Invalid object ref: 7 0 R'), new Uint8Array(1))).toBe('the file is damaged or is not a PDF');
  });
});

describe('inputs over the size limit', () => {
  /** A small file that claims to be larger than the limit, so nothing big is allocated. */
  const oversized = (name: string) => {
    const file = new File([new Uint8Array(16)], name);
    Object.defineProperty(file, 'size', { value: MAX_INPUT_BYTES + 1 });
    return file;
  };
  const limitText = 'the file is larger than the 512 MB limit for one file';

  test.each<[string, string, (f: File) => Promise<unknown>]>([
    ['merge', 'Failed to merge PDFs: ', async (f: File) => mergePdfs([await makePdf([100]), f])],
    ['split', 'Failed to split PDF: ', (f: File) => splitPdf(f)],
    ['extract', 'Failed to extract pages: ', (f: File) => extractPages(f, [1])],
    ['rotate', 'Failed to rotate pages: ', (f: File) => rotatePages(f, [1])],
    ['crop', 'Failed to crop pages: ', (f: File) => cropPages(f, [1], { cropMargins: {} })],
    ['compress', 'Failed to compress PDF: ', (f: File) => compressPdf(f)],
  ])('%s refuses naming the file and the limit', async (_op, prefix, run) => {
    const { error } = await captureConsole('error', () => run(oversized('manual.pdf')));
    expect(error?.message).toBe(`${prefix}manual.pdf: ${limitText}`);
  });

  test('images to PDF refuses the oversized image by name, behind its prefix; the other images are kept', async () => {
    const first = new File([makePng(2, 2)], 'a.png', { type: 'image/png' });
    const { result } = await captureConsole('error', () => createPdfFromImages([first, oversized('scan.png')]));
    expect(result?.failedImages).toEqual([{ index: 1, name: 'scan.png', reason: limitText }]);
    const { error } = await captureConsole('error', () => createPdfFromImages([oversized('scan.png')]));
    expect(error?.message).toBe(`Failed to convert images to PDF: scan.png: ${limitText}`);
  });

  test('the limit leaves room for large real documents', () => {
    // A 1,000-page manual is tens of MB; a 600 dpi A4 colour scan stored raw is 4961 × 7016 × 3 ≈ 104 MB.
    expect(MAX_INPUT_BYTES).toBeGreaterThan(4 * 4961 * 7016 * 3);
  });
});

describe('files that are not PDFs', () => {
  test('a large file of zeros is refused by its missing header', async () => {
    const zeros = new Uint8Array(64 * 1024 * 1024);
    const { error, lines } = await captureConsole('error', () => compressPdf(new File([zeros], 'zeros.pdf')));
    expect(error?.message).toBe('Failed to compress PDF: zeros.pdf: the file is damaged or is not a PDF');
    expect(lines).toHaveLength(1);
  });
});
