import { afterAll, beforeAll } from 'vitest';
import type { Browser } from 'playwright-core';
import { launchBrowser } from './browser';
import { serveExport, type StaticServer } from './server';

export interface ExportSession {
  server: StaticServer;
  browser: Browser;
}

/** Serves the export and starts Chromium for the tests of one file; both end after them. */
export function useExportSession(): ExportSession {
  const session = {} as ExportSession;
  beforeAll(async () => {
    session.server = await serveExport();
    session.browser = await launchBrowser();
  });
  afterAll(async () => {
    await session.browser?.close();
    await session.server?.close();
  });
  return session;
}
