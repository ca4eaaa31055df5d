// Everything that draws PDF pages goes through pdf.js: thumbnails on the page's
// main thread, and the image export in the engine worker (pdfToImages.ts).
// pdf.js is loaded on first use; nothing here touches window, document or
// Worker at import, so the module can be imported while pages pre-render.
import type { PDFDocumentLoadingTask, PDFDocumentProxy, PDFWorker } from 'pdfjs-dist';
import type { EngineInput } from './types';
import { isBlobInput, readInputBytes, pdfInputRefusal } from './input';
import { PlainError } from './failures';
import { PixelFilterFactory } from './canvasFilters';
import { MAX_IMAGE_PIXELS } from './imageLimits';

export type PdfJsModule = typeof import('pdfjs-dist');

/** Served beside the pages, copied from the installed package at build time. */
export const PDFJS_WORKER_PATH = '/pdf.worker.min.mjs';
export const CMAPS_PATH = '/cmaps/';
export const STANDARD_FONTS_PATH = '/standard_fonts/';
export const WASM_PATH = '/wasm/';

/** A 1 × 1 fully transparent PNG, answered whenever a thumbnail cannot be drawn. */
export const placeholderThumbnail =
  'data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAQAAAC1HAwCAAAAC0lEQVR4nGNgYAAAAAMAASsJTYQAAAAASUVORK5CYII=';

export const DEFAULT_THUMBNAIL_WIDTH = 160;

let pdfJsModule: Promise<PdfJsModule> | null = null;

/** The renderer module, loaded once per thread. A failed load stays memoised. */
export function loadPdfJs(): Promise<PdfJsModule> {
  if (!pdfJsModule) {
    pdfJsModule = import('pdfjs-dist').then((pdfjs) => {
      if (!pdfjs.GlobalWorkerOptions.workerSrc) pdfjs.GlobalWorkerOptions.workerSrc = PDFJS_WORKER_PATH;
      return pdfjs;
    });
  }
  return pdfJsModule;
}

let rendererWorker: PDFWorker | null = null;

/**
 * The one pdf.js worker of this thread. Every document of the thread is parsed
 * there; destroying a document frees its data in the worker but keeps the thread.
 */
export async function getRendererWorker(): Promise<PDFWorker> {
  const pdfjs = await loadPdfJs();
  if (!rendererWorker || rendererWorker.destroyed) {
    rendererWorker = new pdfjs.PDFWorker();
  }
  return rendererWorker;
}

/**
 * A pdf.js worker of its own, for one export: ending it when the export is done
 * gives back at once everything its thread decoded, which a shared thread keeps
 * until its garbage is collected (in WebKitGTK over 2 GB was still held 10 s
 * after a page with a 144-million-pixel image).
 */
export async function createRendererWorker(): Promise<PDFWorker> {
  const pdfjs = await loadPdfJs();
  return new pdfjs.PDFWorker();
}

/** True in a worker (the engine worker), false on the page. */
function inWorker(): boolean {
  return typeof (globalThis as { importScripts?: unknown }).importScripts === 'function';
}

export interface OpenDocumentOptions {
  /**
   * Report a page that cannot be drawn in full instead of drawing what can be
   * without a word (the renderer's default); the export uses it to tell such pages.
   */
  stopAtErrors?: boolean;
  /** Most pixels an image inside the PDF may have to be decoded; larger ones are left out of the drawing. */
  maxImageSize?: number;
  /** A renderer worker of the caller's own (see createRendererWorker); the thread's shared one otherwise. */
  worker?: PDFWorker;
}

/**
 * Images inside a PDF that a thumbnail decodes: the renderer decodes an image
 * whole whatever size it is drawn at, and a 144-million-pixel one took 3.3 GB
 * for one thumbnail. 40 million pixels holds an A4 page scanned at 600 dpi;
 * larger images are left out of thumbnails (the export still draws them).
 */
export const THUMBNAIL_MAX_IMAGE_PIXELS = 40_000_000;

/**
 * Starts loading a renderer document from an input, which stays usable. The
 * caller owns the task and destroys it when done.
 */
