'use client';

import { useEffect, useState } from 'react';
import { getPageSizeFor, getThumbnail } from '@/lib/engine';
import type { CropMargins } from '@/lib/engine/types';
import { useMessageCatalog } from '@/lib/i18n/LocaleProvider';
import {
  CROP_SIDES,
  CROP_UNITS,
  NO_MARGINS,
  fullMargins,
  displayMargin,
  marginFromInput,
  readCropUnit,
  storeCropUnit,
  type CropSide,
  type CropUnit,
  type Margins,
  type Size,
} from './cropGeometry';
import { CropPreviewBox } from './CropPreviewBox';

export interface CropEditorProps {
  file: File;
  pageNumber: number;
  cropMargins: CropMargins;
  onCropChangeAction: (margins: Margins) => void;
}

const PREVIEW_WIDTH = 960;

type CropTexts = ReturnType<typeof useMessageCatalog>['components']['processingOptions']['crop'];

function localStore(): Storage | null {
  try {
    return typeof window === 'undefined' ? null : window.localStorage;
  } catch {
    return null;
  }
}

/** The page's picture and size in points, loaded again whenever the file or the page changes. */
function useCropPreview(file: File, pageNumber: number, errorText: string) {
  const [preview, setPreview] = useState<string | null>(null);
  const [pageSize, setPageSize] = useState<Size | null>(null);
  const [loading, setLoading] = useState(true);
  const [error, setError] = useState<string | null>(null);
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
        setError(errorText);
        setLoading(false);
      },
    );
    return () => {
      current = false;
    };
  }, [file, pageNumber, errorText]);
  return { preview, pageSize, loading, error };
}

function UnitSwitch({ unit, onChoose }: { unit: CropUnit; onChoose: (unit: CropUnit) => void }) {
  return (
    <div className="inline-flex overflow-hidden rounded-lg border border-slate-300 dark:border-slate-600" role="group">
      {CROP_UNITS.map((choice) => (
        <button
          key={choice}
          type="button"
          aria-pressed={unit === choice}
          data-unit={choice}
          onClick={() => onChoose(choice)}
          className={`px-2.5 py-1 text-xs font-medium ${unit === choice ? 'bg-emerald-600 text-white' : 'hover:bg-slate-50 dark:hover:bg-slate-800'}`}
        >
          {choice}
        </button>
      ))}
    </div>
  );
}

type Draft = { side: CropSide; text: string } | null;

/** The four margins in the chosen unit; a field keeps what is typed while it has the focus. */
function MarginFields({ texts, unit, cropMargins, draft, setDraft, onCropChangeAction }: {
  texts: CropTexts;
  unit: CropUnit;
  cropMargins: Margins;
  draft: Draft;
  setDraft: (draft: Draft) => void;
  onCropChangeAction: (margins: Margins) => void;
}) {
  const fieldValue = (side: CropSide) => (draft && draft.side === side ? draft.text : String(displayMargin(cropMargins[side], unit)));
  return (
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
  );
}

/** A page preview to draw the crop box on, and the four margins in a unit of choice. */
export function CropEditor({ file, pageNumber, cropMargins: given, onCropChangeAction }: CropEditorProps) {
  const cropMargins = fullMargins(given);
  const texts = useMessageCatalog().components.processingOptions.crop;
  const [unit, setUnit] = useState<CropUnit>('pt');
  const [draft, setDraft] = useState<Draft>(null);
  const { preview, pageSize, loading, error } = useCropPreview(file, pageNumber, texts.manual.error);

  useEffect(() => setUnit(readCropUnit(localStore())), []);

  const chooseUnit = (next: CropUnit) => {
    setUnit(next);
    setDraft(null);
    storeCropUnit(localStore(), next);
  };

  return (
    <section className="mt-4 rounded-xl border border-slate-200 bg-white p-4 shadow-sm dark:border-slate-700 dark:bg-slate-900" data-testid="crop-editor">
      <header className="flex flex-wrap items-start justify-between gap-3">
        <div>
          <h3 className="text-sm font-semibold">{texts.title || 'Crop PDF'}</h3>
          <p className="text-xs text-slate-500 dark:text-slate-400">{texts.hint}</p>
        </div>
        <div className="flex items-center gap-2">
          <UnitSwitch unit={unit} onChoose={chooseUnit} />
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
              <CropPreviewBox
                preview={preview}
                pageSize={pageSize}
                cropMargins={cropMargins}
                alt={texts.manual.pagePreview(pageNumber)}
                onCropChangeAction={onCropChangeAction}
              />
              <p className="text-xs text-slate-500">{texts.manual.pagePreview(pageNumber)}</p>
            </>
          )}
        </div>
        <MarginFields texts={texts} unit={unit} cropMargins={cropMargins} draft={draft} setDraft={setDraft} onCropChangeAction={onCropChangeAction} />
      </div>
    </section>
  );
}
