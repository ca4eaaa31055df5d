'use client';

import type { ReactNode } from 'react';
import { ArrowRight, LoaderCircle, SlidersVertical } from 'lucide-react';
import type { OperationMode, OperationOptions } from '@/lib/engine/types';
import { useMessageCatalog } from '@/lib/i18n/LocaleProvider';
import { NumberField, OptionCheckbox, SegmentButton, isWholeAtLeastOne, pagesPerFileFrom } from './controls';
import { formatQueueSize } from '../labels';

export interface ToolInspectorProps {
  mode: OperationMode;
  files: File[];
  options: OperationOptions;
  onOptionsChange: (next: OperationOptions) => void;
  isProcessing: boolean;
  onExecute: () => void;
  executeDisabled: boolean;
  executeButtonLabel: string;
  totalSizeBytes?: number;
  pageCountTotal?: number;
  children?: ReactNode;
}

/** A copy of the options with the given keys replaced; a key set to undefined is removed. */
export function withKeys(options: OperationOptions, changes: Partial<OperationOptions>): OperationOptions {
  const next: Record<string, unknown> = { ...options, ...changes };
  for (const [key, value] of Object.entries(changes)) if (value === undefined) delete next[key];
  return next as OperationOptions;
}

function Heading({ children }: { children: ReactNode }) {
  return <h3 className="mb-2 text-xs font-semibold uppercase tracking-wide text-slate-500 dark:text-slate-400">{children}</h3>;
}

function QuickControls({ mode, options, onChange, pageCountTotal }: {
  mode: OperationMode;
  options: OperationOptions;
  onChange: (next: OperationOptions) => void;
  pageCountTotal: number;
}) {
  const set = (changes: Partial<OperationOptions>) => onChange(withKeys(options, changes));
  switch (mode) {
    case 'compress': {
      const level = options.compressionLevel;
      return (
        <div>
          <Heading>Compression Level</Heading>
          <div className="flex gap-2">
            <SegmentButton
              active={level === 'medium' || level === undefined}
              onClick={() =>
                set({ compressionLevel: 'medium', downscaleImages: true, downscaleImagesDpi: 150, preserveMetadata: true })
              }
            >
              Balanced
            </SegmentButton>
            <SegmentButton
              active={level === 'high'}
              onClick={() =>
                set({
                  compressionLevel: 'high',
                  downscaleImages: true,
                  downscaleImagesDpi: 72,
                  preserveMetadata: false,
                  stripAnnotations: true,
                })
              }
            >
              Extreme
            </SegmentButton>
          </div>
          <div className="mt-2">
            <OptionCheckbox
              label={`Downsample images to ${options.downscaleImagesDpi ?? 150} DPI`}
              checked={options.downscaleImages !== false}
              onChange={(checked) => set({ downscaleImages: checked })}
            />
            <OptionCheckbox
              label="Remove annotations and form fields"
              checked={options.stripAnnotations === true}
              onChange={(checked) => set({ stripAnnotations: checked })}
            />
          </div>
        </div>
      );
    }
    case 'split':
      return (
        <div>
          <Heading>Split Frequency</Heading>
          <label className="flex items-center justify-between gap-3 text-sm">
            Pages per document:
            <span className="w-24">
              <NumberField
                value={options.pagesPerFile ?? 1}
                min={1}
                max={Math.max(1, pageCountTotal)}
                normalize={pagesPerFileFrom}
                isComplete={isWholeAtLeastOne}
                onCommit={(pagesPerFile) => set({ pagesPerFile })}
              />
            </span>
          </label>
        </div>
      );
    case 'rotate': {
      const degrees = options.rotationDegrees ?? 90;
      return (
        <div>
          <Heading>Rotation Angle</Heading>
          <div className="flex gap-2">
            {([
              [90, '+90°'],
              [180, '180°'],
              [-90, '-90°'],
            ] as const).map(([value, text]) => (
              <SegmentButton key={value} active={degrees === value} onClick={() => set({ rotationDegrees: value })}>
                {text}
              </SegmentButton>
            ))}
          </div>
        </div>
      );
    }
    case 'merge':
      return (
        <div>
          <OptionCheckbox
            label="Insert blank divider pages between files"
            checked={options.addPageDividers === true}
            onChange={(checked) => set({ addPageDividers: checked })}
          />
          <p className="mt-1 text-xs text-slate-500 dark:text-slate-400">
            Documents are merged in the exact sequence shown in the workspace queue.
          </p>
        </div>
      );
    case 'pdfToImages': {
      const format = options.imageOutputFormat ?? 'png';
      return (
        <div>
          <Heading>Target Image Format</Heading>
          <div className="flex gap-2">
            {(['png', 'jpeg'] as const).map((value) => (
              <SegmentButton key={value} active={format === value} onClick={() => set({ imageOutputFormat: value })}>
                {value.toUpperCase()}
              </SegmentButton>
            ))}
          </div>
          <div className="mt-2">
            <OptionCheckbox
              label="Package pages as a single .ZIP download"
              checked={options.bundleAsZip !== false}
              onChange={(checked) => set({ bundleAsZip: checked })}
            />
          </div>
        </div>
      );
    }
    case 'imagesToPdf': {
      const fit = options.imageFit ?? 'contain';
      // Pages of the image's own size leave nothing to fit (the options panel says why).
      const autoSize = (options.pageSize ?? 'auto') === 'auto';
      return (
        <fieldset disabled={autoSize} className="disabled:opacity-50">
          <Heading>Page Fit Mode</Heading>
          <div className="flex gap-2">
            <SegmentButton active={fit === 'contain'} onClick={() => set({ imageFit: 'contain' })}>
              Fit Page
            </SegmentButton>
            <SegmentButton active={fit === 'cover'} onClick={() => set({ imageFit: 'cover' })}>
              Fill Page
            </SegmentButton>
          </div>
        </fieldset>
      );
    }
    default:
      return null;
  }
}

