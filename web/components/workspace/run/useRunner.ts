'use client';

import { useCallback, useMemo, useRef } from 'react';
import { countPages, processPdf, toPdfBlob } from '@/lib/engine';
import type { MessageCatalog } from '@/lib/i18n/catalogs/types';
import type { NotificationsApi } from '../status/notifications';
import { deliverDownloads } from './delivery';
import { runOperation } from './runOperation';
import { takeSnapshot, type EngineCalls } from './snapshot';
import { activeFile, type DownloadEntry, type RunProgress, type WorkspaceAction } from '../state';
import type { Workspace } from '../useWorkspace';

export const engineCalls: EngineCalls = {
  compress: (file, options) => processPdf('compress', [file], options),
  merge: (files, options, onProgress) => processPdf('merge', files, options, onProgress) as Promise<Blob>,
  split: (file, options, onProgress) => processPdf('split', [file], options, onProgress),
  single: (mode, file, options) => processPdf(mode, [file], options) as Promise<Blob>,
  pdfToImages: (file, options, onProgress) => processPdf('pdfToImages', [file], options, onProgress),
  imagesToPdf: (files, options, onProgress) => processPdf('imagesToPdf', files, options, onProgress),
  countPages: (file) => countPages(file),
  toPdfBlob: (bytes) => toPdfBlob(bytes),
};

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
}

export function useRunner(workspace: Workspace, notifications: NotificationsApi, catalog: MessageCatalog): Runner {
  const { current, dispatch, trackProcessorEvent } = workspace;
  const texts = useRef(catalog.components.pdfProcessor);
  texts.current = catalog.components.pdfProcessor;
  // Guards against a second run started before the first one has been drawn (a double click).
  const running = useRef(false);
  // The files that failed in the last run: what "Retry" runs again (none recorded: the whole queue).
  const failedFiles = useRef<File[] | undefined>(undefined);

  const run = useCallback(
    (only?: readonly File[]) => {
      const state = current();
      if (running.current || state.isProcessing) return;
      running.current = true;
      const progress = progressReporter(dispatch);
      void runOperation(takeSnapshot(state, activeFile(state), only), {
        engine: engineCalls,
        texts: texts.current,
        dispatch,
        track: trackProcessorEvent,
        toastError: notifications.error,
        deliver: deliverDownloads,
        wait: (ms) => new Promise((resolve) => setTimeout(resolve, ms)),
        now: () => performance.now(),
        progress: progress.report,
      })
        .then((report) => {
          failedFiles.current = report.failedFiles;
        })
        .finally(() => {
          progress.stop();
          running.current = false;
        });
    },
    [current, dispatch, trackProcessorEvent, notifications],
  );

  const executeOperation = useCallback(() => run(), [run]);

  const closeStatusDialog = useCallback(() => dispatch({ type: 'closeDialog' }), [dispatch]);

  const downloadAgain = useCallback(() => {
    const { downloads } = current().dialog;
    trackProcessorEvent('download_again', { download_count: downloads.length });
    void deliverDownloads(downloads);
  }, [current, trackProcessorEvent]);

  const retry = useCallback(() => {
    const only = failedFiles.current;
    trackProcessorEvent('operation_retry', only ? { file_count: only.length } : undefined);
    closeStatusDialog();
    setTimeout(() => run(only), 0);
  }, [trackProcessorEvent, closeStatusDialog, run]);

  return useMemo(
    () => ({ executeOperation, closeStatusDialog, downloadAgain, retry }),
    [executeOperation, closeStatusDialog, downloadAgain, retry],
  );
}
