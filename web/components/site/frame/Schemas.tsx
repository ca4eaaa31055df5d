'use client';

import { usePathname } from 'next/navigation';
import { useMemo } from 'react';
import { useMessageCatalog } from '@/lib/i18n';
import { breadcrumbData } from './breadcrumb';
import { HeadJsonLd } from './HeadJsonLd';
import { serializeJsonLd, siteSchemaData } from './json-ld';

const siteSchemaText = serializeJsonLd(siteSchemaData);

export function SiteSchema() {
  return <HeadJsonLd id="schema-org" text={siteSchemaText} />;
}

/** The breadcrumb of the page shown, in the active locale's words; rendered inside the locale provider. */
export function BreadcrumbSchema() {
  const pathname = usePathname();
  const catalog = useMessageCatalog();
  const text = useMemo(() => {
    const data = breadcrumbData(pathname, catalog);
    return data ? serializeJsonLd(data) : null;
  }, [pathname, catalog]);
  return <HeadJsonLd id="breadcrumb-schema" text={text} />;
}
