import { releaseVersion } from '@/lib/i18n/release';

export function StatusFooter() {
  return (
    <footer className="flex h-7 items-center justify-between border-t border-slate-200 bg-white px-4 text-xs text-slate-500 dark:border-slate-800 dark:bg-slate-950 dark:text-slate-400">
      <span className="flex items-center gap-1.5">
        <span aria-hidden="true" className="h-1.5 w-1.5 rounded-full bg-emerald-500" />
        Offline ready
      </span>
      <span className="font-mono">v{releaseVersion}</span>
    </footer>
  );
}
