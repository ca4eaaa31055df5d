import { describe, expect, test } from 'vitest';
import type { BrowserContext, Page } from 'playwright-core';
import { useExportSession } from './support/session';

const KEY = 'orvane-studio-theme';

const session = useExportSession();

type Storage = { stored: string | null } | 'throws';

/** Opens the start page with the given stored value (or a storage that throws) and system preference. */
async function open(storage: Storage, scheme: 'light' | 'dark'): Promise<{ context: BrowserContext; page: Page }> {
  const context = await session.browser.newContext({ colorScheme: scheme });
  await context.addInitScript(
    ({ key, storage }) => {
      if (storage === 'throws') {
        const fail = () => {
          throw new DOMException('storage disabled', 'SecurityError');
        };
        Storage.prototype.getItem = fail;
        Storage.prototype.setItem = fail;
      } else if (storage.stored !== null && !sessionStorage.getItem('seeded')) {
        localStorage.setItem(key, storage.stored);
        sessionStorage.setItem('seeded', '1');
      }
    },
    { key: KEY, storage },
  );
  const page = await context.newPage();
  await page.goto(`${session.server.url}/`);
  await page.waitForFunction(() => document.documentElement.dataset.ready === 'true');
  // The provider applies the theme in its first effect, right after mounting.
  await page.waitForFunction(() => document.querySelector('[data-theme-state]') !== null);
  return { context, page };
}

const isDark = (page: Page) => page.evaluate(() => document.documentElement.classList.contains('dark'));
const stored = (page: Page) => page.evaluate((key) => localStorage.getItem(key), KEY);
const toggleLabel = (page: Page) => page.getAttribute('[data-theme-state]', 'aria-label');

describe('theme at start-up', () => {
  test('the exported page carries no dark class: the first paint is light', async () => {
    const html = await (await fetch(`${session.server.url}/`)).text();
    const htmlTag = html.match(/<html[^>]*>/)?.[0] ?? '';
    expect(htmlTag).not.toMatch(/class="[^"]*\bdark\b/);
  });

  test.each<[string, Storage, 'light' | 'dark', boolean]>([
    ['nothing stored, dark system', { stored: null }, 'dark', true],
    ['nothing stored, light system', { stored: null }, 'light', false],
    ['"dark" stored, light system', { stored: 'dark' }, 'light', true],
    ['"light" stored, dark system', { stored: 'light' }, 'dark', false],
    ['"blue" stored, dark system', { stored: 'blue' }, 'dark', true],
    ['"blue" stored, light system', { stored: 'blue' }, 'light', false],
    ['storage that throws, dark system', 'throws', 'dark', false],
  ])('%s → dark %s', async (_name, storage, scheme, dark) => {
    const { context, page } = await open(storage, scheme);
    try {
      await page.waitForFunction((want) => document.documentElement.classList.contains('dark') === want, dark);
      expect(await isDark(page)).toBe(dark);
      expect(await toggleLabel(page)).toBe(dark ? 'Switch to light mode' : 'Switch to dark mode');
      if (storage !== 'throws') {
        // The system preference is never stored.
        expect(await stored(page)).toBe(storage.stored);
      }
    } finally {
      await context.close();
    }
  });
});

describe('theme toggle', () => {
  test('two presses from light store "dark" then "light"', async () => {
    const { context, page } = await open({ stored: null }, 'light');
    try {
      await page.click('[data-theme-state]');
      expect(await stored(page)).toBe('dark');
      expect(await isDark(page)).toBe(true);
      expect(await toggleLabel(page)).toBe('Switch to light mode');
      await page.click('[data-theme-state]');
      expect(await stored(page)).toBe('light');
      expect(await isDark(page)).toBe(false);
      expect(await toggleLabel(page)).toBe('Switch to dark mode');
    } finally {
      await context.close();
    }
  });

  test('the stored choice is applied again after a reload', async () => {
    const { context, page } = await open({ stored: null }, 'light');
    try {
      await page.click('[data-theme-state]');
      await page.reload();
      await page.waitForFunction(() => document.documentElement.classList.contains('dark'));
      expect(await toggleLabel(page)).toBe('Switch to light mode');
    } finally {
      await context.close();
    }
  });

  test('a storage that refuses the write still switches the page', async () => {
    const { context, page } = await open('throws', 'light');
    try {
      await page.click('[data-theme-state]');
      expect(await isDark(page)).toBe(true);
      expect(await toggleLabel(page)).toBe('Switch to light mode');
    } finally {
      await context.close();
    }
  });
});
