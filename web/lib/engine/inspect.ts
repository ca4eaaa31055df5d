// What the workspace needs to know about a queued PDF before any run: its page
// count, and whether the engine can work on it at all.
import { damagedContentPages } from './pageDamage';
import { loadInput } from './pdfDocument';
import type { EngineInput, PdfInspection } from './types';

/**
 * Loads the document once. An encrypted document is reported as such (its
 * pages are counted, but no operation can write it); a document that does not
 * load, or has no page, is reported as damaged with 0 pages. Pages whose content
 * cannot be read in full are listed: the document can still be worked on, and
 * those pages are copied as they are. Never fails.
 */
export async function inspectPdf(input: EngineInput): Promise<PdfInspection> {
  try {
    const doc = await loadInput(input, { allowEncrypted: true, updateMetadata: false });
    const pageCount = doc.getPageCount();
    if (doc.isEncrypted) return { pageCount, problem: 'encrypted' };
    if (pageCount === 0) return { pageCount: 0, problem: 'damaged' };
    const damagedPages = damagedContentPages(doc);
    return damagedPages.length > 0 ? { pageCount, damagedPages } : { pageCount };
  } catch {
    return { pageCount: 0, problem: 'damaged' };
  }
}
