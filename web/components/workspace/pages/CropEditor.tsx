'use client';

import { useEffect, useRef, useState, type PointerEvent } from 'react';
import { getPageSizeFor, getThumbnail } from '@/lib/engine';
import type { CropMargins } from '@/lib/engine/types';
import { useMessageCatalog } from '@/lib/i18n/LocaleProvider';
import {
  CROP_SIDES,
  CROP_UNITS,
  NO_MARGINS,
  boxFromMargins,
  clamp,
  fullMargins,
  displayMargin,
  marginFromInput,
  marginsFromBox,
  readCropUnit,
  spanBox,
  storeCropUnit,
  type Box,
  type CropSide,
  type CropUnit,
  type Margins,
  type Size,
} from './cropGeometry';

export interface CropEditorProps {
  file: File;
  pageNumber: number;
  cropMargins: CropMargins;
  onCropChangeAction: (margins: Margins) => void;
}

const PREVIEW_WIDTH = 960;
const MAX_BOX_WIDTH = 320;

function localStore(): Storage | null {
  try {
    return typeof window === 'undefined' ? null : window.localStorage;
  } catch {
    return null;
  }
}

/** A page preview to draw the crop box on, and the four margins in a unit of choice. */
export function CropEditor({ file, pageNumber, cropMargins: given, onCropChangeAction }: CropEditorProps) {
  const cropMargins = fullMargins(given);
  const texts = useMessageCatalog().components.processingOptions.crop;
  const [unit, setUnit] = useState<CropUnit>('pt');
  const [preview, setPreview] = useState<string | null>(null);
  const [pageSize, setPageSize] = useState<Size | null>(null);
  const [loading, setLoading] = useState(true);
  const [error, setError] = useState<string | null>(null);
  const [view, setView] = useState<Size>({ width: 0, height: 0 });
  const [drag, setDrag] = useState<{ x: number; y: number; box: Box } | null>(null);
  const [draft, setDraft] = useState<{ side: CropSide; text: string } | null>(null);
  const boxElement = useRef<HTMLDivElement>(null);

  useEffect(() => setUnit(readCropUnit(localStore())), []);

  useEffect(() => {
    let current = true;
    setLoading(true);
    setError(null);
    Promise.all([getThumbnail(file, pageNumber, PREVIEW_WIDTH), getPageSizeFor(file, pageNumber)]).then(
      ([image, size]) => {
        if (!current) return;
        setPreview(image);
        setPageSize({ width: size.width, height: size.height });
        setLoading(false);
      },
      () => {
        if (!current) return;
        setError(texts.manual.error);
        setLoading(false);
      },
    );
    return () => {
      current = false;
    };
  }, [file, pageNumber, texts.manual.error]);

  // The content area of the preview box scales all pointer work.
  useEffect(() => {
    const element = boxElement.current;
    if (!element) return;
    const measure = () => setView({ width: element.clientWidth, height: element.clientHeight });
    measure();
    const observer = new ResizeObserver(measure);
    observer.observe(element);
    return () => observer.disconnect();
  }, [loading, error]);

  const chooseUnit = (next: CropUnit) => {
    setUnit(next);
    setDraft(null);
    storeCropUnit(localStore(), next);
  };

  const pointAt = (event: PointerEvent<HTMLDivElement>) => {
    const element = event.currentTarget;
    const rect = element.getBoundingClientRect();
    const w = element.clientWidth;
    const h = element.clientHeight;
    return {
      x: clamp(event.clientX - rect.left - element.clientLeft, 0, w),
      y: clamp(event.clientY - rect.top - element.clientTop, 0, h),
    };
  };

  const onPointerDown = (event: PointerEvent<HTMLDivElement>) => {
    const { x, y } = pointAt(event);
    event.currentTarget.setPointerCapture?.(event.pointerId);
    setDrag({ x, y, box: { left: x, top: y, width: 0, height: 0 } });
  };
  const onPointerMove = (event: PointerEvent<HTMLDivElement>) => {
    if (!drag) return;
    const { x, y } = pointAt(event);
    setDrag({ ...drag, box: spanBox(drag.x, drag.y, x, y) });
  };
  const onPointerEnd = (event: PointerEvent<HTMLDivElement>) => {
    if (!drag) return;
    const element = event.currentTarget;
    if (pageSize) {
      const margins = marginsFromBox(drag.box, { width: element.clientWidth, height: element.clientHeight }, pageSize);
      if (margins) onCropChangeAction(margins);
    }
    setDrag(null);
    if (element.hasPointerCapture?.(event.pointerId)) element.releasePointerCapture(event.pointerId);
  };

  const shownBox = drag ? drag.box : pageSize ? boxFromMargins(cropMargins, pageSize, view) : null;
  const aspect = pageSize ? pageSize.width / pageSize.height : 3 / 4;
  const fieldValue = (side: CropSide) =>
    draft && draft.side === side ? draft.text : String(displayMargin(cropMargins[side], unit));

  return (
    <section className="mt-4 rounded-xl border border-slate-200 bg-white p-4 shadow-sm dark:border-slate-700 dark:bg-slate-900" data-testid="crop-editor">
      <header className="flex flex-wrap items-start justify-between gap-3">
        <div>
          <h3 className="text-sm font-semibold">{texts.title || 'Crop PDF'}</h3>
          <p className="text-xs text-slate-500 dark:text-slate-400">{texts.hint}</p>
        </div>
        <div className="flex items-center gap-2">
          <div className="inline-flex overflow-hidden rounded-lg border border-slate-300 dark:border-slate-600" role="group">
            {CROP_UNITS.map((choice) => (
              <button
                key={choice}
                type="button"
                aria-pressed={unit === choice}
                data-unit={choice}
                onClick={() => chooseUnit(choice)}
                className={`px-2.5 py-1 text-xs font-medium ${
                  unit === choice ? 'bg-emerald-600 text-white' : 'hover:bg-slate-50 dark:hover:bg-slate-800'
                }`}
              >
                {choice}
              </button>
            ))}
          </div>
          <button
            type="button"
            onClick={() => onCropChangeAction({ ...NO_MARGINS })}
            className="rounded-lg border border-slate-300 px-2.5 py-1 text-xs font-medium hover:bg-slate-50 dark:border-slate-600 dark:hover:bg-slate-800"
          >
            {texts.manual.reset}
          </button>
        </div>
      </header>
      <div className="mt-4 flex flex-col gap-4 md:flex-row">
        <div className="flex min-h-[300px] flex-1 flex-col items-center justify-center gap-2">
          {loading ? (
            <p className="text-sm text-slate-500">{texts.manual.loading}</p>
          ) : error ? (
            <p className="text-sm text-rose-600" role="alert">
              {error}
            </p>
          ) : (
            <>
              <div
                ref={boxElement}
                data-testid="crop-preview"
                onPointerDown={onPointerDown}
                onPointerMove={onPointerMove}
                onPointerUp={onPointerEnd}
                onPointerCancel={onPointerEnd}
                className="relative w-full cursor-crosshair select-none overflow-hidden bg-slate-100 dark:bg-slate-800"
                style={{ maxWidth: MAX_BOX_WIDTH, aspectRatio: String(aspect), touchAction: 'none' }}
              >
                {preview && (
                  // eslint-disable-next-line @next/next/no-img-element
                  <img
                    src={preview}
                    alt={texts.manual.pagePreview(pageNumber)}
                    draggable={false}
                    className="pointer-events-none absolute inset-0 h-full w-full object-contain"
                  />
                )}
                {shownBox && (
                  <>
                    <div className="pointer-events-none absolute inset-0 bg-black/40" />
                    <div
                      data-testid="crop-box"
                      className="pointer-events-none absolute outline outline-2 outline-emerald-500"
                      style={{ left: shownBox.left, top: shownBox.top, width: shownBox.width, height: shownBox.height }}
                    >
                      {['-left-1 -top-1', '-right-1 -top-1', '-left-1 -bottom-1', '-right-1 -bottom-1'].map((place) => (
                        <span key={place} className={`absolute h-2 w-2 rounded-full bg-emerald-500 ${place}`} />
                      ))}
                    </div>
                  </>
                )}
              </div>
              <p className="text-xs text-slate-500">{texts.manual.pagePreview(pageNumber)}</p>
            </>
          )}
        </div>
        <div className="md:w-64">
          <h4 className="mb-2 text-sm font-semibold">{texts.marginsTitle}</h4>
          <div className="grid grid-cols-2 gap-3">
            {CROP_SIDES.map((side) => (
              <label key={side} className="space-y-1 text-xs">
                <span className="font-medium">
                  {texts.marginLabels?.[side] ?? side} ({unit})
                </span>
                <input
                  id={`crop-${side}`}
                  type="number"
                  min={0}
                  step={unit === 'pt' ? 1 : 0.1}
                  value={fieldValue(side)}
                  onFocus={() => setDraft({ side, text: String(displayMargin(cropMargins[side], unit)) })}
                  onBlur={() => setDraft(null)}
                  onChange={(event) => {
                    const text = event.target.value;
                    setDraft({ side, text });
                    const points = marginFromInput(text, unit);
                    if (points !== null) onCropChangeAction({ ...cropMargins, [side]: points });
                  }}
                  className="w-full rounded-lg border border-slate-300 bg-white px-2 py-1.5 text-sm dark:border-slate-600 dark:bg-slate-900"
                />
              </label>
            ))}
          </div>
          <p className="mt-2 text-xs text-slate-500 dark:text-slate-400">{texts.manual.hint}</p>
        </div>
      </div>
    </section>
  );
}

