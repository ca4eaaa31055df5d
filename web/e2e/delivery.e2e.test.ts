// Delivery in Chromium: a run says its files are ready only once every one has been
// handed to the browser, shows how far the hand-over is, and guards the page while
// files are still waiting (a reload, the language switch).
import { fileURLToPath } from 'node:url';
import { describe, expect, test } from 'vitest';
import type { Dialog, Download, Page } from 'playwright-core';
import { operationRoute } from '@/lib/i18n/routes';
import { workspaceSession } from './support/workspacePage';
import { PAGE_WAIT_MS } from './support/browser';

const session = workspaceSession();
/** 69 pages written by qpdf: split by 1, 69 files handed over one at a time. */
const MANUAL = fileURLToPath(new URL('../tests/fixtures/variant-objstm-manpages.pdf', import.meta.url));
const PARTS = 69;

const eventually = <T,>(read: () => T | Promise<T>) => expect.poll(read, { timeout: PAGE_WAIT_MS, interval: 50 });

/** Opens split, queues the manual and presses run; answers the downloads seen so far. */
async function startSplit(): Promise<{ page: Page; downloads: Download[] }> {
  const page = await session.open(`${operationRoute('en', 'split')}/`);
  const downloads: Download[] = [];
  page.on('download', (download) => downloads.push(download));
  await page.setInputFiles('[data-testid=file-input]', [MANUAL]);
  await eventually(() => page.locator('[data-testid=run-button]').isEnabled()).toBe(true);
  await page.click('[data-testid=run-button]');
  return { page, downloads };
}

/** Waits until the run is handing its outputs over, with some still to go. */
async function whileSaving(page: Page) {
  await page.waitForSelector('[data-testid=saving-progress]', { timeout: PAGE_WAIT_MS });
  const pending = Number(await page.locator('[data-testid=pending-saves]').getAttribute('data-pending'));
  expect(pending).toBeGreaterThan(1);
  return pending;
}

describe('a run is ready once every file is handed over', () => {
  test('"Your files are ready" comes with the last download, and the count is in view until then', async () => {
    const { page, downloads } = await startSplit();
    await whileSaving(page);
    const line = page.locator('[data-testid=saving-progress]');
    expect(await line.getAttribute('data-total')).toBe(String(PARTS));
    expect(await line.innerText()).toMatch(new RegExp(`^Saving \\d+ of ${PARTS}…$`));
    // Closed, the dialog leaves the pending count in view.
    await page.locator('[data-testid=status-dialog-backdrop]').click({ position: { x: 5, y: 5 } });
    await expect.poll(() => page.locator('[role=dialog]').count(), { timeout: PAGE_WAIT_MS }).toBe(0);
    expect(await page.locator('[data-testid=pending-saves]').innerText()).toMatch(/^\d+ files? still being saved…$/);
    // The outcome opens the dialog again once every file has been handed over, and not before.
    await page.waitForSelector('[role=dialog][data-status=success]', { timeout: PAGE_WAIT_MS });
    // Every link has been clicked; the last click's download may still be on its way to the test.
    expect(downloads.length).toBeGreaterThanOrEqual(PARTS - 1);
    expect(await page.locator('[data-testid=pending-saves]').count()).toBe(0);
    await eventually(() => downloads.length).toBe(PARTS);
    await page.close();
  });

  test('a reload while files are waiting asks first; staying keeps every file', async () => {
    const { page, downloads } = await startSplit();
    await whileSaving(page);
    const asked = new Promise<Dialog>((resolve) => page.once('dialog', resolve));
    void page.evaluate(() => location.reload()).catch(() => {});
    const dialog = await asked;
    expect(dialog.type()).toBe('beforeunload');
    await dialog.dismiss();
    await page.waitForSelector('[role=dialog][data-status=success]', { timeout: PAGE_WAIT_MS });
    await eventually(() => downloads.length).toBe(PARTS);
    await page.close();
  });

  test('the language switch while files are waiting asks once, in the page; "Stay" stays, and with nothing waiting it goes', async () => {
    const { page, downloads } = await startSplit();
    await whileSaving(page);
    await page.locator('[data-testid=status-dialog-backdrop]').click({ position: { x: 5, y: 5 } });
    // The question is the page's own: a script dialog would stop the saving while it is open.
    const scriptDialogs: string[] = [];
    page.on('dialog', (dialog) => {
      scriptDialogs.push(dialog.message());
      void dialog.dismiss();
    });
    await page.selectOption('select[aria-label="Select Language"]', 'de');
    const question = page.locator('[data-testid=leave-dialog]');
    await question.waitFor();
    expect(await question.textContent()).toMatch(/\d+ files? (is|are) still being saved\. Leave anyway\?/);
    await page.click('[data-testid=leave-stay]');
    await question.waitFor({ state: 'detached' });
    expect(new URL(page.url()).pathname).toBe(`${operationRoute('en', 'split')}/`);
    expect(await page.locator('select[aria-label="Select Language"]').inputValue()).toBe('en');
    await page.waitForSelector('[data-testid=pending-saves]', { state: 'detached', timeout: PAGE_WAIT_MS });
    await eventually(() => downloads.length).toBe(PARTS);
    // Nothing waiting: the switch goes ahead without a question.
    await page.selectOption('select[aria-label="Select Language"]', 'de');
    await page.waitForURL((url) => url.pathname.startsWith('/de/'));
    expect(scriptDialogs).toEqual([]);
    await page.close();
  });
});