async function startPdfJsDocument(input: EngineInput, open: OpenDocumentOptions = {}): Promise<PDFDocumentLoadingTask> {
  // Checked before the renderer sees them, and before a file is read whole (see pdfInputRefusal).
  const refusal = await pdfInputRefusal(input);
  if (refusal) throw new PlainError(refusal);
  const bytes = await readInputBytes(input);
  const pdfjs = await loadPdfJs();
  const worker = open.worker ?? (await getRendererWorker());
  // pdf.js hands the buffer to its worker, detaching it: a file's bytes are a
  // fresh read, raw bytes belong to the caller and are copied.
  const data = isBlobInput(input) ? bytes : bytes.slice();
  const origin = globalThis.location.origin;
  const worker_ = inWorker();
  return pdfjs.getDocument({
    data,
    worker,
    cMapUrl: `${origin}${CMAPS_PATH}`,
    cMapPacked: true,
    standardFontDataUrl: `${origin}${STANDARD_FONTS_PATH}`,
    wasmUrl: `${origin}${WASM_PATH}`,
    // In the engine worker glyphs are drawn as paths (no font faces there), and
    // the document side fetches character maps, fonts and decoders itself.
    disableFontFace: worker_,
    useWorkerFetch: !worker_,
    // Images over the cap are not decoded (a few KB can inflate to gigabytes).
    maxImageSize: open.maxImageSize ?? MAX_IMAGE_PIXELS,
    stopAtErrors: open.stopAtErrors ?? false,
    // The worker has no SVG filters: soft masks and transfer functions are applied in pixels.
    ...(worker_ ? { FilterFactory: PixelFilterFactory } : {}),
  });
}

/** Opens a renderer document for one use; destroy it when done. */
export async function openPdfJsDocumentOnce(input: EngineInput, open: OpenDocumentOptions = {}): Promise<PDFDocumentProxy> {
  const task = await startPdfJsDocument(input, open);
  try {
    return await task.promise;
  } catch (error) {
    await task.destroy().catch(() => undefined);
    throw error;
  }
}

// Per-file cache of opened documents. A failed promise stays cached, so a file
// that cannot be read fails again at once. Bytes are never cached.
const pdfJsDocumentCache = new WeakMap<Blob, Promise<PDFDocumentProxy>>();

// When a cached file is collected, its document's data in the renderer worker
// is freed too (the weak map alone would drop only this side of it).
const releaseOnCollect =
  typeof FinalizationRegistry === 'function'
    ? new FinalizationRegistry<Promise<PDFDocumentProxy>>((document) => {
        void destroyDocument(document);
      })
    : null;

async function destroyDocument(document: Promise<PDFDocumentProxy>): Promise<void> {
  try {
    await (await document).destroy();
  } catch {
    // a document that never opened has nothing to free
  }
}

/** The renderer's document for thumbnails of an input; a file object's document is cached. */
export function openPdfJsDocument(input: EngineInput): Promise<PDFDocumentProxy> {
  const thumbnails = { maxImageSize: THUMBNAIL_MAX_IMAGE_PIXELS };
  if (!isBlobInput(input)) return openPdfJsDocumentOnce(input, thumbnails);
  const cached = pdfJsDocumentCache.get(input);
  if (cached) return cached;
  const document = openPdfJsDocumentOnce(input, thumbnails);
  document.catch(() => undefined);
  pdfJsDocumentCache.set(input, document);
  releaseOnCollect?.register(input, document);
  return document;
}

export interface CanvasEntry {
  canvas: OffscreenCanvas | HTMLCanvasElement | null;
  context: OffscreenCanvasRenderingContext2D | CanvasRenderingContext2D | null;
}

