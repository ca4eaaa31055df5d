'use client';

import { useEffect, useRef, useState, type DragEvent, type RefObject } from 'react';
import { isImageFile, isPdfFile, type Direction } from '../state';

/** Whether a drag carries files (a page card or an image dragged inside the page does not). */
export function carriesFiles(transfer: DataTransfer | null): boolean {
  return !!transfer && Array.from(transfer.types ?? []).includes('Files');
}

/** The files the canvas itself lets through: PDFs, and images where images are accepted. */
export function canvasFilter(files: File[], acceptImages: boolean): File[] {
  return files.filter((file) => isPdfFile(file) || (acceptImages && isImageFile(file)));
}

/** Files pasted anywhere on the page join the queue; text pastes go through untouched. */
export function usePastedFiles(onFilesSelected: (files: File[]) => void, acceptImages: boolean) {
  const latest = useRef({ onFilesSelected, acceptImages });
  latest.current = { onFilesSelected, acceptImages };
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
    document.addEventListener('paste', onPaste);
    return () => document.removeEventListener('paste', onPaste);
  }, []);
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
