import type { OperationMode, OperationOptions } from '@/lib/engine/types';

// The names the outputs of a run are offered under.

export function stripPdfExtension(name: string): string {
  return name.replace(/\.pdf$/i, '');
}

export function ensurePdfExtension(name: string): string {
  return /\.pdf$/i.test(name) ? name : `${name}.pdf`;
}

/** Removes a last extension: a final "." and at least one character, none of them "/" or ".". */
function stripLastExtension(name: string): string {
  return name.replace(/\.[^./]+$/, '');
}

/** Keeps letters, numbers, "-", "_", blanks, "&" and parentheses of a document title. */
export function cleanTitle(title: string): string {
  return title.trim().replace(/[^\p{L}\p{N}\-_ &()]/gu, '').trim();
}

export interface NamingContext {
  options: OperationOptions;
  downloadNames: Partial<Record<OperationMode, string>>;
}

export function buildDownloadName(
  mode: OperationMode,
  context: NamingContext,
  fileName?: string,
  partIndex?: number,
): string {
  if (mode === 'merge') {
    const title = context.options.metadata?.title;
    if (title && title.trim()) {
      const cleaned = cleanTitle(title);
      if (cleaned) return ensurePdfExtension(cleaned);
    }
  }
  const word = context.downloadNames[mode] ?? `orvane_${mode}`;
  if (!fileName) {
    if (mode === 'split' && partIndex !== undefined) return ensurePdfExtension(`${word}_${partIndex + 1}`);
    return ensurePdfExtension(word);
  }
  const base = mode === 'imagesToPdf' ? stripLastExtension(fileName) : stripPdfExtension(fileName);
  if (mode === 'split') return ensurePdfExtension(partIndex !== undefined ? `${base}_${partIndex + 1}` : base);
  return ensurePdfExtension(`${base}_${word}`);
}

/**
 * The base of exported image names: the typed base filename when there is
 * one, as typed (followed by " - " and the PDF's name when several PDFs are
 * exported, so their images stay apart), else the PDF's name and the
 * catalogue's download word.
 */
export function imageBaseName(file: File, options: OperationOptions, word: string, several: boolean): string {
  // Separators the user left at the end would stand next to the joining " - ".
  const typed = options.imageBaseName?.trim().replace(/[\s_-]+$/, '');
  const own = stripPdfExtension(file.name);
  if (typed) return several ? `${typed} - ${own}` : typed;
  return `${own}_${word}`;
}
