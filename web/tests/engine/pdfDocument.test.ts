// Loading and saving again, as page operations do: objects written the way
// other producers write them keep their meaning, stream data is written byte for
// byte wherever it is copied to, and large outputs stay readable. Outputs are read
// back with qpdf, never with the library that wrote them.
import { describe, expect, test } from 'vitest';
import { PDFArray, PDFDict, PDFDocument, PDFName, PDFNumber } from 'pdf-lib';
import { mergePdfs, rotatePages, splitPdf } from '@/lib/engine/pageOperations';
import { loadPdf } from '@/lib/engine/pdfDocument';
import { checkPdf, qdfText } from './helpers';
import { streamObject, writePdf } from './support/handMadePdf';

/** The value of the page's /Probe entry as qpdf reads it, white space collapsed. */
function probeOf(bytes: Uint8Array): string {
  const text = qdfText(bytes);
  const at = text.indexOf('/Probe ');
  expect(at).toBeGreaterThan(0);
  // qpdf writes each entry of the page on a line of its own, indented by two spaces.
  const next = text.slice(at + 1).search(/\n {2}\/\w/);
  return text.slice(at + 7, at + 1 + next).replace(/\s+/g, ' ').trim();
}

/** One page carrying `/Probe <probe>`; object 4 is a dictionary the probe may refer to. */
const probePdf = (probe: string) =>
  writePdf([
    '<< /Type /Catalog /Pages 2 0 R >>',
    '<< /Type /Pages /Kids [3 0 R] /Count 1 >>',
    `<< /Probe ${probe} /Type /Page /Parent 2 0 R /MediaBox [0 0 300 400] >>`,
    '<< /Marker 1 >>',
  ]);

/** Page operations that write the page anew: saved in place, and copied into a new document. */
const rewrites: [string, (input: Uint8Array) => Promise<Uint8Array>][] = [
  ['rotate', (input) => rotatePages(input, [1], 90)],
  ['split', async (input) => (await splitPdf(input, { pagesPerFile: 1 }))[0]],
];

const numbers = (count: number) => Array.from({ length: count }, (_, i) => (i * 37) % 1000);

describe.each(rewrites)('%s: values other producers write keep their meaning', (_op, run) => {
  test.each([
    { kind: 'names, one with an escaped space', probe: '[/A#20B /plain]', read: '[ /A#20B /plain ]' },
    { kind: 'names that start like keywords', probe: '[/nullable /trueish /falsehood]', read: '[ /nullable /trueish /falsehood ]' },
    { kind: 'keywords, also without space before a delimiter', probe: '[true false null/N]', read: '[ true false null /N ]' },
    { kind: 'reals without a leading or trailing digit', probe: '[-.5 612. +3]', read: '[ -0.5 612 3 ]' },
    { kind: 'a whole number beyond 32 bits', probe: '12345678901', read: '12345678901' },
    { kind: 'a comment and line breaks between items', probe: '[1 % note\r\n2\r3]', read: '[ 1 2 3 ]' },
    { kind: 'strings and a reference', probe: '[(a\\)b) <4142> 4 0 R]', read: '[ (a\\)b) (AB) 5 0 R ]' },
    { kind: 'a nested dictionary', probe: '<< /K [] /L << /M true >> >>', read: '<< /K [ ] /L << /M true >> >>' },
    {
      kind: 'arrays holding arrays, dictionaries and references among numbers and names',
      probe: '[[1 [/A 2.5]] << /K [2 4 0 R] >> /B -3 [4 0 R]]',
      read: '[ [ 1 [ /A 2.5 ] ] << /K [ 2 5 0 R ] >> /B -3 [ 5 0 R ] ]',
    },
  ])('$kind', async ({ probe, read }) => {
    const output = await run(probePdf(probe));
    checkPdf(output);
    expect(probeOf(output)).toBe(read);
  });

  test('a page whose type is written with an escaped letter (/Pag#65) is still a page', async () => {
    const bytes = writePdf([
      '<< /Type /Catalog /Pages 2 0 R >>',
      '<< /Type /Pages /Kids [3 0 R] /Count 1 >>',
      '<< /Type /Pag#65 /Parent 2 0 R /MediaBox [0 0 321 400] >>',
    ]);
    expect(checkPdf(await run(bytes)).pages.map((p) => Math.round(p.width))).toEqual([321]);
  });

  // The packed objects are deflated with a window sized to them: small, middle and full size.
  test.each([100, 3000, 30000])('an array of %i numbers', async (count) => {
    const output = await run(probePdf(`[${numbers(count).join(' ')}]`));
    checkPdf(output);
    expect(probeOf(output)).toBe(`[ ${numbers(count).join(' ')} ]`);
  });
});

