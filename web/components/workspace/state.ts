import type { CompressionResult, EngineProgress, OperationMode, OperationOptions, PdfProblem } from '@/lib/engine/types';
import { cloneOptions, defaultOptions, operationModes } from './options/defaults';

// ---------------------------------------------------------------------------
// Identities and small helpers
// ---------------------------------------------------------------------------

/** The identity of a queued file: name, size and last-modified time. */
export function fileSignature(file: Pick<File, 'name' | 'size' | 'lastModified'>): string {
  return `${file.name}_${file.size}_${file.lastModified}`;
}

/** Order-independent identity of an options record (undefined values left out). */
export function optionsSignature(options: OperationOptions): string {
  const entries = Object.entries(options)
    .filter(([, value]) => value !== undefined)
    .sort(([a], [b]) => a.localeCompare(b));
  return JSON.stringify(entries);
}

export function compressionCacheKey(file: Pick<File, 'name' | 'size' | 'lastModified'>, options: OperationOptions): string {
  return `compress_${fileSignature(file)}_${optionsSignature(options)}`;
}

export function createId(): string {
  const c = (globalThis as { crypto?: Crypto }).crypto;
  if (c && typeof c.randomUUID === 'function') return c.randomUUID();
  return Math.random().toString(36).slice(2);
}

const IMAGE_EXTENSIONS = ['.jpg', '.jpeg', '.png', '.webp', '.tiff', '.tif'];

export function isPdfFile(file: Pick<File, 'name' | 'type'>): boolean {
  return file.type === 'application/pdf' || file.name.toLowerCase().endsWith('.pdf');
}

export function isImageFile(file: Pick<File, 'name' | 'type'>): boolean {
  const name = file.name.toLowerCase();
  return file.type.startsWith('image/') || IMAGE_EXTENSIONS.some((ext) => name.endsWith(ext));
}

/** Sizes of the result dialog and the compression cards (one decimal). */
export function formatFileSize(bytes: number): string {
  if (bytes < 1024) return `${bytes} B`;
  if (bytes < 1024 * 1024) return `${(bytes / 1024).toFixed(1)} KB`;
  return `${(bytes / (1024 * 1024)).toFixed(1)} MB`;
}

/** A page map: 1-based page number → true. */
export type PageMap = Record<number, true>;

export function samePageSelection(a: PageMap, b: PageMap): boolean {
  const keys = Object.keys(a);
  if (keys.length !== Object.keys(b).length) return false;
  return keys.every((key) => (b as Record<string, boolean | undefined>)[key] === (a as Record<string, boolean>)[key]);
}

export function samePageOrder(a: readonly number[], b: readonly number[]): boolean {
  return a.length === b.length && a.every((page, i) => page === b[i]);
}

/** Picked pages of a page map, ascending. */
export function pickedPages(map: PageMap): number[] {
  return Object.keys(map)
    .map(Number)
    .sort((a, b) => a - b);
}

// ---------------------------------------------------------------------------
// State
// ---------------------------------------------------------------------------

/** "partial": a run that produced some outputs while other files failed. */
export type DialogStatus = 'processing' | 'success' | 'partial' | 'error';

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

export interface CompressionSummary {
  id: string;
  fileName: string;
  result: CompressionResult;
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
  compressionResults: Record<string, StoredCompression>;
  compressionStatus: Record<string, CompressionStatusEntry>;
  compressionSummaries: CompressionSummary[];
  dialog: StatusDialogState;
}

const PAGE_SELECTION_MODES: ReadonlySet<OperationMode> = new Set(['extract', 'crop', 'rotate']);
const ACTIVE_FILE_MODES: ReadonlySet<OperationMode> = new Set(['extract', 'crop', 'reorder', 'rotate']);

export const usesPageSelection = (mode: OperationMode) => PAGE_SELECTION_MODES.has(mode);
export const usesActiveFile = (mode: OperationMode) => ACTIVE_FILE_MODES.has(mode);

