// Compression: the document saved anew with object streams, plus the optional
// clean-up steps (document information and XMP, page annotations, images
// re-encoded as JPEG at a target resolution). Image re-encoding is the only
// lossy step, so it only touches images whose JPEG replacement shows exactly
// what the original showed: 8-bit, three-channel RGB, without a colour-key
// mask or a /Decode array, and not serving as another image's mask.
import {
  PDFArray,
  PDFBool,
  PDFDict,
  PDFDocument,
  PDFName,
  PDFNumber,
  PDFRawStream,
  PDFRef,
  PDFStream,
  type PDFObject,
} from 'pdf-lib';
import { loadImageElement, loadInput, readInputBytes, savePdf, withFailurePrefix } from './pdfDocument';
import type { CompressionResult, EngineInput, OperationOptions } from './types';

/** What `applyCompressionCleanup` is asked to do. */
export interface CleanupOptions {
  removeMetadata: boolean;
  stripAnnotations: boolean;
  downscaleImages: boolean;
  targetDpi: number;
  imageQuality: number;
}

/** Decoded Flate samples handed to the re-encoder. */
export interface RawImageLayout {
  width: number;
  height: number;
  /** Colour-space name without its slash. */
  colorSpace: string;
}

export interface ReencodedImage {
  bytes: Uint8Array;
  width: number;
  height: number;
}

/** A picture ready to be drawn: a decoded JPEG (platform bitmap) or raw RGBA pixels. */
export type CodecPicture =
  | { kind: 'decoded'; width: number; height: number; source: unknown; release?: () => void }
  | { kind: 'rgba'; width: number; height: number; data: Uint8ClampedArray<ArrayBuffer> };

/**
 * The platform's picture decoder and JPEG encoder. The browser's is built on
 * createImageBitmap and OffscreenCanvas; tests in Node pass their own.
 */
export interface JpegCodec {
  /** Decodes JPEG bytes; null (or a rejection) when they cannot be decoded. */
  decodeJpeg(bytes: Uint8Array): Promise<CodecPicture | null>;
  /**
   * Draws the picture scaled into width × height and encodes it as JPEG at the
   * given quality (0..1); null when the platform gives no encoded data.
   */
  encodeJpeg(picture: CodecPicture, width: number, height: number, quality: number): Promise<Uint8Array | null>;
}

export interface CompressDependencies {
  /** The JPEG codec; the platform's when absent. null: images are never re-encoded. */
  codec?: JpegCodec | null;
}

const DEFAULT_TARGET_DPI = 150;
const DEFAULT_IMAGE_QUALITY = 0.82;
/** A JPEG whose long side is within this factor of the target is kept as it is. */
const KEEP_JPEG_FACTOR = 1.05;

// ---------------------------------------------------------------------------
// compressPdf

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
    if (cleanup.removeMetadata || cleanup.stripAnnotations || cleanup.downscaleImages) {
      const codec = deps.codec === undefined ? platformJpegCodec() : deps.codec;
      ({ universalOptimizedCount } = await applyCompressionCleanup(doc, cleanup, codec));
    }

    const data = await savePdf(doc, { addDefaultPage: false, objectsPerTick: level === 'high' ? 500 : 50 });
    const processingTimeMs = now() - started;
    return {
      data,
      originalSize,
      processedSize: data.byteLength,
      compressionRatio: data.byteLength / originalSize,
      processingTimeMs,
      universalOptimizedCount,
    };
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

export async function applyCompressionCleanup(
  doc: PDFDocument,
  cleanup: CleanupOptions,
  codec: JpegCodec | null = platformJpegCodec(),
): Promise<{ universalOptimizedCount: number }> {
  let count = 0;
  if (cleanup.removeMetadata) stripDocumentMetadata(doc);
  if (cleanup.stripAnnotations) stripPageAnnotations(doc);
  if (cleanup.downscaleImages) count = await recompressImages(doc, cleanup.targetDpi, cleanup.imageQuality, codec);
  return { universalOptimizedCount: count };
}

// ---------------------------------------------------------------------------
// Metadata and annotations

