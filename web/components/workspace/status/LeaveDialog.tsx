'use client';

import { useEffect, useId, useRef, useState, useSyncExternalStore } from 'react';
import { createPortal } from 'react-dom';
import type { PdfProcessorMessages } from '@/lib/i18n/catalogs/types';
import { setLeaveAsker } from '@/lib/leaveGuard';
import { hasPageWork, pageWork, subscribePageWork, type PageWork } from '../run/pageWork';
import { useModalFocus } from './useModalFocus';

export type LeaveTexts = Pick<
  PdfProcessorMessages['statusDialog'],
  'leavePending' | 'leaveRunning' | 'leaveDetail' | 'stayLabel' | 'leaveLabel' | 'leavingWhenSaved' | 'leaveNowLabel' | 'leaveNowLoses'
>;

/** Asking: the question is open; finishing: the user chose to leave once the work is done. */
type Phase = 'asking' | 'finishing';

// A snapshot that keeps its identity while nothing changes, as useSyncExternalStore wants.
let lastWork: PageWork = { files: 0, running: false };
function currentWork(): PageWork {
  const work = pageWork();
  if (work.files !== lastWork.files || work.running !== lastWork.running) lastWork = work;
  return lastWork;
}
const noWork = (): PageWork => ({ files: 0, running: false });

/**
 * The question asked when the application itself would leave the page (the
 * language switch) while files are being saved or a run is under way. It is
 * the page's own dialog, so the page keeps working (saving) while it is open.
 * "Leave" finishes the work first, with its progress in view, and offers to
 * leave at once, naming what that loses; work that ends while the question is
 * open lets the page go, as the user asked.
 */
export function LeaveDialog({ texts }: { texts: LeaveTexts }) {
  const [request, setRequest] = useState<{ leave: () => void; phase: Phase } | null>(null);
  const work = useSyncExternalStore(subscribePageWork, currentWork, noWork);

  useEffect(
    () =>
      setLeaveAsker((leave) => {
        if (!hasPageWork()) return false;
        setRequest((open) => open ?? { leave, phase: 'asking' });
        return true;
      }),
    [],
  );

  const done = request !== null && !hasPageWork(work);
  useEffect(() => {
    if (!done || !request) return;
    setRequest(null);
    request.leave();
  }, [done, request]);

  if (!request || done || typeof document === 'undefined') return null;
  return createPortal(
    <OpenLeaveDialog
      texts={texts}
      work={work}
      phase={request.phase}
      onStay={() => setRequest(null)}
      onLeave={() => setRequest({ ...request, phase: 'finishing' })}
      onLeaveNow={() => {
        setRequest(null);
        request.leave();
      }}
    />,
    document.body,
  );
}

interface OpenProps {
  texts: LeaveTexts;
  work: PageWork;
  phase: Phase;
  onStay: () => void;
  onLeave: () => void;
  onLeaveNow: () => void;
}

const BUTTON =
  'rounded-lg px-4 py-2 text-sm font-medium focus:outline-none focus-visible:ring-2 focus-visible:ring-emerald-500';
const SECONDARY = `${BUTTON} border border-slate-300 bg-white text-slate-800 hover:bg-slate-50 dark:border-slate-600 dark:bg-slate-800 dark:text-slate-100 dark:hover:bg-slate-700`;

function OpenLeaveDialog({ texts, work, phase, onStay, onLeave, onLeaveNow }: OpenProps) {
  const titleId = useId();
  const box = useRef<HTMLDivElement>(null);
  const first = useRef<HTMLButtonElement>(null);
  // Escape stays on the page, whatever the phase.
  const onEscape = useRef(onStay);
  onEscape.current = onStay;
  useModalFocus(box, first, onEscape);

  const question = work.files > 0 ? texts.leavePending(work.files) : texts.leaveRunning;
  return (
    <div className="fixed inset-0 z-[80] flex items-center justify-center bg-slate-900/50 p-4">
      <div
        ref={box}
        role="alertdialog"
        aria-modal="true"
        aria-labelledby={titleId}
        data-testid="leave-dialog"
        data-phase={phase}
        className="w-full max-w-md space-y-3 rounded-2xl bg-white p-5 shadow-xl dark:bg-slate-900"
      >
        <h2 id={titleId} className="text-base font-semibold text-slate-900 dark:text-slate-100">
          {phase === 'asking' ? question : texts.leavingWhenSaved(work.files)}
        </h2>
        <p className="text-sm text-slate-600 dark:text-slate-300" aria-live="polite">
          {phase === 'asking' ? texts.leaveDetail : texts.leaveNowLoses(work.files)}
        </p>
        <div className="flex flex-wrap justify-end gap-2 pt-2">
          <button ref={first} type="button" data-testid="leave-stay" onClick={onStay} className={SECONDARY}>
            {texts.stayLabel}
          </button>
          {phase === 'asking' ? (
            <button type="button" data-testid="leave-confirm" onClick={onLeave} className={`${BUTTON} btn-primary`}>
              {texts.leaveLabel}
            </button>
          ) : (
            <button type="button" data-testid="leave-now" onClick={onLeaveNow} className={`${BUTTON} bg-rose-600 text-white hover:bg-rose-700`}>
              {texts.leaveNowLabel}
            </button>
          )}
        </div>
      </div>
    </div>
  );
}
