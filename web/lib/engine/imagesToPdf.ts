// Images to PDF: one page per image, in the order given.
import {
  PDFDocument,
  concatTransformationMatrix,
  drawObject,
  popGraphicsState,
  pushGraphicsState,
  rgb,
  type PDFPage,
  type PDFRef,
  type RGB,
} from 'pdf-lib';
import {
  isLossySource,
  jpegFault,
  orientationMatrix,
  readExifOrientation,
  readPixelSize,
  sniffImageFormat,
  swapsSides,
  type SniffedFormat,
} from './imageFormats';
import { IMAGES_TO_PDF_PREFIX, inputName, NamedFailure, PlainError, notImageFormatReason, plainReason, type ClaimedImageFormat } from './failures';
import { checkDecodedImageSize } from './imageLimits';
import { isBlobInput, loadImageElement, readInputBytes, savePdf, yieldToEventLoop } from './pdfDocument';
import { checkPngData, type CheckedPng } from './pngCheck';
import { canEmbedPngAsIs, embedPngAsIs } from './pngEmbed';
import { decodeTiffFrames, type TiffFrame } from './tiff';
import { reportProgress } from './progress';
import type { EngineInput, FailedImage, ImagesToPdfResult, OperationOptions, ProgressCallback } from './types';

export interface NormalizedImage {
  bytes: Uint8Array;
  format: 'png' | 'jpeg';
}

export interface PageLayout {
  pageWidth: number;
  pageHeight: number;
  margin: number;
}

/** Named paper sizes in points, portrait width × height. */
export const pageSizes: Readonly<Record<string, readonly [number, number]>> = {
  a4: [595.28, 841.89],
  letter: [612, 792],
};

const DEFAULT_MARGIN = 18;
const MAX_MARGIN = 144;

/** The margin option as used: absent → 18, NaN → 0, otherwise clamped to 0..144. */
export function resolveMargin(value: unknown): number {
  if (value === undefined || value === null) return DEFAULT_MARGIN;
  const n = typeof value === 'number' ? value : Number(value);
  if (Number.isNaN(n)) return 0;
  return Math.min(Math.max(n, 0), MAX_MARGIN);
}

/** "#rgb", "#rrggbb" (the "#" optional, either case) as a colour; anything else is white. */
export function parseBackgroundColor(text: string | null | undefined): RGB {
  const white = rgb(1, 1, 1);
  if (!text) return white;
  const match = /^#?([0-9a-fA-F]{3}|[0-9a-fA-F]{6})$/.exec(text.trim());
  if (!match) return white;
  let hex = match[1];
  if (hex.length === 3) hex = hex.split('').map((d) => d + d).join('');
  const v = parseInt(hex, 16);
  return rgb(((v >> 16) & 255) / 255, ((v >> 8) & 255) / 255, (v & 255) / 255);
}

/** The smallest and largest page side a PDF may have, in points. */
export const MIN_PAGE_SIDE = 3;
export const MAX_PAGE_SIDE = 14_400;

/**
 * A page of an image's own size (1 pixel = 1 point), scaled down as a whole
 * when its longer side passes the PDF maximum, each side at least the minimum.
 */
export function imageOwnPageSize(iw: number, ih: number): [number, number] {
  const shrink = Math.min(1, MAX_PAGE_SIDE / Math.max(iw, ih));
  return [Math.max(MIN_PAGE_SIDE, iw * shrink), Math.max(MIN_PAGE_SIDE, ih * shrink)];
}

/** Page size for one image: the image's own size for "auto", else a named size turned as asked. */
export function computePageLayout(iw: number, ih: number, options: OperationOptions, margin: number): PageLayout {
  const size = options.pageSize ?? 'auto';
  const named = Object.prototype.hasOwnProperty.call(pageSizes, size) ? pageSizes[size] : undefined;
  if (size === 'auto' || !named) {
    const [pageWidth, pageHeight] = imageOwnPageSize(iw, ih);
    return { pageWidth, pageHeight, margin: 0 };
  }
  const orientation = options.pageOrientation ?? 'auto';
  const landscape = orientation === 'landscape' || (orientation === 'auto' && iw > ih);
  const [w, h] = named;
  return landscape
    ? { pageWidth: h, pageHeight: w, margin: Math.max(0, margin) }
    : { pageWidth: w, pageHeight: h, margin: Math.max(0, margin) };
}

