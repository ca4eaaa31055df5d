import { writeFile } from 'node:fs/promises';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { describe, expect, test } from 'vitest';
import type { Page } from 'playwright-core';
import { PDFDocument } from 'pdf-lib';
import { operationRoute } from '@/lib/i18n/routes';
import { collectDownloads, workspaceSession } from './support/workspacePage';
import { PAGE_WAIT_MS } from './support/browser';

// Page n of a generated file is 300 + n points wide, so every output page tells where it came from.
const widthOf = (page: number) => 300 + page;
const pageOf = (width: number) => Math.round(width) - 300;

const session = workspaceSession();

async function makePdf(name: string, pages: number, size?: [number, number]): Promise<string> {
  const doc = await PDFDocument.create();
  for (let n = 1; n <= pages; n += 1) doc.addPage(size ?? [widthOf(n), 400]);
  const path = join(session.dir, name);
  await writeFile(path, await doc.save());
  return path;
}

const open = (mode: Parameters<typeof operationRoute>[1]) => session.open(`${operationRoute('en', mode)}/`);
const panel = (page: Page, file: string) => page.locator(`[data-testid=page-panel][data-file="${file}"]`);
const pickPage = (page: Page, file: string, n: number) => panel(page, file).locator(`button[data-page="${n}"]`).click();
// Thumbnails render one after another, so grids may take a few seconds on a busy machine.
const eventually = <T,>(read: () => Promise<T>) => expect.poll(read, { timeout: PAGE_WAIT_MS, interval: 100 });
const run = (page: Page, count: number) => collectDownloads(page, count, () => page.click('[data-testid=run-button]'));

async function pagesOf(bytes: Uint8Array) {
  const doc = await PDFDocument.load(bytes);
  return doc.getPages().map((p) => ({
    page: pageOf(p.getMediaBox().width),
    rotation: (((p.getRotation().angle % 360) + 360) % 360) as number,
  }));
}

