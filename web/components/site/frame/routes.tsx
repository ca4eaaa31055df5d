// Factories behind the per-locale route files of app/ for the FAQ, download and
// support pages: each route file is a thin wrapper naming its group. The pages that
// show the workspace have theirs in workspaceRoutes.tsx.
import type { Metadata } from 'next';
import { notFound } from 'next/navigation';
import type { LocaleGroup } from './groups';
import { groupNotFoundMetadata } from './GroupNotFound';
import { downloadMetadata, faqMetadata } from './metadata';
import { FaqPageContent } from '../faq/FaqPageContent';
import { DownloadPageContent } from '../download/DownloadPageContent';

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
