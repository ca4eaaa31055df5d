'use client';

import { usePathname, useRouter } from 'next/navigation';
import { Globe } from 'lucide-react';
import { requestLeave } from '@/lib/leaveGuard';
import { supportedLocales, type Locale } from './config';
import { useLocale } from './LocaleProvider';
import { localeSwitchLinks, localeSwitchTarget, normalizeInternalPath } from './routes';

/**
 * The language select of the page headers: one option per supported locale, showing
 * its code; choosing one navigates on the client to the same page in that locale, or
 * to its home when the current path is not a route-table page.
 */
export function LocaleSelect({ id }: { id: string }) {
  const locale = useLocale();
  const pathname = usePathname();
  const router = useRouter();

  const changeLocale = (code: Locale) => {
    // Another locale is a new page load: work under way is finished first, or the user is asked.
    const links = localeSwitchLinks(locale, pathname ?? '/');
    const target = normalizeInternalPath(localeSwitchTarget(links, code));
    requestLeave(() => router.push(target));
  };

  return (
    <div className="flex items-center gap-1 text-slate-600 dark:text-slate-300">
      <Globe aria-hidden="true" className="h-4 w-4" />
      <label htmlFor={id} className="sr-only">
        Language
      </label>
      <select
        id={id}
        aria-label="Select Language"
        value={locale}
        onChange={(event) => changeLocale(event.target.value as Locale)}
        className="rounded-md border-none bg-transparent py-1 pl-1 pr-6 text-sm font-medium focus:outline-none focus-visible:ring-2 focus-visible:ring-emerald-500"
      >
        {supportedLocales.map((code) => (
          <option key={code} value={code}>
            {code.toUpperCase()}
          </option>
        ))}
      </select>
    </div>
  );
}
