// Which pages are drawn from a copy with their large images reduced, and to
// what size: from where the content draws each image, through forms and
// matrices, or from the pixel limit when that cannot be told. Small images
// stand in for large ones by lowering the limit.
import { describe, expect, test } from 'vitest';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { deflateSync } from 'node:zlib';
import { PDFDocument, PDFName, PDFNumber, PDFRawStream } from 'pdf-lib';
import { mayHoldLargeImage, planPageReductions, reducedPageCopy, reducedSize } from '@/lib/engine/bigImagePages';
import { fixture } from './helpers';
import { streamObject } from './support/handMadePdf';
import { imagePagePdf, testSamples, type ImageObject } from './support/largeImages';

const LIMIT = 10_000;
const latin1 = (text: string) => new Uint8Array(Buffer.from(text, 'latin1'));

/** A 200 × 100 gray Flate image (20,000 pixels, over LIMIT). */
const grayImage = (extra = ''): ImageObject => ({
  dict: `/Width 200 /Height 100 /ColorSpace /DeviceGray /BitsPerComponent 8 /Filter /FlateDecode ${extra}`,
  data: new Uint8Array(deflateSync(testSamples(200, 100, 1))),
});

/** Width × height of every image of a PDF, by object number. */
async function imageSizes(bytes: Uint8Array): Promise<string[]> {
  const doc = await PDFDocument.load(bytes);
  const sizes: string[] = [];
  for (const [, object] of doc.context.enumerateIndirectObjects()) {
    if (!(object instanceof PDFRawStream) || object.dict.get(PDFName.of('Subtype')) !== PDFName.of('Image')) continue;
    const n = (key: string) => (object.dict.lookup(PDFName.of(key)) as PDFNumber).asNumber();
    sizes.push(`${n('Width')}x${n('Height')}`);
  }
  return sizes.sort();
}

/** The image sizes of page 1's reduced copy at `dpi`; null when the page is not planned or not reduced. */
async function reducedSizes(bytes: Uint8Array, dpi = 72): Promise<string[] | null> {
  const plan = await planPageReductions(bytes, LIMIT);
  if (!plan) return null;
  const copy = await reducedPageCopy(plan, 1, dpi, LIMIT);
  return copy ? imageSizes(copy) : null;
}

describe('files that may hold a large image', () => {
  test.each([
    ['a large pair', '<< /Width 9000 /Height 9000 >>', true],
    ['height first', '<< /Height 9000 /BitsPerComponent 8 /Width 9000 >>', true],
    ['a width by reference', '<< /Width 12 0 R /Height 10 >>', true],
    ['a height by reference', '<< /Width 100 /Height 7 0 R >>', true],
    ['a small pair', '<< /Width 100 /Height 100 >>', false],
    ['font widths and a large height elsewhere', '<< /Widths [9000 9000] /FontBBox [0 0 9000 9000] >> << /Height 90000 /Width 1 >>', false],
    ['keys that only begin like the size keys', '<< /WidthX 9000 /HeightY 9000 >>', false],
    ['sizes that are not numbers', '<< /Width /Auto /Height [9000] >>', false],
    ['no width', '<< /Height 90000 >>', false],
    ['a pair far apart', `<< /Width 9000 >> ${' '.repeat(3000)} << /Height 9000 >>`, false],
    ['no file at all', '', false],
  ])('%s', (_, text, expected) => {
    expect(mayHoldLargeImage(latin1(text), 40_000_000)).toBe(expected);
  });
});

test.each(['groff-embedded-times.pdf', 'pdftex-hyperref-links.pdf', 'ghostscript-flate-ends-0a.pdf', 'qpdf-merged-groff-fonts.pdf'])('%s is not looked at closer', (name) => {
  expect(mayHoldLargeImage(fixture(name), 40_000_000)).toBe(false);
});

describe('the size an image is reduced to', () => {
  test.each([
    ['drawn over a 600-pixel page', [12000, 12000], [600, 600], { width: 1200, height: 1200 }],
    ['drawn near its own size', [150, 80], [100, 50], null],
    ['drawn large at a high resolution, capped by the limit but never under the drawing', [12000, 12000], [5000, 7000], { width: 5773, height: 7000 }],
    ['drawn larger than the limit', [12000, 12000], [9000, 9000], { width: 9000, height: 9000 }],
    ['drawn at a size not known', [12000, 12000], undefined, { width: 6324, height: 6324 }],
    ['not known, under the limit', [6000, 6000], undefined, null],
  ] as const)('%s', (_, [width, height], drawn, expected) => {
    const size = reducedSize({ width, height }, drawn && { across: drawn[0], up: drawn[1] }, 40_000_000);
    expect(size).toEqual(expected);
  });
});

