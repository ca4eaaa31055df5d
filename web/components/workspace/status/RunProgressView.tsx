'use client';

import { useEffect, useState } from 'react';
import type { PdfProcessorMessages } from '@/lib/i18n/catalogs/types';
import type { RunProgress } from '../state';

export type ProgressTexts = PdfProcessorMessages['statusDialog']['progress'];

/** Progress appears only once a run has taken about this long; quick runs never flash it. */
export const PROGRESS_DELAY_MS = 1000;

/** The lines of a run's progress: the file of a batch, then the page, part or file inside it. */
export function progressLines(progress: RunProgress, texts: ProgressTexts): string[] {
  const lines: string[] = [];
  if (progress.file && progress.file.total > 1) lines.push(texts.file(progress.file.current, progress.file.total));
  const step = progress.step;
  if (step && step.total > 0 && !(step.unit === 'file' && progress.file && progress.file.total > 1)) {
    lines.push(texts[step.unit](step.current, step.total));
  }
  return lines;
}

/** The share of the run that is done, 0 to 1: finished files plus the finished part of the current one. */
export function progressFraction(progress: RunProgress): number {
  const part = (current: number, total: number) => (total > 0 ? Math.min(1, Math.max(0, (current - 1) / total)) : 0);
  const inside = progress.step ? part(progress.step.current, progress.step.total) : 0;
  if (progress.file && progress.file.total > 0) {
    return Math.min(1, (Math.max(0, progress.file.current - 1) + inside) / progress.file.total);
  }
  return inside;
}

/** Where a run is, with a bar; drawn only after the run has taken about a second. */
export function RunProgressView({ progress, texts }: { progress?: RunProgress; texts: ProgressTexts }) {
  const [due, setDue] = useState(false);
  useEffect(() => {
    const timer = setTimeout(() => setDue(true), PROGRESS_DELAY_MS);
    return () => clearTimeout(timer);
  }, []);
  if (!due || !progress) return null;
  const lines = progressLines(progress, texts);
  if (lines.length === 0) return null;
  const percent = Math.round(progressFraction(progress) * 100);
  return (
    <div className="space-y-2" data-testid="run-progress">
      <p className="text-sm font-medium text-slate-700 dark:text-slate-200" aria-live="polite">
        {lines.join(' · ')}
      </p>
      <div
        role="progressbar"
        aria-label={lines.join(' · ')}
        aria-valuemin={0}
        aria-valuemax={100}
        aria-valuenow={percent}
        className="h-2 w-full overflow-hidden rounded-full bg-slate-200 dark:bg-slate-700"
      >
        <div className="h-full rounded-full bg-emerald-600 transition-[width] duration-300" style={{ width: `${percent}%` }} />
      </div>
    </div>
  );
}
