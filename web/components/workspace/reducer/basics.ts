import type { OperationMode, OperationOptions } from '@/lib/engine/types';
import { cloneOptions, defaultOptions, operationModes } from '../options/defaults';
import type { PageMap, StatusDialogState, WorkspaceState } from './types';

// ---------------------------------------------------------------------------
// Identities and file kinds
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

// ---------------------------------------------------------------------------
// Page maps and orders
// ---------------------------------------------------------------------------

export const EMPTY_SELECTION: PageMap = Object.freeze({}) as PageMap;
export const EMPTY_ORDER: number[] = Object.freeze([]) as unknown as number[];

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

export function setPage(map: PageMap, page: number, selected: boolean): PageMap {
  const copy: PageMap = { ...map };
  if (selected) copy[page] = true;
  else delete copy[page];
  return copy;
}

export function withPage(maps: Record<string, PageMap>, signature: string, page: number, selected: boolean): Record<string, PageMap> {
  const current = maps[signature] ?? EMPTY_SELECTION;
  const changed = setPage(current, page, selected);
  if (samePageSelection(changed, current)) return maps;
  if (Object.keys(changed).length === 0) return without(maps, signature);
  return { ...maps, [signature]: changed };
}

export function withOrder(orders: Record<string, number[]>, signature: string, order: number[]): Record<string, number[]> {
  if (order.length === 0) return without(orders, signature);
  const stored = orders[signature];
  if (stored && samePageOrder(stored, order)) return orders;
  return { ...orders, [signature]: [...order] };
}

// ---------------------------------------------------------------------------
// Records keyed by signature
// ---------------------------------------------------------------------------

/** The map without `key`; the same map when it has no such key. */
export function without<T>(map: Record<string, T>, key: string): Record<string, T> {
  if (!(key in map)) return map;
  const copy = { ...map };
  delete copy[key];
  return copy;
}

/** The map with only the keys of `keep`; the same map when nothing goes. */
export function pruneTo<T>(map: Record<string, T>, keep: ReadonlySet<string>): Record<string, T> {
  const keys = Object.keys(map);
  if (keys.every((key) => keep.has(key))) return map;
  const copy: Record<string, T> = {};
  for (const key of keys) if (keep.has(key)) copy[key] = map[key];
  return copy;
}

// ---------------------------------------------------------------------------
// The starting state
// ---------------------------------------------------------------------------

const PAGE_SELECTION_MODES: ReadonlySet<OperationMode> = new Set(['extract', 'crop', 'rotate']);
const ACTIVE_FILE_MODES: ReadonlySet<OperationMode> = new Set(['extract', 'crop', 'reorder', 'rotate']);

export const usesPageSelection = (mode: OperationMode) => PAGE_SELECTION_MODES.has(mode);
export const usesActiveFile = (mode: OperationMode) => ACTIVE_FILE_MODES.has(mode);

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
    damagedPages: {},
    compressionResults: {},
    compressionStatus: {},
    compressionSummaries: [],
    dialog: closedDialog,
  };
}
