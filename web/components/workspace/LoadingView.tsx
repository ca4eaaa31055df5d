'use client';

import { loadingShare } from './pageRanges';

/** Pulsing dots, the loading text and a bar of the thumbnails loaded so far. */
export function LoadingView({ text, loaded, count, limit }: { text: string; loaded: number; count: number | null; limit: number }) {
  const target = count && count > 0 ? Math.min(limit, count) : limit;
  return (
    <div className="flex flex-col items-center gap-2 py-6 text-sm text-slate-500 dark:text-slate-400" data-testid="pages-loading">
      <div className="flex gap-1" aria-hidden="true">
        {[0, 1, 2].map((i) => (
          <span key={i} className="h-2 w-2 animate-pulse rounded-full bg-emerald-500" style={{ animationDelay: `${i * 150}ms` }} />
        ))}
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
