'use client';

import type { ComponentType, ReactNode } from 'react';
import type { OperationMode, OperationOptions } from '@/lib/engine/types';
import { NumberField, OptionCheckbox, SegmentButton, isWholeAtLeastOne, pagesPerFileFrom } from './controls';
import { withKeys } from './defaults';

export function Heading({ children }: { children: ReactNode }) {
  return <h3 className="mb-2 text-xs font-semibold uppercase tracking-wide text-slate-500 dark:text-slate-400">{children}</h3>;
}

interface QuickProps {
  options: OperationOptions;
  set: (changes: Partial<OperationOptions>) => void;
  pageCountTotal: number;
}

function CompressQuick({ options, set }: QuickProps) {
  const level = options.compressionLevel;
  return (
    <div>
      <Heading>Compression Level</Heading>
      <div className="flex gap-2">
        <SegmentButton
          active={level === 'medium' || level === undefined}
          onClick={() => set({ compressionLevel: 'medium', downscaleImages: true, downscaleImagesDpi: 150, preserveMetadata: true })}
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

function SplitQuick({ options, set, pageCountTotal }: QuickProps) {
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
}

function RotateQuick({ options, set }: QuickProps) {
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

function MergeQuick({ options, set }: QuickProps) {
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
}

function PdfToImagesQuick({ options, set }: QuickProps) {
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

function ImagesToPdfQuick({ options, set }: QuickProps) {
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

/** The inspector's quick controls of each mode that has some. */
const QUICK: Partial<Record<OperationMode, ComponentType<QuickProps>>> = {
  compress: CompressQuick,
  split: SplitQuick,
  rotate: RotateQuick,
  merge: MergeQuick,
  pdfToImages: PdfToImagesQuick,
  imagesToPdf: ImagesToPdfQuick,
};

export function QuickControls({ mode, options, onChange, pageCountTotal }: {
  mode: OperationMode;
  options: OperationOptions;
  onChange: (next: OperationOptions) => void;
  pageCountTotal: number;
}) {
  const Controls = QUICK[mode];
  if (!Controls) return null;
  return <Controls options={options} set={(changes) => onChange(withKeys(options, changes))} pageCountTotal={pageCountTotal} />;
}
