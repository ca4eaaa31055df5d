import type { DownloadEntry } from '../state';
import {
  BROWSER_DOWNLOAD_SPACING_MS,
  createDownloadQueue,
  type Batching,
  type Delivery,
  type DownloadQueue,
} from './downloadQueue';

/** How long a download's object URL stays valid after its click. */
export const DOWNLOAD_URL_LIFETIME_MS = 60_000;

/**
 * What the desktop window's shell gives its own pages: `save` writes one file
 * into the download folder and settles once it is named there (rejecting with
 * the reason it could not be saved); `pending` tells the shell how many files
 * the page still has to save, and `running` whether a run is under way, so
 * that closing the window can ask first.
 */
export interface ShellDownloads {
  save(blob: Blob, name: string): Promise<string>;
  /** Many files in one hand-over, each written and named on its own: one outcome per file, in order. */
  saveMany?(files: readonly { blob: Blob; name: string }[]): Promise<readonly ({ saved: string } | { error: string })[]>;
  pending(count: number): void;
  running?(underWay: boolean): void;
}

export function shellDownloads(): ShellDownloads | undefined {
  if (typeof window === 'undefined') return undefined;
  const api = (window as unknown as { orvaneDownloads?: ShellDownloads }).orvaneDownloads;
  return api && typeof api.save === 'function' ? api : undefined;
}

/**
 * Starts one browser download: a link to an object URL, clicked. The URL is
 * revoked later, not at the click: the browser reads it after the click returns.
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

/** Hand-overs to the desktop window's shell under way at once (it takes up to eight). */
export const SHELL_SAVES_AT_ONCE = 4;

/**
 * Bounds of one hand-over of many files: each hand-over costs the web view a
 * download of its own (tens of milliseconds to start), so the parts of a split go
 * over together; the bounds keep what Cancel can no longer stop small.
 */
export const SHELL_BATCH_FILES = 64;
export const SHELL_BATCH_BYTES = 32 << 20;

/**
 * The page's download queue for where it runs: in the desktop window files go
 * to the shell back to back, a few at a time, each counted once it is on disk;
 * in a browser one link is clicked every BROWSER_DOWNLOAD_SPACING_MS.
 */
export function createPageQueue(shell: ShellDownloads | undefined = shellDownloads()): DownloadQueue {
  if (!shell) {
    return createDownloadQueue(async (entry) => downloadBlob(entry.blob, entry.fileName), {
      spacingMs: BROWSER_DOWNLOAD_SPACING_MS,
    });
  }
  const saveMany = shell.saveMany?.bind(shell);
  const batching: Batching | undefined = saveMany && {
    handOver: async (entries) =>
      (await saveMany(entries.map((entry) => ({ blob: entry.blob, name: entry.fileName })))).map((outcome) =>
        'error' in outcome ? { error: outcome.error } : {},
      ),
    maxFiles: SHELL_BATCH_FILES,
    maxBytes: SHELL_BATCH_BYTES,
  };
  // A few hand-overs under way at once keep the shell and the web view busy between two.
  const queue = createDownloadQueue((entry) => shell.save(entry.blob, entry.fileName), {
    concurrency: SHELL_SAVES_AT_ONCE,
    batching,
  });
  queue.subscribe(() => shell.pending(queue.pending()));
  return queue;
}

let pageQueue: DownloadQueue | null = null;

/**
 * The page's one download queue: every output of a run, every "Download again"
 * and every summary card's download goes through it, one at a time.
 */
export function downloadQueue(): DownloadQueue {
  if (!pageQueue) pageQueue = createPageQueue();
  return pageQueue;
}

/** Hands downloads to the queue, after everything handed to it before; a cancelled `signal` drops those still waiting. */
export function deliverDownloads(entries: readonly DownloadEntry[], signal?: AbortSignal): Promise<Delivery[]> {
  return downloadQueue().add(entries, signal);
}
