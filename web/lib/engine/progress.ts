// Progress of long operations: item i of n, reported to whoever asked for it.
// The progress points are also where a cancelled request stops.
import { PlainError } from './failures';
import type { EngineProgress, ProgressCallback } from './types';

/** A request stopped because its caller cancelled it; nothing of it is answered. */
export class OperationCancelled extends PlainError {
  constructor() {
    super('cancelled');
    this.name = 'OperationCancelled';
  }
}

/** True for the cancel error, also for one whose class was lost on the way (a clone). */
export function isCancelled(error: unknown): boolean {
  return error instanceof OperationCancelled || (error instanceof Error && error.name === 'OperationCancelled');
}

/**
 * Tells `onProgress` (when given) that item `current` of `total` is under way.
 * A listener that throws never disturbs the operation, except with the cancel
 * error: that one stops it here.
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
  } catch (error) {
    if (isCancelled(error)) throw error;
    // the operation goes on whatever else the listener does
  }
}

/** A progress listener that stops the operation once `cancelled()` is true, and otherwise passes progress on. */
export function stoppingWhen(cancelled: () => boolean, onProgress?: ProgressCallback): ProgressCallback {
  return (progress) => {
    if (cancelled()) throw new OperationCancelled();
    onProgress?.(progress);
  };
}
