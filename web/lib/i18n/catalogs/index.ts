import type { Locale } from '../config';
import { defaultLocale } from '../config';
import { de } from './de';
import { en } from './en';
import { es } from './es';
import { fr } from './fr';
import { hu } from './hu';
import { it } from './it';
import { pt } from './pt';
import { ro } from './ro';
import { ru } from './ru';
import type { MessageCatalog } from './types';

export const messageCatalogs: Readonly<Record<Locale, MessageCatalog>> = Object.freeze({
  es,
  pt,
  de,
  en,
  fr,
  hu,
  it,
  ro,
  ru,
});

/** The catalogue of a locale; without an argument the default locale's. Unknown codes give undefined. */
export function getMessageCatalog(locale?: string): MessageCatalog | undefined {
  const code = locale ?? defaultLocale;
  return Object.prototype.hasOwnProperty.call(messageCatalogs, code)
    ? messageCatalogs[code as Locale]
    : undefined;
}

export type * from './types';
