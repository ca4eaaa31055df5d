'use client';

import { useEffect, useRef, useState, type DragEvent, type KeyboardEvent, type ReactNode } from 'react';
import { ChevronDown, ChevronUp, CloudUpload, FileText, FileWarning, Lock, Plus, Trash2 } from 'lucide-react';
import type { OperationMode, PdfProblem } from '@/lib/engine/types';
import { countPages, getThumbnail } from '@/lib/engine';
import { useMessageCatalog } from '@/lib/i18n/LocaleProvider';
import { formatQueueSize, problemText } from '../labels';
import { fileSignature, isImageFile, isPdfFile, type Direction } from '../state';

export interface FileCanvasProps {
  mode: OperationMode;
  files: File[];
  onFilesSelected: (files: File[]) => void;
  onRemoveFile: (index: number) => void;
  onMoveFile?: (index: number, direction: Direction) => void;
  onClearFiles: () => void;
  currentIndex?: number;
  onFileSelect?: (index: number) => void;
  acceptImages?: boolean;
  multiple?: boolean;
  /** Why the engine cannot work on a queued PDF, once known; such rows are marked. */
  problemFor?: (file: File) => PdfProblem | undefined;
  children?: ReactNode;
}

export interface FilePreview {
  loading: boolean;
  thumbnail?: string;
  pageCount?: number;
}

export const DROP_TITLES: Record<OperationMode, string> = {
  merge: 'Drop PDFs here to merge',
  split: 'Drop PDF here to split',
  compress: 'Drop PDFs here to compress',
  extract: 'Drop PDF here to extract pages',
  crop: 'Drop PDF here to crop',
  reorder: 'Drop PDF here to reorder pages',
  rotate: 'Drop PDF here to rotate pages',
  pdfToImages: 'Drop PDF here to convert to images',
  imagesToPdf: 'Drop images here to convert to PDF',
};

/** Whether a drag carries files (a page card or an image dragged inside the page does not). */
export function carriesFiles(transfer: DataTransfer | null): boolean {
  return !!transfer && Array.from(transfer.types ?? []).includes('Files');
}

/** The files the canvas itself lets through: PDFs, and images where images are accepted. */
export function canvasFilter(files: File[], acceptImages: boolean): File[] {
  return files.filter((file) => isPdfFile(file) || (acceptImages && isImageFile(file)));
}

