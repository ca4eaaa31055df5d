'use client';

import type { PdfProcessorMessages } from '@/lib/i18n/catalogs/types';
import { CompressionPreviewCard } from './CompressionPreviewCard';
import { CompressionSummaryCard } from './CompressionSummaryCard';
import { compressionTotals, type CompressionPreviewEntry } from './compressionPreview';
import { isRetryable } from '../run/context';
import { localizeEngineMessage } from '../run/engineTexts';
import { formatFileSize, type CompressionSummary } from '../state';

export interface CompressionCardsProps {
  texts: PdfProcessorMessages;
  entries: CompressionPreviewEntry[];
  summaries: CompressionSummary[];
  onRetry: (entry: CompressionPreviewEntry) => void;
  onDownloadSummary: (summary: CompressionSummary) => void;
  onClearSummary: (summary: CompressionSummary) => void;
}

/** The preview cards, the totals box and the summary cards of compress, in that order. */
export function CompressionCards({ texts, entries, summaries, onRetry, onDownloadSummary, onClearSummary }: CompressionCardsProps) {
  const totals = compressionTotals(entries);
  return (
    <div className="space-y-3" data-testid="compression-cards">
      {entries.map((entry) => (
        <CompressionPreviewCard
          key={`${entry.key}#${entry.index}`}
          strings={texts.compressionPreview}
          status={entry.status}
          result={entry.result}
          formatFileSizeAction={formatFileSize}
          errorMessage={entry.error && localizeEngineMessage(entry.error, texts.engineMessages)}
          retryAction={entry.status === 'error' && isRetryable(entry.error ?? '') ? () => onRetry(entry) : undefined}
          fileName={entry.file.name}
          order={entry.index}
        />
      ))}
      {totals && (
        <section
          data-testid="compression-total"
          className="flex flex-wrap items-center justify-between gap-3 rounded-xl border border-slate-200 bg-slate-100 p-4 dark:border-slate-700 dark:bg-slate-800"
        >
          <div>
            <h3 className="text-sm font-semibold">{texts.compressionTotal.title}</h3>
            <p className="text-xs text-slate-500 dark:text-slate-400">{texts.compressionTotal.count(totals.count)}</p>
          </div>
          <div className="text-right">
            <p className="text-lg font-bold text-emerald-700 dark:text-emerald-400">
              {texts.compressionTotal.savings(formatFileSize(totals.saved))}
            </p>
            <p className="text-xs text-slate-600 dark:text-slate-300">
              {formatFileSize(totals.original)} → <strong>{formatFileSize(totals.processed)}</strong>
            </p>
          </div>
        </section>
      )}
      {summaries.map((summary) => (
        <CompressionSummaryCard
          key={summary.id}
          strings={texts.compressionSummary}
          result={summary.result}
          fileName={summary.fileName}
          elapsedSeconds={summary.elapsedSeconds}
          formatFileSizeAction={formatFileSize}
          downloadAction={() => onDownloadSummary(summary)}
          clearAction={() => onClearSummary(summary)}
        />
      ))}
    </div>
  );
}
