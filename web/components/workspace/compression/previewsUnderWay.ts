import { OperationCancelled } from '@/lib/engine/progress';
import type { CompressionResult } from '@/lib/engine/types';

/**
 * The compression previews still computing, by compression key. A run started
 * meanwhile takes a preview's result for its key instead of compressing the
 * same file a second time beside it (a large scan would otherwise cost twice
 * the work just when the user is waiting for it).
 */
export class PreviewsUnderWay {
  private readonly pending = new Map<string, Promise<CompressionResult | null>>();

  /** Keeps `result` under `key` until it settles. */
  add(key: string, result: Promise<CompressionResult | null>): void {
    this.pending.set(key, result);
    const forget = () => {
      if (this.pending.get(key) === result) this.pending.delete(key);
    };
    result.then(forget, forget);
  }

  /**
   * What the preview of `key` comes to: its result, or null when no preview of
   * the key is computing, when it fails or when the workspace dropped it (the
   * caller then compresses the file itself). A cancelled `signal` ends the wait
   * with OperationCancelled; the preview itself goes on.
   */
  resultOf(key: string, signal?: AbortSignal): Promise<CompressionResult | null> {
    const pending = this.pending.get(key);
    if (!pending) return Promise.resolve(null);
    if (signal?.aborted) return Promise.reject(new OperationCancelled());
    return new Promise((resolve, reject) => {
      const stop = () => reject(new OperationCancelled());
      signal?.addEventListener('abort', stop, { once: true });
      pending.then(
        (result) => {
          signal?.removeEventListener('abort', stop);
          resolve(result);
        },
        () => {
          signal?.removeEventListener('abort', stop);
          resolve(null);
        },
      );
    });
  }
}
