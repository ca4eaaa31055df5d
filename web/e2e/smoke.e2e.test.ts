import { expect, test } from 'vitest';
import { useExportSession } from './support/session';

const session = useExportSession();

test('the start page runs its scripts', async () => {
  const page = await session.browser.newPage();
  await page.goto(`${session.server.url}/`);
  await page.waitForFunction(() => document.documentElement.dataset.ready === 'true');
  await expect(page.title()).resolves.toContain('Orvane PDF');
  await page.close();
});
