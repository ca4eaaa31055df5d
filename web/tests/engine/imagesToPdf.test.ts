import { execFileSync } from 'node:child_process';
import { mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { describe, expect, test } from 'vitest';
import {
  computePageLayout,
  createPdfFromImages,
  normalizeImageInput,
  parseBackgroundColor,
  resolveMargin,
} from '@/lib/engine/imagesToPdf';
import type { OperationOptions } from '@/lib/engine/types';
import { captureConsole, checkPdf, fixture, imagePlacements, makePng } from './helpers';

const png = (w: number, h: number, name = 'image.png') => new File([makePng(w, h)], name, { type: 'image/png' });
const round2 = (n: number) => Math.round(n * 100) / 100;

describe('createPdfFromImages', () => {
  test.each([
    {
      name: 'A4 contain, auto orientation, default margin',
      options: { pageSize: 'a4', imageFit: 'contain' },
      page: [841.89, 595.28],
      image: { width: 745.71, height: 559.28, x: 48.09, y: 18 },
    },
    {
      name: 'A4 cover',
      options: { pageSize: 'a4', imageFit: 'cover' },
      page: [841.89, 595.28],
      image: { width: 805.89, height: 604.42, x: 18, y: -4.57 },
    },
    {
      name: 'margin 500 acts as 144',
      options: { pageSize: 'a4', pageMarginPoints: 500 },
      page: [841.89, 595.28],
      image: { width: 409.71, height: 307.28, x: 216.09, y: 144 },
    },
    {
      name: 'margin -5 acts as 0',
      options: { pageSize: 'a4', pageMarginPoints: -5 },
      page: [841.89, 595.28],
      image: { width: 793.71, height: 595.28, x: 24.09, y: 0 },
    },
    {
      name: 'margin NaN acts as 0',
      options: { pageSize: 'a4', pageMarginPoints: Number.NaN },
      page: [841.89, 595.28],
      image: { width: 793.71, height: 595.28, x: 24.09, y: 0 },
    },
    {
      name: 'auto page size ignores the margin',
      options: { pageSize: 'auto', pageMarginPoints: 100 },
      page: [800, 600],
      image: { width: 800, height: 600, x: 0, y: 0 },
    },
    {
      name: 'an unknown size behaves as auto',
      options: { pageSize: 'legal' },
      page: [800, 600],
      image: { width: 800, height: 600, x: 0, y: 0 },
    },
    {
      name: 'letter portrait forced',
      options: { pageSize: 'letter', pageOrientation: 'portrait', pageMarginPoints: 0 },
      page: [612, 792],
      image: { width: 612, height: 459, x: 0, y: 166.5 },
    },
  ])('$name', async ({ options, page, image }) => {
    const { data: out } = await createPdfFromImages([png(800, 600)], options as OperationOptions);
    const checked = checkPdf(out);
    expect(checked.pages[0].boxes.MediaBox.slice(2)).toEqual(page);
    const [placement] = imagePlacements(out);
    expect(placement.images).toHaveLength(1);
    const drawn = placement.images[0];
    expect({ width: round2(drawn.width), height: round2(drawn.height), x: round2(drawn.x), y: round2(drawn.y) }).toEqual(image);
  });

  test('one page per image in the given order; a square on letter is portrait', async () => {
    const { data: out } = await createPdfFromImages([png(300, 200), png(50, 50), png(120, 400)], { pageSize: 'auto' });
    expect(checkPdf(out).pages.map((p) => [p.width, p.height])).toEqual([[300, 200], [50, 50], [120, 400]]);
    const letter = checkPdf((await createPdfFromImages([png(50, 50)], { pageSize: 'letter' })).data);
    expect([letter.pages[0].width, letter.pages[0].height]).toEqual([612, 792]);
  });

  test.each([
    { color: '#0f0', fill: [0, 1, 0] },
    { color: '00FF00', fill: [0, 1, 0] },
    { color: '#00ff0', fill: [1, 1, 1] },
    { color: undefined, fill: [1, 1, 1] },
  ])('background $color fills the page with $fill', async ({ color, fill }) => {
    const { data: out } = await createPdfFromImages([png(10, 10)], { backgroundColor: color });
    expect(imagePlacements(out)[0].fills[0]).toEqual(fill);
  });

  test('JPEG bytes are stored unchanged; the page is as the EXIF orientation shows the photo', async () => {
    const jpeg = fixture('photo-exif-orientation-6.jpg');
    const { data: out } = await createPdfFromImages([new File([jpeg], 'photo.JPG')], { pageSize: 'auto' });
    const dir = mkdtempSync(join(tmpdir(), 'engine-img-'));
    try {
      writeFileSync(join(dir, 'out.pdf'), out);
      execFileSync('pdfimages', ['-all', join(dir, 'out.pdf'), join(dir, 'img')]);
      const files = readdirSync(dir).filter((f) => f.startsWith('img'));
      expect(files).toEqual(['img-000.jpg']);
      expect(Buffer.compare(readFileSync(join(dir, files[0])), Buffer.from(jpeg))).toBe(0);
      const list = execFileSync('pdfimages', ['-list', join(dir, 'out.pdf')], { encoding: 'utf8' });
      const [, , , width, height] = list.trim().split('\n')[2].trim().split(/\s+/);
      const page = checkPdf(out).pages[0];
      // Stored 800 × 1200, to be turned a quarter: a 1200 × 800 page.
      expect([page.width, page.height]).toEqual([Number(height), Number(width)]);
    } finally {
      rmSync(dir, { recursive: true, force: true });
    }
  });

  const prefix = 'Failed to convert images to PDF: ';
  const htmlPage = new TextEncoder().encode('<!DOCTYPE html>\n<html><head><title>Photos</title></head><body><p>Nothing here</p></body></html>\n');
  test.each([
    { name: 'no images', images: () => [], message: `${prefix}No images provided` },
    { name: 'nameless bytes of no known format outside a browser', images: () => [new Uint8Array([1, 2, 3, 4])], message: `${prefix}file 1: Image rendering requires a browser environment` },
    { name: 'a WebP file outside a browser', images: () => [new File([new Uint8Array(8)], 'a.webp', { type: 'image/webp' })], message: `${prefix}a.webp: Image rendering requires a browser environment` },
    { name: 'a PNG whose data is damaged', images: () => [new File([makePng(4, 4).slice(0, 40)], 'x.png')], message: `${prefix}x.png: the PNG image is damaged (it is cut short)` },
    { name: 'a JPEG without its frame', images: () => [new File([new Uint8Array([0xff, 0xd8, 0xff, 0xd9])], 'x.jpg')], message: `${prefix}x.jpg: the JPEG image is damaged` },
    { name: 'a ".jpg" without its start marker', images: () => [new File([new Uint8Array([1, 2, 3, 4])], 'x.jpg')], message: `${prefix}x.jpg: the file is not a JPEG image` },
    // Read as a PNG header, the page's bytes made a picture of 1013478509 × 1816018024 pixels.
    { name: 'a web page named .png', images: () => [new File([htmlPage], 'page.png')], message: `${prefix}page.png: the file is not a PNG image` },
    { name: 'a web page typed as a TIFF', images: () => [new File([htmlPage], 'scan', { type: 'image/tiff' })], message: `${prefix}scan: the file is not a TIFF image` },
    { name: 'two unreadable images', images: () => [new File([new Uint8Array([1, 2, 3, 4])], 'a.jpg'), new File([new Uint8Array(3)], 'b.bmp')], message: `${prefix}a.jpg: the file is not a JPEG image; b.bmp: Image rendering requires a browser environment` },
  ])('$name fails behind the prefix, naming each image with a plain cause', async ({ images, message }) => {
    const inputs = images();
    const { error, lines } = await captureConsole('error', () => createPdfFromImages(inputs));
    expect(error).toBeInstanceOf(Error);
    expect(error!.message).toBe(message);
    // The raw cause of each image goes to the console.
    expect(lines.map((l) => l[0])).toEqual(inputs.map(() => 'Error creating PDF from images:'));
  });

  test('a photo named .png is embedded as the JPEG it holds; raw PNG bytes need no browser', async () => {
    const { data, failedImages } = await createPdfFromImages([
      new File([fixture('photo-exif-orientation-6.jpg')], 'x.png'),
      makePng(5, 7),
    ]);
    expect(failedImages).toEqual([]);
    expect(checkPdf(data).pages.map((p) => [p.width, p.height])).toEqual([[1200, 800], [5, 7]]);
  });
});

describe('image helpers', () => {
  test('the bytes decide PNG or JPEG; unknown bytes are refused as the format type or name claims, the PNG claim first', async () => {
    const bytes = makePng(1, 1);
    const unknown = new Uint8Array([1, 2, 3, 4]);
    for (const file of [new File([bytes], 'photo.jpg', { type: 'image/jpeg' }), new File([bytes], 'scan', { type: 'image/jpg' })]) {
      const normalized = await normalizeImageInput(file);
      expect(normalized.format).toBe('png');
      expect(Buffer.from(normalized.bytes).equals(Buffer.from(bytes))).toBe(true);
    }
    const refused: [File, string][] = [
      [new File([unknown], 'PHOTO.PNG', { type: 'image/jpeg' }), 'the file is not a PNG image'],
      [new File([unknown], 'scan', { type: 'image/jpg' }), 'the file is not a JPEG image'],
      [new File([unknown], 'scan.JPEG'), 'the file is not a JPEG image'],
      [new File([unknown], 'scan.tif'), 'the file is not a TIFF image'],
    ];
    for (const [file, reason] of refused) await expect(normalizeImageInput(file)).rejects.toThrow(reason);
  });

  test('parseBackgroundColor', () => {
    const green = { type: 'RGB', red: 0, green: 1, blue: 0 };
    const white = { type: 'RGB', red: 1, green: 1, blue: 1 };
    for (const text of ['#0f0', '0f0', '#00FF00', '00ff00', '  #0F0  ']) expect(parseBackgroundColor(text)).toEqual(green);
    for (const text of ['#00ff0', 'green', '', undefined, '#0f0f', '##0f0']) expect(parseBackgroundColor(text)).toEqual(white);
    expect(parseBackgroundColor('#336699')).toEqual({ type: 'RGB', red: 0.2, green: 0.4, blue: 0.6 });
  });

  test('resolveMargin and computePageLayout', () => {
    expect([undefined, 500, -5, Number.NaN, 36, 144.5].map(resolveMargin)).toEqual([18, 144, 0, 0, 36, 144]);
    expect(computePageLayout(100, 100, { pageSize: 'a4', pageOrientation: 'landscape' }, 10)).toEqual({
      pageWidth: 841.89,
      pageHeight: 595.28,
      margin: 10,
    });
    expect(computePageLayout(300, 100, { pageSize: 'letter', pageOrientation: 'sideways' }, 10)).toEqual({
      pageWidth: 612,
      pageHeight: 792,
      margin: 10,
    });
    expect(computePageLayout(300, 100, { pageSize: 'toString' }, 10)).toEqual({ pageWidth: 300, pageHeight: 100, margin: 0 });
  });
});
