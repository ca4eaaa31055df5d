// PDF pages to PNG or JPEG images, as separate files or one ZIP archive.
// Runs in the engine worker only. The archive is written as the pages are
// made: each image goes into it and is dropped, so a long document needs about
// the archive's own size in memory, not several times it. A page that cannot
// be drawn in full is exported as far as it can be drawn and reported.
// Other failures are not wrapped here: the renderer's, the canvas's, the
// encoder's or the ZIP library's error, or a size cap's plain reason, goes to
// the caller, which names the file.
import type { PDFDocumentProxy } from 'pdfjs-dist';
import { reportProgress } from './progress';
import type {
  EngineInput,
  ExportedImage,
  FailedPage,
  ImageExportResult,
  OperationOptions,
  ProgressCallback,
} from './types';
import { installFilterEmulation } from './canvasFilters';
import { PASSWORD_REASON, PlainError } from './failures';
import { embeddedImageRefusal, LimitError, pageCanvasRefusal, RENDERER_IMAGE_CAP_MESSAGE } from './imageLimits';
import { errorMessage, isBlobInput, readInputBytes, yieldToEventLoop } from './pdfDocument';
import { planPageReductions, reducedPageCopy, type ReductionPlan } from './bigImagePages';
import {
  canvasToBlob,
  createRendererWorker,
  openPdfJsDocumentOnce,
  pixelsToHold,
  THUMBNAIL_MAX_IMAGE_PIXELS,
  type OpenDocumentOptions,
} from './render';

export const DEFAULT_RENDER_DPI = 144;
export const DEFAULT_BASE_NAME = 'orvane';

/** The name without its last extension; unchanged when it has none or starts with its only ".". */
export function stripFileExtension(name: string): string {
  const dot = name.lastIndexOf('.');
  return dot <= 0 ? name : name.slice(0, dot);
}

/**
 * A file-name base as the user wrote it, capitals and blanks kept: only what
 * file systems refuse in a name (control characters, / \ : * ? " < > |)
 * becomes "-"; runs of blanks become one, and blanks, dots and dashes at
 * either end go (a leading dot would hide the file).
 */
