// Images to PDF on files from other producers (ImageMagick): EXIF orientation,
// TIFF in its common encodings, pages at the PDF size limits, images that
// cannot be read, and the decoded-size cap. Every output is drawn by poppler
// (pdftoppm) and compared with ImageMagick's own reading of the source.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { crc32, deflateSync } from 'node:zlib';
import { afterAll, describe, expect, test } from 'vitest';
import { PDFDict, PDFDocument, PDFName, PDFRawStream } from 'pdf-lib';
import { createPdfFromImages } from '@/lib/engine/imagesToPdf';
import { MAX_IMAGE_PIXELS } from '@/lib/engine/imageLimits';
import { readExifOrientation } from '@/lib/engine/imageFormats';
import { checkPdf, fixture, imagePlacements, makePng } from './helpers';

const work = mkdtempSync(join(tmpdir(), 'engine-sources-'));
afterAll(() => rmSync(work, { recursive: true, force: true }));
let counter = 0;
const path = (name: string) => join(work, `${counter++}-${name}`);

/** Runs ImageMagick's convert and answers the file it wrote. */
function magick(args: string[], name: string): Uint8Array {
  const out = path(name);
  execFileSync('convert', [...args, out]);
  return new Uint8Array(readFileSync(out));
}

/** 60 × 40: red top left, green top right, blue bottom left, white bottom right. */
const QUADRANTS = ['-size', '60x40', 'xc:white', '-fill', 'red', '-draw', 'rectangle 0,0 29,19', '-fill', 'lime', '-draw', 'rectangle 30,0 59,19', '-fill', 'blue', '-draw', 'rectangle 0,20 29,39'];

interface Raster {
  width: number;
  height: number;
  /** RGB triplets. */
  pixels: Buffer;
}

function readPpm(bytes: Buffer): Raster {
  // P6 <w> <h> <max>\n then RGB bytes
  const header = /^P6\s+(\d+)\s+(\d+)\s+(\d+)\s/.exec(bytes.toString('latin1', 0, 50));
  if (!header) throw new Error('not a binary PPM');
  return { width: +header[1], height: +header[2], pixels: bytes.subarray(header[0].length) };
}

/** Page `page` of a PDF drawn by poppler at `dpi`. */
function popplerPage(pdf: Uint8Array, page = 1, dpi = 72): Raster {
  const file = path('in.pdf');
  writeFileSync(file, pdf);
  const out = execFileSync('pdftoppm', ['-r', String(dpi), '-f', String(page), '-l', String(page), '-singlefile', file], {
    maxBuffer: 1 << 28,
  });
  return readPpm(out);
}

/** An image as ImageMagick sees it upright (EXIF orientation applied), scaled to width × height. */
function magickUpright(bytes: Uint8Array, frame: number, width: number, height: number): Raster {
  const file = path('src');
  writeFileSync(file, bytes);
  return readPpm(execFileSync('convert', [`${file}[${frame}]`, '-auto-orient', '-resize', `${width}x${height}!`, '-depth', '8', 'ppm:-']));
}

/** Mean absolute difference per channel (0..255) of two rasters of one size. */
function difference(a: Raster, b: Raster): number {
  expect([a.width, a.height]).toEqual([b.width, b.height]);
  let sum = 0;
  for (let i = 0; i < a.pixels.length; i++) sum += Math.abs(a.pixels[i] - b.pixels[i]);
  return sum / a.pixels.length;
}

function pdfImages(pdf: Uint8Array): { width: number; height: number; color: string; bpc: number; enc: string }[] {
  const file = path('list.pdf');
  writeFileSync(file, pdf);
  const lines = execFileSync('pdfimages', ['-list', file], { encoding: 'utf8' }).trim().split('\n').slice(2);
  return lines.map((line) => {
    const f = line.trim().split(/\s+/);
    return { width: +f[3], height: +f[4], color: f[5], bpc: +f[7], enc: f[8] };
  });
}

/** A TIFF-structured EXIF block that records only an orientation. */
const exifBlock = (orientation: number) =>
  Buffer.from([0x4d, 0x4d, 0, 0x2a, 0, 0, 0, 8, 0, 1, 0x01, 0x12, 0, 3, 0, 0, 0, 1, 0, orientation, 0, 0, 0, 0, 0, 0]);

