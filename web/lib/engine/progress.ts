// Progress of long operations: item i of n, reported to whoever asked for it.
import type { EngineProgress, ProgressCallback } from './types';

/**
 * Tells `onProgress` (when given) that item `current` of `total` is under way.
 * A listener that throws never disturbs the operation.
 */
export function reportProgress(
  onProgress: ProgressCallback | undefined,
  unit: EngineProgress['unit'],
  current: number,
  total: number,
): void {
  if (!onProgress) return;
  try {
    onProgress({ unit, current, total });
  } catch {
    // the operation goes on whatever the listener does
  }
}
