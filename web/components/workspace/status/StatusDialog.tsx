'use client';

import { useId, useRef } from 'react';
import { createPortal } from 'react-dom';
import { CircleAlert, CircleCheck, CircleSlash, CircleX, LoaderCircle, X } from 'lucide-react';
import type { OperationMode } from '@/lib/engine/types';
import type { DialogHighlight, DialogStatus, RunProgress } from '../state';
import { RunProgressView, type ProgressTexts } from './RunProgressView';
import { SavingProgress } from './SavingProgress';
import { FeedbackPrompt } from './FeedbackPrompt';
import { ShareButton } from './ShareButton';
import { useModalFocus } from './useModalFocus';
import { useMounted } from './useMounted';

export interface DialogAction {
  label: string;
  onClick: () => void;
  variant?: 'primary' | 'secondary';
  disabled?: boolean;
}

export interface SharePrompt {
  dialogMessage: string;
  shareText: string;
  actionLabel: string;
  copiedLabel: string;
}

export interface StatusDialogProps {
  open: boolean;
  status: DialogStatus;
  title: string;
  description?: string;
  highlights?: DialogHighlight[];
  sharePrompt?: SharePrompt;
  actions?: DialogAction[];
  closeLabel: string;
  onClose: () => void;
  analyticsContext?: { mode?: OperationMode };
  /** While processing: where the run is, and the texts to say it. */
  progress?: RunProgress;
  progressTexts?: ProgressTexts;
}

const BADGE: Record<DialogStatus, string> = {
  processing: 'bg-blue-50 text-blue-700 ring-blue-200 dark:bg-blue-950 dark:text-blue-200 dark:ring-blue-800',
  success: 'bg-emerald-50 text-emerald-700 ring-emerald-200 dark:bg-emerald-950 dark:text-emerald-200 dark:ring-emerald-800',
  partial: 'bg-amber-50 text-amber-800 ring-amber-200 dark:bg-amber-950 dark:text-amber-200 dark:ring-amber-800',
  error: 'bg-rose-50 text-rose-700 ring-rose-200 dark:bg-rose-950 dark:text-rose-200 dark:ring-rose-800',
  cancelled: 'bg-slate-100 text-slate-700 ring-slate-300 dark:bg-slate-800 dark:text-slate-200 dark:ring-slate-600',
};

function StatusIcon({ status }: { status: DialogStatus }) {
  if (status === 'success') return <CircleCheck aria-hidden="true" className="h-4 w-4" />;
  if (status === 'error') return <CircleX aria-hidden="true" className="h-4 w-4" />;
  if (status === 'partial') return <CircleAlert aria-hidden="true" className="h-4 w-4" />;
  if (status === 'cancelled') return <CircleSlash aria-hidden="true" className="h-4 w-4" />;
  return <LoaderCircle aria-hidden="true" className="h-4 w-4 animate-spin" />;
}

export function StatusDialog(props: StatusDialogProps) {
  const mounted = useMounted();
  if (!mounted || !props.open) return null;
  return createPortal(<OpenStatusDialog {...props} />, document.body);
}

/** The outcome's lines; a failed file's line is marked. */
function Highlights({ highlights }: { highlights: DialogHighlight[] }) {
  return (
    <ul className="space-y-2" data-testid="status-dialog-highlights">
      {highlights.map((highlight, index) => (
        <li
          key={index}
          data-failed={highlight.failed ? 'true' : undefined}
          className={`flex flex-col gap-0.5 rounded-lg px-3 py-2 text-sm sm:flex-row sm:items-center sm:justify-between sm:gap-4 ${
            highlight.failed ? 'bg-rose-50 text-rose-800 dark:bg-rose-950/50 dark:text-rose-200' : 'bg-slate-50 dark:bg-slate-800/60'
          }`}
        >
          <span className={highlight.failed ? 'break-all font-medium' : 'text-slate-600 dark:text-slate-300'}>{highlight.label}</span>
          {highlight.value !== undefined && <span className="font-medium">{highlight.value}</span>}
        </li>
      ))}
    </ul>
  );
}

/** After a success: the invitation to share the site, and the feedback question. */
function SuccessExtras({ sharePrompt, mode }: { sharePrompt?: SharePrompt; mode?: OperationMode }) {
  return (
    <div className="space-y-4 border-t border-slate-100 pt-4 dark:border-slate-800">
      {sharePrompt && (
        <div className="flex flex-col gap-3 rounded-xl bg-emerald-50/60 p-3 sm:flex-row sm:items-center sm:justify-between dark:bg-emerald-950/40">
          <p className="text-sm text-slate-700 dark:text-slate-200">{sharePrompt.dialogMessage}</p>
          <ShareButton shareText={sharePrompt.shareText} actionLabel={sharePrompt.actionLabel} copiedLabel={sharePrompt.copiedLabel} />
        </div>
      )}
      <FeedbackPrompt operation={mode} />
    </div>
  );
}

