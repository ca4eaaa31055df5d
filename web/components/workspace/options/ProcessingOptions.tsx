'use client';

import type { ReactNode } from 'react';
import type { CompressionLevel, DocumentMetadata, OperationMode, OperationOptions } from '@/lib/engine/types';
import { useMessageCatalog } from '@/lib/i18n/LocaleProvider';
import { ChoiceCard, NumberField, OptionCheckbox, isPositiveNumber, isWholeAtLeastOne, marginFrom, pagesPerFileFrom } from './controls';
import { compressionPresets } from './defaults';
import { withKeys } from './ToolInspector';

export interface ProcessingOptionsProps {
  mode: OperationMode;
  options: OperationOptions;
  onOptionsChangeAction: (next: OperationOptions) => void;
}

const fieldClass =
  'w-full rounded-lg border border-slate-300 bg-white px-3 py-1.5 text-sm focus:border-emerald-500 focus:outline-none focus:ring-1 focus:ring-emerald-500 dark:border-slate-600 dark:bg-slate-800';

function Title({ children }: { children: ReactNode }) {
  return <h3 className="text-sm font-semibold">{children}</h3>;
}

function Hint({ children }: { children: ReactNode }) {
  return <p className="text-xs text-slate-500 dark:text-slate-400">{children}</p>;
}

/** A labelled list box with one entry per key of `choices`, in their order. */
function SelectField({ id, label, choices, value, onChange }: {
  id: string;
  label: string;
  choices: Record<string, string>;
  value: string;
  onChange: (value: string) => void;
}) {
  return (
    <div className="space-y-1">
      <label htmlFor={id} className="block text-xs font-medium">
        {label}
      </label>
      <select id={id} className={fieldClass} value={value} onChange={(event) => onChange(event.target.value)}>
        {Object.entries(choices).map(([key, caption]) => (
          <option key={key} value={key}>
            {caption}
          </option>
        ))}
      </select>
    </div>
  );
}

/** A label and a one-line text box under it. */
function TextField({ id, label, value, placeholder, onChange }: {
  id: string;
  label: string;
  value: string;
  placeholder?: string;
  onChange: (value: string) => void;
}) {
  return (
    <>
      <label htmlFor={id} className="block text-xs font-medium">
        {label}
      </label>
      <input
        id={id}
        type="text"
        className={fieldClass}
        placeholder={placeholder}
        value={value}
        onChange={(event) => onChange(event.target.value)}
      />
    </>
  );
}

/** The DPI the downscale row shows and sets. */
export function downscaleDpi(options: OperationOptions): number {
  const level = (options.compressionLevel || 'medium') as CompressionLevel;
  return options.downscaleImagesDpi ?? compressionPresets[level]?.downscaleImagesDpi ?? 150;
}

/** A metadata record with one entry replaced; only non-empty texts stay, and no record when none is left. */
export function editMetadata(current: DocumentMetadata | undefined, key: 'title' | 'author', value: string): DocumentMetadata | undefined {
  const next: Record<string, string | undefined> = { ...current, [key]: value };
  const kept = Object.fromEntries(Object.entries(next).filter(([, text]) => typeof text === 'string' && text !== ''));
  return Object.keys(kept).length > 0 ? (kept as DocumentMetadata) : undefined;
}