/** The JPEG with an APP1 Exif segment right after its start marker, as cameras write it. */
function withJpegOrientation(jpeg: Uint8Array, orientation: number): Uint8Array {
  const body = Buffer.concat([Buffer.from('Exif\0\0', 'latin1'), exifBlock(orientation)]);
  const segment = Buffer.concat([Buffer.from([0xff, 0xe1, 0, 0]), body]);
  segment.writeUInt16BE(body.length + 2, 2);
  return new Uint8Array(Buffer.concat([Buffer.from(jpeg.subarray(0, 2)), segment, Buffer.from(jpeg.subarray(2))]));
}

const file = (bytes: Uint8Array, name: string, type = '') => new File([bytes as BlobPart], name, { type });

describe('EXIF orientation', () => {
  // ImageMagick names the eight orientations.
  const orientations = ['TopLeft', 'TopRight', 'BottomRight', 'BottomLeft', 'LeftTop', 'RightTop', 'RightBottom', 'LeftBottom'];

  test.each(orientations.map((name, i) => ({ name, value: i + 1 })))(
    'a JPEG with orientation $value ($name) gives an upright page, its bytes stored as they are',
    async ({ value }) => {
      const jpeg = withJpegOrientation(magick([...QUADRANTS, '-quality', '95'], 'q.jpg'), value);
      expect(readExifOrientation(jpeg)).toBe(value);
      const { data } = await createPdfFromImages([file(jpeg, 'photo.jpg', 'image/jpeg')], { pageSize: 'auto' });
      const page = checkPdf(data).pages[0];
      const turned = value >= 5;
      expect([page.width, page.height]).toEqual(turned ? [40, 60] : [60, 40]);
      expect(pdfImages(data)).toMatchObject([{ enc: 'jpeg' }]);
      expect(Buffer.from(data).indexOf(Buffer.from(jpeg))).toBeGreaterThan(0);
      const drawn = popplerPage(data, 1, 144);
      expect(difference(drawn, magickUpright(jpeg, 0, drawn.width, drawn.height))).toBeLessThan(12);
    },
  );

  test('the phone photo (orientation 6) lies upright on a landscape A4 page, centred', async () => {
    const jpeg = fixture('photo-exif-orientation-6.jpg');
    const { data } = await createPdfFromImages([file(jpeg, 'IMG_0001.JPG')], { pageSize: 'a4' });
    const page = checkPdf(data).pages[0];
    expect([page.width, page.height]).toEqual([841.89, 595.28]);
    // Shown 1200 × 800, fitted into 805.89 × 559.28: 805.89 × 537.26 pt, at (18, 29.01).
    const drawn = popplerPage(data, 1, 36);
    const picture = crop(drawn, 10, 16, 400, 266);
    const upright = magickUpright(jpeg, 0, 403, 269);
    expect(difference(picture, crop(upright, 1, 1, 400, 266))).toBeLessThan(20);
  });

  test('a PNG with an eXIf orientation is turned as the web view shows it', async () => {
    // A 40 × 20 PNG, then an eXIf chunk saying 8 (turn a quarter anticlockwise).
    const png = Buffer.from(makePng(40, 20));
    const exif = exifBlock(8);
    const chunk = Buffer.concat([Buffer.alloc(4), Buffer.from('eXIf'), exif, Buffer.alloc(4)]);
    chunk.writeUInt32BE(exif.length, 0);
    chunk.writeUInt32BE(crc32(chunk.subarray(4, 8 + exif.length)) >>> 0, 8 + exif.length);
    const withExif = new Uint8Array(Buffer.concat([png.subarray(0, 33), chunk, png.subarray(33)]));
    expect(readExifOrientation(withExif)).toBe(8);
    const { data } = await createPdfFromImages([file(withExif, 'screen.png', 'image/png')]);
    expect(checkPdf(data).pages.map((p) => [p.width, p.height])).toEqual([[20, 40]]);
  });
});

function crop(raster: Raster, x: number, y: number, width: number, height: number): Raster {
  const rows: Buffer[] = [];
  for (let row = y; row < y + height; row++) {
    const start = (row * raster.width + x) * 3;
    rows.push(raster.pixels.subarray(start, start + width * 3));
  }
  return { width, height, pixels: Buffer.concat(rows) };
}

