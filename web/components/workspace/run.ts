import type {
  CompressionResult,
  ImageExportResult,
  ImagesToPdfOutput,
  OperationMode,
  OperationOptions,
} from '@/lib/engine/types';
import type { PdfProcessorMessages } from '@/lib/i18n/catalogs/types';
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
  type StoredCompression,
  type WorkspaceAction,
  type WorkspaceState,
} from './state';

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
}

export function takeSnapshot(state: WorkspaceState, activeFile: File | null): RunSnapshot {
  return {
    files: [...state.files],
    mode: state.mode,
    options: state.options,
    activeSignature: activeFile ? fileSignature(activeFile) : null,
    activeSelection: state.activeSelection,
    pageSelections: state.pageSelections,
    pageOrders: state.pageOrders,
    compressionResults: state.compressionResults,
  };
}

export interface EngineCalls {
  compress: (file: File, options: OperationOptions) => Promise<CompressionResult>;
  merge: (files: File[], options: OperationOptions) => Promise<Blob>;
  split: (file: File, options: OperationOptions) => Promise<Blob[]>;
  single: (mode: 'extract' | 'crop' | 'rotate' | 'reorder', file: File, options: OperationOptions) => Promise<Blob>;
  pdfToImages: (file: File, options: OperationOptions) => Promise<ImageExportResult>;
  imagesToPdf: (files: File[], options: OperationOptions) => Promise<ImagesToPdfOutput>;
  countPages: (file: File) => Promise<number>;
  toPdfBlob: (bytes: Uint8Array) => Blob;
}

export interface RunDeps {
  engine: EngineCalls;
  texts: PdfProcessorMessages;
  dispatch: (action: WorkspaceAction) => void;
  track: (action: string, params?: Record<string, unknown>) => void;
  toastError: (message: string) => void;
  download: (blob: Blob, fileName: string) => void;
  /** A timer that fires even when the dialog has been closed meanwhile. */
  schedule: (fn: () => void, ms: number) => void;
  wait: (ms: number) => Promise<void>;
  now: () => number;
}

export const FURTHER_OUTPUT_DELAY_MS = 600;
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

/** A failure the run reports without ending. */
class FileFailure {
  constructor(
    readonly file: File,
    readonly message: string,
  ) {}
}

/** A failure's text naming its file once: the engine's messages usually name it already. */
export function namingFile(file: File, message: string): string {
  return message.includes(`${file.name}: `) ? message : `${file.name}: ${message}`;
}

function errorMessage(error: unknown): string {
  return error instanceof Error ? error.message : typeof error === 'string' ? error : '';
}

function errorName(error: unknown): string {
  return error instanceof Error ? error.name : typeof error;
}

/**
 * Runs the current mode on the snapshot: checks, engine calls one at a time,
 * a download per output the moment it exists, and the outcome in the status
 * dialog. Never throws.
 */
