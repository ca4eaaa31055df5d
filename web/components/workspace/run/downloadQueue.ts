import type { DownloadEntry } from '../state';

/**
 * Time between two downloads handed to the web view. Chromium drops
 * programmatic downloads beyond about ten a second (a burst of 35 kept 10,
 * 20 a second kept 20 of 35, 10 a second kept all); the desktop web view keeps
 * only the last of several started together. Four a second leaves room for both.
 */
export const DOWNLOAD_SPACING_MS = 250;

export interface DownloadQueue {
  /**
   * Appends downloads, kept in order after everything added before. The
   * promise settles once the last of them has been handed over. Once
   * `signal` is cancelled, those not handed over yet are dropped.
   */
  add(entries: readonly DownloadEntry[], signal?: AbortSignal): Promise<void>;
  /** Downloads added but not yet handed over. */
  pending(): number;
}

export interface DownloadQueueOptions {
  spacingMs?: number;
  sleep?: (ms: number) => Promise<void>;
  now?: () => number;
}

/**
 * One paced queue: downloads are handed over one at a time, in the order they
 * were added, at least `spacingMs` apart. A download that cannot be started
 * is logged and the queue goes on with the next.
 */
export function createDownloadQueue(
  start: (entry: DownloadEntry) => void,
  { spacingMs = DOWNLOAD_SPACING_MS, sleep = defaultSleep, now = () => Date.now() }: DownloadQueueOptions = {},
): DownloadQueue {
  let tail: Promise<void> = Promise.resolve();
  let waiting = 0;
  let lastStart = Number.NEGATIVE_INFINITY;

  const handOver = async (entry: DownloadEntry, signal?: AbortSignal) => {
    if (signal?.aborted) {
      waiting -= 1;
      return;
    }
    const gap = lastStart + spacingMs - now();
    if (gap > 0) await sleep(gap);
    if (signal?.aborted) {
      waiting -= 1;
      return;
    }
    try {
      start(entry);
    } catch (error) {
      console.error(`Download of ${entry.fileName} could not be started:`, error);
    }
    lastStart = now();
    waiting -= 1;
  };

  return {
    add(entries, signal) {
      for (const entry of entries) {
        waiting += 1;
        tail = tail.then(() => handOver(entry, signal));
      }
      return tail;
    },
    pending: () => waiting,
  };
}

function defaultSleep(ms: number): Promise<void> {
  return new Promise((resolve) => setTimeout(resolve, ms));
}