describe('PNG', () => {
  const photo = [...QUADRANTS, '-resize', '64x48!'];
  // Opaque, not interlaced: the file's image data are stored as they are (Flate with PNG predictors).
  test.each([
    { name: 'RGB 8-bit', args: [...photo, '-depth', '8', '-define', 'png:color-type=2'], color: 'rgb', asIs: true },
    { name: 'RGB 16-bit', args: [...photo, '-depth', '16', '-define', 'png:color-type=2'], color: 'rgb', asIs: true },
    { name: 'grey 8-bit', args: [...photo, '-colorspace', 'Gray', '-depth', '8', '-define', 'png:color-type=0'], color: 'gray', asIs: true },
    { name: 'grey 4-bit', args: [...photo, '-colorspace', 'Gray', '-depth', '4', '-define', 'png:color-type=0', '-define', 'png:bit-depth=4'], color: 'gray', asIs: true },
    { name: 'bilevel', args: [...photo, '-monochrome', '-define', 'png:color-type=0', '-define', 'png:bit-depth=1'], color: 'gray', asIs: true },
    { name: 'palette', args: [...photo, '-colors', '4', '-define', 'png:color-type=3'], color: 'index', asIs: true },
    { name: 'interlaced RGB', args: [...photo, '-depth', '8', '-interlace', 'PNG', '-define', 'png:color-type=2'], color: 'rgb', asIs: false },
    { name: 'RGB with alpha', args: [...photo, '-depth', '8', '-alpha', 'set', '-channel', 'A', '-evaluate', 'set', '60%', '+channel', '-define', 'png:color-type=6'], color: 'rgb', asIs: false },
  ])('$name is drawn as ImageMagick reads it', async ({ args, color, asIs }) => {
    const png = magick(args, 'in.png');
    const bpc = asIs ? png[24] : 8; // the file's own bit depth when stored as it is
    const { data, failedImages } = await createPdfFromImages([file(png, 'scan.png', 'image/png')]);
    expect(failedImages).toEqual([]);
    checkPdf(data);
    expect(pdfImages(data)[0]).toMatchObject({ width: 64, height: 48, color, bpc });
    // Stored as it is: the PDF holds the file's own image data.
    const idat = Buffer.from(png).indexOf('IDAT');
    const firstData = Buffer.from(png).subarray(idat + 4, idat + 4 + Math.min(32, Buffer.from(png).readUInt32BE(idat - 4)));
    expect(Buffer.from(data).indexOf(firstData) >= 0).toBe(asIs);
    const drawn = popplerPage(data, 1, 144);
    const reference = readPpm(execFileSync('convert', [writeTemp(png), '-background', 'white', '-flatten', '-resize', `${drawn.width}x${drawn.height}!`, '-depth', '8', 'ppm:-']));
    expect(difference(drawn, reference)).toBeLessThan(color === 'gray' && bpc === 1 ? 8 : 6);
  });
});

