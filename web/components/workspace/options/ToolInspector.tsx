'use client';

import type { ReactNode } from 'react';
import { ArrowRight, LoaderCircle, SlidersVertical } from 'lucide-react';
import type { OperationMode, OperationOptions } from '@/lib/engine/types';
import { useMessageCatalog } from '@/lib/i18n/LocaleProvider';
import { formatQueueSize } from '../labels';
import { Heading, QuickControls } from './QuickControls';

export interface ToolInspectorProps {
  mode: OperationMode;
  files: File[];
  options: OperationOptions;
  onOptionsChange: (next: OperationOptions) => void;
  isProcessing: boolean;
  onExecute: () => void;
  executeDisabled: boolean;
  executeButtonLabel: string;
  totalSizeBytes?: number;
  pageCountTotal?: number;
  /** Shown just above the run button (the way back to a run's progress); in the bar, it never covers the button. */
  runStatus?: ReactNode;
  children?: ReactNode;
}

/** Documents, pages and size of the queue; a placeholder while it is empty. */
function QueueSummary({ fileCount, pageCountTotal, totalSizeBytes }: { fileCount: number; pageCountTotal: number; totalSizeBytes: number }) {
  const sidebar = useMessageCatalog().landing.sidebar;
  if (fileCount === 0) {
    return (
      <div className="rounded-lg border border-dashed border-slate-300 p-4 text-center dark:border-slate-700">
        <p className="text-sm font-medium">No files staged</p>
        <p className="mt-1 text-xs text-slate-500 dark:text-slate-400">Queue stats appear when files are added</p>
      </div>
    );
  }
  return (
    <div>
      <Heading>Queue summary</Heading>
      <dl className="grid grid-cols-3 gap-2 text-center" data-testid="queue-summary">
        {([
          [sidebar.documents, String(fileCount)],
          [sidebar.totalPages, pageCountTotal === 0 ? '-' : String(pageCountTotal)],
          [sidebar.size, formatQueueSize(totalSizeBytes)],
        ] as const).map(([label, value]) => (
          <div key={label} className="rounded-lg bg-slate-50 px-2 py-2 dark:bg-slate-800">
            <dt className="text-[11px] text-slate-500 dark:text-slate-400">{label}</dt>
            <dd className="text-sm font-semibold">{value}</dd>
          </div>
        ))}
      </dl>
    </div>
  );
}

/** The run button, in a bar that sticks to the window's bottom edge on narrow windows. */
function RunBar({
  onExecute,
  disabled,
  isProcessing,
  label,
  status,
}: {
  onExecute: () => void;
  disabled: boolean;
  isProcessing: boolean;
  label: string;
  status?: ReactNode;
}) {
  const sidebar = useMessageCatalog().landing.sidebar;
  return (
    <div
      data-testid="run-bar"
      className="sticky bottom-0 z-30 border-t border-slate-200 bg-white/95 p-4 backdrop-blur lg:static lg:bg-transparent lg:backdrop-blur-none dark:border-slate-800 dark:bg-slate-900/95 lg:dark:bg-transparent"
    >
      {status ? <div className="mb-3 flex justify-center">{status}</div> : null}
      <button
        type="button"
        onClick={onExecute}
        disabled={disabled || isProcessing}
        data-testid="run-button"
        className="btn-primary flex w-full items-center justify-center gap-2 text-sm focus:outline-none focus-visible:ring-2 focus-visible:ring-emerald-500 focus-visible:ring-offset-2"
      >
        {isProcessing ? (
          <>
            <LoaderCircle aria-hidden="true" className="h-4 w-4 animate-spin" />
            {sidebar.processingLabel}
          </>
        ) : (
          <>
            {label}
            <ArrowRight aria-hidden="true" className="h-4 w-4" />
          </>
        )}
      </button>
    </div>
  );
}

export function ToolInspector({
  mode,
  files,
  options,
  onOptionsChange,
  isProcessing,
  onExecute,
  executeDisabled,
  executeButtonLabel,
  totalSizeBytes = 0,
  pageCountTotal = 0,
  runStatus,
  children,
}: ToolInspectorProps) {
  return (
    // Below 1024 pixels the inspector follows the file column and its box dissolves
    // ("contents"), so the run bar becomes an item of the working area and sticks to the
    // window's bottom edge while the area is in view: the button is always at hand.
    <aside
      className="contents lg:sticky lg:top-14 lg:flex lg:h-[calc(100vh-56px-28px)] lg:w-80 lg:shrink-0 lg:flex-col lg:border-l lg:border-slate-200 lg:bg-white lg:dark:border-slate-800 lg:dark:bg-slate-900"
      data-testid="tool-inspector"
    >
      {/* Below 1024 pixels an empty queue shows the run bar alone: the start page then fits the smallest window. */}
      <div
        className={`space-y-5 border-t border-slate-200 bg-white p-4 lg:flex-1 lg:overflow-y-auto lg:border-t-0 dark:border-slate-800 dark:bg-slate-900 ${
          files.length === 0 ? 'hidden lg:block' : ''
        }`}
      >
        <h2 className="flex items-center gap-2 text-sm font-semibold">
          <SlidersVertical aria-hidden="true" className="h-4 w-4" />
          Tool inspector
        </h2>
        <QueueSummary fileCount={files.length} pageCountTotal={pageCountTotal} totalSizeBytes={totalSizeBytes} />
        <div className="space-y-3">
          <Heading>Configuration</Heading>
          <QuickControls mode={mode} options={options} onChange={onOptionsChange} pageCountTotal={pageCountTotal} />
          {children ? <div className="border-t border-slate-200 pt-4 dark:border-slate-800">{children}</div> : null}
        </div>
      </div>
      <RunBar
        onExecute={onExecute}
        disabled={executeDisabled}
        isProcessing={isProcessing}
        label={executeButtonLabel}
        status={runStatus}
      />
    </aside>
  );
}
