// Pages too large for the renderer to draw (as a thumbnail or an image): the renderer
// inflates a page's content whole, and a 1 MB file whose content inflates to
// 1 GiB took 2.5 to 3.1 GB to draw. The engine worker reads each file's page
// content once with the document library (dropping what it inflates to as it
// goes) and keeps which pages are over the limit, for a few files at a time.
import { LimitError } from './imageLimits';
import { contentFaults, MAX_PAGE_CONTENT_BYTES } from './pageDamage';
import { loadInput } from './pdfDocument';
import { fileIdentity } from './render';
import type { EngineInput } from './types';

const KEPT_FILES = 6;
const oversizedByFile = new Map<string, Promise<Set<number>>>();

/** The pages of a file whose content is over the limit; none when the file cannot be read (the renderer then says why). */
async function readOversizedPages(input: EngineInput): Promise<Set<number>> {
  try {
    const doc = await loadInput(input, { allowEncrypted: true, updateMetadata: false });
    return new Set(contentFaults(doc).oversized);
  } catch {
    return new Set();
  }
}

function oversizedPages(input: EngineInput): Promise<Set<number>> {
  const identity = fileIdentity(input);
  if (identity === null) return readOversizedPages(input);
  let pages = oversizedByFile.get(identity);
  if (pages) oversizedByFile.delete(identity);
  else pages = readOversizedPages(input);
  oversizedByFile.set(identity, pages); // most recently used last
  while (oversizedByFile.size > KEPT_FILES) oversizedByFile.delete(oversizedByFile.keys().next().value as string);
  return pages;
}

const tooLarge = (page: number) =>
  new LimitError(`page ${page} is too large to draw: its content unpacks to more than ${MAX_PAGE_CONTENT_BYTES / 2 ** 20} MB`);

/** Fails with a plain reason when the 1-based page's content is too large to draw. */
export async function refuseOversizedPage(input: EngineInput, page: number): Promise<void> {
  if ((await oversizedPages(input)).has(page)) throw tooLarge(page);
}

/** Fails with a plain reason, naming the first such page, when any page's content is too large to draw. */
export async function refuseOversizedPages(input: EngineInput): Promise<void> {
  const pages = [...(await oversizedPages(input))].sort((a, b) => a - b);
  if (pages.length > 0) throw tooLarge(pages[0]);
}