describe('TIFF', () => {
  const text = ['-size', '64x48', 'xc:white', '-fill', 'black', '-draw', 'rectangle 0,0 31,23', '-draw', 'circle 48,36 48,44'];
  const photo = [...QUADRANTS, '-resize', '64x48!'];

  test.each([
    { name: 'bilevel CCITT G4', args: [...text, '-monochrome', '-compress', 'Group4'], bilevel: true },
    { name: 'bilevel CCITT G3', args: [...text, '-monochrome', '-compress', 'Fax'], bilevel: true },
    { name: 'bilevel PackBits, white is zero', args: [...text, '-monochrome', '-depth', '1', '-define', 'quantum:polarity=min-is-white', '-compress', 'RLE'], bilevel: true },
    { name: 'RGB LZW', args: [...photo, '-depth', '8', '-compress', 'LZW'], bilevel: false },
    { name: 'RGB 16-bit LZW', args: [...photo, '-depth', '16', '-compress', 'LZW'], bilevel: false },
    { name: 'RGB Deflate with a predictor', args: [...photo, '-compress', 'Zip', '-define', 'tiff:predictor=2'], bilevel: false },
    // Deflate strips go into the PDF recompressed as they are, differencing and all.
    { name: 'RGB Deflate in strips of 7 rows', args: [...photo, '-depth', '8', '-alpha', 'off', '-type', 'TrueColor', '-compress', 'Zip', '-define', 'tiff:rows-per-strip=7'], bilevel: false },
    { name: 'grey Deflate with a predictor, strips of 5 rows', args: [...photo, '-depth', '8', '-colorspace', 'Gray', '-alpha', 'off', '-compress', 'Zip', '-define', 'tiff:predictor=2', '-define', 'tiff:rows-per-strip=5'], bilevel: false },
    { name: 'RGB PackBits', args: [...photo, '-compress', 'RLE'], bilevel: false },
    { name: 'RGB uncompressed in 16 × 16 tiles', args: [...photo, '-compress', 'None', '-define', 'tiff:tile-geometry=16x16'], bilevel: false },
    { name: 'grey LZW with a predictor', args: [...photo, '-depth', '8', '-colorspace', 'Gray', '-alpha', 'off', '-compress', 'LZW'], bilevel: false },
    // CMYK is compared with img2pdf's PDF of the file: both drawn by poppler's CMYK conversion.
    { name: 'CMYK LZW', args: [...photo, '-depth', '8', '-colorspace', 'CMYK', '-alpha', 'off', '-compress', 'LZW'], bilevel: false, cmyk: true },
    { name: 'CMYK 16-bit', args: [...photo, '-depth', '16', '-colorspace', 'CMYK', '-alpha', 'off', '-compress', 'LZW'], bilevel: false, cmyk: true },
    { name: 'RGB with alpha, Deflate', args: [...photo, '-alpha', 'set', '-channel', 'A', '-evaluate', 'set', '60%', '+channel', '-compress', 'Zip'], bilevel: false },
  ])('$name is drawn as ImageMagick reads it', async ({ args, bilevel, cmyk }) => {
    const tiff = magick(args, 'in.tif');
    const { data, failedImages } = await createPdfFromImages([file(tiff, 'scan.tif', 'image/tiff')], { pageSize: 'auto' });
    expect(failedImages).toEqual([]);
    expect(checkPdf(data).pages.map((p) => [p.width, p.height])).toEqual([[64, 48]]);
    const [image] = pdfImages(data);
    if (bilevel) expect(image).toMatchObject({ color: 'gray', bpc: 1 });
    else expect(image.bpc).toBe(8);
    const drawn = popplerPage(data, 1, 144);
    if (cmyk) expect(image.color).toBe('cmyk');
    // Alpha is laid on white by both sides.
    const reference = cmyk
      ? popplerPage(img2pdf(magick([writeTemp(tiff), '-depth', '8'], 'ref.tif'), '64ptx48pt'), 1, 144)
      : readPpm(execFileSync('convert', [writeTemp(tiff), '-background', 'white', '-flatten', '-resize', `${drawn.width}x${drawn.height}!`, '-depth', '8', 'ppm:-']));
    expect(difference(drawn, reference)).toBeLessThan(bilevel ? 8 : 6);
  });

  test('Deflate strips are carried over compressed: the samples keep their differencing, and pdfimages reads them back exactly', async () => {
    const tiff = magick([...photo, '-depth', '8', '-alpha', 'off', '-type', 'TrueColor', '-compress', 'Zip', '-define', 'tiff:predictor=2', '-define', 'tiff:rows-per-strip=5'], 'in.tif');
    const { data } = await createPdfFromImages([file(tiff, 'scan.tif')], { pageSize: 'auto' });
    const doc = await PDFDocument.load(data);
    const images = doc.context.enumerateIndirectObjects().map(([, o]) => o).filter((o): o is PDFRawStream => o instanceof PDFRawStream && o.dict.get(PDFName.of('Subtype')) === PDFName.of('Image'));
    expect(images.map((i) => i.dict.lookup(PDFName.of('DecodeParms'), PDFDict).toString().replace(/\s+/g, ' '))).toEqual([
      '<< /Predictor 2 /Colors 3 /BitsPerComponent 8 /Columns 64 >>',
    ]);
    const out = path('out.pdf');
    writeFileSync(out, data);
    execFileSync('pdfimages', ['-png', out, `${out}-img`]);
    const extracted = readPpm(execFileSync('convert', [`${out}-img-000.png`, '-depth', '8', 'ppm:-']));
    expect(difference(extracted, readPpm(execFileSync('convert', [writeTemp(tiff), '-depth', '8', 'ppm:-'])))).toBe(0);
  });

  test('a multi-page TIFF gives one page per frame, each at its own size', async () => {
    const a = writeTemp(magick([...text, '-monochrome'], 'a.png'));
    const b = writeTemp(magick([...photo, '-resize', '30x90!'], 'b.png'));
    const tiff = magick([a, b, a, '-compress', 'LZW'], 'multi.tif');
    const { data } = await createPdfFromImages([file(tiff, 'fax.tiff')]);
    expect(checkPdf(data).pages.map((p) => [p.width, p.height])).toEqual([[64, 48], [30, 90], [64, 48]]);
    for (const frame of [0, 1, 2]) {
      const drawn = popplerPage(data, frame + 1, 72);
      expect(difference(drawn, magickUpright(tiff, frame, drawn.width, drawn.height))).toBeLessThan(8);
    }
  });

  test('a bilevel Letter page at 200 dpi stays about the size of its fax data, not an RGBA image', async () => {
    const tiff = magick(['-size', '1700x2200', 'xc:white', '-fill', 'black', '-pointsize', '40', '-draw', "text 150,300 'Invoice 2026-117'", '-draw', 'rectangle 150,400 1500,430', '-monochrome', '-compress', 'Group4'], 'letter.tif');
    const { data } = await createPdfFromImages([file(tiff, 'letter.tif')], { pageSize: 'letter' });
    expect(pdfImages(data)).toMatchObject([{ width: 1700, height: 2200, color: 'gray', bpc: 1 }]);
    // 1-bit Flate of a mostly white page: a few KB (as RGBA the samples alone are 15 MB).
    expect(data.length).toBeLessThan(30_000);
  });
});

