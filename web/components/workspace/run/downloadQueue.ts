import type { DownloadEntry } from '../state';

/**
 * Time between two downloads handed to a browser. Chromium drops a download
 * when the next one starts before it has taken the previous over: a burst of 35
 * kept 10, 20 a second kept 20 of 35, and 10 a second, enough on an idle
 * machine, lost one of 69 on a machine busy with other builds.
 */
export const BROWSER_DOWNLOAD_SPACING_MS = 150;

/**
 * Hands one download over. It settles once the download is out of the page's
 * hands: in the desktop window once the shell has written and named the file
 * (rejecting with the shell's reason when it could not), in a browser once the
 * browser has been given it.
 */
export type HandOver = (entry: DownloadEntry) => Promise<unknown>;

/** What became of one download: handed over, or the reason it was not. */
export interface Delivery {
  entry: DownloadEntry;
  error?: string;
  /** Not handed over: its run was cancelled first. */
  dropped?: boolean;
}

export interface DownloadQueue {
  /**
   * Appends downloads after everything added before. One that is still waiting
   * (the same blob under the same name) is not queued twice: its pending
   * delivery is shared. Settles once all of them have been handed over. Once
   * `signal` is cancelled, those not handed over yet are dropped.
   */
  add(entries: readonly DownloadEntry[], signal?: AbortSignal): Promise<Delivery[]>;
  /** Downloads added and not yet handed over, the one being handed over included. */
  pending(): number;
  /** Calls `listener` whenever `pending()` changes; returns the unsubscribe. */
  subscribe(listener: () => void): () => void;
}

export interface DownloadQueueOptions {
  /** Least time between the starts of two hand-overs; 0: back to back. */
  spacingMs?: number;
  /** Hand-overs under way at once; they start in the order the downloads were added. */
  concurrency?: number;
  sleep?: (ms: number) => Promise<void>;
  now?: () => number;
}

interface Waiting {
  entry: DownloadEntry;
  signal?: AbortSignal;
  done: Promise<Delivery>;
  resolve: (delivery: Delivery) => void;
}

function reasonOf(error: unknown): string {
  if (error instanceof Error) return error.message;
  return typeof error === 'string' && error ? error : 'unknown error';
}

/**
 * One queue per page: downloads are handed over in the order they were added,
 * at most `concurrency` at a time (a new one starts once one has settled), with
 * starts at least `spacingMs` apart. A download that fails is reported in its
 * delivery and the queue goes on with the next.
 */
export function createDownloadQueue(
  handOver: HandOver,
  { spacingMs = 0, concurrency = 1, sleep = defaultSleep, now = () => Date.now() }: DownloadQueueOptions = {},
): DownloadQueue {
  const waiting: Waiting[] = [];
  const listeners = new Set<() => void>();
  let active = 0;
  let draining = false;
  let lastStart = Number.NEGATIVE_INFINITY;

  const changed = () => listeners.forEach((listener) => listener());

  const settle = async (item: Waiting, handing: Promise<unknown>) => {
    try {
      await handing;
      item.resolve({ entry: item.entry });
    } catch (error) {
      console.error(`Download of ${item.entry.fileName} failed:`, error);
      item.resolve({ entry: item.entry, error: reasonOf(error) });
    }
  };

  /** Waits out the spacing and starts one hand-over; answers its settling (wrapped, so it is not awaited here). */
  const begin = async (item: Waiting): Promise<{ settled: Promise<void> }> => {
    const gap = lastStart + spacingMs - now();
    if (gap > 0) await sleep(gap);
    lastStart = now();
    let handing: Promise<unknown>;
    try {
      handing = handOver(item.entry);
    } catch (error) {
      handing = Promise.reject(error);
    }
    return { settled: settle(item, handing) };
  };

  const drain = async () => {
    if (draining) return;
    draining = true;
    const underWay = new Set<Promise<void>>();
    while (waiting.length > 0 || underWay.size > 0) {
      if (waiting.length > 0 && underWay.size < concurrency) {
        const item = waiting.shift()!;
        if (item.signal?.aborted) {
          item.resolve({ entry: item.entry, dropped: true });
          changed();
          continue;
        }
        active += 1;
        const { settled } = await begin(item);
        const handing: Promise<void> = settled.then(() => {
          active -= 1;
          underWay.delete(handing);
          changed();
        });
        underWay.add(handing);
        continue;
      }
      await Promise.race(underWay);
    }
    draining = false;
  };

  const enqueue = (entry: DownloadEntry, signal?: AbortSignal): Promise<Delivery> => {
    const same = waiting.find((w) => w.entry.blob === entry.blob && w.entry.fileName === entry.fileName && !w.signal);
    if (same && !signal) return same.done;
    let resolve!: (delivery: Delivery) => void;
    const done = new Promise<Delivery>((r) => (resolve = r));
    waiting.push({ entry, signal, done, resolve });
    return done;
  };

  return {
    add(entries, signal) {
      const deliveries = entries.map((entry) => enqueue(entry, signal));
      changed();
      void drain();
      return Promise.all(deliveries);
    },
    pending: () => waiting.length + active,
    subscribe(listener) {
      listeners.add(listener);
      return () => listeners.delete(listener);
    },
  };
}

function defaultSleep(ms: number): Promise<void> {
  return new Promise((resolve) => setTimeout(resolve, ms));
}
