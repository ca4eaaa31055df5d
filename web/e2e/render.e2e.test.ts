// Page rendering in Chromium: the PDF-to-images export in the engine worker and
// thumbnails on the page, through the engine facade of the harness page.
import { afterAll, beforeAll, describe, expect, test } from 'vitest';
import type { Browser, Page } from 'playwright-core';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { launchBrowser } from './support/browser';
import { serveExport, type StaticServer } from './support/server';
import {
  HARNESS_OUT_DIR,
  openEngineHarness,
  processInHarness,
  runInHarness,
  type HarnessBlob,
  type HarnessFile,
} from './support/engineHarness';
import {
  claimedImagePdf,
  damagedPagePdf,
  fixtureBytes,
  jpxPagePdf,
  maskedPagePdf,
  numberedPdf,
  solidImagePdf,
  textAndImagePdf,
  type MaskedPageKind,
} from './support/renderFixtures';
import { placeholderThumbnail } from '../lib/engine/render';
import { blockColour, blockImageData, imagePagePdf } from '../tests/engine/support/largeImages';

let server: StaticServer;
let browser: Browser;
let page: Page;

beforeAll(async () => {
  server = await serveExport(HARNESS_OUT_DIR);
  browser = await launchBrowser();
  ({ page } = await openEngineHarness(browser, server.url));
});

afterAll(async () => {
  await browser?.close();
  await server?.close();
});

interface ZipExport {
  kind: 'zip';
  failedPages: { page: number; message: string }[];
  blob: HarnessBlob;
  imageCount: number;
  format: string;
  suggestedName: string;
}
interface FilesExport {
  kind: 'files';
  failedPages: { page: number; message: string }[];
  files: { name: string; blob: HarnessBlob }[];
  imageCount: number;
  format: string;
}

const pdf = (bytes: Uint8Array, name = 'report.pdf'): HarnessFile => ({ name, type: 'application/pdf', bytes });

const PNG_SIGNATURE = Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);
const JPEG_SIGNATURE = Buffer.from([0xff, 0xd8, 0xff]);

/** Pixel size from a PNG's IHDR or a JPEG's start-of-frame segment. */
function imageSize(bytes: Buffer): { width: number; height: number } {
  if (bytes.subarray(0, 8).equals(PNG_SIGNATURE)) {
    return { width: bytes.readUInt32BE(16), height: bytes.readUInt32BE(20) };
  }
  if (bytes.subarray(0, 3).equals(JPEG_SIGNATURE)) {
    let at = 2;
    while (at < bytes.length) {
      const marker = bytes[at + 1];
      const length = bytes.readUInt16BE(at + 2);
      if (marker >= 0xc0 && marker <= 0xcf && marker !== 0xc4 && marker !== 0xc8 && marker !== 0xcc) {
        return { height: bytes.readUInt16BE(at + 5), width: bytes.readUInt16BE(at + 7) };
      }
      at += 2 + length;
    }
  }
  throw new Error('not a PNG or JPEG image');
}

/** Entries of a ZIP archive from its central directory: name, method (0 = stored) and sizes. */
function zipEntries(zip: Buffer): { name: string; method: number; compressed: number; size: number; offset: number }[] {
  const end = zip.lastIndexOf(Buffer.from([0x50, 0x4b, 0x05, 0x06]));
  let at = zip.readUInt32LE(end + 16);
  const entries = [];
  for (let i = 0; i < zip.readUInt16LE(end + 10); i++) {
    expect(zip.readUInt32LE(at)).toBe(0x02014b50);
    const nameLength = zip.readUInt16LE(at + 28);
    entries.push({
      method: zip.readUInt16LE(at + 10),
      compressed: zip.readUInt32LE(at + 20),
      size: zip.readUInt32LE(at + 24),
      name: zip.toString('utf8', at + 46, at + 46 + nameLength),
      offset: zip.readUInt32LE(at + 42),
    });
    at += 46 + nameLength + zip.readUInt16LE(at + 30) + zip.readUInt16LE(at + 32);
  }
  return entries;
}

/** The stored bytes of one entry (valid for stored entries only). */
function storedEntryBytes(zip: Buffer, entry: { offset: number; size: number }): Buffer {
  const start = entry.offset + 30 + zip.readUInt16LE(entry.offset + 26) + zip.readUInt16LE(entry.offset + 28);
  return zip.subarray(start, start + entry.size);
}

