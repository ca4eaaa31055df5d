import { describe, expect, test } from 'vitest';
import { messageCatalogs } from '@/lib/i18n';
import {
  buildTimestamp,
  llmsTxt,
  robotsTxt,
  sitemapEntries,
  sitemapXml,
  webManifest,
} from '@/components/site/files/siteFiles';

const base = 'https://example.org/pdf';

describe('sitemap', () => {
  const entries = sitemapEntries(base);

  test('99 entries: homes, FAQ pages, then each operation in route-table order, locales root first', () => {
    expect(entries).toHaveLength(99);
    expect(entries.slice(0, 9).map((e) => e.loc)).toEqual([
      `${base}/`,
      `${base}/en/`,
      `${base}/pt/`,
      `${base}/de/`,
      `${base}/it/`,
      `${base}/fr/`,
      `${base}/ro/`,
      `${base}/ru/`,
      `${base}/hu/`,
    ]);
    expect(entries[9].loc).toBe(`${base}/preguntas-frecuentes/`);
    expect(entries[17].loc).toBe(`${base}/hu/gyakran-ismetelt-kerdesek/`);
    // First entry of each operation run: compress, merge, split, extract, crop, rotate, reorder, pdfToImages, imagesToPdf.
    expect([18, 27, 36, 45, 54, 63, 72, 81, 90].map((i) => entries[i].loc)).toEqual(
      ['comprimir', 'unir', 'dividir', 'extraer', 'recortar', 'girar', 'reordenar', 'convertir-pdf-a-imagenes', 'crear-pdf-desde-imagenes'].map(
        (slug) => `${base}/${slug}/`,
      ),
    );
    expect(entries[98].loc).toBe(`${base}/hu/kepek-pdf-be/`);
  });

  test('priorities and change frequencies by page kind', () => {
    const kinds = entries.map((e) => `${e.changefreq} ${e.priority}`);
    expect(kinds.slice(0, 9)).toEqual(Array(9).fill('weekly 1'));
    expect(kinds.slice(9, 18)).toEqual(Array(9).fill('monthly 0.7'));
    expect(kinds.slice(18)).toEqual(Array(81).fill('weekly 0.8'));
    expect(new Set(entries.map((e) => e.loc)).size).toBe(99);
  });

  test('no support or download page is listed', () => {
    const support = ['apoya', 'support', 'apoie', 'unterstuetzen', 'supporto', 'soutenir', 'sustine', 'podderzhka', 'tamogatas'];
    for (const { loc } of entries) {
      expect(loc).not.toMatch(/\/download\/$/);
      expect(support.some((slug) => loc.endsWith(`/${slug}/`)), loc).toBe(false);
    }
  });

  test('XML text: declaration, namespace, four children per url in order, one element per line', () => {
    const xml = sitemapXml(base, '2026-01-02T03:04:05.000Z');
    const lines = xml.split('\n');
    expect(lines.slice(0, 8)).toEqual([
      '<?xml version="1.0" encoding="UTF-8"?>',
      '<urlset xmlns="http://www.sitemaps.org/schemas/sitemap/0.9">',
      '<url>',
      `<loc>${base}/</loc>`,
      '<lastmod>2026-01-02T03:04:05.000Z</lastmod>',
      '<changefreq>weekly</changefreq>',
      '<priority>1</priority>',
      '</url>',
    ]);
    expect(lines.slice(-2)).toEqual(['</urlset>', '']);
    expect(lines).toHaveLength(2 + 99 * 6 + 2);
  });
});

describe('build timestamp', () => {
  test.each([
    ['0', '1970-01-01T00:00:00.000Z'],
    ['1767225600', '2026-01-01T00:00:00.000Z'],
  ])('SOURCE_DATE_EPOCH=%s gives %s', (epoch, iso) => {
    expect(buildTimestamp(epoch)).toBe(iso);
  });

  test('unset or empty takes the current time', () => {
    const now = () => new Date('2030-05-06T07:08:09.123Z');
    expect(buildTimestamp(undefined, now)).toBe('2030-05-06T07:08:09.123Z');
    expect(buildTimestamp('', now)).toBe('2030-05-06T07:08:09.123Z');
  });

  test.each(['-5', '1.5', 'yesterday', '1e3', '99999999999999999'])('rejects %j', (epoch) => {
    expect(() => buildTimestamp(epoch)).toThrow(/SOURCE_DATE_EPOCH/);
  });
});

