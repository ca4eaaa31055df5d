'use client';

import Script from 'next/script';
import { usePathname } from 'next/navigation';
import { useMemo } from 'react';
import { useMessageCatalog } from '@/lib/i18n';
import { breadcrumbData } from './breadcrumb';
import { serializeJsonLd, siteSchemaData } from './json-ld';

const siteSchemaText = serializeJsonLd(siteSchemaData);

export function SiteSchema() {
  return (
    <Script id="schema-org" type="application/ld+json" dangerouslySetInnerHTML={{ __html: siteSchemaText }} />
  );
}

export function BreadcrumbSchema() {
  const pathname = usePathname();
  const catalog = useMessageCatalog();
  const text = useMemo(() => {
    const data = breadcrumbData(pathname, catalog);
    return data ? serializeJsonLd(data) : null;
  }, [pathname, catalog]);
  if (!text) return null;
  // The key makes the script component insert a fresh element when the path changes.
  return (
    <Script key={text} id="breadcrumb-schema" type="application/ld+json" dangerouslySetInnerHTML={{ __html: text }} />
  );
}
