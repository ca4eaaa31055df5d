// Long work in Chromium: the status dialog says where a run is, and thumbnails
// are drawn by the engine worker.
import { describe, expect, test } from 'vitest';
import { operationRoute } from '@/lib/i18n/routes';
import { placeholderThumbnail } from '@/lib/engine/render';
import { textAndImagePdf } from './support/renderFixtures';
import { collectDownloads, workspaceSession } from './support/workspacePage';
import { PAGE_WAIT_MS } from './support/browser';

const session = workspaceSession();
const PAGES = 40;

describe('progress and thumbnails in the browser', () => {
  test('PDF to images of a long document shows "Page i of n" and a bar in the dialog', async () => {
    const bytes = await textAndImagePdf(PAGES);
    const page = await session.open(`${operationRoute('en', 'pdfToImages')}/`);
    await page.setInputFiles('[data-testid=file-input]', [
      { name: 'manual.pdf', mimeType: 'application/pdf', buffer: Buffer.from(bytes) },
    ]);
    const seen: string[] = [];
    const outputs = await collectDownloads(page, 1, async () => {
      await page.click('[data-testid=run-button]');
      const progress = page.locator('[role=dialog] [data-testid=run-progress]');
      await progress.waitFor({ timeout: PAGE_WAIT_MS });
      seen.push(await progress.innerText());
      const bar = progress.getByRole('progressbar');
      seen.push(String(await bar.getAttribute('aria-valuenow')));
    });
    expect(seen[0]).toMatch(new RegExp(`^Page (\\d+) of ${PAGES}$`));
    const current = Number(/Page (\d+)/.exec(seen[0])![1]);
    expect(current).toBeGreaterThanOrEqual(1);
    expect(current).toBeLessThanOrEqual(PAGES);
    expect(Number(seen[1])).toBe(Math.round(((current - 1) / PAGES) * 100));
    expect(outputs).toHaveLength(1);
    expect(outputs[0].name).toMatch(/\.zip$/);
    await page.waitForSelector('[role=dialog][data-status=success]');
    expect(await page.locator('[data-testid=run-progress]').count()).toBe(0);
    await page.close();
  });

  test('the queue row and the page grid show pages drawn by the engine worker', async () => {
    const bytes = await textAndImagePdf(3);
    const page = await session.open(`${operationRoute('en', 'extract')}/`);
    await page.setInputFiles('[data-testid=file-input]', [{ name: 'three.pdf', mimeType: 'application/pdf', buffer: Buffer.from(bytes) }]);
    await page.waitForFunction(
      (placeholder) => {
        const images = Array.from(document.querySelectorAll('img')).filter((img) => img.src.startsWith('data:image/png'));
        return images.length >= 4 && images.every((img) => img.src !== placeholder && img.naturalWidth > 1);
      },
      placeholderThumbnail,
      { timeout: PAGE_WAIT_MS },
    );
    const widths = await page.$$eval('img', (images) =>
      images.filter((img) => img.src.startsWith('data:image/png')).map((img) => img.naturalWidth),
    );
    // One 80-pixel queue picture and a 160-pixel picture per page in the grid.
    expect(widths.sort((a, b) => a - b)).toEqual([80, 160, 160, 160]);
    // The page itself never started the renderer: its parsing worker was loaded by the engine worker only.
    const pageResources = await page.evaluate(() => performance.getEntriesByType('resource').map((entry) => entry.name));
    expect(pageResources.some((name) => name.includes('pdf.worker'))).toBe(false);
    await page.close();
  });
});
