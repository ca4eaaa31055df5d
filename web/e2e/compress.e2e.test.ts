// Compression in Chromium: the engine worker decodes with createImageBitmap and
// encodes on an OffscreenCanvas. Checked with qpdf, pdfimages and pdftoppm.
import { afterAll, beforeAll, describe, expect, test } from 'vitest';
import type { Browser, Page } from 'playwright-core';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import jpeg from 'jpeg-js';
import { PDFDocument, PDFName, PDFRawStream, concatTransformationMatrix, drawObject, popGraphicsState, pushGraphicsState } from 'pdf-lib';
import type { CompressionResult } from '../lib/engine/types';
import { launchBrowser } from './support/browser';
import { serveExport, type StaticServer } from './support/server';
import { HARNESS_OUT_DIR, openEngineHarness, processInHarness, runInHarness } from './support/engineHarness';

let server: StaticServer;
let browser: Browser;
let page: Page;
let consoleLines: string[];
let work: string;

beforeAll(async () => {
  server = await serveExport(HARNESS_OUT_DIR);
  browser = await launchBrowser();
  ({ page, consoleLines } = await openEngineHarness(browser, server.url));
  work = mkdtempSync(join(tmpdir(), 'orvane-compress-'));
});

afterAll(async () => {
  await browser?.close();
  await server?.close();
  if (work) rmSync(work, { recursive: true, force: true });
});

/** A photo-like picture: smooth light, stripes and grain, different in every corner. */
function photoPixels(width: number, height: number): Uint8Array {
  const data = new Uint8Array(width * height * 4);
  let seed = 7;
  for (let y = 0; y < height; y++) {
    for (let x = 0; x < width; x++) {
      seed = (seed * 1103515245 + 12345) & 0x7fffffff;
      const grain = (seed >> 16) % 17 - 8;
      const i = (y * width + x) * 4;
      data[i] = Math.max(0, Math.min(255, (255 * x) / width + 30 * Math.sin(y / 40) + grain));
      data[i + 1] = Math.max(0, Math.min(255, (255 * y) / height + grain));
      data[i + 2] = Math.max(0, Math.min(255, 128 + 100 * Math.sin((x + 2 * y) / 90) + grain));
      data[i + 3] = 255;
    }
  }
  return data;
}

function rgbSamples(rgba: Uint8Array): Uint8Array {
  const out = new Uint8Array((rgba.length / 4) * 3);
  for (let p = 0, q = 0; p < rgba.length; p += 4, q += 3) out.set(rgba.subarray(p, p + 3), q);
  return out;
}

/** One channel of the photo as gray samples. */
function graySamples(rgba: Uint8Array): Uint8Array {
  const out = new Uint8Array(rgba.length / 4);
  for (let p = 0; p < out.length; p++) out[p] = Math.round((rgba[p * 4] + rgba[p * 4 + 1] + rgba[p * 4 + 2]) / 3);
  return out;
}

/** CMYK samples of the photo: inks from the colours, with some black. */
function cmykSamples(rgba: Uint8Array): Uint8Array {
  const out = new Uint8Array(rgba.length);
  for (let p = 0; p < rgba.length; p += 4) {
    const k = Math.round(0.3 * (255 - Math.max(rgba[p], rgba[p + 1], rgba[p + 2])));
    out[p] = 255 - rgba[p];
    out[p + 1] = 255 - rgba[p + 1];
    out[p + 2] = 255 - rgba[p + 2];
    out[p + 3] = k;
  }
  return out;
}

/**
 * Eight pages: the EXIF-6 photo (stored 800 × 1200), a 2000 × 1400 JPEG, a
 * 900 × 600 Flate RGB image, the JPEG again (the same object drawn twice), a
 * 900 × 600 Flate gray image, a 700 × 420 one-component JPEG, a 900 × 600
 * Flate DeviceCMYK image and a black-and-white 8-bit gray image.
 */
