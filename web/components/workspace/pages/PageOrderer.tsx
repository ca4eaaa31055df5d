'use client';

import { useCallback, useEffect, useRef, useState, type DragEvent } from 'react';
import { ChevronDown, ChevronUp, RotateCcw } from 'lucide-react';
import { useMessageCatalog } from '@/lib/i18n/LocaleProvider';
import { LoadingView } from './LoadingView';
import {
  ORDERER_PAGE_LIMIT,
  SWAP_DELAY_MS,
  completeOrder,
  identityOrder,
  moveEntry,
  shouldMoveOnDragOver,
  startingOrder,
  swapNeighbour,
  type DragMove,
} from './pageOrder';
import { samePageOrder } from '../state';
import { useThumbnails } from './useThumbnails';

export interface PageOrdererProps {
  file: File;
  onOrderChangeAction: (order: number[]) => void;
  initialOrder?: number[];
}

const SLIDE_MARK_MS = 850;
const FLASH_MS = 300;
const SETTLE_MS = 500;
const RESTORE_MARK_MS = 500;

const thumbnailsFor = (count: number) => (count > ORDERER_PAGE_LIMIT ? 0 : Math.min(count, ORDERER_PAGE_LIMIT));

function onScreen(element: Element | null | undefined): boolean {
  if (!element) return false;
  const box = element.getBoundingClientRect();
  return box.bottom > 0 && box.top < window.innerHeight && box.right > 0 && box.left < window.innerWidth;
}

