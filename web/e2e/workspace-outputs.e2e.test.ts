// Compress and images to PDF through the workspace, checked on the files it downloads.
import { execFileSync } from 'node:child_process';
import { writeFile } from 'node:fs/promises';
import { join } from 'node:path';
import { describe, expect, test } from 'vitest';
import type { Page } from 'playwright-core';
import {
  PDFDocument,
  PDFName,
  PDFString,
  concatTransformationMatrix,
  drawObject,
  popGraphicsState,
  pushGraphicsState,
} from 'pdf-lib';
import { operationRoute } from '@/lib/i18n/routes';
import { formatFileSize } from '@/components/workspace/state';
import { collectDownloads, workspaceSession } from './support/workspacePage';
import { PAGE_WAIT_MS } from './support/browser';

const session = workspaceSession();
const open = (mode: Parameters<typeof operationRoute>[1]) => session.open(`${operationRoute('en', mode)}/`);
const run = (page: Page, count: number) => collectDownloads(page, count, () => page.click('[data-testid=run-button]'));

interface PictureSpec {
  width: number;
  height: number;
  /** A browser image type, or "rgb" for the raw samples. */
  type: 'image/jpeg' | 'image/png' | 'image/webp' | 'rgb';
}

/** Photo-like pictures (gradients, waves and grain, different for every size), drawn and encoded by the page. */
async function pictures(page: Page, specs: PictureSpec[]): Promise<Buffer[]> {
  const encoded = await page.evaluate(async (list) => {
    const out: string[] = [];
    for (const { width, height, type } of list) {
      const canvas = new OffscreenCanvas(width, height);
      const ctx = canvas.getContext('2d')!;
      const image = ctx.createImageData(width, height);
      let seed = width * 7919 + height;
      for (let y = 0; y < height; y++) {
        for (let x = 0; x < width; x++) {
          seed = (seed * 1103515245 + 12345) & 0x7fffffff;
          const grain = ((seed >> 16) % 33) - 16;
          const i = (y * width + x) * 4;
          image.data[i] = (255 * x) / width + 30 * Math.sin(y / 40) + grain;
          image.data[i + 1] = (255 * y) / height + grain;
          image.data[i + 2] = 128 + 100 * Math.sin((x + 2 * y) / 90) + grain;
          image.data[i + 3] = 255;
        }
      }
      ctx.putImageData(image, 0, 0);
      let bytes: Uint8Array;
      if (type === 'rgb') {
        bytes = new Uint8Array(width * height * 3);
        for (let p = 0, q = 0; p < image.data.length; p += 4, q += 3) bytes.set(image.data.subarray(p, p + 3), q);
      } else {
        const blob = await canvas.convertToBlob({ type, quality: 0.95 });
        bytes = new Uint8Array(await blob.arrayBuffer());
      }
      let text = '';
      for (let i = 0; i < bytes.length; i += 0x8000) text += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
      out.push(btoa(text));
    }
    return out;
  }, specs);
  return encoded.map((text) => Buffer.from(text, 'base64'));
}

/** `qpdf --check` must pass without warnings (it exits non-zero otherwise). */
function qpdfCheck(path: string): string {
  return execFileSync('qpdf', ['--check', path], { encoding: 'utf8' });
}

/** The rows of `pdfimages -list` for the images themselves (soft masks left out). */
function imagesOf(path: string) {
  const lines = execFileSync('pdfimages', ['-list', path], { encoding: 'utf8' }).trim().split('\n').slice(2);
  return lines
    .map((line) => line.trim().split(/\s+/))
    .filter((cols) => cols[2] === 'image')
    .map((cols) => ({ page: Number(cols[0]), width: Number(cols[3]), height: Number(cols[4]), enc: cols[8], xppi: Number(cols[12]) }));
}

async function saveOutput(name: string, bytes: Uint8Array): Promise<string> {
  const path = join(session.dir, `out-${name}`);
  await writeFile(path, bytes);
  return path;
}

