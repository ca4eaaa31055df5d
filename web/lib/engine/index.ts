// The engine facade: the only door from the workspace into the engine. Every
// operation runs in the engine worker. When the worker itself fails (it cannot
// start, cannot be reached or stops), the request runs again with the same
// engine function on the page's main thread (PDF to images excepted); an error
// that the engine in the worker answered is final.
import { PARTS_PER_HAND_OUT, ownedPdfBlob as outputBlob, pdfBlobsOf } from './pdfBlobs';
import { createLimiter } from './limiter';
import type { PdfEngine as PdfEngineApi } from './pdfEngine';
import {
  DEFAULT_THUMBNAIL_WIDTH,
  THUMBNAILS_UNSUPPORTED,
  cachedThumbnail,
  placeholderThumbnail,
  renderPageThumbnail,
  storeThumbnail,
} from './render'; // rendering lives in render.ts
import type {
  CompressionResult,
  EngineInput,
  ImageExportResult,
  ImagesToPdfOutput,
  ImagesToPdfResult,
  OperationMode,
  OperationOptions,
  PageSize,
  PdfInspection,
  ProcessResult,
  ProgressCallback,
} from './types';
import { describeFailure, PDF_TO_IMAGES_PREFIX } from './failures';
import { OperationCancelled, stoppingWhen } from './progress';
import { WORKER_STOPPED_REASON, WorkerFailure, pdfWorkerClient, type RunExtras } from './workerClient';

export * from './types';
export { toPdfBlob } from './pdfBlobs';
export { CANCEL_GRACE_MS, PdfWorkerClient, WorkerFailure, pdfWorkerClient } from './workerClient';
export { OperationCancelled, isCancelled } from './progress';

/**
 * The engine functions for runs on this thread (the fall-back, page sizes). The module
 * carries the document library, so it is fetched on first use only: pages load it
 * when something actually runs here, never up front.
 */
let engineModule: Promise<typeof PdfEngineApi> | null = null;
function mainThreadEngine(): Promise<typeof PdfEngineApi> {
  engineModule ??= import('./pdfEngine').then((module) => module.PdfEngine);
  engineModule.catch(() => {
    engineModule = null;
  });
  return engineModule;
}

/** Gives back the memory of finished runs: the engine's worker, when idle, stops (the next run starts another). */
export function releaseEngine(): void {
  pdfWorkerClient.release();
}

/**
 * Runs `mode` in the worker; when the worker itself failed, warns and runs
 * `fallback` on this thread. `signal` cancels either run: the run on this
 * thread stops at its next progress point, and the call fails with OperationCancelled.
 */
async function runWithFallback<R, T>(
  mode: OperationMode,
  files: EngineInput[],
  options: OperationOptions,
  warning: string,
  convert: (result: R) => T,
  fallback: (onProgress: ProgressCallback) => Promise<R>,
  onProgress?: ProgressCallback,
  signal?: AbortSignal,
  onParts?: RunExtras['onParts'],
): Promise<T> {
  let result: R;
  try {
    result = await pdfWorkerClient.run<R>(mode, files, options, onProgress, { signal, onParts });
  } catch (error) {
    if (!(error instanceof WorkerFailure)) throw error;
    console.warn(warning, error);
    result = await fallback(stoppingWhen(() => signal?.aborted === true, onProgress));
    if (signal?.aborted) throw new OperationCancelled();
  }
  return convert(result);
}

const identity = <T>(value: T): T => value;

export function runCompress(file: EngineInput, options: OperationOptions, signal?: AbortSignal): Promise<CompressionResult> {
  return runWithFallback(
    'compress',
    [file],
    options,
    'Worker compression failed, falling back to main thread',
    identity,
    async () => (await mainThreadEngine()).compressPdf(file, options),
    undefined,
    signal,
  );
}

export function runMerge(
  files: EngineInput[],
  options: OperationOptions,
  onProgress?: ProgressCallback,
  signal?: AbortSignal,
): Promise<Blob> {
  return runWithFallback(
    'merge',
    files,
    options,
    'Worker merge failed, falling back to main thread',
    outputBlob,
    async (heard) => (await mainThreadEngine()).mergePdfs(files, options, heard),
    onProgress,
    signal,
  );
}

/**
 * Splits in the worker, which streams the parts as it makes them, a batch at a
 * time: each batch becomes one blob here (each part a slice of it) while the
 * worker makes the next ones. Blobs are kept by part index, so parts sent again
 * by a replaced worker take their own places; a run on this thread after a
 * worker failure starts afresh, its parts packed the same way.
 */
