// After "Clear all": no document bytes of earlier compressions stay in memory,
// even before anything else is clicked, and the empty start page fits the
// smallest window again.
import { expect, test } from 'vitest';
import type { CDPSession } from 'playwright-core';
import { operationRoute } from '@/lib/i18n/routes';
import { numberedPdf, textAndImagePdf } from './support/renderFixtures';
import { workspaceSession } from './support/workspacePage';
import { PAGE_WAIT_MS } from './support/browser';

const session = workspaceSession();

/** Bytes held in array buffers after a full garbage collection. */
async function bufferBytes(cdp: CDPSession): Promise<number> {
  await cdp.send('HeapProfiler.collectGarbage');
  await cdp.send('HeapProfiler.collectGarbage');
  const usage = (await cdp.send('Runtime.getHeapUsage')) as { backingStorageSize?: number };
  return usage.backingStorageSize ?? 0;
}

test('"Clear all" after a compress run lets go of the compressed bytes', async () => {
  const page = await session.open(`${operationRoute('en', 'compress')}/`);
  const cdp = await page.context().newCDPSession(page);
  const bytes = Buffer.from(await textAndImagePdf(40));
  const before = await bufferBytes(cdp);
  await page.setInputFiles('[data-testid=file-input]', [
    { name: 'a.pdf', mimeType: 'application/pdf', buffer: bytes },
    { name: 'b.pdf', mimeType: 'application/pdf', buffer: bytes },
  ]);
  await page.click('[data-testid=run-button]');
  await page.waitForSelector('[role=dialog][data-status=success]', { timeout: PAGE_WAIT_MS });
  // The two results are held while their summaries are shown.
  const held = (await bufferBytes(cdp)) - before;
  expect(held).toBeGreaterThan(256 * 1024);
  await page.keyboard.press('Escape');
  await page.getByText('Clear all').click();
  await page.getByTestId('drop-target').waitFor();
  // The results are let go as the cleared queue settles, a moment after the empty page
  // shows (once 256 KB were still held right then, and gone 3 s later): wait for it,
  // with no click in between.
  await expect.poll(() => bufferBytes(cdp), { timeout: PAGE_WAIT_MS, interval: 250 }).toBeLessThan(before + held / 2);
  await page.close();
});

test('at 900 × 600 the empty start page has no vertical scrollbar, before and after a queue was cleared', async () => {
  const context = await session.browser.newContext({ viewport: { width: 900, height: 600 } });
  const page = await context.newPage();
  await page.goto(`${session.server.url}/`);
  await page.waitForSelector('[data-testid=drop-target]');
  const overflow = () => page.evaluate(() => document.documentElement.scrollHeight - window.innerHeight);
  expect(await overflow()).toBeLessThanOrEqual(0);
  await page.setInputFiles('[data-testid=file-input]', [
    { name: 'a.pdf', mimeType: 'application/pdf', buffer: Buffer.from(await numberedPdf(2)) },
  ]);
  await page.getByText('Clear all').click();
  await page.getByTestId('drop-target').waitFor();
  expect(await overflow()).toBeLessThanOrEqual(0);
  // The run button stays in the window.
  const box = await page.getByTestId('run-button').boundingBox();
  expect(box!.y + box!.height).toBeLessThanOrEqual(600);
  await context.close();
});
