'use client';

import { createContext, useContext, useMemo, type ReactNode } from 'react';
import { usePathname } from 'next/navigation';
import { localeFromPath } from './active-locale';
import { defaultLocale, type Locale } from './config';
import { getMessageCatalog, messageCatalogs } from './catalogs';
import type { MessageCatalog } from './catalogs/types';
import { ThemeProvider } from './theme';

export const LocaleContext = createContext<Locale>(defaultLocale);
export const MessageCatalogContext = createContext<MessageCatalog>(messageCatalogs[defaultLocale]);

export interface LocaleProviderProps {
  locale: Locale;
  children?: ReactNode;
}

export function LocaleProvider({ locale, children }: LocaleProviderProps) {
  const pathname = usePathname();
  const active = useMemo(() => localeFromPath(pathname, locale), [pathname, locale]);
  const catalog = useMemo(() => getMessageCatalog(active) ?? messageCatalogs[defaultLocale], [active]);
  return (
    <LocaleContext.Provider value={active}>
      <MessageCatalogContext.Provider value={catalog}>
        <ThemeProvider>{children}</ThemeProvider>
      </MessageCatalogContext.Provider>
    </LocaleContext.Provider>
  );
}

export function useLocale(): Locale {
  return useContext(LocaleContext);
}

export function useMessageCatalog(): MessageCatalog {
  return useContext(MessageCatalogContext);
}
