'use client';

import { useMessageCatalog } from '@/lib/i18n/LocaleProvider';
import { ChoiceCard, Hint, LabelledNumberField, OptionCheckbox, SelectField, TextField, Title, fieldClass, isPositiveNumber, marginFrom } from './controls';
import type { OptionSectionProps } from './defaults';

type SectionParts = Pick<OptionSectionProps, 'options' | 'set'>;

/** PDF to images: format (and JPEG quality), resolution, and how the images are handed over. */
export function PdfToImagesOptions({ options, set }: OptionSectionProps) {
  const t = useMessageCatalog().components.processingOptions.pdfToImages;
  return (
    <div className="space-y-3">
      <Title>{t.title}</Title>
      <Hint>{t.formatHint}</Hint>
      <ImageFormatChoice options={options} set={set} />
      <RenderDpiChoice options={options} set={set} />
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

function ImageFormatChoice({ options, set }: SectionParts) {
  const t = useMessageCatalog().components.processingOptions.pdfToImages;
  const format = options.imageOutputFormat ?? 'png';
  const quality = options.imageOutputQuality ?? 0.9;
  return (
    <>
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
    </>
  );
}

function RenderDpiChoice({ options, set }: SectionParts) {
  const t = useMessageCatalog().components.processingOptions.pdfToImages;
  const dpi = options.imageRenderDpi ?? 144;
  return (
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
  );
}

/** Images to PDF: fit, page size, orientation and margins, and the page's background. */
export function ImagesToPdfOptions({ options, set }: OptionSectionProps) {
  const t = useMessageCatalog().components.processingOptions.imagesToPdf;
  const fit = options.imageFit ?? 'contain';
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
      <PageLayoutFields options={options} set={set} disabled={autoSize} />
      <BackgroundColour options={options} set={set} />
    </div>
  );
}

function PageLayoutFields({ options, set, disabled }: SectionParts & { disabled: boolean }) {
  const t = useMessageCatalog().components.processingOptions.imagesToPdf;
  return (
    <fieldset disabled={disabled} className="space-y-3 disabled:opacity-50" data-testid="page-layout-group">
      <SelectField
        id="page-orientation"
        label={t.orientationLabel}
        choices={t.orientationOptions}
        value={options.pageOrientation ?? 'auto'}
        onChange={(pageOrientation) => set({ pageOrientation })}
      />
      <div className="space-y-1">
        <LabelledNumberField
          id="page-margin"
          label={t.marginLabel}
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
  );
}

function BackgroundColour({ options, set }: SectionParts) {
  const t = useMessageCatalog().components.processingOptions.imagesToPdf;
  const background = options.backgroundColor ?? '#ffffff';
  return (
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
  );
}
