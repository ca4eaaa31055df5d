'use client';

import type { KeyboardEvent, ReactNode } from 'react';
import type { OperationMode, PdfProblem } from '@/lib/engine/types';
import type { MessageCatalog } from '@/lib/i18n/catalogs/types';
import { useMessageCatalog } from '@/lib/i18n/LocaleProvider';
import { problemText } from '../labels';
import { PageOrderer } from './PageOrderer';
import { PageSelector } from './PageSelector';
import { fileSignature, type PageMap } from '../state';

export interface PagePanelsProps {
  mode: OperationMode;
  files: File[];
  activeFileIndex: number;
  selectionFor: (file: File) => PageMap;
  orderFor: (file: File) => number[] | undefined;
  rotationDegrees: number;
  onRotationChange: (degrees: 90 | 180 | -90) => void;
  onSelectActive: (index: number) => void;
  onPageSelect: (file: File, page: number, selected: boolean) => void;
  onOrderChange: (file: File, order: number[]) => void;
  /** Why the engine cannot work on a file, once known: its panel shows that instead of its pages. */
  problemFor?: (file: File) => PdfProblem | undefined;
  /** Drawn after the last panel (the crop editor). */
  children?: ReactNode;
}

const ROTATIONS = [
  { degrees: 90, key: 'rotateRight90' },
  { degrees: 180, key: 'rotate180' },
  { degrees: -90, key: 'rotateLeft90' },
] as const;

/** Rotate: the hint and the three angles to choose from. */
function RotationChoice({ rotationDegrees, onRotationChange }: Pick<PagePanelsProps, 'rotationDegrees' | 'onRotationChange'>) {
  const rotateTexts = useMessageCatalog().components.processingOptions.rotate;
  return (
    <div className="space-y-2">
      <p className="text-xs text-slate-500 dark:text-slate-400">{rotateTexts.hint}</p>
      <div className="flex flex-wrap gap-2">
        {ROTATIONS.map(({ degrees, key }) => (
          <button
            key={degrees}
            type="button"
            aria-pressed={rotationDegrees === degrees}
            onClick={() => onRotationChange(degrees)}
            className={`rounded-lg border px-3 py-1.5 text-sm font-medium ${
              rotationDegrees === degrees
                ? 'border-emerald-600 bg-emerald-600 text-white'
                : 'border-slate-300 hover:bg-slate-50 dark:border-slate-600 dark:hover:bg-slate-800'
            }`}
          >
            {rotateTexts[key]}
          </button>
        ))}
      </div>
    </div>
  );
}

/** The line under a panel's file name: its problem, its order's length, or how many pages are picked. */
function panelStatus(catalog: MessageCatalog, props: PagePanelsProps, file: File, problem: PdfProblem | undefined): string {
  const { pdfProcessor, pageOrderer, fileList } = catalog.components;
  if (problem) return problemText(pdfProcessor.errors, problem);
  if (props.mode === 'reorder') {
    const order = props.orderFor(file);
    return order && order.length > 0 ? pageOrderer.summary(order.length) : pageOrderer.loading;
  }
  const picked = Object.keys(props.selectionFor(file)).length;
  return picked > 0 ? `${fileList.pagesLabel(picked)} • ${fileList.selected}` : pdfProcessor.errors.noPagesSelected;
}

/** One file's panel: a header that makes it the active file, and its page selector or orderer. */
function PagePanel({ props, file, index }: { props: PagePanelsProps; file: File; index: number }) {
  const catalog = useMessageCatalog();
  const { mode, onSelectActive } = props;
  const active = index === props.activeFileIndex;
  const signature = fileSignature(file);
  const problem = props.problemFor?.(file);
  return (
    <section
      data-testid="page-panel"
      data-file={file.name}
      data-active={active}
      data-problem={problem}
      className={`rounded-xl border border-slate-200 bg-white dark:border-slate-700 dark:bg-slate-900 ${active ? 'ring-2 ring-emerald-500' : ''}`}
    >
      <div
        role="button"
        tabIndex={0}
        onClick={() => onSelectActive(index)}
        onKeyDown={(event: KeyboardEvent) => {
          if (event.key === 'Enter' || event.key === ' ') {
            event.preventDefault();
            onSelectActive(index);
          }
        }}
        className="flex cursor-pointer items-center justify-between gap-3 border-b border-slate-200 px-4 py-2 dark:border-slate-700"
      >
        <div className="min-w-0">
          <p className="truncate text-sm font-medium">{file.name}</p>
          <p
            className={`text-xs ${problem ? 'font-medium text-rose-600 dark:text-rose-400' : 'text-slate-500 dark:text-slate-400'}`}
            data-testid="panel-status"
          >
            {panelStatus(catalog, props, file, problem)}
          </p>
        </div>
        {active && <span className="text-xs font-semibold text-emerald-700 dark:text-emerald-400">{catalog.components.fileList.selected}</span>}
      </div>
      {/* A file the engine cannot work on offers no pages to pick or order: its status says why. */}
      {!problem && (
        <div className="p-4">
          {mode === 'reorder' ? (
            <PageOrderer key={signature} file={file} initialOrder={props.orderFor(file)} onOrderChangeAction={(order) => props.onOrderChange(file, order)} />
          ) : (
            <PageSelector
              key={signature}
              file={file}
              selectedPages={props.selectionFor(file)}
              onPageSelectAction={(page, selected) => props.onPageSelect(file, page, selected)}
              selectedPageRotationDegrees={mode === 'rotate' ? props.rotationDegrees : 0}
            />
          )}
        </div>
      )}
    </section>
  );
}

/** One page panel per queued file in the page modes, under the mode's heading. */
export function PagePanels(props: PagePanelsProps) {
  const { mode, files, children } = props;
  const labels = useMessageCatalog().components.pdfProcessor.labels;
  const heading =
    mode === 'extract' ? labels.pagesToExtract : mode === 'crop' ? labels.pagesToCrop : mode === 'rotate' ? labels.pagesToRotate : labels.reorderPages;

  return (
    <div className="space-y-4" data-testid="page-panels">
      <h3 className="text-sm font-bold">{heading}</h3>
      {mode === 'rotate' && <RotationChoice rotationDegrees={props.rotationDegrees} onRotationChange={props.onRotationChange} />}
      {files.map((file, index) => {
        const signature = fileSignature(file);
        // The same file queued twice gets a panel per entry; each keeps its grid while others come and go.
        const occurrence = files.slice(0, index).filter((other) => fileSignature(other) === signature).length;
        return <PagePanel key={`${signature}#${occurrence}`} props={props} file={file} index={index} />;
      })}
      {children}
    </div>
  );
}
