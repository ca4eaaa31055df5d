// @vitest-environment jsdom
import { afterEach, describe, expect, test, vi } from 'vitest';
import { cleanup, render, screen } from '@testing-library/react';
import { createElement } from 'react';

let currentPath: string | null = '/';
vi.mock('next/navigation', () => ({ usePathname: () => currentPath }));

const { LocaleProvider, useLocale, useMessageCatalog, messageCatalogs, localeFromPath } = await import('@/lib/i18n');

function Probe() {
  const locale = useLocale();
  const catalog = useMessageCatalog();
  return createElement('p', { 'data-testid': 'probe' }, `${locale}|${catalog.locale}|${catalog.components.footer.operations.split}`);
}

afterEach(() => cleanup());

describe('LocaleProvider', () => {
  test('outside any provider the hooks give English', () => {
    render(createElement(Probe));
    expect(screen.getByTestId('probe').textContent).toBe('en|en|Split PDF');
  });

  test.each([
    ['/de/teilen/', 'en', 'de|de|PDF teilen'],
    ['/ru/razdelit/', 'en', 'ru|ru|Разделить PDF'],
    ['/', 'en', 'en|en|Split PDF'],
    ['/comprimir/', 'en', 'en|en|Split PDF'],
    ['/download/', 'en', 'en|en|Split PDF'],
    ['/en/download/', 'de', 'en|en|Split PDF'],
    ['/pt/', 'en', 'pt|pt|Dividir PDF'],
    [null, 'fr', 'fr|fr|Diviser un PDF'],
  ] as const)('on %s with layout locale %s', (path, locale, text) => {
    currentPath = path;
    render(createElement(LocaleProvider, { locale }, createElement(Probe)));
    expect(screen.getByTestId('probe').textContent).toBe(text);
  });

  test('keeps the same catalogue object while the locale stays', () => {
    const seen: unknown[] = [];
    function Collect() {
      seen.push(useMessageCatalog());
      return null;
    }
    currentPath = '/de/teilen/';
    const { rerender } = render(createElement(LocaleProvider, { locale: 'en' }, createElement(Collect)));
    currentPath = '/de/drehen/';
    rerender(createElement(LocaleProvider, { locale: 'en' }, createElement(Collect)));
    expect(seen.length).toBeGreaterThanOrEqual(2);
    expect(new Set(seen).size).toBe(1);
    expect(seen[0]).toBe(messageCatalogs.de);
  });

  test('the innermost provider wins', () => {
    currentPath = null;
    render(
      createElement(LocaleProvider, { locale: 'de' }, createElement(LocaleProvider, { locale: 'hu' }, createElement(Probe))),
    );
    expect(screen.getByTestId('probe').textContent).toBe('hu|hu|PDF szétbontása');
  });
});

describe('localeFromPath', () => {
  test.each([
    ['/it/ruota/', 'it'],
    ['/xx/page/', 'en'],
    ['//de/', 'en'],
    ['/english/', 'en'],
    ['', 'en'],
  ])('%s → %s', (path, locale) => {
    expect(localeFromPath(path, 'en')).toBe(locale);
  });
});