/** Removes the document information dictionary and the catalog's XMP stream. */
export function stripDocumentMetadata(doc: PDFDocument): void {
  const context = doc.context;
  const info = context.trailerInfo.Info;
  if (info instanceof PDFRef) {
    const dict = context.lookup(info);
    if (dict instanceof PDFDict) clearDict(dict);
    context.delete(info);
  } else if (info instanceof PDFDict) {
    clearDict(info);
    const ref = context.getObjectRef(info);
    if (ref) context.delete(ref);
  }
  context.trailerInfo.Info = undefined;

  const catalog = doc.catalog;
  const metadata = catalog.get(PDFName.of('Metadata'));
  if (metadata !== undefined) {
    if (metadata instanceof PDFRef) context.delete(metadata);
    catalog.delete(PDFName.of('Metadata'));
  }
}

/** Removes every page's /Annots; the annotation objects themselves stay. */
export function stripPageAnnotations(doc: PDFDocument): void {
  for (const page of doc.getPages()) page.node.delete(PDFName.of('Annots'));
}

function clearDict(dict: PDFDict): void {
  for (const key of dict.keys()) dict.delete(key);
}

// ---------------------------------------------------------------------------
// Images

const N = {
  Subtype: PDFName.of('Subtype'),
  Image: PDFName.of('Image'),
  Filter: PDFName.of('Filter'),
  FlateDecode: PDFName.of('FlateDecode'),
  DCTDecode: PDFName.of('DCTDecode'),
  DecodeParms: PDFName.of('DecodeParms'),
  Predictor: PDFName.of('Predictor'),
  ColorTransform: PDFName.of('ColorTransform'),
  Width: PDFName.of('Width'),
  Height: PDFName.of('Height'),
  BitsPerComponent: PDFName.of('BitsPerComponent'),
  ColorSpace: PDFName.of('ColorSpace'),
  Decode: PDFName.of('Decode'),
  ImageMask: PDFName.of('ImageMask'),
  SMask: PDFName.of('SMask'),
  Mask: PDFName.of('Mask'),
  Matte: PDFName.of('Matte'),
  Length: PDFName.of('Length'),
  N: PDFName.of('N'),
};

type ImageFilter = 'flate' | 'jpeg';

/**
 * A successful re-encode. The entry keeps the stored (compressed) data, not
 * the decoded samples, so the cache never holds every inflated image at once;
 * a hit is confirmed against samples decoded again from it.
 */
interface CacheEntry {
  stored: Uint8Array;
  filter: ImageFilter;
  predictor: number;
  width: number;
  height: number;
  colorSpace: string;
  result: ReencodedImage;
}

/**
 * Re-encodes the qualifying images in place, under their own references.
 * Answers how many images stored with FlateDecode now hold JPEG data.
 */
