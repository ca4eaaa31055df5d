'use client';

import { ChevronDown, ChevronUp } from 'lucide-react';
import { useMessageCatalog } from '@/lib/i18n/LocaleProvider';
import type { CardDragHandlers } from './useOrderGestures';

export interface OrderCardProps {
  page: number;
  /** The card's place in the order, from 0. */
  index: number;
  count: number;
  thumbnail?: string;
  isDragged: boolean;
  isTarget: boolean;
  /** Where the dragged card would land: below this one (dragged from above) or above it. */
  dropBelow: boolean;
  flashing: boolean;
  slide?: 'up' | 'down';
  drag: CardDragHandlers;
  onSwap: (index: number, direction: 'up' | 'down') => void;
  cardRef: (element: HTMLDivElement | null) => void;
}

/** One page of the orderer: its place, its thumbnail, its own number and the arrow buttons. */
export function OrderCard({ page, index, count, thumbnail, isDragged, isTarget, dropBelow, flashing, slide, drag, onSwap, cardRef }: OrderCardProps) {
  const catalog = useMessageCatalog();
  const texts = catalog.components.pageOrderer;
  const moveTexts = catalog.components.fileList;
  const arrowClass = `rounded p-0.5 hover:bg-[var(--bg-2)] disabled:opacity-30 ${flashing ? 'btn-press-animation' : ''}`;
  return (
    <div
      ref={cardRef}
      draggable
      data-testid="order-card"
      data-page={page}
      data-position={index + 1}
      onDragStart={(event) => drag.onDragStart(event, index)}
      onDragEnter={() => drag.onDragEnter(index)}
      onDragOver={(event) => drag.onDragOver(event, index)}
      onDragLeave={drag.onDragLeave}
      onDrop={drag.onDrop}
      onDragEnd={drag.onDragEnd}
      className={`page-thumbnail flex cursor-grab flex-col rounded-lg border border-[var(--ui-2)] bg-[var(--bg-1)] p-2 ${
        isDragged ? 'dragging z-10 opacity-60' : ''
      } ${isTarget ? 'drag-over' : ''} ${flashing ? 'item-flash-animation' : ''} ${
        slide === 'up' ? 'move-up' : slide === 'down' ? 'move-down' : ''
      }`}
    >
      {isTarget && <span aria-hidden="true" className={`drop-indicator ${dropBelow ? 'drop-indicator-bottom' : 'drop-indicator-top'}`} />}
      <span className="drag-handle absolute right-1 top-1 flex flex-col gap-0.5 text-[var(--tx-3)]" aria-hidden="true">
        <span className="block h-0.5 w-4 rounded bg-current" />
        <span className="block h-0.5 w-4 rounded bg-current" />
      </span>
      <span className="page-number absolute left-2 top-2 z-[1] flex h-6 w-6 items-center justify-center rounded-full bg-[var(--accent)] text-xs font-semibold text-white" data-testid="order-badge">
        {index + 1}
      </span>
      <div className="flex aspect-[3/4] items-center justify-center overflow-hidden rounded bg-slate-50 dark:bg-slate-800">
        {thumbnail ? (
          // eslint-disable-next-line @next/next/no-img-element
          <img src={thumbnail} alt={texts.pageLabel(page)} draggable={false} className="max-h-full max-w-full object-contain" />
        ) : (
          <span className="text-xs text-slate-500">{texts.pageLabel(page)}</span>
        )}
      </div>
      <div className="mt-2 flex items-center justify-between gap-1 text-xs">
        <span className="truncate">{texts.originalLabel(page)}</span>
        <span className="flex gap-0.5">
          <button type="button" title={moveTexts.moveUp} aria-label={moveTexts.moveUp} disabled={index === 0} onClick={() => onSwap(index, 'up')} className={arrowClass}>
            <ChevronUp aria-hidden="true" className="h-4 w-4" />
          </button>
          <button
            type="button"
            title={moveTexts.moveDown}
            aria-label={moveTexts.moveDown}
            disabled={index === count - 1}
            onClick={() => onSwap(index, 'down')}
            className={arrowClass}
          >
            <ChevronDown aria-hidden="true" className="h-4 w-4" />
          </button>
        </span>
      </div>
    </div>
  );
}