describe('page panels in the browser', () => {
  test('extract with picks in two of three files downloads two PDFs of the picked pages', async () => {
    const files = await Promise.all(['a.pdf', 'b.pdf', 'c.pdf'].map((name) => makePdf(name, 3)));
    const page = await open('extract');
    await page.setInputFiles('[data-testid=file-input]', files);
    await pickPage(page, 'a.pdf', 2);
    await pickPage(page, 'c.pdf', 3);
    await pickPage(page, 'c.pdf', 1);
    await eventually(() => panel(page, 'b.pdf').getByTestId('panel-status').innerText()).toBe('Pick at least one page');
    expect(await panel(page, 'c.pdf').getByTestId('panel-status').innerText()).toBe('2 pages • Selected');
    const outputs = await run(page, 2);
    const byName = Object.fromEntries(outputs.map((o) => [o.name, o.bytes]));
    expect(Object.keys(byName).sort()).toEqual(['a_extracted_Orvane.pdf', 'c_extracted_Orvane.pdf']);
    expect((await pagesOf(byName['a_extracted_Orvane.pdf'])).map((p) => p.page)).toEqual([2]);
    expect((await pagesOf(byName['c_extracted_Orvane.pdf'])).map((p) => p.page)).toEqual([1, 3]);
    await page.waitForSelector('[role=dialog][data-status=success]');
    expect(await page.locator('[role=dialog]').innerText()).toContain('2 files processed');
    await page.close();
  });

  test('a 25-page file: 20 thumbnails, typed ranges pick beyond them and a new text replaces only those picks', async () => {
    const file = await makePdf('long.pdf', 25);
    const page = await open('extract');
    await page.setInputFiles('[data-testid=file-input]', [file]);
    const summary = page.getByTestId('selector-summary');
    await summary.waitFor();
    expect(await page.locator('[data-testid=page-selector] button[data-page]').count()).toBe(20);
    expect(await page.getByText('Showing 20 of 25 pages.').count()).toBe(1);
    await pickPage(page, 'long.pdf', 2);
    await page.fill('[data-testid=page-range]', '21, 23-25');
    await eventually(() => summary.innerText()).toBe('25 pages detected — 5 selected');
    await page.fill('[data-testid=page-range]', '22');
    await eventually(() => summary.innerText()).toBe('25 pages detected — 2 selected');
    expect(await page.inputValue('[data-testid=page-range]')).toBe('22');
    const [output] = await run(page, 1);
    expect((await pagesOf(output.bytes)).map((p) => p.page)).toEqual([2, 22]);
    await page.close();
  });

  test('a 121-page file in reorder shows the limit text and keeps its order', async () => {
    const file = await makePdf('huge.pdf', 121);
    const page = await open('reorder');
    await page.setInputFiles('[data-testid=file-input]', [file]);
    const limit = page.getByTestId('orderer-limit');
    await limit.waitFor();
    expect(await limit.innerText()).toContain(
      'This PDF has 121 pages. For performance reasons you can reorder up to 120 pages at a time.',
    );
    expect(await page.getByTestId('order-card').count()).toBe(0);
    const [output] = await run(page, 1);
    const pages = (await pagesOf(output.bytes)).map((p) => p.page);
    expect(pages).toEqual(Array.from({ length: 121 }, (_, i) => i + 1));
    await page.close();
  });

  test('rotate left turns only the picked pages, shown turned before the run', async () => {
    const file = await makePdf('turn.pdf', 4);
    const page = await open('rotate');
    await page.setInputFiles('[data-testid=file-input]', [file]);
    await pickPage(page, 'turn.pdf', 2);
    await pickPage(page, 'turn.pdf', 4);
    await page.getByRole('button', { name: 'Rotate left 90 degrees' }).click();
    const rotation = (n: number) => page.locator(`button[data-page="${n}"] img`).getAttribute('data-rotation');
    await eventually(() => rotation(2)).toBe('-90');
    expect(await rotation(1)).toBe('0');
    const [output] = await run(page, 1);
    expect(output.name).toBe('turn_rotated_Orvane.pdf');
    expect((await pagesOf(output.bytes)).map((p) => p.rotation)).toEqual([0, 270, 0, 270]);
    await page.close();
  });

  test('dragging a card and an arrow button reorder the pages, and the saved PDF has that order', async () => {
    const file = await makePdf('order.pdf', 4);
    const page = await open('reorder');
    await page.setInputFiles('[data-testid=file-input]', [file]);
    const order = () => page.getByTestId('order-card').evaluateAll((cards) => cards.map((c) => Number(c.getAttribute('data-page'))));
    await eventually(order).toEqual([1, 2, 3, 4]);
    await page.locator('[data-testid=order-card] img').nth(3).waitFor();
    const target = page.locator('[data-testid=order-card][data-position="3"]');
    const box = (await target.boundingBox())!;
    await page.dragAndDrop('[data-testid=order-card][data-position="1"]', '[data-testid=order-card][data-position="3"]', {
      targetPosition: { x: box.width / 2, y: box.height - 8 },
    });
    await eventually(order).toEqual([2, 3, 1, 4]);
    await page.locator('[data-testid=order-card][data-position="1"]').getByRole('button', { name: 'Move down' }).click();
    await eventually(order).toEqual([3, 2, 1, 4]);
    expect(await page.getByTestId('order-badge').allInnerTexts()).toEqual(['1', '2', '3', '4']);
    expect(await panel(page, 'order.pdf').getByTestId('panel-status').innerText()).toBe('4 pages ready to reorder');
    const [output] = await run(page, 1);
    expect((await pagesOf(output.bytes)).map((p) => p.page)).toEqual([3, 2, 1, 4]);
    await page.close();
  });

  test('a box drawn on the preview sets the margins, the output carries them, and oversized margins fail', async () => {
    const file = await makePdf('letter.pdf', 2, [612, 792]);
    const page = await open('crop');
    await page.evaluate(() => localStorage.removeItem('ORVANE_CROP_UNIT'));
    await page.setInputFiles('[data-testid=file-input]', [file]);
    await pickPage(page, 'letter.pdf', 1);
    const preview = page.getByTestId('crop-preview');
    await preview.locator('img').waitFor();
    // The default margins are drawn at once.
    expect(await page.inputValue('#crop-top')).toBe('18');
    await page.getByTestId('crop-box').waitFor();
    // Show the page at 306 × 396 pixels.
    await preview.evaluate((element) => {
      (element as HTMLElement).style.maxWidth = '306px';
    });
    await eventually(async () => (await preview.boundingBox())?.height).toBeCloseTo(396, 0);
    const at = (await preview.boundingBox())!;
    await page.mouse.move(at.x + 30, at.y + 40);
    await page.mouse.down();
    await page.mouse.move(at.x + 150, at.y + 200, { steps: 3 });
    await page.mouse.move(at.x + 270, at.y + 348, { steps: 3 });
    await page.mouse.up();
    const fields = () => Promise.all(['top', 'right', 'bottom', 'left'].map((side) => page.inputValue(`#crop-${side}`)));
    await eventually(fields).toEqual(['80', '72', '96', '60']);

    const [output] = await run(page, 1);
    const doc = await PDFDocument.load(output.bytes);
    const [cropped, untouched] = doc.getPages();
    for (const box of [cropped.getMediaBox(), cropped.getCropBox(), cropped.getTrimBox()]) {
      expect(box).toEqual({ x: 60, y: 96, width: 480, height: 616 });
    }
    expect(untouched.getMediaBox()).toEqual({ x: 0, y: 0, width: 612, height: 792 });
    await page.keyboard.press('Escape');
    await page.waitForSelector('[role=dialog]', { state: 'detached' });

    // Millimetres: the typed draft stays while typing, the stored points show once the field is left.
    await page.getByRole('button', { name: 'mm', exact: true }).click();
    expect(await page.evaluate(() => localStorage.getItem('ORVANE_CROP_UNIT'))).toBe('mm');
    expect(await page.inputValue('#crop-top')).toBe('28.22');
    await page.fill('#crop-top', '10');
    expect(await page.inputValue('#crop-top')).toBe('10');
    await page.locator('#crop-right').focus();
    expect(await page.inputValue('#crop-top')).toBe('9.88');

    await page.fill('#crop-top', '150');
    await page.fill('#crop-bottom', '150');
    await page.click('[data-testid=run-button]');
    await page.waitForSelector('[role=dialog][data-status=error]');
    const text = await page.locator('[role=dialog]').innerText();
    expect(text).toContain('Processing failed');
    expect(text).toContain('Crop margins exceed page bounds on page 1');
    await page.close();
  });

  test('on pages with an offset crop box, /Rotate 0 and 90, the output shows exactly the box the editor showed', async () => {
    // Page 1: media box [100 200 712 992], crop box [150 250 662 942] (512 × 692).
    // Page 4: media box 595 × 842, crop box [250 380 595 842] (345 × 462), /Rotate 90: shown 462 × 345.
    const file = fileURLToPath(new URL('../tests/fixtures/geometry-cropbox-offset.pdf', import.meta.url));
    const page = await open('crop');
    await page.evaluate(() => localStorage.removeItem('ORVANE_CROP_UNIT'));
    await page.setInputFiles('[data-testid=file-input]', [file]);
    await pickPage(page, 'geometry-cropbox-offset.pdf', 1);
    const preview = page.getByTestId('crop-preview');
    await preview.locator('img').waitFor();
    const showAt = async (width: number, height: number) => {
      await preview.evaluate((element, w) => {
        (element as HTMLElement).style.maxWidth = `${w}px`;
      }, width);
      await eventually(async () => (await preview.boundingBox())?.height).toBeCloseTo(height, 0);
    };
    /** The drawn box in points of the shown page: [left, top, width, height]. */
    const shownBox = async (pageWidth: number, pageHeight: number) => {
      const outer = (await preview.boundingBox())!;
      const box = (await page.getByTestId('crop-box').boundingBox())!;
      const x = pageWidth / outer.width;
      const y = pageHeight / outer.height;
      return [(box.x - outer.x) * x, (box.y - outer.y) * y, box.width * x, box.height * y];
    };
    /** Screen pixels hold the drawn box to within a point of the page. */
    const withinAPoint = (shown: number[], expected: number[]) =>
      shown.forEach((value, i) => expect(Math.abs(value - expected[i])).toBeLessThanOrEqual(1));
    const fields = () => Promise.all(['top', 'right', 'bottom', 'left'].map((side) => page.inputValue(`#crop-${side}`)));
    const visible = async (bytes: Uint8Array, index: number) => {
      const cropped = (await PDFDocument.load(bytes)).getPage(index);
      return { crop: cropped.getCropBox(), media: cropped.getMediaBox(), rotation: cropped.getRotation().angle };
    };

    // Rotate 0: the preview has the crop box's proportions; a box dragged at half scale.
    await showAt(256, 346);
    const at = (await preview.boundingBox())!;
    await page.mouse.move(at.x + 20, at.y + 30);
    await page.mouse.down();
    await page.mouse.move(at.x + 120, at.y + 200, { steps: 3 });
    await page.mouse.move(at.x + 236, at.y + 316, { steps: 3 });
    await page.mouse.up();
    await eventually(fields).toEqual(['60', '40', '60', '40']);
    withinAPoint(await shownBox(512, 692), [40, 60, 432, 572]);
    const [first] = await run(page, 1);
    const one = await visible(first.bytes, 0);
    expect(one.crop).toEqual({ x: 190, y: 310, width: 432, height: 572 });
    expect(one.media).toEqual(one.crop);
    await page.keyboard.press('Escape');
    await page.waitForSelector('[role=dialog]', { state: 'detached' });

    // Rotate 90: margins typed on the turned page land inside its crop box.
    await pickPage(page, 'geometry-cropbox-offset.pdf', 1);
    await pickPage(page, 'geometry-cropbox-offset.pdf', 4);
    await eventually(async () => (await preview.locator('img').getAttribute('alt')) ?? '').toContain('4');
    await showAt(308, 230);
    for (const [side, value] of [['top', '10'], ['right', '20'], ['bottom', '30'], ['left', '40']]) {
      await page.fill(`#crop-${side}`, value);
    }
    await eventually(fields).toEqual(['10', '20', '30', '40']);
    withinAPoint(await shownBox(462, 345), [40, 10, 402, 305]);
    const [second] = await run(page, 1);
    const four = await visible(second.bytes, 3);
    expect(four.rotation).toBe(90);
    expect(four.crop).toEqual({ x: 260, y: 420, width: 305, height: 402 }); // shown turned: 402 × 305
    expect((await visible(second.bytes, 0)).crop).toEqual({ x: 150, y: 250, width: 512, height: 692 }); // not picked
    await page.close();
  });

  test('compress medium → high → medium reuses the medium preview, and the run reuses it too', async () => {
    const file = fileURLToPath(new URL('../tests/fixtures/geometry-inherited-attrs.pdf', import.meta.url));
    // Count the compress requests the page sends to the engine worker.
    const countCompressRequests = (page: Page) => page.addInitScript(() => {
      const counter = window as unknown as { compressCalls: number };
      counter.compressCalls = 0;
      const post = Worker.prototype.postMessage;
      Worker.prototype.postMessage = function (this: Worker, message: unknown, ...rest: unknown[]) {
        if ((message as { mode?: string } | null)?.mode === 'compress') counter.compressCalls += 1;
        return (post as (...args: unknown[]) => void).call(this, message, ...rest);
      } as typeof Worker.prototype.postMessage;
    });
    const withCounter = await session.open(`${operationRoute('en', 'compress')}/`, countCompressRequests);
    const calls = () => withCounter.evaluate(() => (window as unknown as { compressCalls: number }).compressCalls);
    const card = withCounter.getByTestId('compression-preview');
    const level = (name: string) => withCounter.locator(`label:has(input[name=compression-level][value=${name}])`).click();

    await withCounter.setInputFiles('[data-testid=file-input]', [file]);
    await withCounter.waitForSelector('[data-testid=compression-preview][data-status=ready]');
    expect(await card.innerText()).toContain('Compression preview #1');
    expect(await calls()).toBe(1);
    // Choosing "Medium" applies its preset, which differs from the page's start options: one more preview.
    await level('medium');
    await withCounter.waitForSelector('[data-testid=compression-preview][data-status=ready]');
    await eventually(calls).toBe(2);
    const mediumSize = await withCounter.getByTestId('preview-size').innerText();

    await level('high');
    await withCounter.waitForSelector('[data-testid=compression-preview][data-status=ready]');
    await eventually(calls).toBe(3);
    await level('medium');
    await withCounter.waitForSelector('[data-testid=compression-preview][data-status=ready]');
    expect(await withCounter.getByTestId('preview-size').innerText()).toBe(mediumSize);
    expect(await calls()).toBe(3);

    const [output] = await run(withCounter, 1);
    expect(output.name).toBe('geometry-inherited-attrs_compressed_Orvane.pdf');
    expect(await calls()).toBe(3);
    await withCounter.getByTestId('compression-summary').waitFor();
    expect(await withCounter.getByTestId('compression-summary').innerText()).toContain('Latest compression');
    await withCounter.close();
  });
});
