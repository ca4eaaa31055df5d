'use client';

import { useCallback, useMemo, useRef } from 'react';
import { countPages, processPdf, releaseEngine, toPdfBlob } from '@/lib/engine';
import type { MessageCatalog } from '@/lib/i18n/catalogs/types';
import type { NotificationsApi } from '../status/notifications';
import { deliverDownloads } from './delivery';
import { runBegins } from './pageWork';
import { runOperation } from './runOperation';
import { takeSnapshot, type EngineCalls, type RunReport } from './snapshot';
import { activeFile, type DownloadEntry, type RunProgress, type WorkspaceAction } from '../state';
import type { Workspace } from '../useWorkspace';
import type { PreviewsUnderWay } from '../compression/previewsUnderWay';

/** The engine calls of one run; `signal` cancels the call under way. */
export function engineCallsFor(signal?: AbortSignal): EngineCalls {
  return {
    compress: (file, options) => processPdf('compress', [file], options, undefined, signal),
    merge: (files, options, onProgress) => processPdf('merge', files, options, onProgress, signal) as Promise<Blob>,
    split: (file, options, onProgress) => processPdf('split', [file], options, onProgress, signal),
    single: (mode, file, options) => processPdf(mode, [file], options, undefined, signal) as Promise<Blob>,
    pdfToImages: (file, options, onProgress) => processPdf('pdfToImages', [file], options, onProgress, signal),
    imagesToPdf: (files, options, onProgress) => processPdf('imagesToPdf', files, options, onProgress, signal),
    countPages: (file) => countPages(file),
    toPdfBlob: (bytes) => toPdfBlob(bytes),
  };
}

/** Progress reaches the dialog at most this often; a run over hundreds of pages stays cheap to draw. */
export const PROGRESS_INTERVAL_MS = 150;

/** Hands a run's progress to the dialog, the latest value at most every PROGRESS_INTERVAL_MS. */
export function progressReporter(dispatch: (action: WorkspaceAction) => void) {
  let latest: RunProgress | null = null;
  let timer: ReturnType<typeof setTimeout> | null = null;
  let last = -Infinity;
  const flush = () => {
    timer = null;
    if (!latest) return;
    last = Date.now();
    dispatch({ type: 'dialogProgress', progress: latest });
    latest = null;
  };
  return {
    report(progress: RunProgress) {
      latest = progress;
      if (timer) return;
      timer = setTimeout(flush, Math.max(0, last + PROGRESS_INTERVAL_MS - Date.now()));
    },
    stop() {
      if (timer) clearTimeout(timer);
      timer = null;
      latest = null;
    },
  };
}

export interface Runner {
  executeOperation: () => void;
  closeStatusDialog: () => void;
  downloadAgain: () => void;
  retry: () => void;
  /** Stops the run under way: the engine call stops, nothing more is handed over. */
  cancel: () => void;
  /** Opens the dialog of the run under way again after it was closed. */
  showProgress: () => void;
  /**
   * Lets go of what finished runs hold (Clear all): the outputs kept for "Retry"
   * and the engine's idle worker with its memory. A run under way keeps its own.
   */
  release: () => void;
}

export function useRunner(workspace: Workspace, notifications: NotificationsApi, catalog: MessageCatalog, previews?: PreviewsUnderWay): Runner {
  const { current, dispatch, trackProcessorEvent } = workspace;
  const texts = useRef(catalog.components.pdfProcessor);
  texts.current = catalog.components.pdfProcessor;
  // Guards against a second run started before the first one has been drawn (a double click).
  const running = useRef(false);
  // How the last run ended: what "Retry" runs again and keeps (nothing recorded: the whole queue, afresh).
  const lastReport = useRef<RunReport>({});
  const controller = useRef<AbortController | null>(null);
  // The "Download again" under way: a second press meanwhile adds nothing.
  const again = useRef<Promise<unknown> | null>(null);

  const run = useCallback(
    (retrying?: RunReport) => {
      const state = current();
      if (running.current || state.isProcessing) return;
      running.current = true;
      // A new run replaces the last one's outputs; only a retry builds on them.
      lastReport.current = {};
      const progress = progressReporter(dispatch);
      const cancel = new AbortController();
      controller.current = cancel;
      // Until its outputs are saved, the run is work that leaving the page would lose.
      const runEnds = runBegins();
      void runOperation(takeSnapshot(state, activeFile(state), retrying?.failedFiles), {
        engine: engineCallsFor(cancel.signal),
        signal: cancel.signal,
        carried: retrying?.carried,
        texts: texts.current,
        dispatch,
        track: trackProcessorEvent,
        toastError: notifications.error,
        deliver: deliverDownloads,
        wait: (ms) => new Promise((resolve) => setTimeout(resolve, ms)),
        now: () => performance.now(),
        progress: progress.report,
        previewResult: previews && ((key, signal) => previews.resultOf(key, signal)),
      })
        .then((report) => {
          lastReport.current = report;
        })
        .finally(() => {
          runEnds();
          progress.stop();
          running.current = false;
          if (controller.current === cancel) controller.current = null;
        });
    },
    [current, dispatch, trackProcessorEvent, notifications, previews],
  );

  const executeOperation = useCallback(() => run(), [run]);

  const closeStatusDialog = useCallback(() => dispatch({ type: 'closeDialog' }), [dispatch]);

  const downloadAgain = useCallback(() => {
    if (again.current) return;
    const { downloads } = current().dialog;
    trackProcessorEvent('download_again', { download_count: downloads.length });
    const delivering = deliverDownloads(downloads).finally(() => {
      if (again.current === delivering) again.current = null;
    });
    again.current = delivering;
  }, [current, trackProcessorEvent]);

  const retry = useCallback(() => {
    const report = lastReport.current;
    trackProcessorEvent('operation_retry', report.failedFiles ? { file_count: report.failedFiles.length } : undefined);
    closeStatusDialog();
    setTimeout(() => run(report), 0);
  }, [trackProcessorEvent, closeStatusDialog, run]);

  const cancel = useCallback(() => {
    if (!controller.current || controller.current.signal.aborted) return;
    dispatch({ type: 'cancelRequested' });
    controller.current.abort();
  }, [dispatch]);

  const showProgress = useCallback(() => dispatch({ type: 'reopenDialog' }), [dispatch]);

  const release = useCallback(() => {
    if (running.current) return;
    lastReport.current = {};
    dispatch({ type: 'releaseResults' });
    releaseEngine();
  }, [dispatch]);

  return useMemo(
    () => ({ executeOperation, closeStatusDialog, downloadAgain, retry, cancel, showProgress, release }),
    [executeOperation, closeStatusDialog, downloadAgain, retry, cancel, showProgress, release],
  );
}
