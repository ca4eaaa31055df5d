import { describe, expect, test } from 'vitest';
import { siteBaseUrl, siteOrigin } from '@/lib/build-settings';
import { messageCatalogs } from '@/lib/i18n';
import { breadcrumbData } from '@/components/site/frame/breadcrumb';
import { groupInfo, groupDefaultKeywords } from '@/components/site/frame/groups';
import { howToData } from '@/components/site/frame/HowToSchema';
import { serializeJsonLd, siteSchemaData } from '@/components/site/frame/json-ld';
import {
  downloadMetadata,
  faqMetadata,
  homeMetadata,
  layoutMetadata,
  notFoundMetadata,
  operationMetadata,
  pageAlternates,
  siteAlternates,
} from '@/components/site/frame/metadata';
import { operationSlugs } from '@/components/site/frame/groups';

describe('serializeJsonLd', () => {
  test.each([
    [{ a: '</script><script>x()</script>' }, '{"a":"\\u003c/script\\u003e\\u003cscript\\u003ex()\\u003c/script\\u003e"}'],
    [{ a: 'Tom & Jerry' }, '{"a":"Tom \\u0026 Jerry"}'],
    [{ a: 'line\u2028sep\u2029end' }, '{"a":"line\\u2028sep\\u2029end"}'],
    [{ a: 'Häufig — “ok”' }, '{"a":"Häufig — “ok”"}'],
  ])('%j', (value, text) => {
    expect(serializeJsonLd(value)).toBe(text);
    expect(JSON.parse(serializeJsonLd(value))).toEqual(value);
  });
});

describe('groups', () => {
  test.each([
    ['es', 'en', 'en', true, `${siteBaseUrl}/`, groupDefaultKeywords],
    ['en', 'en', 'en', true, `${siteBaseUrl}/en/`, undefined],
    ['de', 'de', 'de', true, `${siteBaseUrl}/de/`, undefined],
    ['pt', 'pt', 'pt', true, `${siteBaseUrl}/pt/`, undefined],
    ['hu', 'hu', 'hu', false, `${siteBaseUrl}/hu/`, undefined],
    ['ro', 'ro', 'ro', false, `${siteBaseUrl}/ro/`, undefined],
    ['ru', 'ru', 'ru', false, `${siteBaseUrl}/ru/`, undefined],
  ] as const)('%s', (group, htmlLang, layoutLocale, breadcrumb, canonical, keywords) => {
    const info = groupInfo(group);
    expect([info.htmlLang, info.layoutLocale, info.breadcrumb, info.defaultCanonical, info.defaultKeywords]).toEqual([
      htmlLang,
      layoutLocale,
      breadcrumb,
      canonical,
      keywords,
    ]);
  });

  test('operation slugs of the root group are the Spanish ones', () => {
    const slugs = operationSlugs('es');
    expect(slugs.size).toBe(9);
    expect(slugs.get('comprimir')).toBe('compress');
    expect(slugs.get('convertir-pdf-a-imagenes')).toBe('pdfToImages');
    expect(operationSlugs('de').get('seiten-sortieren')).toBe('reorder');
  });
});