const EMPTY_SELECTION: PageMap = Object.freeze({}) as PageMap;
const EMPTY_ORDER: number[] = Object.freeze([]) as unknown as number[];

export const closedDialog: StatusDialogState = {
  isOpen: false,
  status: 'processing',
  title: '',
  highlights: [],
  downloads: [],
};

export function createInitialState(initialMode: OperationMode = 'merge'): WorkspaceState {
  const optionsByMode = {} as Record<OperationMode, OperationOptions>;
  for (const mode of operationModes) optionsByMode[mode] = cloneOptions(defaultOptions[mode]);
  return {
    files: [],
    mode: initialMode,
    options: cloneOptions(optionsByMode[initialMode]),
    optionsByMode,
    isProcessing: false,
    activeFileIndex: 0,
    pageSelections: {},
    activeSelection: EMPTY_SELECTION,
    pageOrders: {},
    activeOrder: EMPTY_ORDER,
    pageCounts: {},
    fileProblems: {},
    compressionResults: {},
    compressionStatus: {},
    compressionSummaries: [],
    dialog: closedDialog,
  };
}

// ---------------------------------------------------------------------------
// Derived values
// ---------------------------------------------------------------------------

export function activeFile(state: WorkspaceState): File | null {
  if (usesActiveFile(state.mode)) return state.files[state.activeFileIndex] ?? null;
  return state.files[0] ?? null;
}

/** Why the engine cannot work on a queued file, once its inspection has answered. */
export function fileProblem(state: Pick<WorkspaceState, 'fileProblems'>, file: File): PdfProblem | undefined {
  return state.fileProblems[fileSignature(file)];
}

export function pageCountTotal(state: WorkspaceState): number {
  return state.files.reduce((sum, file) => sum + (state.pageCounts[fileSignature(file)] ?? 0), 0);
}

export function totalSizeBytes(state: WorkspaceState): number {
  return state.files.reduce((sum, file) => sum + file.size, 0);
}

export function pickedPageCount(state: WorkspaceState): number {
  const active = activeFile(state);
  const activeSignature = active && usesPageSelection(state.mode) ? fileSignature(active) : null;
  let total = 0;
  for (const [signature, map] of Object.entries(state.pageSelections)) {
    if (signature !== activeSignature) total += Object.keys(map).length;
  }
  if (activeSignature !== null) total += Object.keys(state.activeSelection).length;
  return total;
}

export function cropPreviewPage(state: WorkspaceState): number {
  if (state.mode !== 'crop') return 1;
  const pages = pickedPages(state.activeSelection);
  return pages.length > 0 ? pages[0] : 1;
}

/** The page map a page panel shows for a file. */
export function selectionFor(state: WorkspaceState, file: File): PageMap {
  if (usesPageSelection(state.mode) && activeFile(state) === file) return state.activeSelection;
  return state.pageSelections[fileSignature(file)] ?? EMPTY_SELECTION;
}

/** The order a page orderer starts from for a file, if it has one. */
export function orderFor(state: WorkspaceState, file: File): number[] | undefined {
  if (state.mode === 'reorder' && activeFile(state) === file && state.activeOrder.length > 0) return state.activeOrder;
  return state.pageOrders[fileSignature(file)];
}

export function executeDisabled(state: WorkspaceState): boolean {
  if (state.files.length === 0 || state.isProcessing) return true;
  return usesPageSelection(state.mode) && pickedPageCount(state) === 0;
}

// ---------------------------------------------------------------------------
// Transitions
// ---------------------------------------------------------------------------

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
  | { type: 'pageCount'; signature: string; count: number; problem?: PdfProblem }
  | { type: 'setProcessing'; value: boolean }
  | { type: 'openDialog'; content: DialogContent }
  | { type: 'closeDialog' }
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

/**
 * Applies one user action or answer to the workspace. Pure: the events and
 * toasts it asks for are returned, never raised here.
 */
