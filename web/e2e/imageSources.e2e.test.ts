// Images to PDF in Chromium, through the engine worker: formats only the web
// view decodes (WebP, HEIC), photos with an EXIF orientation and TIFF files,
// made with ImageMagick; outputs checked with poppler.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { afterAll, beforeAll, describe, expect, test } from 'vitest';
import type { Page } from 'playwright-core';
import { HARNESS_OUT_DIR, openEngineHarness, processInHarness, runInHarness, type HarnessBlob, type HarnessFile } from './support/engineHarness';
import { serveExport, type StaticServer } from './support/server';
import { launchBrowser } from './support/browser';
import type { Browser } from 'playwright-core';
import { checkPdf, fixture } from '../tests/engine/helpers';

let server: StaticServer;
let browser: Browser;
let page: Page;
let consoleLines: string[];
const work = mkdtempSync(join(tmpdir(), 'orvane-image-sources-'));

beforeAll(async () => {
  server = await serveExport(HARNESS_OUT_DIR);
  browser = await launchBrowser();
  ({ page, consoleLines } = await openEngineHarness(browser, server.url));
});

afterAll(async () => {
  await browser?.close();
  await server?.close();
  rmSync(work, { recursive: true, force: true });
});

let counter = 0;
function magick(args: string[], name: string): Uint8Array {
  const out = join(work, `${counter++}-${name}`);
  execFileSync('convert', [...args, out]);
  return new Uint8Array(readFileSync(out));
}

function pdfImages(pdf: Uint8Array): string[][] {
  const file = join(work, `${counter++}-list.pdf`);
  writeFileSync(file, pdf);
  return execFileSync('pdfimages', ['-list', file], { encoding: 'utf8' })
    .trim()
    .split('\n')
    .slice(2)
    .map((line) => line.trim().split(/\s+/));
}

interface Output {
  blob: HarnessBlob;
  failedImages: { index: number; name: string; reason: string }[];
}

const image = (bytes: Uint8Array, name: string, type: string): HarnessFile => ({ name, type, bytes });

// A photo-like picture: smooth colour with detail, the same on every run.
const PHOTO = ['-size', '480x320', '-seed', '7', 'plasma:orange-navy', '-blur', '0x1'];