export async function recompressImages(
  doc: PDFDocument,
  targetDpi: number,
  quality: number,
  codec: JpegCodec | null = platformJpegCodec(),
): Promise<number> {
  const context = doc.context;
  let count = 0;
  const cache = new Map<string, CacheEntry[]>();
  const objects = context
    .enumerateIndirectObjects()
    .sort(([a], [b]) => a.objectNumber - b.objectNumber || a.generationNumber - b.generationNumber);
  const masks = collectMaskRefs(objects);

  for (const [ref, object] of objects) {
    if (!(object instanceof PDFRawStream)) continue;
    const dict = object.dict;
    if (dict.get(N.Subtype) !== N.Image) continue;
    const filter = imageFilter(dict.get(N.Filter));
    if (!filter) continue;
    if (masks.has(refKey(ref)) || !hasPlainRgbShape(doc, dict)) continue;

    const width = dict.get(N.Width);
    const height = dict.get(N.Height);
    if (!(width instanceof PDFNumber) || !(height instanceof PDFNumber)) continue;
    const w = width.asNumber();
    const h = height.asNumber();
    if (!(w > 0 && h > 0 && Number.isInteger(w) && Number.isInteger(h))) continue;

    let samples: Uint8Array;
    let layout: RawImageLayout | undefined;
    let predictor = 1;
    if (filter === 'flate') {
      const found = flatePredictor(dict.get(N.DecodeParms));
      if (found === null || (found >= 2 && found <= 9)) continue;
      predictor = found;
      const decoded = await imageSamples('flate', object.contents, predictor, w, h);
      if (!decoded) continue;
      samples = decoded;
      layout = { width: w, height: h, colorSpace: 'DeviceRGB' };
    } else {
      if (hasColorTransform(dict.get(N.DecodeParms))) continue;
      const info = readJpegInfo(object.contents);
      if (!info || info.components !== 3) continue;
      samples = object.contents;
    }

    const shape = { stored: object.contents, filter, predictor, width: w, height: h, colorSpace: String(dict.get(N.ColorSpace) ?? 'DeviceRGB') };
    const key = hashBytes(samples);
    const cached = await findCached(cache.get(key), shape, samples);
    if (cached) {
      replaceImage(doc, ref, dict, cached);
      if (filter === 'flate') count += 1;
      continue;
    }

    const result = await reencodeAsJpeg(samples, targetDpi, quality, layout, codec);
    if (!result) continue;
    replaceImage(doc, ref, dict, result);
    const entries = cache.get(key) ?? [];
    entries.push({ ...shape, result });
    cache.set(key, entries);
    if (filter === 'flate') count += 1;
  }
  return count;
}

/** Flate or JPEG for a lone filter (a name or a one-element array); null for anything else. */
function imageFilter(filter: PDFObject | undefined): ImageFilter | null {
  let name: PDFObject | undefined = filter;
  if (filter instanceof PDFArray) {
    if (filter.size() !== 1) return null;
    name = filter.get(0);
  }
  if (name === N.FlateDecode) return 'flate';
  if (name === N.DCTDecode) return 'jpeg';
  return null;
}

/**
 * True for an 8-bit image of three RGB channels that a JPEG replacement can
 * show unchanged: no stencil mask, no /Decode array, no colour-key /Mask, and
 * no soft mask with /Matte (which ties the image's size to the mask's).
 */
function hasPlainRgbShape(doc: PDFDocument, dict: PDFDict): boolean {
  const context = doc.context;
  const imageMask = context.lookup(dict.get(N.ImageMask));
  if (imageMask instanceof PDFBool && imageMask.asBoolean()) return false;
  if (dict.get(N.Decode) !== undefined) return false;
  const bits = dict.get(N.BitsPerComponent);
  if (!(bits instanceof PDFNumber) || bits.asNumber() !== 8) return false;
  const mask = dict.get(N.Mask);
  if (mask !== undefined && !(mask instanceof PDFRef && context.lookup(mask) instanceof PDFStream)) return false;
  const smask = dict.get(N.SMask);
  if (smask !== undefined) {
    const smaskStream = context.lookup(smask);
    if (!(smaskStream instanceof PDFStream) || smaskStream.dict.get(N.Matte) !== undefined) return false;
  }
  return isRgbColorSpace(doc, dict.get(N.ColorSpace), dict.get(N.Filter));
}

/**
 * DeviceRGB, CalRGB or a three-component ICC-based space. A missing colour
 * space reads as DeviceRGB for Flate samples; a JPEG without one is left alone.
 */
function isRgbColorSpace(doc: PDFDocument, value: PDFObject | undefined, filter: PDFObject | undefined): boolean {
  const context = doc.context;
  if (value === undefined) return imageFilter(filter) === 'flate';
  const space = context.lookup(value);
  if (space instanceof PDFName) return space.asString() === '/DeviceRGB';
  if (!(space instanceof PDFArray) || space.size() < 2) return false;
  const family = space.lookup(0);
  if (!(family instanceof PDFName)) return false;
  if (family.asString() === '/CalRGB') return space.size() === 2;
  if (family.asString() !== '/ICCBased') return false;
  const profile = space.lookup(1);
  if (!(profile instanceof PDFStream)) return false;
  const n = context.lookup(profile.dict.get(N.N));
  return n instanceof PDFNumber && n.asNumber() === 3;
}

