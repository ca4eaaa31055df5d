import { describe, expect, test } from 'vitest';
import {
  CROP_UNIT_STORAGE_KEY,
  boxFromMargins,
  displayMargin,
  fullMargins,
  marginFromInput,
  marginsFromBox,
  readCropUnit,
  spanBox,
  storeCropUnit,
} from '@/components/workspace/pages/cropGeometry';

const letter = { width: 612, height: 792 };

describe('crop units', () => {
  test.each([
    [18, 'pt', 18],
    [18, 'in', 0.25],
    [18, 'cm', 0.63],
    [18, 'mm', 6.35],
    [28, 'mm', 9.88],
    [72, 'in', 1],
    [17.6, 'pt', 18],
  ] as const)('%d points show as %d in %s', (points, unit, shown) => {
    expect(displayMargin(points, unit)).toBe(shown);
  });

  test.each([
    ['10', 'mm', 28],
    ['1', 'in', 72],
    ['-3', 'cm', 0],
    ['-3', 'pt', 0],
    ['2.5', 'cm', 71],
    [' 12 ', 'pt', 12],
    ['', 'pt', null],
    ['abc', 'mm', null],
    ['1,5', 'mm', null],
  ] as const)('typing %j in %s stores %j points', (text, unit, points) => {
    expect(marginFromInput(text, unit)).toBe(points);
  });

  test('the stored unit is read when it names a unit, and storage failures are ignored', () => {
    const store = new Map<string, string>();
    const storage = { getItem: (k: string) => store.get(k) ?? null, setItem: (k: string, v: string) => void store.set(k, v) };
    expect(readCropUnit(storage)).toBe('pt');
    storeCropUnit(storage, 'mm');
    expect(store.get(CROP_UNIT_STORAGE_KEY)).toBe('mm');
    expect(readCropUnit(storage)).toBe('mm');
    store.set(CROP_UNIT_STORAGE_KEY, 'yd');
    expect(readCropUnit(storage)).toBe('pt');
    const broken = {
      getItem: () => {
        throw new Error('denied');
      },
      setItem: () => {
        throw new Error('denied');
      },
    };
    expect(readCropUnit(broken)).toBe('pt');
    expect(() => storeCropUnit(broken, 'in')).not.toThrow();
    expect(fullMargins({ top: 5 })).toEqual({ top: 5, right: 0, bottom: 0, left: 0 });
  });
});

describe('crop box', () => {
  const view = { width: 306, height: 396 };

  test('a drawn box gives margins in whole points', () => {
    const box = spanBox(270, 348, 30, 40);
    expect(box).toEqual({ left: 30, top: 40, width: 240, height: 308 });
    expect(marginsFromBox(box, view, letter)).toEqual({ top: 80, right: 72, bottom: 96, left: 60 });
  });

  test.each([
    ['5 × 40 pixels', { left: 10, top: 10, width: 5, height: 40 }, null],
    ['40 × 5 pixels', { left: 10, top: 10, width: 40, height: 5 }, null],
    ['exactly 6 × 6 pixels', { left: 0, top: 0, width: 6, height: 6 }, { top: 0, right: 600, bottom: 780, left: 0 }],
    ['the whole preview', { left: 0, top: 0, width: 306, height: 396 }, { top: 0, right: 0, bottom: 0, left: 0 }],
  ])('%s', (_, box, margins) => {
    expect(marginsFromBox(box, view, letter)).toEqual(margins);
  });

  test('margins draw a box scaled to the preview, none when nothing is cut', () => {
    expect(boxFromMargins({ top: 80, right: 72, bottom: 96, left: 60 }, letter, view)).toEqual({
      left: 30,
      top: 40,
      width: 240,
      height: 308,
    });
    expect(boxFromMargins({ top: 0.4, right: -0.2, bottom: 0, left: 0 }, letter, view)).toBeNull();
    expect(boxFromMargins({ top: 600, right: 0, bottom: 600, left: 0 }, letter, view)?.height).toBe(0);
    expect(boxFromMargins({ top: 18, right: 18, bottom: 18, left: 18 }, letter, { width: 0, height: 0 })).toBeNull();
  });
});
