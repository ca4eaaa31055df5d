// Images to PDF: one page per image, in the order given.
import { PDFDocument, rgb, type RGB } from 'pdf-lib';
import { PlainError, failureOfInput, plainReason } from './failures';
import { isBlobInput, loadImageElement, readInputBytes, savePdf, yieldToEventLoop } from './pdfDocument';
import type { EngineInput, OperationOptions } from './types';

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

/** Page size for one image: the image's own size for "auto", else a named size turned as asked. */
export function computePageLayout(iw: number, ih: number, options: OperationOptions, margin: number): PageLayout {
  const size = options.pageSize ?? 'auto';
  const named = Object.prototype.hasOwnProperty.call(pageSizes, size) ? pageSizes[size] : undefined;
  if (size === 'auto' || !named) return { pageWidth: iw, pageHeight: ih, margin: 0 };
  const orientation = options.pageOrientation ?? 'auto';
  const landscape = orientation === 'landscape' || (orientation === 'auto' && iw > ih);
  const [w, h] = named;
  return landscape
    ? { pageWidth: h, pageHeight: w, margin: Math.max(0, margin) }
    : { pageWidth: w, pageHeight: h, margin: Math.max(0, margin) };
}

type DrawingCanvas = OffscreenCanvas | HTMLCanvasElement;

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

async function canvasToPngBytes(canvas: DrawingCanvas): Promise<Uint8Array> {
  const blob =
    'convertToBlob' in canvas
      ? await canvas.convertToBlob({ type: 'image/png' })
      : await new Promise<Blob | null>((resolve) => canvas.toBlob(resolve, 'image/png'));
  if (!blob) throw new Error('Failed to encode image as PNG');
  return new Uint8Array(await blob.arrayBuffer());
}

function context2d(canvas: DrawingCanvas): CanvasRenderingContext2D | OffscreenCanvasRenderingContext2D {
  const ctx = canvas.getContext('2d') as CanvasRenderingContext2D | OffscreenCanvasRenderingContext2D | null;
  if (!ctx) throw new PlainError('Canvas support required for image processing');
  return ctx;
}

/** Any format the platform can decode, drawn on a canvas and encoded as PNG. */
async function convertToPng(blob: Blob): Promise<Uint8Array> {
  if (typeof createImageBitmap === 'function') {
    const bitmap = await createImageBitmap(blob);
    try {
      const canvas = makeCanvas(bitmap.width, bitmap.height);
      context2d(canvas).drawImage(bitmap, 0, 0);
      return await canvasToPngBytes(canvas);
    } finally {
      bitmap.close();
    }
  }
  if (typeof document === 'undefined') throw new PlainError('Image rendering requires a browser environment');
  const image = await loadImageElement(blob);
  const canvas = document.createElement('canvas');
  canvas.width = image.naturalWidth || image.width;
  canvas.height = image.naturalHeight || image.height;
  context2d(canvas).drawImage(image, 0, 0);
  return canvasToPngBytes(canvas);
}

/** PNG and JPEG files as they are; everything else converted to PNG. */
export async function normalizeImageInput(image: EngineInput): Promise<NormalizedImage> {
  if (isBlobInput(image)) {
    const type = (image.type ?? '').toLowerCase();
    const name = (typeof (image as File).name === 'string' ? (image as File).name : '').toLowerCase();
    if (type === 'image/png' || name.endsWith('.png')) {
      return { bytes: await readInputBytes(image), format: 'png' };
    }
    if (type === 'image/jpeg' || type === 'image/jpg' || name.endsWith('.jpg') || name.endsWith('.jpeg')) {
      return { bytes: await readInputBytes(image), format: 'jpeg' };
    }
    return { bytes: await convertToPng(image), format: 'png' };
  }
  const bytes = await readInputBytes(image);
  return { bytes: await convertToPng(new Blob([bytes as BlobPart])), format: 'png' };
}

/**
 * Builds one PDF with a page per image. Failures carry their cause without an
 * operation prefix; a failure of one image names that image's file.
 */
export async function createPdfFromImages(
  images: readonly EngineInput[],
  options: OperationOptions = {},
): Promise<Uint8Array> {
  const at = { index: -1 };
  try {
    return await buildPdfFromImages(images, options, at);
  } catch (error) {
    console.error('Error creating PDF from images:', error);
    if (at.index >= 0) throw failureOfInput(error, images[at.index], at.index, 'image');
    throw new PlainError(plainReason(error, 'image'), { cause: error });
  }
}

async function buildPdfFromImages(
  images: readonly EngineInput[],
  options: OperationOptions,
  at: { index: number },
): Promise<Uint8Array> {
  if (!images || images.length === 0) throw new PlainError('No images provided');
  const doc = await PDFDocument.create();
  const margin = resolveMargin(options.pageMarginPoints);
  const background = parseBackgroundColor(options.backgroundColor);
  const cover = options.imageFit === 'cover';
  for (const [index, image] of images.entries()) {
    await yieldToEventLoop();
    at.index = index;
    const normalized = await normalizeImageInput(image);
    const embedded =
      normalized.format === 'png' ? await doc.embedPng(normalized.bytes) : await doc.embedJpg(normalized.bytes);
    const iw = embedded.width;
    const ih = embedded.height;
    const layout = computePageLayout(iw, ih, options, margin);
    const page = doc.addPage([layout.pageWidth, layout.pageHeight]);
    page.drawRectangle({ x: 0, y: 0, width: layout.pageWidth, height: layout.pageHeight, color: background });
    const cw = Math.max(layout.pageWidth - 2 * layout.margin, 0);
    const ch = Math.max(layout.pageHeight - 2 * layout.margin, 0);
    const scale = cover ? Math.max(cw / iw, ch / ih) : Math.min(cw / iw, ch / ih);
    const width = iw * scale;
    const height = ih * scale;
    page.drawImage(embedded, {
      x: (layout.pageWidth - width) / 2,
      y: (layout.pageHeight - height) / 2,
      width,
      height,
    });
  }
  at.index = -1;
  return savePdf(doc);
}