export function ToolInspector({
  mode,
  files,
  options,
  onOptionsChange,
  isProcessing,
  onExecute,
  executeDisabled,
  executeButtonLabel,
  totalSizeBytes = 0,
  pageCountTotal = 0,
  children,
}: ToolInspectorProps) {
  const sidebar = useMessageCatalog().landing.sidebar;
  return (
    // Below 1024 pixels the inspector follows the file column and its box dissolves
    // ("contents"), so the run bar becomes an item of the working area and sticks to the
    // window's bottom edge while the area is in view: the button is always at hand.
    <aside
      className="contents lg:sticky lg:top-14 lg:flex lg:h-[calc(100vh-56px-28px)] lg:w-80 lg:shrink-0 lg:flex-col lg:border-l lg:border-slate-200 lg:bg-white lg:dark:border-slate-800 lg:dark:bg-slate-900"
      data-testid="tool-inspector"
    >
      <div className="space-y-5 border-t border-slate-200 bg-white p-4 lg:flex-1 lg:overflow-y-auto lg:border-t-0 dark:border-slate-800 dark:bg-slate-900">
        <h2 className="flex items-center gap-2 text-sm font-semibold">
          <SlidersVertical aria-hidden="true" className="h-4 w-4" />
          Tool inspector
        </h2>
        {files.length > 0 ? (
          <div>
            <Heading>Queue summary</Heading>
            <dl className="grid grid-cols-3 gap-2 text-center" data-testid="queue-summary">
              {([
                [sidebar.documents, String(files.length)],
                [sidebar.totalPages, pageCountTotal === 0 ? '-' : String(pageCountTotal)],
                [sidebar.size, formatQueueSize(totalSizeBytes)],
              ] as const).map(([label, value]) => (
                <div key={label} className="rounded-lg bg-slate-50 px-2 py-2 dark:bg-slate-800">
                  <dt className="text-[11px] text-slate-500 dark:text-slate-400">{label}</dt>
                  <dd className="text-sm font-semibold">{value}</dd>
                </div>
              ))}
            </dl>
          </div>
        ) : (
          <div className="rounded-lg border border-dashed border-slate-300 p-4 text-center dark:border-slate-700">
            <p className="text-sm font-medium">No files staged</p>
            <p className="mt-1 text-xs text-slate-500 dark:text-slate-400">Queue stats appear when files are added</p>
          </div>
        )}
        <div className="space-y-3">
          <Heading>Configuration</Heading>
          <QuickControls mode={mode} options={options} onChange={onOptionsChange} pageCountTotal={pageCountTotal} />
          {children ? <div className="border-t border-slate-200 pt-4 dark:border-slate-800">{children}</div> : null}
        </div>
      </div>
      <div
        data-testid="run-bar"
        className="sticky bottom-0 z-30 border-t border-slate-200 bg-white/95 p-4 backdrop-blur lg:static lg:bg-transparent lg:backdrop-blur-none dark:border-slate-800 dark:bg-slate-900/95 lg:dark:bg-transparent"
      >
        <button
          type="button"
          onClick={onExecute}
          disabled={executeDisabled || isProcessing}
          data-testid="run-button"
          className="btn-primary flex w-full items-center justify-center gap-2 text-sm focus:outline-none focus-visible:ring-2 focus-visible:ring-emerald-500 focus-visible:ring-offset-2"
        >
          {isProcessing ? (
            <>
              <LoaderCircle aria-hidden="true" className="h-4 w-4 animate-spin" />
              {sidebar.processingLabel}
            </>
          ) : (
            <>
              {executeButtonLabel}
              <ArrowRight aria-hidden="true" className="h-4 w-4" />
            </>
          )}
        </button>
      </div>
    </aside>
  );
}