export function FileCanvas({
  mode,
  files,
  onFilesSelected,
  onRemoveFile,
  onMoveFile,
  onClearFiles,
  currentIndex = 0,
  onFileSelect,
  acceptImages = false,
  multiple = true,
  problemFor,
  children,
}: FileCanvasProps) {
  const catalog = useMessageCatalog();
  const input = useRef<HTMLInputElement>(null);
  const column = useRef<HTMLDivElement>(null);
  const [dragging, setDragging] = useState(false);
  const previews = useFilePreviews(files);
  const imageUrls = useImageUrls(files);
  const queue = useRef<HTMLUListElement>(null);
  // Where the keyboard focus goes once the queue has re-rendered after a move or a removal.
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
  }, [files]);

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

  const latest = useRef({ onFilesSelected, acceptImages });
  latest.current = { onFilesSelected, acceptImages };

  // Paste anywhere on the page; text pastes go through untouched.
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

  // A file dropped beside the drop zone must not make the window open it.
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

  const openDialog = () => input.current?.click();

  const chooser = (
    <input
      ref={input}
      type="file"
      hidden
      data-testid="file-input"
      multiple={multiple}
      accept={acceptImages ? '.pdf,.png,.jpg,.jpeg,.webp' : 'application/pdf,.pdf'}
      onChange={(event) => {
        const chosen = Array.from(event.target.files ?? []);
        if (chosen.length > 0) onFilesSelected(chosen);
        event.target.value = '';
      }}
    />
  );

  return (
    <div
      ref={column}
      className="relative h-full"
      data-testid="file-canvas"
      onDragEnter={onDragOver}
      onDragOver={onDragOver}
      onDragLeave={onDragLeave}
      onDrop={onDrop}
    >
      {chooser}
      {files.length === 0 ? (
        <div
          role="button"
          tabIndex={0}
          data-testid="drop-target"
          onClick={openDialog}
          onKeyDown={(event: KeyboardEvent) => {
            if (event.key === 'Enter' || event.key === ' ') {
              event.preventDefault();
              openDialog();
            }
          }}
          className={`flex min-h-[460px] cursor-pointer flex-col items-center justify-center gap-3 rounded-2xl border-2 border-dashed p-8 text-center transition focus:outline-none focus-visible:ring-2 focus-visible:ring-emerald-500 ${
            dragging
              ? 'border-emerald-500 bg-emerald-50/60 dark:bg-emerald-950/30'
              : 'border-slate-300 bg-white hover:border-emerald-400 dark:border-slate-700 dark:bg-slate-900'
          }`}
        >
          <CloudUpload aria-hidden="true" className="h-10 w-10 text-emerald-600" />
          <p className="text-lg font-semibold">{DROP_TITLES[mode] ?? 'Drop files here'}</p>
          <p className="text-sm text-slate-500 dark:text-slate-400">
            or <span className="underline">browse files</span> ·{' '}
            <kbd className="rounded border border-slate-300 bg-slate-100 px-1.5 py-0.5 font-mono text-xs dark:border-slate-600 dark:bg-slate-800">
              Ctrl + V
            </kbd>{' '}
            to paste
          </p>
        </div>
      ) : (
        <section className="space-y-3" aria-label={catalog.landing.canvas.activeQueue}>
          <div className="flex flex-wrap items-center justify-between gap-2">
            <h2 className="flex items-center gap-2 text-sm font-semibold">
              {catalog.landing.canvas.activeQueue}
              <span className="rounded-full bg-slate-200 px-2 py-0.5 text-xs font-medium dark:bg-slate-700" data-testid="queue-count">
                {files.length} {files.length === 1 ? 'file' : 'files'}
              </span>
            </h2>
            <div className="flex items-center gap-2">
              <button
                type="button"
                onClick={openDialog}
                data-testid="add-files"
                className="inline-flex items-center gap-1 rounded-lg border border-slate-300 bg-white px-3 py-1.5 text-sm font-medium hover:bg-slate-50 dark:border-slate-600 dark:bg-slate-800 dark:hover:bg-slate-700"
              >
                <Plus aria-hidden="true" className="h-4 w-4" />
                {catalog.landing.canvas.addFiles}
              </button>
              <button
                type="button"
                onClick={onClearFiles}
                className="rounded-lg px-3 py-1.5 text-sm font-medium text-slate-600 hover:text-rose-600 dark:text-slate-300"
              >
                {catalog.components.pdfProcessor.upload.clearAll}
              </button>
            </div>
          </div>
          <ul ref={queue} className="space-y-2" data-testid="file-queue">
            {files.map((file, index) => (
              <FileRow
                key={`${fileSignature(file)}#${index}`}
                file={file}
                index={index}
                count={files.length}
                active={index === currentIndex}
                preview={previews[fileSignature(file)]}
                imageUrl={imageUrls.get(file)}
                problem={problemFor?.(file)}
                onSelect={onFileSelect}
                onMove={moveRow}
                onRemove={removeRow}
              />
            ))}
          </ul>
          {children ? <div className="border-t border-slate-200 pt-4 dark:border-slate-800">{children}</div> : null}
        </section>
      )}
      {dragging && (
        <div className="pointer-events-none absolute inset-0 z-10 flex flex-col items-center justify-center gap-2 rounded-2xl border-2 border-dashed border-emerald-500 bg-white/95 dark:bg-slate-900/95">
          <CloudUpload aria-hidden="true" className="h-10 w-10 text-emerald-600" />
          <p className="font-semibold">Drop files to add to queue</p>
        </div>
      )}
    </div>
  );
}

