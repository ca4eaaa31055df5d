// What the workspace needs to know about a queued PDF before any run: its page
// count, whether the engine can work on it at all, and which pages cannot be
// read in full. The engine worker reads a file once for all of it: the
// inspection and the drawing of its pages (see contentGuard.ts) share the reading.
import { contentFaults } from './pageDamage';
import { readLoaded } from './pdfDocument';
import { fileIdentity } from './render';
import type { EngineInput, PdfInspection } from './types';

/** One reading of a document: what the workspace is told, and the pages too large to draw. */
export interface DocumentReading {
  inspection: PdfInspection;
  oversizedPages: number[];
}

async function readDocument(input: EngineInput): Promise<DocumentReading> {
  try {
    return await readLoaded(input, { allowEncrypted: true, updateMetadata: false }, (doc): DocumentReading => {
      const pageCount = doc.getPageCount();
      // Encrypted content cannot be read here: such a file is not drawn page by page either.
      if (doc.isEncrypted) return { inspection: { pageCount, problem: 'encrypted' }, oversizedPages: [] };
      if (pageCount === 0) return { inspection: { pageCount: 0, problem: 'damaged' }, oversizedPages: [] };
      const { damaged, oversized } = contentFaults(doc);
      return { inspection: damaged.length > 0 ? { pageCount, damagedPages: damaged } : { pageCount }, oversizedPages: oversized };
    });
  } catch {
    return { inspection: { pageCount: 0, problem: 'damaged' }, oversizedPages: [] };
  }
}

const KEPT_READINGS = 6;
const readings = new Map<string, Promise<DocumentReading>>();

/** The reading of a file, kept by the file's identity for a few files (least recently used goes first). */
export function readDocumentOnce(input: EngineInput): Promise<DocumentReading> {
  const identity = fileIdentity(input);
  if (identity === null) return readDocument(input);
  let reading = readings.get(identity);
  if (reading) readings.delete(identity);
  else reading = readDocument(input);
  readings.set(identity, reading);
  while (readings.size > KEPT_READINGS) readings.delete(readings.keys().next().value as string);
  return reading;
}

/**
 * Loads the document once. An encrypted document is reported as such (its
 * pages are counted, but no operation can write it); a document that does not
 * load, or has no page, is reported as damaged with 0 pages. Pages whose content
 * cannot be read in full are listed: the document can still be worked on, and
 * those pages are copied as they are. Never fails.
 */
export async function inspectPdf(input: EngineInput): Promise<PdfInspection> {
  return (await readDocumentOnce(input)).inspection;
}
