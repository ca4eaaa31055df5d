import {
  EMPTY_ORDER,
  EMPTY_SELECTION,
  fileSignature,
  pruneTo,
  samePageOrder,
  samePageSelection,
  usesPageSelection,
} from './basics';
import { liveCompressionKeys } from './compression';
import type { PageMap, WorkspaceState } from './types';

/** The working selection for the active file: a copy of the stored one, or none outside the selecting modes. */
function reconciledSelection(state: WorkspaceState, stored: PageMap | undefined): PageMap {
  const { activeSelection } = state;
  if (usesPageSelection(state.mode)) {
    const target = stored || EMPTY_SELECTION;
    if (samePageSelection(activeSelection, target)) return activeSelection;
    return target === EMPTY_SELECTION ? target : { ...target };
  }
  return Object.keys(activeSelection).length > 0 ? EMPTY_SELECTION : activeSelection;
}

/** The working order for the active file: a copy of the stored one, or none outside reorder. */
function reconciledOrder(state: WorkspaceState, stored: number[] | undefined): number[] {
  const { activeOrder } = state;
  if (state.mode === 'reorder') {
    if (!stored) return activeOrder.length > 0 ? EMPTY_ORDER : activeOrder;
    return samePageOrder(activeOrder, stored) ? activeOrder : [...stored];
  }
  return activeOrder.length > 0 ? EMPTY_ORDER : activeOrder;
}

/**
 * Keeps the per-file maps with the queue and the working copies with the
 * active file, after any change.
 */
export function reconcile(state: WorkspaceState): WorkspaceState {
  const queued = new Set(state.files.map(fileSignature));
  const pageSelections = pruneTo(state.pageSelections, queued);
  const pageOrders = pruneTo(state.pageOrders, queued);

  const target = state.files[state.activeFileIndex] ?? state.files[0];
  const targetSignature = target ? fileSignature(target) : null;
  const activeSelection = reconciledSelection(state, targetSignature ? pageSelections[targetSignature] : undefined);
  const activeOrder = reconciledOrder(state, targetSignature ? pageOrders[targetSignature] : undefined);

  let compressionStatus = state.compressionStatus;
  if (Object.keys(compressionStatus).length > 0) {
    compressionStatus = state.mode === 'compress' ? pruneTo(compressionStatus, liveCompressionKeys(state)) : {};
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
