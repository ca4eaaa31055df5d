// The nine locale groups of the site. The root group (keyed "es") carries the
// Spanish paths at the site root but runs with the English interface.
import { siteBaseUrl } from '@/lib/build-settings';
import type { Locale } from '@/lib/i18n';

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

/** Groups that also carry the download page. */
export const downloadGroups: readonly LocaleGroup[] = ['es', 'en'];
