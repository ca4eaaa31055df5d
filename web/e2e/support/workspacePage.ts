import { readFile } from 'node:fs/promises';
import type { BrowserContext, Download, Page } from 'playwright-core';

/** Opens a workspace page of the export and waits until it is ready. */
export async function openWorkspace(
  context: BrowserContext,
  url: string,
  prepare?: (page: Page) => Promise<unknown>,
): Promise<Page> {
  const page = await context.newPage();
  await prepare?.(page);
  await page.goto(url);
  await page.waitForFunction(() => document.documentElement.dataset.ready === 'true');
  await page.waitForSelector('#pdf-processor');
  return page;
}

/** Collects the next `count` downloads with their bytes; an error dialog ends the wait at once, with its text. */
export async function collectDownloads(page: Page, count: number, start: () => Promise<void>) {
  const seen: Download[] = [];
  const done = new Promise<void>((resolve) => {
    page.on('download', (download) => {
      seen.push(download);
      if (seen.length === count) resolve();
    });
  });
  await start();
  const failed = page
    .waitForSelector('[role=dialog][data-status=error]', { timeout: 0 })
    .then(async (dialog) => {
      throw new Error(`run failed: ${await dialog.innerText()}`);
    });
  await Promise.race([done, failed]);
  return Promise.all(
    seen.map(async (download) => {
      const path = await download.path();
      return { name: download.suggestedFilename(), bytes: await readFile(path) };
    }),
  );
}