function FileRow({
  file,
  index,
  count,
  active,
  preview,
  imageUrl,
  problem,
  onSelect,
  onMove,
  onRemove,
}: {
  file: File;
  index: number;
  count: number;
  active: boolean;
  preview?: FilePreview;
  imageUrl?: string;
  problem?: PdfProblem;
  onSelect?: (index: number) => void;
  onMove?: (index: number, direction: Direction, control?: string) => void;
  onRemove: (index: number) => void;
}) {
  const catalog = useMessageCatalog();
  const texts = catalog.components.fileList;
  const errors = catalog.components.pdfProcessor.errors;
  const picture = problem ? undefined : (imageUrl ?? preview?.thumbnail);
  const ProblemIcon = problem === 'encrypted' ? Lock : FileWarning;
  const iconButton =
    'rounded p-0.5 text-slate-500 hover:bg-slate-100 hover:text-slate-900 disabled:opacity-30 dark:hover:bg-slate-800 dark:hover:text-white';
  return (
    // Keyboard: Tab reaches every row; Enter or Space makes it the active file, Alt+Up and
    // Alt+Down move it, Delete removes it, Up and Down step between rows.
    <li
      title={file.name}
      data-active={active}
      data-problem={problem}
      tabIndex={0}
      aria-current={active ? 'true' : undefined}
      aria-keyshortcuts={onMove && count > 1 ? 'Enter Alt+ArrowUp Alt+ArrowDown Delete' : 'Enter Delete'}
      onClick={() => onSelect?.(index)}
      onKeyDown={(event: KeyboardEvent<HTMLLIElement>) => {
        if (event.target !== event.currentTarget) return;
        const row = event.currentTarget;
        if (event.key === 'Enter' || event.key === ' ') onSelect?.(index);
        else if (event.key === 'Delete' || event.key === 'Backspace') onRemove(index);
        else if ((event.key === 'ArrowUp' || event.key === 'ArrowDown') && event.altKey) {
          onMove?.(index, event.key === 'ArrowUp' ? 'up' : 'down');
        } else if (event.key === 'ArrowUp') (row.previousElementSibling as HTMLElement | null)?.focus();
        else if (event.key === 'ArrowDown') (row.nextElementSibling as HTMLElement | null)?.focus();
        else return;
        event.preventDefault();
      }}
      className={`flex cursor-pointer items-center gap-3 rounded-xl border px-3 py-2 transition focus:outline-none focus-visible:ring-2 focus-visible:ring-emerald-500 ${
        active
          ? 'border-emerald-500 bg-emerald-50/70 dark:bg-emerald-950/30'
          : 'border-slate-200 bg-white hover:border-slate-300 dark:border-slate-700 dark:bg-slate-900'
      }`}
    >
      {onMove && count > 1 && (
        <div className="flex flex-col" onClick={(event) => event.stopPropagation()}>
          <button type="button" title={texts.moveUp} aria-label={texts.moveUp} disabled={index === 0} onClick={() => onMove(index, 'up', '[data-move=up]')} data-move="up" className={iconButton}>
            <ChevronUp aria-hidden="true" className="h-4 w-4" />
          </button>
          <button
            type="button"
            title={texts.moveDown}
            aria-label={texts.moveDown}
            disabled={index === count - 1}
            onClick={() => onMove(index, 'down', '[data-move=down]')}
            data-move="down"
            className={iconButton}
          >
            <ChevronDown aria-hidden="true" className="h-4 w-4" />
          </button>
        </div>
      )}
      <div className="flex h-12 w-10 shrink-0 items-center justify-center overflow-hidden rounded border border-slate-200 bg-slate-50 dark:border-slate-700 dark:bg-slate-800">
        {problem ? (
          <ProblemIcon aria-hidden="true" className="h-5 w-5 text-rose-500" />
        ) : picture ? (
          // eslint-disable-next-line @next/next/no-img-element
          <img src={picture} alt="" className="h-full w-full object-cover" draggable={false} />
        ) : (
          <FileText aria-hidden="true" className="h-5 w-5 text-slate-400" />
        )}
      </div>
      <div className="min-w-0 flex-1">
        <p className="truncate text-sm font-medium">{file.name}</p>
        <p className="text-xs text-slate-500 dark:text-slate-400">
          {formatQueueSize(file.size)}
          {!problem && preview?.pageCount !== undefined && ` • ${preview.pageCount} ${preview.pageCount === 1 ? 'page' : 'pages'}`}
        </p>
        {problem && (
          <p className="text-xs font-medium text-rose-600 dark:text-rose-400" data-testid="file-problem">
            {problemText(errors, problem)}
          </p>
        )}
      </div>
      <button
        type="button"
        title={texts.remove}
        aria-label={texts.remove}
        onClick={(event) => {
          event.stopPropagation();
          onRemove(index);
        }}
        className="rounded p-1.5 text-slate-400 hover:bg-rose-50 hover:text-rose-600 dark:hover:bg-rose-950"
      >
        <Trash2 aria-hidden="true" className="h-4 w-4" />
      </button>
    </li>
  );
}

/** Queue rows show the first page in a 40 px box: drawn at twice that for sharp screens, no larger. */
const QUEUE_THUMBNAIL_WIDTH = 80;

/** First-page thumbnail and page count of each queued PDF, made once per file identity. */
function useFilePreviews(files: File[]): Record<string, FilePreview> {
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
function useImageUrls(files: File[]): WeakMap<File, string> {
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