/** Makes, resizes and drops page canvases: an OffscreenCanvas where there is one. */
export const canvasFactory = {
  create(width: number, height: number): CanvasEntry {
    if (!(width > 0) || !(height > 0)) throw new Error('Invalid canvas size');
    let canvas: OffscreenCanvas | HTMLCanvasElement;
    if (typeof OffscreenCanvas !== 'undefined') {
      canvas = new OffscreenCanvas(width, height);
    } else if (typeof document !== 'undefined') {
      canvas = document.createElement('canvas');
      canvas.width = width;
      canvas.height = height;
    } else {
      throw new Error('Canvas not supported');
    }
    return { canvas, context: canvas.getContext('2d') as CanvasEntry['context'] };
  },
  reset(entry: CanvasEntry, width: number, height: number): void {
    if (!entry.canvas) return;
    entry.canvas.width = width;
    entry.canvas.height = height;
  },
  destroy(entry: CanvasEntry): void {
    entry.canvas = null;
    entry.context = null;
  },
};

// Viewport lengths carry floating-point noise (792 pt at 300 dpi is
// 3300.0000000000005): settle them before they become whole pixels.
const settle = (length: number): number => Math.round(length * 1e6) / 1e6;

/** Whole pixels that hold a viewport length (rounded up). */
export function pixelsToHold(length: number): number {
  return Math.ceil(settle(length));
}

/** Whole pixels of a canvas sized to a viewport length (the fraction cut off). */
export function pixelsCut(length: number): number {
  return Math.floor(settle(length));
}

/** Encodes a canvas as an image blob of the given type. */
export function canvasToBlob(
  canvas: OffscreenCanvas | HTMLCanvasElement,
  type: string,
  quality?: number,
): Promise<Blob> {
  if ('convertToBlob' in canvas) return canvas.convertToBlob({ type, quality });
  return new Promise((resolve, reject) => {
    canvas.toBlob(
      (blob) => (blob ? resolve(blob) : reject(new Error('Canvas encoding failed'))),
      type,
      quality,
    );
  });
}

function blobToDataUrl(blob: Blob): Promise<string> {
  return new Promise((resolve, reject) => {
    const reader = new FileReader();
    reader.onload = () => resolve(String(reader.result));
    reader.onerror = () => reject(reader.error ?? new Error('Could not read the image'));
    reader.readAsDataURL(blob);
  });
}

// Finished thumbnails per input, keyed page + "_" + width. Failures are not kept.
const thumbnailCache = new WeakMap<object, Map<string, string>>();

/** The cache key of a thumbnail: the page and the width in whole pixels. */
export function thumbnailKey(page: number, width: number): string {
  return `${page}_${Math.max(1, Math.round(width))}`;
}

/** The thumbnail already drawn for this input, page and width, if any. */
export function cachedThumbnail(input: EngineInput, page: number, width: number): string | undefined {
  return thumbnailCache.get(input as object)?.get(thumbnailKey(page, width));
}

/** Keeps a finished thumbnail for this input, page and width. */
export function storeThumbnail(input: EngineInput, page: number, width: number, dataUrl: string): void {
  let thumbnails = thumbnailCache.get(input as object);
  if (!thumbnails) {
    thumbnails = new Map();
    thumbnailCache.set(input as object, thumbnails);
  }
  thumbnails.set(thumbnailKey(page, width), dataUrl);
}

/** Draws one page `width` pixels wide on white and answers it as a PNG data URL; fails on any error. */
async function drawThumbnail(document: PDFDocumentProxy, page: number, width: number): Promise<string> {
  const w = Math.max(1, Math.round(width));
  const pdfPage = await document.getPage(page);
  const displayed = pdfPage.getViewport({ scale: 1 });
  const viewport = pdfPage.getViewport({ scale: w / displayed.width });
  const entry = canvasFactory.create(pixelsCut(viewport.width), pixelsCut(viewport.height));
  try {
    const { canvas, context } = entry;
    if (!canvas || !context) throw new Error('Canvas not supported');
    context.fillStyle = '#ffffff';
    context.fillRect(0, 0, canvas.width, canvas.height);
    await pdfPage.render({
      canvasContext: context as CanvasRenderingContext2D,
      canvas: canvas as HTMLCanvasElement,
      viewport,
    }).promise;
    return 'convertToBlob' in canvas
      ? await blobToDataUrl(await canvas.convertToBlob({ type: 'image/png' }))
      : canvas.toDataURL('image/png');
  } finally {
    pdfPage.cleanup();
    canvasFactory.destroy(entry);
  }
}

