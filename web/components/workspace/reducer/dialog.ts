import type { ActionHandlers } from './types';

/** A run under way and the status dialog that shows it. */
export const dialogHandlers: Pick<
  ActionHandlers,
  'setProcessing' | 'openDialog' | 'dialogProgress' | 'closeDialog' | 'reopenDialog' | 'cancelRequested' | 'releaseResults'
> = {
  setProcessing: (state, action) =>
    state.isProcessing === action.value ? state : { ...state, isProcessing: action.value },

  openDialog: (state, action) => ({ ...state, dialog: { ...action.content, isOpen: true } }),

  // Progress belongs to a run under way; a dialog that shows an outcome keeps it.
  dialogProgress: (state, action) =>
    state.dialog.status === 'processing' ? { ...state, dialog: { ...state.dialog, progress: action.progress } } : state,

  // The way back to a run's progress after its dialog was closed.
  reopenDialog: (state) => (state.dialog.isOpen ? state : { ...state, dialog: { ...state.dialog, isOpen: true } }),

  // Clear all: the outputs of a finished run go (and "Download again" with them); a run under way keeps its own.
  releaseResults: (state) =>
    state.isProcessing || state.dialog.downloads.length === 0
      ? state
      : { ...state, dialog: { ...state.dialog, downloads: [] } },

  cancelRequested: (state) =>
    state.dialog.status !== 'processing' || state.dialog.cancelling
      ? state
      : { ...state, dialog: { ...state.dialog, cancelling: true } },

  closeDialog(state, _action, { track }) {
    if (!state.dialog.isOpen) return state;
    track('status_dialog_close', { status: state.dialog.status, download_count: state.dialog.downloads.length });
    return { ...state, dialog: { ...state.dialog, isOpen: false } };
  },
};