export function sanitizeBaseName(text: string): string {
  const result = text
    .replace(/\s+/g, ' ')
    .replace(/[\u0000-\u001f\u007f/\\:*?"<>|]/g, '-')
    .replace(/^[\s.-]+|[\s.-]+$/g, '');
  return result === '' ? DEFAULT_BASE_NAME : result;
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

interface Deferred<T> {
  promise: Promise<T>;
  resolve: (value: T) => void;
}

function deferred<T>(): Deferred<T> {
  let resolve!: (value: T) => void;
  const promise = new Promise<T>((r) => (resolve = r));
  return { promise, resolve };
}

/** Where the page images go as they are made. */
interface ImageSink {
  /** Takes page `index` (from 0); resolves when the sink can take the next without piling up pages. */
  add(index: number, blob: Blob): Promise<void>;
  abort(): void;
}

/**
 * A ZIP archive written while the pages are made (JSZip's streaming
 * generation): every entry is declared up front with data that arrives later;
 * each image is handed over when made, streamed into the archive and dropped.
 * The written bytes are folded into blobs entry by entry.
 */
async function createZipSink(names: string[]): Promise<ImageSink & { archive: Promise<Blob> }> {
  const JSZip = await loadZipLibrary();
  const zip = new JSZip();
  // An entry's data are let go once written: a settled promise keeps its value as long as it is held.
  const data: (Deferred<Uint8Array> | undefined)[] = names.map(() => deferred<Uint8Array>());
  const consumed = names.map(() => deferred<void>());
  const position = new Map(names.map((name, index) => [name, index]));
  names.forEach((name, index) => zip.file(name, data[index]!.promise, { binary: true }));

  const parts: Blob[] = [];
  let chunks: Uint8Array[] = [];
  let streaming = -1; // the entry being written
  const fold = () => {
    if (chunks.length > 0) parts.push(new Blob(chunks as BlobPart[]));
    chunks = [];
  };
  const finishUpTo = (index: number) => {
    while (streaming < index) {
      if (streaming >= 0) {
        fold();
        zip.remove(names[streaming]); // the archive object would otherwise keep every image
        data[streaming] = undefined;
        consumed[streaming].resolve();
      }
      streaming += 1;
    }
  };

  const stream = zip.generateInternalStream({ type: 'uint8array', streamFiles: true, compression: 'STORE' });
  const archive = new Promise<Blob>((resolve, reject) => {
    stream
      .on('data', (chunk: Uint8Array, meta: { currentFile: string | null }) => {
        const index = meta.currentFile ? position.get(meta.currentFile) : undefined;
        if (index !== undefined) finishUpTo(index);
        chunks.push(chunk);
      })
      .on('error', reject)
      .on('end', () => {
        finishUpTo(names.length);
        fold();
        resolve(new Blob(parts, { type: 'application/zip' }));
      });
    stream.resume();
  });
  archive.catch(() => undefined);

  return {
    archive,
    async add(index, blob) {
      data[index]?.resolve(new Uint8Array(await blob.arrayBuffer()));
      // One page may be made while the one before is still being written.
      if (index > 0) await Promise.race([consumed[index - 1].promise, archive.then(() => undefined)]);
    },
    abort() {
      stream.pause();
    },
  };
}

type PdfPage = Awaited<ReturnType<PDFDocumentProxy['getPage']>>;
type RenderParameters = Parameters<PdfPage['render']>[0];

/**
 * Renders a page and answers the error that cut its drawing short, if any.
 * The renderer draws what it has when the page's content fails part-way and
 * resolves the render all the same; it reports the failure only to the render's
 * "display ready" capability, which by then has settled. That capability's
 * reject is watched here (renderer internals, pinned with the renderer's version).
 */
async function renderWatched(page: PdfPage, parameters: RenderParameters): Promise<unknown> {
  let failure: unknown;
  const task = page.render(parameters);
  const states = (page as unknown as { _intentStates?: Map<unknown, { displayReadyCapability?: { reject: (r: unknown) => void } }> })
    ._intentStates;
  for (const state of states?.values() ?? []) {
    const capability = state.displayReadyCapability;
    if (!capability) continue;
    const reject = capability.reject;
    capability.reject = (reason: unknown) => {
      failure ??= reason;
      reject(reason);
    };
  }
  try {
    await task.promise;
  } catch (error) {
    failure ??= error;
  }
  return failure;
}

/** The message for a page that could not be drawn in full. */
export function undrawnPageMessage(page: number): string {
  return `page ${page} could not be drawn`;
}

/**
 * Renders every page of the input at the chosen DPI and answers the images. A
 * size cap is refused with a LimitError (a plain reason; the caller names the file).
 */
export function renderPdfToImages(
  input: EngineInput,
  options: OperationOptions = {},
  onProgress?: ProgressCallback,
): Promise<ImageExportResult> {
  return exportPages(input, options, onProgress);
}

/** How every page of one export is drawn and encoded. */
interface PageRendering {
  dpi: number;
  type: string;
  quality: number | undefined;
  failedPages: FailedPage[];
  /** A lenient copy of the document, opened once a page needs drawing again. */
  lenient: () => Promise<PDFDocumentProxy>;
}

/**
 * Draws page `p` (page `index` of `document`) on a white canvas and answers
 * its image. A page that cannot be drawn in full is drawn again from the
 * lenient copy, as far as it can be, and listed; one over a size cap is
 * refused with a LimitError.
 */
async function renderPageImage(document: PDFDocumentProxy, p: number, job: PageRendering, index = p): Promise<Blob> {
  const page = await document.getPage(index);
  const viewport = page.getViewport({ scale: job.dpi / 72 });
  const width = pixelsToHold(viewport.width);
  const height = pixelsToHold(viewport.height);
  const refusal = pageCanvasRefusal(p, width, height, job.dpi);
  if (refusal) throw new LimitError(refusal);
  const canvas = makePageCanvas(width, height);
  const context = canvas.getContext('2d', { alpha: false }) as CanvasRenderingContext2D | null;
  if (!context) throw new Error('Canvas support required for PDF processing');
  installFilterEmulation(context);
  const draw = (from: PdfPage) => {
    context.save();
    context.fillStyle = '#ffffff';
    context.fillRect(0, 0, canvas.width, canvas.height);
    context.restore();
    return renderWatched(from, { canvasContext: context, canvas: canvas as HTMLCanvasElement, viewport });
  };
  try {
    const failure = await draw(page);
    if (failure) {
      if (errorMessage(failure).includes(RENDERER_IMAGE_CAP_MESSAGE)) throw new LimitError(embeddedImageRefusal(p));
      console.error(`Page ${p} could not be drawn:`, failure);
      job.failedPages.push({ page: p, message: undrawnPageMessage(p) });
      // Drawn again leniently: what follows the damage is drawn too.
      const again = await (await job.lenient()).getPage(index);
      try {
        await draw(again);
      } finally {
        again.cleanup();
      }
    }
    return await canvasToBlob(canvas, job.type, job.quality);
  } finally {
    // The page's decoded images and the canvas go as soon as the page is made, failed or not.
    page.cleanup();
    canvas.width = 0;
    canvas.height = 0;
  }
}

/**
 * Reads which pages draw an image too large to decode whole (see
 * bigImagePages.ts); null when none does, or when the document cannot be read
 * for it: every page is then drawn as it is.
 */
async function planReductions(input: EngineInput, pageCount: number): Promise<ReductionPlan | null> {
  try {
    const plan = await planPageReductions(await readInputBytes(input), THUMBNAIL_MAX_IMAGE_PIXELS);
    // Pages are matched by number: a document the two readers count differently is drawn as it is.
    return plan && plan.pageCount === pageCount ? plan : null;
  } catch {
    return null;
  }
}

/**
 * Draws page `p`; a page of the plan is drawn from a one-page copy with its
 * large images reduced, on the export's renderer worker, and that copy is let
 * go with the page. When no copy can be made, the page is drawn as it is.
 */
async function renderPlannedPage(
  document: PDFDocumentProxy,
  p: number,
  job: PageRendering,
  plan: ReductionPlan | null,
  open: OpenDocumentOptions,
): Promise<Blob> {
  const copy = plan ? await reducedPageCopy(plan, p, job.dpi, THUMBNAIL_MAX_IMAGE_PIXELS).catch(() => null) : null;
  if (!copy) return renderPageImage(document, p, job);
  let reduced: PDFDocumentProxy;
  try {
    reduced = await openPdfJsDocumentOnce(copy, { ...open, stopAtErrors: true });
  } catch {
    return renderPageImage(document, p, job);
  }
  let lenient: Promise<PDFDocumentProxy> | null = null;
  try {
    return await renderPageImage(reduced, p, { ...job, lenient: () => (lenient ??= openPdfJsDocumentOnce(copy, open)) }, 1);
  } finally {
    await reduced.destroy().catch(() => undefined);
    const opened = lenient as Promise<PDFDocumentProxy> | null;
    if (opened) await (await opened.catch(() => null))?.destroy().catch(() => undefined);
  }
}

async function exportPages(
  input: EngineInput,
  options: OperationOptions,
  onProgress?: ProgressCallback,
): Promise<ImageExportResult> {
  const dpi = options.imageRenderDpi || DEFAULT_RENDER_DPI;
  // The export's documents live on a renderer worker of their own, ended with the
  // export: whatever the pages decoded there is given back at once.
  const worker = await createRendererWorker();
  const open: OpenDocumentOptions = { worker };
  let document: PDFDocumentProxy;
  try {
    // Opened strictly, so that a page that cannot be drawn in full is known; such
    // a page is then drawn again from a lenient copy, as far as it can be.
    document = await openPdfJsDocumentOnce(input, { ...open, stopAtErrors: true });
    // The renderer could draw a document encrypted with an owner password only,
    // but every other operation refuses it: so does this one.
    if ((await document.getPermissions().catch(() => null)) !== null) {
      await document.destroy().catch(() => undefined);
      throw new PlainError(PASSWORD_REASON);
    }
  } catch (error) {
    worker.destroy();
    throw error;
  }
  let lenient: Promise<PDFDocumentProxy> | null = null;
  let sink: (ImageSink & { archive?: Promise<Blob> }) | null = null;
  try {
    const format = options.imageOutputFormat ?? 'png';
    const ext = format === 'png' ? 'png' : 'jpg';
    const job: PageRendering = {
      dpi,
      type: ext === 'jpg' ? 'image/jpeg' : 'image/png',
      quality: options.imageOutputQuality,
      failedPages: [],
      lenient: () => (lenient ??= openPdfJsDocumentOnce(input, open)),
    };
    const base = exportBaseName(input, options);
    const pageCount = document.numPages;
    const plan = await planReductions(input, pageCount);
    const names = Array.from({ length: pageCount }, (_, i) => pageImageName(base, i + 1, pageCount, ext));
    const files: ExportedImage[] = [];
    const bundle = options.bundleAsZip !== false;
    sink = bundle
      ? await createZipSink(names)
      : {
          add: async (index, blob) => void files.push({ name: names[index], blob }),
          abort: () => undefined,
        };

    for (let p = 1; p <= pageCount; p++) {
      await yieldToEventLoop();
      reportProgress(onProgress, 'page', p, pageCount);
      await sink.add(p - 1, await renderPlannedPage(document, p, job, plan, open));
    }

    const { failedPages } = job;
    if (!bundle) return { kind: 'files', files, imageCount: files.length, format, failedPages };
    const blob = await sink.archive!;
    return { kind: 'zip', blob, imageCount: pageCount, format, suggestedName: `${base}_${ext}.zip`, failedPages };
  } catch (error) {
    sink?.abort();
    throw error;
  } finally {
    // Frees the documents' data in the shared renderer worker.
    await document.destroy().catch(() => undefined);
    // (Assigned inside the job's closure, which the compiler does not follow.)
    const opened = lenient as Promise<PDFDocumentProxy> | null;
    if (opened) await (await opened.catch(() => null))?.destroy().catch(() => undefined);
    worker.destroy();
  }
}