/** A form XObject drawing /Im0 of its own resources (object 5, the first image). */
const form = (matrix: string, content: string) =>
  streamObject(`/Type /XObject /Subtype /Form /BBox [0 0 1000 1000] /Matrix [${matrix}] /Resources << /XObject << /Im0 5 0 R >> >> /Length ${content.length}`, latin1(content), '\n');

describe('pages drawn from a reduced copy', () => {
  const throughForm = { xobjects: '/Fm0 6 0 R', extraObjects: [form('2 0 0 2 0 0', 'q 10 0 0 5 0 0 cm /Im0 Do Q')] };
  const turnedForm = { xobjects: '/Fm0 6 0 R', extraObjects: [form('0 1 -1 0 0 0', 'q 50 0 0 25 0 0 cm /Im0 Do Q')] };
  const throughPattern = { extraResources: '/Pattern << /P0 6 0 R >>', extraObjects: [patternObject()] };
  const inline = 'BT (q 1 0 0 1 0 0 cm) Tj ET BI /W 1 /H 1 /CS /G /BPC 8 ID \x00 EI';
  test.each([
    ['drawn by the page', 'q 50 0 0 25 0 0 cm /Im0 Do Q', {}, ['100x50']],
    ['drawn through a form with its own matrix', 'q 2 0 0 2 0 0 cm /Fm0 Do Q', throughForm, ['80x40']],
    ['drawn turned a quarter', 'q 0 30 -60 0 0 0 cm /Im0 Do Q', {}, ['60x100']],
    // Matrices given later apply first: an uneven scale, then a turn, then the image's size.
    ['drawn through an uneven scale and a turn', 'q 1 0 0 3 0 0 cm 0 1 -1 0 0 0 cm 50 0 0 25 0 0 cm /Im0 Do Q', {}, ['200x50']],
    ['drawn through a turned form under an uneven scale', 'q 1 0 0 3 0 0 cm /Fm0 Do Q', turnedForm, ['200x50']],
    ['drawn twice: the larger size counts', 'q 20 0 0 10 0 0 cm /Im0 Do Q q 80 0 0 10 0 0 cm /Im0 Do Q', {}, ['160x20']],
    ['drawn after a string holding "cm" and an inline image', `${inline} q 70 0 0 35 0 0 cm /Im0 Do Q`, {}, ['140x70']],
    ['drawn after Q restored a larger matrix', 'q 9 0 0 9 0 0 cm q 50 0 0 25 0 0 cm Q Q q 50 0 0 25 0 0 cm /Im0 Do Q', {}, ['100x50']],
    ['named but never drawn', '0 0 m 10 10 l S', {}, null],
    ['drawn where it cannot be followed (a pattern)', '/Pattern cs /P0 scn 0 0 100 100 re f', throughPattern, ['141x70']],
  ])('an image %s', async (_, content, options, expected) => {
    expect(await reducedSizes(imagePagePdf([grayImage()], content, options))).toEqual(expected);
  });

  test('a page whose content cannot be read has its image brought within the limit', async () => {
    const content = deflateSync(Buffer.from('q 50 0 0 25 0 0 cm /Im0 Do Q'));
    const bytes = imagePagePdf([grayImage()], '', {
      extraObjects: [streamObject(`/Filter /FlateDecode /DecodeParms << /Predictor 12 /Columns 4 >> /Length ${content.length}`, content, '\n')],
    });
    const pointed = latin1(Buffer.from(bytes).toString('latin1').replace('/Contents 4 0 R', '/Contents 6 0 R'));
    expect(await reducedSizes(pointed)).toEqual(['141x70']);
  });

  test.each([
    ['in a palette', '/Width 200 /Height 100 /ColorSpace [/Indexed /DeviceGray 1 <00ff>] /BitsPerComponent 8 /Filter /FlateDecode'],
    ['of one bit a sample', '/Width 200 /Height 100 /ColorSpace /DeviceGray /BitsPerComponent 1 /Filter /FlateDecode'],
    ['in JPEG', '/Width 200 /Height 100 /ColorSpace /DeviceGray /BitsPerComponent 8 /Filter /DCTDecode'],
    ['with a colour key mask', '/Width 200 /Height 100 /ColorSpace /DeviceGray /BitsPerComponent 8 /Filter /FlateDecode /Mask [0 10]'],
    ['with a predictor for other rows', '/Width 200 /Height 100 /ColorSpace /DeviceGray /BitsPerComponent 8 /Filter /FlateDecode /DecodeParms << /Predictor 12 /Columns 100 >>'],
    ['behind two filters', '/Width 200 /Height 100 /ColorSpace /DeviceGray /BitsPerComponent 8 /Filter [/ASCIIHexDecode /FlateDecode]'],
  ])('an image %s is left as it is', async (_, dict) => {
    const bytes = imagePagePdf([{ dict, data: grayImage().data }], 'q 50 0 0 25 0 0 cm /Im0 Do Q');
    expect(await planPageReductions(bytes, LIMIT)).toBeNull();
  });

  test('a damaged image is left as it is: the page is drawn from the document', async () => {
    const image = grayImage();
    const bytes = imagePagePdf([{ ...image, data: image.data.subarray(0, image.data.length >> 1) }], 'q 50 0 0 25 0 0 cm /Im0 Do Q');
    const plan = await planPageReductions(bytes, LIMIT);
    expect(plan?.pages.has(1)).toBe(true);
    expect(await reducedPageCopy(plan!, 1, 72, LIMIT)).toBeNull();
  });

  test('a soft mask of the same size is reduced with its image, and the copy draws both', async () => {
    const rgb = new Uint8Array(200 * 100 * 3).fill(0);
    for (let i = 0; i < rgb.length; i += 3) rgb[i] = 200; // red
    const alpha = new Uint8Array(200 * 100);
    for (let y = 0; y < 100; y++) alpha.fill(255, y * 200, y * 200 + 100); // left half opaque, right half clear
    const mask = streamObject(`/Type /XObject /Subtype /Image /Width 200 /Height 100 /ColorSpace /DeviceGray /BitsPerComponent 8 /Filter /FlateDecode /Length ${deflateSync(alpha).length}`, deflateSync(alpha), '\n');
    const bytes = imagePagePdf(
      [{ dict: '/Width 200 /Height 100 /ColorSpace /DeviceRGB /BitsPerComponent 8 /Filter /FlateDecode /SMask 6 0 R', data: new Uint8Array(deflateSync(rgb)) }],
      'q 100 0 0 50 0 0 cm /Im0 Do Q',
      { size: 100, extraObjects: [mask] },
    );
    const plan = await planPageReductions(bytes, LIMIT);
    const copy = await reducedPageCopy(plan!, 1, 36, LIMIT);
    expect(await imageSizes(copy!)).toEqual(['100x50', '100x50']);
    const dir = mkdtempSync(join(tmpdir(), 'orvane-reduced-'));
    try {
      writeFileSync(join(dir, 'copy.pdf'), copy!);
      execFileSync('qpdf', ['--check', join(dir, 'copy.pdf')]);
      const pixels = execFileSync('pdftoppm', ['-r', '72', '-x', '0', '-y', '0', '-W', '100', '-H', '100', join(dir, 'copy.pdf')]);
      // A binary PPM: header of three lines, then RGB rows from the top.
      const data = pixels.subarray(pixels.length - 100 * 100 * 3);
      const at = (x: number, y: number) => [...data.subarray((y * 100 + x) * 3, (y * 100 + x) * 3 + 3)];
      expect(at(25, 75)).toEqual([200, 0, 0]);
      expect(at(75, 75)).toEqual([255, 255, 255]);
      expect(at(25, 25)).toEqual([255, 255, 255]);
    } finally {
      rmSync(dir, { recursive: true, force: true });
    }
  });
});

/** A tiling pattern whose cell draws /Im0 (object 5). */
function patternObject(): Uint8Array {
  const content = 'q 10 0 0 5 0 0 cm /Im0 Do Q';
  return streamObject(
    `/Type /Pattern /PatternType 1 /PaintType 1 /TilingType 1 /BBox [0 0 10 5] /XStep 10 /YStep 5 /Resources << /XObject << /Im0 5 0 R >> >> /Length ${content.length}`,
    latin1(content),
    '\n',
  );
}
