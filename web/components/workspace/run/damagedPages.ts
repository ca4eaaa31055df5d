// The run's lines for pages that could not be read in full and were copied
// into the outputs as they are (the engine never rewrites or drops them).
import { damagedPagesText } from '../labels';
import { fileSignature, type DialogHighlight } from '../state';
import type { RunContext } from './context';
import { pageJobs } from './snapshot';

/**
 * One line per processed file whose outputs carry damaged pages, naming them.
 * PDF to images names the pages it could not draw itself, and images to PDF
 * takes no PDF.
 */
export function damagedPageLines(run: RunContext): DialogHighlight[] {
  const { snapshot, texts, failures } = run;
  const damaged = snapshot.damagedPages ?? {};
  if (snapshot.mode === 'pdfToImages' || snapshot.mode === 'imagesToPdf' || Object.keys(damaged).length === 0) return [];
  const failed = new Set(failures.map((failure) => failure.file));
  const picked = new Map(pageJobs(snapshot).map((job) => [job.file, job.pages]));
  /**
   * The pages a file's output holds, undefined for all of them: extract copies
   * the picked ones, reorder its stored order (all pages without one); crop and
   * rotate save the whole document, but only for files with picked pages.
   */
  const carried = (file: File): readonly number[] | undefined => {
    if (snapshot.mode === 'extract') return picked.get(file) ?? [];
    if (snapshot.mode === 'crop' || snapshot.mode === 'rotate') return picked.has(file) ? undefined : [];
    const order = snapshot.mode === 'reorder' ? snapshot.pageOrders[fileSignature(file)] : undefined;
    return order && order.length > 0 ? order : undefined;
  };
  const lines: DialogHighlight[] = [];
  const named = new Set<string>();
  for (const file of snapshot.files) {
    const signature = fileSignature(file);
    const pages = damaged[signature];
    if (!pages || failed.has(file) || named.has(signature)) continue;
    const kept = carried(file);
    const inOutput = kept === undefined ? pages : pages.filter((page) => kept.includes(page));
    if (inOutput.length === 0) continue;
    named.add(signature);
    lines.push({ label: file.name, value: damagedPagesText(texts.errors, inOutput, true) });
  }
  return lines;
}
