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

/**
 * Hands several downloads over at once. Answers one outcome per entry, in order:
 * the reason when that one could not be handed over. A rejection fails them all.
 */
export type HandOverMany = (entries: DownloadEntry[]) => Promise<readonly { error?: string }[]>;

/** Downloads waiting side by side go over together, up to these bounds (a bigger file goes alone). */
export interface Batching {
  handOver: HandOverMany;
  maxFiles: number;
  maxBytes: number;
}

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
   * or being handed over (the same blob under the same name) is not queued
   * twice: its pending delivery is shared. Settles once all of them have been handed over. Once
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
  /** Hands downloads waiting together over in one go; a hand-over of several counts as one of `concurrency`. */
  batching?: Batching;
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
 * delivery and the queue goes on with the next. With `batching`, the downloads
 * waiting when a hand-over starts go together, within its bounds.
 */
export function createDownloadQueue(
  handOver: HandOver,
  { spacingMs = 0, concurrency = 1, sleep = defaultSleep, now = () => Date.now(), batching }: DownloadQueueOptions = {},
): DownloadQueue {
  const waiting: Waiting[] = [];
  const inFlight = new Set<Waiting>();
  const listeners = new Set<() => void>();
  let draining = false;
  let wake: (() => void) | null = null;
  let lastStart = Number.NEGATIVE_INFINITY;

  const changed = () => listeners.forEach((listener) => listener());

  const settleOne = (item: Waiting, error?: unknown) => {
    inFlight.delete(item);
    if (error === undefined) {
      item.resolve({ entry: item.entry });
      return;
    }
    console.error(`Download of ${item.entry.fileName} failed:`, error);
    item.resolve({ entry: item.entry, error: reasonOf(error) });
  };

  const settle = async (items: Waiting[], handing: Promise<readonly { error?: string }[] | undefined>) => {
    try {
      const outcomes = await handing;
      items.forEach((item, i) => settleOne(item, outcomes?.[i]?.error));
    } catch (error) {
      items.forEach((item) => settleOne(item, error ?? 'unknown error'));
    }
  };

  /** The next downloads to hand over together: the first waiting one not dropped, and those after it within the bounds. */
  const takeNext = (): Waiting[] => {
    const group: Waiting[] = [];
    let bytes = 0;
    while (waiting.length > 0) {
      const item = waiting[0];
      if (item.signal?.aborted) {
        waiting.shift();
        item.resolve({ entry: item.entry, dropped: true });
        continue;
      }
      const size = item.entry.blob.size;
      if (group.length > 0 && (!batching || group.length >= batching.maxFiles || bytes + size > batching.maxBytes)) break;
      waiting.shift();
      group.push(item);
      bytes += size;
      if (!batching) break;
    }
    return group;
  };

  /** Waits out the spacing and starts one hand-over; answers its settling (wrapped, so it is not awaited here). */
  const begin = async (items: Waiting[]): Promise<{ settled: Promise<void> }> => {
    const gap = lastStart + spacingMs - now();
    if (gap > 0) await sleep(gap);
    lastStart = now();
    let handing: Promise<readonly { error?: string }[] | undefined>;
    try {
      handing =
        items.length > 1 && batching
          ? batching.handOver(items.map((item) => item.entry))
          : handOver(items[0].entry).then(() => undefined);
    } catch (error) {
      handing = Promise.reject(error);
    }
    return { settled: settle(items, handing) };
  };

  const drain = async () => {
    if (draining) return;
    draining = true;
    const underWay = new Set<Promise<void>>();
    while (waiting.length > 0 || underWay.size > 0) {
      if (waiting.length > 0 && underWay.size < concurrency) {
        const items = takeNext();
        // Counted as in flight before anyone hears of the change: the shell's count of the
        // files still to save must never dip below what is really left.
        items.forEach((item) => inFlight.add(item));
        changed();
        if (items.length === 0) continue;
        const { settled } = await begin(items);
        const handing: Promise<void> = settled.then(() => {
          underWay.delete(handing);
          changed();
        });
        underWay.add(handing);
        continue;
      }
      // Until one settles, or more downloads arrive for a free place.
      await Promise.race([...underWay, new Promise<void>((resolve) => (wake = resolve))]);
      wake = null;
    }
    draining = false;
  };

  const enqueue = (entry: DownloadEntry, signal?: AbortSignal): Promise<Delivery> => {
    const alike = (w: Waiting) => w.entry.blob === entry.blob && w.entry.fileName === entry.fileName && !w.signal;
    const same = signal ? undefined : (waiting.find(alike) ?? [...inFlight].find(alike));
    if (same) return same.done;
    let resolve!: (delivery: Delivery) => void;
    const done = new Promise<Delivery>((r) => (resolve = r));
    waiting.push({ entry, signal, done, resolve });
    return done;
  };

  return {
    add(entries, signal) {
      const deliveries = entries.map((entry) => enqueue(entry, signal));
      changed();
      if (draining) wake?.();
      else void drain();
      return Promise.all(deliveries);
    },
    pending: () => waiting.length + inFlight.size,
    subscribe(listener) {
      listeners.add(listener);
      return () => listeners.delete(listener);
    },
  };
}

function defaultSleep(ms: number): Promise<void> {
  return new Promise((resolve) => setTimeout(resolve, ms));
}