export function transition(state: WorkspaceState, action: WorkspaceAction): Transition {
  const events: WorkspaceEvent[] = [];
  const toasts: WorkspaceToast[] = [];
  const track = (name: string, params?: Record<string, unknown>, label: OperationMode = state.mode) =>
    events.push(params ? { action: name, label, params } : { action: name, label });
  const next = reduce(state, action, track, toasts);
  return { state: next === state ? state : reconcile(next), events, toasts };
}

/** The state alone, for callers that need no side effects. */
export function workspaceReducer(state: WorkspaceState, action: WorkspaceAction): WorkspaceState {
  return transition(state, action).state;
}

type Track = (name: string, params?: Record<string, unknown>, label?: OperationMode) => void;

function reduce(state: WorkspaceState, action: WorkspaceAction, track: Track, toasts: WorkspaceToast[]): WorkspaceState {
  switch (action.type) {
    case 'filesSelected': {
      if (action.files.length === 0) return state;
      track('files_selected', { selection_count: action.files.length });
      const wantsImages = state.mode === 'imagesToPdf';
      const kept = action.files.filter(wantsImages ? isImageFile : isPdfFile);
      if (kept.length === 0) {
        track('file_rejected', {
          reason: wantsImages ? 'invalid_image' : 'invalid_pdf',
          selection_count: action.files.length,
        });
        toasts.push('invalidFile');
        return state;
      }
      const files = [...state.files, ...kept];
      track('files_added', { accepted_count: kept.length, previous_total: state.files.length, new_total: files.length });
      return { ...state, files, compressionSummaries: [] };
    }

    case 'removeFile': {
      const { index } = action;
      const removed = state.files[index];
      if (!removed) return state;
      const files = state.files.filter((_, i) => i !== index);
      track('file_removed', { index, previous_total: state.files.length, new_total: files.length });
      const signature = fileSignature(removed);
      const key = compressionCacheKey(removed, state.options);
      let activeFileIndex = state.activeFileIndex;
      if (usesActiveFile(state.mode)) {
        if (index === activeFileIndex) activeFileIndex = 0;
        else if (index < activeFileIndex) activeFileIndex -= 1;
      }
      return {
        ...state,
        files,
        activeFileIndex,
        pageSelections: without(state.pageSelections, signature),
        pageOrders: without(state.pageOrders, signature),
        compressionStatus: without(state.compressionStatus, key),
        compressionResults: without(state.compressionResults, key),
      };
    }

    case 'moveFile': {
      const { index, direction } = action;
      const to = direction === 'up' ? index - 1 : index + 1;
      if (!state.files[index] || to < 0 || to >= state.files.length) return state;
      const files = [...state.files];
      [files[index], files[to]] = [files[to], files[index]];
      track('file_reordered', { direction, from_index: index, to_index: to });
      return { ...state, files };
    }

    case 'clearFiles': {
      if (state.files.length > 0) track('files_cleared', { previous_total: state.files.length });
      return {
        ...state,
        files: [],
        activeFileIndex: 0,
        activeSelection: EMPTY_SELECTION,
        activeOrder: EMPTY_ORDER,
        pageSelections: {},
        pageOrders: {},
        compressionStatus: {},
        compressionResults: {},
        compressionSummaries: [],
      };
    }

    case 'selectActiveFile': {
      const { index } = action;
      const target = state.files[index];
      track('active_file_changed', {
        index,
        has_target: target !== undefined,
        changed: index !== state.activeFileIndex,
      });
      const signature = target ? fileSignature(target) : null;
      let { activeSelection, activeOrder } = state;
      if (usesPageSelection(state.mode)) {
        const stored = signature ? state.pageSelections[signature] : undefined;
        activeSelection = stored ? { ...stored } : EMPTY_SELECTION;
      } else if (state.mode === 'reorder') {
        const stored = signature ? state.pageOrders[signature] : undefined;
        activeOrder = stored ? [...stored] : EMPTY_ORDER;
      }
      return { ...state, activeFileIndex: index, activeSelection, activeOrder };
    }

    case 'pageSelect': {
      const { file, page, selected } = action;
      const position = state.files.indexOf(file);
      track(selected ? 'page_selected' : 'page_deselected', {
        page_number: page,
        file_index: position >= 0 ? position : undefined,
      });
      const wasActive = activeFile(state) === file;
      const activeFileIndex = position >= 0 && position !== state.activeFileIndex ? position : state.activeFileIndex;
      const signature = fileSignature(file);
      const pageSelections = withPage(state.pageSelections, signature, page, selected);
      let activeSelection = state.activeSelection;
      if (wasActive) {
        const changed = setPage(activeSelection, page, selected);
        if (!samePageSelection(changed, activeSelection)) activeSelection = changed;
      }
      if (
        activeFileIndex === state.activeFileIndex &&
        pageSelections === state.pageSelections &&
        activeSelection === state.activeSelection
      ) {
        return state;
      }
      return { ...state, activeFileIndex, pageSelections, activeSelection };
    }

    case 'orderChange': {
      const { file, order } = action;
      const position = state.files.indexOf(file);
      track('page_order_updated', {
        file_index: position >= 0 ? position : undefined,
        page_count: order.length,
      });
      const wasActive = activeFile(state) === file;
      const activeFileIndex = position >= 0 && position !== state.activeFileIndex ? position : state.activeFileIndex;
      const pageOrders = withOrder(state.pageOrders, fileSignature(file), order);
      let activeOrder = state.activeOrder;
      if (state.mode === 'reorder' && wasActive && !samePageOrder(activeOrder, order)) {
        activeOrder = order.length > 0 ? [...order] : EMPTY_ORDER;
      }
      return { ...state, activeFileIndex, pageOrders, activeOrder };
    }

    case 'storeOrder': {
      const pageOrders = withOrder(state.pageOrders, fileSignature(action.file), action.order);
      return pageOrders === state.pageOrders ? state : { ...state, pageOrders };
    }

    case 'optionsChange': {
      const changed = changedKeys(state.options, action.next);
      if (changed.length > 0) track('options_change', { changed_keys: changed.join(','), changed_count: changed.length });
      return withOptions(state, action.next);
    }

    case 'setOptions':
      return withOptions(state, action.next);

    case 'selectMode': {
      const next = action.mode;
      if (next === state.mode) return state;
      const optionsByMode = { ...state.optionsByMode, [state.mode]: cloneOptions(state.options) };
      const options = cloneOptions(optionsByMode[next] ?? defaultOptions[next]);
      const files = state.files.filter(next === 'imagesToPdf' ? isImageFile : isPdfFile);
      const first = files[0];
      const firstSignature = first ? fileSignature(first) : null;
      const storedSelection = firstSignature ? state.pageSelections[firstSignature] : undefined;
      const storedOrder = firstSignature ? state.pageOrders[firstSignature] : undefined;
      track('mode_change', { previous_mode: state.mode, file_count: state.files.length }, next);
      return {
        ...state,
        files: files.length === state.files.length ? state.files : files,
        mode: next,
        options,
        optionsByMode,
        activeFileIndex: 0,
        activeSelection: usesPageSelection(next) && storedSelection ? { ...storedSelection } : EMPTY_SELECTION,
        activeOrder: next === 'reorder' && storedOrder ? [...storedOrder] : EMPTY_ORDER,
        compressionSummaries: [],
        compressionStatus: {},
        compressionResults: {},
      };
    }

    case 'pageCount': {
      if (typeof action.count !== 'number' || Number.isNaN(action.count)) return state;
      const { signature, count, problem } = action;
      const sameCount = state.pageCounts[signature] === count;
      const sameProblem = state.fileProblems[signature] === problem;
      if (sameCount && sameProblem) return state;
      return {
        ...state,
        pageCounts: sameCount ? state.pageCounts : { ...state.pageCounts, [signature]: count },
        fileProblems: sameProblem
          ? state.fileProblems
          : problem
            ? { ...state.fileProblems, [signature]: problem }
            : without(state.fileProblems, signature),
      };
    }

    case 'setProcessing':
      return state.isProcessing === action.value ? state : { ...state, isProcessing: action.value };

    case 'openDialog':
      return { ...state, dialog: { ...action.content, isOpen: true } };

    case 'dialogProgress':
      // Progress belongs to a run under way; a dialog that shows an outcome keeps it.
      return state.dialog.status === 'processing' ? { ...state, dialog: { ...state.dialog, progress: action.progress } } : state;

    case 'closeDialog': {
      if (!state.dialog.isOpen) return state;
      track('status_dialog_close', { status: state.dialog.status, download_count: state.dialog.downloads.length });
      return { ...state, dialog: { ...state.dialog, isOpen: false } };
    }

    case 'compressionStatus': {
      const compressionStatus = { ...state.compressionStatus, [action.key]: action.status };
      // A stored result that is shown (or reused) again counts as recently used.
      const compressionResults =
        action.status.status === 'ready' ? touchCompressionResult(state.compressionResults, action.key) : state.compressionResults;
      return { ...state, compressionStatus, compressionResults };
    }

    case 'compressionResult':
      return {
        ...state,
        compressionResults: boundCompressionResults(
          { ...without(state.compressionResults, action.key), [action.key]: action.entry },
          liveCompressionKeys(state),
        ),
      };

    case 'dropCompressionResult':
      return action.key in state.compressionResults
        ? { ...state, compressionResults: without(state.compressionResults, action.key) }
        : state;

    case 'compressionSummaries':
      return { ...state, compressionSummaries: action.summaries };

    case 'removeCompressionSummary':
      return {
        ...state,
        compressionSummaries: state.compressionSummaries.filter((summary) => summary.id !== action.id),
      };
  }
}

