// Localised paths of every static page and operation, and the pure lookups over them.
import { supportedLocales, type Locale } from './config';
import type { OperationMode } from '../engine/types';

export type { OperationMode };

export type StaticPageKey = 'home' | 'faq' | 'support';

/** Locale code → absolute path without a trailing "/" (the Spanish home is "/"). */
export type LocalizedPaths = Record<Locale, string>;

export type RouteMatch =
  | { type: 'static'; key: StaticPageKey }
  | { type: 'operation'; key: OperationMode };

export interface LocaleLink {
  locale: Locale;
  href: string;
}

export interface RouteTableShape {
  home: LocalizedPaths;
  faq: LocalizedPaths;
  support: LocalizedPaths;
  operations: Record<OperationMode, LocalizedPaths>;
}

function paths(p: LocalizedPaths): Readonly<LocalizedPaths> {
  return Object.freeze(p);
}

export const RouteTable: Readonly<{
  home: Readonly<LocalizedPaths>;
  faq: Readonly<LocalizedPaths>;
  support: Readonly<LocalizedPaths>;
  operations: Readonly<Record<OperationMode, Readonly<LocalizedPaths>>>;
}> = Object.freeze({
  home: paths({ es: '/', en: '/en', pt: '/pt', de: '/de', it: '/it', fr: '/fr', ro: '/ro', ru: '/ru', hu: '/hu' }),
  faq: paths({
    es: '/preguntas-frecuentes',
    en: '/en/faq',
    pt: '/pt/perguntas-frequentes',
    de: '/de/haeufige-fragen',
    it: '/it/faq',
    fr: '/fr/faq',
    ro: '/ro/intrebari-frecvente',
    ru: '/ru/chasto-zadavaemye-voprosy',
    hu: '/hu/gyakran-ismetelt-kerdesek',
  }),
  support: paths({
    es: '/apoya',
    en: '/en/support',
    pt: '/pt/apoie',
    de: '/de/unterstuetzen',
    it: '/it/supporto',
    fr: '/fr/soutenir',
    ro: '/ro/sustine',
    ru: '/ru/podderzhka',
    hu: '/hu/tamogatas',
  }),
  operations: Object.freeze({
    compress: paths({
      es: '/comprimir', en: '/en/compress', pt: '/pt/comprimir', de: '/de/komprimieren', it: '/it/comprimi',
      fr: '/fr/compresser', ro: '/ro/comprima', ru: '/ru/szhat', hu: '/hu/tomoriteni',
    }),
    merge: paths({
      es: '/unir', en: '/en/merge', pt: '/pt/juntar', de: '/de/zusammenfuehren', it: '/it/unisci',
      fr: '/fr/fusionner', ro: '/ro/uneste', ru: '/ru/obedinit', hu: '/hu/osszefuzni',
    }),
    split: paths({
      es: '/dividir', en: '/en/split', pt: '/pt/dividir', de: '/de/teilen', it: '/it/dividi',
      fr: '/fr/diviser', ro: '/ro/divide', ru: '/ru/razdelit', hu: '/hu/szetbontas',
    }),
    extract: paths({
      es: '/extraer', en: '/en/extract', pt: '/pt/extrair', de: '/de/seiten-extrahieren', it: '/it/estrai',
      fr: '/fr/extraire', ro: '/ro/extrage', ru: '/ru/izvlech', hu: '/hu/kivalasztani',
    }),
    crop: paths({
      es: '/recortar', en: '/en/crop', pt: '/pt/recortar', de: '/de/zuschneiden', it: '/it/ritaglia',
      fr: '/fr/recadrer', ro: '/ro/decupeaza', ru: '/ru/obrezat', hu: '/hu/korulvagas',
    }),
    rotate: paths({
      es: '/girar', en: '/en/rotate', pt: '/pt/girar', de: '/de/drehen', it: '/it/ruota',
      fr: '/fr/faire-pivoter', ro: '/ro/roteste', ru: '/ru/povernut', hu: '/hu/forgatas',
    }),
    reorder: paths({
      es: '/reordenar', en: '/en/reorder', pt: '/pt/reordenar', de: '/de/seiten-sortieren', it: '/it/riordina',
      fr: '/fr/reorganiser', ro: '/ro/reordoneaza', ru: '/ru/pereupordochit', hu: '/hu/atrendezni',
    }),
    pdfToImages: paths({
      es: '/convertir-pdf-a-imagenes', en: '/en/pdf-to-images', pt: '/pt/pdf-para-imagens',
      de: '/de/pdf-zu-bildern', it: '/it/da-pdf-a-immagini', fr: '/fr/pdf-en-images', ro: '/ro/pdf-in-imagini',
      ru: '/ru/pdf-v-izobrazheniya', hu: '/hu/pdf-kepekbe',
    }),
    imagesToPdf: paths({
      es: '/crear-pdf-desde-imagenes', en: '/en/images-to-pdf', pt: '/pt/imagens-para-pdf',
      de: '/de/bilder-zu-pdf', it: '/it/da-immagini-a-pdf', fr: '/fr/creer-pdf-depuis-images',
      ro: '/ro/imagini-in-pdf', ru: '/ru/izobrazheniya-v-pdf', hu: '/hu/kepek-pdf-be',
    }),
  }),
});

