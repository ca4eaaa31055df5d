import { siteBaseUrl } from '@/lib/build-settings';
import { faqSlugSet, isSupportedLocale, slugToOperationMap, type MessageCatalog } from '@/lib/i18n';
import { schemaContext } from './json-ld';

// Taken once when the module loads.
const operationSlugs = slugToOperationMap();
const faqSlugs = faqSlugSet();

function titleCase(part: string): string {
  return part
    .replace(/-/g, ' ')
    .split(' ')
    .map((word) => (word ? word[0].toUpperCase() + word.slice(1) : word))
    .join(' ');
}

/** The BreadcrumbList of a path, or null on a home page (or without a path). */
export function breadcrumbData(pathname: string | null | undefined, catalog: MessageCatalog): object | null {
  if (!pathname) return null;
  const parts = pathname.split('/').filter(Boolean);
  if (parts.length === 0 || (parts.length === 1 && isSupportedLocale(parts[0]))) return null;
  const last = parts[parts.length - 1];
  const mode = operationSlugs.get(last);
  let name: string;
  if (mode && catalog.operations[mode]) name = catalog.components.footer.operations[mode];
  else if (faqSlugs.has(last)) name = catalog.pages.faq.title;
  else name = titleCase(last);
  return {
    '@context': schemaContext,
    '@type': 'BreadcrumbList',
    itemListElement: [
      { '@type': 'ListItem', position: 1, name: 'Orvane PDF', item: siteBaseUrl },
      { '@type': 'ListItem', position: 2, name, item: `${siteBaseUrl}${pathname}` },
    ],
  };
}
