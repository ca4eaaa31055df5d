// Turns a locale's written content into its complete catalogue: the locale facts,
// routes and canonical URLs are derived here, once, when the module loads.
import { localeInfo, type Locale } from '../config';
import { OPERATION_MODES } from '../../engine/types';
import { operationRoute, pageRoute, type OperationMode } from '../routes';
import { siteOrigin } from '../../build-settings';
import type { ByOperation, FaqMetadata, MessageCatalog, SiteMetadata } from './types';

/** Order of `routes.operations` and of `operations` in every catalogue. */
export const catalogOperationOrder: readonly OperationMode[] = OPERATION_MODES;

/** What a locale file writes: everything but the derived fields. */
export type CatalogContent = Omit<
  MessageCatalog,
  'locale' | 'localeLabel' | 'nativeName' | 'htmlLang' | 'hrefLang' | 'routes' | 'metadata'
> & {
  metadata: {
    site: Omit<SiteMetadata, 'canonical' | 'openGraph'> & {
      openGraph: Omit<SiteMetadata['openGraph'], 'url'>;
    };
    faq: Omit<FaqMetadata, 'canonical'>;
  };
};

/** Absolute URL of a path on the public site; the Spanish home "/" gives the bare origin. */
function siteUrl(path: string): string {
  return path === '/' ? siteOrigin : `${siteOrigin}${path}`;
}

export function buildCatalog(locale: Locale, content: CatalogContent): MessageCatalog {
  const info = localeInfo[locale];
  const operations = Object.fromEntries(
    catalogOperationOrder.map((mode) => [mode, operationRoute(locale, mode)]),
  ) as ByOperation<string>;
  const { metadata, ...rest } = content;
  const site = metadata.site;
  return {
    locale,
    localeLabel: info.label,
    nativeName: info.nativeName,
    htmlLang: info.htmlLang,
    hrefLang: info.hrefLang,
    routes: {
      home: pageRoute(locale, 'home'),
      faq: pageRoute(locale, 'faq'),
      support: pageRoute(locale, 'support'),
      operations,
    },
    metadata: {
      site: {
        title: site.title,
        description: site.description,
        keywords: site.keywords,
        canonical: siteUrl(pageRoute(locale, 'home')),
        openGraph: {
          title: site.openGraph.title,
          description: site.openGraph.description,
          url: siteOrigin,
          locale: site.openGraph.locale,
          type: site.openGraph.type,
          imageUrl: site.openGraph.imageUrl,
          imageAlt: site.openGraph.imageAlt,
        },
      },
      faq: {
        title: metadata.faq.title,
        description: metadata.faq.description,
        keywords: metadata.faq.keywords,
        canonical: siteUrl(pageRoute(locale, 'faq')),
      },
      operations: content.operations,
    },
    ...rest,
  };
}
