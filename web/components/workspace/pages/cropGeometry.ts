import type { CropMargins } from '@/lib/engine/types';

export type CropUnit = 'pt' | 'in' | 'cm' | 'mm';

export const CROP_UNITS: readonly CropUnit[] = ['pt', 'in', 'cm', 'mm'];

/** Points per unit. */
export const unitPoints: Record<CropUnit, number> = { pt: 1, in: 72, cm: 28.3465, mm: 2.83465 };

export const CROP_UNIT_STORAGE_KEY = 'ORVANE_CROP_UNIT';

/** A drawn box smaller than this, in screen pixels, changes nothing. */
export const MIN_BOX_PIXELS = 6;

/** Margins with every side present. */
export type Margins = Required<CropMargins>;

export const NO_MARGINS: Margins = { top: 0, right: 0, bottom: 0, left: 0 };

/** A margin record with each missing or unreadable side as 0. */
export function fullMargins(margins: CropMargins | undefined): Margins {
  const side = (value: unknown) => (typeof value === 'number' && Number.isFinite(value) ? value : 0);
  return { top: side(margins?.top), right: side(margins?.right), bottom: side(margins?.bottom), left: side(margins?.left) };
}

export const CROP_SIDES = ['top', 'right', 'bottom', 'left'] as const;
export type CropSide = (typeof CROP_SIDES)[number];

export function isCropUnit(value: unknown): value is CropUnit {
  return typeof value === 'string' && (CROP_UNITS as readonly string[]).includes(value);
}

/** The remembered unit; "pt" when nothing usable is stored or storage fails. */
export function readCropUnit(storage: Pick<Storage, 'getItem'> | null | undefined): CropUnit {
  try {
    const stored = storage?.getItem(CROP_UNIT_STORAGE_KEY);
    return isCropUnit(stored) ? stored : 'pt';
  } catch {
    return 'pt';
  }
}

export function storeCropUnit(storage: Pick<Storage, 'setItem'> | null | undefined, unit: CropUnit): void {
  try {
    storage?.setItem(CROP_UNIT_STORAGE_KEY, unit);
  } catch {
    // The choice is not remembered.
  }
}

/** A margin shown in a unit: whole points, two decimals otherwise. */
export function displayMargin(points: number, unit: CropUnit): number {
  const value = points / unitPoints[unit];
  return unit === 'pt' ? Math.round(value) : Math.round(value * 100) / 100;
}

/** Typed text in a unit as whole points, at least 0; null when it cannot be read. */
export function marginFromInput(text: string, unit: CropUnit): number | null {
  const trimmed = text.trim();
  if (trimmed === '') return null;
  const value = Number(trimmed);
  if (!Number.isFinite(value)) return null;
  return Math.max(0, Math.round(value * unitPoints[unit]));
}

export interface Size {
  width: number;
  height: number;
}

export interface Box {
  left: number;
  top: number;
  width: number;
  height: number;
}

/** The box the margins leave on a page of `page` points shown at `view` pixels; null when nothing is cut. */
export function boxFromMargins(margins: Margins, page: Size, view: Size): Box | null {
  if (page.width <= 0 || page.height <= 0 || view.width <= 0 || view.height <= 0) return null;
  if (CROP_SIDES.every((side) => Math.abs(margins[side]) < 0.5)) return null;
  const sx = view.width / page.width;
  const sy = view.height / page.height;
  return {
    left: margins.left * sx,
    top: margins.top * sy,
    width: Math.max(0, view.width - (margins.left + margins.right) * sx),
    height: Math.max(0, view.height - (margins.top + margins.bottom) * sy),
  };
}

/** The box spanned by two points. */
export function spanBox(x0: number, y0: number, x1: number, y1: number): Box {
  return { left: Math.min(x0, x1), top: Math.min(y0, y1), width: Math.abs(x1 - x0), height: Math.abs(y1 - y0) };
}

export function clamp(value: number, low: number, high: number): number {
  return Math.min(high, Math.max(low, value));
}

/** The margins a drawn box gives, in whole points; null for a box under 6 × 6 pixels. */
export function marginsFromBox(box: Box, view: Size, page: Size): Margins | null {
  if (box.width < MIN_BOX_PIXELS || box.height < MIN_BOX_PIXELS) return null;
  if (view.width <= 0 || view.height <= 0 || page.width <= 0 || page.height <= 0) return null;
  const points = (value: number) => Math.max(0, Math.round(value));
  return {
    top: points((box.top / view.height) * page.height),
    right: points(((view.width - box.left - box.width) / view.width) * page.width),
    bottom: points(((view.height - box.top - box.height) / view.height) * page.height),
    left: points((box.left / view.width) * page.width),
  };
}