export function runSplit(
  file: EngineInput,
  options: OperationOptions,
  onProgress?: ProgressCallback,
  signal?: AbortSignal,
): Promise<Blob[]> {
  const streamed: Blob[] = [];
  return runWithFallback(
    'split',
    [file],
    options,
    'Worker split failed, falling back to main thread',
    (rest: Uint8Array[]) => [...streamed, ...pdfBlobsOf(rest, PARTS_PER_HAND_OUT)],
    async (heard) => {
      streamed.length = 0;
      return (await mainThreadEngine()).splitPdf(file, options, heard);
    },
    onProgress,
    signal,
    (from, parts) => {
      // Parts come in order: a batch never starts past the ones already here.
      if (from > streamed.length) throw new Error(`split part ${from + 1} came before part ${streamed.length + 1}`);
      pdfBlobsOf(parts, parts.length).forEach((part, i) => {
        streamed[from + i] = part;
      });
    },
  );
}

export function runExtract(file: EngineInput, pages: number[], options: OperationOptions, signal?: AbortSignal): Promise<Blob> {
  return runWithFallback(
    'extract',
    [file],
    { ...options, pagesToExtract: pages },
    'Worker extract failed, falling back to main thread',
    outputBlob,
    async () => (await mainThreadEngine()).extractPages(file, pages, options),
    undefined,
    signal,
  );
}

export function runCrop(file: EngineInput, pages: number[], options: OperationOptions, signal?: AbortSignal): Promise<Blob> {
  return runWithFallback(
    'crop',
    [file],
    { ...options, pagesToCrop: pages },
    'Worker crop failed, falling back to main thread',
    outputBlob,
    async () => (await mainThreadEngine()).cropPages(file, pages, options),
    undefined,
    signal,
  );
}

export function runRotate(file: EngineInput, pages: number[], options: OperationOptions, signal?: AbortSignal): Promise<Blob> {
  return runWithFallback(
    'rotate',
    [file],
    { ...options, pagesToRotate: pages },
    'Worker rotate failed, falling back to main thread',
    outputBlob,
    async () => (await mainThreadEngine()).rotatePages(file, pages, options.rotationDegrees ?? 90, options),
    undefined,
    signal,
  );
}

export function runReorder(file: EngineInput, order: number[], options: OperationOptions, signal?: AbortSignal): Promise<Blob> {
  return runWithFallback(
    'reorder',
    [file],
    { ...options, pageOrder: order },
    'Worker reorder failed, falling back to main thread',
    outputBlob,
    async () => (await mainThreadEngine()).reorderPages(file, order, options),
    undefined,
    signal,
  );
}

const toImagesToPdfOutput = (result: ImagesToPdfResult): ImagesToPdfOutput => ({
  blob: outputBlob(result.data),
  failedImages: result.failedImages ?? [],
});

export function runImagesToPdf(
  files: EngineInput[],
  options: OperationOptions,
  onProgress?: ProgressCallback,
  signal?: AbortSignal,
): Promise<ImagesToPdfOutput> {
  return runWithFallback(
    'imagesToPdf',
    files,
    options,
    'Worker imagesToPdf failed, falling back to main thread',
    toImagesToPdfOutput,
    async (heard) => (await mainThreadEngine()).createPdfFromImages(files, options, heard),
    onProgress,
    signal,
  );
}

const hasPages = (pages: number[] | undefined): pages is number[] => Array.isArray(pages) && pages.length > 0;

/**
 * Runs one operation. Results: a CompressionResult (compress), PDF blobs in
 * part order (split), an ImageExportResult (pdfToImages), the PDF blob with
 * the images left out (imagesToPdf), else one PDF blob.
 * `onProgress` hears which page, part or file a long operation is at;
 * `signal` cancels the run, which then fails with OperationCancelled.
 */
