'use client';

import { useEffect, useRef, useState } from 'react';
import { countPages, getThumbnail } from '@/lib/engine';
import { fileSignature, isImageFile, isPdfFile } from '../state';

export interface FilePreview {
  loading: boolean;
  thumbnail?: string;
  pageCount?: number;
}

/** Queue rows show the first page in a 40 px box: drawn at twice that for sharp screens, no larger. */
const QUEUE_THUMBNAIL_WIDTH = 80;

/** First-page thumbnail and page count of each queued PDF, made once per file identity. */
export function useFilePreviews(files: File[]): Record<string, FilePreview> {
  const [previews, setPreviews] = useState<Record<string, FilePreview>>({});
  const requested = useRef(new Set<string>());
  const mounted = useRef(true);

  useEffect(() => {
    mounted.current = true;
    return () => {
      mounted.current = false;
    };
  }, []);

  useEffect(() => {
    for (const file of files) {
      if (!isPdfFile(file)) continue;
      const signature = fileSignature(file);
      if (requested.current.has(signature)) continue;
      requested.current.add(signature);
      setPreviews((all) => ({ ...all, [signature]: { loading: true } }));
      void Promise.allSettled([getThumbnail(file, 1, QUEUE_THUMBNAIL_WIDTH), countPages(file)]).then(([thumbnail, pageCount]) => {
        if (!mounted.current) return;
        setPreviews((all) => ({
          ...all,
          [signature]: {
            loading: false,
            thumbnail: thumbnail.status === 'fulfilled' ? thumbnail.value : undefined,
            pageCount: pageCount.status === 'fulfilled' ? pageCount.value : undefined,
          },
        }));
      });
    }
  }, [files]);

  return previews;
}

/** One object URL per queued image file object, kept for the life of the page. */
export function useImageUrls(files: File[]): WeakMap<File, string> {
  const urls = useRef(new WeakMap<File, string>());
  const [, redraw] = useState(0);
  useEffect(() => {
    let added = false;
    for (const file of files) {
      if (!isImageFile(file) || urls.current.has(file)) continue;
      try {
        urls.current.set(file, URL.createObjectURL(file));
        added = true;
      } catch {
        // The row shows the document icon.
      }
    }
    if (added) redraw((n) => n + 1);
  }, [files]);
  return urls.current;
}
