'use client';

import type { ComponentType } from 'react';
import type { DocumentMetadata, OperationMode, OperationOptions } from '@/lib/engine/types';
import { useMessageCatalog } from '@/lib/i18n/LocaleProvider';
import { CompressOptions } from './CompressOptions';
import { Hint, LabelledNumberField, OptionCheckbox, TextField, Title, isWholeAtLeastOne, pagesPerFileFrom } from './controls';
import { withKeys, type OptionSectionProps } from './defaults';
import { ImagesToPdfOptions, PdfToImagesOptions } from './ImageOptions';

export interface ProcessingOptionsProps {
  mode: OperationMode;
  options: OperationOptions;
  onOptionsChangeAction: (next: OperationOptions) => void;
}

/** A metadata record with one entry replaced; only non-empty texts stay, and no record when none is left. */
export function editMetadata(current: DocumentMetadata | undefined, key: 'title' | 'author', value: string): DocumentMetadata | undefined {
  const next: Record<string, string | undefined> = { ...current, [key]: value };
  const kept = Object.fromEntries(Object.entries(next).filter(([, text]) => typeof text === 'string' && text !== ''));
  return Object.keys(kept).length > 0 ? (kept as DocumentMetadata) : undefined;
}

function MergeOptions({ options, set }: OptionSectionProps) {
  const t = useMessageCatalog().components.processingOptions.merge;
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

function SplitOptions({ options, set }: OptionSectionProps) {
  const t = useMessageCatalog().components.processingOptions.split;
  return (
    <div className="space-y-2">
      <Title>{t.title}</Title>
      <LabelledNumberField
        id="split-pages-per-file"
        label={t.pagesPerFile}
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

/** Extract and crop: whether the document information goes with the pages. */
function KeepMetadataOption({ mode, options, set }: OptionSectionProps) {
  const t = useMessageCatalog().components.processingOptions[mode as 'extract' | 'crop'];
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

function ReorderOptions() {
  const t = useMessageCatalog().components.processingOptions.reorder;
  return (
    <div className="space-y-1">
      <Title>{t.title}</Title>
      <Hint>{t.hint}</Hint>
    </div>
  );
}

/** The options section of each mode; rotate has its choices beside the pages instead. */
const SECTIONS: Record<OperationMode, ComponentType<OptionSectionProps> | null> = {
  compress: CompressOptions,
  merge: MergeOptions,
  split: SplitOptions,
  extract: KeepMetadataOption,
  crop: KeepMetadataOption,
  reorder: ReorderOptions,
  rotate: null,
  pdfToImages: PdfToImagesOptions,
  imagesToPdf: ImagesToPdfOptions,
};

export function ProcessingOptions({ mode, options, onOptionsChangeAction }: ProcessingOptionsProps) {
  const Section = SECTIONS[mode];
  if (!Section) return null;
  return <Section mode={mode} options={options} set={(changes) => onOptionsChangeAction(withKeys(options, changes))} />;
}