/** The most bytes of compression results the page keeps; the least recently used go first. */
export const COMPRESSION_RESULTS_BYTE_LIMIT = 256 * 1024 * 1024;

/** The bytes a stored compression result holds. */
export function storedCompressionBytes(entry: StoredCompression): number {
  return entry.result.data?.byteLength ?? entry.result.processedSize ?? 0;
}

/** The keys of the queued files under the current options: never dropped, or their previews would run again. */
function liveCompressionKeys(state: WorkspaceState): Set<string> {
  return state.mode === 'compress' ? new Set(state.files.map((file) => compressionCacheKey(file, state.options))) : new Set();
}

/** Moves a stored result to the recent end (the map's key order is the order of use). */
function touchCompressionResult(results: Record<string, StoredCompression>, key: string): Record<string, StoredCompression> {
  if (!(key in results)) return results;
  const keys = Object.keys(results);
  if (keys[keys.length - 1] === key) return results;
  return { ...without(results, key), [key]: results[key] };
}

/**
 * Drops the least recently used results, oldest first, until the rest fit in
 * `limit` bytes; the results of `keep` stay whatever their size.
 */
export function boundCompressionResults(
  results: Record<string, StoredCompression>,
  keep: ReadonlySet<string>,
  limit = COMPRESSION_RESULTS_BYTE_LIMIT,
): Record<string, StoredCompression> {
  const keys = Object.keys(results);
  let total = keys.reduce((sum, key) => sum + storedCompressionBytes(results[key]), 0);
  if (total <= limit) return results;
  const bounded = { ...results };
  for (const key of keys) {
    if (total <= limit) break;
    if (keep.has(key)) continue;
    total -= storedCompressionBytes(bounded[key]);
    delete bounded[key];
  }
  return bounded;
}

