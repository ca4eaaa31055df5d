import type { PdfProblem } from '@/lib/engine/types';
import { EMPTY_SELECTION, fileSignature, pickedPages, usesActiveFile, usesPageSelection } from './basics';
import type { PageMap, WorkspaceState } from './types';

export function activeFile(state: WorkspaceState): File | null {
  if (usesActiveFile(state.mode)) return state.files[state.activeFileIndex] ?? null;
  return state.files[0] ?? null;
}

/** Why the engine cannot work on a queued file, once its inspection has answered. */
export function fileProblem(state: Pick<WorkspaceState, 'fileProblems'>, file: File): PdfProblem | undefined {
  return state.fileProblems[fileSignature(file)];
}

/** The pages of a queued file whose content cannot be read in full; empty when none. */
export function fileDamagedPages(state: Pick<WorkspaceState, 'damagedPages'>, file: File): number[] {
  return state.damagedPages[fileSignature(file)] ?? [];
}

/** The queued files the engine can work on: those not marked encrypted or damaged. */
export function usableFiles(state: Pick<WorkspaceState, 'files' | 'fileProblems'>): File[] {
  return state.files.filter((file) => !state.fileProblems[fileSignature(file)]);
}

/** The pages a run can work on: files marked unusable are left out. */
export function pageCountTotal(state: WorkspaceState): number {
  return usableFiles(state).reduce((sum, file) => sum + (state.pageCounts[fileSignature(file)] ?? 0), 0);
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
