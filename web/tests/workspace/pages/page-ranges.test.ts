import { describe, expect, test } from 'vitest';
import { loadingShare, parsePageRanges, rangeEditReports } from '@/components/workspace/pages/pageRanges';

describe('range text', () => {
  test.each([
    ['21, 23-25', 25, [21, 23, 24, 25]],
    ['22', 25, [22]],
    ['1-30', 25, []],
    ['3-1', 25, []],
    ['1-3-9', 25, [1, 2, 3]],
    ['2.5', 25, []],
    [' 4 - 6 ,, x, 7', 25, [4, 5, 6, 7]],
    ['0, 26, -3, 3-', 25, []],
    ['   ', 25, []],
    ['1e1, +2, 0x3', 25, []],
    ['25-25', 25, [25]],
  ])('%j in a %i-page file picks %j', (text, count, pages) => {
    expect(parsePageRanges(text, count)).toEqual(pages);
  });

  test('an edit first unpicks the picked pages beyond the grid, then picks the typed ones', () => {
    const picked = { 2: true, 5: true, 21: true, 23: true, 24: true, 25: true } as const;
    expect(rangeEditReports('22', 25, 20, picked)).toEqual([
      { page: 21, selected: false },
      { page: 23, selected: false },
      { page: 24, selected: false },
      { page: 25, selected: false },
      { page: 22, selected: true },
    ]);
    // Pages within the grid are left alone, and an unreadable text only clears.
    expect(rangeEditReports('abc', 25, 20, { 3: true })).toEqual([]);
  });

  test('the loading bar never runs past full and waits for the count', () => {
    expect(loadingShare(5, null, 20)).toBe(0.25);
    expect(loadingShare(5, 0, 20)).toBe(0.25);
    expect(loadingShare(3, 6, 20)).toBe(0.5);
    expect(loadingShare(30, 200, 20)).toBe(1);
  });
});
