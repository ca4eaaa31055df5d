import type { CompressionResult } from '@/lib/engine/types';

export { createLimiter } from '@/lib/engine/limiter';
import {
  compressionCacheKey,
  fileSignature,
  type CompressionFigures,
  type CompressionStatusKind,
  type WorkspaceState,
} from '../state';

/** A result's figures alone, for the views. */
export function figuresOf(result: CompressionResult | undefined): CompressionFigures | undefined {
  if (!result) return undefined;
  const { data: _bytes, ...figures } = result;
  return figures;
}

/** How many previews compress at the same time; the rest wait for a free slot. */
export const PREVIEW_CONCURRENCY = 2;

export interface CompressionPreviewEntry {
  key: string;
  file: File;
  index: number;
  status: CompressionStatusKind;
  error?: string;
  result?: CompressionFigures;
}

/** One entry per queued file in compress, in queue order; none in other modes. */
export function compressionPreviewEntries(state: WorkspaceState): CompressionPreviewEntry[] {
  if (state.mode !== 'compress') return [];
  return state.files.flatMap((file, index) => {
    // A file marked unusable has its mark in the queue, and no card (nor "Retry preview").
    if (state.fileProblems[fileSignature(file)]) return [];
    const key = compressionCacheKey(file, state.options);
    const status = state.compressionStatus[key];
    const result = figuresOf(state.compressionResults[key]?.result);
    let kind: CompressionStatusKind = status?.status ?? 'idle';
    if (kind === 'ready' && !result) kind = 'running';
    return [{ key, file, index, status: kind, error: status?.error, result }];
  });
}

/**
 * The size change as shown: "n% smaller", or the plain not-smaller text when
 * the output did not shrink (never a negative percentage).
 */
export function sizeChangeText(
  strings: { ratio: (percentage: string) => string; notSmaller: string },
  result: Pick<CompressionResult, 'originalSize' | 'processedSize' | 'notSmaller'>,
): string {
  if (result.notSmaller || !(result.processedSize < result.originalSize)) return strings.notSmaller;
  return strings.ratio(reductionText(result.originalSize, result.processedSize));
}

/** Reduction in percent with one decimal ("0.0" without an original size); may be negative. */
export function reductionText(original: number, processed: number): string {
  if (!(original > 0)) return '0.0';
  return (((original - processed) / original) * 100).toFixed(1);
}

export function savedBytes(original: number, processed: number): number {
  return Math.max(0, original - processed);
}

export function secondsText(ms: unknown): string {
  return typeof ms === 'number' && ms > 0 ? (ms / 1000).toFixed(1) : '0.0';
}

export interface CompressionTotals {
  count: number;
  original: number;
  processed: number;
  saved: number;
}

/** The totals box: only with more than one entry, all of them ready. */
export function compressionTotals(entries: readonly CompressionPreviewEntry[]): CompressionTotals | null {
  if (entries.length < 2 || !entries.every((entry) => entry.status === 'ready' && entry.result)) return null;
  let original = 0;
  let processed = 0;
  for (const entry of entries) {
    original += entry.result!.originalSize;
    processed += entry.result!.processedSize;
  }
  return { count: entries.length, original, processed, saved: savedBytes(original, processed) };
}