describe('formats the web view decodes', () => {
  test('a lossy WebP photo is embedded as JPEG, not a PNG many times its size', async () => {
    const webp = magick([...PHOTO, '-quality', '80'], 'photo.webp');
    const out = await processInHarness<Output>(page, 'imagesToPdf', [image(webp, 'photo.webp', 'image/webp')], { pageSize: 'auto' });
    expect(out.failedImages).toEqual([]);
    expect(checkPdf(out.blob.bytes).pages.map((p) => [p.width, p.height])).toEqual([[480, 320]]);
    const [row] = pdfImages(out.blob.bytes);
    expect(row[8]).toBe('jpeg');
    expect(out.blob.bytes.length).toBeLessThan(4 * webp.length);
  });

  // 4000 pixels wide, the opacity test reads 1000 rows at a time: the transparent band lies in the second.
  const TRANSPARENT_BELOW = ['-size', '4000x1200', 'xc:#3366cc', '-alpha', 'set', '(', '-size', '4000x100', 'xc:none', ')', '-geometry', '+0+1100', '-compose', 'copy', '-composite'];
  test.each([
    { name: 'a lossless WebP', args: [...PHOTO, '-define', 'webp:lossless=true'], masks: 0 },
    { name: 'a lossy WebP with transparency', args: [...PHOTO, '-alpha', 'set', '-channel', 'A', '-evaluate', 'set', '50%', '+channel', '-quality', '80'], masks: 1 },
    { name: 'a lossy WebP transparent only in its bottom rows', args: [...TRANSPARENT_BELOW, '-define', 'webp:lossless=false', '-quality', '80'], masks: 1 },
  ])('$name stays lossless (PNG data, its transparency as a mask)', async ({ args, masks }) => {
    const webp = magick(args, 'x.webp');
    const out = await processInHarness<Output>(page, 'imagesToPdf', [image(webp, 'x.webp', 'image/webp')]);
    const rows = pdfImages(out.blob.bytes);
    expect(rows.map((r) => r[2])).toEqual(['image', ...Array(masks).fill('smask')]);
    expect(rows[0][8]).toBe('image');
  });

  test('a HEIC between two images is named as unreadable; the images before and after it are kept', async () => {
    const heic = magick([...PHOTO, '-quality', '60'], 'scan.heic');
    const decodable = await runInHarness<boolean>(
      page,
      [image(heic, 'scan.heic', 'image/heic')],
      '(engine, files) => createImageBitmap(files[0]).then(() => true, () => false)',
    );
    expect(decodable).toBe(false);
    const png = magick([...PHOTO], 'a.png');
    const out = await processInHarness<Output>(page, 'imagesToPdf', [
      image(png, 'first.png', 'image/png'),
      image(heic, 'scan.heic', 'image/heic'),
      image(fixture('photo-exif-orientation-6.jpg'), 'last.jpg', 'image/jpeg'),
    ]);
    expect(out.failedImages).toEqual([{ index: 1, name: 'scan.heic', reason: 'this image format cannot be read' }]);
    expect(checkPdf(out.blob.bytes).pages.map((p) => [p.width, p.height])).toEqual([[480, 320], [1200, 800]]);
    expect(consoleLines.filter((l) => /falling back/.test(l))).toEqual([]);
  });

  test('only unreadable images: the run fails naming each file', async () => {
    const heic = magick([...PHOTO], 'scan.heic');
    await expect(processInHarness(page, 'imagesToPdf', [image(heic, 'scan.heic', 'image/heic')])).rejects.toThrow(
      /^Failed to convert images to PDF: scan\.heic: this image format cannot be read$/,
    );
  });
});

describe('orientation', () => {
  test('a JPEG page is turned as the web view turns the photo', async () => {
    const jpeg = fixture('photo-exif-orientation-6.jpg');
    const answer = await runInHarness<{ bitmap: number[]; pdf: HarnessBlob }>(
      page,
      [image(jpeg, 'IMG_0001.JPG', 'image/jpeg')],
      `async (engine, files) => {
        const bitmap = await createImageBitmap(files[0]);
        const pdf = (await engine.processPdf('imagesToPdf', files, { pageSize: 'auto' })).blob;
        return { bitmap: [bitmap.width, bitmap.height], pdf };
      }`,
    );
    expect(answer.bitmap).toEqual([1200, 800]);
    expect(checkPdf(answer.pdf.bytes).pages.map((p) => [p.width, p.height])).toEqual([answer.bitmap]);
  });
});

describe('TIFF in the worker', () => {
  test('a multi-page fax TIFF gives a 1-bit page per frame', async () => {
    const text = ['-size', '850x1100', 'xc:white', '-fill', 'black', '-pointsize', '40', '-draw', "text 100,200 'Fax page'"];
    const a = join(work, 'a.png');
    const b = join(work, 'b.png');
    execFileSync('convert', [...text, '-monochrome', a]);
    execFileSync('convert', [...text, '-rotate', '90', '-monochrome', b]);
    const tiff = magick([a, b, '-compress', 'Group4'], 'fax.tif');
    const out = await processInHarness<Output>(page, 'imagesToPdf', [image(tiff, 'fax.tif', 'image/tiff')], { pageSize: 'letter', pageMarginPoints: 0 });
    expect(out.failedImages).toEqual([]);
    expect(checkPdf(out.blob.bytes).pages.map((p) => [p.width, p.height])).toEqual([[612, 792], [792, 612]]);
    expect(pdfImages(out.blob.bytes).map((r) => [r[5], r[7]])).toEqual([['gray', '1'], ['gray', '1']]);
  });
});
