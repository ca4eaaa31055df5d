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

/**
 * One object URL per queued image file object, while it is queued. An object URL
 * keeps its file's bytes alive for as long as it exists, so the URL of a file that
 * leaves the queue (Clear all, removed) is revoked, and all of them when the view goes.
 */
export function useImageUrls(files: File[]): ReadonlyMap<File, string> {
  const urls = useRef(new Map<File, string>());
  const [, redraw] = useState(0);
  useEffect(() => {
    let changed = false;
    const queued = new Set(files);
    for (const [file, url] of urls.current) {
      if (queued.has(file)) continue;
      URL.revokeObjectURL(url);
      urls.current.delete(file);
      changed = true;
    }
    for (const file of files) {
      if (!isImageFile(file) || urls.current.has(file)) continue;
      try {
        urls.current.set(file, URL.createObjectURL(file));
        changed = true;
      } catch {
        // The row shows the document icon.
      }
    }
    if (changed) redraw((n) => n + 1);
  }, [files]);
  useEffect(() => {
    const all = urls.current;
    return () => {
      for (const url of all.values()) URL.revokeObjectURL(url);
      all.clear();
    };
  }, []);
  return urls.current;
}