/**
 * The predictor of Flate samples: 1 without /DecodeParms, the /Predictor of a
 * directly held dictionary, or null when the parameters hide behind a
 * reference or an array (the predictor cannot be known: leave the image).
 */
function flatePredictor(parms: PDFObject | undefined): number | null {
  if (parms === undefined) return 1;
  if (!(parms instanceof PDFDict)) return null;
  const predictor = parms.get(N.Predictor);
  if (predictor === undefined) return 1;
  return predictor instanceof PDFNumber ? predictor.asNumber() : null;
}

/** A JPEG whose parameters set /ColorTransform (or cannot be read) would decode with the wrong colours. */
function hasColorTransform(parms: PDFObject | undefined): boolean {
  if (parms === undefined) return false;
  if (!(parms instanceof PDFDict)) return true;
  return parms.get(N.ColorTransform) !== undefined;
}

/** References of every image used as another image's /SMask or /Mask. */
function collectMaskRefs(objects: [PDFRef, PDFObject][]): Set<string> {
  const masks = new Set<string>();
  for (const [, object] of objects) {
    if (!(object instanceof PDFStream)) continue;
    if (object.dict.get(N.Subtype) !== N.Image) continue;
    for (const key of [N.SMask, N.Mask]) {
      const value = object.dict.get(key);
      if (value instanceof PDFRef) masks.add(refKey(value));
    }
  }
  return masks;
}

function refKey(ref: PDFRef): string {
  return `${ref.objectNumber} ${ref.generationNumber}`;
}

/** Stored data decoded to samples: Flate inflated and unfiltered; JPEG data as they are. */
async function imageSamples(
  filter: ImageFilter,
  stored: Uint8Array,
  predictor: number,
  width: number,
  height: number,
): Promise<Uint8Array | null> {
  if (filter === 'jpeg') return stored;
  const inflated = await inflateZlib(stored);
  if (!inflated) return null;
  return predictor >= 10 ? unfilterPngPredictor(inflated, width, height, 3) : inflated;
}

/**
 * The cached re-encode of an image with the same size, colour space and
 * samples: the same stored data decode alike; otherwise the entry's samples
 * are decoded again and compared byte for byte.
 */
async function findCached(
  entries: CacheEntry[] | undefined,
  image: Omit<CacheEntry, 'result'>,
  samples: Uint8Array,
): Promise<ReencodedImage | null> {
  for (const entry of entries ?? []) {
    if (entry.width !== image.width || entry.height !== image.height || entry.colorSpace !== image.colorSpace) continue;
    if (entry.filter === image.filter && entry.predictor === image.predictor && bytesEqual(entry.stored, image.stored)) {
      return entry.result;
    }
    const entrySamples = await imageSamples(entry.filter, entry.stored, entry.predictor, entry.width, entry.height);
    if (entrySamples && bytesEqual(entrySamples, samples)) return entry.result;
  }
  return null;
}

function bytesEqual(a: Uint8Array, b: Uint8Array): boolean {
  if (a === b) return true;
  if (a.byteLength !== b.byteLength) return false;
  for (let i = 0; i < a.byteLength; i++) if (a[i] !== b[i]) return false;
  return true;
}

/** A new stream with the image's own dictionary and the JPEG data, under the same reference. */
function replaceImage(doc: PDFDocument, ref: PDFRef, dict: PDFDict, image: ReencodedImage): void {
  const context = doc.context;
  const newDict = dict.clone(context);
  newDict.set(N.Length, PDFNumber.of(image.bytes.byteLength));
  newDict.set(N.Filter, N.DCTDecode);
  newDict.set(N.Width, PDFNumber.of(image.width));
  newDict.set(N.Height, PDFNumber.of(image.height));
  newDict.delete(N.DecodeParms);
  context.assign(ref, PDFRawStream.of(newDict, image.bytes));
}

// ---------------------------------------------------------------------------
// Sample helpers

