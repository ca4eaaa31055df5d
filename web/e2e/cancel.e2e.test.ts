// Cancelling a long run in Chromium: the engine stops, nothing partial is
// saved, the dialog says so, and the engine serves the next run.
import { describe, expect, test } from 'vitest';
import type { Download } from 'playwright-core';
import { operationRoute } from '@/lib/i18n/routes';
import { fixtureBytes, numberedPdf } from './support/renderFixtures';
import { collectDownloads, workspaceSession } from './support/workspacePage';
import { PAGE_WAIT_MS } from './support/browser';

const session = workspaceSession();

describe('cancelling a run', () => {
  test('PDF to images of 397 pages at 300 dpi stops on Cancel with nothing saved; the next run works', async () => {
    const page = await session.open(`${operationRoute('en', 'pdfToImages')}/`);
    const downloads: Download[] = [];
    page.on('download', (download) => downloads.push(download));
    await page.setInputFiles('[data-testid=file-input]', [
      { name: 'long.pdf', mimeType: 'application/pdf', buffer: Buffer.from(await numberedPdf(397)) },
    ]);
    await page.getByText('300 DPI · Print').click();
    await page.click('[data-testid=run-button]');
    const progress = page.locator('[role=dialog] [data-testid=run-progress]');
    await progress.waitFor({ timeout: PAGE_WAIT_MS });
    expect(await progress.innerText()).toMatch(/^Page \d+ of 397$/);

    // Closed, the dialog leaves a way back to the run.
    await page.getByRole('dialog').getByRole('button', { name: 'Close' }).last().click();
    await page.click('[data-testid=run-indicator]');
    const started = Date.now();
    await page.getByRole('dialog').getByRole('button', { name: 'Cancel' }).click();
    await page.waitForSelector('[role=dialog][data-status=cancelled]', { timeout: PAGE_WAIT_MS });
    console.log(`cancel to cancelled dialog: ${Date.now() - started} ms`);
    expect(await page.getByRole('dialog').innerText()).toContain('Cancelled: nothing was saved');
    expect(await page.locator('[data-testid=run-indicator]').count()).toBe(0);
    expect(await page.getByTestId('run-button').isEnabled()).toBe(true);

    // The same engine (or its replacement) answers the next run, with its own outputs only,
    // named from the typed base filename as typed.
    await page.getByRole('dialog').getByRole('button', { name: 'Close' }).last().click();
    await page.getByTitle('Remove').click();
    await page.setInputFiles('[data-testid=file-input]', [
      { name: 'short.pdf', mimeType: 'application/pdf', buffer: Buffer.from(await numberedPdf(2)) },
      { name: 'annotations.pdf', mimeType: 'application/pdf', buffer: Buffer.from(fixtureBytes('annotations-links-outline-xmp.pdf')) },
    ]);
    await page.getByText('72 DPI · Screen').click();
    await page.fill('#base-name', 'Quarterly report');
    const outputs = await collectDownloads(page, 2, () => page.click('[data-testid=run-button]'));
    expect(outputs.map((o) => o.name)).toEqual(['Quarterly report - short_png.zip', 'Quarterly report - annotations_png.zip']);
    await page.waitForSelector('[role=dialog][data-status=success]');
    expect(downloads).toHaveLength(2);
    await page.close();
  });
});
