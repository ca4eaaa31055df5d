import type { OperationOptions } from '@/lib/engine/types';
import { cloneOptions, defaultOptions } from '../options/defaults';
import { EMPTY_ORDER, EMPTY_SELECTION, fileSignature, isImageFile, isPdfFile, usesPageSelection } from './basics';
import type { ActionHandlers, WorkspaceState } from './types';

/** Keys whose JSON text differs between two options records, over the keys of both. */
export function changedKeys(current: OperationOptions, next: OperationOptions): string[] {
  const keys = new Set([...Object.keys(current), ...Object.keys(next)]);
  const text = (value: unknown) => JSON.stringify(value) ?? 'undefined';
  return [...keys].filter(
    (key) => text((current as Record<string, unknown>)[key]) !== text((next as Record<string, unknown>)[key]),
  );
}

function withOptions(state: WorkspaceState, next: OperationOptions): WorkspaceState {
  return {
    ...state,
    options: next,
    optionsByMode: { ...state.optionsByMode, [state.mode]: cloneOptions(next) },
  };
}

/** The mode and its options; each mode keeps its own options while another is shown. */
export const modeHandlers: Pick<ActionHandlers, 'optionsChange' | 'setOptions' | 'selectMode'> = {
  optionsChange(state, action, { track }) {
    const changed = changedKeys(state.options, action.next);
    if (changed.length > 0) track('options_change', { changed_keys: changed.join(','), changed_count: changed.length });
    return withOptions(state, action.next);
  },

  setOptions: (state, action) => withOptions(state, action.next),

  selectMode(state, action, { track }) {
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
  },
};
