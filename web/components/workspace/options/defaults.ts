import { OPERATION_MODES, type CompressionLevel, type OperationMode, type OperationOptions } from '@/lib/engine/types';

export const operationModes = OPERATION_MODES;

/** The options each operation starts from in the workspace. */
export const defaultOptions: Record<OperationMode, OperationOptions> = {
  merge: { addPageDividers: false },
  compress: {
    compressionLevel: 'medium',
    preserveMetadata: false,
    stripAnnotations: false,
    downscaleImages: true,
    downscaleImagesDpi: 150,
  },
  split: { pagesPerFile: 1 },
  extract: { preserveMetadata: true },
  crop: { preserveMetadata: true, cropMargins: { top: 18, right: 18, bottom: 18, left: 18 } },
  reorder: { preserveMetadata: true },
  rotate: { preserveMetadata: true, rotationDegrees: 90 },
  pdfToImages: {
    imageOutputFormat: 'png',
    imageOutputQuality: 0.9,
    imageRenderDpi: 144,
    bundleAsZip: true,
  },
  imagesToPdf: {
    imageFit: 'contain',
    pageSize: 'auto',
    pageOrientation: 'auto',
    pageMarginPoints: 18,
    backgroundColor: '#ffffff',
  },
};

/** What choosing a level in the options panel sets besides the level itself. */
export const compressionPresets: Record<
  CompressionLevel,
  { preserveMetadata: boolean; stripAnnotations: boolean; downscaleImages: boolean; downscaleImagesDpi: number }
> = {
  low: { preserveMetadata: true, stripAnnotations: false, downscaleImages: false, downscaleImagesDpi: 150 },
  medium: { preserveMetadata: true, stripAnnotations: false, downscaleImages: true, downscaleImagesDpi: 150 },
  high: { preserveMetadata: false, stripAnnotations: true, downscaleImages: true, downscaleImagesDpi: 72 },
};

/** A copy that shares no inner record with the original. */
export function cloneOptions(options: OperationOptions): OperationOptions {
  const copy: OperationOptions = { ...options };
  if (options.metadata) copy.metadata = { ...options.metadata };
  if (options.cropMargins) copy.cropMargins = { ...options.cropMargins };
  return copy;
}

/** A copy of the options with the given keys replaced; a key set to undefined is removed. */
export function withKeys(options: OperationOptions, changes: Partial<OperationOptions>): OperationOptions {
  const next: Record<string, unknown> = { ...options, ...changes };
  for (const [key, value] of Object.entries(changes)) if (value === undefined) delete next[key];
  return next as OperationOptions;
}

/** What a section of the options panel gets: the mode, its options, and a way to change some keys. */
export interface OptionSectionProps {
  mode: OperationMode;
  options: OperationOptions;
  set: (changes: Partial<OperationOptions>) => void;
}
