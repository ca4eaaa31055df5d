'use client';

import { Hourglass, Loader2, Zap } from 'lucide-react';
import type { PdfProcessorMessages } from '@/lib/i18n/catalogs/types';
import type { CompressionFigures, CompressionStatusKind } from '../state';
import { savedBytes, secondsText, sizeChangeText } from './compressionPreview';
import { SizeFigure } from './CompressionSummaryCard';

export interface CompressionPreviewCardProps {
  strings: PdfProcessorMessages['compressionPreview'];
  status: CompressionStatusKind;
  result?: CompressionFigures;
  formatFileSizeAction: (bytes: number) => string;
  errorMessage?: string;
  retryAction?: () => void;
  fileName: string;
  order: number;
}

/** The estimated output of one queued file under the current options. */
export function CompressionPreviewCard({
  strings,
  status,
  result,
  formatFileSizeAction,
  errorMessage,
  retryAction,
  fileName,
  order,
}: CompressionPreviewCardProps) {
  const ready = status === 'ready' && result;
  return (
    <section
      data-testid="compression-preview"
      data-status={status}
      className="rounded-xl border border-slate-200 bg-white p-4 shadow-sm dark:border-slate-700 dark:bg-slate-900"
    >
      <header className="flex items-start justify-between gap-3">
        <div className="min-w-0">
          <h3 className="text-sm font-semibold">
            {strings.title} #{order + 1}
          </h3>
          <p className="truncate text-xs text-slate-500 dark:text-slate-400">{fileName}</p>
          {status === 'idle' && <p className="mt-1 text-xs text-slate-500 dark:text-slate-400">{strings.description}</p>}
        </div>
        {status === 'running' && <Loader2 aria-hidden="true" className="h-5 w-5 shrink-0 animate-spin text-emerald-600" />}
        {status === 'waiting' && <Hourglass aria-hidden="true" className="h-5 w-5 shrink-0 text-slate-400" />}
      </header>
      {status === 'running' && <p className="mt-3 text-sm text-slate-600 dark:text-slate-300">{strings.running}</p>}
      {status === 'waiting' && <p className="mt-3 text-sm text-slate-500 dark:text-slate-400">{strings.waiting}</p>}
      {status === 'error' && (
        <div className="mt-3 space-y-1">
          <p className="text-sm font-medium text-rose-600">{strings.error}</p>
          {errorMessage && <p className="text-xs text-slate-500 dark:text-slate-400">{errorMessage}</p>}
          <button type="button" onClick={retryAction} className="text-sm font-medium text-emerald-700 hover:underline dark:text-emerald-400">
            {strings.retry}
          </button>
        </div>
      )}
      {ready && (
        <div className="mt-3 space-y-2">
          <div className="flex items-center gap-2">
            <span className="text-xs font-semibold uppercase tracking-wide text-slate-500">{strings.readyLabel}</span>
            {result.universalOptimizedCount > 0 && (
              <span className="inline-flex items-center gap-1 rounded-full bg-emerald-100 px-2 py-0.5 text-xs font-medium text-emerald-800 dark:bg-emerald-900/40 dark:text-emerald-300">
                <Zap aria-hidden="true" className="h-3 w-3" />
                {strings.universalBadge}
              </span>
            )}
          </div>
          <dl className="grid grid-cols-3 gap-2 text-sm">
            <SizeFigure label={strings.original} value={formatFileSizeAction(result.originalSize)} />
            <SizeFigure label={strings.result} value={formatFileSizeAction(result.processedSize)} testId="preview-size" />
            <div>
              <dt className="text-xs text-slate-500">&nbsp;</dt>
              <dd className="font-semibold text-emerald-700 dark:text-emerald-400">
                {sizeChangeText(strings, result)}
              </dd>
            </div>
          </dl>
          <p className="text-xs text-slate-600 dark:text-slate-300">
            {strings.saved(formatFileSizeAction(savedBytes(result.originalSize, result.processedSize)))} •{' '}
            {strings.time(secondsText(result.processingTimeMs))}
          </p>
          <p className="text-xs text-slate-500 dark:text-slate-400">{strings.notice}</p>
        </div>
      )}
    </section>
  );
}
