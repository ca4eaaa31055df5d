'use client';

import { useState } from 'react';
import { Mail, ThumbsDown, ThumbsUp } from 'lucide-react';
import type { OperationMode } from '@/lib/engine/types';
import { useMessageCatalog } from '@/lib/i18n/LocaleProvider';
import { sendFeedbackEvent } from '@/lib/analytics';
import { supportEmail } from '@/lib/build-settings';

type FeedbackState = 'idle' | 'positive' | 'negative';

export function feedbackMailto(subject: string): string {
  return `mailto:${supportEmail}?subject=${encodeURIComponent(subject)}`;
}

export function FeedbackPrompt({ operation }: { operation?: OperationMode }) {
  const texts = useMessageCatalog().components.feedback;
  const [state, setState] = useState<FeedbackState>('idle');

  const answer = (value: 'positive' | 'negative') => {
    setState(value);
    sendFeedbackEvent(value, operation);
  };

  if (state === 'positive') {
    return (
      <p className="rounded-lg border border-emerald-200 bg-emerald-50 px-3 py-2 text-sm text-emerald-800 dark:border-emerald-800 dark:bg-emerald-950 dark:text-emerald-200">
        {texts.thanks}
      </p>
    );
  }
  if (state === 'negative') {
    return (
      <div className="rounded-lg border border-rose-200 bg-rose-50 px-3 py-2 text-sm dark:border-rose-800 dark:bg-rose-950">
        <a
          href={feedbackMailto(texts.emailSubject)}
          className="inline-flex items-center gap-2 font-medium text-rose-700 underline-offset-2 hover:underline dark:text-rose-200"
        >
          <Mail aria-hidden="true" className="h-4 w-4" />
          {texts.whatWrong}
        </a>
      </div>
    );
  }
  const button =
    'inline-flex h-8 w-8 items-center justify-center rounded-full border border-slate-200 text-slate-600 transition hover:bg-slate-100 focus:outline-none focus-visible:ring-2 focus-visible:ring-emerald-500 dark:border-slate-700 dark:text-slate-300 dark:hover:bg-slate-800';
  return (
    <div className="flex items-center justify-between gap-3">
      <span className="text-sm text-slate-600 dark:text-slate-300">{texts.question}</span>
      <div className="flex gap-2">
        <button type="button" aria-label="Thumbs up" className={button} onClick={() => answer('positive')}>
          <ThumbsUp aria-hidden="true" className="h-4 w-4" />
        </button>
        <button type="button" aria-label="Thumbs down" className={button} onClick={() => answer('negative')}>
          <ThumbsDown aria-hidden="true" className="h-4 w-4" />
        </button>
      </div>
    </div>
  );
}
