import { describe, expect, test } from 'vitest';
import {
  RouteTable,
  faqSlugSet,
  localeSwitchLinks,
  localeSwitchTarget,
  localizedRoutes,
  normalizeInternalPath,
  operationRoute,
  pageRoute,
  resolveRoute,
  slugToOperationMap,
  supportedLocales,
  type Locale,
  type OperationMode,
  type RouteMatch,
  type StaticPageKey,
} from '@/lib/i18n';

const staticKeys: StaticPageKey[] = ['home', 'faq', 'support'];
const modes = Object.keys(RouteTable.operations) as OperationMode[];

describe('route table', () => {
  test('holds 108 distinct paths of the documented form', () => {
    const all: string[] = [];
    for (const locale of supportedLocales) {
      for (const key of staticKeys) all.push(pageRoute(locale, key));
      for (const mode of modes) all.push(operationRoute(locale, mode));
    }
    expect(all).toHaveLength(108);
    expect(new Set(all).size).toBe(108);
    for (const path of all) {
      expect(path).toMatch(/^\/([a-z0-9]+(-[a-z0-9]+)*)?(\/[a-z0-9]+(-[a-z0-9]+)*)?$/);
      if (path !== '/') expect(path.endsWith('/')).toBe(false);
    }
    for (const locale of supportedLocales) {
      const prefix = locale === 'es' ? '/' : `/${locale}`;
      expect(pageRoute(locale, 'home')).toBe(prefix);
      for (const mode of modes) expect(operationRoute(locale, mode).startsWith(locale === 'es' ? '/' : `/${locale}/`)).toBe(true);
    }
  });

  test('keeps the documented entry orders', () => {
    expect(Object.keys(RouteTable)).toEqual(['home', 'faq', 'support', 'operations']);
    expect(modes).toEqual(['compress', 'merge', 'split', 'extract', 'crop', 'rotate', 'reorder', 'pdfToImages', 'imagesToPdf']);
    expect(Object.keys(RouteTable.faq)).toEqual(['es', 'en', 'pt', 'de', 'it', 'fr', 'ro', 'ru', 'hu']);
  });

  test('is frozen', () => {
    expect(() => {
      (RouteTable.operations.merge as Record<string, string>).en = '/hijacked';
    }).toThrow();
    expect(operationRoute('en', 'merge')).toBe('/en/merge');
  });
});

describe('resolveRoute', () => {
  const cases: [Locale, string, RouteMatch | null][] = [
    ['es', '/', { type: 'static', key: 'home' }],
    ['en', '/en/', { type: 'static', key: 'home' }],
    ['en', '/en', { type: 'static', key: 'home' }],
    ['en', '/en/compress/', { type: 'operation', key: 'compress' }],
    ['es', '/comprimir/', { type: 'operation', key: 'compress' }],
    ['pt', '/pt/comprimir/', { type: 'operation', key: 'compress' }],
    ['de', '/de/haeufige-fragen', { type: 'static', key: 'faq' }],
    ['ru', '/ru/podderzhka/', { type: 'static', key: 'support' }],
    ['fr', '/fr/faire-pivoter/', { type: 'operation', key: 'rotate' }],
    ['en', '/en/compress//', null],
    ['en', '/de/teilen/', null],
    ['en', '/en/download/', null],
    ['es', '/download/', null],
    ['en', '/comprimir/', null],
    ['en', '/', null],
    ['es', '', null],
  ];
  test.each(cases)('%s %j', (locale, path, expected) => {
    expect(resolveRoute(locale, path)).toEqual(expected);
  });

  test('every table path, with and without "/", resolves to its own key', () => {
    for (const locale of supportedLocales) {
      const entries: [string, RouteMatch][] = [
        ...staticKeys.map((key): [string, RouteMatch] => [pageRoute(locale, key), { type: 'static', key }]),
        ...modes.map((key): [string, RouteMatch] => [operationRoute(locale, key), { type: 'operation', key }]),
      ];
      for (const [path, match] of entries) {
        expect(resolveRoute(locale, path)).toEqual(match);
        if (path !== '/') expect(resolveRoute(locale, `${path}/`)).toEqual(match);
      }
    }
  });
});