type DrawingCanvas = OffscreenCanvas | HTMLCanvasElement;

/** JPEG quality for photos that arrive in a lossy format the PDF cannot hold. */
export const LOSSY_SOURCE_JPEG_QUALITY = 0.92;

function makeCanvas(width: number, height: number): DrawingCanvas {
  if (typeof OffscreenCanvas !== 'undefined') return new OffscreenCanvas(width, height);
  if (typeof document !== 'undefined') {
    const canvas = document.createElement('canvas');
    canvas.width = width;
    canvas.height = height;
    return canvas;
  }
  throw new PlainError('Canvas support required for image processing');
}

async function canvasToBytes(canvas: DrawingCanvas, type: 'image/png' | 'image/jpeg', quality?: number): Promise<Uint8Array> {
  const blob =
    'convertToBlob' in canvas
      ? await canvas.convertToBlob({ type, quality })
      : await new Promise<Blob | null>((resolve) => canvas.toBlob(resolve, type, quality));
  if (!blob) throw new PlainError('the image could not be encoded');
  return new Uint8Array(await blob.arrayBuffer());
}

function context2d(canvas: DrawingCanvas): CanvasRenderingContext2D | OffscreenCanvasRenderingContext2D {
  const ctx = canvas.getContext('2d') as CanvasRenderingContext2D | OffscreenCanvasRenderingContext2D | null;
  if (!ctx) throw new PlainError('Canvas support required for image processing');
  return ctx;
}

/** What the platform's decoder could not read; shown after the file's name. */
const UNREADABLE = 'this image format cannot be read';

/** True when every pixel of the canvas is opaque; read a band of rows at a time, so a large photo is never held twice. */
export function isFullyOpaque(
  ctx: Pick<CanvasRenderingContext2D | OffscreenCanvasRenderingContext2D, 'getImageData'>,
  width: number,
  height: number,
): boolean {
  const band = Math.max(1, Math.floor(4_000_000 / width));
  for (let y = 0; y < height; y += band) {
    const data = ctx.getImageData(0, y, width, Math.min(band, height - y)).data;
    for (let i = 3; i < data.length; i += 4) if (data[i] !== 255) return false;
  }
  return true;
}

/**
 * Decodes a format the PDF cannot hold with the platform's decoder (which
 * applies any EXIF orientation itself) and encodes it again: as JPEG at high
 * quality when the source is a lossy photo without transparency, else as PNG.
 */
async function convertWithPlatform(blob: Blob, lossy: boolean): Promise<NormalizedImage> {
  let canvas: DrawingCanvas;
  if (typeof createImageBitmap === 'function') {
    let bitmap: ImageBitmap;
    try {
      bitmap = await createImageBitmap(blob);
    } catch (error) {
      throw new PlainError(UNREADABLE, { cause: error });
    }
    try {
      checkDecodedImageSize(bitmap.width, bitmap.height);
      canvas = makeCanvas(bitmap.width, bitmap.height);
      context2d(canvas).drawImage(bitmap, 0, 0);
    } finally {
      bitmap.close();
    }
  } else {
    if (typeof document === 'undefined') throw new PlainError('Image rendering requires a browser environment');
    let image: HTMLImageElement;
    try {
      image = await loadImageElement(blob);
    } catch (error) {
      throw new PlainError(UNREADABLE, { cause: error });
    }
    const width = image.naturalWidth || image.width;
    const height = image.naturalHeight || image.height;
    checkDecodedImageSize(width, height);
    canvas = document.createElement('canvas');
    canvas.width = width;
    canvas.height = height;
    context2d(canvas).drawImage(image, 0, 0);
  }
  try {
    if (lossy && isFullyOpaque(context2d(canvas), canvas.width, canvas.height)) {
      return { bytes: await canvasToBytes(canvas, 'image/jpeg', LOSSY_SOURCE_JPEG_QUALITY), format: 'jpeg' };
    }
    return { bytes: await canvasToBytes(canvas, 'image/png'), format: 'png' };
  } finally {
    canvas.width = 0;
    canvas.height = 0;
  }
}

