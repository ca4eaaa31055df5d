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
import {
  fileSignature,
  pickedPages,
  type DialogHighlight,
  type DownloadEntry,
  type PageMap,
  type RunProgress,
  type StoredCompression,
  type WorkspaceAction,
  type WorkspaceState,
} from '../state';
import type { FileFailure } from './context';
import type { Delivery } from './downloadQueue';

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
  /** Pages of queued PDFs that cannot be read in full, by signature (see the workspace state). */
  damagedPages?: Record<string, number[]>;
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
    damagedPages: state.damagedPages,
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
  /**
   * Hands outputs to the user, in order, through the page's download queue;
   * settles once they are out of the page's hands (saved, in the desktop
   * window). After `signal` is cancelled the queue hands none of them over.
   */
  deliver: (entries: DownloadEntry[], signal?: AbortSignal) => Promise<Delivery[]> | void;
  /** Cancels the run: the engine call under way stops, no further file is started. */
  signal?: AbortSignal;
  /** What an earlier run on the same queue already did, when this run is its retry. */
  carried?: CarriedOutcome;
  wait: (ms: number) => Promise<void>;
  now: () => number;
  /** Where the run is; the dialog shows it while processing. */
  progress?: (progress: RunProgress) => void;
  /**
   * The result of a compression preview of `key` still computing, null when
   * there is none or it fails; a compress run takes it rather than compressing
   * the file again. Rejects with the cancel error when `signal` is cancelled.
   */
  previewResult?: (key: string, signal?: AbortSignal) => Promise<CompressionResult | null>;
}

/** What a run made that its retry keeps: the files done, the outputs and the failures not tried again. */
export interface CarriedOutcome {
  done: number;
  total: number;
  downloads: DownloadEntry[];
  highlights: DialogHighlight[];
  failures: FileFailure[];
}

/**
 * How a run ended. `failedFiles`: the files "Retry" runs again (absent: the
 * whole queue); `retry`: whether a retry is worth offering at all; `carried`:
 * what the retry keeps of this run.
 */
export interface RunReport {
  failedFiles?: File[];
  retry?: boolean;
  carried?: CarriedOutcome;
}

export type PageJob = { file: File; pages: number[] };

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
