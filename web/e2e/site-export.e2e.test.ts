// File checks on the static export in out/ (run after `npm run build`).
import { describe, expect, test } from 'vitest';
import { existsSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { siteBaseUrl, siteOrigin } from '@/lib/build-settings';
import { messageCatalogs, normalizeInternalPath, operationRoute, pageRoute, RouteTable, supportedLocales } from '@/lib/i18n';
import { howToData } from '@/components/site/frame/HowToSchema';
import { exportedRoutes, parseHead, readExport } from './support/exportFiles';
import { OUT_DIR } from './support/server';

const staticKeys = ['home', 'faq', 'support'] as const;
const modes = Object.keys(RouteTable.operations) as (keyof typeof RouteTable.operations)[];
const tablePaths = supportedLocales.flatMap((locale) => [
  ...staticKeys.map((key) => normalizeInternalPath(pageRoute(locale, key))),
  ...modes.map((mode) => normalizeInternalPath(operationRoute(locale, mode))),
]);
const operationPaths = new Set(
  supportedLocales.flatMap((locale) => modes.map((mode) => normalizeInternalPath(operationRoute(locale, mode)))),
);

const head = (route: string) => parseHead(readExport(`${route.slice(1)}index.html`));
const alternates = (route: string) => head(route).links.filter((l) => l.rel === 'alternate');
const one = (tags: ReturnType<typeof head>, key: string) => tags.meta[key]?.join('|');

describe('route inventory', () => {
  test('the export holds exactly the route table, the two download pages and the not-found copy', () => {
    const expected = [...tablePaths, '/download/', '/en/download/', '/404/'].sort();
    expect(exportedRoutes()).toEqual(expected);
  });

  test('every route has its data file', () => {
    for (const route of [...tablePaths, '/download/', '/en/download/']) {
      expect(existsSync(join(OUT_DIR, route, 'index.txt')), route).toBe(true);
    }
  });

  test('"/404.html" and "/404/index.html" are the same bytes', () => {
    expect(readFileSync(join(OUT_DIR, '404.html')).equals(readFileSync(join(OUT_DIR, '404/index.html')))).toBe(true);
  });
});

describe('heads', () => {
  test('root home: English home metadata, ten alternates, no structured data in the HTML', () => {
    const html = readExport('index.html');
    expect(html).toMatch(/<html lang="en">/);
    const tags = head('/');
    expect(tags.title).toBe('Orvane PDF — 100% In-Browser PDF Suite. Zero Uploads.');
    expect(tags.links.find((l) => l.rel === 'canonical')?.href).toBe(`${siteOrigin}/en/`);
    const alt = alternates('/');
    expect(alt.map((l) => l.hrefLang)).toEqual(['es', 'en', 'pt', 'de', 'it', 'fr', 'ro', 'ru', 'hu', 'x-default']);
    expect(alt[0].href).toBe(`${siteOrigin}/`);
    expect(one(tags, 'og:locale')).toBe('en_US');
    expect(one(tags, 'og:image')).toBe(`${siteBaseUrl}/og-image.png`);
    expect(one(tags, 'og:url')).toBe(`${siteOrigin}/`);
    expect(one(tags, 'robots')).toBeUndefined();
    expect(tags.jsonLd).toEqual([]);
  });

  test('Open Graph and Twitter tags come in order with their fixed values', () => {
    const html = readExport('comprimir/index.html');
    const order = [...html.matchAll(/<meta (?:property|name)="((?:og|twitter):[a-z:_]+)"/g)].map((m) => m[1]);
    expect(order).toEqual([
      'og:title', 'og:description', 'og:url', 'og:site_name', 'og:locale', 'og:image', 'og:image:width',
      'og:image:height', 'og:image:alt', 'og:type', 'twitter:card', 'twitter:title', 'twitter:description',
      'twitter:image',
    ]);
    const tags = head('/comprimir/');
    expect(tags.title).toBe('Comprimir PDF Online Gratis | Reducir Tamaño | Orvane PDF');
    expect(tags.links.find((l) => l.rel === 'canonical')?.href).toBe(`${siteOrigin}/comprimir/`);
    expect(one(tags, 'og:locale')).toBe('es_ES');
    expect(one(tags, 'og:image')).toBe(`${siteBaseUrl}/og-images/og-image-es.png`);
    expect([one(tags, 'og:site_name'), one(tags, 'og:image:width'), one(tags, 'og:image:height'), one(tags, 'og:type')]).toEqual([
      'Orvane PDF', '1200', '630', 'website',
    ]);
    expect(one(tags, 'twitter:card')).toBe('summary_large_image');
    expect(one(tags, 'keywords')).toBe(messageCatalogs.es.operations.compress.meta.keywords.join(','));
    expect(one(tags, 'keywords')).toMatch(/^comprimir pdf,/);
  });

  test('"/de/": own canonical, og:url on the origin', () => {
    const tags = head('/de/');
    expect(readExport('de/index.html')).toMatch(/<html lang="de">/);
    expect(tags.links.find((l) => l.rel === 'canonical')?.href).toBe(`${siteOrigin}/de/`);
    expect(one(tags, 'og:url')).toBe(`${siteOrigin}/`);
    expect(one(tags, 'og:locale')).toBe('de_DE');
  });

  test.each([
    ['/download/', `${siteBaseUrl}/`, 'merge pdf, split pdf, compress pdf, extract pdf pages, convert pdf, pdf to image, image to pdf, reorder pdf, private pdf tools, in-browser pdf suite'],
    ['/en/download/', `${siteBaseUrl}/en/`, undefined],
  ])('%s: group default canonical, 23 alternates', (route, canonical, keywords) => {
    const tags = head(route);
    expect(tags.links.find((l) => l.rel === 'canonical')?.href).toBe(canonical);
    expect(alternates(route)).toHaveLength(23);
    expect(one(tags, 'keywords')).toBe(keywords);
    expect(one(tags, 'og:locale')).toBe('en_US');
  });

  test('support routes: not-found head with the group defaults', () => {
    for (const [route, canonical] of [
      ['/apoya/', `${siteBaseUrl}/`],
      ['/en/support/', `${siteBaseUrl}/en/`],
      ['/hu/tamogatas/', `${siteBaseUrl}/hu/`],
    ]) {
      const tags = head(route);
      expect(tags.title, route).toBe('404: Page Not Found | Orvane PDF');
      expect(one(tags, 'robots'), route).toBe('noindex');
      expect(tags.links.find((l) => l.rel === 'canonical')?.href, route).toBe(canonical);
      expect(alternates(route), route).toHaveLength(23);
    }
    expect(one(head('/apoya/'), 'keywords')).toMatch(/^merge pdf, split pdf/);
  });

  test('"/404.html": title, robots and icons only', () => {
    const tags = head('/404.html'.replace('.html', '/'));
    const file = parseHead(readExport('404.html'));
    expect(file).toEqual(tags);
    expect(file.title).toBe('404: Page Not Found | Orvane PDF');
    expect(one(file, 'robots')).toBe('noindex');
    expect(file.links.map((l) => l.rel).filter((r) => r !== 'preload')).toEqual(['icon', 'icon', 'icon', 'apple-touch-icon']);
    expect(file.meta['og:title']).toBeUndefined();
  });

  test('every head but the not-found file carries the manifest, the icons, the stylesheet and the font preloads', () => {
    for (const route of ['/', '/en/faq/', '/hu/kepek-pdf-be/', '/en/download/']) {
      const tags = head(route);
      const rels = tags.links.map((l) => `${l.rel} ${l.href}`);
      expect(rels, route).toContain('manifest /site.webmanifest');
      expect(rels, route).toContain('icon /favicon.svg');
      expect(rels, route).toContain('apple-touch-icon /apple-touch-icon.png');
      expect(rels.some((r) => r.startsWith('stylesheet /_next/static/')), route).toBe(true);
      expect(rels.filter((r) => /^preload .*\.woff2$/.test(r)), route).toHaveLength(2);
    }
  });
});

describe('HowTo data', () => {
  test('exactly one HowTo with three steps on every operation page, none elsewhere', () => {
    for (const route of exportedRoutes()) {
      const data = parseHead(readExport(`${route.slice(1)}index.html`)).jsonLd as { '@type': string; step: unknown[] }[];
      if (operationPaths.has(route)) {
        expect(data.map((d) => d['@type']), route).toEqual(['HowTo']);
        expect(data[0].step, route).toHaveLength(3);
      } else {
        expect(data, route).toEqual([]);
      }
    }
  });

  test.each([
    ['/comprimir/', 'es', 'compress'],
    ['/en/images-to-pdf/', 'en', 'imagesToPdf'],
    ['/hu/forgatas/', 'hu', 'rotate'],
  ] as const)('%s publishes the HowTo of its own locale', (route, locale, mode) => {
    const [data] = parseHead(readExport(`${route.slice(1)}index.html`)).jsonLd;
    expect(data).toEqual(howToData(messageCatalogs[locale].operations[mode]));
  });
});

describe('what each page loads first', () => {
  /** The text of every script the page's HTML names, joined. */
  const firstLoadScripts = (route: string) => {
    const html = readExport(route.endsWith('.html') ? route.slice(1) : `${route.slice(1)}index.html`);
    const sources = [...html.matchAll(/<script[^>]+src="([^"]+\.js)"/g)].map((m) => decodeURIComponent(m[1]));
    expect(sources.length, route).toBeGreaterThan(0);
    return sources.map((src) => readFileSync(join(OUT_DIR, src), 'utf8')).join('\n');
  };
  // Markers: the document library's class name, the engine facade's own refusal and
  // the workspace root's element id.
  const loads = (route: string) => {
    const code = firstLoadScripts(route);
    return {
      documentLibrary: code.includes('PDFDocument'),
      engine: code.includes('No files provided'),
      workspace: code.includes('pdf-processor'),
    };
  };

  test.each(['/', '/en/', '/de/', '/en/merge/', '/de/teilen/', '/comprimir/'])(
    '%s loads the workspace and the engine facade, not the document library',
    (route) => {
      expect(loads(route)).toEqual({ documentLibrary: false, engine: true, workspace: true });
    },
  );

  test.each(['/en/faq/', '/preguntas-frecuentes/', '/ru/chasto-zadavaemye-voprosy/', '/download/', '/en/download/', '/en/support/', '/apoya/', '/404.html'])(
    '%s loads neither the workspace nor the engine',
    (route) => {
      expect(loads(route)).toEqual({ documentLibrary: false, engine: false, workspace: false });
    },
  );

  test('the not-found images are preloaded only by the not-found file', () => {
    const preloads = (route: string) =>
      [...readExport(route).matchAll(/<link rel="preload" href="([^"]+\.png)" as="image"\/>/g)].map((m) => m[1]).sort();
    expect(preloads('404.html')).toEqual(['/icon.png', '/nav-logo.png']);
    for (const route of ['index.html', 'en/faq/index.html', 'en/download/index.html', 'de/teilen/index.html', 'en/support/index.html']) {
      expect(preloads(route), route).toEqual([]);
    }
  });
});
