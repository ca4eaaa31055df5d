'use client';

import { useCallback, useEffect, useRef, useState } from 'react';
import type { OperationMode } from '@/lib/engine/types';
import { trackEvent } from '@/lib/analytics';
import { inspectPdf, type PdfInspection } from '@/lib/engine';
import {
  createInitialState,
  fileSignature,
  isPdfFile,
  transition,
  type WorkspaceAction,
  type WorkspaceState,
  type WorkspaceToast,
} from './state';

export interface Workspace {
  state: WorkspaceState;
  /** The state of this very moment, including changes not yet drawn. */
  current: () => WorkspaceState;
  dispatch: (action: WorkspaceAction) => void;
  /** Reports an event of the workspace with category "processor" and the current mode. */
  trackProcessorEvent: (action: string, params?: Record<string, unknown>) => void;
  /** False once the workspace has gone away. */
  alive: () => boolean;
}

/**
 * Holds the workspace state. Every change is computed from the latest state
 * (not the last drawn one), so several changes reported in one go — "Select
 * all", a range typed in — and answers arriving in any order never undo
 * each other.
 */
export function useWorkspace(initialMode: OperationMode, onToast: (toast: WorkspaceToast) => void): Workspace {
  const [state, setState] = useState(() => createInitialState(initialMode));
  const latest = useRef(state);
  const mounted = useRef(true);
  // Documents were dropped: one more render is to come.
  const redrawPending = useRef(false);
  const toastRef = useRef(onToast);
  toastRef.current = onToast;

  useEffect(() => {
    mounted.current = true;
    return () => {
      mounted.current = false;
    };
  }, []);

  const dispatch = useCallback((action: WorkspaceAction) => {
    const step = transition(latest.current, action);
    if (step.state !== latest.current) {
      const dropped = droppedDocuments(latest.current, step.state);
      latest.current = step.state;
      if (mounted.current) setState(step.state);
      // Clear all drops several kinds in a row: one more render for all of them.
      if (dropped && !redrawPending.current) {
        redrawPending.current = true;
        setTimeout(() => {
          redrawPending.current = false;
          redrawOnce(latest, mounted, setState);
        }, 0);
      }
    }
    for (const event of step.events) {
      trackEvent({ action: event.action, category: 'processor', label: event.label, params: event.params });
    }
    for (const toast of step.toasts) toastRef.current(toast);
  }, []);

  const trackProcessorEvent = useCallback((action: string, params?: Record<string, unknown>) => {
    trackEvent({ action, category: 'processor', label: latest.current.mode, params });
  }, []);

  const current = useCallback(() => latest.current, []);
  const alive = useCallback(() => mounted.current, []);

  usePageCounts(state, dispatch, mounted);

  return { state, current, dispatch, trackProcessorEvent, alive };
}

/**
 * True when a change let go of every document the state held of one kind: the
 * stored compressions or their summaries (Clear all, a mode switch), or the
 * finished run's outputs kept for "Download again" (Clear all).
 */
export function droppedDocuments(before: WorkspaceState, after: WorkspaceState): boolean {
  const emptied = (was: number, now: number) => was > 0 && now === 0;
  return (
    emptied(Object.keys(before.compressionResults).length, Object.keys(after.compressionResults).length) ||
    emptied(before.compressionSummaries.length, after.compressionSummaries.length) ||
    emptied(before.dialog.downloads.length, after.dialog.downloads.length)
  );
}

/**
 * React keeps the previous render's state, and the closures made from it, until
 * the next render: one more render lets the next collection take the dropped
 * documents' bytes, rather than the first one after the next click. (In the
 * desktop window an output's bytes sit in the web view's network process until
 * the page's blob is collected.)
 */
function redrawOnce(
  latest: React.MutableRefObject<WorkspaceState>,
  mounted: React.MutableRefObject<boolean>,
  setState: (state: WorkspaceState) => void,
) {
  if (!mounted.current) return;
  latest.current = { ...latest.current };
  setState(latest.current);
}

/**
 * Asks the engine for the page count of every queued PDF without one, and
 * whether it can work on the file at all (encrypted, damaged). A newer batch
 * supersedes an older one; a request already in flight is shared rather than
 * asked twice.
 */
function usePageCounts(
  state: WorkspaceState,
  dispatch: (action: WorkspaceAction) => void,
  mounted: React.MutableRefObject<boolean>,
) {
  const batch = useRef(0);
  const inFlight = useRef(new Map<string, Promise<PdfInspection>>());
  const { files, pageCounts } = state;

  useEffect(() => {
    const id = ++batch.current;
    const asked = new Set<string>();
    for (const file of files) {
      const signature = fileSignature(file);
      if (!isPdfFile(file) || signature in pageCounts || asked.has(signature)) continue;
      asked.add(signature);
      let request = inFlight.current.get(signature);
      if (!request) {
        request = inspectPdf(file);
        inFlight.current.set(signature, request);
        const settle = () => inFlight.current.delete(signature);
        request.then(settle, settle);
      }
      request.then(
        ({ pageCount, problem, damagedPages }) => {
          if (id !== batch.current || !mounted.current || typeof pageCount !== 'number') return;
          dispatch({ type: 'pageCount', signature, count: pageCount, problem, damagedPages });
        },
        () => undefined,
      );
    }
  }, [files, pageCounts, dispatch, mounted]);
}
