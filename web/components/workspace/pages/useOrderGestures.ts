'use client';

import { useCallback, useEffect, useRef, useState, type DragEvent, type MutableRefObject } from 'react';
import { ORDERER_PAGE_LIMIT, SWAP_DELAY_MS, completeOrder, identityOrder, moveEntry, shouldMoveOnDragOver, startingOrder, swapNeighbour, type DragMove } from './pageOrder';
import { samePageOrder } from '../state';
import { useThumbnails } from './useThumbnails';

const SLIDE_MARK_MS = 850;
const FLASH_MS = 300;
const SETTLE_MS = 500;
const RESTORE_MARK_MS = 500;

/** Sets the order; `tell` reports it to the workspace as well. */
export type SetOrder = (next: number[], tell: boolean) => void;
type Later = (fn: () => void, ms: number) => void;

const thumbnailsFor = (count: number) => (count > ORDERER_PAGE_LIMIT ? 0 : Math.min(count, ORDERER_PAGE_LIMIT));

function onScreen(element: Element | null | undefined): boolean {
  if (!element) return false;
  const box = element.getBoundingClientRect();
  return box.bottom > 0 && box.top < window.innerHeight && box.right > 0 && box.left < window.innerWidth;
}

/**
 * The order shown for a file: it starts from the stored one (or 1 to n) once
 * the pages are counted, and takes over quietly a stored order that arrives
 * later (another panel, a return to the mode).
 */
export function usePageOrder(file: File, initialOrder: number[] | undefined, onOrderChange: (order: number[]) => void) {
  const [order, setOrderState] = useState<number[]>([]);
  const orderRef = useRef<number[]>([]);
  const report = useRef(onOrderChange);
  report.current = onOrderChange;
  const initial = useRef(initialOrder);
  initial.current = initialOrder;

  const setOrder = useCallback<SetOrder>((next, tell) => {
    orderRef.current = next;
    setOrderState(next);
    if (tell) report.current(next);
  }, []);

  const onCounted = useCallback((count: number) => setOrder(startingOrder(initial.current, count), true), [setOrder]);
  const load = useThumbnails(file, thumbnailsFor, onCounted);
  const { count } = load;

  useEffect(() => {
    if (count === null) return;
    const incoming = completeOrder(initialOrder, count);
    if (incoming && !samePageOrder(incoming, orderRef.current)) setOrder(incoming, false);
  }, [initialOrder, count, setOrder]);

  return { order, orderRef, setOrder, ...load };
}

/** Timed calls that are all cancelled when the component goes away. */
export function useLater(): Later {
  const timers = useRef<ReturnType<typeof setTimeout>[]>([]);
  useEffect(() => () => timers.current.forEach(clearTimeout), []);
  return useCallback((fn, ms) => {
    timers.current.push(setTimeout(fn, ms));
  }, []);
}

/**
 * The arrow buttons: the card flashes and, when both cards are in view, the
 * two slide past each other before they change places. And "Reset", which
 * puts the pages back in their own order.
 */
export function useSwapAndRestore(
  orderRef: MutableRefObject<number[]>,
  setOrder: SetOrder,
  cards: MutableRefObject<Map<number, HTMLDivElement>>,
  count: number | null,
  later: Later,
) {
  const [flash, setFlash] = useState<number | null>(null);
  const [slides, setSlides] = useState<Record<number, 'up' | 'down'>>({});
  const [restoring, setRestoring] = useState(false);

  const swap = (index: number, direction: 'up' | 'down') => {
    const next = swapNeighbour(orderRef.current, index, direction);
    if (!next) return;
    const other = direction === 'up' ? index - 1 : index + 1;
    const page = orderRef.current[index];
    const neighbour = orderRef.current[other];
    setFlash(page);
    later(() => setFlash((current) => (current === page ? null : current)), FLASH_MS);
    if (!onScreen(cards.current.get(page)) || !onScreen(cards.current.get(neighbour))) {
      setOrder(next, true);
      return;
    }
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
  };

  const restore = () => {
    if (count === null) return;
    setRestoring(true);
    later(() => setRestoring(false), RESTORE_MARK_MS);
    setOrder(identityOrder(count), true);
  };

  return { swap, restore, flash, slides, restoring };
}

/** A tilted copy of the dragged card, laid off screen, for the drag image. */
function dragGhost(card: HTMLElement): HTMLElement {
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
  return copy;
}

/**
 * Dragging a card: it moves through the grid as the pointer passes the other
 * cards' midpoints, and the grid settles when it is dropped.
 */
export function useCardDrag(orderRef: MutableRefObject<number[]>, setOrder: SetOrder, later: Later) {
  const [dragging, setDragging] = useState(false);
  const [dragIndex, setDragIndex] = useState<number | null>(null);
  const [target, setTarget] = useState<number | null>(null);
  const [settling, setSettling] = useState(false);
  const dragIndexRef = useRef<number | null>(null);
  const lastMove = useRef<DragMove | null>(null);
  const dragImage = useRef<HTMLElement | null>(null);
  useEffect(() => () => dragImage.current?.remove(), []);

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
    dragImage.current = dragGhost(card);
    event.dataTransfer.setDragImage(dragImage.current, event.clientX - box.left, event.clientY - box.top);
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

  const onDrop = (event: DragEvent<HTMLDivElement>) => {
    event.preventDefault();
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

  return {
    dragging,
    dragIndex,
    target,
    settling,
    handlers: { onDragStart, onDragEnter, onDragOver, onDragLeave, onDrop, onDragEnd },
  };
}

export type CardDragHandlers = ReturnType<typeof useCardDrag>['handlers'];