/** Label and value of every line of the result dialog. */
const highlights = (page: Page) =>
  page
    .locator('[data-testid=status-dialog-highlights] li')
    .evaluateAll((items) => items.map((item) => Array.from(item.querySelectorAll('span'), (span) => span.textContent ?? '')));

describe('workspace outputs in the browser', () => {
  test('compress two image PDFs with the defaults, then with "Extreme"', async () => {
    const page = await open('compress');
    const [photo, scan] = await pictures(page, [
      { width: 2000, height: 1400, type: 'image/jpeg' },
      { width: 1400, height: 1000, type: 'rgb' },
    ]);

    // photos.pdf: a large JPEG, a title and a note on the page; scan.pdf: a large Flate RGB image.
    const photos = await PDFDocument.create();
    photos.setTitle('Holiday photos');
    const photoPage = photos.addPage([612, 792]);
    photoPage.drawImage(await photos.embedJpg(photo), { x: 36, y: 200, width: 540, height: 378 });
    const note = photos.context.obj({ Type: 'Annot', Subtype: 'Text', Rect: [20, 20, 40, 40], Contents: PDFString.of('look') });
    photoPage.node.set(PDFName.of('Annots'), photos.context.obj([photos.context.register(note)]));
    const scans = await PDFDocument.create();
    const scanPage = scans.addPage([612, 792]);
    const image = scans.context.register(
      scans.context.flateStream(scan, { Type: 'XObject', Subtype: 'Image', Width: 1400, Height: 1000, ColorSpace: 'DeviceRGB', BitsPerComponent: 8 }),
    );
    scanPage.node.setXObject(PDFName.of('Im1'), image);
    scanPage.pushOperators(pushGraphicsState(), concatTransformationMatrix(540, 0, 0, 386, 36, 200), drawObject('Im1'), popGraphicsState());
    const inputs = [
      { name: 'photos.pdf', mimeType: 'application/pdf', buffer: Buffer.from(await photos.save()) },
      { name: 'scan.pdf', mimeType: 'application/pdf', buffer: Buffer.from(await scans.save()) },
    ];
    await page.setInputFiles('[data-testid=file-input]', inputs);
    expect(await page.locator('[data-testid=run-button]').innerText()).toContain('Process 2 files');

    const annotationCount = async (bytes: Uint8Array) => (await PDFDocument.load(bytes)).getPage(0).node.Annots()?.size() ?? 0;

    async function compressAndCheck(targetWidth: number) {
      const outputs = await run(page, 2);
      expect(outputs.map((o) => o.name)).toEqual(['photos_compressed_Orvane.pdf', 'scan_compressed_Orvane.pdf']);
      const paths = await Promise.all(outputs.map((o) => saveOutput(o.name, o.bytes)));
      for (const [index, path] of paths.entries()) {
        expect(qpdfCheck(path)).toContain('No syntax or stream encoding errors');
        expect(outputs[index].bytes.length).toBeLessThan(inputs[index].buffer.length);
        // Both pictures end as JPEGs at the target width: the JPEG scaled down, the Flate image re-encoded.
        expect(imagesOf(path).map(({ width, enc }) => ({ width, enc }))).toEqual([{ width: targetWidth, enc: 'jpeg' }]);
      }
      // The document information goes with both the defaults and "Extreme".
      expect((await PDFDocument.load(outputs[0].bytes)).getTitle()).toBeUndefined();

      await page.waitForSelector('[role=dialog][data-status=success]');
      const original = inputs.reduce((sum, input) => sum + input.buffer.length, 0);
      const processed = outputs.reduce((sum, output) => sum + output.bytes.length, 0);
      const reduction = (((original - processed) / original) * 100).toFixed(1);
      const lines = await highlights(page);
      expect(lines.slice(0, 2)).toEqual([
        ['Latest result', `${reduction}% smaller · ${formatFileSize(original - processed)} saved`],
        ['2 files processed'],
      ]);
      expect(lines[2]).toHaveLength(1);
      expect(lines[2][0]).toMatch(/^Completed in \d+\.\ds$/);
      expect(lines).toHaveLength(3);
      await page.keyboard.press('Escape');
      await page.waitForSelector('[role=dialog]', { state: 'detached' });
      return outputs;
    }

    // Defaults: medium level, images at 150 DPI (1241 pixels across a page), annotations kept.
    const balanced = await compressAndCheck(1241);
    expect(await annotationCount(balanced[0].bytes)).toBe(1);

    await page.getByRole('button', { name: 'Extreme', exact: true }).click();
    expect(await page.locator('input[name=compression-level][value=high]').isChecked()).toBe(true);
    // "Extreme": 72 DPI (595 pixels) and no annotations; every file comes out smaller than with the defaults.
    const extreme = await compressAndCheck(595);
    expect(await annotationCount(extreme[0].bytes)).toBe(0);
    for (const [index, output] of extreme.entries()) expect(output.bytes.length).toBeLessThan(balanced[index].bytes.length);
    await page.close();
  });

  test('images to PDF: JPEG, PNG and WebP on A4 pages filled, in queue order', async () => {
    const page = await open('imagesToPdf');
    const specs = [
      { width: 640, height: 400, type: 'image/jpeg', name: 'first.jpg' },
      { width: 300, height: 500, type: 'image/png', name: 'second.png' },
      { width: 360, height: 360, type: 'image/webp', name: 'third.webp' },
    ] as const;
    const encoded = await pictures(page, [...specs]);
    await page.setInputFiles(
      '[data-testid=file-input]',
      specs.map((spec, index) => ({ name: spec.name, mimeType: spec.type, buffer: encoded[index] })),
    );
    const queue = () => page.locator('[data-testid=file-queue] li').evaluateAll((items) => items.map((item) => item.getAttribute('title')));
    await expect.poll(queue, { timeout: PAGE_WAIT_MS }).toEqual(['first.jpg', 'second.png', 'third.webp']);

    // Fit applies only to a named page size: with "Auto" each page has its image's size.
    await page.selectOption('#page-size', 'a4');
    await page.getByRole('button', { name: 'Fill Page', exact: true }).click();
    expect(await page.locator('input[name=image-fit][value=cover]').isChecked()).toBe(true);
    expect(await page.locator('[data-testid=run-button]').innerText()).toContain('Create PDF from 3 images');

    const [output] = await run(page, 1);
    expect(output.name).toBe('first_images_to_pdf_Orvane.pdf');
    const path = await saveOutput(output.name, output.bytes);
    expect(qpdfCheck(path)).toContain('No syntax or stream encoding errors');

    // A4 with the orientation of each image (a square one stands upright).
    const a4 = { width: 595.28, height: 841.89 };
    const sizes = specs.map(({ width, height }) => (width > height ? { width: a4.height, height: a4.width } : a4));
    const doc = await PDFDocument.load(output.bytes);
    expect(doc.getPages().map((p) => p.getSize())).toEqual(sizes);

    // One image per page in queue order: the JPEG stays a JPEG, the (lossy) WebP arrives as JPEG.
    const images = imagesOf(path);
    expect(images.map(({ page: n, width, height, enc }) => ({ page: n, width, height, enc }))).toEqual([
      { page: 1, width: 640, height: 400, enc: 'jpeg' },
      { page: 2, width: 300, height: 500, enc: 'image' },
      { page: 3, width: 360, height: 360, enc: 'jpeg' },
    ]);
    // Fill: each image covers the page inside the 18-point margin, so its resolution is 72 / cover scale.
    for (const [index, { width, height }] of specs.entries()) {
      const box = { width: sizes[index].width - 36, height: sizes[index].height - 36 };
      const cover = Math.max(box.width / width, box.height / height);
      const contain = Math.min(box.width / width, box.height / height);
      expect(Math.abs(72 / contain - 72 / cover)).toBeGreaterThan(4);
      expect(Math.abs(images[index].xppi - 72 / cover)).toBeLessThanOrEqual(1);
    }

    await page.waitForSelector('[role=dialog][data-status=success]');
    expect(await highlights(page)).toEqual([['Latest result', 'Created a PDF from 3 images']]);
    await page.close();
  });
});
