'use client';

import { useEffect, useRef, useState } from 'react';
import { countPages, getThumbnail } from '@/lib/engine';

export interface ThumbnailLoad {
  /** The page count once known. */
  count: number | null;
  /** Thumbnails of pages 1, 2, ... in page order, as far as loaded. */
  thumbnails: string[];
  loading: boolean;
  failed: boolean;
}

const yieldToPage = () => new Promise<void>((resolve) => setTimeout(resolve, 0));

/**
 * Counts a file's pages and renders the thumbnails of its first pages, one at
 * a time with a pause between them. A load is abandoned, not awaited, when the
 * file changes or the component goes away. `onCounted` is called once per
 * load, right after counting; `limitFor` says how many thumbnails to render.
 */
export function useThumbnails(
  file: File,
  limitFor: (count: number) => number,
  onCounted?: (count: number) => void,
): ThumbnailLoad {
  const [load, setLoad] = useState<ThumbnailLoad>({ count: null, thumbnails: [], loading: true, failed: false });
  const latest = useRef({ limitFor, onCounted });
  latest.current = { limitFor, onCounted };

  useEffect(() => {
    let current = true;
    setLoad({ count: null, thumbnails: [], loading: true, failed: false });
    void (async () => {
      try {
        const count = await countPages(file);
        if (!current) return;
        latest.current.onCounted?.(count);
        setLoad((state) => ({ ...state, count }));
        const last = latest.current.limitFor(count);
        for (let page = 1; page <= last; page += 1) {
          const thumbnail = await getThumbnail(file, page);
          if (!current) return;
          setLoad((state) => ({ ...state, thumbnails: [...state.thumbnails, thumbnail] }));
          await yieldToPage();
          if (!current) return;
        }
        setLoad((state) => ({ ...state, loading: false }));
      } catch {
        if (current) setLoad((state) => ({ ...state, loading: false, failed: true }));
      }
    })();
    return () => {
      current = false;
    };
  }, [file]);

  return load;
}