/** Inflates zlib data (RFC 1950) with the platform's decompression stream; null on any failure. */
export async function inflateZlib(bytes: Uint8Array): Promise<Uint8Array | null> {
  if (typeof DecompressionStream === 'undefined') return null;
  try {
    const stream = new Blob([bytes as BlobPart]).stream().pipeThrough(new DecompressionStream('deflate'));
    return new Uint8Array(await new Response(stream).arrayBuffer());
  } catch {
    return null;
  }
}

/**
 * Reverses the PNG row filters into w × h × c bytes. Rows the data do not
 * fully hold stay zero.
 */
export function unfilterPngPredictor(data: Uint8Array, width: number, height: number, bytesPerPixel: number): Uint8Array {
  const c = bytesPerPixel;
  const rowLength = width * c;
  const out = new Uint8Array(rowLength * height);
  for (let y = 0; y < height; y++) {
    const start = y * (rowLength + 1);
    if (start + rowLength + 1 > data.length) break;
    const type = data[start];
    const row = y * rowLength;
    const above = row - rowLength;
    for (let i = 0; i < rowLength; i++) {
      const raw = data[start + 1 + i];
      const left = i >= c ? out[row + i - c] : 0;
      const up = y > 0 ? out[above + i] : 0;
      const upLeft = y > 0 && i >= c ? out[above + i - c] : 0;
      let value: number;
      switch (type) {
        case 1:
          value = raw + left;
          break;
        case 2:
          value = raw + up;
          break;
        case 3:
          value = raw + Math.floor((left + up) / 2);
          break;
        case 4:
          value = raw + paeth(left, up, upLeft);
          break;
        default:
          value = raw;
      }
      out[row + i] = value & 0xff;
    }
  }
  return out;
}

function paeth(left: number, up: number, upLeft: number): number {
  const p = left + up - upLeft;
  const pa = Math.abs(p - left);
  const pb = Math.abs(p - up);
  const pc = Math.abs(p - upLeft);
  if (pa <= pb && pa <= pc) return left;
  if (pb <= pc) return up;
  return upLeft;
}

/** A short key for a byte run: the 31-multiplier rolling hash in 32 bits, in base 36. */
export function hashBytes(bytes: Uint8Array): string {
  let h = 0;
  for (let i = 0; i < bytes.length; i++) h = (Math.imul(h, 31) + bytes[i]) | 0;
  return h.toString(36);
}

/** Long side in pixels for a target resolution: an A4 page's 8.27 inches, rounded half up. */
export function targetPixels(targetDpi: number): number {
  return Math.round((827 * targetDpi) / 100);
}

// ---------------------------------------------------------------------------
// JPEG headers

export interface JpegInfo {
  width: number;
  height: number;
  components: number;
}

const SOF_MARKERS = new Set([0xc0, 0xc1, 0xc2, 0xc3, 0xc5, 0xc6, 0xc7, 0xc9, 0xca, 0xcb, 0xcd, 0xce, 0xcf]);

/** Size and component count from the frame header; null when the marker structure cannot be read. */
export function readJpegInfo(bytes: Uint8Array): JpegInfo | null {
  let found: JpegInfo | null = null;
  walkJpegSegments(bytes, (marker, start, end) => {
    if (!SOF_MARKERS.has(marker) || end - start < 8) return true;
    found = {
      height: (bytes[start + 5] << 8) | bytes[start + 6],
      width: (bytes[start + 7] << 8) | bytes[start + 8],
      components: bytes[start + 9],
    };
    return false;
  });
  return found;
}

/**
 * The JPEG without its EXIF segments, so that a decoder cannot apply an EXIF
 * orientation: inside a PDF the samples are always shown as stored.
 */
export function withoutExif(bytes: Uint8Array): Uint8Array {
  const drop: [number, number][] = [];
  walkJpegSegments(bytes, (marker, start, end) => {
    if (marker === 0xe1 && isExifSegment(bytes, start)) drop.push([start, end]);
    return true;
  });
  if (drop.length === 0) return bytes;
  const kept: Uint8Array[] = [];
  let at = 0;
  for (const [start, end] of drop) {
    kept.push(bytes.subarray(at, start));
    at = end;
  }
  kept.push(bytes.subarray(at));
  const out = new Uint8Array(kept.reduce((n, part) => n + part.length, 0));
  let offset = 0;
  for (const part of kept) {
    out.set(part, offset);
    offset += part.length;
  }
  return out;
}