/** The format a file's type, then its name, claims: PNG, JPEG, TIFF or none of these. */
function claimedFormat(image: EngineInput): ClaimedImageFormat | null {
  if (!isBlobInput(image)) return null;
  const type = (image.type ?? '').toLowerCase();
  const name = (inputName(image) ?? '').toLowerCase();
  if (type === 'image/png' || name.endsWith('.png')) return 'PNG';
  if (type === 'image/jpeg' || type === 'image/jpg' || name.endsWith('.jpg') || name.endsWith('.jpeg')) return 'JPEG';
  if (type === 'image/tiff' || name.endsWith('.tif') || name.endsWith('.tiff')) return 'TIFF';
  return null;
}

/**
 * What an input holds, told by its bytes' signature (a photo named .png is
 * still a JPEG). A file whose type or name claims PNG, JPEG or TIFF while its
 * bytes hold none of the known signatures is refused as not being that format:
 * its header would be read from bytes that are no such header.
 */
function classify(image: EngineInput, bytes: Uint8Array): SniffedFormat {
  const sniffed = sniffImageFormat(bytes);
  if (sniffed !== 'unknown') return sniffed;
  const claimed = claimedFormat(image);
  if (claimed) throw new PlainError(notImageFormatReason(claimed));
  return 'unknown';
}

/**
 * PNG and JPEG as they are; any other format the platform decodes converted
 * (lossy photos to JPEG, the rest to PNG). TIFF is not handled here.
 */
export async function normalizeImageInput(image: EngineInput): Promise<NormalizedImage> {
  const bytes = await readInputBytes(image);
  const format = classify(image, bytes);
  if (format === 'png' || format === 'jpeg') return { bytes, format };
  const blob = isBlobInput(image) ? image : new Blob([bytes as BlobPart]);
  return convertWithPlatform(blob, isLossySource(bytes, format));
}

/** An image ready to be drawn: its XObject, stored pixel size and EXIF orientation. */
interface PlacedImage {
  ref: PDFRef;
  width: number;
  height: number;
  orientation: number;
}

function embedRawImage(doc: PDFDocument, frame: TiffFrame): PDFRef {
  const { context } = doc;
  const dict: Record<string, unknown> = {
    Type: 'XObject',
    Subtype: 'Image',
    Width: frame.width,
    Height: frame.height,
    BitsPerComponent: frame.bitsPerComponent,
    ColorSpace: frame.colorSpace,
  };
  if (frame.invert) dict.Decode = [1, 0];
  if (frame.alpha) {
    dict.SMask = context.register(
      context.flateStream(frame.alpha, {
        Type: 'XObject',
        Subtype: 'Image',
        Width: frame.width,
        Height: frame.height,
        BitsPerComponent: 8,
        ColorSpace: 'DeviceGray',
      }),
    );
  }
  if (frame.deflated) {
    // Compressed already; rows written with horizontal differencing say so.
    dict.Filter = 'FlateDecode';
    if (frame.deflated.predictor === 2) {
      dict.DecodeParms = { Predictor: 2, Colors: frame.colorSpace === 'DeviceRGB' ? 3 : 1, BitsPerComponent: 8, Columns: frame.width };
    }
    return context.register(context.stream(frame.deflated.data, dict as never));
  }
  return context.register(context.flateStream(frame.samples, dict as never));
}

async function embedEncoded(doc: PDFDocument, normalized: NormalizedImage, orientation: number): Promise<PlacedImage> {
  const size = readPixelSize(normalized.bytes, normalized.format);
  if (size) checkDecodedImageSize(size.width, size.height);
  try {
    const embedded =
      normalized.format === 'png' ? await doc.embedPng(normalized.bytes) : await doc.embedJpg(normalized.bytes);
    return { ref: embedded.ref, width: embedded.width, height: embedded.height, orientation };
  } catch (error) {
    throw new PlainError(`the ${normalized.format === 'png' ? 'PNG' : 'JPEG'} image is damaged`, { cause: error });
  }
}

/**
 * Refuses a PNG or JPEG file over the size caps, or cut short or damaged, before the
 * library reads it: its PNG decoder never returns from a file cut short, and it
 * stores JPEG data without reading them. Answers what the PNG check found.
 */
function checkWholeImage(bytes: Uint8Array, format: 'png' | 'jpeg'): CheckedPng | null {
  const size = readPixelSize(bytes, format);
  if (size) checkDecodedImageSize(size.width, size.height);
  if (format === 'png') return checkPngData(bytes);
  const fault = jpegFault(bytes);
  if (fault) throw new PlainError(`the JPEG image is damaged${fault === 'cut' ? ' (it is cut short)' : ''}`);
  return null;
}

