import { describe, expect, test } from 'vitest';
import {
  completeOrder,
  moveEntry,
  shouldMoveOnDragOver,
  startingOrder,
  swapNeighbour,
} from '@/components/workspace/pages/pageOrder';

describe('page order', () => {
  test.each([
    [[3, 1, 2], 3, [3, 1, 2]],
    [[3, 1, 1], 3, [1, 2, 3]],
    [[1, 2], 3, [1, 2, 3]],
    [[2, 1, 3, 4], 3, [2, 1, 3]],
    [[2, 1, 2, 4], 3, [1, 2, 3]],
    [[2, 1.5, 1, 3], 3, [2, 1, 3]],
    [[0, 2, 1, 3], 3, [2, 1, 3]],
    [undefined, 3, [1, 2, 3]],
    [[], 0, []],
  ])('initial order %j of a %i-page file starts as %j', (initial, count, expected) => {
    expect(startingOrder(initial as number[] | undefined, count)).toEqual(expected);
  });

  test('only a complete permutation counts as an incoming order', () => {
    expect(completeOrder([2, 3, 1], 3)).toEqual([2, 3, 1]);
    expect(completeOrder([2, 2, 1], 3)).toBeNull();
    expect(completeOrder(undefined, 3)).toBeNull();
  });

  test('moving an entry takes it out and inserts it at the target', () => {
    expect(moveEntry([1, 2, 3, 4], 0, 2)).toEqual([2, 3, 1, 4]);
    expect(moveEntry([1, 2, 3, 4], 3, 1)).toEqual([1, 4, 2, 3]);
  });

  test('arrow buttons swap with the neighbour and do nothing at the edges', () => {
    expect(swapNeighbour([1, 2, 3], 0, 'down')).toEqual([2, 1, 3]);
    expect(swapNeighbour([1, 2, 3], 2, 'up')).toEqual([1, 3, 2]);
    expect(swapNeighbour([1, 2, 3], 0, 'up')).toBeNull();
    expect(swapNeighbour([1, 2, 3], 2, 'down')).toBeNull();
  });

  // A card from y = 100 to y = 200: its midpoint is 150.
  test.each([
    ['forwards, lower half', 0, 1, null, 160, true],
    ['forwards, upper half', 0, 1, null, 140, false],
    ['backwards, upper half', 2, 1, null, 140, true],
    ['backwards, lower half', 2, 1, null, 160, false],
    ['onto itself', 1, 1, null, 160, false],
    ['the same move again', 0, 1, { from: 0, to: 1 }, 190, false],
    ['a different move after one', 1, 2, { from: 0, to: 1 }, 190, true],
  ])('%s', (_, from, to, last, y, moves) => {
    expect(shouldMoveOnDragOver(from, to, last, y, 100, 100)).toBe(moves);
  });
});