function isExifSegment(bytes: Uint8Array, start: number): boolean {
  const tag = [0x45, 0x78, 0x69, 0x66, 0x00, 0x00]; // "Exif\0\0"
  return tag.every((b, i) => bytes[start + 4 + i] === b);
}

/**
 * Calls `visit(marker, start, end)` for each marker segment before the scan,
 * start at the 0xFF byte and end after the segment. `visit` answers false to
 * stop. Answers false when the structure is broken.
 */
function walkJpegSegments(bytes: Uint8Array, visit: (marker: number, start: number, end: number) => boolean): boolean {
  if (bytes.length < 4 || bytes[0] !== 0xff || bytes[1] !== 0xd8) return false;
  let at = 2;
  while (at + 4 <= bytes.length) {
    if (bytes[at] !== 0xff) return false;
    const marker = bytes[at + 1];
    if (marker === 0xff) {
      at += 1; // fill byte
      continue;
    }
    if (marker === 0xd9 || marker === 0xda) return true;
    if ((marker >= 0xd0 && marker <= 0xd7) || marker === 0x01) {
      at += 2;
      continue;
    }
    const length = (bytes[at + 2] << 8) | bytes[at + 3];
    const end = at + 2 + length;
    if (length < 2 || end > bytes.length) return false;
    if (!visit(marker, at, end)) return true;
    at = end;
  }
  return false;
}

// ---------------------------------------------------------------------------
// Re-encoding

/**
 * Re-encodes one image as JPEG no longer than the target's long side. With a
 * layout the bytes are raw samples (always re-encoded, never enlarged);
 * without one they are JPEG data, kept (null) when already small enough.
 * Answers null when the image stays as it is. Drawing and encoding failures
 * propagate.
 */
export async function reencodeAsJpeg(
  bytes: Uint8Array,
  targetDpi: number,
  quality: number,
  layout?: RawImageLayout,
  codec: JpegCodec | null = platformJpegCodec(),
): Promise<ReencodedImage | null> {
  if (!codec) return null;
  let picture: CodecPicture | null;
  try {
    picture = layout ? rgbaFromSamples(bytes, layout) : await decodeStoredJpeg(bytes, codec);
  } catch {
    return null;
  }
  if (!picture) return null;
  try {
    const long = Math.max(picture.width, picture.height);
    const target = targetPixels(targetDpi);
    if (!layout && (target <= 0 || long <= KEEP_JPEG_FACTOR * target)) return null;
    const scale = target <= 0 ? 1 : Math.min(1, target / long);
    const width = Math.max(1, Math.round(picture.width * scale));
    const height = Math.max(1, Math.round(picture.height * scale));
    const encoded = await codec.encodeJpeg(picture, width, height, quality);
    if (!encoded) return null;
    return { bytes: encoded, width, height };
  } finally {
    if (picture.kind === 'decoded') picture.release?.();
  }
}

/**
 * Decodes stored JPEG data as a PDF viewer shows it: EXIF orientation removed,
 * and the decoded size must be the frame header's, else nothing is answered.
 */
async function decodeStoredJpeg(bytes: Uint8Array, codec: JpegCodec): Promise<CodecPicture | null> {
  const info = readJpegInfo(bytes);
  if (!info) return null;
  const picture = await codec.decodeJpeg(withoutExif(bytes));
  if (!picture) return null;
  if (picture.width !== info.width || picture.height !== info.height) {
    if (picture.kind === 'decoded') picture.release?.();
    return null;
  }
  return picture;
}

