import type { Metadata } from 'next';
import { notFoundDescription, notFoundTitle } from './metadata';

// Not-found content inside a locale group (the support routes raise it). The head
// keeps the group's defaults and takes the not-found title and description.
export const groupNotFoundMetadata: Metadata = { title: notFoundTitle, description: notFoundDescription };

/** TEMPORARY body until the site's not-found page lands. */
export function GroupNotFound() {
  return (
    <div data-not-found-stand-in className="p-8">
      <h1 className="text-2xl font-semibold">404</h1>
    </div>
  );
}