async function photoPdf(): Promise<Uint8Array> {
  const doc = await PDFDocument.create();
  const exifPhoto = readFileSync(new URL('../tests/fixtures/photo-exif-orientation-6.jpg', import.meta.url));
  const big = jpeg.encode({ data: photoPixels(2000, 1400), width: 2000, height: 1400 }, 90).data;
  const flatePixels = photoPixels(900, 600);
  const images = [
    doc.context.register(
      PDFRawStream.of(
        doc.context.obj({ Type: 'XObject', Subtype: 'Image', Width: 800, Height: 1200, ColorSpace: 'DeviceRGB', BitsPerComponent: 8, Filter: 'DCTDecode' }) as never,
        new Uint8Array(exifPhoto),
      ),
    ),
    doc.context.register(
      PDFRawStream.of(
        doc.context.obj({ Type: 'XObject', Subtype: 'Image', Width: 2000, Height: 1400, ColorSpace: 'DeviceRGB', BitsPerComponent: 8, Filter: 'DCTDecode' }) as never,
        new Uint8Array(big),
      ),
    ),
    doc.context.register(
      doc.context.flateStream(rgbSamples(flatePixels), { Type: 'XObject', Subtype: 'Image', Width: 900, Height: 600, ColorSpace: 'DeviceRGB', BitsPerComponent: 8 }),
    ),
    doc.context.register(
      doc.context.flateStream(graySamples(flatePixels), { Type: 'XObject', Subtype: 'Image', Width: 900, Height: 600, ColorSpace: 'DeviceGray', BitsPerComponent: 8 }),
    ),
    doc.context.register(
      PDFRawStream.of(
        doc.context.obj({ Type: 'XObject', Subtype: 'Image', Width: 700, Height: 420, ColorSpace: 'DeviceGray', BitsPerComponent: 8, Filter: 'DCTDecode' }) as never,
        new Uint8Array(readFileSync(new URL('../tests/fixtures/gray-700x420.jpg', import.meta.url))),
      ),
    ),
    doc.context.register(
      doc.context.flateStream(cmykSamples(flatePixels), { Type: 'XObject', Subtype: 'Image', Width: 900, Height: 600, ColorSpace: 'DeviceCMYK', BitsPerComponent: 8 }),
    ),
    doc.context.register(
      doc.context.flateStream(graySamples(flatePixels).map((v) => (v > 120 ? 255 : 0)), {
        Type: 'XObject',
        Subtype: 'Image',
        Width: 900,
        Height: 600,
        ColorSpace: 'DeviceGray',
        BitsPerComponent: 8,
      }),
    ),
  ];
  const layout: [number, number, number][] = [
    [0, 400, 600],
    [1, 500, 350],
    [2, 450, 300],
    [1, 500, 350],
    [3, 450, 300],
    [4, 500, 300],
    [5, 450, 300],
    [6, 450, 300],
  ];
  for (const [index, w, h] of layout) {
    const p = doc.addPage([w, h]);
    const name = p.node.newXObject('Im', images[index]);
    p.pushOperators(pushGraphicsState(), concatTransformationMatrix(w, 0, 0, h, 0, 0), drawObject(name), popGraphicsState());
  }
  return doc.save({ useObjectStreams: true });
}

function tool(command: string, args: string[]): string {
  return execFileSync(command, args, { encoding: 'utf8' });
}

interface ImageRow {
  page: number;
  width: number;
  height: number;
  enc: string;
  color: string;
}

/** `pdfimages -list`, one row per image drawn on a page. */
function listImages(file: string): ImageRow[] {
  return tool('pdfimages', ['-list', file])
    .split('\n')
    .slice(2)
    .filter((line) => line.trim())
    .map((line) => {
      const cols = line.trim().split(/\s+/);
      return { page: Number(cols[0]), width: Number(cols[3]), height: Number(cols[4]), color: cols[5], enc: cols[8] };
    });
}

interface Raster {
  width: number;
  height: number;
  data: Buffer;
}

/** Every page rendered by pdftoppm at a low resolution. */
function renderPages(file: string, prefix: string): Raster[] {
  const out = join(work, prefix);
  tool('pdftoppm', ['-r', '24', file, out]);
  return readdirSync(work)
    .filter((f) => f.startsWith(`${prefix}-`) && f.endsWith('.ppm'))
    .sort()
    .map((f) => readPpm(readFileSync(join(work, f))));
}

function readPpm(buffer: Buffer): Raster {
  const header = buffer.subarray(0, 64).toString('latin1').split(/\s+/);
  const [magic, width, height, max] = header;
  if (magic !== 'P6' || max !== '255') throw new Error('unexpected PPM');
  const offset = buffer.indexOf(Buffer.from(`${max}\n`), 2) + max.length + 1;
  return { width: Number(width), height: Number(height), data: buffer.subarray(offset) };
}

function meanAbsoluteDifference(a: Raster, b: Raster): number {
  expect([a.width, a.height]).toEqual([b.width, b.height]);
  let sum = 0;
  for (let i = 0; i < a.data.length; i++) sum += Math.abs(a.data[i] - b.data[i]);
  return sum / a.data.length;
}

