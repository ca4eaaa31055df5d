import type { Metadata } from 'next';
import { NotFoundContent } from '../not-found/NotFoundPage';
import { notFoundDescription, notFoundTitle } from './metadata';

// Not-found content inside a locale group (the support routes raise it). The head
// keeps the group's defaults and takes the not-found title and description.
export const groupNotFoundMetadata: Metadata = { title: notFoundTitle, description: notFoundDescription };

/** The support routes and unknown paths of a group show the site's not-found content. */
export function GroupNotFound() {
  return <NotFoundContent />;
}
