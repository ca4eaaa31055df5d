// The exported site frame in Chromium: theme, active locale, structured data
// inserted after hydration and client-side navigation.
import { describe, expect, test } from 'vitest';
import type { Page } from 'playwright-core';
import { siteBaseUrl } from '@/lib/build-settings';
import { messageCatalogs, operationRoute, pageRoute } from '@/lib/i18n';
import { useExportSession } from './support/session';

const session = useExportSession();

async function newPage(options: { stored?: string; scheme?: 'light' | 'dark' } = {}): Promise<Page> {
  const context = await session.browser.newContext({ colorScheme: options.scheme ?? 'light' });
  const page = await context.newPage();
  if (options.stored !== undefined) {
    await page.addInitScript((value) => window.localStorage.setItem('orvane-studio-theme', value), options.stored);
  }
  return page;
}

async function visit(page: Page, path: string): Promise<Page> {
  await page.goto(`${session.server.url}${path}`);
  await page.waitForFunction(() => document.documentElement.dataset.ready === 'true');
  return page;
}

async function open(path: string, options: { stored?: string; scheme?: 'light' | 'dark' } = {}): Promise<Page> {
  return visit(await newPage(options), path);
}

const hasDark = (page: Page) => page.evaluate(() => document.documentElement.classList.contains('dark'));

describe('theme', () => {
  test('the stored dark theme applies on every page kind', async () => {
    const page = await newPage({ stored: 'dark', scheme: 'light' });
    for (const path of ['/', '/en/faq/', '/de/teilen/', '/download/', '/en/support/']) {
      await visit(page, path);
      await page.waitForFunction(() => document.documentElement.classList.contains('dark'));
      expect(await hasDark(page), path).toBe(true);
    }
    await page.context().close();
  });

  test('a stored light theme wins over a dark system; no choice follows the system', async () => {
    const light = await open('/en/', { stored: 'light', scheme: 'dark' });
    expect(await hasDark(light)).toBe(false);
    await light.context().close();
    const system = await open('/en/', { scheme: 'dark' });
    await system.waitForFunction(() => document.documentElement.classList.contains('dark'));
    expect(await system.evaluate(() => window.localStorage.getItem('orvane-studio-theme'))).toBeNull();
    await system.context().close();
  });
});

describe('active locale', () => {
  test('html lang and interface texts follow the path', async () => {
    const page = await newPage();
    for (const [path, lang, heading] of [
      ['/de/teilen/', 'de', 'PDF teilen'],
      ['/ru/razdelit/', 'ru', 'Разделить PDF'],
      ['/comprimir/', 'en', 'Compress PDF'],
      ['/en/', 'en', 'Merge PDFs'],
    ]) {
      await visit(page, path);
      expect(await page.getAttribute('html', 'lang'), path).toBe(lang);
      expect(await page.evaluate(() => document.body.innerText), path).toContain(heading);
    }
    await page.context().close();
  });
});

describe('structured data after hydration', () => {
  const scripts = (page: Page) =>
    page.evaluate(() =>
      [...document.querySelectorAll('script[type="application/ld+json"]')].map((s) => ({
        id: s.id,
        data: JSON.parse(s.textContent ?? 'null'),
      })),
    );

  test('an English operation page gets the site schema, the breadcrumb and its HowTo', async () => {
    const page = await open('/en/merge/');
    await page.waitForSelector('script#breadcrumb-schema', { state: 'attached' });
    await page.waitForSelector('script#schema-org', { state: 'attached' });
    const found = await scripts(page);
    expect(found.map((s) => s.id || s.data['@type']).sort()).toEqual(['HowTo', 'breadcrumb-schema', 'schema-org']);
    const crumb = found.find((s) => s.id === 'breadcrumb-schema')!.data;
    expect(crumb.itemListElement[1]).toEqual({
      '@type': 'ListItem',
      position: 2,
      name: 'Merge PDFs',
      item: `${siteBaseUrl}/en/merge/`,
    });
    await page.context().close();
  });

  test('a Hungarian page and a home page have the site schema but no breadcrumb', async () => {
    const page = await newPage();
    for (const path of ['/hu/forgatas/', '/en/']) {
      await visit(page, path);
      await page.waitForSelector('script#schema-org', { state: 'attached' });
      const ids = (await scripts(page)).map((s) => s.id);
      expect(ids, path).not.toContain('breadcrumb-schema');
    }
    await page.context().close();
  });
});

