'use client';

import { useCallback, useMemo, useRef } from 'react';
import { countPages, processPdf, toPdfBlob } from '@/lib/engine';
import type { MessageCatalog } from '@/lib/i18n/catalogs/types';
import type { NotificationsApi } from './notifications';
import { runOperation, takeSnapshot, type EngineCalls } from './run';
import { activeFile } from './state';
import type { Workspace } from './useWorkspace';

/** How long a download's object URL stays valid after its click. */
export const DOWNLOAD_URL_LIFETIME_MS = 60_000;

/**
 * Starts one download. The object URL is revoked later, not at the click:
 * the desktop web view reads it only after the click has returned.
 */
export function downloadBlob(blob: Blob, fileName: string): void {
  const url = URL.createObjectURL(blob);
  const link = document.createElement('a');
  link.href = url;
  link.download = fileName;
  link.rel = 'noopener';
  link.style.display = 'none';
  document.body.appendChild(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(url), DOWNLOAD_URL_LIFETIME_MS);
}

export const engineCalls: EngineCalls = {
  compress: (file, options) => processPdf('compress', [file], options),
  merge: (files, options) => processPdf('merge', files, options) as Promise<Blob>,
  split: (file, options) => processPdf('split', [file], options),
  single: (mode, file, options) => processPdf(mode, [file], options) as Promise<Blob>,
  pdfToImages: (file, options) => processPdf('pdfToImages', [file], options),
  imagesToPdf: (files, options) => processPdf('imagesToPdf', files, options),
  countPages: (file) => countPages(file),
  toPdfBlob: (bytes) => toPdfBlob(bytes),
};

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

  const executeOperation = useCallback(() => {
    const state = current();
    if (running.current || state.isProcessing) return;
    running.current = true;
    void runOperation(takeSnapshot(state, activeFile(state)), {
      engine: engineCalls,
      texts: texts.current,
      dispatch,
      track: trackProcessorEvent,
      toastError: notifications.error,
      download: downloadBlob,
      schedule: (fn, ms) => void setTimeout(fn, ms),
      wait: (ms) => new Promise((resolve) => setTimeout(resolve, ms)),
      now: () => performance.now(),
    }).finally(() => {
      running.current = false;
    });
  }, [current, dispatch, trackProcessorEvent, notifications]);

  const closeStatusDialog = useCallback(() => dispatch({ type: 'closeDialog' }), [dispatch]);

  const downloadAgain = useCallback(() => {
    const { downloads } = current().dialog;
    trackProcessorEvent('download_again', { download_count: downloads.length });
    for (const entry of downloads) downloadBlob(entry.blob, entry.fileName);
  }, [current, trackProcessorEvent]);

  const retry = useCallback(() => {
    trackProcessorEvent('operation_retry');
    closeStatusDialog();
    setTimeout(executeOperation, 0);
  }, [trackProcessorEvent, closeStatusDialog, executeOperation]);

  return useMemo(
    () => ({ executeOperation, closeStatusDialog, downloadAgain, retry }),
    [executeOperation, closeStatusDialog, downloadAgain, retry],
  );
}
