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
  type DownloadEntry,
  type PageMap,
  type RunProgress,
  type StoredCompression,
  type WorkspaceAction,
  type WorkspaceState,
} from '../state';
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
  /**
   * Hands outputs to the user, in order, through the page's download queue;
   * settles once they are out of the page's hands (saved, in the desktop window).
   */
  deliver: (entries: DownloadEntry[]) => Promise<Delivery[]> | void;
  wait: (ms: number) => Promise<void>;
  now: () => number;
  /** Where the run is; the dialog shows it while processing. */
  progress?: (progress: RunProgress) => void;
}

/** How a run ended. `failedFiles`: the files "Retry" runs again; absent, it runs the whole queue. */
export interface RunReport {
  failedFiles?: File[];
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