test('robots file', () => {
  expect(robotsTxt(base)).toBe(`User-Agent: *\nAllow: /\nDisallow: /api/\n\nSitemap: ${base}/sitemap.xml\n`);
});

test('llms file', () => {
  expect(llmsTxt(base)).toBe(`# Orvane PDF

> Orvane PDF is a free, privacy-first, client-side PDF toolkit. All PDF processing happens 100% locally in the user's browser using Web Workers — zero files are ever uploaded to a server.

## Key Facts

- **Website**: ${base}
- **Processing**: 100% client-side (browser-only via pdf-lib and PDF.js)
- **Privacy**: Zero file uploads, GDPR/HIPAA/LGPD friendly by design
- **Cost**: Free, no registration, no watermarks, no page limits
- **Languages**: Spanish (default), English, French, Portuguese, German, Italian, Romanian, Russian, Hungarian

## Operations

- [Compress PDF](${base}/en/compress): Reduce PDF file size with low/medium/high quality presets and optional image downscaling
- [Merge PDF](${base}/en/merge): Combine multiple PDFs into a single document with custom page order
- [Split PDF](${base}/en/split): Divide a PDF into smaller files by page count
- [Extract Pages](${base}/en/extract): Select specific pages to create a new PDF
- [Rotate Pages](${base}/en/rotate): Rotate selected pages by 90 or 180 degrees
- [Reorder Pages](${base}/en/reorder): Drag and drop pages to change document order
- [Crop PDF](${base}/en/crop): Trim page margins visually or by point values
- [PDF to Images](${base}/en/pdf-to-images): Export pages as PNG or JPEG at 72/144/300 DPI
- [Images to PDF](${base}/en/images-to-pdf): Create a PDF from JPG, PNG, WEBP, or TIFF images

## More Info

- [FAQ](${base}/en/faq): Frequently asked questions about privacy, file limits, and browser support
- [Support](${base}/en/support): Voluntary donations to keep Orvane PDF free and ad-free
`);
});

test('web-app manifest: two-blank indentation, key order, icons', () => {
  const text = webManifest(messageCatalogs.en.metadata.site.description);
  expect(text.split('\n')[1]).toBe('  "name": "Orvane PDF — 100% In-Browser PDF Suite",');
  const manifest = JSON.parse(text);
  expect(Object.keys(manifest)).toEqual([
    'name',
    'short_name',
    'description',
    'start_url',
    'display',
    'background_color',
    'theme_color',
    'icons',
  ]);
  expect(manifest.description).toBe(messageCatalogs.en.metadata.site.description);
  expect(manifest).toMatchObject({ short_name: 'Orvane PDF', start_url: './', display: 'standalone' });
  expect(manifest.background_color).toBe('#09090b');
  expect(manifest.theme_color).toBe('#09090b');
  expect(manifest.icons).toEqual([
    { src: 'icon-192.png', sizes: '192x192', type: 'image/png' },
    { src: 'icon-512.png', sizes: '512x512', type: 'image/png' },
    { src: 'icon.png', sizes: '512x512', type: 'image/png', purpose: 'any maskable' },
  ]);
});

test('the sitemap route takes its time from SOURCE_DATE_EPOCH', async () => {
  const { sitemapRoute } = await import('@/components/site/files/routes');
  const saved = process.env.SOURCE_DATE_EPOCH;
  try {
    process.env.SOURCE_DATE_EPOCH = '1767225600';
    const xml = await sitemapRoute().text();
    expect(xml.match(/<lastmod>([^<]+)<\/lastmod>/g)).toEqual(Array(99).fill('<lastmod>2026-01-01T00:00:00.000Z</lastmod>'));
  } finally {
    if (saved === undefined) delete process.env.SOURCE_DATE_EPOCH;
    else process.env.SOURCE_DATE_EPOCH = saved;
  }
});
