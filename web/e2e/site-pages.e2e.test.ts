// The site pages in Chromium: FAQ accordion and its structured data, the download
// button per platform, and the not-found content of the support routes.
import { describe, expect, test } from 'vitest';
import type { Page } from 'playwright-core';
import { ReleaseInfo } from '@/lib/i18n/release';
import { useExportSession } from './support/session';

const session = useExportSession();

interface PageOptions {
  platform?: string;
  userAgent?: string;
  theme?: 'light' | 'dark';
}

async function open(path: string, options: PageOptions = {}): Promise<Page> {
  const context = await session.browser.newContext({ userAgent: options.userAgent });
  const page = await context.newPage();
  if (options.platform !== undefined) {
    await page.addInitScript((platform) => {
      Object.defineProperty(Navigator.prototype, 'platform', { get: () => platform, configurable: true });
      Object.defineProperty(Navigator.prototype, 'userAgentData', { get: () => undefined, configurable: true });
    }, options.platform);
  }
  if (options.theme) {
    await page.addInitScript((theme) => window.localStorage.setItem('orvane-studio-theme', theme), options.theme);
  }
  await page.goto(`${session.server.url}${path}`);
  await page.waitForFunction(() => document.documentElement.dataset.ready === 'true');
  return page;
}

describe('FAQ', () => {
  const questions = (page: Page) => page.$$eval('[data-faq-entry] button', (buttons) => buttons.map((b) => b.textContent));
  const openIndexes = (page: Page) =>
    page.$$eval('[data-faq-entry] button', (buttons) =>
      buttons.flatMap((b, i) => (b.getAttribute('aria-expanded') === 'true' ? [i] : [])),
    );
  const schemaNames = (page: Page) =>
    page.evaluate(() => {
      const data = JSON.parse(document.getElementById('faq-schema')?.textContent ?? 'null');
      return data?.mainEntity.map((q: { name: string }) => q.name) as string[];
    });

  test('accordion keeps at most one entry open; the schema lists what is shown', async () => {
    const page = await open('/en/faq/');
    await page.waitForSelector('#faq-schema', { state: 'attached' });
    const shown = await questions(page);
    expect(shown).toHaveLength(11);
    expect(await openIndexes(page)).toEqual([]);
    expect(await schemaNames(page)).toEqual(shown);

    const buttons = page.locator('[data-faq-entry] button');
    await buttons.nth(2).click();
    await buttons.nth(4).click();
    expect(await openIndexes(page)).toEqual([4]);
    expect(await page.locator('[data-faq-entry] p').count()).toBe(1);
    expect(await schemaNames(page)).toEqual(shown);
    await buttons.nth(4).click();
    expect(await openIndexes(page)).toEqual([]);

    await page.locator('a[data-faq-cta]').click();
    await page.waitForURL(`${session.server.url}/en/`);
    await page.context().close();
  });

  test.each([
    ['/ru/chasto-zadavaemye-voprosy/', 12],
    ['/preguntas-frecuentes/', 11],
  ])('%s shows %i entries, all in its schema', async (path, count) => {
    const page = await open(path);
    await page.waitForSelector('#faq-schema', { state: 'attached' });
    const shown = await questions(page);
    expect(shown).toHaveLength(count);
    expect(await schemaNames(page)).toEqual(shown);
    await page.context().close();
  });
});

describe('download button', () => {
  const mainLink = (page: Page) =>
    page.$eval('[data-download-main]', (a) => ({
      text: a.textContent,
      href: a.getAttribute('href'),
      download: a.getAttribute('download'),
    }));
  const secondary = (page: Page) => page.$$eval('[data-download-secondary] a', (links) => links.map((a) => a.textContent));

  test.each([
    ['MacIntel', 'macOS', ReleaseInfo.macOS.dmg, 'Orvane-PDF.dmg', '28.8 MB', ['Windows (.exe)', 'Windows (.msi)']],
    ['Win32', 'Windows', ReleaseInfo.windows.setupExe, 'Orvane-PDF-Setup.exe', '13.2 MB', ['macOS Universal (.dmg)', 'Windows (.msi)']],
    ['Linux x86_64', 'Windows', ReleaseInfo.windows.setupExe, 'Orvane-PDF-Setup.exe', '13.2 MB', ['macOS Universal (.dmg)', 'Windows (.msi)']],
  ])('platform %s: %s installer', async (platform, label, href, fileName, size, others) => {
    const page = await open('/en/download/', { platform, userAgent: 'Mozilla/5.0 (X11; Linux x86_64) Test' });
    await page.waitForFunction((text) => document.querySelector('[data-download-main]')?.textContent?.includes(text), `Download for ${label}`);
    const link = await mainLink(page);
    expect(link.href).toBe(href);
    expect(link.download).toBe(fileName);
    expect(link.text).toContain(`v1.0.3 (${size})`);
    expect(await secondary(page)).toEqual(others);
    await page.context().close();
  });

  test('an empty platform with "MAC OS" in the user agent counts as mac', async () => {
    const page = await open('/download/', { platform: '', userAgent: 'Mozilla/5.0 (X11; MAC OS Thing)' });
    await page.waitForFunction(() => document.querySelector('[data-download-main]')?.textContent?.includes('macOS'));
    expect((await mainLink(page)).href).toBe(ReleaseInfo.macOS.dmg);
    await page.context().close();
  });

  test('choosing DE in the language select on "/en/download/" leads to "/de/"', async () => {
    const page = await open('/en/download/');
    await page.selectOption('#landing-locale-select', 'de');
    await page.waitForURL(`${session.server.url}/de/`);
    await page.context().close();
  });
});

describe('support pages', () => {
  test.each(['light', 'dark'] as const)('the not-found content in the %s theme', async (theme) => {
    for (const path of ['/en/support/', '/apoya/', '/ru/podderzhka/']) {
      const page = await open(path, { theme });
      await page.waitForFunction((dark) => document.documentElement.classList.contains('dark') === dark, theme === 'dark');
      expect(await page.title(), path).toBe('404: Page Not Found | Orvane PDF');
      expect(await page.getAttribute('meta[name="robots"]', 'content'), path).toBe('noindex');
      expect(await page.textContent('h1'), path).toBe('What do you need to do?');
      const look = await page.$eval('[data-not-found]', (el) => {
        const style = getComputedStyle(el);
        const h1 = getComputedStyle(el.querySelector('h1') as Element);
        return [style.backgroundColor, style.color, h1.color];
      });
      expect(look, path).toEqual(['rgb(248, 250, 252)', 'rgb(15, 23, 42)', 'rgb(15, 23, 42)']);
      await page.context().close();
    }
  });

  test('an unknown path gets the not-found file; a tool card turns green on hover', async () => {
    const page = await session.browser.newPage();
    const response = await page.goto(`${session.server.url}/no/such/page/`);
    expect(response?.status()).toBe(404);
    expect(await page.textContent('h1')).toBe('What do you need to do?');
    const card = page.locator('a.tool-card', { hasText: 'Merge PDF' });
    await card.hover();
    await page.waitForFunction(() => {
      const el = document.querySelector('a.tool-card') as HTMLElement;
      return getComputedStyle(el).color === 'rgb(5, 150, 105)' && getComputedStyle(el).transform !== 'none';
    });
    await page.close();
  });
});