describe('head metadata', () => {
  const og = (m: ReturnType<typeof homeMetadata>) => m.openGraph as Record<string, unknown>;

  test('root home carries the English home metadata', () => {
    const m = homeMetadata('es');
    expect(m.title).toBe(messageCatalogs.en.metadata.site.title);
    expect(m.alternates?.canonical).toBe(`${siteOrigin}/en/`);
    const languages = m.alternates?.languages as Record<string, string>;
    expect(Object.keys(languages)).toEqual(['es', 'en', 'pt', 'de', 'it', 'fr', 'ro', 'ru', 'hu', 'x-default']);
    expect(languages.es).toBe(`${siteOrigin}/`);
    expect(languages['x-default']).toBe(`${siteOrigin}/en/`);
    expect(og(m).locale).toBe('en_US');
    expect(og(m).url).toBe(`${siteOrigin}/`);
    expect(og(m).images).toEqual([{ url: `${siteBaseUrl}/og-image.png`, width: 1200, height: 630, alt: 'Orvane PDF Preview' }]);
  });

  test('a locale home keeps its canonical and its keywords, og:url stays the origin', () => {
    const m = homeMetadata('de');
    expect(m.alternates?.canonical).toBe(`${siteOrigin}/de/`);
    expect(og(m).url).toBe(`${siteOrigin}/`);
    expect(og(m).locale).toBe('de_DE');
    expect(m.keywords).toEqual(messageCatalogs.de.metadata.site.keywords);
  });

  test('root operation pages carry the Spanish operation metadata', () => {
    const m = operationMetadata('es', 'compress');
    expect(m.title).toBe('Comprimir PDF Online Gratis | Reducir Tamaño | Orvane PDF');
    expect(m.alternates?.canonical).toBe(`${siteOrigin}/comprimir/`);
    expect(og(m).url).toBe(`${siteOrigin}/comprimir/`);
    expect(og(m).locale).toBe('es_ES');
    expect((og(m).images as { url: string }[])[0].url).toBe(`${siteBaseUrl}/og-images/og-image-es.png`);
    const twitter = m.twitter as Record<string, unknown>;
    expect(twitter.card).toBe('summary_large_image');
    expect(twitter.title).toBe(og(m).title);
    expect(twitter.images).toEqual([`${siteBaseUrl}/og-images/og-image-es.png`]);
  });

  test('FAQ metadata of the root group is the English one', () => {
    const m = faqMetadata('es');
    expect(m.alternates?.canonical).toBe(`${siteOrigin}/en/faq/`);
    expect(m.title).toBe('FAQ | Orvane PDF – Free PDF processing toolkit');
    expect((m.alternates?.languages as Record<string, string>).it).toBe(`${siteOrigin}/it/faq/`);
  });

  test('download pages use the group defaults and the site alternates', () => {
    const root = downloadMetadata('es');
    expect(root.title).toBe('Descargar Orvane PDF Desktop — Windows y macOS');
    expect(root.alternates?.canonical).toBe(`${siteBaseUrl}/`);
    expect(root.keywords).toBe(groupDefaultKeywords);
    const en = downloadMetadata('en');
    expect(en.title).toBe('Download Orvane PDF for Desktop — Windows & macOS');
    expect(en.alternates?.canonical).toBe(`${siteBaseUrl}/en/`);
    expect(en.keywords).toBeUndefined();
    expect(og(en).locale).toBe('en_US');
  });

  test('site alternates: 23 entries on the site base', () => {
    const alternates = siteAlternates();
    expect(Object.keys(alternates)).toEqual([
      'es-ES', 'es-MX', 'es-CO', 'es-AR', 'es', 'en', 'en-US', 'fr', 'fr-FR', 'pt', 'pt-BR', 'pt-PT',
      'de', 'de-DE', 'it', 'it-IT', 'ro', 'ro-RO', 'ru', 'ru-RU', 'hu', 'hu-HU', 'x-default',
    ]);
    expect(alternates['pt-PT']).toBe(`${siteBaseUrl}/pt/`);
    expect(alternates['x-default']).toBe(`${siteBaseUrl}/`);
  });

  test('page alternates of an operation', () => {
    const languages = pageAlternates({ type: 'operation', key: 'rotate' });
    expect(languages.fr).toBe(`${siteOrigin}/fr/faire-pivoter/`);
    expect(languages['x-default']).toBe(`${siteOrigin}/en/rotate/`);
  });

  test('layout defaults and the site-level not-found page', () => {
    expect(layoutMetadata('es').keywords).toBe(groupDefaultKeywords);
    expect(layoutMetadata('ru').keywords).toBeUndefined();
    expect(layoutMetadata('ru').alternates?.canonical).toBe(`${siteBaseUrl}/ru/`);
    const notFound = notFoundMetadata();
    expect(notFound.title).toBe('404: Page Not Found | Orvane PDF');
    expect(notFound.manifest).toBeUndefined();
    expect(notFound.alternates).toBeUndefined();
    expect(notFound.openGraph).toBeUndefined();
  });
});

describe('structured data', () => {
  test('breadcrumb by path', () => {
    const en = messageCatalogs.en;
    const de = messageCatalogs.de;
    const name = (path: string, catalog = en) =>
      (breadcrumbData(path, catalog) as { itemListElement: { name: string; item: string }[] } | null)?.itemListElement[1]
        ?.name ?? null;
    expect(breadcrumbData('/', en)).toBeNull();
    expect(breadcrumbData('/en/', en)).toBeNull();
    expect(breadcrumbData('/ru', en)).toBeNull();
    expect(breadcrumbData(null, en)).toBeNull();
    expect(name('/comprimir/')).toBe('Compress PDF');
    expect(name('/de/teilen/', de)).toBe('PDF teilen');
    expect(name('/en/faq/')).toBe('Frequently Asked Questions');
    expect(name('/download/')).toBe('Download');
    expect(name('/en/download/')).toBe('Download');
    expect(name('/en/support/')).toBe('Support');
    expect(name('/some-odd-page/')).toBe('Some Odd Page');
    const data = breadcrumbData('/en/merge/', en) as { itemListElement: object[] };
    expect(data).toEqual({
      '@context': 'https://schema.org',
      '@type': 'BreadcrumbList',
      itemListElement: [
        { '@type': 'ListItem', position: 1, name: 'Orvane PDF', item: siteBaseUrl },
        { '@type': 'ListItem', position: 2, name: 'Merge PDFs', item: `${siteBaseUrl}/en/merge/` },
      ],
    });
  });

  test('a hostile path cannot close the breadcrumb script', () => {
    const text = serializeJsonLd(breadcrumbData('/x/</script><img src=x>/', messageCatalogs.en));
    expect(text).not.toMatch(/<|>/);
  });

  test('HowTo data of an operation', () => {
    const content = messageCatalogs.en.operations.compress;
    expect(howToData(content)).toEqual({
      '@context': 'https://schema.org',
      '@type': 'HowTo',
      name: 'How to compress a PDF with Orvane PDF',
      description: content.hero.description,
      step: content.howTo.steps.map((s, i) => ({ '@type': 'HowToStep', position: i + 1, name: s, text: s })),
    });
  });

  test('site schema keys and values', () => {
    expect(Object.keys(siteSchemaData)).toEqual([
      '@context', '@type', 'name', 'url', 'image', 'applicationCategory', 'operatingSystem', 'offers',
      'description', 'featureList', 'softwareRequirements', 'author',
    ]);
    expect(siteSchemaData.author).toEqual({ '@type': 'Organization', name: 'Orvane PDF', url: siteOrigin, logo: `${siteBaseUrl}/icon.png` });
  });
});