/** The images one input gives, in page order: one, or one per frame of a TIFF. */
async function* imagesOf(doc: PDFDocument, image: EngineInput): AsyncGenerator<PlacedImage> {
  const bytes = await readInputBytes(image);
  const format = classify(image, bytes);
  if (format === 'png' || format === 'jpeg') {
    const png = checkWholeImage(bytes, format);
    const orientation = readExifOrientation(bytes, format);
    if (png && canEmbedPngAsIs(png)) {
      yield { ref: embedPngAsIs(doc, png), width: png.header.width, height: png.header.height, orientation };
      return;
    }
    yield await embedEncoded(doc, { bytes, format }, orientation);
    return;
  }
  if (format === 'tiff') {
    for await (const frame of decodeTiffFrames(bytes)) {
      yield { ref: embedRawImage(doc, frame), width: frame.width, height: frame.height, orientation: frame.orientation };
      await yieldToEventLoop();
    }
    return;
  }
  const size = readPixelSize(bytes, format);
  if (size) checkDecodedImageSize(size.width, size.height);
  const blob = isBlobInput(image) ? image : new Blob([bytes as BlobPart]);
  yield await embedEncoded(doc, await convertWithPlatform(blob, isLossySource(bytes, format)), 1);
}

function addImagePage(doc: PDFDocument, placed: PlacedImage, options: OperationOptions, margin: number, background: RGB): PDFPage {
  // The page is laid out for the picture as it is meant to be seen.
  const turned = swapsSides(placed.orientation);
  const iw = turned ? placed.height : placed.width;
  const ih = turned ? placed.width : placed.height;
  const layout = computePageLayout(iw, ih, options, margin);
  const page = doc.addPage([layout.pageWidth, layout.pageHeight]);
  page.drawRectangle({ x: 0, y: 0, width: layout.pageWidth, height: layout.pageHeight, color: background });
  const cw = Math.max(layout.pageWidth - 2 * layout.margin, 0);
  const ch = Math.max(layout.pageHeight - 2 * layout.margin, 0);
  const scale = options.imageFit === 'cover' ? Math.max(cw / iw, ch / ih) : Math.min(cw / iw, ch / ih);
  const width = iw * scale;
  const height = ih * scale;
  const x = (layout.pageWidth - width) / 2;
  const y = (layout.pageHeight - height) / 2;
  const name = page.node.newXObject('Image', placed.ref);
  page.pushOperators(
    pushGraphicsState(),
    concatTransformationMatrix(...orientationMatrix(placed.orientation, x, y, width, height)),
    drawObject(name),
    popGraphicsState(),
  );
  return page;
}

/**
 * Builds one PDF with a page per image (a page per frame of a TIFF). An image
 * that cannot be read is left out and named in `failedImages`; the others are
 * kept. When none can be read, fails with each image's name and reason.
 */
export async function createPdfFromImages(
  images: readonly EngineInput[],
  options: OperationOptions = {},
  onProgress?: ProgressCallback,
): Promise<ImagesToPdfResult> {
  if (!images || images.length === 0) throw new PlainError(`${IMAGES_TO_PDF_PREFIX}No images provided`);
  const doc = await PDFDocument.create();
  const margin = resolveMargin(options.pageMarginPoints);
  const background = parseBackgroundColor(options.backgroundColor);
  const failedImages: FailedImage[] = [];
  for (let index = 0; index < images.length; index++) {
    await yieldToEventLoop();
    reportProgress(onProgress, 'file', index + 1, images.length);
    const image = images[index];
    const pagesBefore = doc.getPageCount();
    try {
      for await (const placed of imagesOf(doc, image)) addImagePage(doc, placed, options, margin, background);
    } catch (error) {
      // The raw cause goes to the console; the user reads a plain reason.
      console.error('Error creating PDF from images:', error);
      // A TIFF that fails part-way keeps none of its pages.
      for (let p = doc.getPageCount() - 1; p >= pagesBefore; p--) doc.removePage(p);
      failedImages.push({ index, name: inputName(image) ?? '', reason: plainReason(error, 'image') });
    }
  }
  if (failedImages.length === images.length) {
    throw new NamedFailure(IMAGES_TO_PDF_PREFIX + failedImages.map((f) => `${f.name || `file ${f.index + 1}`}: ${f.reason}`).join('; '));
  }
  return { data: await savePdf(doc), failedImages };
}
