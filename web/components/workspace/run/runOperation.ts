import type {
  CompressionResult,
  ImageExportResult,
  ImagesToPdfOutput,
  OperationMode,
  OperationOptions,
  PdfProblem,
  ProgressCallback,
} from '@/lib/engine/types';
import type { PdfProcessorMessages } from '@/lib/i18n/catalogs/types';
import { problemText } from '../labels';
import {
  compressionCacheKey,
  createId,
  fileSignature,
  formatFileSize,
  isImageFile,
  isPdfFile,
  optionsSignature,
  pickedPages,
  type CompressionSummary,
  type DialogHighlight,
  type DownloadEntry,
  type PageMap,
  type RunProgress,
  type StoredCompression,
  type WorkspaceAction,
  type WorkspaceState,
} from '../state';

// ---------------------------------------------------------------------------
// Output names
// ---------------------------------------------------------------------------

export function stripPdfExtension(name: string): string {
  return name.replace(/\.pdf$/i, '');
}

export function ensurePdfExtension(name: string): string {
  return /\.pdf$/i.test(name) ? name : `${name}.pdf`;
}

/** Removes a last extension: a final "." and at least one character, none of them "/" or ".". */
function stripLastExtension(name: string): string {
  return name.replace(/\.[^./]+$/, '');
}

/** Keeps letters, numbers, "-", "_", blanks, "&" and parentheses of a document title. */
export function cleanTitle(title: string): string {
  return title.trim().replace(/[^\p{L}\p{N}\-_ &()]/gu, '').trim();
}

export interface NamingContext {
  options: OperationOptions;
  downloadNames: Partial<Record<OperationMode, string>>;
}

export function buildDownloadName(
  mode: OperationMode,
  context: NamingContext,
  fileName?: string,
  partIndex?: number,
): string {
  if (mode === 'merge') {
    const title = context.options.metadata?.title;
    if (title && title.trim()) {
      const cleaned = cleanTitle(title);
      if (cleaned) return ensurePdfExtension(cleaned);
    }
  }
  const word = context.downloadNames[mode] ?? `orvane_${mode}`;
  if (!fileName) {
    if (mode === 'split' && partIndex !== undefined) return ensurePdfExtension(`${word}_${partIndex + 1}`);
    return ensurePdfExtension(word);
  }
  const base = mode === 'imagesToPdf' ? stripLastExtension(fileName) : stripPdfExtension(fileName);
  if (mode === 'split') return ensurePdfExtension(partIndex !== undefined ? `${base}_${partIndex + 1}` : base);
  return ensurePdfExtension(`${base}_${word}`);
}

// ---------------------------------------------------------------------------
// A run
// ---------------------------------------------------------------------------

/** What a run takes from the workspace at its start and works on to its end. */
export interface RunSnapshot {
  files: File[];
  mode: OperationMode;
  options: OperationOptions;
  activeSignature: string | null;
  activeSelection: PageMap;
  pageSelections: Record<string, PageMap>;
  pageOrders: Record<string, number[]>;
  compressionResults: Record<string, StoredCompression>;
  fileProblems: Record<string, PdfProblem>;
}

/**
 * The run's view of the workspace. With `only`, the run is limited to those
 * queued files (a retry of the files that failed); files no longer queued are
 * left out.
 */
export function takeSnapshot(state: WorkspaceState, activeFile: File | null, only?: readonly File[]): RunSnapshot {
  return {
    files: only ? state.files.filter((file) => only.includes(file)) : [...state.files],
    mode: state.mode,
    options: state.options,
    activeSignature: activeFile ? fileSignature(activeFile) : null,
    activeSelection: state.activeSelection,
    pageSelections: state.pageSelections,
    pageOrders: state.pageOrders,
    compressionResults: state.compressionResults,
    fileProblems: state.fileProblems,
  };
}

/** The engine calls of a run; `onProgress` hears the page, part or file a long call is at. */
export interface EngineCalls {
  compress: (file: File, options: OperationOptions) => Promise<CompressionResult>;
  merge: (files: File[], options: OperationOptions, onProgress?: ProgressCallback) => Promise<Blob>;
  split: (file: File, options: OperationOptions, onProgress?: ProgressCallback) => Promise<Blob[]>;
  single: (mode: 'extract' | 'crop' | 'rotate' | 'reorder', file: File, options: OperationOptions) => Promise<Blob>;
  pdfToImages: (file: File, options: OperationOptions, onProgress?: ProgressCallback) => Promise<ImageExportResult>;
  imagesToPdf: (files: File[], options: OperationOptions, onProgress?: ProgressCallback) => Promise<ImagesToPdfOutput>;
  countPages: (file: File) => Promise<number>;
  toPdfBlob: (bytes: Uint8Array) => Blob;
}