export function ProcessingOptions({ mode, options, onOptionsChangeAction }: ProcessingOptionsProps) {
  const texts = useMessageCatalog().components.processingOptions;
  const set = (changes: Partial<OperationOptions>) => onOptionsChangeAction(withKeys(options, changes));

  switch (mode) {
    case 'compress': {
      const t = texts.compress;
      const dpi = downscaleDpi(options);
      const extras = [
        options.preserveMetadata === false ? t.removeMetadata : null,
        options.stripAnnotations === true ? t.stripAnnotations : null,
        options.downscaleImages === true ? `${t.downscaleImages} (${dpi} DPI)` : null,
      ].filter((text): text is string => text !== null);
      return (
        <div className="space-y-3">
          <Title>{t.title}</Title>
          <div role="radiogroup" aria-label={t.level} className="grid grid-cols-3 gap-2">
            {(['low', 'medium', 'high'] as const).map((level) => (
              <ChoiceCard
                key={level}
                name="compression-level"
                value={level}
                checked={options.compressionLevel === level}
                onSelect={() => set({ compressionLevel: level, ...compressionPresets[level] })}
              >
                {t.levels[level]}
              </ChoiceCard>
            ))}
          </div>
          <div className="rounded-lg border border-slate-200 p-3 dark:border-slate-700">
            <p className="text-sm font-semibold">{t.advancedTitle}</p>
            <p className="mb-2 text-xs text-slate-500 dark:text-slate-400" data-testid="advanced-summary">
              {extras.length > 0 ? `${t.activeLabel} ${extras.join(' • ')}` : t.advancedDescription}
            </p>
            <OptionCheckbox
              label={t.removeMetadata}
              description={t.removeMetadataHint}
              checked={options.preserveMetadata === false}
              onChange={(checked) => set({ preserveMetadata: !checked })}
            />
            <OptionCheckbox
              label={t.stripAnnotations}
              description={t.stripAnnotationsHint}
              checked={options.stripAnnotations === true}
              onChange={(checked) => set({ stripAnnotations: checked })}
            />
            <OptionCheckbox
              label={options.downscaleImages === true ? `${t.downscaleImages} (${dpi} DPI)` : t.downscaleImages}
              description={t.downscaleHint}
              checked={options.downscaleImages === true}
              onChange={(checked) =>
                set(checked ? { downscaleImages: true, downscaleImagesDpi: dpi } : { downscaleImages: false, downscaleImagesDpi: undefined })
              }
            />
          </div>
        </div>
      );
    }

    case 'merge': {
      const t = texts.merge;
      const metadata = options.metadata;
      return (
        <div className="space-y-3">
          <Title>{t.title}</Title>
          <OptionCheckbox
            label={t.pageDivider}
            checked={options.addPageDividers === true}
            onChange={(checked) => set({ addPageDividers: checked })}
          />
          <div className="space-y-2 rounded-lg border border-slate-200 p-3 dark:border-slate-700">
            <Hint>{t.metadataHint}</Hint>
            <TextField
              id="merge-metadata-title"
              label={t.metadataTitle}
              value={metadata?.title ?? ''}
              onChange={(text) => set({ metadata: editMetadata(metadata, 'title', text) })}
            />
            <TextField
              id="merge-metadata-author"
              label={t.metadataAuthor}
              value={metadata?.author ?? ''}
              onChange={(text) => set({ metadata: editMetadata(metadata, 'author', text) })}
            />
          </div>
        </div>
      );
    }

    case 'split': {
      const t = texts.split;
      return (
        <div className="space-y-2">
          <Title>{t.title}</Title>
          <label htmlFor="split-pages-per-file" className="block text-xs font-medium">
            {t.pagesPerFile}
          </label>
          <NumberField
            id="split-pages-per-file"
            value={options.pagesPerFile ?? 1}
            min={1}
            normalize={pagesPerFileFrom}
            isComplete={isWholeAtLeastOne}
            onCommit={(pagesPerFile) => set({ pagesPerFile })}
          />
          <Hint>{t.pagesPerFileHint}</Hint>
        </div>
      );
    }

    case 'extract':
    case 'crop': {
      const t = texts[mode];
      return (
        <div className="space-y-2">
          {mode === 'extract' ? <Title>{t.title}</Title> : null}
          <OptionCheckbox
            label={t.preserveMetadata}
            description={t.preserveMetadataHint}
            checked={options.preserveMetadata !== false}
            onChange={(checked) => set({ preserveMetadata: checked })}
          />
        </div>
      );
    }

    case 'reorder':
      return (
        <div className="space-y-1">
          <Title>{texts.reorder.title}</Title>
          <Hint>{texts.reorder.hint}</Hint>
        </div>
      );

    case 'rotate':
      return null;

    case 'pdfToImages': {
      const t = texts.pdfToImages;
      const format = options.imageOutputFormat ?? 'png';
      const quality = options.imageOutputQuality ?? 0.9;
      const dpi = options.imageRenderDpi ?? 144;
      return (
        <div className="space-y-3">
          <Title>{t.title}</Title>
          <Hint>{t.formatHint}</Hint>
          <div role="radiogroup" aria-label={t.formatLabel} className="grid grid-cols-2 gap-2">
            <ChoiceCard
              name="image-format"
              value="png"
              checked={format === 'png'}
              onSelect={() => set({ imageOutputFormat: 'png', imageOutputQuality: undefined })}
            >
              {t.pngLabel}
            </ChoiceCard>
            <ChoiceCard
              name="image-format"
              value="jpeg"
              checked={format === 'jpeg'}
              onSelect={() => set({ imageOutputFormat: 'jpeg', imageOutputQuality: quality })}
            >
              {t.jpegLabel}
            </ChoiceCard>
          </div>
          {format === 'jpeg' && (
            <div className="space-y-1">
              <div className="flex items-center justify-between">
                <label htmlFor="jpeg-quality" className="text-xs font-medium">
                  {t.qualityLabel}
                </label>
                <span className="rounded bg-slate-100 px-1.5 py-0.5 text-xs font-semibold dark:bg-slate-800" data-testid="jpeg-quality-badge">
                  {Math.round(quality * 100)}%
                </span>
              </div>
              <input
                id="jpeg-quality"
                type="range"
                min={0.1}
                max={1}
                step={0.05}
                value={quality}
                onChange={(event) => set({ imageOutputQuality: Number(event.target.value) })}
                className="w-full accent-emerald-600"
              />
              <Hint>{t.qualityHint}</Hint>
            </div>
          )}
          <div className="space-y-1">
            <p className="text-xs font-medium">{t.dpiLabel}</p>
            <div role="radiogroup" aria-label={t.dpiLabel} className="grid grid-cols-1 gap-2">
              {([
                [72, t.dpiPresets.screen],
                [144, t.dpiPresets.balanced],
                [300, t.dpiPresets.print],
              ] as const).map(([value, caption]) => (
                <ChoiceCard key={value} name="render-dpi" value={String(value)} checked={dpi === value} onSelect={() => set({ imageRenderDpi: value })}>
                  {caption}
                </ChoiceCard>
              ))}
            </div>
            <Hint>{t.dpiHint}</Hint>
          </div>
          <div className="space-y-2 rounded-lg border border-slate-200 p-3 dark:border-slate-700">
            <OptionCheckbox
              label={t.zipLabel}
              description={t.zipHint}
              checked={options.bundleAsZip !== false}
              onChange={(checked) => set({ bundleAsZip: checked })}
            />
            <TextField
              id="base-name"
              label={t.baseNameLabel}
              placeholder={t.baseNamePlaceholder}
              value={options.imageBaseName ?? ''}
              onChange={(text) => set({ imageBaseName: text })}
            />
            <Hint>{t.baseNameHint}</Hint>
          </div>
        </div>
      );
    }

    case 'imagesToPdf': {
      const t = texts.imagesToPdf;
      const fit = options.imageFit ?? 'contain';
      const background = options.backgroundColor ?? '#ffffff';
      // With the page size of each image, fit, orientation and margins have nothing to act on.
      const autoSize = (options.pageSize ?? 'auto') === 'auto';
      return (
        <div className="space-y-3">
          <div>
            <Title>{t.title}</Title>
            <Hint>{t.layoutTitle}</Hint>
          </div>
          <fieldset disabled={autoSize} className="space-y-1 disabled:opacity-50" data-testid="image-fit-group">
            <p className="text-xs font-medium">{t.fitLabel}</p>
            <div role="radiogroup" aria-label={t.fitLabel} className="grid grid-cols-1 gap-2">
              {(['contain', 'cover'] as const).map((value) => (
                <ChoiceCard key={value} name="image-fit" value={value} checked={fit === value} onSelect={() => set({ imageFit: value })}>
                  {t.fitOptions[value]}
                </ChoiceCard>
              ))}
            </div>
          </fieldset>
          <SelectField
            id="page-size"
            label={t.sizeLabel}
            choices={t.sizeOptions}
            value={options.pageSize ?? 'auto'}
            onChange={(pageSize) => set({ pageSize })}
          />
          {autoSize && <p className="text-xs text-amber-700 dark:text-amber-300" data-testid="auto-size-hint">{t.autoSizeHint}</p>}
          <fieldset disabled={autoSize} className="space-y-3 disabled:opacity-50" data-testid="page-layout-group">
            <SelectField
              id="page-orientation"
              label={t.orientationLabel}
              choices={t.orientationOptions}
              value={options.pageOrientation ?? 'auto'}
              onChange={(pageOrientation) => set({ pageOrientation })}
            />
            <div className="space-y-1">
              <label htmlFor="page-margin" className="block text-xs font-medium">
                {t.marginLabel}
              </label>
              <NumberField
                id="page-margin"
                value={options.pageMarginPoints ?? 18}
                min={0}
                max={144}
                step={6}
                normalize={marginFrom}
                isComplete={isPositiveNumber}
                onCommit={(pageMarginPoints) => set({ pageMarginPoints })}
              />
              <Hint>{t.marginHint}</Hint>
            </div>
          </fieldset>
          <div className="space-y-1">
            <p className="text-xs font-medium">{t.backgroundLabel}</p>
            <div className="flex items-center gap-2">
              <input
                id="background-color"
                type="color"
                aria-label={t.backgroundLabel}
                value={background}
                onChange={(event) => set({ backgroundColor: event.target.value })}
                className="h-8 w-10 cursor-pointer rounded border border-slate-300 dark:border-slate-600"
              />
              <input
                type="text"
                aria-label={t.backgroundLabel}
                className={fieldClass}
                value={background}
                onChange={(event) => set({ backgroundColor: event.target.value })}
              />
            </div>
            <Hint>{t.backgroundHint}</Hint>
          </div>
        </div>
      );
    }
  }
  return null;
}
