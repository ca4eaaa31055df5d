import { compressionCacheKey, without } from './basics';
import type { ActionHandlers, StoredCompression, WorkspaceState } from './types';

/** The most bytes of compression results the page keeps; the least recently used go first. */
export const COMPRESSION_RESULTS_BYTE_LIMIT = 256 * 1024 * 1024;

/** The bytes a stored compression result holds. */
export function storedCompressionBytes(entry: StoredCompression): number {
  return entry.result.data?.byteLength ?? entry.result.processedSize ?? 0;
}

/** The keys of the queued files under the current options: never dropped, or their previews would run again. */
export function liveCompressionKeys(state: WorkspaceState): Set<string> {
  return state.mode === 'compress' ? new Set(state.files.map((file) => compressionCacheKey(file, state.options))) : new Set();
}

/** Moves a stored result to the recent end (the map's key order is the order of use). */
function touchCompressionResult(results: Record<string, StoredCompression>, key: string): Record<string, StoredCompression> {
  if (!(key in results)) return results;
  const keys = Object.keys(results);
  if (keys[keys.length - 1] === key) return results;
  return { ...without(results, key), [key]: results[key] };
}

/**
 * Drops the least recently used results, oldest first, until the rest fit in
 * `limit` bytes; the results of `keep` stay whatever their size.
 */
export function boundCompressionResults(
  results: Record<string, StoredCompression>,
  keep: ReadonlySet<string>,
  limit = COMPRESSION_RESULTS_BYTE_LIMIT,
): Record<string, StoredCompression> {
  const keys = Object.keys(results);
  let total = keys.reduce((sum, key) => sum + storedCompressionBytes(results[key]), 0);
  if (total <= limit) return results;
  const bounded = { ...results };
  for (const key of keys) {
    if (total <= limit) break;
    if (keep.has(key)) continue;
    total -= storedCompressionBytes(bounded[key]);
    delete bounded[key];
  }
  return bounded;
}

/** The compression previews, their stored results and the summaries of the last run. */
export const compressionHandlers: Pick<
  ActionHandlers,
  'compressionStatus' | 'compressionResult' | 'dropCompressionResult' | 'compressionSummaries' | 'removeCompressionSummary'
> = {
  compressionStatus(state, action) {
    const compressionStatus = { ...state.compressionStatus, [action.key]: action.status };
    // A stored result that is shown (or reused) again counts as recently used.
    const compressionResults =
      action.status.status === 'ready' ? touchCompressionResult(state.compressionResults, action.key) : state.compressionResults;
    return { ...state, compressionStatus, compressionResults };
  },

  compressionResult: (state, action) => ({
    ...state,
    compressionResults: boundCompressionResults(
      { ...without(state.compressionResults, action.key), [action.key]: action.entry },
      liveCompressionKeys(state),
    ),
  }),

  dropCompressionResult: (state, action) =>
    action.key in state.compressionResults
      ? { ...state, compressionResults: without(state.compressionResults, action.key) }
      : state,

  compressionSummaries: (state, action) => ({ ...state, compressionSummaries: action.summaries }),

  removeCompressionSummary: (state, action) => ({
    ...state,
    compressionSummaries: state.compressionSummaries.filter((summary) => summary.id !== action.id),
  }),
};
