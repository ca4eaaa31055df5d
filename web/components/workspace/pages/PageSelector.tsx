'use client';

import { useState } from 'react';
import { Check } from 'lucide-react';
import { useMessageCatalog } from '@/lib/i18n/LocaleProvider';
import { LoadingView } from './LoadingView';
import { SELECTOR_THUMBNAIL_LIMIT, rangeEditReports } from './pageRanges';
import { pickedPages, type PageMap } from '../state';
import { useThumbnails } from './useThumbnails';

export interface PageSelectorProps {
  file: File;
  selectedPages: PageMap;
  onPageSelectAction: (page: number, selected: boolean) => void;
  selectedPageRotationDegrees?: number;
}

const shownFor = (count: number) => Math.min(count, SELECTOR_THUMBNAIL_LIMIT);

type Texts = ReturnType<typeof useMessageCatalog>['components']['pageSelector'];

/** The count of pages and picked pages, with "Select all" and "Deselect all". */
function SelectionBar({ texts, count, picked, onPageSelectAction }: { texts: Texts; count: number; picked: number[]; onPageSelectAction: PageSelectorProps['onPageSelectAction'] }) {
  return (
    <div className="flex flex-wrap items-center justify-between gap-2">
      <p className="text-sm text-slate-600 dark:text-slate-300" data-testid="selector-summary">
        {texts.summary(count, picked.length)}
      </p>
      <div className="flex gap-2">
        <button
          type="button"
          onClick={() => {
            for (let page = 1; page <= count; page += 1) onPageSelectAction(page, true);
          }}
          className="rounded-lg border border-slate-300 px-2.5 py-1 text-xs font-medium hover:bg-slate-50 dark:border-slate-600 dark:hover:bg-slate-800"
        >
          {texts.selectAll}
        </button>
        <button
          type="button"
          disabled={picked.length === 0}
          onClick={() => {
            for (const page of picked) onPageSelectAction(page, false);
          }}
          className="rounded-lg border border-slate-300 px-2.5 py-1 text-xs font-medium hover:bg-slate-50 disabled:opacity-40 dark:border-slate-600 dark:hover:bg-slate-800"
        >
          {texts.deselectAll}
        </button>
      </div>
    </div>
  );
}

/** One page's thumbnail: pressed to pick or unpick it; a picked page shows the rotation it will get. */
function PageThumbnail({ texts, page, thumbnail, isPicked, turn, onToggle }: { texts: Texts; page: number; thumbnail: string; isPicked: boolean; turn: number; onToggle: () => void }) {
  return (
    <button type="button" data-page={page} data-picked={isPicked} aria-pressed={isPicked} onClick={onToggle} className="group flex flex-col items-center gap-1 text-xs">
      <span
        className={`relative flex aspect-[3/4] w-full items-center justify-center overflow-hidden rounded-lg border-2 bg-white p-1 transition dark:bg-slate-800 ${
          isPicked ? 'border-emerald-500 ring-2 ring-emerald-300' : 'border-slate-200 group-hover:border-slate-300 dark:border-slate-700'
        }`}
      >
        {/* eslint-disable-next-line @next/next/no-img-element */}
        <img
          src={thumbnail}
          alt={texts.pageLabel(page)}
          draggable={false}
          className="max-h-full max-w-full object-contain transition-transform duration-200"
          style={turn ? { transform: `rotate(${turn}deg)` } : undefined}
          data-rotation={turn}
        />
        <span
          className={`absolute left-1 top-1 flex h-5 w-5 items-center justify-center rounded-full text-[10px] font-semibold ${
            isPicked ? 'bg-emerald-600 text-white' : 'bg-slate-200 text-slate-700 dark:bg-slate-700 dark:text-slate-200'
          }`}
        >
          {isPicked ? <Check aria-hidden="true" className="h-3 w-3" /> : page}
        </span>
      </span>
      <span>{texts.pageLabel(page)}</span>
    </button>
  );
}

/** Pages beyond the thumbnails, picked by typing ranges. */
function RangeField({ texts, count, shown, selectedPages, onPageSelectAction }: { texts: Texts; count: number; shown: number; selectedPages: PageMap; onPageSelectAction: PageSelectorProps['onPageSelectAction'] }) {
  const [rangeText, setRangeText] = useState('');
  return (
    <div className="space-y-2 rounded-lg border border-slate-200 bg-slate-50 p-3 text-sm dark:border-slate-700 dark:bg-slate-800/60">
      <p className="text-slate-600 dark:text-slate-300">{texts.extraPages(shown, count)}</p>
      <label className="block space-y-1">
        <span className="text-xs font-medium">{texts.manualLabel}</span>
        <input
          type="text"
          data-testid="page-range"
          value={rangeText}
          placeholder={texts.manualPlaceholder}
          onChange={(event) => {
            const text = event.target.value;
            setRangeText(text);
            for (const report of rangeEditReports(text, count, shown, selectedPages)) {
              onPageSelectAction(report.page, report.selected);
            }
          }}
          className="w-full rounded-lg border border-slate-300 bg-white px-3 py-1.5 text-sm dark:border-slate-600 dark:bg-slate-900"
        />
      </label>
    </div>
  );
}

/** A grid of page thumbnails to pick from, with a range field for pages beyond the grid. */
export function PageSelector({ file, selectedPages, onPageSelectAction, selectedPageRotationDegrees = 0 }: PageSelectorProps) {
  const texts = useMessageCatalog().components.pageSelector;
  const { count, thumbnails, loading, failed } = useThumbnails(file, shownFor);

  if (failed) {
    return (
      <p className="py-4 text-sm text-rose-600" role="alert">
        {texts.error}
      </p>
    );
  }
  if (loading || count === null) {
    return <LoadingView text={texts.loading} loaded={thumbnails.length} count={count} limit={SELECTOR_THUMBNAIL_LIMIT} />;
  }

  const picked = pickedPages(selectedPages);
  const shown = shownFor(count);

  return (
    <div className="space-y-3" data-testid="page-selector">
      <SelectionBar texts={texts} count={count} picked={picked} onPageSelectAction={onPageSelectAction} />
      <div className="grid grid-cols-2 gap-3 sm:grid-cols-3 md:grid-cols-4 lg:grid-cols-5">
        {thumbnails.slice(0, shown).map((thumbnail, i) => {
          const page = i + 1;
          const isPicked = selectedPages[page] === true;
          return (
            <PageThumbnail
              key={page}
              texts={texts}
              page={page}
              thumbnail={thumbnail}
              isPicked={isPicked}
              turn={isPicked && selectedPageRotationDegrees !== 0 ? selectedPageRotationDegrees : 0}
              onToggle={() => onPageSelectAction(page, !isPicked)}
            />
          );
        })}
      </div>
      {count > shown && (
        <RangeField texts={texts} count={count} shown={shown} selectedPages={selectedPages} onPageSelectAction={onPageSelectAction} />
      )}
    </div>
  );
}
