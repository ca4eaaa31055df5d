'use client';

import Link from 'next/link';
import { normalizeInternalPath, pageRoute, useMessageCatalog } from '@/lib/i18n';
import { FaqList } from './FaqList';

/** The FAQ page body, in the texts of the active catalogue (the group's layout locale). */
export function FaqPageContent() {
  const catalog = useMessageCatalog();
  const { title, intro, cta } = catalog.pages.faq;
  return (
    <div className="min-h-screen bg-slate-50 pb-16 pt-24 dark:bg-slate-950">
      <div className="mx-auto max-w-3xl px-4">
        <header className="mb-10 text-center">
          <h1 className="text-3xl font-bold tracking-tight text-slate-900 sm:text-4xl dark:text-slate-100">{title}</h1>
          <p className="mt-4 text-base text-slate-600 dark:text-slate-400">{intro}</p>
        </header>
        <FaqList hideTitle />
        <div className="mt-12 grid grid-cols-1 gap-6 sm:grid-cols-2">
          <div className="rounded-2xl border border-slate-200 bg-white p-6 dark:border-slate-800 dark:bg-slate-900">
            <h2 className="text-lg font-semibold text-slate-900 dark:text-slate-100">{cta.title}</h2>
            <p className="mt-2 text-sm text-slate-600 dark:text-slate-400">{cta.description}</p>
            <Link
              href={normalizeInternalPath(pageRoute(catalog.locale, 'home'))}
              data-faq-cta
              className="mt-4 inline-flex items-center rounded-lg bg-slate-900 px-4 py-2 text-sm font-semibold text-white hover:bg-slate-800 dark:bg-slate-100 dark:text-slate-900 dark:hover:bg-white"
            >
              {cta.ctaLabel}
            </Link>
          </div>
        </div>
      </div>
    </div>
  );
}
