// The nine locale groups of the site. The root group (keyed "es") carries the
// Spanish paths at the site root but runs with the English interface.
import { siteBaseUrl } from '@/lib/build-settings';
import { operationRoute, routeOperationOrder, type Locale, type OperationMode } from '@/lib/i18n';

export type LocaleGroup = Locale;

export interface GroupInfo {
  /** The locale whose paths the group serves. */
  pathLocale: Locale;
  /** The locale handed to `LocaleProvider` and used for the group's own texts. */
  layoutLocale: Locale;
  htmlLang: string;
  breadcrumb: boolean;
  defaultCanonical: string;
  defaultKeywords: string | undefined;
}

export const groupDefaultKeywords =
  'merge pdf, split pdf, compress pdf, extract pdf pages, convert pdf, pdf to image, image to pdf, reorder pdf, private pdf tools, in-browser pdf suite';

const withoutBreadcrumb: readonly Locale[] = ['hu', 'ro', 'ru'];

export function groupInfo(group: LocaleGroup): GroupInfo {
  const root = group === 'es';
  return {
    pathLocale: group,
    layoutLocale: root ? 'en' : group,
    htmlLang: root ? 'en' : group,
    breadcrumb: !withoutBreadcrumb.includes(group),
    defaultCanonical: root ? `${siteBaseUrl}/` : `${siteBaseUrl}/${group}/`,
    defaultKeywords: root ? groupDefaultKeywords : undefined,
  };
}

/** The last path segment of each operation path of a locale, and its operation. */
export function operationSlugs(group: LocaleGroup): Map<string, OperationMode> {
  const locale = groupInfo(group).pathLocale;
  return new Map(
    routeOperationOrder.map((mode) => {
      const path = operationRoute(locale, mode);
      return [path.slice(path.lastIndexOf('/') + 1), mode];
    }),
  );
}