/** RGBA pixels (alpha 255) from 8-bit RGB samples; null for any other colour space. */
function rgbaFromSamples(samples: Uint8Array, layout: RawImageLayout): CodecPicture | null {
  if (layout.colorSpace !== 'DeviceRGB') return null;
  const pixels = layout.width * layout.height;
  const data = new Uint8ClampedArray(pixels * 4);
  const available = Math.min(pixels, Math.floor(samples.length / 3));
  for (let p = 0; p < available; p++) {
    data[p * 4] = samples[p * 3];
    data[p * 4 + 1] = samples[p * 3 + 1];
    data[p * 4 + 2] = samples[p * 3 + 2];
  }
  for (let p = 0; p < pixels; p++) data[p * 4 + 3] = 255;
  return { kind: 'rgba', width: layout.width, height: layout.height, data };
}

// ---------------------------------------------------------------------------
// The platform's codec: createImageBitmap (or an image element) to decode,
// OffscreenCanvas (or a canvas element) to draw and encode.

function hasDocument(): boolean {
  return typeof document !== 'undefined' && document !== null;
}

function hasOffscreenCanvas(): boolean {
  return typeof OffscreenCanvas !== 'undefined';
}

/** The browser's codec, or null where the thread has neither a document nor OffscreenCanvas. */
export function platformJpegCodec(): JpegCodec | null {
  if (!hasDocument() && !hasOffscreenCanvas()) return null;
  return browserJpegCodec;
}

type AnyCanvas = OffscreenCanvas | HTMLCanvasElement;

function newCanvas(width: number, height: number): AnyCanvas {
  if (hasOffscreenCanvas()) return new OffscreenCanvas(width, height);
  const canvas = document.createElement('canvas');
  canvas.width = width;
  canvas.height = height;
  return canvas;
}

const browserJpegCodec: JpegCodec = {
  async decodeJpeg(bytes) {
    const blob = new Blob([bytes as BlobPart], { type: 'image/jpeg' });
    // A PDF viewer shows the samples as stored: no colour profile inside the JPEG applied.
    if (typeof createImageBitmap === 'function') {
      const bitmap = await createImageBitmap(blob, { colorSpaceConversion: 'none' });
      return { kind: 'decoded', width: bitmap.width, height: bitmap.height, source: bitmap, release: () => bitmap.close() };
    }
    if (hasDocument()) {
      const image = await loadImageElement(blob);
      return { kind: 'decoded', width: image.naturalWidth, height: image.naturalHeight, source: image };
    }
    return null;
  },

  async encodeJpeg(picture, width, height, quality) {
    const canvas = newCanvas(width, height);
    const ctx = canvas.getContext('2d') as OffscreenCanvasRenderingContext2D | CanvasRenderingContext2D | null;
    if (!ctx) return null;
    ctx.imageSmoothingEnabled = true;
    ctx.imageSmoothingQuality = 'high';
    if (picture.kind === 'decoded') {
      ctx.drawImage(picture.source as CanvasImageSource, 0, 0, width, height);
    } else {
      const pixels = new ImageData(picture.data, picture.width, picture.height);
      if (isOffscreen(canvas) && width === picture.width && height === picture.height) {
        ctx.putImageData(pixels, 0, 0);
      } else {
        const scratch = newCanvas(picture.width, picture.height);
        const scratchCtx = scratch.getContext('2d') as OffscreenCanvasRenderingContext2D | CanvasRenderingContext2D | null;
        if (!scratchCtx) return null;
        scratchCtx.putImageData(pixels, 0, 0);
        ctx.drawImage(scratch as CanvasImageSource, 0, 0, width, height);
      }
    }
    const blob = await canvasToJpeg(canvas, quality);
    if (!blob) return null;
    return new Uint8Array(await blob.arrayBuffer());
  },
};

function isOffscreen(canvas: AnyCanvas): canvas is OffscreenCanvas {
  return hasOffscreenCanvas() && canvas instanceof OffscreenCanvas;
}

function canvasToJpeg(canvas: AnyCanvas, quality: number): Promise<Blob | null> {
  if (isOffscreen(canvas)) {
    return canvas.convertToBlob({ type: 'image/jpeg', quality });
  }
  return new Promise((resolve) => (canvas as HTMLCanvasElement).toBlob(resolve, 'image/jpeg', quality));
}

function now(): number {
  return typeof performance !== 'undefined' ? performance.now() : Date.now();
}
