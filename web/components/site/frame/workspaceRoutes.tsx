// Factories behind the route files of the pages that show the workspace (home and
// operation pages). Kept apart from the other page kinds' factories so that only these
// pages load the workspace and the engine.
import type { Metadata } from 'next';
import { notFound } from 'next/navigation';
import { messageCatalogs, type OperationMode } from '@/lib/i18n';
import { PdfProcessor } from '@/components/workspace/PdfProcessor';
import { HomePageContent } from '../HomePageContent';
import { groupInfo, operationSlugs, type LocaleGroup } from './groups';
import { HowToSchema } from './HowToSchema';
import { homeMetadata, operationMetadata } from './metadata';

type OperationParams = { params: Promise<{ operation: string }> };

export function homeRoute(group: LocaleGroup) {
  return { metadata: homeMetadata(group), Page: HomePageContent };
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
