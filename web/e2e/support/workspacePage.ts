import { mkdtemp, readFile, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { afterAll, beforeAll } from 'vitest';
import type { Browser, BrowserContext, Download, Page } from 'playwright-core';
import { launchBrowser } from './browser';
import { serveExport, type StaticServer } from './server';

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

export interface WorkspaceSession {
  server: StaticServer;
  browser: Browser;
  context: BrowserContext;
  /** A scratch folder for the file, removed afterwards. */
  dir: string;
  /** Opens a workspace path of the export, e.g. "/" or an operation's route with its trailing slash. */
  open(path: string, prepare?: (page: Page) => Promise<unknown>): Promise<Page>;
}

/** Serves the export and starts Chromium with one download-accepting context for the test file's tests. */
export function workspaceSession(viewport = { width: 1280, height: 900 }): WorkspaceSession {
  const session = {
    open: (path: string, prepare?: (page: Page) => Promise<unknown>) =>
      openWorkspace(session.context, `${session.server.url}${path}`, prepare),
  } as WorkspaceSession;
  beforeAll(async () => {
    session.dir = await mkdtemp(join(tmpdir(), 'orvane-workspace-'));
    session.server = await serveExport();
    session.browser = await launchBrowser();
    session.context = await session.browser.newContext({ acceptDownloads: true, viewport });
  });
  afterAll(async () => {
    await session.context?.close();
    await session.browser?.close();
    await session.server?.close();
    if (session.dir) await rm(session.dir, { recursive: true, force: true });
  });
  return session;
}

export interface SavedDownload {
  name: string;
  bytes: Buffer;
  /** Where the browser saved the file, for checks with command-line tools. */
  path: string;
}

/**
 * Every download that `start` sets off: collection ends once the status
 * dialog shows an outcome and no further download has begun for `quietMs`.
 * Files are read after they are complete.
 */
export async function collectRunDownloads(page: Page, start: () => Promise<void>, quietMs = 8000): Promise<SavedDownload[]> {
  const seen: Download[] = [];
  let last = Date.now();
  const onDownload = (download: Download) => {
    seen.push(download);
    last = Date.now();
  };
  page.on('download', onDownload);
  try {
    await start();
    await page.waitForSelector('[role=dialog]:not([data-status=processing])', { timeout: 0 });
    last = Math.max(last, Date.now());
    while (Date.now() - last < quietMs) await page.waitForTimeout(250);
  } finally {
    page.off('download', onDownload);
  }
  return Promise.all(
    seen.map(async (download) => {
      const path = await download.path();
      return { name: download.suggestedFilename(), bytes: await readFile(path), path };
    }),
  );
}
