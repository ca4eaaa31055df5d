// Texts of the files served at the site root beside the pages: sitemap, robots,
// llms summary, web-app manifest and the search-engine key file. Pure functions of
// the site base and the build time, so the routes that serve them stay one-liners.
import { operationRoute, pageRoute, routeOperationOrder, type Locale, type OperationMode } from '@/lib/i18n';

/** Locale order of every sitemap run: the root group first. */
export const sitemapLocaleOrder: readonly Locale[] = ['es', 'en', 'pt', 'de', 'it', 'fr', 'ro', 'ru', 'hu'];

export interface SitemapEntry {
  loc: string;
  changefreq: 'weekly' | 'monthly';
  priority: '1' | '0.7' | '0.8';
}

/** The sitemap's URL of a route-table path: the site base, the path and a trailing "/". */
function sitemapUrl(siteBaseUrl: string, path: string): string {
  return path === '/' ? `${siteBaseUrl}/` : `${siteBaseUrl}${path}/`;
}

/** The 99 indexable pages: homes, FAQ pages, then each operation in route-table order. */
export function sitemapEntries(siteBaseUrl: string): SitemapEntry[] {
  const run = (path: (locale: Locale) => string, changefreq: SitemapEntry['changefreq'], priority: SitemapEntry['priority']) =>
    sitemapLocaleOrder.map((locale) => ({ loc: sitemapUrl(siteBaseUrl, path(locale)), changefreq, priority }));
  return [
    ...run((locale) => pageRoute(locale, 'home'), 'weekly', '1'),
    ...run((locale) => pageRoute(locale, 'faq'), 'monthly', '0.7'),
    ...routeOperationOrder.flatMap((mode: OperationMode) =>
      run((locale) => operationRoute(locale, mode), 'weekly', '0.8'),
    ),
  ];
}

function escapeXml(text: string): string {
  return text.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;');
}

export function sitemapXml(siteBaseUrl: string, lastmod: string): string {
  const lines = ['<?xml version="1.0" encoding="UTF-8"?>', '<urlset xmlns="http://www.sitemaps.org/schemas/sitemap/0.9">'];
  for (const entry of sitemapEntries(siteBaseUrl)) {
    lines.push(
      '<url>',
      `<loc>${escapeXml(entry.loc)}</loc>`,
      `<lastmod>${lastmod}</lastmod>`,
      `<changefreq>${entry.changefreq}</changefreq>`,
      `<priority>${entry.priority}</priority>`,
      '</url>',
    );
  }
  lines.push('</urlset>');
  return `${lines.join('\n')}\n`;
}

/**
 * The build time as the sitemap writes it (ISO 8601 UTC with milliseconds). A set
 * SOURCE_DATE_EPOCH (whole seconds since 1970) fixes it, so that two builds of the
 * same sources give the same file; a malformed value fails the build.
 */
export function buildTimestamp(sourceDateEpoch: string | undefined, now: () => Date = () => new Date()): string {
  if (sourceDateEpoch === undefined || sourceDateEpoch === '') return now().toISOString();
  if (!/^\d+$/.test(sourceDateEpoch)) {
    throw new Error(`SOURCE_DATE_EPOCH must be whole seconds since 1970, got ${JSON.stringify(sourceDateEpoch)}`);
  }
  const date = new Date(Number(sourceDateEpoch) * 1000);
  if (Number.isNaN(date.getTime())) throw new Error(`SOURCE_DATE_EPOCH is out of range: ${sourceDateEpoch}`);
  return date.toISOString();
}

export function robotsTxt(siteBaseUrl: string): string {
  return ['User-Agent: *', 'Allow: /', 'Disallow: /api/', '', `Sitemap: ${siteBaseUrl}/sitemap.xml`, ''].join('\n');
}

const llmsOperations: [string, string, string][] = [
  ['Compress PDF', 'compress', 'Reduce PDF file size with low/medium/high quality presets and optional image downscaling'],
  ['Merge PDF', 'merge', 'Combine multiple PDFs into a single document with custom page order'],
  ['Split PDF', 'split', 'Divide a PDF into smaller files by page count'],
  ['Extract Pages', 'extract', 'Select specific pages to create a new PDF'],
  ['Rotate Pages', 'rotate', 'Rotate selected pages by 90 or 180 degrees'],
  ['Reorder Pages', 'reorder', 'Drag and drop pages to change document order'],
  ['Crop PDF', 'crop', 'Trim page margins visually or by point values'],
  ['PDF to Images', 'pdf-to-images', 'Export pages as PNG or JPEG at 72/144/300 DPI'],
  ['Images to PDF', 'images-to-pdf', 'Create a PDF from JPG, PNG, WEBP, or TIFF images'],
];

export function llmsTxt(siteBaseUrl: string): string {
  const link = ([text, slug, description]: [string, string, string]) =>
    `- [${text}](${siteBaseUrl}/en/${slug}): ${description}`;
  const blocks = [
    '# Orvane PDF',
    "> Orvane PDF is a free, privacy-first, client-side PDF toolkit. All PDF processing happens 100% locally in the user's browser using Web Workers — zero files are ever uploaded to a server.",
    '## Key Facts',
    [
      `- **Website**: ${siteBaseUrl}`,
      '- **Processing**: 100% client-side (browser-only via pdf-lib and PDF.js)',
      '- **Privacy**: Zero file uploads, GDPR/HIPAA/LGPD friendly by design',
      '- **Cost**: Free, no registration, no watermarks, no page limits',
      '- **Languages**: Spanish (default), English, French, Portuguese, German, Italian, Romanian, Russian, Hungarian',
    ].join('\n'),
    '## Operations',
    llmsOperations.map(link).join('\n'),
    '## More Info',
    [
      link(['FAQ', 'faq', 'Frequently asked questions about privacy, file limits, and browser support']),
      link(['Support', 'support', 'Voluntary donations to keep Orvane PDF free and ad-free']),
    ].join('\n'),
  ];
  return `${blocks.join('\n\n')}\n`;
}

export function webManifest(description: string): string {
  const manifest = {
    name: 'Orvane PDF — 100% In-Browser PDF Suite',
    short_name: 'Orvane PDF',
    description,
    start_url: './',
    display: 'standalone',
    background_color: '#09090b',
    theme_color: '#09090b',
    icons: [
      { src: 'icon-192.png', sizes: '192x192', type: 'image/png' },
      { src: 'icon-512.png', sizes: '512x512', type: 'image/png' },
      { src: 'icon.png', sizes: '512x512', type: 'image/png', purpose: 'any maskable' },
    ],
  };
  return JSON.stringify(manifest, null, 2);
}
