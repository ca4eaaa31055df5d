'use client';

import { loadingShare } from './pageRanges';

/** Pulsing dots, the loading text and a bar of the thumbnails loaded so far. */
export function LoadingView({ text, loaded, count, limit }: { text: string; loaded: number; count: number | null; limit: number }) {
  const target = count && count > 0 ? Math.min(limit, count) : limit;
  return (
    <div className="flex flex-col items-center gap-2 py-6 text-sm text-slate-500 dark:text-slate-400" data-testid="pages-loading">
      <div className="loading-dots" aria-hidden="true">
        <span />
        <span />
        <span />
      </div>
      <p>{text}</p>
      <div className="h-1.5 w-48 overflow-hidden rounded-full bg-slate-200 dark:bg-slate-700">
        <div className="h-full bg-emerald-500 transition-all" style={{ width: `${loadingShare(loaded, count, limit) * 100}%` }} />
      </div>
      {count !== null && count > 0 && (
        <p className="text-xs">
          {Math.min(loaded, target)} / {target}
        </p>
      )}
    </div>
  );
}