describe('structured data in each locale', () => {
  const headData = (page: Page, id: string) =>
    page.evaluate((id) => {
      const script = document.head.querySelector(`script#${id}`);
      return script ? JSON.parse(script.textContent ?? 'null') : null;
    }, id);

  test.each(['de', 'fr', 'it', 'pt', 'en'] as const)('the %s breadcrumb speaks its language', async (locale) => {
    const catalog = messageCatalogs[locale];
    const page = await newPage();
    for (const [path, name] of [
      [`${operationRoute(locale, 'split')}/`, catalog.components.footer.operations.split],
      [`${operationRoute(locale, 'pdfToImages')}/`, catalog.components.footer.operations.pdfToImages],
      [`${pageRoute(locale, 'faq')}/`, catalog.pages.faq.title],
    ]) {
      await visit(page, path);
      await page.waitForFunction(() => document.head.querySelector('script#breadcrumb-schema'));
      const crumb = await headData(page, 'breadcrumb-schema');
      expect(crumb.itemListElement[1], path).toEqual({ '@type': 'ListItem', position: 2, name, item: `${siteBaseUrl}${path}` });
      expect(await page.locator('script#breadcrumb-schema').count(), path).toBe(1);
    }
    await page.context().close();
  });

  test('after client navigation the head describes the page shown: FAQ, then home, then compress', async () => {
    const page = await open('/de/haeufige-fragen/');
    await page.waitForFunction(() => document.head.querySelector('script#faq-schema'));
    const push = (href: string) =>
      page.evaluate((href) => (window as unknown as { next: { router: { push(href: string): void } } }).next.router.push(href), href);
    const ids = () => page.evaluate(() => [...document.querySelectorAll('script[type="application/ld+json"][id]')].map((s) => s.id).sort());

    expect(await ids()).toEqual(['breadcrumb-schema', 'faq-schema', 'schema-org']);
    expect((await headData(page, 'breadcrumb-schema')).itemListElement[1].name).toBe('Häufig gestellte Fragen');

    await push('/de/');
    await page.waitForFunction(() => location.pathname === '/de/' && document.querySelector('#pdf-processor'));
    await page.waitForFunction(() => !document.querySelector('script#faq-schema') && !document.querySelector('script#breadcrumb-schema'));
    expect(await ids()).toEqual(['schema-org']);

    const compress = `${operationRoute('de', 'compress')}/`;
    await push(compress);
    await page.waitForFunction((path) => location.pathname === path, compress);
    await page.waitForFunction(() => document.querySelector('script#breadcrumb-schema'));
    expect(await ids()).toEqual(['breadcrumb-schema', 'schema-org']);
    expect((await headData(page, 'breadcrumb-schema')).itemListElement[1]).toEqual({
      '@type': 'ListItem',
      position: 2,
      name: messageCatalogs.de.components.footer.operations.compress,
      item: `${siteBaseUrl}${compress}`,
    });
    const howTo = await page.evaluate(() =>
      [...document.querySelectorAll('script[type="application/ld+json"]:not([id])')].map((s) => JSON.parse(s.textContent ?? '{}').name),
    );
    expect(howTo).toEqual([messageCatalogs.de.operations.compress.howTo.title]);
    await page.context().close();
  });
});

describe('client navigation', () => {
  test('within a group only the data file of the next route is fetched', async () => {
    const page = await open('/en/merge/');
    const requested: string[] = [];
    page.on('request', (request) => requested.push(new URL(request.url()).pathname));
    await page.evaluate(() => (window as unknown as { next: { router: { push(href: string): void } } }).next.router.push('/en/split/'));
    await page.waitForFunction(() => location.pathname === '/en/split/');
    await page.waitForFunction(() => document.querySelector('[data-testid="operation-switch"] [aria-pressed="true"]')?.textContent === 'Split PDF');
    expect(requested).toContain('/en/split/index.txt');
    expect(requested).not.toContain('/en/split/index.html');
    expect(requested).not.toContain('/en/split/');
    await page.context().close();
  });

  test('a path without its trailing "/" lands on the folder and loads its data file', async () => {
    const page = await open('/en/merge/');
    const requested: string[] = [];
    page.on('request', (request) => requested.push(new URL(request.url()).pathname));
    await page.evaluate(() => (window as unknown as { next: { router: { push(href: string): void } } }).next.router.push('/en/faq'));
    await page.waitForFunction(() => location.pathname === '/en/faq/');
    await page.waitForFunction(() => document.querySelector('h1')?.textContent === 'Frequently Asked Questions');
    expect(requested).toContain('/en/faq/index.txt');
    expect(requested).not.toContain('/en/faq/index.html');
    await page.context().close();
  });

  test.each([
    ['/en/compress/', 'de', '/de/komprimieren/', 'de'],
    ['/comprimir/', 'pt', '/pt/', 'pt'],
    ['/de/teilen/', 'it', '/it/dividi/', 'it'],
  ])('the language select on %s leads to the %s target', async (path, code, target, lang) => {
    const page = await open(path);
    expect(await page.inputValue('#header-locale-select')).toBe(path === '/de/teilen/' ? 'de' : 'en');
    await page.selectOption('#header-locale-select', code);
    await page.waitForFunction((wanted) => location.pathname === wanted, target);
    await page.waitForFunction(() => document.documentElement.dataset.ready === 'true');
    expect(await page.getAttribute('html', 'lang')).toBe(lang);
    await page.context().close();
  });
});