function img2pdf(image: Uint8Array, size: string): Uint8Array {
  const out = path('ref.pdf');
  execFileSync('img2pdf', ['--imgsize', size, writeTemp(image), '-o', out]);
  return new Uint8Array(readFileSync(out));
}

function writeTemp(bytes: Uint8Array): string {
  const out = path('img');
  writeFileSync(out, bytes);
  return out;
}

describe('page size limits', () => {
  test.each([
    { name: 'a 1 × 1 pixel image', size: [1, 1], page: [3, 3] },
    { name: 'an 8000 × 1000 panorama', size: [8000, 1000], page: [8000, 1000] },
    { name: 'a 20000 × 200 panorama', size: [20000, 200], page: [14400, 144] },
    { name: 'a 30000 × 2 strip', size: [30000, 2], page: [14400, 3] },
  ])('$name under "Auto" gives a $page.0 × $page.1 pt page', async ({ size, page }) => {
    // A JPEG is embedded without decoding, so the test stays quick; past
    // ImageMagick's width limit, a PNG of few rows.
    const image =
      size[0] <= 16000
        ? file(magick(['-size', `${size[0]}x${size[1]}`, 'xc:skyblue', '-quality', '50'], 'pano.jpg'), 'pano.jpg', 'image/jpeg')
        : file(makePng(size[0], size[1]), 'pano.png', 'image/png');
    const { data } = await createPdfFromImages([image], { pageSize: 'auto' });
    const checked = checkPdf(data).pages[0];
    expect([checked.width, checked.height]).toEqual(page);
    // The image fills the page's width and is centred.
    const [drawn] = imagePlacements(data)[0].images;
    expect(Math.round(drawn.width * 100) / 100).toBe(page[0]);
  });
});