/** Colour of the pixel at fractions (fx, fy) of each image, decoded in the page. */
async function pixelsAt(images: Buffer[], fx: number, fy: number): Promise<number[][]> {
  return page.evaluate(
    async ({ images, fx, fy }) => {
      const out: number[][] = [];
      for (const b64 of images) {
        const bytes = Uint8Array.from(atob(b64), (c) => c.charCodeAt(0));
        const bitmap = await createImageBitmap(new Blob([bytes]));
        const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
        const context = canvas.getContext('2d')!;
        context.drawImage(bitmap, 0, 0);
        const x = Math.floor(bitmap.width * fx);
        const y = Math.floor(bitmap.height * fy);
        out.push(Array.from(context.getImageData(x, y, 1, 1).data));
      }
      return out;
    },
    { images: images.map((b) => b.toString('base64')), fx, fy },
  );
}

function dataUrlBytes(dataUrl: string): Buffer {
  return Buffer.from(dataUrl.slice(dataUrl.indexOf(',') + 1), 'base64');
}

const RED = [255, 0, 0, 255];

describe('PDF to images', () => {
  test.each([
    { dpi: 144, width: 1224, height: 1584 },
    { dpi: 72, width: 612, height: 792 },
    { dpi: 300, width: 2550, height: 3300 },
  ])('a 612 × 792 page at $dpi dpi gives $width × $height pixels', async ({ dpi, width, height }) => {
    const result = await processInHarness<FilesExport>(page, 'pdfToImages', [pdf(await numberedPdf(1))], {
      imageRenderDpi: dpi,
      bundleAsZip: false,
    });
    expect(result.files).toHaveLength(1);
    expect(imageSize(result.files[0].blob.bytes)).toEqual({ width, height });
  });

  test('the resolution defaults to 144 dpi', async () => {
    const result = await processInHarness<FilesExport>(page, 'pdfToImages', [pdf(await numberedPdf(1))], {
      bundleAsZip: false,
    });
    expect(imageSize(result.files[0].blob.bytes)).toEqual({ width: 1224, height: 1584 });
  });

  test.each([
    { pages: 9, first: 'report_1.png', last: 'report_9.png' },
    { pages: 12, first: 'report_01.png', last: 'report_12.png' },
    { pages: 100, first: 'report_001.png', last: 'report_100.png' },
  ])('$pages pages are named $first to $last', async ({ pages, first, last }) => {
    const result = await processInHarness<FilesExport>(page, 'pdfToImages', [pdf(await numberedPdf(pages, [36, 36]))], {
      imageBaseName: 'report',
      imageRenderDpi: 72,
      bundleAsZip: false,
    });
    const names = result.files.map((f) => f.name);
    expect(result.imageCount).toBe(pages);
    expect(names).toHaveLength(pages);
    expect(names[0]).toBe(first);
    expect(names[pages - 1]).toBe(last);
    expect(new Set(names.map((n) => n.length)).size).toBe(1);
    expect([...names].sort()).toEqual(names);
  });

  test.each([
    { format: undefined, ext: 'png', type: 'image/png', signature: PNG_SIGNATURE, reported: 'png' },
    { format: 'jpeg', ext: 'jpg', type: 'image/jpeg', signature: JPEG_SIGNATURE, reported: 'jpeg' },
  ])('a ZIP of $ext images, stored uncompressed in page order', async ({ format, ext, type, signature, reported }) => {
    const options = { imageBaseName: 'Quarterly Report (Final)', imageRenderDpi: 36, ...(format ? { imageOutputFormat: format } : {}) };
    const result = await processInHarness<ZipExport>(page, 'pdfToImages', [pdf(await numberedPdf(3))], options);
    expect(result).toMatchObject({ kind: 'zip', imageCount: 3, format: reported });
    expect(result.suggestedName).toBe(`Quarterly Report (Final)_${ext}.zip`);
    expect(result.blob.type).toBe('application/zip');

    const zip = result.blob.bytes;
    const entries = zipEntries(zip);
    expect(entries.map((e) => e.name)).toEqual([1, 2, 3].map((p) => `Quarterly Report (Final)_${p}.${ext}`));
    for (const entry of entries) {
      expect(entry.method).toBe(0);
      expect(entry.compressed).toBe(entry.size);
      const image = storedEntryBytes(zip, entry);
      expect(image.subarray(0, signature.length).equals(signature)).toBe(true);
      expect(imageSize(image)).toEqual({ width: 306, height: 396 });
    }
    // An independent reader agrees.
    const dir = mkdtempSync(join(tmpdir(), 'orvane-zip-'));
    try {
      writeFileSync(join(dir, 'a.zip'), zip);
      const listing = execFileSync('unzip', ['-v', join(dir, 'a.zip')], { encoding: 'utf8' });
      expect(listing.match(/ Stored /g)).toHaveLength(3);
      execFileSync('unzip', ['-tq', join(dir, 'a.zip')]);
    } finally {
      rmSync(dir, { recursive: true, force: true });
    }
  });

  test('bundleAsZip false gives separate JPEG files of type image/jpeg', async () => {
    const result = await processInHarness<FilesExport>(page, 'pdfToImages', [pdf(await numberedPdf(2), 'Annual.Report.pdf')], {
      imageOutputFormat: 'jpeg',
      imageOutputQuality: 0.5,
      imageRenderDpi: 36,
      bundleAsZip: false,
    });
    expect(result).toMatchObject({ kind: 'files', imageCount: 2, format: 'jpeg' });
    expect(result.files.map((f) => f.name)).toEqual(['Annual.Report_1.jpg', 'Annual.Report_2.jpg']);
    for (const file of result.files) {
      expect(file.blob.type).toBe('image/jpeg');
      expect(file.blob.bytes.subarray(0, 3).equals(JPEG_SIGNATURE)).toBe(true);
    }
  });

  test('raw bytes without a base name are named orvane', async () => {
    const result = await runInHarness<FilesExport>(
      page,
      [pdf(await numberedPdf(2))],
      `async (engine, files) => engine.processPdf('pdfToImages', [new Uint8Array(await files[0].arrayBuffer())], {
        imageRenderDpi: 36,
        bundleAsZip: false,
      })`,
    );
    expect(result.files.map((f) => f.name)).toEqual(['orvane_1.png', 'orvane_2.png']);
  });

  test.each([
    { fixture: 'empty-0-bytes.pdf', message: 'report.pdf: the file is damaged or is not a PDF' },
    { fixture: 'truncated-60pct-classic-xref.pdf', message: 'report.pdf: the file is damaged or is not a PDF' },
  ])('$fixture fails naming the file with a plain reason, without a main-thread run', async ({ fixture, message }) => {
    const lines: string[] = [];
    const listener = (m: { text(): string }) => lines.push(m.text());
    page.on('console', listener);
    try {
      await expect(processInHarness(page, 'pdfToImages', [pdf(fixtureBytes(fixture))])).rejects.toThrow(message);
    } finally {
      page.off('console', listener);
    }
    expect(lines.filter((l) => /falling back/.test(l))).toEqual([]);
  });

  test('a page compared with pdftoppm at 144 dpi differs only by anti-aliasing', async () => {
    const bytes = await textAndImagePdf(1);
    const result = await processInHarness<FilesExport>(page, 'pdfToImages', [pdf(bytes)], { bundleAsZip: false });
    const reference = pdftoppm(bytes, 144);
    const ours = result.files[0].blob.bytes;
    expect(imageSize(ours)).toEqual(imageSize(reference));
    // Fonts are substituted differently (about 3.7 on 0..255 here); swapped colour
    // channels or a 3-pixel shift measure above 10.
    expect(await meanDifference(ours, reference)).toBeLessThan(6);
  });

  test('a page whose image has more pixels than thumbnails decode is exported with the image', async () => {
    // 6600 × 6600 (43.6 million pixels) of red, more than thumbnails decode: the export draws it.
    const bytes = await solidImagePdf(200, 6600);
    const result = await processInHarness<FilesExport>(page, 'pdfToImages', [pdf(bytes)], { imageRenderDpi: 72, bundleAsZip: false });
    expect(result.failedPages).toEqual([]);
    const ours = result.files[0].blob.bytes;
    expect(imageSize(ours)).toEqual({ width: 200, height: 200 });
    expect(await pixelsAt([ours], 0.5, 0.5)).toEqual([RED]);
    expect(await meanDifference(ours, pdftoppm(bytes, 72))).toBeLessThan(1);
  });

  test('a page whose Flate image is over the limit is drawn from a reduced copy, every block in place', async () => {
    // 6400 × 6251 RGB (40 million pixels) of 4 × 4 coloured blocks on a 600-point page.
    const blocks = 4;
    const data = blockImageData(6400, 6251, blocks);
    const content = 'q 600 0 0 600 0 0 cm /Im0 Do Q';
    const bytes = imagePagePdf(
      [{ dict: '/Width 6400 /Height 6251 /ColorSpace /DeviceRGB /BitsPerComponent 8 /Filter /FlateDecode /DecodeParms << /Predictor 15 /Colors 3 /Columns 6400 >>', data }],
      content,
    );
    const result = await processInHarness<FilesExport>(page, 'pdfToImages', [pdf(bytes)], { imageRenderDpi: 72, bundleAsZip: false });
    expect(result.failedPages).toEqual([]);
    const ours = result.files[0].blob.bytes;
    expect(imageSize(ours)).toEqual({ width: 600, height: 600 });
    for (let by = 0; by < blocks; by++) {
      for (let bx = 0; bx < blocks; bx++) {
        expect(await pixelsAt([ours], (bx + 0.5) / blocks, (by + 0.5) / blocks), `block ${bx}, ${by}`).toEqual([[...blockColour(bx, by), 255]]);
      }
    }
    // The renderers smooth the edges between blocks differently (about 1.1 here);
    // two blocks swapped would measure about 10, and the block centres above catch any out of place.
    expect(await meanDifference(ours, pdftoppm(bytes, 72))).toBeLessThan(2);
  });

  test('a page whose content cannot be decoded is reported, the other pages exported', async () => {
    const bytes = await damagedPagePdf();
    for (const bundleAsZip of [false, true]) {
      const result = await processInHarness<FilesExport | ZipExport>(page, 'pdfToImages', [pdf(bytes)], {
        imageRenderDpi: 36,
        imageBaseName: 'r',
        bundleAsZip,
      });
      expect(result.imageCount).toBe(3);
      expect(result.failedPages).toEqual([{ page: 2, message: 'page 2 could not be drawn' }]);
      const names = result.kind === 'zip' ? zipEntries(result.blob.bytes).map((e) => e.name) : result.files.map((f) => f.name);
      expect(names).toEqual(['r_1.png', 'r_2.png', 'r_3.png']);
    }
    const healthy = await processInHarness<FilesExport>(page, 'pdfToImages', [pdf(await numberedPdf(2))], { imageRenderDpi: 36, bundleAsZip: false });
    expect(healthy.failedPages).toEqual([]);
  });

  test.each([
    {
      name: 'a page that would pass the pixel cap at the chosen resolution',
      make: () => numberedPdf(1, [14400, 14400]),
      dpi: 300,
      message: 'poster.pdf: page 1 at 300 dpi would be 60000 × 60000 pixels; the limit is 150 million pixels and 32767 pixels a side',
    },
    {
      name: 'an image inside the PDF claiming 20000 × 20000 pixels',
      make: () => claimedImagePdf(200, 20000),
      dpi: 72,
      message: 'poster.pdf: page 1 holds an image of more than 150 million pixels, the limit',
    },
  ])('$name is refused with the file and the limit', async ({ make, dpi, message }) => {
    const bytes = await make();
    await expect(
      processInHarness(page, 'pdfToImages', [pdf(bytes, 'poster.pdf')], { imageRenderDpi: dpi, bundleAsZip: false }),
    ).rejects.toThrow(message);
  });

  test('a 600 dpi export of an A4 page is under the caps', async () => {
    const result = await processInHarness<FilesExport>(page, 'pdfToImages', [pdf(await numberedPdf(1, [595.28, 841.89]))], {
      imageRenderDpi: 600,
      imageOutputFormat: 'jpeg',
      bundleAsZip: false,
    });
    expect(imageSize(result.files[0].blob.bytes)).toEqual({ width: 4961, height: 7016 });
  });
});

