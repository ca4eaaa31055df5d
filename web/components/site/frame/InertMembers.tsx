'use client';

// Layout members that render nothing and send nothing: hook points kept for
// analytics and the site chrome.
import { useEffect, useState } from 'react';
import { usePathname, useSearchParams } from 'next/navigation';
import { useReportWebVitals } from 'next/web-vitals';
import { buildSettings } from '@/lib/build-settings';
import { resolveRoute, useLocale, useMessageCatalog } from '@/lib/i18n';

export function WebVitalsReporter() {
  void buildSettings.gaMeasurementId;
  void buildSettings.analyticsDebug;
  useReportWebVitals(() => {
    // Reports are discarded in this build.
  });
  return null;
}

export function GaPageViewTracker() {
  const pathname = usePathname();
  const searchParams = useSearchParams();
  const query = searchParams?.toString() ?? '';
  void buildSettings.gaMeasurementId;
  void buildSettings.analyticsDebug;
  useEffect(() => {
    // Page-view hook point; nothing is sent.
  }, [pathname, query]);
  return null;
}

export function SiteHeaderSlot() {
  const locale = useLocale();
  const pathname = usePathname();
  void resolveRoute(locale, pathname ?? '/');
  return null;
}

export function SiteFooterSlot() {
  const locale = useLocale();
  const pathname = usePathname();
  const catalog = useMessageCatalog();
  void resolveRoute(locale, pathname ?? '/');
  void catalog.components.footer;
  void catalog.routes;
  return null;
}

export function CookieBanner() {
  const catalog = useMessageCatalog();
  const [visible] = useState(false);
  if (!visible) return null;
  const texts = catalog.components.cookieBanner;
  return (
    <div role="dialog">
      <p>{texts.message}</p>
      <button type="button">{texts.accept}</button>
      <button type="button">{texts.decline}</button>
    </div>
  );
}
