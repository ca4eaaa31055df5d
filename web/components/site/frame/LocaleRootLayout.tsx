import { Suspense, type ReactNode } from 'react';
import { GeistMono } from 'geist/font/mono';
import { GeistSans } from 'geist/font/sans';
import { LocaleProvider } from '@/lib/i18n';
import PageReady from '@/app/page-ready';
import '@/app/globals.css';
import { groupInfo, type LocaleGroup } from './groups';
import { layoutMetadata } from './metadata';
import { CookieBanner, GaPageViewTracker, SiteFooterSlot, SiteHeaderSlot, WebVitalsReporter } from './InertMembers';
import { BreadcrumbSchema, SiteSchema } from './Schemas';

export interface LocaleRootLayoutProps {
  group: LocaleGroup;
  children: ReactNode;
}

export function LocaleRootLayout({ group, children }: LocaleRootLayoutProps) {
  const info = groupInfo(group);
  return (
    <html lang={info.htmlLang}>
      <head />
      <body className={`font-sans ${GeistSans.variable} ${GeistMono.variable}`}>
        <LocaleProvider locale={info.layoutLocale}>
          {/* Inside the provider, so the breadcrumb reads the active locale's catalogue. */}
          <SiteSchema />
          {info.breadcrumb ? <BreadcrumbSchema /> : null}
          <WebVitalsReporter />
          <Suspense fallback={null}>
            <GaPageViewTracker />
          </Suspense>
          <SiteHeaderSlot />
          <main>{children}</main>
          <SiteFooterSlot />
          <CookieBanner />
        </LocaleProvider>
        <PageReady />
      </body>
    </html>
  );
}

/** The root layout module of one locale group. */
export function createLocaleLayout(group: LocaleGroup) {
  return function GroupLayout({ children }: { children: ReactNode }) {
    return <LocaleRootLayout group={group}>{children}</LocaleRootLayout>;
  };
}

/** Metadata defaults and layout component of one locale group's root layout. */
export function layoutRoute(group: LocaleGroup) {
  return { metadata: layoutMetadata(group), Layout: createLocaleLayout(group) };
}
