// Crop: margins given as the page is displayed, measured from the part of the
// page that is shown (its crop box clipped to its media box), mapped onto the
// unrotated page and written into all five page boxes. The new box always lies
// inside the visible one, so a crop never shows more than the page showed.
import {
  applyDocumentMetadata,
  loadPagesForEditing,
  normalizeAngle,
  readPageRotation,
  readVisibleBox,
  savePdf,
  withFailurePrefix,
} from './pdfDocument';
import { PlainError } from './failures';
import type { CropMargins, EngineInput, OperationOptions } from './types';

interface Sides {
  top: number;
  right: number;
  bottom: number;
  left: number;
}

/** A margin as used: absent, negative or not a number counts as 0. */
function marginValue(value: unknown): number {
  return typeof value === 'number' && value > 0 ? value : 0;
}

/**
 * Maps margins of the displayed page onto the sides of the unrotated page for
 * a normalised rotation s. Angles that are not quarter turns map as 0.
 */
export function mapDisplayedMargins(visual: Sides, s: number): Sides {
  const { top: T, right: R, bottom: B, left: L } = visual;
  switch (s) {
    case 90:
      return { top: R, right: B, bottom: L, left: T };
    case 180:
      return { top: B, right: L, bottom: T, left: R };
    case 270:
      return { top: L, right: T, bottom: R, left: B };
    default:
      return { top: T, right: R, bottom: B, left: L };
  }
}

/** Rounds to the nearest whole number, halves upward. */
const rounded = (n: number): number => Math.floor(n + 0.5);

export async function cropPages(
  input: EngineInput,
  pages: readonly number[],
  options: OperationOptions = {},
): Promise<Uint8Array> {
  return withFailurePrefix('Failed to crop pages: ', 'Error cropping pages:', async () => {
    if (!pages || pages.length === 0) throw new PlainError('No pages to crop');
    const margins: CropMargins | undefined = options.cropMargins;
    if (!margins) throw new PlainError('No crop margins provided');
    const visual: Sides = {
      top: marginValue(margins.top),
      right: marginValue(margins.right),
      bottom: marginValue(margins.bottom),
      left: marginValue(margins.left),
    };
    const { doc, pages: chosen } = await loadPagesForEditing(input, pages, options);
    for (const { page, number } of chosen) {
      const { x, y, width: W, height: H } = readVisibleBox(page);
      const rotation = readPageRotation(page);
      const s = normalizeAngle(rotation);
      const logical = mapDisplayedMargins(visual, s);
      const w = W - logical.left - logical.right;
      const h = H - logical.top - logical.bottom;
      if (w <= 0 || h <= 0) {
        throw new PlainError(
          `Crop margins exceed page bounds on page ${number}. ` +
            `Details: visibleBox=(${rounded(W)}x${rounded(H)}), ` +
            `rotation=${String(rotation)}, normalized=${String(s)}, ` +
            `visual=(T:${rounded(visual.top)},R:${rounded(visual.right)},B:${rounded(visual.bottom)},L:${rounded(visual.left)}), ` +
            `logical=(T:${rounded(logical.top)},R:${rounded(logical.right)},B:${rounded(logical.bottom)},L:${rounded(logical.left)}), ` +
            `next=(${rounded(w)}x${rounded(h)})`,
        );
      }
      const nx = x + logical.left;
      const ny = y + logical.bottom;
      page.setMediaBox(nx, ny, w, h);
      page.setCropBox(nx, ny, w, h);
      page.setBleedBox(nx, ny, w, h);
      page.setTrimBox(nx, ny, w, h);
      page.setArtBox(nx, ny, w, h);
    }
    applyDocumentMetadata(doc, options.metadata);
    return savePdf(doc, { addDefaultPage: false });
  }, input);
}
