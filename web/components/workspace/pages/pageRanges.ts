/** How many thumbnails the page selector draws; later pages are picked by typing. */
export const SELECTOR_THUMBNAIL_LIMIT = 20;

/** A whole number written with digits only, blanks around it allowed. */
function wholeNumber(text: string): number | null {
  const trimmed = text.trim();
  return /^\d+$/.test(trimmed) ? Number(trimmed) : null;
}

/**
 * The pages a range text names, in the order written: "21, 25-30, 42".
 * A range "a-b" counts only with 1 ≤ a ≤ b ≤ count (parts after the second
 * "-" are ignored); a single page only with 1 ≤ n ≤ count. Anything else is
 * skipped without a message.
 */
export function parsePageRanges(text: string, count: number): number[] {
  if (text.trim() === '') return [];
  const pages: number[] = [];
  for (const raw of text.split(',')) {
    const piece = raw.trim();
    if (piece.includes('-')) {
      const [first, second] = piece.split('-');
      const a = wholeNumber(first);
      const b = wholeNumber(second ?? '');
      if (a !== null && b !== null && a >= 1 && a <= b && b <= count) {
        for (let page = a; page <= b; page += 1) pages.push(page);
      }
      continue;
    }
    const n = wholeNumber(piece);
    if (n !== null && n >= 1 && n <= count) pages.push(n);
  }
  return pages;
}

export interface PageReport {
  page: number;
  selected: boolean;
}

/**
 * What an edit of the range field reports: every picked page beyond the
 * thumbnails is unpicked first, then the pages of the text are picked. The
 * text itself is never rewritten from the selection.
 */
export function rangeEditReports(
  text: string,
  count: number,
  shown: number,
  selected: Readonly<Record<number, boolean>>,
): PageReport[] {
  const reports: PageReport[] = [];
  for (let page = shown + 1; page <= count; page += 1) {
    if (selected[page]) reports.push({ page, selected: false });
  }
  for (const page of parsePageRanges(text, count)) reports.push({ page, selected: true });
  return reports;
}

/** The share of the loading bar: loaded thumbnails over the ones to load (never more than all). */
export function loadingShare(loaded: number, count: number | null, limit: number): number {
  const target = count && count > 0 ? Math.min(limit, count) : limit;
  return Math.min(1, loaded / target);
}