export interface RunDeps {
  engine: EngineCalls;
  texts: PdfProcessorMessages;
  dispatch: (action: WorkspaceAction) => void;
  track: (action: string, params?: Record<string, unknown>) => void;
  toastError: (message: string) => void;
  /** Hands outputs to the user, in order, through the page's paced download queue. */
  deliver: (entries: DownloadEntry[]) => void;
  wait: (ms: number) => Promise<void>;
  now: () => number;
  /** Where the run is; the dialog shows it while processing. */
  progress?: (progress: RunProgress) => void;
}

/** How a run ended. `failedFiles`: the files "Retry" runs again; absent, it runs the whole queue. */
export interface RunReport {
  failedFiles?: File[];
}

export const PDF_TO_IMAGES_PAUSE_MS = 500;

type PageJob = { file: File; pages: number[] };

/** The picked pages of every queued file that has some, in queue order. */
export function pageJobs(snapshot: RunSnapshot): PageJob[] {
  const jobs: PageJob[] = [];
  for (const file of snapshot.files) {
    const signature = fileSignature(file);
    const map = signature === snapshot.activeSignature ? snapshot.activeSelection : snapshot.pageSelections[signature];
    const pages = map ? pickedPages(map) : [];
    if (pages.length > 0) jobs.push({ file, pages });
  }
  return jobs;
}

/**
 * The base of exported image names: the typed base filename when there is
 * one (followed by the PDF's name when several PDFs are exported, so their
 * images stay apart), else the PDF's name and the catalogue's download word.
 */
export function imageBaseName(file: File, options: OperationOptions, word: string, several: boolean): string {
  const typed = options.imageBaseName?.trim();
  const own = stripPdfExtension(file.name);
  if (typed) return several ? `${typed}_${own}` : typed;
  return `${own}_${word}`;
}

/** A file that produced nothing: the cause as reported, and as listed under the file's name. */
interface FileFailure {
  file: File;
  message: string;
  reason: string;
}

/** A failure's text naming its file once: the engine's messages usually name it already. */
export function namingFile(file: File, message: string): string {
  return message.includes(`${file.name}: `) ? message : `${file.name}: ${message}`;
}

function errorMessage(error: unknown): string {
  return error instanceof Error ? error.message : typeof error === 'string' ? error : '';
}

/** A failure's cause without the "name: " of its own file, for a line that names the file itself. */
export function withoutFileName(file: File, message: string): string {
  return message.replace(`${file.name}: `, '');
}

function errorName(error: unknown): string {
  return error instanceof Error ? error.name : typeof error;
}

/** What a mode reports when its files are done. */
interface Outcome {
  /** Files that produced at least one output. */
  done: number;
  /** Files the mode set out to process. */
  total: number;
  highlights: DialogHighlight[];
  params: Record<string, unknown>;
}

/**
 * Runs the current mode on the snapshot: checks, engine calls one at a time,
 * every output handed to the download queue the moment it exists, and the
 * outcome in the status dialog. A file that fails is listed with its reason
 * and the run goes on with the next one. Never throws.
 */
