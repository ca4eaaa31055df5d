import {
  EMPTY_ORDER,
  EMPTY_SELECTION,
  compressionCacheKey,
  fileSignature,
  isImageFile,
  isPdfFile,
  usesActiveFile,
  usesPageSelection,
  without,
} from './basics';
import type { ActionHandlers } from './types';

/** The queue: files added, removed, moved, cleared, made active, and what their inspection found. */
export const queueHandlers: Pick<
  ActionHandlers,
  'filesSelected' | 'removeFile' | 'moveFile' | 'clearFiles' | 'selectActiveFile' | 'pageCount'
> = {
  filesSelected(state, action, { track, toasts }) {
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
  },

  removeFile(state, { index }, { track }) {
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
  },

  moveFile(state, { index, direction }, { track }) {
    const to = direction === 'up' ? index - 1 : index + 1;
    if (!state.files[index] || to < 0 || to >= state.files.length) return state;
    const files = [...state.files];
    [files[index], files[to]] = [files[to], files[index]];
    track('file_reordered', { direction, from_index: index, to_index: to });
    return { ...state, files };
  },

  clearFiles(state, _action, { track }) {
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
  },

  selectActiveFile(state, { index }, { track }) {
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
  },

  pageCount(state, action) {
    if (typeof action.count !== 'number' || Number.isNaN(action.count)) return state;
    const { signature, count, problem } = action;
    const sameCount = state.pageCounts[signature] === count;
    const sameProblem = state.fileProblems[signature] === problem;
    const damaged = action.damagedPages ?? [];
    const sameDamage = (state.damagedPages[signature] ?? []).join() === damaged.join();
    if (sameCount && sameProblem && sameDamage) return state;
    return {
      ...state,
      damagedPages: sameDamage
        ? state.damagedPages
        : damaged.length > 0
          ? { ...state.damagedPages, [signature]: damaged }
          : without(state.damagedPages, signature),
      pageCounts: sameCount ? state.pageCounts : { ...state.pageCounts, [signature]: count },
      fileProblems: sameProblem
        ? state.fileProblems
        : problem
          ? { ...state.fileProblems, [signature]: problem }
          : without(state.fileProblems, signature),
    };
  },
};
