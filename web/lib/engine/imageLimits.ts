// Caps on what one image may cost once decoded: when pages are drawn (PDF to
// images, thumbnails, images inside a PDF) and when images become PDF pages.
// A 600 dpi A4 scan is 4961 × 7016 (35 million pixels); A4 at 1200 dpi is 140
// million; the caps sit above both and below what a web view can hold.
import { PlainError } from './failures';

/** Most pixels one decoded image or one drawn page may have. */
export const MAX_IMAGE_PIXELS = 150_000_000;

/** Most bytes one decoded image may take (4 bytes a pixel at the pixel cap). */
export const MAX_DECODED_IMAGE_BYTES = 4 * MAX_IMAGE_PIXELS;

/** Longest side of a drawn page, in pixels (the canvas limit of the web views). */
export const MAX_CANVAS_SIDE = 32_767;

const millions = (n: number) => `${Math.round(n / 1e6)} million`;

/** An error a user can act on, thrown when a cap is passed. */
export class LimitError extends PlainError {
  constructor(message: string) {
    super(message);
    this.name = 'LimitError';
  }
}

/**
 * Why an image of this size may not be decoded, or null when it may.
 * `bytesPerPixel` is what its decoded form takes (4 for RGBA, 1/8 for bilevel).
 */
export function decodedImageRefusal(width: number, height: number, bytesPerPixel = 4): string | null {
  const pixels = width * height;
  if (!(pixels <= MAX_IMAGE_PIXELS)) {
    return `the image is too large (${width} × ${height} pixels; the limit is ${millions(MAX_IMAGE_PIXELS)} pixels)`;
  }
  if (!(pixels * bytesPerPixel <= MAX_DECODED_IMAGE_BYTES)) {
    return `the image is too large once decoded (${Math.ceil((pixels * bytesPerPixel) / 2 ** 20)} MB; the limit is ${MAX_DECODED_IMAGE_BYTES / 2 ** 20} MB)`;
  }
  return null;
}

/** Fails with a LimitError when an image of this size may not be decoded. */
export function checkDecodedImageSize(width: number, height: number, bytesPerPixel = 4): void {
  const refusal = decodedImageRefusal(width, height, bytesPerPixel);
  if (refusal) throw new LimitError(refusal);
}

/** Why a page drawn at this pixel size is refused, or null when it may be drawn. */
export function pageCanvasRefusal(page: number, width: number, height: number, dpi: number): string | null {
  if (width * height <= MAX_IMAGE_PIXELS && width <= MAX_CANVAS_SIDE && height <= MAX_CANVAS_SIDE) return null;
  return (
    `page ${page} at ${dpi} dpi would be ${width} × ${height} pixels; the limit is ` +
    `${millions(MAX_IMAGE_PIXELS)} pixels and ${MAX_CANVAS_SIDE} pixels a side`
  );
}

/** The renderer's message for an image inside a PDF that is over its size cap. */
export const RENDERER_IMAGE_CAP_MESSAGE = 'Image exceeded maximum allowed size';

/** The plain cause for a page that holds an image over the cap. */
export function embeddedImageRefusal(page: number): string {
  return `page ${page} holds an image of more than ${millions(MAX_IMAGE_PIXELS)} pixels, the limit`;
}