export async function runOperation(snapshot: RunSnapshot, deps: RunDeps): Promise<RunReport> {
  const { texts, track, dispatch } = deps;
  const { files, mode } = snapshot;

  if (files.length === 0) {
    track('operation_blocked', { reason: 'no_files' });
    return {};
  }

  const refuse = (reason: string, message: string, params?: Record<string, unknown>): RunReport => {
    track('operation_blocked', { reason, ...params });
    deps.toastError(message);
    return {};
  };
  let jobs: PageJob[] = [];
  if (mode === 'merge' && files.length < 2) {
    return refuse('merge_requires_two', texts.errors.mergeRequiresTwo, { file_count: files.length });
  }
  if (mode === 'extract' || mode === 'crop' || mode === 'rotate') {
    jobs = pageJobs(snapshot);
    if (jobs.length === 0) return refuse(`${mode}_no_pages`, texts.errors.noPagesSelected);
  }
  if (mode === 'pdfToImages' && !files.every(isPdfFile)) {
    return refuse('pdf_to_images_invalid_source', texts.errors.invalidFile);
  }
  if (mode === 'imagesToPdf' && !files.every(isImageFile)) {
    return refuse('images_to_pdf_invalid_source', texts.errors.invalidFile);
  }

  dispatch({ type: 'setProcessing', value: true });
  dispatch({
    type: 'openDialog',
    content: {
      status: 'processing',
      title: texts.statusDialog.processingTitle,
      description: texts.statusMessages.info(texts.modes[mode]?.label ?? mode),
      highlights: [],
      downloads: [],
    },
  });
  track('operation_start', { file_count: files.length });

  const downloads: DownloadEntry[] = [];
  const emit = (blob: Blob, fileName: string) => {
    const entry = { blob, fileName };
    downloads.push(entry);
    deps.deliver([entry]);
  };
  const naming: NamingContext = { options: snapshot.options, downloadNames: texts.downloadNames };
  const dialogTexts = texts.statusDialog;
  const latest = (value: string): DialogHighlight => ({ label: dialogTexts.resultsLabel, value });
  const countLine = (n: number): DialogHighlight => ({ label: dialogTexts.filesProcessedLabel(n) });
  /** Reports file `index` (from 0) of `total` and answers the listener for the engine call on it. */
  const atFile = (index: number, total: number): ProgressCallback => {
    const file = { current: index + 1, total };
    deps.progress?.({ file });
    return (step) => deps.progress?.({ file, step });
  };

  const failures: FileFailure[] = [];
  /**
   * Runs one file's work. A file already known to be unusable is skipped and
   * named; a failure is listed with its reason. True when the file is done.
   */
  const attempt = async (file: File, work: () => Promise<boolean>): Promise<boolean> => {
    const problem = snapshot.fileProblems[fileSignature(file)];
    if (problem) {
      const reason = problemText(texts.errors, problem);
      failures.push({ file, message: reason, reason });
      track('file_skipped', { mode, file_name: file.name, problem });
      return false;
    }
    try {
      if (await work()) return true;
      failures.push({ file, message: texts.errors.noFiles, reason: texts.errors.noFiles });
      return false;
    } catch (error) {
      console.error(mode === 'compress' ? `Error compressing file ${file.name}:` : `Error processing PDF ${file.name}:`, error);
      const message = errorMessage(error) || texts.errors.unknown;
      track('file_processing_error', { mode, file_name: file.name, error: message });
      failures.push({ file, message, reason: withoutFileName(file, message) });
      return false;
    }
  };

  try {
    const outcome = await runMode();
    if (!outcome) return {};
    return finish(outcome);
  } catch (error) {
    // Only the one-call modes (merge, images to PDF) get here.
    console.error('Error processing PDF', error);
    track('operation_error', { reason: 'exception', error_name: errorName(error) });
    showError(deps, errorMessage(error) || texts.errors.unknown);
    return {};
  } finally {
    dispatch({ type: 'setProcessing', value: false });
  }

  function finish({ done, total, highlights, params }: Outcome): RunReport {
    const perFile = mode !== 'merge' && mode !== 'imagesToPdf';
    const report: RunReport = perFile && failures.length > 0 ? { failedFiles: failures.map((f) => f.file) } : {};
    const failureLines = failures.map(({ file, reason }) => ({ label: file.name, value: reason, failed: true }));
    if (done === 0) {
      const only = failures.length === 1 ? failures[0] : null;
      dispatch({
        type: 'openDialog',
        content: {
          status: 'error',
          title: dialogTexts.errorTitle,
          description: only ? namingFile(only.file, only.message) : texts.errors.noFiles,
          highlights: only ? [] : failureLines,
          downloads: [],
        },
      });
      track('operation_error', { reason: `${mode}_no_results`, failed_count: failures.length });
      return report;
    }
    if (failures.length > 0) {
      dispatch({
        type: 'openDialog',
        content: {
          status: 'partial',
          title: dialogTexts.partialTitle,
          description: dialogTexts.partialDescription(done, total),
          highlights: [...highlights, ...failureLines],
          downloads,
        },
      });
      track('operation_success', { ...params, failed_count: failures.length });
      return report;
    }
    showSuccess(deps, highlights, downloads);
    track('operation_success', params);
    return report;
  }

  async function runMode(): Promise<Outcome | null> {
    const { options } = snapshot;
    switch (mode) {
      case 'compress': {
        dispatch({ type: 'compressionSummaries', summaries: [] });
        const known: Record<string, StoredCompression> = { ...snapshot.compressionResults };
        const summaries: CompressionSummary[] = [];
        let totalOriginal = 0;
        let totalProcessed = 0;
        let totalSeconds = 0;
        for (const [index, file] of files.entries()) {
          await deps.wait(0);
          atFile(index, files.length);
          await attempt(file, async () => {
            const started = deps.now();
            const key = compressionCacheKey(file, options);
            let result = known[key]?.result;
            if (!result) {
              result = await deps.engine.compress(file, options);
              const entry: StoredCompression = {
                result,
                fileSignature: fileSignature(file),
                optionsSignature: optionsSignature(options),
                generatedAt: Date.now(),
              };
              known[key] = entry;
              dispatch({ type: 'compressionResult', key, entry });
            }
            dispatch({ type: 'compressionStatus', key, status: { status: 'ready' } });
            const blob = deps.engine.toPdfBlob(result.data);
            const fileName = buildDownloadName('compress', naming, file.name);
            emit(blob, fileName);
            const seconds =
              typeof result.processingTimeMs === 'number' && result.processingTimeMs > 0
                ? result.processingTimeMs / 1000
                : (deps.now() - started) / 1000;
            totalOriginal += result.originalSize;
            totalProcessed += result.processedSize;
            totalSeconds += seconds;
            summaries.push({ id: createId(), fileName, result, blob, elapsedSeconds: seconds, originalFile: file });
            return true;
          });
        }
        if (summaries.length > 0) dispatch({ type: 'compressionSummaries', summaries });
        const saved = Math.max(0, totalOriginal - totalProcessed);
        const reduction = totalOriginal > 0 ? ((totalOriginal - totalProcessed) / totalOriginal) * 100 : undefined;
        const summaryTexts = texts.compressionSummary;
        const savedText = summaryTexts.saved(formatFileSize(saved));
        const highlights: DialogHighlight[] = [
          latest(
            totalProcessed >= totalOriginal
              ? summaryTexts.notSmaller
              : reduction !== undefined
                ? `${summaryTexts.ratio(reduction.toFixed(1))} · ${savedText}`
                : savedText,
          ),
        ];
        if (files.length > 1) highlights.push(countLine(summaries.length));
        if (totalSeconds > 0) highlights.push({ label: summaryTexts.duration(totalSeconds.toFixed(1)) });
        return {
          done: summaries.length,
          total: files.length,
          highlights,
          params: {
            file_count: files.length,
            saved_bytes: saved,
            reduction_percent: reduction !== undefined ? Number(reduction.toFixed(1)) : undefined,
            duration_seconds: Math.round(totalSeconds * 100) / 100,
          },
        };
      }

      case 'merge': {
        // One call on the whole queue: a file known to be unusable would fail it, so name them instead.
        for (const file of files) {
          const problem = snapshot.fileProblems[fileSignature(file)];
          if (problem) {
            const reason = problemText(texts.errors, problem);
            failures.push({ file, message: reason, reason });
          }
        }
        if (failures.length > 0) return { done: 0, total: files.length, highlights: [], params: {} };
        const blob = await deps.engine.merge(files, options, atFile(0, 1));
        emit(blob, buildDownloadName('merge', naming));
        return {
          done: files.length,
          total: files.length,
          highlights: [latest(texts.statusMessages.merged), countLine(files.length)],
          params: { file_count: files.length },
        };
      }

      case 'imagesToPdf': {
        const { blob, failedImages } = await deps.engine.imagesToPdf(files, options, atFile(0, 1));
        emit(blob, buildDownloadName('imagesToPdf', naming, files[0].name));
        // Images the engine could not read are left out of the PDF and named.
        for (const { index, reason } of failedImages) {
          failures.push({ file: files[index], message: reason, reason: withoutFileName(files[index], reason) });
        }
        return {
          done: files.length - failedImages.length,
          total: files.length,
          highlights: [latest(texts.statusMessages.imagesToPdf(files.length - failedImages.length))],
          params: { file_count: files.length },
        };
      }

      case 'split': {
        let done = 0;
        let outputs = 0;
        let lastText = '';
        for (const [index, file] of files.entries()) {
          const onProgress = atFile(index, files.length);
          const ok = await attempt(file, async () => {
            const parts = await deps.engine.split(file, options, onProgress);
            if (parts.length === 0) return false;
            parts.forEach((part, partIndex) => emit(part, buildDownloadName('split', naming, file.name, partIndex)));
            outputs += parts.length;
            lastText = `${file.name}: ${texts.statusMessages.split(parts.length)}`;
            return true;
          });
          if (ok) done += 1;
        }
        const highlights = [latest(lastText)];
        if (done > 1) highlights.push(countLine(done));
        return { done, total: files.length, highlights, params: { file_count: done, output_count: outputs } };
      }

      case 'extract':
      case 'crop':
      case 'rotate': {
        const rotation = options.rotationDegrees ?? 90;
        let done = 0;
        let lastText = '';
        let totalPages = 0;
        for (const [index, job] of jobs.entries()) {
          atFile(index, jobs.length);
          const ok = await attempt(job.file, async () => {
            const runOptions: OperationOptions =
              mode === 'extract'
                ? { ...options, pagesToExtract: job.pages }
                : mode === 'crop'
                  ? { ...options, pagesToCrop: job.pages }
                  : { ...options, pagesToRotate: job.pages, rotationDegrees: rotation };
            const blob = await deps.engine.single(mode, job.file, runOptions);
            emit(blob, buildDownloadName(mode, naming, job.file.name));
            const n = job.pages.length;
            totalPages += n;
            const message =
              mode === 'extract'
                ? texts.statusMessages.extracted(n)
                : mode === 'crop'
                  ? texts.statusMessages.cropped(n)
                  : texts.statusMessages.rotated(n);
            lastText = `${job.file.name}: ${message}`;
            return true;
          });
          if (ok) done += 1;
        }
        const highlights = [latest(lastText)];
        if (done > 1) highlights.push(countLine(done));
        const params: Record<string, unknown> = { file_count: done, total_pages: totalPages };
        if (mode === 'rotate') params.rotation_degrees = rotation;
        return { done, total: jobs.length, highlights, params };
      }

      case 'reorder': {
        let done = 0;
        let lastText = '';
        for (const [index, file] of files.entries()) {
          atFile(index, files.length);
          const ok = await attempt(file, async () => {
            let order = snapshot.pageOrders[fileSignature(file)];
            if (!order || order.length === 0) {
              const count = await deps.engine.countPages(file);
              if (!count) throw new Error(texts.errors.damagedFile);
              order = Array.from({ length: count }, (_, i) => i + 1);
              dispatch({ type: 'storeOrder', file, order });
            }
            const blob = await deps.engine.single('reorder', file, { ...options, pageOrder: order });
            emit(blob, buildDownloadName('reorder', naming, file.name));
            lastText = `${file.name}: ${texts.statusMessages.reordered}`;
            return true;
          });
          if (ok) done += 1;
        }
        const highlights = [latest(lastText)];
        if (done > 1) highlights.push(countLine(done));
        return { done, total: files.length, highlights, params: { file_count: done } };
      }

      case 'pdfToImages': {
        let done = 0;
        let images = 0;
        let archives = 0;
        const word = texts.downloadNames.pdfToImages ?? 'orvane_pdfToImages';
        for (const [index, file] of files.entries()) {
          const onProgress = atFile(index, files.length);
          const ok = await attempt(file, async () => {
            const runOptions = { ...options, imageBaseName: imageBaseName(file, options, word, files.length > 1) };
            const result = await deps.engine.pdfToImages(file, runOptions, onProgress);
            if (result.kind === 'zip') {
              emit(result.blob, result.suggestedName);
              archives += 1;
            } else {
              if (result.files.length === 0) return false;
              result.files.forEach((image) => emit(image.blob, image.name));
            }
            images += result.imageCount;
            // Pages that could not be drawn in full are exported as drawn and named.
            for (const failed of result.failedPages ?? []) {
              failures.push({ file, message: failed.message, reason: withoutFileName(file, failed.message) });
            }
            return true;
          });
          if (ok) done += 1;
          await deps.wait(PDF_TO_IMAGES_PAUSE_MS);
        }
        const format = options.imageOutputFormat ?? 'png';
        return {
          done,
          total: files.length,
          highlights: [latest(texts.statusMessages.pdfToImages(images, format, archives > 0)), countLine(done)],
          params: { file_count: done, image_count: images, zipped: archives },
        };
      }
    }
    return null;
  }
}

export function showSuccess(deps: Pick<RunDeps, 'dispatch' | 'texts'>, highlights: DialogHighlight[], downloads: DownloadEntry[]) {
  deps.dispatch({
    type: 'openDialog',
    content: {
      status: 'success',
      title: deps.texts.statusDialog.successTitle,
      description: deps.texts.statusDialog.successDescription,
      highlights,
      downloads,
    },
  });
}

export function showError(deps: Pick<RunDeps, 'dispatch' | 'texts'>, message: string) {
  deps.dispatch({
    type: 'openDialog',
    content: { status: 'error', title: deps.texts.statusDialog.errorTitle, description: message, highlights: [], downloads: [] },
  });
}