function withOptions(state: WorkspaceState, next: OperationOptions): WorkspaceState {
  return {
    ...state,
    options: next,
    optionsByMode: { ...state.optionsByMode, [state.mode]: cloneOptions(next) },
  };
}

/** Keys whose JSON text differs between two options records, over the keys of both. */
export function changedKeys(current: OperationOptions, next: OperationOptions): string[] {
  const keys = new Set([...Object.keys(current), ...Object.keys(next)]);
  const text = (value: unknown) => JSON.stringify(value) ?? 'undefined';
  return [...keys].filter(
    (key) => text((current as Record<string, unknown>)[key]) !== text((next as Record<string, unknown>)[key]),
  );
}

function without<T>(map: Record<string, T>, key: string): Record<string, T> {
  if (!(key in map)) return map;
  const copy = { ...map };
  delete copy[key];
  return copy;
}

function setPage(map: PageMap, page: number, selected: boolean): PageMap {
  const copy: PageMap = { ...map };
  if (selected) copy[page] = true;
  else delete copy[page];
  return copy;
}

function withPage(maps: Record<string, PageMap>, signature: string, page: number, selected: boolean): Record<string, PageMap> {
  const current = maps[signature] ?? EMPTY_SELECTION;
  const changed = setPage(current, page, selected);
  if (samePageSelection(changed, current)) return maps;
  if (Object.keys(changed).length === 0) return without(maps, signature);
  return { ...maps, [signature]: changed };
}

