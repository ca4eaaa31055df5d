// Head metadata of every page kind, computed at build time from the catalogues.
import type { Metadata } from 'next';
import { siteBaseUrl, siteOrigin } from '@/lib/build-settings';
import {
  localizedRoutes,
  messageCatalogs,
  normalizeInternalPath,
  type MessageCatalog,
  type OperationMode,
  type RouteMatch,
} from '@/lib/i18n';
import { groupInfo, type LocaleGroup } from './groups';

const siteName = 'Orvane PDF';

export const notFoundTitle = '404: Page Not Found | Orvane PDF';
export const notFoundDescription =
  'The page you were looking for does not exist. Go back to Orvane PDF and continue working with your documents locally.';

export const downloadTexts = {
  es: {
    title: 'Descargar Orvane PDF Desktop — Windows y macOS',
    description:
      'Descargue la aplicación de escritorio nativa de Orvane PDF para Windows 10/11 y macOS. 100% sin conexión, privada e ilimitada.',
  },
  en: {
    title: 'Download Orvane PDF for Desktop — Windows & macOS',
    description:
      'Download Orvane PDF native desktop app for Windows 10/11 and macOS. 100% offline, private, and unlimited processing.',
  },
} as const;

const icons: Metadata['icons'] = {
  icon: [
    { url: '/favicon.ico', sizes: 'any' },
    { url: '/favicon.svg', type: 'image/svg+xml' },
    { url: '/icon.png', type: 'image/png', sizes: '512x512' },
  ],
  apple: '/apple-touch-icon.png',
};

/** A site path as an absolute page URL with a trailing "/". */
function pageUrl(path: string): string {
  return `${siteOrigin}${normalizeInternalPath(path)}`;
}

/** Ten entries: the page in every locale (route-table order), then "x-default" naming the English one. */
export function pageAlternates(match: RouteMatch): Record<string, string> {
  const paths = localizedRoutes(match);
  const entries = Object.entries(paths).map(([locale, path]) => [locale, pageUrl(path)]);
  return Object.fromEntries([...entries, ['x-default', pageUrl(paths.en)]]);
}

/** The fixed list of 23 language alternates on the site base. */
export function siteAlternates(): Record<string, string> {
  const at = (code: string) => `${siteBaseUrl}/${code ? `${code}/` : ''}`;
  return {
    'es-ES': at(''),
    'es-MX': at(''),
    'es-CO': at(''),
    'es-AR': at(''),
    es: at(''),
    en: at('en'),
    'en-US': at('en'),
    fr: at('fr'),
    'fr-FR': at('fr'),
    pt: at('pt'),
    'pt-BR': at('pt'),
    'pt-PT': at('pt'),
    de: at('de'),
    'de-DE': at('de'),
    it: at('it'),
    'it-IT': at('it'),
    ro: at('ro'),
    'ro-RO': at('ro'),
    ru: at('ru'),
    'ru-RU': at('ru'),
    hu: at('hu'),
    'hu-HU': at('hu'),
    'x-default': at(''),
  };
}

interface SocialFields {
  title: string;
  description: string;
  url: string;
  locale: string;
  imageUrl: string;
  imageAlt: string;
}

function social(fields: SocialFields): Pick<Metadata, 'openGraph' | 'twitter'> {
  const image = `${siteBaseUrl}${fields.imageUrl}`;
  return {
    openGraph: {
      title: fields.title,
      description: fields.description,
      url: fields.url,
      siteName,
      locale: fields.locale,
      images: [{ url: image, width: 1200, height: 630, alt: fields.imageAlt }],
      type: 'website',
    },
    twitter: {
      card: 'summary_large_image',
      title: fields.title,
      description: fields.description,
      images: [image],
    },
  };
}

function siteSocial(catalog: MessageCatalog) {
  const og = catalog.metadata.site.openGraph;
  return social({
    title: og.title,
    description: og.description,
    url: `${siteOrigin}/`,
    locale: og.locale,
    imageUrl: og.imageUrl,
    imageAlt: og.imageAlt,
  });
}

const common: Metadata = {
  metadataBase: new URL(`${siteBaseUrl}/`),
  manifest: '/site.webmanifest',
  icons,
};

/** Defaults of a group's layout; every page sets its own title and description. */
export function layoutMetadata(group: LocaleGroup): Metadata {
  const info = groupInfo(group);
  const catalog = messageCatalogs[info.layoutLocale];
  return {
    ...common,
    title: catalog.metadata.site.title,
    description: catalog.metadata.site.description,
    keywords: info.defaultKeywords,
    alternates: { canonical: info.defaultCanonical, languages: siteAlternates() },
    ...siteSocial(catalog),
  };
}

export function homeMetadata(group: LocaleGroup): Metadata {
  const info = groupInfo(group);
  const catalog = messageCatalogs[info.layoutLocale];
  const site = catalog.metadata.site;
  return {
    ...common,
    title: site.title,
    description: site.description,
    keywords: site.keywords,
    alternates: {
      canonical: pageUrl(catalog.routes.home),
      languages: pageAlternates({ type: 'static', key: 'home' }),
    },
    ...siteSocial(catalog),
  };
}

export function faqMetadata(group: LocaleGroup): Metadata {
  const info = groupInfo(group);
  const catalog = messageCatalogs[info.layoutLocale];
  const faq = catalog.metadata.faq;
  return {
    ...common,
    title: faq.title,
    description: faq.description,
    keywords: faq.keywords,
    alternates: {
      canonical: pageUrl(catalog.routes.faq),
      languages: pageAlternates({ type: 'static', key: 'faq' }),
    },
    ...siteSocial(catalog),
  };
}

/** Operation pages use the catalogue of the locale their path belongs to (Spanish in the root group). */
export function operationMetadata(group: LocaleGroup, mode: OperationMode): Metadata {
  const catalog = messageCatalogs[groupInfo(group).pathLocale];
  const meta = catalog.operations[mode].meta;
  const og = catalog.metadata.site.openGraph;
  const canonical = pageUrl(catalog.routes.operations[mode]);
  return {
    ...common,
    title: meta.title,
    description: meta.description,
    keywords: meta.keywords,
    alternates: { canonical, languages: pageAlternates({ type: 'operation', key: mode }) },
    ...social({
      title: meta.ogTitle,
      description: meta.ogDescription,
      url: canonical,
      locale: og.locale,
      imageUrl: og.imageUrl,
      imageAlt: meta.ogImageAlt,
    }),
  };
}

export function downloadMetadata(group: 'es' | 'en'): Metadata {
  const info = groupInfo(group);
  return {
    ...common,
    ...downloadTexts[group],
    keywords: info.defaultKeywords,
    alternates: { canonical: info.defaultCanonical, languages: siteAlternates() },
    ...siteSocial(messageCatalogs.en),
  };
}

/** The site-level not-found page: no manifest, canonical, alternates or social fields. */
export function notFoundMetadata(): Metadata {
  return {
    metadataBase: common.metadataBase,
    title: notFoundTitle,
    description: notFoundDescription,
    icons,
  };
}