describe('images that cannot be read', () => {
  test('are named with their reason; the images before and after them are kept', async () => {
    const heic = new Uint8Array([0, 0, 0, 24, ...Buffer.from('ftypheic'), 0, 0, 0, 0, ...Buffer.from('mif1heic')]);
    const { data, failedImages } = await createPdfFromImages([
      file(makePng(100, 50), 'first.png', 'image/png'),
      file(heic, 'scan.heic', 'image/heic'),
      file(new Uint8Array([0x49, 0x49, 0x2a, 0, 8, 0, 0, 0, 0, 0]), 'broken.tif', 'image/tiff'),
      file(makePng(70, 40), 'last.png', 'image/png'),
    ]);
    expect(checkPdf(data).pages.map((p) => [p.width, p.height])).toEqual([[100, 50], [70, 40]]);
    expect(failedImages).toEqual([
      { index: 1, name: 'scan.heic', reason: 'Image rendering requires a browser environment' },
      { index: 2, name: 'broken.tif', reason: 'the TIFF image is damaged' },
    ]);
  });

  test.each([
    { name: 'a PNG header claiming 20000 × 20000', make: () => pngHeader(20000, 20000), fileName: 'huge.png', type: 'image/png' },
    { name: 'a JPEG frame claiming 65000 × 65000', make: () => jpegHeader(65000, 65000), fileName: 'huge.jpg', type: 'image/jpeg' },
    { name: 'a TIFF of 30000 × 30000 pixels', make: () => tiffHeader(30000, 30000), fileName: 'huge.tif', type: 'image/tiff' },
  ])('$name is refused before decoding, naming the file and the limit', async ({ make, fileName, type }) => {
    const error = await createPdfFromImages([file(make(), fileName, type)]).catch((e: Error) => e);
    expect(error).toBeInstanceOf(Error);
    expect((error as Error).message).toMatch(new RegExp(`^Failed to convert images to PDF: ${fileName.replace('.', '\\.')}: the image is too large \\(\\d+ × \\d+ pixels; the limit is 150 million pixels\\)$`));
    expect(MAX_IMAGE_PIXELS).toBe(150_000_000);
  });

  test('a TIFF strip that unpacks to far more than its picture is refused without unpacking it whole', async () => {
    // 64 × 64 grey (4 KB of samples) whose one Deflate strip unpacks to 64 MB.
    const strip = deflateSync(Buffer.alloc(64 * 2 ** 20));
    const tiff = Buffer.from(tiffHeader(64, 64));
    const view = new DataView(tiff.buffer, tiff.byteOffset);
    const entry = (tagId: number) => 10 + [256, 257, 258, 259, 262, 273, 277, 278, 279].indexOf(tagId) * 12;
    view.setUint16(entry(258) + 8, 8, true);
    view.setUint16(entry(259) + 8, 8, true);
    view.setUint32(entry(279) + 8, strip.length, true);
    const { data, failedImages } = await createPdfFromImages([
      file(new Uint8Array(Buffer.concat([tiff, strip])), 'bomb.tif'),
      file(makePng(10, 10), 'ok.png'),
    ]);
    expect(failedImages).toEqual([
      { index: 0, name: 'bomb.tif', reason: 'the TIFF image is damaged (its data unpacks to more than the picture holds)' },
    ]);
    expect(checkPdf(data).pages).toHaveLength(1);
  });

  test('a 600 dpi A4 scan is under the cap', async () => {
    const { data } = await createPdfFromImages([file(tiffHeader(4961, 7016, true), 'scan.tif')]);
    expect(checkPdf(data).pages.map((p) => [Math.round(p.width), Math.round(p.height)])).toEqual([[4961, 7016]]);
  });
});

/** A PNG signature and IHDR only: what the header claims, with no pixels behind it. */
function pngHeader(width: number, height: number): Uint8Array {
  const png = Buffer.from(makePng(1, 1));
  png.writeUInt32BE(width, 16);
  png.writeUInt32BE(height, 20);
  return new Uint8Array(png);
}

function jpegHeader(width: number, height: number): Uint8Array {
  const sof = Buffer.from([0xff, 0xc0, 0, 11, 8, 0, 0, 0, 0, 1, 1, 0x11, 0]);
  sof.writeUInt16BE(height, 5);
  sof.writeUInt16BE(width, 7);
  return new Uint8Array(Buffer.concat([Buffer.from([0xff, 0xd8]), sof, Buffer.from([0xff, 0xd9])]));
}

/**
 * A little-endian bilevel TIFF of the given size, uncompressed or PackBits
 * (`packed`: every row a run of white), one strip.
 */
function tiffHeader(width: number, height: number, packed = false): Uint8Array {
  const rowBytes = Math.ceil(width / 8);
  const row: number[] = [];
  if (packed) for (let left = rowBytes; left > 0; left -= 128) row.push(257 - Math.min(128, left), 0);
  const data = packed ? Buffer.from(Array.from({ length: height }, () => row).flat()) : Buffer.alloc(0);
  const entries: [number, number, number][] = [
    [256, 4, width],
    [257, 4, height],
    [258, 3, 1],
    [259, 3, packed ? 32773 : 1],
    [262, 3, 0],
    [273, 4, 8 + 2 + 9 * 12 + 4],
    [277, 3, 1],
    [278, 4, height],
    [279, 4, packed ? data.length : rowBytes * height],
  ];
  const ifd = Buffer.alloc(2 + entries.length * 12 + 4);
  ifd.writeUInt16LE(entries.length, 0);
  entries.forEach(([tag, type, value], i) => {
    ifd.writeUInt16LE(tag, 2 + i * 12);
    ifd.writeUInt16LE(type, 4 + i * 12);
    ifd.writeUInt32LE(1, 6 + i * 12);
    if (type === 3) ifd.writeUInt16LE(value, 10 + i * 12);
    else ifd.writeUInt32LE(value, 10 + i * 12);
  });
  const header = Buffer.from([0x49, 0x49, 0x2a, 0, 8, 0, 0, 0]);
  return new Uint8Array(Buffer.concat([header, ifd, data]));
}
