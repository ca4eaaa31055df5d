// Images to PDF on damaged and unusual image files: each bad image fails by
// its name and the others are kept; nothing hangs.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { describe, expect, test } from 'vitest';
import { createPdfFromImages, isFullyOpaque } from '@/lib/engine/imagesToPdf';
import { checkPngData, pngDataLength } from '@/lib/engine/pngCheck';
import { captureConsole, checkPdf, fixture } from './helpers';

const file = (bytes: Uint8Array, name: string, type: string) => new File([bytes as BlobPart], name, { type });
const rgbPng = () => fixture('magick-rgb-120x80.png'); // IDAT at 111..462, IEND at 560
const cut = (bytes: Uint8Array, length: number) => bytes.slice(0, length);

describe('PNG files cut short or damaged', () => {
  test.each<[string, () => Uint8Array]>([
    ['cut inside the image data', () => cut(rgbPng(), 300)],
    ['cut after the image data, before the end chunk', () => cut(rgbPng(), 470)],
    ['cut inside the end chunk', () => cut(rgbPng(), 565)],
    ['cut inside an interlaced image', () => cut(fixture('magick-interlaced-120x80.png'), 500)],
    ['image data shortened but chunk lengths kept whole', () => shortenedIdat(rgbPng())],
  ])('%s: refused as damaged', (_name, make) => {
    expect(() => checkPngData(make())).toThrow(/^the PNG image is damaged/);
  });

  test('whole files from ImageMagick pass, interlaced too', () => {
    expect(checkPngData(rgbPng()).header).toMatchObject({ width: 120, height: 80, colorType: 2, interlaced: false });
    expect(checkPngData(fixture('magick-interlaced-120x80.png')).header.interlaced).toBe(true);
  });

  test('the image data length of interlaced passes', () => {
    // 3 × 3 grey 8-bit, each row with its filter byte: pass 1 one pixel; passes 2 and 3 empty;
    // pass 4 one pixel; pass 5 one row of 2; pass 6 two rows of 1; pass 7 one row of 3.
    expect(pngDataLength({ width: 3, height: 3, bitDepth: 8, colorType: 0, interlaced: true })).toBe(2 + 2 + 3 + 4 + 4);
    expect(pngDataLength({ width: 3, height: 3, bitDepth: 8, colorType: 0, interlaced: false })).toBe(12);
  });

  test('a batch keeps its good images and names the one cut short', async () => {
    const images = [
      ...Array.from({ length: 4 }, (_, i) => file(rgbPng(), `good-${i + 1}.png`, 'image/png')),
      file(cut(rgbPng(), 300), 'cut.png', 'image/png'),
      ...Array.from({ length: 4 }, (_, i) => file(rgbPng(), `good-${i + 5}.png`, 'image/png')),
    ];
    const { result } = await captureConsole('error', () => createPdfFromImages(images));
    expect(result?.failedImages).toEqual([{ index: 4, name: 'cut.png', reason: 'the PNG image is damaged (it is cut short)' }]);
    expect(checkPdf(result!.data).pages).toHaveLength(8);
  });
});

/** The same file with its one IDAT chunk's data halved and the chunk's length and CRC left as they were for the halved data. */
function shortenedIdat(bytes: Uint8Array): Uint8Array {
  const b = Buffer.from(bytes);
  const at = b.indexOf('IDAT') - 4;
  const length = b.readUInt32BE(at);
  const half = Math.floor(length / 2);
  const head = Buffer.from(b.subarray(0, at));
  const chunk = Buffer.alloc(12 + half);
  chunk.writeUInt32BE(half, 0);
  b.copy(chunk, 4, at + 4, at + 8 + half);
  return new Uint8Array(Buffer.concat([head, chunk, b.subarray(at + 12 + length)]));
}

describe('the opacity test of converted photos', () => {
  /** A canvas stand-in of `width` × `height` opaque pixels with one transparent pixel at (0, row). */
  const canvasWithHoleAt = (width: number, height: number, row: number) => ({
    getImageData(x: number, y: number, w: number, h: number) {
      const data = new Uint8ClampedArray(w * h * 4).fill(255);
      if (row >= y && row < y + h && x === 0) data[(row - y) * w * 4 + 3] = 0;
      return { data } as ImageData;
    },
  });

  // 1,000,000 pixels a row are read four rows at a time: rows 0, 3, 4 and 9 fall in the first, last and middle bands.
  test.each([0, 3, 4, 9])('a transparent pixel in row %i is found', (row) => {
    expect(isFullyOpaque(canvasWithHoleAt(1_000_000, 10, row), 1_000_000, 10)).toBe(false);
  });

  test('an opaque picture is opaque', () => {
    expect(isFullyOpaque(canvasWithHoleAt(1_000_000, 10, -1), 1_000_000, 10)).toBe(true);
  });
});

describe('JPEG files cut short', () => {
  const photo = () => fixture('magick-plasma-300x200.jpg');

  test.each<[string, () => Uint8Array]>([
    ['cut inside the picture data', () => cut(photo(), 8000)],
    ['cut just before the end marker', () => cut(photo(), photo().length - 2)],
    ['cut inside the header segments', () => cut(photo(), 100)],
  ])('%s: left out by name, the others kept', async (_name, make) => {
    const images = [file(photo(), 'whole.jpg', 'image/jpeg'), file(make(), 'cut.jpg', 'image/jpeg')];
    const { result } = await captureConsole('error', () => createPdfFromImages(images));
    expect(result?.failedImages).toEqual([{ index: 1, name: 'cut.jpg', reason: 'the JPEG image is damaged (it is cut short)' }]);
    expect(checkPdf(result!.data).pages).toHaveLength(1);
  });

  test('whole JPEGs from ImageMagick and a camera, with data after the end marker, are embedded', async () => {
    const trailing = new Uint8Array([...photo(), 0, 0, 0x41, 0x42]);
    const images = [photo(), fixture('photo-exif-orientation-6.jpg'), fixture('cmyk-700x60.jpg'), trailing];
    const { result } = await captureConsole('error', () => createPdfFromImages(images));
    expect(result?.failedImages).toEqual([]);
    expect(checkPdf(result!.data).pages).toHaveLength(4);
  });
});

/** The page as pdftoppm draws it in grey at 72 dpi (a PGM file's bytes). */
function drawnGrey(pdf: Uint8Array): Buffer {
  const dir = mkdtempSync(join(tmpdir(), 'fill-order-'));
  try {
    writeFileSync(join(dir, 'in.pdf'), pdf);
    execFileSync('pdftoppm', ['-r', '72', '-gray', '-singlefile', join(dir, 'in.pdf'), join(dir, 'out')]);
    return readFileSync(join(dir, 'out.pgm'));
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
}

test('an uncompressed bilevel TIFF stored lowest bit first comes out as the same picture stored highest bit first', async () => {
  const lowFirst = await createPdfFromImages([file(fixture('magick-bilevel-fillorder2.tif'), 'lsb.tif', 'image/tiff')]);
  const highFirst = await createPdfFromImages([file(fixture('magick-bilevel-fillorder1.tif'), 'msb.tif', 'image/tiff')]);
  checkPdf(lowFirst.data);
  const picture = drawnGrey(highFirst.data);
  const pixels = [...picture.subarray(-64 * 32)];
  expect(Math.min(...pixels)).toBeLessThan(64); // the checkerboard itself: dark and light squares
  expect(Math.max(...pixels)).toBeGreaterThan(192);
  expect(drawnGrey(lowFirst.data).equals(picture)).toBe(true);
});
