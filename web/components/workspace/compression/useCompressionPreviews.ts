'use client';

import { useCallback, useEffect, useMemo, useRef } from 'react';
import { processPdf } from '@/lib/engine';
import type { CompressionResult, OperationOptions } from '@/lib/engine/types';
import { cloneOptions } from '../options/defaults';
import { PREVIEW_CONCURRENCY, createLimiter, type CompressionPreviewEntry } from './compressionPreview';
import {
  compressionCacheKey,
  fileSignature,
  optionsSignature,
  type StoredCompression,
} from '../state';
import type { Workspace } from '../useWorkspace';
import type { PreviewsUnderWay } from './previewsUnderWay';

const isPending = (status: string | undefined) => status === 'running' || status === 'waiting';

export interface CompressionPreviews {
  ensureCompressionPreview: (file: File) => void;
  retry: (entry: CompressionPreviewEntry) => void;
}

type Compress = (file: File, options: OperationOptions) => Promise<CompressionResult>;

/**
 * Starts the preview of one file under one options record, a few at a time:
 * its status goes from waiting to running to ready (or error), and the result
 * is stored under its key. A key is never compressed twice at once.
 */
function usePreviewRunner(workspace: Workspace, unknownError: string, compress: Compress, underWay?: PreviewsUnderWay) {
  const { current, dispatch, alive } = workspace;
  const limiter = useMemo(() => createLimiter(PREVIEW_CONCURRENCY), []);
  // Keys handed to the engine and not yet answered: never compressed twice at once,
  // even when their status was pruned meanwhile by a change of options.
  const inFlight = useRef(new Set<string>());
  // Keys among them whose compression has started (the rest wait for a slot).
  const started = useRef(new Set<string>());
  const errorText = useRef(unknownError);
  errorText.current = unknownError;
  const compressRef = useRef(compress);
  compressRef.current = compress;

  /** The limited job: null when the workspace went away, else the (possibly stored) result. */
  const compressInTurn = useCallback(
    async (file: File, key: string, own: OperationOptions): Promise<CompressionResult | null> => {
      if (!alive()) return null;
      const done = current().compressionResults[key];
      if (done) return done.result;
      started.current.add(key);
      dispatch({ type: 'compressionStatus', key, status: { status: 'running' } });
      const result = await compressRef.current(file, own);
      if (!alive()) return null;
      dispatch({
        type: 'compressionResult',
        key,
        entry: { result, fileSignature: fileSignature(file), optionsSignature: optionsSignature(own), generatedAt: Date.now() },
      });
      return result;
    },
    [current, dispatch, alive],
  );

  const runCompressionPreview = useCallback(
    (file: File, key: string, stored: StoredCompression | undefined, options: OperationOptions) => {
      if (stored) {
        dispatch({ type: 'compressionStatus', key, status: { status: 'ready' } });
        return;
      }
      if (isPending(current().compressionStatus[key]?.status) && inFlight.current.has(key)) return;
      if (inFlight.current.has(key)) {
        // Asked again while its status was pruned: it is computing or waiting still.
        dispatch({ type: 'compressionStatus', key, status: { status: started.current.has(key) ? 'running' : 'waiting' } });
        return;
      }
      // Waits for a free slot first; the card says so until the engine is asked.
      dispatch({ type: 'compressionStatus', key, status: { status: 'waiting' } });
      inFlight.current.add(key);
      // The key names these exact options; later changes of the options do not reach this preview.
      const own = cloneOptions(options);
      const preview = limiter(() => compressInTurn(file, key, own));
      underWay?.add(key, preview);
      void preview
        .then(
          (result) => {
            if (result && alive()) dispatch({ type: 'compressionStatus', key, status: { status: 'ready' } });
          },
          (error: unknown) => {
            if (!alive()) return;
            const message = error instanceof Error && error.message ? error.message : errorText.current;
            dispatch({ type: 'compressionStatus', key, status: { status: 'error', error: message } });
          },
        )
        .finally(() => {
          inFlight.current.delete(key);
          started.current.delete(key);
        });
    },
    [current, dispatch, alive, limiter, compressInTurn, underWay],
  );

  return { runCompressionPreview, inFlight };
}

/**
 * Compresses every queued file in the background under the current options,
 * a few at a time, storing each result under its key so the run and a return
 * to earlier options reuse it.
 */
export function useCompressionPreviews(
  workspace: Workspace,
  unknownError: string,
  compress: Compress = (file, options) => processPdf('compress', [file], options),
  underWay?: PreviewsUnderWay,
): CompressionPreviews {
  const { state, current, dispatch, trackProcessorEvent } = workspace;
  const { runCompressionPreview, inFlight } = usePreviewRunner(workspace, unknownError, compress, underWay);

  const ensureCompressionPreview = useCallback(
    (file: File) => {
      const latest = current();
      // Previews wait for the file's inspection: one the engine cannot handle (encrypted, damaged) gets none.
      const signature = fileSignature(file);
      if (!(signature in latest.pageCounts) || latest.fileProblems[signature]) return;
      const key = compressionCacheKey(file, latest.options);
      const status = latest.compressionStatus[key]?.status;
      const stored = latest.compressionResults[key];
      if (isPending(status) && inFlight.current.has(key)) return;
      if (status === 'ready' && stored) return;
      runCompressionPreview(file, key, stored, latest.options);
    },
    [current, runCompressionPreview, inFlight],
  );

  const { mode, files, options, isProcessing, pageCounts } = state;
  useEffect(() => {
    if (mode !== 'compress' || files.length === 0 || isProcessing) return;
    for (const file of files) ensureCompressionPreview(file);
  }, [mode, files, options, isProcessing, pageCounts, ensureCompressionPreview]);

  const retry = useCallback(
    (entry: CompressionPreviewEntry) => {
      dispatch({ type: 'dropCompressionResult', key: entry.key });
      dispatch({ type: 'compressionStatus', key: entry.key, status: { status: 'idle' } });
      const latest = current();
      const index = latest.files.findIndex((file) => compressionCacheKey(file, latest.options) === entry.key);
      trackProcessorEvent('compression_preview_retry', { has_target: index >= 0, file_index: index >= 0 ? index : undefined });
      if (index >= 0) ensureCompressionPreview(latest.files[index]);
    },
    [current, dispatch, trackProcessorEvent, ensureCompressionPreview],
  );

  return { ensureCompressionPreview, retry };
}
