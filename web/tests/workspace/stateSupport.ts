import type { OperationMode } from '@/lib/engine/types';
import { createInitialState, transition, type WorkspaceAction, type WorkspaceState } from '@/components/workspace/state';

// Shared by the reducer's test files.
export const pdf = (name: string, size = 100, lastModified = 1) =>
  new File([new Uint8Array(size)], name, { type: 'application/pdf', lastModified });
export const png = (name: string, size = 50) => new File([new Uint8Array(size)], name, { type: 'image/png', lastModified: 2 });

/** Applies actions in order, collecting the events of every step. */
export function run(state: WorkspaceState, ...actions: WorkspaceAction[]) {
  const events: { action: string; label: string; params?: Record<string, unknown> }[] = [];
  const toasts: string[] = [];
  for (const action of actions) {
    const step = transition(state, action);
    state = step.state;
    events.push(...step.events);
    toasts.push(...step.toasts);
  }
  return { state, events, toasts };
}

export function withFiles(mode: OperationMode, files: File[]) {
  return run(createInitialState(mode), { type: 'filesSelected', files }).state;
}
