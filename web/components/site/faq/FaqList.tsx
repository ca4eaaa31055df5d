'use client';

import { ChevronDown } from 'lucide-react';
import { useEffect, useMemo, useState } from 'react';
import { useLocale, useMessageCatalog, type FaqEntry } from '@/lib/i18n';
import { HeadJsonLd } from '../frame/HeadJsonLd';
import { serializeJsonLd } from '../frame/json-ld';
import { composeFaqEntries, faqSchemaData } from './compose';

export function FaqSchema({ data }: { data?: readonly FaqEntry[] }) {
  const text = data && data.length > 0 ? serializeJsonLd(faqSchemaData(data)) : null;
  return <HeadJsonLd id="faq-schema" text={text} />;
}

export function FaqList({ hideTitle = false }: { hideTitle?: boolean }) {
  const catalog = useMessageCatalog();
  const locale = useLocale();
  const [openIndex, setOpenIndex] = useState<number | null>(null);
  const [browserLanguage, setBrowserLanguage] = useState<string | null>(null);

  useEffect(() => {
    setBrowserLanguage(typeof navigator !== 'undefined' ? navigator.language || null : null);
  }, []);

  const entries = useMemo(
    () => composeFaqEntries(catalog.faqs, locale, browserLanguage),
    [catalog, locale, browserLanguage],
  );

  return (
    <section className="w-full">
      {!hideTitle && (
        <h2 className="mb-6 text-2xl font-bold text-slate-900 dark:text-slate-100">{catalog.pages.faq.title}</h2>
      )}
      <div className="space-y-3">
        {entries.map((entry, index) => {
          const open = openIndex === index;
          return (
            <div
              key={`${entry.question}-${index}`}
              data-faq-entry
              className="rounded-xl border border-slate-200 bg-white dark:border-slate-800 dark:bg-slate-900"
            >
              <button
                type="button"
                aria-expanded={open}
                onClick={() => setOpenIndex(open ? null : index)}
                className="flex w-full items-center justify-between gap-4 px-5 py-4 text-left text-sm font-semibold text-slate-900 dark:text-slate-100"
              >
                <span>{entry.question}</span>
                <ChevronDown
                  aria-hidden="true"
                  className={`h-4 w-4 shrink-0 transition-transform ${open ? 'rotate-180 text-emerald-600' : 'text-slate-400'}`}
                />
              </button>
              {open && (
                <div className="border-t border-slate-100 px-5 py-4 dark:border-slate-800">
                  <p className="text-sm leading-relaxed text-slate-600 dark:text-slate-400">{entry.answer}</p>
                </div>
              )}
            </div>
          );
        })}
      </div>
      <FaqSchema data={entries} />
    </section>
  );
}