/** The dialog's own buttons, then the close button. */
function ActionBar({ actions, closeLabel, onClose }: { actions: DialogAction[]; closeLabel: string; onClose: () => void }) {
  return (
    <div className="flex shrink-0 flex-wrap items-center justify-end gap-2 border-t border-slate-100 px-5 py-3 dark:border-slate-800">
      {actions.map((action) => (
        <button
          key={action.label}
          type="button"
          onClick={action.onClick}
          disabled={action.disabled}
          className={
            (action.variant === 'primary'
              ? 'btn-primary px-4 py-2'
              : 'rounded-lg border border-slate-300 bg-white px-4 py-2 font-medium text-slate-800 hover:bg-slate-50 disabled:cursor-not-allowed disabled:opacity-50 dark:border-slate-600 dark:bg-slate-800 dark:text-slate-100 dark:hover:bg-slate-700') +
            ' text-sm focus:outline-none focus-visible:ring-2 focus-visible:ring-emerald-500'
          }
        >
          {action.label}
        </button>
      ))}
      <button
        type="button"
        onClick={onClose}
        className="rounded-lg px-3 py-2 text-sm font-medium text-slate-600 transition hover:text-slate-900 focus:outline-none focus-visible:ring-2 focus-visible:ring-emerald-500 dark:text-slate-300 dark:hover:text-white"
      >
        {closeLabel}
      </button>
    </div>
  );
}

/** The dialog while it is shown: it holds the focus, the key listener and the page's scroll lock. */
function OpenStatusDialog({
  status,
  title,
  description,
  highlights = [],
  sharePrompt,
  actions = [],
  closeLabel,
  onClose,
  analyticsContext,
  progress,
  progressTexts,
}: StatusDialogProps) {
  const titleId = useId();
  const closeButton = useRef<HTMLButtonElement>(null);
  const box = useRef<HTMLDivElement>(null);
  const onCloseRef = useRef(onClose);
  onCloseRef.current = onClose;
  useModalFocus(box, closeButton, onCloseRef);

  return (
    <div
      className="fixed inset-0 z-[60] flex items-center justify-center bg-slate-900/50 p-4 backdrop-blur-sm"
      data-testid="status-dialog-backdrop"
      onClick={(event) => {
        if (event.target === event.currentTarget) onCloseRef.current();
      }}
    >
      <div
        role="dialog"
        aria-modal="true"
        aria-labelledby={titleId}
        data-status={status}
        ref={box}
        className="fade-in flex max-h-full w-full max-w-[36rem] flex-col rounded-2xl bg-white text-slate-900 shadow-2xl ring-1 ring-slate-200 dark:bg-slate-900 dark:text-slate-100 dark:ring-slate-700"
      >
        <div className="flex shrink-0 items-start justify-between gap-4 border-b border-slate-100 px-5 py-4 dark:border-slate-800">
          <span
            id={titleId}
            className={`inline-flex items-center gap-2 rounded-full px-3 py-1 text-sm font-semibold ring-1 ${BADGE[status]}`}
          >
            <StatusIcon status={status} />
            {title}
          </span>
          <button
            ref={closeButton}
            type="button"
            aria-label={closeLabel}
            onClick={() => onCloseRef.current()}
            className="rounded-full p-1.5 text-slate-500 transition hover:bg-slate-100 hover:text-slate-800 focus:outline-none focus-visible:ring-2 focus-visible:ring-emerald-500 dark:hover:bg-slate-800 dark:hover:text-slate-100"
          >
            <X aria-hidden="true" className="h-4 w-4" />
          </button>
        </div>

        {/* Only the body scrolls: the header's close button and the footer stay in view. */}
        <div className="min-h-0 flex-1 space-y-4 overflow-y-auto overscroll-contain px-5 py-4" data-testid="status-dialog-body">
          {description && <p className="text-sm text-slate-600 dark:text-slate-300">{description}</p>}
          {status === 'processing' && progressTexts && <RunProgressView progress={progress} texts={progressTexts} />}
          {status === 'processing' && progressTexts && progress?.saving && (
            <SavingProgress saving={progress.saving} text={progressTexts.saving} />
          )}
          {highlights.length > 0 && <Highlights highlights={highlights} />}
          {status === 'success' && <SuccessExtras sharePrompt={sharePrompt} mode={analyticsContext?.mode} />}
        </div>

        <ActionBar actions={actions} closeLabel={closeLabel} onClose={() => onCloseRef.current()} />
      </div>
    </div>
  );
}