describe('compress in Chromium', () => {
  let input: Uint8Array;
  let result: CompressionResult & { data: Buffer };
  let inputFile: string;
  let outputFile: string;

  beforeAll(async () => {
    input = await photoPdf();
    inputFile = join(work, 'photos.pdf');
    outputFile = join(work, 'photos-compressed.pdf');
    writeFileSync(inputFile, input);
    result = await processInHarness(page, 'compress', [{ name: 'photos.pdf', type: 'application/pdf', bytes: input }], {
      downscaleImages: true,
      downscaleImagesDpi: 72,
      preserveMetadata: false,
    });
    writeFileSync(outputFile, result.data);
  });

  test('the worker re-encodes the photos and answers the compression result', () => {
    expect(consoleLines.filter((line) => line.includes('falling back'))).toEqual([]);
    expect(result.originalSize).toBe(input.byteLength);
    expect(result.processedSize).toBe(result.data.length);
    expect(result.compressionRatio).toBeCloseTo(result.data.length / input.byteLength, 12);
    expect(result.compressionRatio).toBeLessThan(0.5);
    // Flate RGB, gray and CMYK; the bilevel gray image stays.
    expect(result.universalOptimizedCount).toBe(3);
    expect(result.imagesLeft).toBeUndefined();
    expect(result.processingTimeMs).toBeGreaterThan(0);
  });

  test('the output passes qpdf --check', () => {
    expect(tool('qpdf', ['--check', outputFile])).toMatch(/No syntax or stream encoding errors found/);
  });

  test('pdfimages lists the new encodings and sizes', () => {
    expect(listImages(inputFile).map((r) => [r.page, r.enc, r.color, r.width, r.height])).toEqual([
      [1, 'jpeg', 'rgb', 800, 1200],
      [2, 'jpeg', 'rgb', 2000, 1400],
      [3, 'image', 'rgb', 900, 600],
      [4, 'jpeg', 'rgb', 2000, 1400],
      [5, 'image', 'gray', 900, 600],
      [6, 'jpeg', 'gray', 700, 420],
      [7, 'image', 'cmyk', 900, 600],
      [8, 'image', 'gray', 900, 600],
    ]);
    expect(listImages(outputFile).map((r) => [r.page, r.enc, r.color, r.width, r.height])).toEqual([
      [1, 'jpeg', 'rgb', 397, 595],
      [2, 'jpeg', 'rgb', 595, 417],
      [3, 'jpeg', 'rgb', 595, 397],
      [4, 'jpeg', 'rgb', 595, 417],
      [5, 'jpeg', 'rgb', 595, 397],
      [6, 'jpeg', 'rgb', 595, 357],
      [7, 'jpeg', 'rgb', 595, 397],
      [8, 'image', 'gray', 900, 600],
    ]);
  });

  test('the image drawn on two pages stays one object', async () => {
    const doc = await PDFDocument.load(result.data, { updateMetadata: false });
    const refs = doc.getPages().map((p) => {
      const xobjects = p.node.Resources()!.lookup(PDFName.of('XObject')) as never as { values(): unknown[] };
      return String(xobjects.values()[0]);
    });
    expect(refs[1]).toBe(refs[3]);
  });

  test('rendered pages differ only by compression noise, gray and CMYK pages as little as RGB; the EXIF-6 photo is not turned', () => {
    const before = renderPages(inputFile, 'before');
    const after = renderPages(outputFile, 'after');
    expect(after).toHaveLength(8);
    after.forEach((raster, i) => expect(meanAbsoluteDifference(before[i], raster)).toBeLessThan(6));
  });
});

describe('compress in Chromium on the main thread', () => {
  test('when the worker fails, the page re-encodes with its own canvas', async () => {
    const photo = readFileSync(new URL('../tests/fixtures/photo-exif-orientation-6.jpg', import.meta.url));
    const doc = await PDFDocument.create();
    const embedded = await doc.embedJpg(new Uint8Array(photo));
    doc.addPage([400, 600]).drawImage(embedded, { x: 0, y: 0, width: 400, height: 600 });
    const bytes = await doc.save();
    const answer = await runInHarness<{ data: Buffer; universalOptimizedCount: number }>(
      page,
      [{ name: 'one.pdf', type: 'application/pdf', bytes }],
      `async (engine, files) => {
        const client = engine.pdfWorkerClient;
        const run = client.run;
        client.run = () => Promise.reject(new engine.WorkerFailure('the PDF engine could not be started'));
        try {
          return await engine.processPdf('compress', files, { downscaleImages: true, downscaleImagesDpi: 72 });
        } finally {
          client.run = run;
        }
      }`,
    );
    expect(consoleLines.some((line) => line.includes('Worker compression failed, falling back to main thread'))).toBe(true);
    const file = join(work, 'main-thread.pdf');
    writeFileSync(file, answer.data);
    expect(listImages(file).map((r) => [r.enc, r.width, r.height])).toEqual([['jpeg', 397, 595]]);
    const before = join(work, 'main-thread-input.pdf');
    writeFileSync(before, bytes);
    expect(meanAbsoluteDifference(renderPages(before, 'mt-before')[0], renderPages(file, 'mt-after')[0])).toBeLessThan(6);
  });
});
