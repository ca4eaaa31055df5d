import { afterAll, beforeAll, expect, test } from 'vitest';
import type { Browser } from 'playwright-core';
import { launchBrowser } from './support/browser';
import { serveExport, type StaticServer } from './support/server';

let server: StaticServer;
let browser: Browser;

beforeAll(async () => {
  server = await serveExport();
  browser = await launchBrowser();
});

afterAll(async () => {
  await browser?.close();
  await server?.close();
});

test('the start page runs its scripts', async () => {
  const page = await browser.newPage();
  await page.goto(`${server.url}/`);
  await page.waitForFunction(() => document.documentElement.dataset.ready === 'true');
  await expect(page.title()).resolves.toContain('Orvane PDF');
  await page.close();
});