describe('copying arrays into another document', () => {
  test('each array becomes one new array of the target, however often it is reached; numbers and names are shared', async () => {
    // Object 4 is an array reached twice from the page (directly and through object 5) and holding a dictionary.
    const source = await loadPdf(
      writePdf([
        '<< /Type /Catalog /Pages 2 0 R >>',
        '<< /Type /Pages /Kids [3 0 R] /Count 1 >>',
        '<< /Type /Page /Parent 2 0 R /MediaBox [0 0 300 400] /W 4 0 R /Holder 5 0 R >>',
        '[1 /N << /K 7 >>]',
        '<< /W 4 0 R >>',
      ]),
    );
    const target = await PDFDocument.create();
    const [page] = await target.copyPages(source, [0]);
    const sourceArray = source.context.lookup(source.getPage(0).node.get(PDFName.of('W')), PDFArray);
    const copied = target.context.lookup(page.node.get(PDFName.of('W')), PDFArray);
    const viaHolder = target.context.lookup(target.context.lookup(page.node.get(PDFName.of('Holder')), PDFDict).get(PDFName.of('W')), PDFArray);
    expect(copied).not.toBe(sourceArray);
    expect(viaHolder).toBe(copied);
    expect(copied.size()).toBe(3);
    expect(copied.get(0)).toBe(sourceArray.get(0));
    expect(copied.get(1)).toBe(PDFName.of('N'));
    // A dictionary inside is copied into the target, not shared with the source.
    const dict = copied.get(2);
    expect(dict).toBeInstanceOf(PDFDict);
    expect(dict).not.toBe(sourceArray.get(2));
    expect((dict as PDFDict).context).toBe(target.context);
    // Changing the source afterwards leaves the copy as it was.
    sourceArray.set(0, PDFNumber.of(99));
    expect((copied.get(0) as PDFNumber).asNumber()).toBe(1);
  });
});

/** Bytes that look like PDF syntax and end in a line break, so any change or trim shows. */
function imageData(size: number): Uint8Array {
  const data = Buffer.alloc(size);
  for (let i = 0; i < size; i++) data[i] = (i * 131 + (i >> 9)) & 0xff;
  data.write('endstream endobj 9 0 obj', 100, 'latin1');
  data[size - 1] = 0x0a;
  return new Uint8Array(data);
}

const DRAW_IMAGE = new Uint8Array(Buffer.from('q 100 0 0 100 0 0 cm /Im1 Do Q', 'latin1'));

/** Two pages drawing one image stream (`size` bytes, no filter). */
function sharedImagePdf(size: number): { bytes: Uint8Array; data: Uint8Array } {
  const data = imageData(size);
  const page = (width: number) =>
    `<< /Type /Page /Parent 2 0 R /MediaBox [0 0 ${width} 400] /Contents 6 0 R /Resources << /XObject << /Im1 3 0 R >> >> >>`;
  return {
    data,
    bytes: writePdf([
      '<< /Type /Catalog /Pages 2 0 R >>',
      '<< /Type /Pages /Kids [4 0 R 5 0 R] /Count 2 >>',
      streamObject(`/Type /XObject /Subtype /Image /Width ${size / 4} /Height 4 /ColorSpace /DeviceGray /BitsPerComponent 8 /Length ${size}`, data, '\n'),
      page(300),
      page(310),
      streamObject(`/Length ${DRAW_IMAGE.length}`, DRAW_IMAGE, '\n'),
    ]),
  };
}

const occurrences = (haystack: Uint8Array, needle: Uint8Array) => {
  const hay = Buffer.from(haystack);
  let count = 0;
  for (let at = hay.indexOf(Buffer.from(needle)); at >= 0; at = hay.indexOf(Buffer.from(needle), at + 1)) count++;
  return count;
};

describe('stream data shared by pages and documents', () => {
  test('each part of a split holds the shared image once, byte for byte', async () => {
    const { bytes, data } = sharedImagePdf(4096);
    const parts = await splitPdf(bytes, { pagesPerFile: 1 });
    expect(parts).toHaveLength(2);
    for (const part of parts) {
      expect(checkPdf(part).pages).toHaveLength(1);
      expect(occurrences(part, Buffer.concat([data, Buffer.from('\nendstream')]))).toBe(1);
    }
  });

  test('merging a document with itself writes the image once per copy, and the input is left as it was', async () => {
    const { bytes, data } = sharedImagePdf(4096);
    const before = Buffer.from(bytes);
    const merged = await mergePdfs([bytes, bytes]);
    expect(checkPdf(merged).pages).toHaveLength(4);
    expect(occurrences(merged, data)).toBe(2);
    expect(Buffer.from(bytes).equals(before)).toBe(true);
    expect(merged.buffer).not.toBe(bytes.buffer);
  });

  test('a document past 16 MB (objects at offsets of four bytes) is written readable', async () => {
    const { bytes, data } = sharedImagePdf(17 << 20);
    const rotated = await rotatePages(bytes, [1, 2], 90);
    const checked = checkPdf(rotated);
    expect(checked.pages.map((p) => p.rotation)).toEqual([90, 90]);
    expect(occurrences(rotated, data.subarray(0, 4096))).toBe(1);
  });
});