/** pdftoppm's PNG of the first page. */
function pdftoppm(bytes: Uint8Array, dpi: number): Buffer {
  const dir = mkdtempSync(join(tmpdir(), 'orvane-ppm-'));
  try {
    writeFileSync(join(dir, 'in.pdf'), bytes);
    execFileSync('pdftoppm', ['-r', String(dpi), '-png', '-singlefile', join(dir, 'in.pdf'), join(dir, 'out')]);
    return readFileSync(join(dir, 'out.png'));
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
}

/** Mean absolute difference per colour channel (0..255) of two images of one size, decoded in the page. */
function meanDifference(a: Buffer, b: Buffer): Promise<number> {
  return page.evaluate(
    async ([a, b]) => {
      const decode = async (b64: string) => {
        const bitmap = await createImageBitmap(new Blob([Uint8Array.from(atob(b64), (c) => c.charCodeAt(0))]));
        const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
        const context = canvas.getContext('2d')!;
        context.drawImage(bitmap, 0, 0);
        return context.getImageData(0, 0, bitmap.width, bitmap.height).data;
      };
      const [x, y] = [await decode(a), await decode(b)];
      if (x.length !== y.length) return Number.POSITIVE_INFINITY;
      let sum = 0;
      let count = 0;
      for (let i = 0; i < x.length; i += 4) {
        for (let c = 0; c < 3; c++) sum += Math.abs(x[i + c] - y[i + c]);
        count += 3;
      }
      return sum / count;
    },
    [a.toString('base64'), b.toString('base64')],
  );
}

describe('pages that need more than plain drawing', () => {
  const HALF_RED = [255, 128, 128, 255];
  const CYAN = [0, 255, 255, 255];
  const WHITE = [255, 255, 255, 255];
  test.each([
    { kind: 'luminositySoftMask', left: RED, right: HALF_RED },
    { kind: 'luminositySoftMaskWithTransfer', left: WHITE, right: HALF_RED },
    { kind: 'transferFunction', left: CYAN, right: CYAN },
    { kind: 'transferFunctionOnImage', left: CYAN, right: [255, 255, 0, 255] },
  ] as { kind: MaskedPageKind; left: number[]; right: number[] }[])(
    'a page with $kind exports from the worker as pdftoppm draws it',
    async ({ kind, left, right }) => {
      const bytes = await maskedPagePdf(kind);
      const result = await processInHarness<FilesExport>(page, 'pdfToImages', [pdf(bytes)], {
        imageRenderDpi: 72,
        bundleAsZip: false,
      });
      const thumbnail = await runInHarness<string>(page, [pdf(bytes)], '(engine, files) => engine.getThumbnail(files[0], 1, 200)');
      expect(thumbnail).not.toBe(placeholderThumbnail);
      const exported = result.files[0].blob.bytes;
      // The page's thumbnail is drawn on the page's own thread; only that it is drawn is checked here.
      expect(imageSize(dataUrlBytes(thumbnail))).toEqual({ width: 200, height: 200 });
      const images = [exported, pdftoppm(bytes, 72)];
      for (const image of images) expect(imageSize(image)).toEqual({ width: 200, height: 200 });
      const near = (actual: number[][], expected: number[]) =>
        actual.map((pixel) => pixel.every((v, i) => Math.abs(v - expected[i]) <= 2));
      expect(near(await pixelsAt(images, 0.25, 0.5), left)).toEqual([true, true]);
      expect(near(await pixelsAt(images, 0.75, 0.5), right)).toEqual([true, true]);
      expect(await meanDifference(exported, images[1])).toBeLessThan(1);
    },
  );

  test('a page with a JPEG 2000 image renders in the worker and as a thumbnail', async () => {
    const bytes = await jpxPagePdf();
    const result = await processInHarness<FilesExport>(page, 'pdfToImages', [pdf(bytes)], { imageRenderDpi: 72, bundleAsZip: false });
    const thumbnail = await runInHarness<string>(page, [pdf(bytes)], '(engine, files) => engine.getThumbnail(files[0], 1)');
    expect(thumbnail).not.toBe(placeholderThumbnail);
    const images = [result.files[0].blob.bytes, dataUrlBytes(thumbnail)];
    expect(await pixelsAt(images, 0.25, 0.5)).toEqual([RED, RED]);
    expect(await pixelsAt(images, 0.75, 0.5)).toEqual([RED, RED]);
  });
});

describe('thumbnails', () => {
  test('160 pixels wide by default, as high as the page proportions give', async () => {
    const thumbnail = await runInHarness<string>(
      page,
      [pdf(await numberedPdf(1, [300, 600]))],
      '(engine, files) => engine.getThumbnail(files[0], 1)',
    );
    expect(thumbnail.startsWith('data:image/png;base64,')).toBe(true);
    expect(imageSize(dataUrlBytes(thumbnail))).toEqual({ width: 160, height: 320 });
  });

  test('show the crop area turned by the rotation, and the page size is that same visible box', async () => {
    // Page 4: media box 595 × 842, crop box 345 × 462 inside it, /Rotate 90.
    const answer = await runInHarness<{ size: { width: number; height: number }; thumbnail: string }>(
      page,
      [pdf(fixtureBytes('geometry-cropbox-offset.pdf'))],
      `async (engine, files) => ({
        size: await engine.getPageSizeFor(files[0], 4),
        thumbnail: await engine.getThumbnail(files[0], 4, 462),
      })`,
    );
    expect(answer.size).toEqual({ width: 462, height: 345 });
    expect(imageSize(dataUrlBytes(answer.thumbnail))).toEqual({ width: 462, height: 345 });
  });

  test('a width of 159.6 is cached under width 160', async () => {
    // Raw bytes are not cached as a document, only as thumbnails: once the bytes
    // are wiped, only the thumbnail cache can still answer.
    const answer = await runInHarness<{ first: string; again: string; otherWidth: string }>(
      page,
      [pdf(await numberedPdf(2))],
      `async (engine, files) => {
        const bytes = new Uint8Array(await files[0].arrayBuffer());
        const first = await engine.getThumbnail(bytes, 2, 159.6);
        bytes.fill(0);
        const again = await engine.getThumbnail(bytes, 2, 160);
        const otherWidth = await engine.getThumbnail(bytes, 2, 161);
        return { first, again, otherWidth };
      }`,
    );
    expect(answer.first).not.toBe(placeholderThumbnail);
    expect(imageSize(dataUrlBytes(answer.first)).width).toBe(160);
    expect(answer.again).toBe(answer.first);
    expect(answer.otherWidth).toBe(placeholderThumbnail);
  });

  test.each([
    { name: 'a damaged file', file: () => pdf(fixtureBytes('truncated-60pct-classic-xref.pdf')), pageNumber: 1 },
    { name: 'an empty file', file: () => pdf(fixtureBytes('empty-0-bytes.pdf')), pageNumber: 1 },
    { name: 'an image', file: () => ({ name: 'p.jpg', type: 'image/jpeg', bytes: fixtureBytes('photo-exif-orientation-6.jpg') }), pageNumber: 1 },
    { name: 'page 5 of a 3-page file', file: () => pdf(fixtureBytes('geometry-cropbox-offset.pdf')), pageNumber: 5 },
  ])('$name gives the transparent placeholder, twice', async ({ file, pageNumber }) => {
    const answers = await runInHarness<string[]>(
      page,
      [file()],
      `async (engine, files) => [await engine.getThumbnail(files[0], ${pageNumber}), await engine.getThumbnail(files[0], ${pageNumber})]`,
    );
    expect(answers).toEqual([placeholderThumbnail, placeholderThumbnail]);
  });
});

describe('renderer workers', () => {
  const rendererWorkers = () => page.workers().filter((w) => w.url().endsWith('/pdf.worker.min.mjs')).length;

  test('no more than one stays per thread, however many files are exported (each on a worker ended with it) and drawn', async () => {
    const files = await Promise.all([1, 2, 3, 4].map((n) => numberedPdf(n, [72, 72])));
    const exportAll = async () => {
      for (const bytes of files) {
        await processInHarness(page, 'pdfToImages', [pdf(bytes)], { imageRenderDpi: 36, bundleAsZip: false });
        await runInHarness(page, [pdf(bytes)], '(engine, files) => engine.getThumbnail(files[0], 1)');
      }
    };
    await exportAll();
    const after = rendererWorkers();
    expect(after).toBeGreaterThanOrEqual(1);
    expect(after).toBeLessThanOrEqual(2);
    await exportAll();
    expect(rendererWorkers()).toBe(after);
  });
});
