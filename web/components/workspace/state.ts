// The workspace state and its one pure transition. Everything the views, the
// runner and the previews read about the workspace comes from here; the
// pieces live in reducer/ (types, the starting state, derived values, and one
// handler per family of actions).
import { compressionHandlers } from './reducer/compression';
import { dialogHandlers } from './reducer/dialog';
import { modeHandlers } from './reducer/modeOptions';
import { pageHandlers } from './reducer/pages';
import { queueHandlers } from './reducer/queue';
import { reconcile } from './reducer/reconcile';
import type { ActionHandlers, Effects, Transition, WorkspaceAction, WorkspaceState } from './reducer/types';

export type * from './reducer/types';
export {
  closedDialog,
  compressionCacheKey,
  createId,
  createInitialState,
  fileSignature,
  formatFileSize,
  isImageFile,
  isPdfFile,
  optionsSignature,
  pickedPages,
  samePageOrder,
  samePageSelection,
  usesActiveFile,
  usesPageSelection,
} from './reducer/basics';
export * from './reducer/derived';
export { COMPRESSION_RESULTS_BYTE_LIMIT, boundCompressionResults, storedCompressionBytes } from './reducer/compression';
export { changedKeys } from './reducer/modeOptions';

const handlers: ActionHandlers = {
  ...queueHandlers,
  ...pageHandlers,
  ...modeHandlers,
  ...dialogHandlers,
  ...compressionHandlers,
};

function reduce(state: WorkspaceState, action: WorkspaceAction, effects: Effects): WorkspaceState {
  const handle = handlers[action.type] as (state: WorkspaceState, action: WorkspaceAction, effects: Effects) => WorkspaceState;
  return handle(state, action, effects);
}

/**
 * Applies one user action or answer to the workspace. Pure: the events and
 * toasts it asks for are returned, never raised here.
 */
export function transition(state: WorkspaceState, action: WorkspaceAction): Transition {
  const events: Transition['events'] = [];
  const toasts: Transition['toasts'] = [];
  const track: Effects['track'] = (name, params, label = state.mode) =>
    events.push(params ? { action: name, label, params } : { action: name, label });
  const next = reduce(state, action, { track, toasts });
  return { state: next === state ? state : reconcile(next), events, toasts };
}

/** The state alone, for callers that need no side effects. */
export function workspaceReducer(state: WorkspaceState, action: WorkspaceAction): WorkspaceState {
  return transition(state, action).state;
}