export function processPdf(
  mode: 'compress',
  files: EngineInput[],
  options?: OperationOptions,
  onProgress?: ProgressCallback,
  signal?: AbortSignal,
): Promise<CompressionResult>;
export function processPdf(
  mode: 'split',
  files: EngineInput[],
  options?: OperationOptions,
  onProgress?: ProgressCallback,
  signal?: AbortSignal,
): Promise<Blob[]>;
export function processPdf(
  mode: 'pdfToImages',
  files: EngineInput[],
  options?: OperationOptions,
  onProgress?: ProgressCallback,
  signal?: AbortSignal,
): Promise<ImageExportResult>;
export function processPdf(
  mode: 'imagesToPdf',
  files: EngineInput[],
  options?: OperationOptions,
  onProgress?: ProgressCallback,
  signal?: AbortSignal,
): Promise<ImagesToPdfOutput>;
export function processPdf(
  mode: Exclude<OperationMode, 'compress' | 'split' | 'pdfToImages' | 'imagesToPdf'>,
  files: EngineInput[],
  options?: OperationOptions,
  onProgress?: ProgressCallback,
  signal?: AbortSignal,
): Promise<Blob>;
export function processPdf(
  mode: OperationMode | string,
  files: EngineInput[],
  options?: OperationOptions,
  onProgress?: ProgressCallback,
  signal?: AbortSignal,
): Promise<ProcessResult>;
export async function processPdf(
  mode: OperationMode | string,
  files: EngineInput[],
  options: OperationOptions = {},
  onProgress?: ProgressCallback,
  signal?: AbortSignal,
): Promise<ProcessResult> {
  if (!files || files.length === 0) throw new Error('No files provided');
  const first = files[0];
  switch (mode) {
    case 'compress':
      return runCompress(first, options, signal);
    case 'merge':
      return runMerge(files, options, onProgress, signal);
    case 'split':
      return runSplit(first, options, onProgress, signal);
    case 'extract':
      if (!hasPages(options.pagesToExtract)) throw new Error('No pages selected');
      return runExtract(first, options.pagesToExtract, options, signal);
    case 'crop':
      if (!hasPages(options.pagesToCrop)) throw new Error('No pages selected');
      return runCrop(first, options.pagesToCrop, options, signal);
    case 'rotate':
      if (!hasPages(options.pagesToRotate)) throw new Error('No pages selected');
      return runRotate(first, options.pagesToRotate, options, signal);
    case 'reorder':
      if (!hasPages(options.pageOrder)) throw new Error('No page order provided');
      return runReorder(first, options.pageOrder, options, signal);
    case 'pdfToImages':
      // Rendering to images needs the worker's canvas; it has no main-thread run.
      return pdfWorkerClient.run<ImageExportResult>('pdfToImages', [first], options, onProgress, { signal }).catch((error: unknown) => {
        throw error instanceof WorkerFailure ? new Error(`${PDF_TO_IMAGES_PREFIX}${describeFailure(error, first)}`) : error;
      });
    case 'imagesToPdf':
      return runImagesToPdf(files, options, onProgress, signal);
    default:
      throw new Error('Unsupported mode');
  }
}

/** The number of pages; 0 when the file cannot be read. Never fails. */
export async function countPages(file: EngineInput): Promise<number> {
  try {
    return await pdfWorkerClient.run<number>('pageCount', [file]);
  } catch {
    return (await mainThreadEngine()).getPageCount(file);
  }
}

/** Page count and, when the engine cannot work on the file, why. Never fails. */
export async function inspectPdf(file: EngineInput): Promise<PdfInspection> {
  try {
    return await pdfWorkerClient.run<PdfInspection>('inspect', [file]);
  } catch {
    return (await mainThreadEngine()).inspectPdf(file);
  }
}

// Set once the engine worker has said it cannot draw: thumbnails are then drawn on the page.
let thumbnailsOnPage = false;

/**
 * Thumbnails drawn at the same time. Page grids of several files ask together;
 * drawing a few at once keeps the decoded page images in memory few, and
 * leaves the worker free for the operations asked meanwhile.
 */
export const THUMBNAIL_CONCURRENCY = 2;
const thumbnailSlots = createLimiter(THUMBNAIL_CONCURRENCY);

/**
 * A PNG data URL of the 1-based page, `width` pixels wide; the transparent
 * placeholder on failure. Drawn in the engine worker, so the page's thread
 * only shows the finished picture; on the page itself only where the worker
 * cannot draw (no workers, no OffscreenCanvas there). A page the worker could
 * not draw is not drawn again here: it gets the placeholder.
 */
export async function getThumbnail(file: EngineInput, page: number, width = DEFAULT_THUMBNAIL_WIDTH): Promise<string> {
  const cached = cachedThumbnail(file, page, width);
  if (cached) return cached;
  if (thumbnailsOnPage || typeof Worker === 'undefined') return pageThumbnail(file, page, width);
  try {
    const dataUrl = await thumbnailSlots(() =>
      pdfWorkerClient.run<string>('thumbnail', [file], {}, undefined, {
        thumbnail: { page, width: Math.max(1, Math.round(width)) },
      }),
    );
    storeThumbnail(file, page, width, dataUrl);
    return dataUrl;
  } catch (error) {
    // No worker to draw (it cannot start or be reached), or one without OffscreenCanvas: the page draws.
    // A worker that stopped while drawing is not followed by a second try here.
    const noWorker = error instanceof WorkerFailure && error.message !== WORKER_STOPPED_REASON;
    if (noWorker || (error instanceof Error && error.message === THUMBNAILS_UNSUPPORTED)) {
      thumbnailsOnPage = true;
      return pageThumbnail(file, page, width);
    }
    return placeholderThumbnail;
  }
}

async function pageThumbnail(file: EngineInput, page: number, width: number): Promise<string> {
  try {
    return await renderPageThumbnail(file, page, width);
  } catch {
    return placeholderThumbnail;
  }
}

/** The 1-based page's size in points as displayed; fails when the file cannot be loaded. */
export async function getPageSizeFor(file: EngineInput, page: number): Promise<PageSize> {
  return (await mainThreadEngine()).getPageDisplaySize(file, page);
}
