import { describe, expect, test } from 'vitest';
import {
  getMessageCatalog,
  localeInfo,
  messageCatalogs,
  operationRoute,
  pageRoute,
  supportedLocales,
  type Locale,
  type MessageCatalog,
} from '@/lib/i18n';
import { siteOrigin } from '@/lib/build-settings';

const en = messageCatalogs.en;

type Kind = string | { [key: string]: Kind } | Kind[];

/** The key tree of a value with the kind of every leaf; lists keep the shape of their items. */
function shape(value: unknown): Kind {
  if (typeof value === 'string') return 'text';
  if (typeof value === 'function') return 'formatter';
  if (Array.isArray(value)) {
    const kinds = value.map(shape);
    const distinct = [...new Set(kinds.map((k) => JSON.stringify(k)))];
    return distinct.map((k) => JSON.parse(k) as Kind);
  }
  if (value && typeof value === 'object') {
    return Object.fromEntries(Object.entries(value).map(([k, v]) => [k, shape(v)]));
  }
  return typeof value;
}

function withoutFaqs(catalog: MessageCatalog) {
  const { faqs, ...rest } = catalog;
  return rest;
}

describe('catalogue structure', () => {
  test('the nine catalogues are keyed in locale order', () => {
    expect(Object.keys(messageCatalogs)).toEqual([...supportedLocales]);
  });

  test.each(supportedLocales.filter((l) => l !== 'en'))('%s has the English key tree and value kinds', (locale) => {
    const catalog = messageCatalogs[locale];
    expect(shape(withoutFaqs(catalog))).toEqual(shape(withoutFaqs(en)));
    expect(Object.keys(catalog)).toEqual(Object.keys(en));
    const entry = shape(en.faqs.common);
    const faqKeys = locale === 'es' ? ['common', 'spain', 'latam', 'tech'] : ['common', 'regional', 'tech'];
    expect(Object.keys(catalog.faqs)).toEqual(faqKeys);
    for (const list of Object.values(catalog.faqs)) expect(shape(list)).toEqual(entry);
  });

  test.each(supportedLocales)('%s: locale facts, routes and derived metadata', (locale) => {
    const catalog = messageCatalogs[locale];
    const info = localeInfo[locale];
    expect([catalog.locale, catalog.localeLabel, catalog.nativeName, catalog.htmlLang, catalog.hrefLang]).toEqual([
      locale,
      info.label,
      info.nativeName,
      info.htmlLang,
      info.hrefLang,
    ]);
    expect(catalog.routes.home).toBe(pageRoute(locale, 'home'));
    expect(catalog.routes.faq).toBe(pageRoute(locale, 'faq'));
    expect(catalog.routes.support).toBe(pageRoute(locale, 'support'));
    expect(Object.keys(catalog.routes.operations)).toEqual([
      'merge', 'compress', 'split', 'extract', 'crop', 'rotate', 'reorder', 'pdfToImages', 'imagesToPdf',
    ]);
    for (const [mode, path] of Object.entries(catalog.routes.operations)) {
      expect(path).toBe(operationRoute(locale, mode as keyof typeof catalog.routes.operations));
    }
    expect(Object.keys(catalog.operations)).toEqual(Object.keys(catalog.routes.operations));
    expect(catalog.metadata.operations).toBe(catalog.operations);
    expect(catalog.metadata.site.canonical).toBe(locale === 'es' ? siteOrigin : `${siteOrigin}/${locale}`);
    expect(catalog.metadata.faq.canonical).toBe(`${siteOrigin}${pageRoute(locale, 'faq')}`);
    expect(catalog.metadata.site.openGraph.url).toBe(siteOrigin);
    expect(catalog.metadata.site.openGraph.type).toBe('website');
    expect(catalog.metadata.site.openGraph.imageUrl).toBe(
      locale === 'en' ? '/og-image.png' : `/og-images/og-image-${locale}.png`,
    );
    expect(catalog.brand.name).toBe('Orvane PDF');
    expect(catalog.metadata.site.title).toBe('Orvane PDF — 100% In-Browser PDF Suite. Zero Uploads.');
    expect(catalog.metadata.site.openGraph.title).toBe('Orvane PDF — 100% In-Browser PDF Suite');
    expect(catalog.metadata.site.openGraph.description).toBe('Fast, private PDF tools. Zero uploads. Forever.');
    expect(catalog.metadata.site.openGraph.imageAlt).toBe('Orvane PDF Preview');
    expect(catalog.metadata.site.description).toBe(en.metadata.site.description);
    expect(catalog.metadata.site.keywords.length).toBeGreaterThanOrEqual(14);
    expect(catalog.metadata.site.keywords.length).toBeLessThanOrEqual(23);
    for (const [mode, content] of Object.entries(catalog.operations)) {
      expect([content.key, content.mode]).toEqual([mode, mode]);
      expect(content.howTo.steps).toHaveLength(3);
      expect(content.meta.keywords.length).toBeGreaterThanOrEqual(1);
      expect(content.meta.keywords.length).toBeLessThanOrEqual(8);
    }
  });

  test('Open Graph locales', () => {
    const ogLocales = Object.fromEntries(supportedLocales.map((l) => [l, messageCatalogs[l].metadata.site.openGraph.locale]));
    expect(ogLocales).toEqual({
      es: 'es_ES', en: 'en_US', pt: 'pt_BR', de: 'de_DE', it: 'it_IT', fr: 'fr_FR', ro: 'ro_RO', ru: 'ru_RU', hu: 'hu_HU',
    });
  });

  test('FAQ list sizes', () => {
    const sizes = Object.fromEntries(
      supportedLocales.map((l) => [l, Object.values(messageCatalogs[l].faqs).map((list) => list.length).join('+')]),
    );
    expect(sizes).toEqual({
      es: '4+3+3+4', en: '4+3+4', pt: '4+3+4', de: '4+3+4', fr: '4+3+4', it: '4+3+4', ro: '4+3+4', ru: '5+3+4', hu: '5+3+4',
    });
    expect('regional' in messageCatalogs.es.faqs).toBe(false);
  });
});

