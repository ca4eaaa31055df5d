// Which images compression re-encodes and how they are replaced. Only images
// whose JPEG replacement shows exactly what the original showed are touched:
// 8-bit, three-channel RGB, without a colour-key mask or a /Decode array, and
// not serving as another image's mask.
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
import { platformJpegCodec, reencodeAsJpeg, type JpegCodec, type RawImageLayout, type ReencodedImage } from './codec';
import { readJpegInfo } from './jpegHeaders';
import { hashBytes, inflateZlib, unfilterPngPredictor } from './samples';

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
