// PDF pages to PNG or JPEG images, as separate files or one ZIP archive.
// Runs in the engine worker only. Failures are not wrapped: the renderer's,
// the canvas's, the encoder's or the ZIP library's message reaches the caller.
import { reportProgress } from './progress';
import type { EngineInput, ExportedImage, ImageExportResult, OperationOptions, ProgressCallback } from './types';
import { isBlobInput, yieldToEventLoop } from './pdfDocument';
import { canvasToBlob, openPdfJsDocumentOnce, pixelsToHold } from './render';

export const DEFAULT_RENDER_DPI = 144;
export const DEFAULT_BASE_NAME = 'orvane';

/** The name without its last extension; unchanged when it has none or starts with its only ".". */
export function stripFileExtension(name: string): string {
  const dot = name.lastIndexOf('.');
  return dot <= 0 ? name : name.slice(0, dot);
}

/** A safe, lower-case file-name base: letters, numbers, "-", "_" and "." only. */
export function sanitizeBaseName(text: string): string {
  const result = text
    .trim()
    .replace(/[^\p{L}\p{N}\-_. ]/gu, '-')
    .replace(/\s+/g, '-')
    .replace(/-+/g, '-')
    .replace(/^-/, '')
    .replace(/-$/, '');
  return result === '' ? DEFAULT_BASE_NAME : result.toLowerCase();
}

/** base_07.png: the page number padded to the digits of the page count. */
export function pageImageName(base: string, page: number, pageCount: number, ext: string): string {
  return `${base}_${String(page).padStart(String(pageCount).length, '0')}.${ext}`;
}

function exportBaseName(input: EngineInput, options: OperationOptions): string {
  if (options.imageBaseName !== undefined && options.imageBaseName !== null) {
    return sanitizeBaseName(options.imageBaseName);
  }
  const name = isBlobInput(input) ? (input as Partial<File>).name : undefined;
  return sanitizeBaseName(typeof name === 'string' ? stripFileExtension(name) : DEFAULT_BASE_NAME);
}

function makePageCanvas(width: number, height: number): OffscreenCanvas | HTMLCanvasElement {
  if (typeof OffscreenCanvas !== 'undefined') return new OffscreenCanvas(width, height);
  if (typeof document !== 'undefined' && typeof document.createElement === 'function') {
    const canvas = document.createElement('canvas') as HTMLCanvasElement;
    canvas.width = width;
    canvas.height = height;
    return canvas;
  }
  throw new Error('Canvas support required for PDF processing');
}

type JSZipConstructor = typeof import('jszip');
let zipLibrary: Promise<JSZipConstructor> | null = null;

/** JSZip, loaded on first use. */
function loadZipLibrary(): Promise<JSZipConstructor> {
  if (!zipLibrary) {
    zipLibrary = import('jszip').then(
      (module) => ((module as unknown as { default?: JSZipConstructor }).default ?? module) as JSZipConstructor,
    );
  }
  return zipLibrary;
}

/** Renders every page of the input at the chosen DPI and answers the images. */
export async function renderPdfToImages(
  input: EngineInput,
  options: OperationOptions = {},
  onProgress?: ProgressCallback,
): Promise<ImageExportResult> {
  const document = await openPdfJsDocumentOnce(input);
  try {
    const scale = (options.imageRenderDpi || DEFAULT_RENDER_DPI) / 72;
    const format = options.imageOutputFormat ?? 'png';
    const ext = format === 'png' ? 'png' : 'jpg';
    const type = ext === 'jpg' ? 'image/jpeg' : 'image/png';
    const base = exportBaseName(input, options);
    const pageCount = document.numPages;
    const files: ExportedImage[] = [];

    for (let p = 1; p <= pageCount; p++) {
      await yieldToEventLoop();
      reportProgress(onProgress, 'page', p, pageCount);
      const page = await document.getPage(p);
      const viewport = page.getViewport({ scale });
      const canvas = makePageCanvas(pixelsToHold(viewport.width), pixelsToHold(viewport.height));
      const context = canvas.getContext('2d', { alpha: false }) as CanvasRenderingContext2D | null;
      if (!context) throw new Error('Canvas support required for PDF processing');
      context.fillStyle = '#ffffff';
      context.fillRect(0, 0, canvas.width, canvas.height);
      await page.render({ canvasContext: context, canvas: canvas as HTMLCanvasElement, viewport }).promise;
      const blob = await canvasToBlob(canvas, type, options.imageOutputQuality);
      files.push({ name: pageImageName(base, p, pageCount, ext), blob });
      page.cleanup();
      canvas.width = 0;
      canvas.height = 0;
    }

    if (options.bundleAsZip === false) {
      return { kind: 'files', files, imageCount: files.length, format };
    }

    const JSZip = await loadZipLibrary();
    const zip = new JSZip();
    for (const file of files) zip.file(file.name, await file.blob.arrayBuffer());
    const blob = await zip.generateAsync({ type: 'blob' });
    return { kind: 'zip', blob, imageCount: files.length, format, suggestedName: `${base}_${ext}.zip` };
  } finally {
    // Frees the document's data in the shared renderer worker.
    await document.destroy().catch(() => undefined);
  }
}
