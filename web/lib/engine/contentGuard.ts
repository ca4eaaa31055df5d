// Pages too large for the renderer to draw (as a thumbnail or an image): the renderer
// inflates a page's content whole, and a 1 MB file whose content inflates to
// 1 GiB took 2.5 to 3.1 GB to draw. Which pages are over the limit comes from
// the engine worker's one reading of the file (inspect.ts), which drops what
// the content inflates to as it goes.
import { LimitError } from './imageLimits';
import { readDocumentOnce } from './inspect';
import { MAX_PAGE_CONTENT_BYTES } from './pageDamage';
import type { EngineInput } from './types';

const tooLarge = (page: number) =>
  new LimitError(`page ${page} is too large to draw: its content unpacks to more than ${MAX_PAGE_CONTENT_BYTES / 2 ** 20} MB`);

/** Fails with a plain reason when the 1-based page's content is too large to draw. */
export async function refuseOversizedPage(input: EngineInput, page: number): Promise<void> {
  if ((await readDocumentOnce(input)).oversizedPages.includes(page)) throw tooLarge(page);
}

/** Fails with a plain reason, naming the first such page, when any page's content is too large to draw. */
export async function refuseOversizedPages(input: EngineInput): Promise<void> {
  const [first] = (await readDocumentOnce(input)).oversizedPages;
  if (first !== undefined) throw tooLarge(first);
}