function withOrder(orders: Record<string, number[]>, signature: string, order: number[]): Record<string, number[]> {
  if (order.length === 0) return without(orders, signature);
  const stored = orders[signature];
  if (stored && samePageOrder(stored, order)) return orders;
  return { ...orders, [signature]: [...order] };
}

/**
 * Keeps the per-file maps with the queue and the working copies with the
 * active file, after any change.
 */
function reconcile(state: WorkspaceState): WorkspaceState {
  const queued = new Set(state.files.map(fileSignature));
  const pageSelections = pruneTo(state.pageSelections, queued);
  const pageOrders = pruneTo(state.pageOrders, queued);

  const target = state.files[state.activeFileIndex] ?? state.files[0];
  const targetSignature = target ? fileSignature(target) : null;

  let activeSelection = state.activeSelection;
  if (usesPageSelection(state.mode)) {
    const stored = (targetSignature && pageSelections[targetSignature]) || EMPTY_SELECTION;
    if (!samePageSelection(activeSelection, stored)) activeSelection = stored === EMPTY_SELECTION ? stored : { ...stored };
  } else if (Object.keys(activeSelection).length > 0) {
    activeSelection = EMPTY_SELECTION;
  }

  let activeOrder = state.activeOrder;
  if (state.mode === 'reorder') {
    const stored = targetSignature ? pageOrders[targetSignature] : undefined;
    if (!stored) {
      if (activeOrder.length > 0) activeOrder = EMPTY_ORDER;
    } else if (!samePageOrder(activeOrder, stored)) {
      activeOrder = [...stored];
    }
  } else if (activeOrder.length > 0) {
    activeOrder = EMPTY_ORDER;
  }

  let compressionStatus = state.compressionStatus;
  if (Object.keys(compressionStatus).length > 0) {
    if (state.mode !== 'compress') {
      compressionStatus = {};
    } else {
      const live = new Set(state.files.map((file) => compressionCacheKey(file, state.options)));
      compressionStatus = pruneTo(compressionStatus, live);
    }
  }

  if (
    pageSelections === state.pageSelections &&
    pageOrders === state.pageOrders &&
    activeSelection === state.activeSelection &&
    activeOrder === state.activeOrder &&
    compressionStatus === state.compressionStatus
  ) {
    return state;
  }
  return { ...state, pageSelections, pageOrders, activeSelection, activeOrder, compressionStatus };
}

function pruneTo<T>(map: Record<string, T>, keep: ReadonlySet<string>): Record<string, T> {
  const keys = Object.keys(map);
  if (keys.every((key) => keep.has(key))) return map;
  const copy: Record<string, T> = {};
  for (const key of keys) if (keep.has(key)) copy[key] = map[key];
  return copy;
}
