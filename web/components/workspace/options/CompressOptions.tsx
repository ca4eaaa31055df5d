'use client';

import type { CompressionLevel, OperationOptions } from '@/lib/engine/types';
import { useMessageCatalog } from '@/lib/i18n/LocaleProvider';
import { ChoiceCard, OptionCheckbox, Title } from './controls';
import { compressionPresets, type OptionSectionProps } from './defaults';

/** The DPI the downscale row shows and sets. */
export function downscaleDpi(options: OperationOptions): number {
  const level = (options.compressionLevel || 'medium') as CompressionLevel;
  return options.downscaleImagesDpi ?? compressionPresets[level]?.downscaleImagesDpi ?? 150;
}

/** Compress: the level cards, then the advanced choices with a line naming those in effect. */
export function CompressOptions({ options, set }: OptionSectionProps) {
  const t = useMessageCatalog().components.processingOptions.compress;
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
      <AdvancedCompression options={options} set={set} />
    </div>
  );
}

function AdvancedCompression({ options, set }: Pick<OptionSectionProps, 'options' | 'set'>) {
  const t = useMessageCatalog().components.processingOptions.compress;
  const dpi = downscaleDpi(options);
  const extras = [
    options.preserveMetadata === false ? t.removeMetadata : null,
    options.stripAnnotations === true ? t.stripAnnotations : null,
    options.downscaleImages === true ? `${t.downscaleImages} (${dpi} DPI)` : null,
  ].filter((text): text is string => text !== null);
  return (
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
  );
}
