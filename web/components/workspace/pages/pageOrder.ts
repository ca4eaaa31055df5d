/** Documents longer than this are not offered for visual reordering. */
export const ORDERER_PAGE_LIMIT = 120;

/** Delay between pressing an arrow button and the exchange of the two cards. */
export const SWAP_DELAY_MS = 50;

export function identityOrder(count: number): number[] {
  return Array.from({ length: Math.max(0, count) }, (_, i) => i + 1);
}

/**
 * The given order's entries that are whole page numbers from 1 to count,
 * when they form a complete permutation; null otherwise.
 */
export function completeOrder(initial: readonly unknown[] | undefined, count: number): number[] | null {
  if (!initial) return null;
  const kept = initial.filter(
    (entry): entry is number => typeof entry === 'number' && Number.isInteger(entry) && entry >= 1 && entry <= count,
  );
  if (kept.length !== count || new Set(kept).size !== count) return null;
  return kept;
}

/** The order a load starts from: the given one when it is complete, else 1 to count. */
export function startingOrder(initial: readonly unknown[] | undefined, count: number): number[] {
  return completeOrder(initial, count) ?? identityOrder(count);
}

/** Takes the entry at `from` out and inserts it at `to`. */
export function moveEntry(order: readonly number[], from: number, to: number): number[] {
  const next = [...order];
  const [entry] = next.splice(from, 1);
  next.splice(to, 0, entry);
  return next;
}

/** Exchanges the entry at `index` with its neighbour; null at the edges. */
export function swapNeighbour(order: readonly number[], index: number, direction: 'up' | 'down'): number[] | null {
  const other = direction === 'up' ? index - 1 : index + 1;
  if (index < 0 || index >= order.length || other < 0 || other >= order.length) return null;
  const next = [...order];
  [next[index], next[other]] = [next[other], next[index]];
  return next;
}

export interface DragMove {
  from: number;
  to: number;
}

/**
 * Whether moving over the card at `to` moves the dragged card at `from` there:
 * forwards once the pointer is below the card's vertical midpoint, backwards
 * once it is above; never the same move twice in a row.
 */
export function shouldMoveOnDragOver(
  from: number,
  to: number,
  lastMove: DragMove | null,
  pointerY: number,
  cardTop: number,
  cardHeight: number,
): boolean {
  if (from === to) return false;
  if (lastMove && lastMove.from === from && lastMove.to === to) return false;
  const middle = cardTop + cardHeight / 2;
  return (from < to && pointerY > middle) || (from > to && pointerY < middle);
}

