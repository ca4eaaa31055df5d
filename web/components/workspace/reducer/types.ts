import type { CompressionResult, EngineProgress, OperationMode, OperationOptions, PdfProblem } from '@/lib/engine/types';

/** A page map: 1-based page number → true. */
export type PageMap = Record<number, true>;

/** "partial": a run that produced some outputs while other files failed; "cancelled": stopped by the user. */
export type DialogStatus = 'processing' | 'success' | 'partial' | 'error' | 'cancelled';

export interface DialogHighlight {
  label: string;
  value?: string;
  /** A file that failed: the label is its name, the value the reason. */
  failed?: boolean;
}

export interface DownloadEntry {
  blob: Blob;
  fileName: string;
}

/** How far a run has come: the file of a batch, and the page, part or file inside one engine call. */
export interface RunProgress {
  file?: { current: number; total: number };
  step?: EngineProgress;
  /** Once the outputs are made: how many of them are out of the page's hands. */
  saving?: { saved: number; total: number };
}

export interface StatusDialogState {
  isOpen: boolean;
  status: DialogStatus;
  title: string;
  description?: string;
  highlights: DialogHighlight[];
  downloads: DownloadEntry[];
  /** While processing: the latest progress of the run. */
  progress?: RunProgress;
  /** After a failure: a second try could end otherwise, so "Retry" is offered. */
  retry?: boolean;
  /** While processing: the user asked to cancel the run. */
  cancelling?: boolean;
}

export type DialogContent = Omit<StatusDialogState, 'isOpen'>;

export interface StoredCompression {
  result: CompressionResult;
  fileSignature: string;
  optionsSignature: string;
  generatedAt: number;
}

/** `waiting`: queued behind the previews that compute; `running`: computing now. */
export type CompressionStatusKind = 'idle' | 'waiting' | 'running' | 'ready' | 'error';

export interface CompressionStatusEntry {
  status: CompressionStatusKind;
  error?: string;
}

/**
 * A compression result's figures without its bytes: what the cards show. Views
 * get these, never the bytes, so a view that lingers after "Clear all" holds
 * no document in memory.
 */
export type CompressionFigures = Omit<CompressionResult, 'data'>;

export interface CompressionSummary {
  id: string;
  fileName: string;
  /** The figures; the bytes are in `blob`. */
  result: CompressionFigures;
  blob: Blob;
  elapsedSeconds: number;
  originalFile: File;
}

export interface WorkspaceState {
  files: File[];
  mode: OperationMode;
  options: OperationOptions;
  optionsByMode: Record<OperationMode, OperationOptions>;
  isProcessing: boolean;
  activeFileIndex: number;
  pageSelections: Record<string, PageMap>;
  activeSelection: PageMap;
  pageOrders: Record<string, number[]>;
  activeOrder: number[];
  pageCounts: Record<string, number>;
  /** Queued PDFs the engine cannot work on, by signature, as found when they were counted. */
  fileProblems: Record<string, PdfProblem>;
  /** Pages of queued PDFs whose content cannot be read in full (copied as they are), by signature. */
  damagedPages: Record<string, number[]>;
  compressionResults: Record<string, StoredCompression>;
  compressionStatus: Record<string, CompressionStatusEntry>;
  compressionSummaries: CompressionSummary[];
  dialog: StatusDialogState;
}

export type Direction = 'up' | 'down';

export type WorkspaceAction =
  | { type: 'filesSelected'; files: File[] }
  | { type: 'removeFile'; index: number }
  | { type: 'moveFile'; index: number; direction: Direction }
  | { type: 'clearFiles' }
  | { type: 'selectActiveFile'; index: number }
  | { type: 'pageSelect'; file: File; page: number; selected: boolean }
  | { type: 'orderChange'; file: File; order: number[] }
  | { type: 'storeOrder'; file: File; order: number[] }
  | { type: 'optionsChange'; next: OperationOptions }
  | { type: 'setOptions'; next: OperationOptions }
  | { type: 'selectMode'; mode: OperationMode }
  | { type: 'pageCount'; signature: string; count: number; problem?: PdfProblem; damagedPages?: number[] }
  | { type: 'setProcessing'; value: boolean }
  | { type: 'openDialog'; content: DialogContent }
  | { type: 'closeDialog' }
  | { type: 'reopenDialog' }
  | { type: 'cancelRequested' }
  | { type: 'releaseResults' }
  | { type: 'dialogProgress'; progress: RunProgress }
  | { type: 'compressionStatus'; key: string; status: CompressionStatusEntry }
  | { type: 'compressionResult'; key: string; entry: StoredCompression }
  | { type: 'dropCompressionResult'; key: string }
  | { type: 'compressionSummaries'; summaries: CompressionSummary[] }
  | { type: 'removeCompressionSummary'; id: string };

/** A usage event of the workspace; the label is the mode it belongs to. */
export interface WorkspaceEvent {
  action: string;
  label: OperationMode;
  params?: Record<string, unknown>;
}

/** A message the workspace shows as an error toast (a key of the catalogue's `errors`). */
export type WorkspaceToast = 'invalidFile';

export interface Transition {
  state: WorkspaceState;
  events: WorkspaceEvent[];
  toasts: WorkspaceToast[];
}

/** What a handler may ask for besides the next state: usage events and error toasts. */
export interface Effects {
  track: (name: string, params?: Record<string, unknown>, label?: OperationMode) => void;
  toasts: WorkspaceToast[];
}

type ActionOf<T extends WorkspaceAction['type']> = Extract<WorkspaceAction, { type: T }>;

/** One function per action type: the next state (the same object when nothing changes). */
export type ActionHandlers = {
  [T in WorkspaceAction['type']]: (state: WorkspaceState, action: ActionOf<T>, effects: Effects) => WorkspaceState;
};
