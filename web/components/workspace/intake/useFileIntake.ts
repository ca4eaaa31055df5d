'use client';

import { useEffect, useRef, useState, type DragEvent, type RefObject } from 'react';
import { flushSync } from 'react-dom';
import { isImageFile, isPdfFile, type Direction } from '../state';

/** Whether a drag carries files (a page card or an image dragged inside the page does not). */
export function carriesFiles(transfer: DataTransfer | null): boolean {
  return !!transfer && Array.from(transfer.types ?? []).includes('Files');
}

/** The files the canvas itself lets through: PDFs, and images where images are accepted. */
export function canvasFilter(files: File[], acceptImages: boolean): File[] {
  return files.filter((file) => isPdfFile(file) || (acceptImages && isImageFile(file)));
}

/** The shell announces pasted files (names, types, sizes) before their bytes arrive, then ends the announcement. */
export const PASTE_PENDING_EVENT = 'orvane:paste-pending';
export const PASTE_SETTLED_EVENT = 'orvane:paste-settled';

/** A pasted file on its way: shown in the queue until its bytes arrive or its read fails. */
export interface PendingPaste {
  key: string;
  name: string;
  size: number;
}

interface PendingDetail {
  id?: unknown;
  files?: unknown;
}

/** The announced files the canvas would keep, as rows to show meanwhile. */
function pendingRows(detail: PendingDetail, acceptImages: boolean): PendingPaste[] {
  if (typeof detail.id !== 'string' || !Array.isArray(detail.files)) return [];
  const rows: PendingPaste[] = [];
  detail.files.forEach((entry: unknown, index) => {
    const { name, type, size } = (entry ?? {}) as { name?: unknown; type?: unknown; size?: unknown };
    if (typeof name !== 'string') return;
    const probe = { name, type: typeof type === 'string' ? type : '' } as File;
    if (canvasFilter([probe], acceptImages).length === 0) return;
    rows.push({ key: `${detail.id}#${index}`, name, size: typeof size === 'number' && size >= 0 ? size : 0 });
  });
  return rows;
}

/**
 * Files pasted anywhere on the page join the queue; text pastes go through untouched.
 * Answers the pasted files still on their way, announced by the shell.
 */
export function usePastedFiles(onFilesSelected: (files: File[]) => void, acceptImages: boolean): PendingPaste[] {
  const latest = useRef({ onFilesSelected, acceptImages });
  latest.current = { onFilesSelected, acceptImages };
  const [pending, setPending] = useState<PendingPaste[]>([]);
  useEffect(() => {
    const onPaste = (event: ClipboardEvent) => {
      const items = event.clipboardData?.items;
      if (!items) return;
      const pasted: File[] = [];
      for (const item of Array.from(items)) {
        if (item.kind !== 'file') continue;
        const file = item.getAsFile();
        if (file) pasted.push(file);
      }
      const kept = canvasFilter(pasted, latest.current.acceptImages);
      if (kept.length > 0) latest.current.onFilesSelected(kept);
    };
    const onPending = (event: Event) => {
      const rows = pendingRows(((event as CustomEvent).detail ?? {}) as PendingDetail, latest.current.acceptImages);
      // Committed before the announcement returns: the rows are on screen while the bytes
      // are still on their way, however soon they come.
      if (rows.length > 0) flushSync(() => setPending((now) => [...now, ...rows]));
    };
    const onSettled = (event: Event) => {
      const id = ((event as CustomEvent).detail ?? {}).id;
      if (typeof id === 'string') setPending((now) => now.filter((row) => !row.key.startsWith(`${id}#`)));
    };
    document.addEventListener('paste', onPaste);
    document.addEventListener(PASTE_PENDING_EVENT, onPending);
    document.addEventListener(PASTE_SETTLED_EVENT, onSettled);
    return () => {
      document.removeEventListener('paste', onPaste);
      document.removeEventListener(PASTE_PENDING_EVENT, onPending);
      document.removeEventListener(PASTE_SETTLED_EVENT, onSettled);
    };
  }, []);
  return pending;
}

/** A file dropped beside the drop zone must not make the window open it. */
export function useStrayDropGuard() {
  useEffect(() => {
    const block = (event: globalThis.DragEvent) => {
      if (carriesFiles(event.dataTransfer)) event.preventDefault();
    };
    document.addEventListener('dragover', block);
    document.addEventListener('drop', block);
    return () => {
      document.removeEventListener('dragover', block);
      document.removeEventListener('drop', block);
    };
  }, []);
}

/** Files dragged over the column: whether they hover it now, and the handlers that take the drop. */
export function useFileDrop(
  column: RefObject<HTMLDivElement | null>,
  acceptImages: boolean,
  onFilesSelected: (files: File[]) => void,
) {
  const [dragging, setDragging] = useState(false);
  const onDragOver = (event: DragEvent) => {
    if (!carriesFiles(event.dataTransfer)) return;
    event.preventDefault();
    event.stopPropagation();
    setDragging(true);
  };
  const onDragLeave = (event: DragEvent) => {
    const next = event.relatedTarget as Node | null;
    if (next && column.current?.contains(next)) return;
    setDragging(false);
  };
  const onDrop = (event: DragEvent) => {
    setDragging(false);
    if (!carriesFiles(event.dataTransfer)) return;
    event.preventDefault();
    event.stopPropagation();
    const kept = canvasFilter(Array.from(event.dataTransfer.files), acceptImages);
    if (kept.length > 0) onFilesSelected(kept);
  };
  return { dragging, handlers: { onDragEnter: onDragOver, onDragOver, onDragLeave, onDrop } };
}

/**
 * Moving and removing rows, with the keyboard focus following: to the moved
 * row (on the same button when it can still be pressed), to the row that took
 * a removed one's place, or to the drop target once the queue is empty.
 */
export function useQueueFocus(
  files: File[],
  queue: RefObject<HTMLUListElement | null>,
  column: RefObject<HTMLDivElement | null>,
  onRemoveFile: (index: number) => void,
  onMoveFile?: (index: number, direction: Direction) => void,
) {
  // Where the focus goes once the queue has re-rendered after a move or a removal.
  const pendingFocus = useRef<{ index: number; control?: string } | null>(null);

  useEffect(() => {
    const target = pendingFocus.current;
    pendingFocus.current = null;
    if (!target) return;
    const row = queue.current?.children[target.index] as HTMLElement | undefined;
    if (!row) {
      // The queue emptied: the drop target (or the add button) takes the focus.
      column.current?.querySelector<HTMLElement>('[data-testid=drop-target], [data-testid=add-files]')?.focus();
      return;
    }
    const control = target.control ? row.querySelector<HTMLButtonElement>(target.control) : null;
    (control && !control.disabled ? control : row).focus();
  }, [files, queue, column]);

  const moveRow = onMoveFile
    ? (index: number, direction: Direction, control?: string) => {
        const to = direction === 'up' ? index - 1 : index + 1;
        if (to < 0 || to >= files.length) return;
        pendingFocus.current = { index: to, control };
        onMoveFile(index, direction);
      }
    : undefined;
  const removeRow = (index: number) => {
    pendingFocus.current = { index: Math.min(index, files.length - 2) };
    onRemoveFile(index);
  };
  return { moveRow, removeRow };
}
