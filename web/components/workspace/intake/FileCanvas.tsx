'use client';

import { useRef, type KeyboardEvent, type ReactNode } from 'react';
import { CloudUpload, Plus } from 'lucide-react';
import type { OperationMode, PdfProblem } from '@/lib/engine/types';
import { useMessageCatalog } from '@/lib/i18n/LocaleProvider';
import { fileSignature, type Direction } from '../state';
import { FileRow, PendingRow } from './FileRow';
import { useFileDrop, usePastedFiles, useQueueFocus, useStrayDropGuard } from './useFileIntake';
import { useFilePreviews, useImageUrls } from './useFilePreviews';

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
  /** Pages of a queued PDF that cannot be read in full, once known; such rows name them. */
  damagedPagesFor?: (file: File) => number[];
  children?: ReactNode;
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

/** The empty queue: one large target to click, press or drop files on. */
function DropTarget({ mode, dragging, onOpen }: { mode: OperationMode; dragging: boolean; onOpen: () => void }) {
  return (
    <div
      role="button"
      tabIndex={0}
      data-testid="drop-target"
      onClick={onOpen}
      onKeyDown={(event: KeyboardEvent) => {
        if (event.key === 'Enter' || event.key === ' ') {
          event.preventDefault();
          onOpen();
        }
      }}
      className={`flex min-h-[min(460px,calc(100vh-220px))] cursor-pointer flex-col items-center justify-center gap-3 rounded-2xl border-2 border-dashed p-8 text-center transition focus:outline-none focus-visible:ring-2 focus-visible:ring-emerald-500 ${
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
  );
}

/** The queue's title with its count, and the add and clear buttons. */
function QueueHeader({ count, onOpen, onClear }: { count: number; onOpen: () => void; onClear: () => void }) {
  const catalog = useMessageCatalog();
  return (
    <div className="flex flex-wrap items-center justify-between gap-2">
      <h2 className="flex items-center gap-2 text-sm font-semibold">
        {catalog.landing.canvas.activeQueue}
        <span className="rounded-full bg-slate-200 px-2 py-0.5 text-xs font-medium dark:bg-slate-700" data-testid="queue-count">
          {count} {count === 1 ? 'file' : 'files'}
        </span>
      </h2>
      <div className="flex items-center gap-2">
        <button
          type="button"
          onClick={onOpen}
          data-testid="add-files"
          className="inline-flex items-center gap-1 rounded-lg border border-slate-300 bg-white px-3 py-1.5 text-sm font-medium hover:bg-slate-50 dark:border-slate-600 dark:bg-slate-800 dark:hover:bg-slate-700"
        >
          <Plus aria-hidden="true" className="h-4 w-4" />
          {catalog.landing.canvas.addFiles}
        </button>
        <button
          type="button"
          onClick={onClear}
          className="rounded-lg px-3 py-1.5 text-sm font-medium text-slate-600 hover:text-rose-600 dark:text-slate-300"
        >
          {catalog.components.pdfProcessor.upload.clearAll}
        </button>
      </div>
    </div>
  );
}

/** The file column: the drop target while the queue is empty, else the queue and what follows it. */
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
  damagedPagesFor,
  children,
}: FileCanvasProps) {
  const catalog = useMessageCatalog();
  const input = useRef<HTMLInputElement>(null);
  const column = useRef<HTMLDivElement>(null);
  const queue = useRef<HTMLUListElement>(null);
  const previews = useFilePreviews(files);
  const imageUrls = useImageUrls(files);
  const { dragging, handlers } = useFileDrop(column, acceptImages, onFilesSelected);
  const { moveRow, removeRow } = useQueueFocus(files, queue, column, onRemoveFile, onMoveFile);
  const pending = usePastedFiles(onFilesSelected, acceptImages);
  useStrayDropGuard();

  const openDialog = () => input.current?.click();

  return (
    <div ref={column} className="relative h-full" data-testid="file-canvas" {...handlers}>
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
      {files.length === 0 && pending.length === 0 ? (
        <DropTarget mode={mode} dragging={dragging} onOpen={openDialog} />
      ) : (
        <section className="space-y-3" aria-label={catalog.landing.canvas.activeQueue}>
          <QueueHeader count={files.length} onOpen={openDialog} onClear={onClearFiles} />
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
                damagedPages={damagedPagesFor?.(file)}
                onSelect={onFileSelect}
                onMove={moveRow}
                onRemove={removeRow}
              />
            ))}
            {pending.map((row) => (
              <PendingRow key={row.key} name={row.name} size={row.size} />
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
