// Compression: the document saved anew with object streams, plus the optional
// clean-up steps (document information and XMP, page annotations, images
// re-encoded as JPEG at a target resolution). Image re-encoding is the only
// lossy step (see images.ts for which images it touches); every run also tidies
// losslessly (tidy.ts) and writes objects compactly (save.ts). A result that is
// not smaller hands back the input's own bytes, unless a requested clean-up
// removed something the input had.
import type { PDFDocument } from 'pdf-lib';
import { loadInput, readInputBytes, withFailurePrefix } from '../pdfDocument';
import type { CompressionResult, EngineInput, LeftImages, OperationOptions } from '../types';
import { platformJpegCodec, type JpegCodec } from './codec';
import { stripDocumentMetadata, stripPageAnnotations } from './cleanup';
import { saveCompact } from './save';
import { tidyDocument } from './tidy';
import { IMAGES_IN_FLIGHT_WITH_HELPERS, leftImagesList, recompressImages, type LeftImagesReport } from './images';
import { reencoderFor } from './reencodePool';

export { stripDocumentMetadata, stripPageAnnotations } from './cleanup';
export { recompressImages, MAX_REENCODE_PIXELS } from './images';
export { tidyDocument, redeflateStreams, mergeDuplicates, dropUnreferenced, type TidyReport } from './tidy';
export { convertType1Fonts } from './fonts';
export { AreaScaler } from './resample';
export { inflateZlib, unfilterPngPredictor, hashBytes, targetPixels, InflateLimitError, INFLATE_OUTPUT_LIMIT } from './samples';
export { readJpegInfo, withoutExif, type JpegInfo } from './jpegHeaders';
export {
  reencodeAsJpeg,
  platformJpegCodec,
  rgbaFromSamples,
  cmykToRgba,
  type DecodedJpeg,
  type JpegCodec,
  type RgbaPicture,
  type RawImageLayout,
  type ReencodedImage,
} from './codec';

/** What `applyCompressionCleanup` is asked to do. */
export interface CleanupOptions {
  removeMetadata: boolean;
  stripAnnotations: boolean;
  downscaleImages: boolean;
  targetDpi: number;
  imageQuality: number;
}

export interface CompressDependencies {
  /** The JPEG codec; the platform's when absent. null: images are never re-encoded. */
  codec?: JpegCodec | null;
}

const DEFAULT_TARGET_DPI = 150;
const DEFAULT_IMAGE_QUALITY = 0.82;

export async function compressPdf(
  input: EngineInput,
  options: OperationOptions = {},
  deps: CompressDependencies = {},
): Promise<CompressionResult> {
  return withFailurePrefix('Failed to compress PDF: ', 'Error compressing PDF:', async () => {
    const started = now();
    const bytes = await readInputBytes(input);
    const originalSize = bytes.byteLength;
    const opts = options ?? {};
    const doc = await loadInput(bytes, { updateMetadata: opts.preserveMetadata !== false });
    const level = opts.compressionLevel || 'medium';
    const cleanup = cleanupOptionsFrom(opts);

    let universalOptimizedCount = 0;
    let imagesLeft: LeftImages[] = [];
    let changedOnRequest = false;
    if (cleanup.removeMetadata || cleanup.stripAnnotations || cleanup.downscaleImages) {
      const codec = deps.codec === undefined ? platformJpegCodec() : deps.codec;
      ({ universalOptimizedCount, imagesLeft, changedOnRequest } = await applyCompressionCleanup(doc, cleanup, codec, deps.codec === undefined));
    }
    tidyDocument(doc);

    let data = await saveCompact(doc, level === 'high' ? 500 : 50);
    // Not smaller, and nothing asked for that the input lacks: the input as it came.
    if (data.byteLength >= originalSize && !changedOnRequest) {
      data = bytes.slice();
      universalOptimizedCount = 0;
    }
    const processingTimeMs = now() - started;
    const result: CompressionResult = {
      data,
      originalSize,
      processedSize: data.byteLength,
      compressionRatio: data.byteLength / originalSize,
      processingTimeMs,
      universalOptimizedCount,
    };
    if (imagesLeft.length > 0) result.imagesLeft = imagesLeft;
    if (data.byteLength >= originalSize) result.notSmaller = true;
    return result;
  }, input);
}

/** The clean-up record of one run: flags only when exactly true (metadata: exactly false). */
export function cleanupOptionsFrom(options: OperationOptions): CleanupOptions {
  return {
    removeMetadata: options.preserveMetadata === false,
    stripAnnotations: options.stripAnnotations === true,
    downscaleImages: options.downscaleImages === true,
    targetDpi: options.downscaleImagesDpi ?? DEFAULT_TARGET_DPI,
    imageQuality: options.imageQuality ?? DEFAULT_IMAGE_QUALITY,
  };
}

/**
 * Runs the chosen steps. `changedOnRequest`: metadata or annotations were
 * there and are gone, so the input itself no longer answers the request.
 */
export async function applyCompressionCleanup(
  doc: PDFDocument,
  cleanup: CleanupOptions,
  codec: JpegCodec | null = platformJpegCodec(),
  helpers = false,
): Promise<{ universalOptimizedCount: number; imagesLeft: LeftImages[]; changedOnRequest: boolean }> {
  let count = 0;
  let changedOnRequest = false;
  const left: LeftImagesReport = new Map();
  if (cleanup.removeMetadata) changedOnRequest = stripDocumentMetadata(doc);
  if (cleanup.stripAnnotations) changedOnRequest = stripPageAnnotations(doc) || changedOnRequest;
  if (cleanup.downscaleImages) {
    // Helper workers only for the platform's own codec (a codec handed in stays on this thread).
    const reencode = reencoderFor(codec, helpers);
    const inFlight = helpers ? IMAGES_IN_FLIGHT_WITH_HELPERS : undefined;
    count = await recompressImages(doc, cleanup.targetDpi, cleanup.imageQuality, codec, left, reencode, inFlight);
  }
  return { universalOptimizedCount: count, imagesLeft: leftImagesList(left), changedOnRequest };
}

function now(): number {
  return typeof performance !== 'undefined' ? performance.now() : Date.now();
}