describe('localeSwitchLinks', () => {
  const hrefs = (locale: Locale, path: string) => localeSwitchLinks(locale, path).map((l) => `${l.locale} ${l.href}`);
  const homes = ['es /', 'pt /pt', 'de /de', 'en /en', 'fr /fr', 'hu /hu', 'it /it', 'ro /ro', 'ru /ru'];

  test('an operation page links the same operation in every locale', () => {
    expect(hrefs('en', '/en/pdf-to-images/')).toEqual([
      'es /convertir-pdf-a-imagenes',
      'pt /pt/pdf-para-imagens',
      'de /de/pdf-zu-bildern',
      'en /en/pdf-to-images',
      'fr /fr/pdf-en-images',
      'hu /hu/pdf-kepekbe',
      'it /it/da-pdf-a-immagini',
      'ro /ro/pdf-in-imagini',
      'ru /ru/pdf-v-izobrazheniya',
    ]);
  });

  test('a FAQ page links the nine FAQ pages', () => {
    expect(hrefs('de', '/de/haeufige-fragen/')).toEqual([
      'es /preguntas-frecuentes',
      'pt /pt/perguntas-frequentes',
      'de /de/haeufige-fragen',
      'en /en/faq',
      'fr /fr/faq',
      'hu /hu/gyakran-ismetelt-kerdesek',
      'it /it/faq',
      'ro /ro/intrebari-frecvente',
      'ru /ru/chasto-zadavaemye-voprosy',
    ]);
  });

  test.each([
    ['en', '/'],
    ['en', '/comprimir/'],
    ['en', '/en/download/'],
    ['en', '/download/'],
  ] as [Locale, string][])('%s on %s links every home', (locale, path) => {
    expect(hrefs(locale, path)).toEqual(homes);
  });

  test('choosing a code follows its link, or that code home without one', () => {
    const links = localeSwitchLinks('en', '/en/compress/');
    expect(localeSwitchTarget(links, 'de')).toBe('/de/komprimieren');
    expect(localeSwitchTarget(links.filter((l) => l.locale !== 'de'), 'de')).toBe('/de');
  });
});

describe('slug lookups', () => {
  test('slugToOperationMap has every operation slug once', () => {
    const map = slugToOperationMap();
    expect(map.size).toBe(76);
    expect(map.get('comprimir')).toBe('compress');
    expect(map.get('faire-pivoter')).toBe('rotate');
    expect(map.get('izobrazheniya-v-pdf')).toBe('imagesToPdf');
    expect(map.get('seiten-extrahieren')).toBe('extract');
    expect(map.has('faq')).toBe(false);
    expect(map.has('apoya')).toBe(false);
  });

  test('faqSlugSet has the seven FAQ slugs', () => {
    expect([...faqSlugSet()]).toEqual([
      'preguntas-frecuentes',
      'faq',
      'perguntas-frequentes',
      'haeufige-fragen',
      'intrebari-frecvente',
      'chasto-zadavaemye-voprosy',
      'gyakran-ismetelt-kerdesek',
    ]);
    expect(faqSlugSet().has('support')).toBe(false);
  });

  test('returned copies can be changed without touching the module', () => {
    const paths = localizedRoutes({ type: 'operation', key: 'merge' });
    paths.en = '/changed';
    expect(localizedRoutes({ type: 'operation', key: 'merge' }).en).toBe('/en/merge');
    expect(operationRoute('en', 'merge')).toBe('/en/merge');

    const home = localizedRoutes({ type: 'static', key: 'home' });
    home.es = '/elsewhere';
    expect(pageRoute('es', 'home')).toBe('/');

    const map = slugToOperationMap();
    map.set('faq', 'merge');
    map.delete('comprimir');
    expect(slugToOperationMap().has('faq')).toBe(false);
    expect(slugToOperationMap().get('comprimir')).toBe('compress');

    const set = faqSlugSet();
    set.clear();
    expect(faqSlugSet().size).toBe(7);
  });
});

describe('normalizeInternalPath', () => {
  test.each([
    ['/en/compress', '/en/compress/'],
    ['/en/compress/', '/en/compress/'],
    ['/en', '/en/'],
    ['/', '/'],
    ['/favicon.svg', '/favicon.svg'],
    ['/favicon.svg/', '/favicon.svg'],
    ['/og-images/og-image-de.png', '/og-images/og-image-de.png'],
    ['/en/faq?x=1', '/en/faq/?x=1'],
    ['/en/faq#top', '/en/faq/#top'],
  ])('%s → %s', (input, output) => {
    expect(normalizeInternalPath(input)).toBe(output);
  });
});
