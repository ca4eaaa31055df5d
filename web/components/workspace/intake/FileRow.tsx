'use client';

import { useState, type KeyboardEvent } from 'react';
import { ChevronDown, ChevronUp, FileText, LoaderCircle, FileWarning, Image as ImageIcon, Lock, Trash2 } from 'lucide-react';
import type { PdfProblem } from '@/lib/engine/types';
import { useMessageCatalog } from '@/lib/i18n/LocaleProvider';
import { damagedPagesText, formatQueueSize, problemText } from '../labels';
import type { Direction } from '../state';
import type { FilePreview } from './useFilePreviews';

export interface FileRowProps {
  file: File;
  index: number;
  count: number;
  active: boolean;
  preview?: FilePreview;
  imageUrl?: string;
  problem?: PdfProblem;
  /** Pages whose content cannot be read in full: named under the file. */
  damagedPages?: number[];
  onSelect?: (index: number) => void;
  onMove?: (index: number, direction: Direction, control?: string) => void;
  onRemove: (index: number) => void;
}

const iconButton =
  'rounded p-0.5 text-slate-500 hover:bg-slate-100 hover:text-slate-900 disabled:opacity-30 dark:hover:bg-slate-800 dark:hover:text-white';

/**
 * Keyboard on a row: Enter or Space makes it the active file, Alt+Up and
 * Alt+Down move it, Delete removes it, Up and Down step between rows.
 */
function onRowKey(event: KeyboardEvent<HTMLLIElement>, { index, onSelect, onMove, onRemove }: FileRowProps) {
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
}

function MoveButtons({ index, count, onMove }: { index: number; count: number; onMove: NonNullable<FileRowProps['onMove']> }) {
  const texts = useMessageCatalog().components.fileList;
  return (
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
  );
}

/**
 * The row's picture: a problem's icon, the first page or the image itself, else a document icon.
 * An image the web view cannot show (a TIFF) gets a picture icon instead of a broken image.
 */
function RowPicture({ problem, picture }: { problem?: PdfProblem; picture?: string }) {
  const ProblemIcon = problem === 'encrypted' ? Lock : FileWarning;
  const [failed, setFailed] = useState<string | null>(null);
  return (
    <div className="flex h-12 w-10 shrink-0 items-center justify-center overflow-hidden rounded border border-slate-200 bg-slate-50 dark:border-slate-700 dark:bg-slate-800">
      {problem ? (
        <ProblemIcon aria-hidden="true" className="h-5 w-5 text-rose-500" />
      ) : picture && failed === picture ? (
        <ImageIcon aria-hidden="true" data-testid="row-picture-unshown" className="h-5 w-5 text-slate-400" />
      ) : picture ? (
        // eslint-disable-next-line @next/next/no-img-element
        <img src={picture} alt="" className="h-full w-full object-cover" draggable={false} onError={() => setFailed(picture)} />
      ) : (
        <FileText aria-hidden="true" className="h-5 w-5 text-slate-400" />
      )}
    </div>
  );
}

/** One queued file: its picture, name, size and page count or problem, and its buttons. */
export function FileRow(props: FileRowProps) {
  const { file, index, count, active, preview, imageUrl, problem, damagedPages, onSelect, onMove, onRemove } = props;
  const catalog = useMessageCatalog();
  const texts = catalog.components.fileList;
  const errors = catalog.components.pdfProcessor.errors;
  const picture = problem ? undefined : (imageUrl ?? preview?.thumbnail);
  return (
    <li
      title={file.name}
      data-active={active}
      data-problem={problem}
      tabIndex={0}
      aria-current={active ? 'true' : undefined}
      aria-keyshortcuts={onMove && count > 1 ? 'Enter Alt+ArrowUp Alt+ArrowDown Delete' : 'Enter Delete'}
      onClick={() => onSelect?.(index)}
      onKeyDown={(event) => onRowKey(event, props)}
      className={`flex cursor-pointer items-center gap-3 rounded-xl border px-3 py-2 transition focus:outline-none focus-visible:ring-2 focus-visible:ring-emerald-500 ${
        active
          ? 'border-emerald-500 bg-emerald-50/70 dark:bg-emerald-950/30'
          : 'border-slate-200 bg-white hover:border-slate-300 dark:border-slate-700 dark:bg-slate-900'
      }`}
    >
      {onMove && count > 1 && <MoveButtons index={index} count={count} onMove={onMove} />}
      <RowPicture problem={problem} picture={picture} />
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
        {!problem && damagedPages && damagedPages.length > 0 && (
          <p className="text-xs font-medium text-amber-700 dark:text-amber-400" data-testid="file-damaged-pages">
            {damagedPagesText(errors, damagedPages)}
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

/** A pasted file whose bytes are still arriving: its name and size, and a note that it is on its way. */
export function PendingRow({ name, size }: { name: string; size: number }) {
  const texts = useMessageCatalog().components.fileList;
  return (
    <li
      title={name}
      data-testid="pending-row"
      aria-busy="true"
      className="flex items-center gap-3 rounded-xl border border-dashed border-slate-300 bg-white px-3 py-2 dark:border-slate-600 dark:bg-slate-900"
    >
      <div className="flex h-12 w-10 shrink-0 items-center justify-center rounded border border-slate-200 bg-slate-50 dark:border-slate-700 dark:bg-slate-800">
        <LoaderCircle aria-hidden="true" className="h-5 w-5 animate-spin text-slate-400" />
      </div>
      <div className="min-w-0 flex-1">
        <p className="truncate text-sm font-medium">{name}</p>
        <p className="text-xs text-slate-500 dark:text-slate-400">
          {formatQueueSize(size)} • {texts.pasting}
        </p>
      </div>
    </li>
  );
}
