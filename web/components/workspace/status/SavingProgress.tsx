'use client';

import { useEffect, useSyncExternalStore } from 'react';
import { addLeaveGuard } from '@/lib/leaveGuard';
import { downloadQueue } from '../run/delivery';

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
 * is open or not, and a question before anything leaves the page (a reload, a
 * navigation, the language switch).
 */
export function PendingSaves({ text, leaveQuestion }: { text: (n: number) => string; leaveQuestion: (n: number) => string }) {
  const pending = usePendingDownloads();
  useEffect(() => {
    if (pending === 0) return;
    const onBeforeUnload = (event: BeforeUnloadEvent) => {
      event.preventDefault();
      event.returnValue = '';
    };
    window.addEventListener('beforeunload', onBeforeUnload);
    const removeGuard = addLeaveGuard(() => leaveQuestion(pending));
    return () => {
      window.removeEventListener('beforeunload', onBeforeUnload);
      removeGuard();
    };
  }, [pending, leaveQuestion]);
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
