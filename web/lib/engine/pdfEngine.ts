// PdfEngine: the engine functions as one record, and the worker's dispatcher.
// The same module runs in the engine worker, on the page (fall-back) and in Node.
import { compressPdf } from './compress'; // compression lives in compress/
import { cropPages } from './crop';
import { createPdfFromImages } from './imagesToPdf';
import { inspectPdf } from './inspect';
import {
  extractPages,
  getPageCount,
  getPageDisplaySize,
  mergePdfs,
  reorderPages,
  rotatePages,
  splitPdf,
} from './pageOperations';
import { describeFailure, PDF_TO_IMAGES_PREFIX, PlainError } from './failures';
import { pauseEvery, yieldToEventLoop } from './pdfDocument';
import { isCancelled } from './progress';
import { renderPdfToImages } from './pdfToImages'; // worker only; lives in pdfToImages.ts
import { DEFAULT_THUMBNAIL_WIDTH, renderThumbnailInWorker } from './render';
import { refuseOversizedPage, refuseOversizedPages } from './contentGuard';
import type { OperationOptions, ProgressCallback, WorkerRequest, WorkerResult } from './types';

/**
 * Longest run of a split in the worker between two pauses: nothing draws in the
 * worker, so a pause there only has to let a cancel or another request in.
 */
export const WORKER_PAUSE_MS = 10;

/** Longest run of a split in the worker between two pauses however long a pause takes (a cancel waits at most this). */
export const WORKER_LONGEST_PAUSE_MS = 100;

export const PdfEngine = {
  mergePdfs,
  splitPdf,
  extractPages,
  reorderPages,
  rotatePages,
  cropPages,
  compressPdf,
  createPdfFromImages,
  getPageCount,
  getPageDisplaySize,
  inspectPdf,
  yieldToEventLoop,
};

/**
 * Runs one worker request's operation; throws the operation's own error. The
 * long operations tell `onProgress` which page, part or file they are at. A
 * split asked with streamParts hands its parts to `onParts` as they are made.
 */
export async function dispatchWorkerRequest(
  request: WorkerRequest,
  onProgress?: ProgressCallback,
  onParts?: (from: number, parts: Uint8Array[]) => void,
): Promise<WorkerResult> {
  const files = request.files ?? [];
  const options: OperationOptions = request.options ?? {};
  const first = files[0];
  switch (request.mode) {
    case 'compress':
      return compressPdf(first, options);
    case 'merge':
      return mergePdfs(files, options, onProgress);
    case 'split':
      return splitPdf(first, options, onProgress, request.streamParts ? onParts : undefined, pauseEvery(WORKER_PAUSE_MS, WORKER_LONGEST_PAUSE_MS));
    case 'extract':
      return extractPages(first, options.pagesToExtract as number[], options);
    case 'crop':
      return cropPages(first, options.pagesToCrop ?? [], options);
    case 'rotate':
      return rotatePages(first, options.pagesToRotate ?? [], options.rotationDegrees ?? 90, options);
    case 'reorder':
      return reorderPages(first, options.pageOrder as number[], options);
    case 'pageCount':
      return getPageCount(first);
    case 'inspect':
      return inspectPdf(first);
    case 'pdfToImages':
      return refuseOversizedPages(first).then(() => renderPdfToImages(first, options, onProgress)).catch((error: unknown) => {
        if (isCancelled(error)) throw error;
        console.error('Error converting PDF to images:', error);
        throw new PlainError(`${PDF_TO_IMAGES_PREFIX}${describeFailure(error, first)}`, { cause: error });
      });
    case 'imagesToPdf':
      return createPdfFromImages(files, options, onProgress);
    case 'thumbnail': {
      const page = request.thumbnail?.page ?? 1;
      await refuseOversizedPage(first, page);
      return renderThumbnailInWorker(first, page, request.thumbnail?.width ?? DEFAULT_THUMBNAIL_WIDTH);
    }
    default:
      throw new PlainError(`Unsupported mode in worker: ${String((request as { mode: unknown }).mode)}`);
  }
}

/** The buffers a result hands over without copying: bytes, a compression result's data, each part of a list. */
export function collectTransferables(result: unknown): ArrayBuffer[] {
  const buffers = new Set<ArrayBuffer>();
  const add = (value: unknown) => {
    if (value instanceof Uint8Array && value.buffer instanceof ArrayBuffer) buffers.add(value.buffer);
  };
  if (result instanceof Uint8Array) add(result);
  else if (Array.isArray(result)) result.forEach(add);
  else if (result && typeof result === 'object' && 'data' in result) add((result as { data: unknown }).data);
  return [...buffers];
}
