import type { FaqEntry, FaqLists, Locale } from '@/lib/i18n';
import { schemaContext } from '../frame/json-ld';

// Browser languages that take the entries written for Spain; every other language
// (and an unknown one) takes the Latin American entries.
const SPAIN_LANGUAGES = new Set(['ca', 'gl', 'eu']);

export function prefersSpainEntries(browserLanguage: string | null): boolean {
  if (!browserLanguage) return false;
  const [language, region] = browserLanguage.toLowerCase().split(/[-_]/);
  return (language === 'es' && region === 'es') || SPAIN_LANGUAGES.has(language);
}

/**
 * The entries a FAQ list shows: the common ones, then the regional ones (for Spanish
 * chosen by the browser language), then the technical ones. A list the catalogue
 * lacks adds nothing.
 */
export function composeFaqEntries(faqs: FaqLists, locale: Locale, browserLanguage: string | null): FaqEntry[] {
  const lists = faqs as Partial<Record<'common' | 'regional' | 'spain' | 'latam' | 'tech', FaqEntry[]>>;
  const regional =
    locale === 'es' ? (prefersSpainEntries(browserLanguage) ? lists.spain : lists.latam) : lists.regional;
  return [...(lists.common ?? []), ...(regional ?? []), ...(lists.tech ?? [])];
}

export function faqSchemaData(entries: readonly FaqEntry[]) {
  return {
    '@context': schemaContext,
    '@type': 'FAQPage',
    mainEntity: entries.map((entry) => ({
      '@type': 'Question',
      name: entry.question,
      acceptedAnswer: { '@type': 'Answer', text: entry.answer },
    })),
  };
}
