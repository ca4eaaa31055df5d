'use client';

import type { CompressionFigures } from '../state';
import type { PdfProcessorMessages } from '@/lib/i18n/catalogs/types';
import { savedBytes, sizeChangeText } from './compressionPreview';

export interface CompressionSummaryCardProps {
  strings: PdfProcessorMessages['compressionSummary'];
  result: CompressionFigures;
  fileName: string;
  elapsedSeconds: number;
  formatFileSizeAction: (bytes: number) => string;
  downloadAction: () => void;
  clearAction: () => void;
}

/** One labelled size of a compression card. */
export function SizeFigure({ label, value, testId }: { label: string; value: string; testId?: string }) {
  return (
    <div>
      <dt className="text-xs text-slate-500">{label}</dt>
      <dd className="font-medium" data-testid={testId}>
        {value}
      </dd>
    </div>
  );
}

/** The figures of one file of the last compress run, with its output again. */
export function CompressionSummaryCard({
  strings,
  result,
  fileName,
  elapsedSeconds,
  formatFileSizeAction,
  downloadAction,
  clearAction,
}: CompressionSummaryCardProps) {
  return (
    <section
      data-testid="compression-summary"
      className="rounded-xl border border-emerald-200 bg-emerald-50/50 p-4 dark:border-emerald-900 dark:bg-emerald-950/20"
    >
      <header className="flex items-start justify-between gap-3">
        <div className="min-w-0">
          <h3 className="text-sm font-semibold">{strings.title}</h3>
          <p className="truncate text-xs text-slate-500 dark:text-slate-400">{fileName}</p>
        </div>
        <span className="shrink-0 text-sm font-semibold text-emerald-700 dark:text-emerald-400">
          {sizeChangeText(strings, result)}
        </span>
      </header>
      <dl className="mt-3 grid grid-cols-3 gap-2 text-sm">
        <SizeFigure label={strings.original} value={formatFileSizeAction(result.originalSize)} />
        <SizeFigure label={strings.result} value={formatFileSizeAction(result.processedSize)} />
        <div>
          <dt className="text-xs font-medium text-slate-700 dark:text-slate-200">
            {strings.saved(formatFileSizeAction(savedBytes(result.originalSize, result.processedSize)))}
          </dt>
          <dd className="text-xs text-slate-500">{strings.duration(elapsedSeconds.toFixed(1))}</dd>
        </div>
      </dl>
      <div className="mt-3 flex gap-2">
        <button
          type="button"
          onClick={downloadAction}
          className="rounded-lg bg-emerald-600 px-3 py-1.5 text-sm font-medium text-white hover:bg-emerald-700"
        >
          {strings.download}
        </button>
        <button
          type="button"
          onClick={clearAction}
          className="rounded-lg px-3 py-1.5 text-sm font-medium text-slate-600 hover:text-rose-600 dark:text-slate-300"
        >
          {strings.clear}
        </button>
      </div>
    </section>
  );
}