describe('texts given for every locale', () => {
  test('operation names in the menu', () => {
    expect(messageCatalogs.de.components.footer.operations.split).toBe('PDF teilen');
    expect(messageCatalogs.ru.components.footer.operations.split).toBe('Разделить PDF');
    expect(messageCatalogs.es.components.footer.operations.crop).toBe('Recortar paginas');
    expect(messageCatalogs.hu.components.footer.operations.imagesToPdf).toBe('Képek PDF-be');
    expect(messageCatalogs.fr.components.pdfProcessor.modes.merge.label).toBe('Fusionner PDF');
    expect(messageCatalogs.hu.components.pdfProcessor.modes.rotate.label).toBe('Oldalak forgatása');
    for (const locale of ['en', 'es', 'pt', 'de', 'it'] as Locale[]) {
      const c = messageCatalogs[locale].components;
      for (const [mode, name] of Object.entries(c.footer.operations)) {
        expect(c.pdfProcessor.modes[mode as keyof typeof c.pdfProcessor.modes].label).toBe(name);
      }
    }
  });

  test('operation titles', () => {
    expect(messageCatalogs.pt.operations.merge.meta.title).toBe('Juntar PDF Online | Combinar Vários PDFs Grátis | Orvane PDF');
    expect(messageCatalogs.de.operations.merge.meta.title).toBe('PDFs online zusammenführen | Kombinieren | Orvane PDF');
    expect(messageCatalogs.es.operations.compress.meta.title).toBe('Comprimir PDF Online Gratis | Reducir Tamaño | Orvane PDF');
    expect(en.operations.imagesToPdf.meta.title).toBe('Create PDF from Images | JPG, PNG to PDF | Orvane PDF');
  });

  test('FAQ page headings and calls to action', () => {
    const faq = Object.fromEntries(
      supportedLocales.map((l) => [l, [messageCatalogs[l].pages.faq.title, messageCatalogs[l].pages.faq.cta.ctaLabel]]),
    );
    expect(faq).toMatchObject({
      en: ['Frequently Asked Questions', 'Go to the toolkit'],
      pt: ['Perguntas Frequentes', 'Ir para a ferramenta'],
      de: ['Häufig gestellte Fragen', 'Zum Toolkit'],
      it: ['Domande frequenti', 'Vai agli strumenti'],
      fr: ['Questions Fréquentes', 'Aller à la boîte à outils'],
      ro: ['Întrebări Frecvente', 'Mergi la instrumente'],
      ru: ['Вопросы и ответы', 'Перейти к инструментам'],
      hu: ['Gyakori kérdések', 'Ugrás az eszközökhöz'],
    });
  });

  test('download names are ASCII words joined by "_" with the product word last', () => {
    for (const locale of supportedLocales) {
      for (const name of Object.values(messageCatalogs[locale].components.pdfProcessor.downloadNames)) {
        expect(name).toMatch(/^[a-z]+(_[a-z]+)*_Orvane$/);
      }
    }
    expect(messageCatalogs.de.components.pdfProcessor.downloadNames.reorder).toBe('neu_geordnet_Orvane');
    expect(en.components.pdfProcessor.downloadNames).toEqual({
      merge: 'merged_Orvane',
      compress: 'compressed_Orvane',
      split: 'part_Orvane',
      extract: 'extracted_Orvane',
      crop: 'cropped_Orvane',
      rotate: 'rotated_Orvane',
      reorder: 'reordered_Orvane',
      pdfToImages: 'images_Orvane',
      imagesToPdf: 'images_to_pdf_Orvane',
    });
    expect(messageCatalogs.ru.components.pdfProcessor.downloadNames.imagesToPdf).toBe('izobrazheniya_v_pdf_Orvane');
  });
});

describe('getMessageCatalog', () => {
  test('gives the default catalogue without an argument and none for unknown codes', () => {
    expect(getMessageCatalog()).toBe(en);
    expect(getMessageCatalog('ru')).toBe(messageCatalogs.ru);
    expect(getMessageCatalog('xx')).toBeUndefined();
    expect(getMessageCatalog('toString')).toBeUndefined();
  });
});
