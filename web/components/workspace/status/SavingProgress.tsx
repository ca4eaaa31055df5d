'use client';

import { useEffect, useSyncExternalStore } from 'react';
import { isLeaving } from '@/lib/leaveGuard';
import { downloadQueue } from '../run/delivery';
import { pageWork, subscribePageWork } from '../run/pageWork';

/** The dialog's line while a run's outputs are saved: the one being saved, of all. */
export function SavingProgress({ saving, text }: { saving: { saved: number; total: number }; text: (current: number, total: number) => string }) {
  const { saved, total } = saving;
  return (
    <p
      className="text-sm font-medium text-slate-700 dark:text-slate-200"
      aria-live="polite"
      data-testid="saving-progress"
      data-saved={saved}
      data-total={total}
    >
      {text(Math.min(saved + 1, total), total)}
    </p>
  );
}

const serverPending = () => 0;

/** Files handed to the download queue and not yet out of the page's hands. */
export function usePendingDownloads(): number {
  const queue = typeof window === 'undefined' ? null : downloadQueue();
  return useSyncExternalStore(
    (listener) => (queue ? queue.subscribe(listener) : () => {}),
    () => (queue ? queue.pending() : 0),
    serverPending,
  );
}

/**
 * While files are still to be saved: their count, in view whether the dialog
 * is open or not. While files are pending or a run is under way, the page's
 * unload question guards a reload or a navigation the page did not start; the
 * application's own (the language switch) asks in its own dialog instead.
 */
export function PendingSaves({ text }: { text: (n: number) => string }) {
  const pending = usePendingDownloads();
  const running = useSyncExternalStore(subscribePageWork, () => pageWork().running, () => false);
  const busy = pending > 0 || running;
  useEffect(() => {
    if (!busy) return;
    const onBeforeUnload = (event: BeforeUnloadEvent) => {
      if (isLeaving()) return;
      event.preventDefault();
      event.returnValue = '';
    };
    window.addEventListener('beforeunload', onBeforeUnload);
    return () => window.removeEventListener('beforeunload', onBeforeUnload);
  }, [busy]);
  if (pending === 0) return null;
  return (
    <div
      role="status"
      data-testid="pending-saves"
      data-pending={pending}
      className="fixed bottom-10 left-4 z-[70] rounded-full bg-slate-900/90 px-4 py-2 text-sm font-medium text-white shadow-lg dark:bg-slate-100/90 dark:text-slate-900"
    >
      {text(pending)}
    </div>
  );
}
