import { downloadQueue, shellDownloads } from './delivery';

/**
 * The work of the page that leaving it would cut short: files handed to the
 * download queue and not yet saved, and runs under way (a run lasts until its
 * outputs are saved). The desktop window's shell is told whether a run is under
 * way, so that closing the window asks while one computes, before any file exists.
 */
export interface PageWork {
  files: number;
  running: boolean;
}

let runs = 0;
const listeners = new Set<() => void>();

function changed() {
  shellDownloads()?.running?.(runs > 0);
  listeners.forEach((listener) => listener());
}

/** Counts a run as under way; the returned function ends it (once). */
export function runBegins(): () => void {
  runs += 1;
  changed();
  let ended = false;
  return () => {
    if (ended) return;
    ended = true;
    runs -= 1;
    changed();
  };
}

export function pageWork(): PageWork {
  return { files: typeof window === 'undefined' ? 0 : downloadQueue().pending(), running: runs > 0 };
}

export function hasPageWork(work: PageWork = pageWork()): boolean {
  return work.files > 0 || work.running;
}

/** Calls `listener` whenever the page's work changes; returns the unsubscribe. */
export function subscribePageWork(listener: () => void): () => void {
  listeners.add(listener);
  const unsubscribeQueue = typeof window === 'undefined' ? () => {} : downloadQueue().subscribe(listener);
  return () => {
    listeners.delete(listener);
    unsubscribeQueue();
  };
}
