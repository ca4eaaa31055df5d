'use client';

import { useEffect, useRef, useState } from 'react';
import { Share2 } from 'lucide-react';
import { siteOrigin } from '@/lib/build-settings';

export const SHARE_TITLE = 'Orvane PDF — 100% In-Browser PDF Suite';
const SHARE_QUERY = '?utm_source=app&utm_medium=share&utm_campaign=user_referral_success';
const COPIED_MS = 2000;

/** The first segment of a page path, or "en" when the path has none. */
export function languageSegment(pathname: string): string {
  return pathname.split('/')[1] || 'en';
}

export function shareAddress(pathname: string): string {
  return `${siteOrigin}/pdf/${languageSegment(pathname)}${SHARE_QUERY}`;
}

/**
 * Shares the public site through the Web Share API, or copies its address.
 * Either may be missing or refuse (the desktop web view offers neither
 * reliably): a failure changes nothing and shows nothing.
 */
async function share(text: string, onCopied: () => void) {
  const url = shareAddress(window.location.pathname);
  const data: ShareData = { title: SHARE_TITLE, text: `${text}\n`, url };
  const nav = window.navigator as Navigator & Partial<Pick<Navigator, 'share' | 'canShare'>>;
  try {
    if (typeof nav.share === 'function' && typeof nav.canShare === 'function' && nav.canShare(data)) {
      await nav.share(data).catch(() => undefined);
      return;
    }
  } catch {
    return;
  }
  try {
    if (!nav.clipboard || typeof nav.clipboard.writeText !== 'function') return;
    await nav.clipboard.writeText(url);
    onCopied();
  } catch {
    // Refused: nothing to show.
  }
}

export function ShareButton({ shareText, actionLabel, copiedLabel }: { shareText: string; actionLabel: string; copiedLabel: string }) {
  const [copied, setCopied] = useState(false);
  const alive = useRef(true);
  const timers = useRef<ReturnType<typeof setTimeout>[]>([]);

  useEffect(() => {
    alive.current = true;
    return () => {
      alive.current = false;
      timers.current.forEach(clearTimeout);
      timers.current = [];
    };
  }, []);

  const onCopied = () => {
    if (!alive.current) return;
    setCopied(true);
    timers.current.push(setTimeout(() => alive.current && setCopied(false), COPIED_MS));
  };

  return (
    <button
      type="button"
      onClick={() => void share(shareText, onCopied)}
      className="inline-flex items-center gap-2 rounded-lg bg-emerald-600 px-3 py-1.5 text-sm font-medium text-white transition hover:bg-emerald-700 focus:outline-none focus-visible:ring-2 focus-visible:ring-emerald-500 focus-visible:ring-offset-2"
    >
      <Share2 aria-hidden="true" className="h-4 w-4" />
      {copied ? copiedLabel : actionLabel}
    </button>
  );
}