export async function runOperation(snapshot: RunSnapshot, deps: RunDeps): Promise<void> {
  const { texts, track, dispatch } = deps;
  const { files, mode } = snapshot;

  if (files.length === 0) {
    track('operation_blocked', { reason: 'no_files' });
    return;
  }

  const refuse = (reason: string, message: string, params?: Record<string, unknown>) => {
    track('operation_blocked', { reason, ...params });
    deps.toastError(message);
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
  const emit = (blob: Blob, fileName: string, delayMs = 0) => {
    downloads.push({ blob, fileName });
    if (delayMs > 0) deps.schedule(() => deps.download(blob, fileName), delayMs);
    else deps.download(blob, fileName);
  };
  const naming: NamingContext = { options: snapshot.options, downloadNames: texts.downloadNames };
  const dialogTexts = texts.statusDialog;
  const latest = (value: string): DialogHighlight => ({ label: dialogTexts.resultsLabel, value });
  const countLine = (n: number): DialogHighlight => ({ label: dialogTexts.filesProcessedLabel(n) });
  const failureLines = (failures: FileFailure[]) => failures.map((f) => ({ label: namingFile(f.file, f.message) }));

  const fail = (message: string, reason: string, highlights: DialogHighlight[] = []) => {
    showError(deps, message, highlights);
    track('operation_error', { reason });
  };

  // The file being worked on, to name it when the engine fails.
  const at: { file: File | null } = { file: null };
  try {
    const outcome = await runMode();
    if (outcome) {
      showSuccess(deps, outcome.highlights, downloads);
      track('operation_success', outcome.params);
    }
  } catch (error) {
    console.error('Error processing PDF', error);
    track('operation_error', { reason: 'exception', error_name: errorName(error) });
    const message = errorMessage(error) || texts.errors.unknown;
    // In a run over several files, say which file failed.
    showError(deps, at.file && files.length > 1 ? namingFile(at.file, message) : message);
  } finally {
    dispatch({ type: 'setProcessing', value: false });
  }

  type Outcome = { highlights: DialogHighlight[]; params: Record<string, unknown> } | null;

  async function runMode(): Promise<Outcome> {
    const { options } = snapshot;
    switch (mode) {
      case 'compress': {
        dispatch({ type: 'compressionSummaries', summaries: [] });
        const known: Record<string, StoredCompression> = { ...snapshot.compressionResults };
        const summaries: CompressionSummary[] = [];
        const failures: FileFailure[] = [];
        let totalOriginal = 0;
        let totalProcessed = 0;
        let totalSeconds = 0;
        for (const file of files) {
          await deps.wait(0);
          const started = deps.now();
          try {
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
          } catch (error) {
            console.error(`Error compressing file ${file.name}:`, error);
            const message = errorMessage(error);
            track('file_processing_error', { mode: 'compress', file_name: file.name, error: message || 'unknown' });
            failures.push(new FileFailure(file, message || texts.errors.unknown));
          }
        }
        if (summaries.length === 0) {
          // Every file failed: keep each file's cause.
          const lines = failureLines(failures);
          if (lines.length === 1) fail(lines[0].label, 'compress_no_results');
          else fail(texts.errors.noFiles, 'compress_no_results', lines);
          return null;
        }
        const saved = Math.max(0, totalOriginal - totalProcessed);
        const reduction = totalOriginal > 0 ? ((totalOriginal - totalProcessed) / totalOriginal) * 100 : undefined;
        dispatch({ type: 'compressionSummaries', summaries });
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
        highlights.push(...failureLines(failures));
        return {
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
        const blob = await deps.engine.merge(files, options);
        emit(blob, buildDownloadName('merge', naming));
        return {
          highlights: [latest(texts.statusMessages.merged), countLine(files.length)],
          params: { file_count: files.length },
        };
      }

      case 'imagesToPdf': {
        const { blob, failedImages } = await deps.engine.imagesToPdf(files, options);
        emit(blob, buildDownloadName('imagesToPdf', naming, files[0].name));
        // Images the engine could not read are left out of the PDF and named.
        const failures = failedImages.map((f) => new FileFailure(files[f.index], f.reason));
        return {
          highlights: [latest(texts.statusMessages.imagesToPdf(files.length - failures.length)), ...failureLines(failures)],
          params: { file_count: files.length },
        };
      }

      case 'split': {
        let done = 0;
        let outputs = 0;
        let lastText = '';
        const failures: FileFailure[] = [];
        for (const file of files) {
          at.file = file;
          const parts = await deps.engine.split(file, options);
          if (parts.length === 0) {
            failures.push(new FileFailure(file, texts.errors.noFiles));
            continue;
          }
          parts.forEach((part, index) =>
            emit(part, buildDownloadName('split', naming, file.name, index), index === 0 ? 0 : FURTHER_OUTPUT_DELAY_MS),
          );
          done += 1;
          outputs += parts.length;
          lastText = `${file.name}: ${texts.statusMessages.split(parts.length)}`;
        }
        at.file = null;
        if (done === 0) {
          fail(failures.length > 1 ? texts.errors.noFiles : failureLines(failures)[0]?.label ?? texts.errors.noFiles, 'split_no_results');
          return null;
        }
        const highlights = [latest(lastText)];
        if (done > 1) highlights.push(countLine(done));
        highlights.push(...failureLines(failures));
        return { highlights, params: { file_count: done, output_count: outputs } };
      }

      case 'extract':
      case 'crop':
      case 'rotate': {
        const rotation = options.rotationDegrees ?? 90;
        let lastText = '';
        let totalPages = 0;
        for (const job of jobs) {
          at.file = job.file;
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
        }
        at.file = null;
        const highlights = [latest(lastText)];
        if (jobs.length > 1) highlights.push(countLine(jobs.length));
        const params: Record<string, unknown> = { file_count: jobs.length, total_pages: totalPages };
        if (mode === 'rotate') params.rotation_degrees = rotation;
        return { highlights, params };
      }

      case 'reorder': {
        let done = 0;
        let lastText = '';
        const failures: FileFailure[] = [];
        for (const file of files) {
          at.file = file;
          let order = snapshot.pageOrders[fileSignature(file)];
          if (!order || order.length === 0) {
            const count = await deps.engine.countPages(file);
            if (!count) {
              failures.push(new FileFailure(file, texts.errors.invalidFile));
              continue;
            }
            order = Array.from({ length: count }, (_, i) => i + 1);
            dispatch({ type: 'storeOrder', file, order });
          }
          const blob = await deps.engine.single('reorder', file, { ...options, pageOrder: order });
          emit(blob, buildDownloadName('reorder', naming, file.name));
          done += 1;
          lastText = `${file.name}: ${texts.statusMessages.reordered}`;
        }
        at.file = null;
        if (done === 0) {
          fail(failures.length > 1 ? texts.errors.noFiles : failureLines(failures)[0]?.label ?? texts.errors.noFiles, 'reorder_no_results');
          return null;
        }
        const highlights = [latest(lastText)];
        if (done > 1) highlights.push(countLine(done));
        highlights.push(...failureLines(failures));
        return { highlights, params: { file_count: done } };
      }

      case 'pdfToImages': {
        let images = 0;
        let archives = 0;
        const failures: FileFailure[] = [];
        for (const file of files) {
          at.file = file;
          const runOptions = {
            ...options,
            imageBaseName: `${stripPdfExtension(file.name)}_${texts.downloadNames.pdfToImages ?? 'orvane_pdfToImages'}`,
          };
          const result = await deps.engine.pdfToImages(file, runOptions);
          images += result.imageCount;
          // Pages that could not be drawn in full are exported as drawn and named.
          for (const failed of result.failedPages ?? []) failures.push(new FileFailure(file, failed.message));
          if (result.kind === 'zip') {
            emit(result.blob, result.suggestedName);
            archives += 1;
          } else {
            result.files.forEach((image, index) =>
              emit(image.blob, image.name, index === 0 ? 0 : FURTHER_OUTPUT_DELAY_MS),
            );
          }
          await deps.wait(PDF_TO_IMAGES_PAUSE_MS);
        }
        at.file = null;
        const format = options.imageOutputFormat ?? 'png';
        return {
          highlights: [
            latest(texts.statusMessages.pdfToImages(images, format, archives > 0)),
            countLine(files.length),
            ...failureLines(failures),
          ],
          params: { file_count: files.length, image_count: images, zipped: archives },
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

export function showError(deps: Pick<RunDeps, 'dispatch' | 'texts'>, message: string, highlights: DialogHighlight[] = []) {
  deps.dispatch({
    type: 'openDialog',
    content: { status: 'error', title: deps.texts.statusDialog.errorTitle, description: message, highlights, downloads: [] },
  });
}
