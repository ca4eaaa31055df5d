import { isSupportedLocale, type Locale } from './config';

/**
 * The active locale for a path: the first segment (between the first and second "/")
 * when it is a locale code, otherwise the layout's locale. Without a path, the layout's.
 */
export function localeFromPath(pathname: string | null | undefined, fallback: Locale): Locale {
  if (!pathname) return fallback;
  const first = pathname.split('/')[1] ?? '';
  return first !== '' && isSupportedLocale(first) ? first : fallback;
}
