'use client';

import { LoaderCircle } from 'lucide-react';

/** While a run goes on with its dialog closed: the way back to its progress, shown above the run button. */
export function RunIndicator({ label, onShow }: { label: string; onShow: () => void }) {
  return (
    <button
      type="button"
      onClick={onShow}
      data-testid="run-indicator"
      className="inline-flex items-center gap-2 rounded-full bg-white px-4 py-2 text-sm font-medium text-slate-800 shadow-lg ring-1 ring-slate-200 transition hover:bg-slate-50 focus:outline-none focus-visible:ring-2 focus-visible:ring-emerald-500 dark:bg-slate-800 dark:text-slate-100 dark:ring-slate-700 dark:hover:bg-slate-700"
    >
      <LoaderCircle aria-hidden="true" className="h-4 w-4 animate-spin text-emerald-600" />
      {label}
    </button>
  );
}
