// Factories behind the per-locale route files of app/: each route file is a thin
// wrapper naming its group.
import type { Metadata } from 'next';
import { notFound } from 'next/navigation';
import { messageCatalogs, type OperationMode } from '@/lib/i18n';
import { groupInfo, operationSlugs, type LocaleGroup } from './groups';
import { groupNotFoundMetadata } from './GroupNotFound';
import { HowToSchema } from './HowToSchema';
import {
  downloadMetadata,
  faqMetadata,
  homeMetadata,
  operationMetadata,
} from './metadata';
import { PdfProcessor } from '@/components/workspace/PdfProcessor';
import { HomePageContent } from '../HomePageContent';
import { FaqPageContent } from '../faq/FaqPageContent';
import { DownloadPageContent } from '../download/DownloadPageContent';

type OperationParams = { params: Promise<{ operation: string }> };

export function homeRoute(group: LocaleGroup) {
  return { metadata: homeMetadata(group), Page: HomePageContent };
}

export function faqRoute(group: LocaleGroup) {
  return { metadata: faqMetadata(group), Page: FaqPageContent };
}

/**
 * The support routes' own head: the not-found texts. Without it the route's client
 * payload would carry the layout defaults, which replace the title after hydration.
 */
export const supportMetadata: Metadata = { ...groupNotFoundMetadata, robots: 'noindex' };

/** Support routes signal "not found" before rendering anything; the group's not-found content shows. */
export function SupportPage(): never {
  notFound();
}

export function downloadRoute(group: 'es' | 'en') {
  return { metadata: downloadMetadata(group), Page: DownloadPageContent };
}

export function operationRoute(group: LocaleGroup) {
  const slugs = operationSlugs(group);
  const catalog = messageCatalogs[groupInfo(group).pathLocale];
  async function modeOf(params: OperationParams['params']): Promise<OperationMode> {
    const mode = slugs.get((await params).operation);
    if (!mode) notFound();
    return mode;
  }
  return {
    generateStaticParams: () => [...slugs.keys()].map((operation) => ({ operation })),
    generateMetadata: async ({ params }: OperationParams): Promise<Metadata> =>
      operationMetadata(group, await modeOf(params)),
    Page: async function OperationPage({ params }: OperationParams) {
      const mode = await modeOf(params);
      return (
        <div className="min-h-screen bg-slate-50 dark:bg-slate-950">
          <HowToSchema content={catalog.operations[mode]} />
          <PdfProcessor initialMode={mode} />
        </div>
      );
    },
  };
}