/** A grid of page cards put in a new order by dragging or by arrow buttons. */
export function PageOrderer({ file, onOrderChangeAction, initialOrder }: PageOrdererProps) {
  const catalog = useMessageCatalog();
  const texts = catalog.components.pageOrderer;
  const moveTexts = catalog.components.fileList;

  const [order, setOrderState] = useState<number[]>([]);
  const orderRef = useRef<number[]>([]);
  const report = useRef(onOrderChangeAction);
  report.current = onOrderChangeAction;
  const initial = useRef(initialOrder);
  initial.current = initialOrder;

  const setOrder = useCallback((next: number[], tell: boolean) => {
    orderRef.current = next;
    setOrderState(next);
    if (tell) report.current(next);
  }, []);

  const onCounted = useCallback(
    (count: number) => setOrder(startingOrder(initial.current, count), true),
    [setOrder],
  );
  const { count, thumbnails, loading, failed } = useThumbnails(file, thumbnailsFor, onCounted);

  // A stored order that arrives later (another panel, a return to the mode) is taken over quietly.
  useEffect(() => {
    if (count === null) return;
    const incoming = completeOrder(initialOrder, count);
    if (incoming && !samePageOrder(incoming, orderRef.current)) setOrder(incoming, false);
  }, [initialOrder, count, setOrder]);

  const grid = useRef<HTMLDivElement>(null);
  const cards = useRef(new Map<number, HTMLDivElement>());
  const [dragging, setDragging] = useState(false);
  const [dragIndex, setDragIndex] = useState<number | null>(null);
  const [target, setTarget] = useState<number | null>(null);
  const dragIndexRef = useRef<number | null>(null);
  const lastMove = useRef<DragMove | null>(null);
  const dragImage = useRef<HTMLElement | null>(null);
  const [settling, setSettling] = useState(false);
  const [restoring, setRestoring] = useState(false);
  const [flash, setFlash] = useState<number | null>(null);
  const [slides, setSlides] = useState<Record<number, 'up' | 'down'>>({});
  const timers = useRef<ReturnType<typeof setTimeout>[]>([]);
  const later = (fn: () => void, ms: number) => {
    timers.current.push(setTimeout(fn, ms));
  };
  useEffect(
    () => () => {
      timers.current.forEach(clearTimeout);
      dragImage.current?.remove();
    },
    [],
  );

  const swap = (index: number, direction: 'up' | 'down') => {
    const next = swapNeighbour(orderRef.current, index, direction);
    if (!next) return;
    const other = direction === 'up' ? index - 1 : index + 1;
    const page = orderRef.current[index];
    const neighbour = orderRef.current[other];
    setFlash(page);
    later(() => setFlash((current) => (current === page ? null : current)), FLASH_MS);
    if (onScreen(cards.current.get(page)) && onScreen(cards.current.get(neighbour))) {
      setSlides((all) => ({ ...all, [page]: direction, [neighbour]: direction === 'up' ? 'down' : 'up' }));
      later(() => {
        const current = swapNeighbour(orderRef.current, orderRef.current.indexOf(page), direction);
        if (current) setOrder(current, true);
        later(() => {
          setSlides((all) => {
            const copy = { ...all };
            delete copy[page];
            delete copy[neighbour];
            return copy;
          });
        }, SLIDE_MARK_MS);
      }, SWAP_DELAY_MS);
    } else {
      setOrder(next, true);
    }
  };

  const restore = () => {
    if (count === null) return;
    setRestoring(true);
    later(() => setRestoring(false), RESTORE_MARK_MS);
    setOrder(identityOrder(count), true);
  };

  const onDragStart = (event: DragEvent<HTMLDivElement>, index: number) => {
    event.stopPropagation();
    dragIndexRef.current = index;
    lastMove.current = null;
    setDragIndex(index);
    setDragging(true);
    event.dataTransfer.effectAllowed = 'move';
    try {
      event.dataTransfer.setData('text/plain', String(orderRef.current[index]));
    } catch {
      // Some engines refuse data here; the drag works without it.
    }
    const card = event.currentTarget;
    const box = card.getBoundingClientRect();
    const copy = card.cloneNode(true) as HTMLElement;
    Object.assign(copy.style, {
      position: 'fixed',
      top: '-10000px',
      left: '-10000px',
      width: `${box.width}px`,
      height: `${box.height}px`,
      transform: 'rotate(3deg) scale(0.95)',
      opacity: '0.8',
      pointerEvents: 'none',
    });
    copy.classList.add('dragging-ghost');
    document.body.appendChild(copy);
    dragImage.current = copy;
    event.dataTransfer.setDragImage(copy, event.clientX - box.left, event.clientY - box.top);
  };

  const onDragEnter = (index: number) => {
    if (dragIndexRef.current === null || index === dragIndexRef.current) return;
    setTarget(index);
  };

  const onDragOver = (event: DragEvent<HTMLDivElement>, index: number) => {
    const from = dragIndexRef.current;
    if (from === null) return;
    event.preventDefault();
    event.dataTransfer.dropEffect = 'move';
    if (index === from) return;
    setTarget(index);
    const box = event.currentTarget.getBoundingClientRect();
    if (!shouldMoveOnDragOver(from, index, lastMove.current, event.clientY, box.top, box.height)) return;
    setOrder(moveEntry(orderRef.current, from, index), true);
    lastMove.current = { from, to: index };
    dragIndexRef.current = index;
    setDragIndex(index);
  };

  const onDragLeave = (event: DragEvent<HTMLDivElement>) => {
    const next = event.relatedTarget as Node | null;
    if (next && event.currentTarget.contains(next)) return;
    setTarget(null);
  };

  const onDragEnd = () => {
    setDragging(false);
    dragImage.current?.remove();
    dragImage.current = null;
    dragIndexRef.current = null;
    lastMove.current = null;
    setDragIndex(null);
    setTarget(null);
    setSettling(true);
    later(() => setSettling(false), SETTLE_MS);
  };

  if (failed) {
    return (
      <p className="py-4 text-sm text-rose-600" role="alert">
        {texts.error}
      </p>
    );
  }
  if (count !== null && count > ORDERER_PAGE_LIMIT) {
    return (
      <div className="space-y-1 rounded-lg border border-amber-300 bg-amber-50 p-4 text-sm dark:border-amber-700 dark:bg-amber-950/30" data-testid="orderer-limit">
        <p className="font-medium">{texts.limitReached(count)}</p>
        <p className="text-slate-600 dark:text-slate-300">{texts.limitHint}</p>
      </div>
    );
  }
  if (loading || count === null) {
    return <LoadingView text={texts.loading} loaded={thumbnails.length} count={count} limit={ORDERER_PAGE_LIMIT} />;
  }

  return (
    <div className="space-y-3" data-testid="page-orderer">
      <div className="flex flex-wrap items-center justify-between gap-2">
        <p className="text-sm text-slate-600 dark:text-slate-300">{texts.summary(count)}</p>
        <button
          type="button"
          onClick={restore}
          className="inline-flex items-center gap-1 rounded-lg border border-slate-300 px-2.5 py-1 text-xs font-medium hover:bg-slate-50 dark:border-slate-600 dark:hover:bg-slate-800"
        >
          <RotateCcw aria-hidden="true" className="h-3.5 w-3.5" />
          {texts.reset}
        </button>
      </div>
      <div
        ref={grid}
        data-dragging={dragging}
        className={`page-thumbnail-grid grid max-h-[70vh] grid-cols-1 gap-3 overflow-y-auto p-1 sm:grid-cols-2 md:grid-cols-3 lg:grid-cols-4 ${
          dragging ? 'is-dragging' : ''
        } ${settling ? 'reorder-complete' : ''} ${restoring ? 'order-reset' : ''}`}
      >
        {order.map((page, index) => {
          const isDragged = dragIndex === index;
          const isTarget = target === index && dragIndex !== null && dragIndex !== index;
          const slide = slides[page];
          return (
            <div
              key={page}
              ref={(element) => {
                if (element) cards.current.set(page, element);
                else cards.current.delete(page);
              }}
              draggable
              data-testid="order-card"
              data-page={page}
              data-position={index + 1}
              onDragStart={(event) => onDragStart(event, index)}
              onDragEnter={() => onDragEnter(index)}
              onDragOver={(event) => onDragOver(event, index)}
              onDragLeave={onDragLeave}
              onDrop={(event) => {
                event.preventDefault();
                setTarget(null);
              }}
              onDragEnd={onDragEnd}
              className={`page-thumbnail flex cursor-grab flex-col rounded-lg border border-[var(--ui-2)] bg-[var(--bg-1)] p-2 ${
                isDragged ? 'dragging z-10 opacity-60' : ''
              } ${isTarget ? 'drag-over' : ''} ${flash === page ? 'item-flash-animation' : ''} ${
                slide === 'up' ? 'move-up' : slide === 'down' ? 'move-down' : ''
              }`}
            >
              {isTarget && (
                <span
                  aria-hidden="true"
                  className={`drop-indicator ${(dragIndex ?? 0) < index ? 'drop-indicator-bottom' : 'drop-indicator-top'}`}
                />
              )}
              <span className="drag-handle absolute right-1 top-1 flex flex-col gap-0.5 text-[var(--tx-3)]" aria-hidden="true">
                <span className="block h-0.5 w-4 rounded bg-current" />
                <span className="block h-0.5 w-4 rounded bg-current" />
              </span>
              <span className="page-number absolute left-2 top-2 z-[1] flex h-6 w-6 items-center justify-center rounded-full bg-[var(--accent)] text-xs font-semibold text-white" data-testid="order-badge">
                {index + 1}
              </span>
              <div className="flex aspect-[3/4] items-center justify-center overflow-hidden rounded bg-slate-50 dark:bg-slate-800">
                {thumbnails[page - 1] ? (
                  // eslint-disable-next-line @next/next/no-img-element
                  <img src={thumbnails[page - 1]} alt={texts.pageLabel(page)} draggable={false} className="max-h-full max-w-full object-contain" />
                ) : (
                  <span className="text-xs text-slate-500">{texts.pageLabel(page)}</span>
                )}
              </div>
              <div className="mt-2 flex items-center justify-between gap-1 text-xs">
                <span className="truncate">{texts.originalLabel(page)}</span>
                <span className="flex gap-0.5">
                  <button
                    type="button"
                    title={moveTexts.moveUp}
                    aria-label={moveTexts.moveUp}
                    disabled={index === 0}
                    onClick={() => swap(index, 'up')}
                    className={`rounded p-0.5 hover:bg-[var(--bg-2)] disabled:opacity-30 ${flash === page ? 'btn-press-animation' : ''}`}
                  >
                    <ChevronUp aria-hidden="true" className="h-4 w-4" />
                  </button>
                  <button
                    type="button"
                    title={moveTexts.moveDown}
                    aria-label={moveTexts.moveDown}
                    disabled={index === order.length - 1}
                    onClick={() => swap(index, 'down')}
                    className={`rounded p-0.5 hover:bg-[var(--bg-2)] disabled:opacity-30 ${flash === page ? 'btn-press-animation' : ''}`}
                  >
                    <ChevronDown aria-hidden="true" className="h-4 w-4" />
                  </button>
                </span>
              </div>
            </div>
          );
        })}
      </div>
      <p className="rounded-lg border border-slate-200 bg-slate-50 p-3 text-xs text-slate-600 dark:border-slate-700 dark:bg-slate-800/60 dark:text-slate-300">
        {texts.instructions}
      </p>
    </div>
  );
}