/**
 * A PNG data URL of the 1-based page, `width` pixels wide and as high as the
 * page's proportions give; the placeholder when anything fails. Draws on this
 * thread.
 */
export async function renderPageThumbnail(
  input: EngineInput,
  page: number,
  width: number = DEFAULT_THUMBNAIL_WIDTH,
): Promise<string> {
  const cached = cachedThumbnail(input, page, width);
  if (cached) return cached;
  let document: PDFDocumentProxy | null = null;
  try {
    document = await openPdfJsDocument(input);
    const dataUrl = await drawThumbnail(document, page, width);
    storeThumbnail(input, page, width, dataUrl);
    return dataUrl;
  } catch {
    return placeholderThumbnail;
  } finally {
    // Only a file's document is kept; one opened from raw bytes is freed at once.
    if (document && !isBlobInput(input)) await document.destroy().catch(() => undefined);
  }
}

/** What the engine worker answers when it cannot draw (no OffscreenCanvas): the page then draws itself. */
export const THUMBNAILS_UNSUPPORTED = 'Thumbnails need OffscreenCanvas in the engine worker';

// The engine worker receives a fresh copy of a file with every request, so its
// documents are kept by the file's identity, a few at a time, and closed when
// they have not been used for a while.
const WORKER_DOCUMENT_LIMIT = 6;
const WORKER_DOCUMENT_IDLE_MS = 30_000;
interface KeptDocument {
  document: Promise<PDFDocumentProxy>;
  timer: ReturnType<typeof setTimeout> | null;
}
const keptDocuments = new Map<string, KeptDocument>();

/** A file's identity across the copies the worker receives (name, size, time); null for bytes. */
export function fileIdentity(input: EngineInput): string | null {
  if (typeof File === 'undefined' || !(input instanceof File)) return null;
  return `${input.name}_${input.size}_${input.lastModified}`;
}

function dropKeptDocument(identity: string): void {
  const kept = keptDocuments.get(identity);
  if (!kept) return;
  keptDocuments.delete(identity);
  if (kept.timer) clearTimeout(kept.timer);
  void destroyDocument(kept.document);
}

/** The worker's document for a file, kept by identity (least recently used goes first). */
function keptDocument(input: EngineInput): { document: Promise<PDFDocumentProxy>; kept: boolean } {
  const identity = fileIdentity(input);
  const thumbnails = { maxImageSize: THUMBNAIL_MAX_IMAGE_PIXELS };
  if (identity === null) return { document: openPdfJsDocumentOnce(input, thumbnails), kept: false };
  let kept = keptDocuments.get(identity);
  if (kept) {
    keptDocuments.delete(identity);
  } else {
    const document = openPdfJsDocumentOnce(input, thumbnails);
    document.catch(() => undefined);
    kept = { document, timer: null };
  }
  keptDocuments.set(identity, kept);
  if (kept.timer) clearTimeout(kept.timer);
  kept.timer = setTimeout(() => dropKeptDocument(identity), WORKER_DOCUMENT_IDLE_MS);
  while (keptDocuments.size > WORKER_DOCUMENT_LIMIT) dropKeptDocument(keptDocuments.keys().next().value as string);
  return { document: kept.document, kept: true };
}

/**
 * The engine worker's thumbnail: drawn on an OffscreenCanvas there and
 * answered as a PNG data URL. Fails with the cause when the page cannot be
 * drawn, and with THUMBNAILS_UNSUPPORTED when the worker has no OffscreenCanvas.
 */
export async function renderThumbnailInWorker(input: EngineInput, page: number, width: number): Promise<string> {
  if (typeof OffscreenCanvas === 'undefined') throw new Error(THUMBNAILS_UNSUPPORTED);
  const { document, kept } = keptDocument(input);
  try {
    return await drawThumbnail(await document, page, width);
  } catch (error) {
    // A document that failed to open is not kept: a later request tries again.
    const identity = fileIdentity(input);
    if (kept && identity !== null) {
      const opened = await document.then(
        () => true,
        () => false,
      );
      if (!opened) dropKeptDocument(identity);
    }
    throw error;
  } finally {
    if (!kept) await destroyDocument(document);
  }
}
