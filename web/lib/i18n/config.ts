// Locale list of the web application. The order of `supportedLocales` is the
// order of every language select.

export const supportedLocales = ['es', 'pt', 'de', 'en', 'fr', 'hu', 'it', 'ro', 'ru'] as const;

export type Locale = (typeof supportedLocales)[number];

export const defaultLocale: Locale = 'en';

export interface LocaleInfo {
  label: string;
  nativeName: string;
  htmlLang: string;
  hrefLang: string;
}

export const localeInfo: Readonly<Record<Locale, Readonly<LocaleInfo>>> = Object.freeze({
  es: Object.freeze({ label: 'Español', nativeName: 'Español', htmlLang: 'es', hrefLang: 'es' }),
  en: Object.freeze({ label: 'English', nativeName: 'English', htmlLang: 'en', hrefLang: 'en' }),
  pt: Object.freeze({ label: 'Português', nativeName: 'Português', htmlLang: 'pt', hrefLang: 'pt' }),
  de: Object.freeze({ label: 'Deutsch', nativeName: 'Deutsch', htmlLang: 'de', hrefLang: 'de' }),
  it: Object.freeze({ label: 'Italiano', nativeName: 'Italiano', htmlLang: 'it', hrefLang: 'it' }),
  fr: Object.freeze({ label: 'Français', nativeName: 'Français', htmlLang: 'fr', hrefLang: 'fr' }),
  hu: Object.freeze({ label: 'Magyar', nativeName: 'Magyar', htmlLang: 'hu', hrefLang: 'hu' }),
  ro: Object.freeze({ label: 'Română', nativeName: 'Română', htmlLang: 'ro', hrefLang: 'ro' }),
  ru: Object.freeze({ label: 'Русский', nativeName: 'Русский', htmlLang: 'ru', hrefLang: 'ru' }),
});

export const LocaleConfig = Object.freeze({ supportedLocales, defaultLocale, localeInfo });

/** True for one of the nine locale codes. */
export function isSupportedLocale(code: string | null | undefined): code is Locale {
  return typeof code === 'string' && (supportedLocales as readonly string[]).includes(code);
}
