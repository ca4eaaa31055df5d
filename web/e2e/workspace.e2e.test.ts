import { fileURLToPath } from 'node:url';
import { describe, expect, test } from 'vitest';
import type { Page } from 'playwright-core';
import { PDFDocument } from 'pdf-lib';
import JSZip from 'jszip';
import { operationRoute } from '@/lib/i18n/routes';
import { collectDownloads, workspaceSession } from './support/workspacePage';

const fixture = (name: string) => fileURLToPath(new URL(`../tests/fixtures/${name}`, import.meta.url));
const TEN_PAGES = fixture('geometry-mixed-sizes-rotate.pdf');
const SIX_PAGES = fixture('geometry-inherited-attrs.pdf');
const EMPTY = fixture('empty-0-bytes.pdf');

const session = workspaceSession({ width: 1280, height: 800 });

const open = (path: string): Promise<Page> => session.open(path);
const downloads = collectDownloads;

const pageCount = async (bytes: Uint8Array) => (await PDFDocument.load(bytes, { ignoreEncryption: true })).getPageCount();
const dialogText = (page: Page) => page.locator('[role=dialog]').innerText();

describe('workspace in the browser', () => {
  test('the start page merges two files in queue order under the typed title', async () => {
    const page = await open('/');
    // The style sheet is in force: the header is its 56 pixels high and the footer 28.
    expect(await page.evaluate(() => document.querySelector('#pdf-processor header')?.getBoundingClientRect().height)).toBe(56);
    expect(await page.evaluate(() => document.querySelector('#pdf-processor footer')?.getBoundingClientRect().height)).toBe(28);
    await page.setInputFiles('[data-testid=file-input]', [TEN_PAGES, SIX_PAGES]);
    await page.waitForSelector('text=16');
    await page.fill('#merge-metadata-title', 'Q3 Report.pdf');
    const [merged] = await downloads(page, 1, () => page.click('[data-testid=run-button]'));
    expect(merged.name).toBe('Q3 Reportpdf.pdf');
    const output = await PDFDocument.load(merged.bytes);
    expect(output.getPageCount()).toBe(16);
    expect(output.getTitle()).toBe('Q3 Report.pdf');
    await page.waitForSelector('[role=dialog][data-status=success]');
    expect(await dialogText(page)).toContain('Merge complete');
    expect(await dialogText(page)).toContain('2 files processed');
    await page.keyboard.press('Escape');
    await page.waitForSelector('[role=dialog]', { state: 'detached' });
    await page.close();
  });

  test('split into parts of four pages: three parts, the first at once', async () => {
    const page = await open(`${operationRoute('en', 'split')}/`);
    await page.setInputFiles('[data-testid=file-input]', [TEN_PAGES]);
    await page.fill('#split-pages-per-file', '4');
    await page.locator('#split-pages-per-file').blur();
    const parts = await downloads(page, 3, () => page.click('[data-testid=run-button]'));
    expect(parts.map((p) => p.name).sort()).toEqual([
      'geometry-mixed-sizes-rotate_1.pdf',
      'geometry-mixed-sizes-rotate_2.pdf',
      'geometry-mixed-sizes-rotate_3.pdf',
    ]);
    const counts = await Promise.all(parts.sort((a, b) => a.name.localeCompare(b.name)).map((p) => pageCount(p.bytes)));
    expect(counts).toEqual([4, 4, 2]);
    expect(await dialogText(page)).toContain('Generated 3 files.');
    await page.close();
  });

  test('reorder of a file whose panel never loaded sends the counted identity order', async () => {
    const page = await open(`${operationRoute('en', 'reorder')}/`);
    await page.setInputFiles('[data-testid=file-input]', [SIX_PAGES]);
    const [result] = await downloads(page, 1, () => page.click('[data-testid=run-button]'));
    expect(result.name).toBe('geometry-inherited-attrs_reordered_Orvane.pdf');
    expect(await pageCount(result.bytes)).toBe(6);
    await page.close();
  });

  test('PDF to images packs the pages into one ZIP named from the PDF', async () => {
    const page = await open(`${operationRoute('en', 'pdfToImages')}/`);
    await page.setInputFiles('[data-testid=file-input]', [SIX_PAGES]);
    const [zip] = await downloads(page, 1, () => page.click('[data-testid=run-button]'));
    expect(zip.name).toMatch(/^geometry-inherited-attrs_images_Orvane.*\.zip$/);
    const entries = Object.keys((await JSZip.loadAsync(zip.bytes)).files).sort();
    expect(entries).toHaveLength(6);
    expect(entries.every((name) => name.endsWith('.png'))).toBe(true);
    await page.waitForSelector('[role=dialog][data-status=success]');
    expect(await dialogText(page)).toContain('Exported 6 PNG images inside a ZIP archive');
    await page.close();
  });

  test('drop and paste add files; a single file cannot be merged; a bad PDF shows its error, without Retry', async () => {
    const page = await open('/');
    const fileHandle = async (name: string, type: string) =>
      page.evaluateHandle(
        ([name, type]) => {
          const transfer = new DataTransfer();
          transfer.items.add(new File(['%PDF-1.4'], name, { type }));
          return transfer;
        },
        [name, type],
      );
    const drop = await fileHandle('dropped.pdf', 'application/pdf');
    await page.dispatchEvent('[data-testid=file-canvas]', 'drop', { dataTransfer: drop });
    await page.waitForSelector('[data-testid=file-queue] li[title="dropped.pdf"]');

    await page.evaluate(() => {
      const transfer = new DataTransfer();
      transfer.items.add(new File(['x'], 'note.png', { type: 'image/png' }));
      transfer.items.add(new File(['%PDF-1.4'], 'pasted.pdf', { type: 'application/pdf' }));
      document.dispatchEvent(new ClipboardEvent('paste', { clipboardData: transfer, bubbles: true }));
    });
    await page.waitForSelector('[data-testid=file-queue] li[title="pasted.pdf"]');
    expect(await page.locator('[data-testid=file-queue] li').count()).toBe(2);

    // A file dropped outside the canvas does not make the page navigate away.
    const outside = await fileHandle('stray.pdf', 'application/pdf');
    const prevented = await page.evaluate(
      (transfer) => {
        const event = new DragEvent('drop', { dataTransfer: transfer as DataTransfer, bubbles: true, cancelable: true });
        document.body.dispatchEvent(event);
        return event.defaultPrevented;
      },
      outside,
    );
    expect(prevented).toBe(true);

    await page.click('text=Clear all');
    await page.setInputFiles('[data-testid=file-input]', [SIX_PAGES]);
    await page.click('[data-testid=run-button]');
    await page.waitForSelector('[role=alert]:has-text("Select at least two files to merge")');

    await page.setInputFiles('[data-testid=file-input]', [EMPTY]);
    // The empty file is marked as unreadable in the queue, and the merge names it instead of failing on it.
    await page.waitForSelector('[data-testid=file-queue] li[data-problem=damaged]');
    await page.click('[data-testid=run-button]');
    await page.waitForSelector('[role=dialog][data-status=error]');
    const text = await dialogText(page);
    expect(text).toContain('Processing failed');
    // A damaged file stays damaged: a second try is not offered.
    expect(text).not.toContain('Retry');
    expect(text).toContain('empty-0-bytes.pdf: Cannot be read: damaged or not a PDF');
    await page.close();
  });
});
