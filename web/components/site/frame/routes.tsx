// Factories behind the per-locale route files of app/: each route file is a thin
// wrapper naming its group. Each page kind has its factory in a module of its own
// (here the support pages; faqRoute.ts, downloadRoute.ts, workspaceRoutes.tsx), so a
// page loads the client code of its own body only.
import type { Metadata } from 'next';
import { notFound } from 'next/navigation';
import { groupNotFoundMetadata } from './GroupNotFound';

/**
 * The support routes' own head: the not-found texts. Without it the route's client
 * payload would carry the layout defaults, which replace the title after hydration.
 */
export const supportMetadata: Metadata = { ...groupNotFoundMetadata, robots: 'noindex' };

/** Support routes signal "not found" before rendering anything; the group's not-found content shows. */
export function SupportPage(): never {
  notFound();
}