/** The operations in route-table order. */
export const routeOperationOrder = Object.freeze(Object.keys(RouteTable.operations) as OperationMode[]);

const staticPageOrder: readonly StaticPageKey[] = ['home', 'faq', 'support'];

/** Locale order of every `LocalizedPaths` entry. */
const pathLocaleOrder = Object.keys(RouteTable.home) as Locale[];

export function pageRoute(locale: Locale, key: StaticPageKey): string {
  return RouteTable[key][locale];
}

export function operationRoute(locale: Locale, mode: OperationMode): string {
  return RouteTable.operations[mode][locale];
}

/** "/" stays "/"; any other path loses exactly one trailing "/". */
function comparisonForm(path: string): string {
  if (path === '/') return path;
  return path.endsWith('/') ? path.slice(0, -1) : path;
}

export function resolveRoute(locale: Locale, pathname: string): RouteMatch | null {
  const wanted = comparisonForm(pathname);
  for (const key of staticPageOrder) {
    if (comparisonForm(RouteTable[key][locale]) === wanted) return { type: 'static', key };
  }
  for (const mode of routeOperationOrder) {
    if (comparisonForm(RouteTable.operations[mode][locale]) === wanted) return { type: 'operation', key: mode };
  }
  return null;
}

export function localizedRoutes(match: RouteMatch): LocalizedPaths {
  const entry = match.type === 'static' ? RouteTable[match.key] : RouteTable.operations[match.key];
  return { ...entry };
}

/** The slug of an operation path: what follows "/<code>/", or the path without its leading "/". */
function operationSlug(locale: Locale, path: string): string {
  const prefix = `/${locale}/`;
  const rest = path.startsWith(prefix) ? path.slice(prefix.length) : path.slice(1);
  return rest.startsWith('/') ? rest.slice(1) : rest;
}

// Filled once: per locale, slug → operation.
const slugsByLocale: Record<Locale, Map<string, OperationMode>> = (() => {
  const table = Object.fromEntries(pathLocaleOrder.map((l) => [l, new Map<string, OperationMode>()])) as Record<
    Locale,
    Map<string, OperationMode>
  >;
  for (const mode of routeOperationOrder) {
    for (const locale of pathLocaleOrder) {
      table[locale].set(operationSlug(locale, RouteTable.operations[mode][locale]), mode);
    }
  }
  return table;
})();

export function slugToOperationMap(): Map<string, OperationMode> {
  const merged = new Map<string, OperationMode>();
  for (const locale of pathLocaleOrder) {
    for (const [slug, mode] of slugsByLocale[locale]) merged.set(slug, mode);
  }
  return merged;
}

export function faqSlugSet(): Set<string> {
  const set = new Set<string>();
  for (const locale of pathLocaleOrder) {
    const parts = RouteTable.faq[locale].split('/').filter(Boolean);
    if (parts.length > 0) set.add(parts[parts.length - 1]);
  }
  return set;
}

export function localeSwitchLinks(activeLocale: Locale, pathname: string): LocaleLink[] {
  const match = resolveRoute(activeLocale, pathname);
  const candidates = match ? localizedRoutes(match) : null;
  return supportedLocales.map((locale) => ({
    locale,
    href: candidates?.[locale] ?? pageRoute(locale, 'home'),
  }));
}

/** The `href` a language select navigates to for a chosen code: its link, or that code's home. */
export function localeSwitchTarget(links: readonly LocaleLink[], code: Locale): string {
  return links.find((link) => link.locale === code)?.href ?? pageRoute(code, 'home');
}

/**
 * Normalises an internal URL before it is handed to a link or a navigation: a path whose
 * last segment names a file ("/favicon.svg") loses a trailing "/", any other gains one.
 * A query or fragment is kept after the path.
 */
export function normalizeInternalPath(url: string): string {
  const cut = url.search(/[?#]/);
  const path = cut === -1 ? url : url.slice(0, cut);
  const suffix = cut === -1 ? '' : url.slice(cut);
  const trimmed = path.length > 1 && path.endsWith('/') ? path.slice(0, -1) : path;
  const lastSegment = trimmed.slice(trimmed.lastIndexOf('/') + 1);
  if (lastSegment.includes('.')) return trimmed + suffix;
  return (path.endsWith('/') ? path : `${path}/`) + suffix;
}
