// Which images compression re-encodes and how they are replaced. Only images
// whose JPEG replacement shows what the original showed are touched: 8-bit
// RGB, gray or (Flate only) DeviceCMYK samples, without a stencil, a
// colour-key mask or a /Decode array, not serving as another image's mask,
// and not pure black and white. Gray and CMYK images become RGB JPEGs (the
// platform's encoder writes three components), so their colour space becomes
// DeviceRGB; the CMYK conversion follows what PDF renderers show. A
// replacement that is not smaller than the stored data is not used.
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
import type { LeftImageReason, LeftImages } from '../types';
import {
  platformJpegCodec,
  type JpegCodec,
  type RawImageLayout,
  type ReencodedImage,
  type SampleColorSpace,
} from './codec';
import { readJpegInfo } from './jpegHeaders';
import { HELPERS, reencoderFor, type Reencoder } from './reencodePool';
import { hashBytes, inflateZlib, unfilterPngPredictor } from './samples';

/**
 * Most pixels of one image the re-encoder decodes (100 megapixels: an A4 page
 * scanned at 600 dpi has 35). Larger images are left as stored and reported.
 */
export const MAX_REENCODE_PIXELS = 100_000_000;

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
  DeviceRGB: PDFName.of('DeviceRGB'),
  Decode: PDFName.of('Decode'),
  ImageMask: PDFName.of('ImageMask'),
  SMask: PDFName.of('SMask'),
  Mask: PDFName.of('Mask'),
  Matte: PDFName.of('Matte'),
  Length: PDFName.of('Length'),
  N: PDFName.of('N'),
};

type ImageFilter = 'flate' | 'jpeg';

const CHANNELS: Record<SampleColorSpace, number> = { DeviceRGB: 3, DeviceGray: 1, DeviceCMYK: 4 };

/** An image the re-encoder takes on. */
interface ImagePlan {
  filter: ImageFilter;
  space: SampleColorSpace;
  width: number;
  height: number;
  /** Flate only: 1 or a PNG predictor (10 and up). */
  predictor: number;
}

/** Images left as stored, by reason; filled in by `recompressImages`. */
export type LeftImagesReport = Map<LeftImageReason, number>;

/**
 * The decision for one image, settled or still being made. The entry keeps the
 * stored (compressed) data, not the decoded samples, so the cache never holds
 * every inflated image at once; a hit is confirmed against samples decoded
 * again from it. `result` null: the image stays (no JPEG, or not smaller).
 */
interface CacheEntry extends ImagePlan {
  stored: Uint8Array;
  result: Promise<ReencodedImage | null>;
}

/**
 * Images re-encoded at once on this thread: the platform decodes and encodes
 * away from it, so one image's decoding or encoding overlaps the next one's
 * scaling. With helper workers, one more than there are helpers, so the next
 * image is ready when a helper is free.
 */
const IMAGES_IN_FLIGHT = 2;
/** Images in flight when helper workers re-encode them. */
export const IMAGES_IN_FLIGHT_WITH_HELPERS = HELPERS + 1;
/**
 * Source pixels in flight above which the next image waits for the others
 * (memory): six A4 pages scanned at 300 dpi.
 */
const PIXELS_IN_FLIGHT = 60_000_000;

/**
 * Re-encodes the qualifying images in place, under their own references.
 * Answers how many images stored with FlateDecode now hold JPEG data; images
 * left for a reason worth telling are counted into `left`.
 */
export async function recompressImages(
  doc: PDFDocument,
  targetDpi: number,
  quality: number,
  codec: JpegCodec | null = platformJpegCodec(),
  left: LeftImagesReport = new Map(),
  reencode: Reencoder = reencoderFor(codec, false),
  imagesInFlight = IMAGES_IN_FLIGHT,
): Promise<number> {
  const context = doc.context;
  let count = 0;
  const cache = new Map<string, CacheEntry[]>();
  const objects = context
    .enumerateIndirectObjects()
    .sort(([a], [b]) => a.objectNumber - b.objectNumber || a.generationNumber - b.generationNumber);
  const masks = collectMaskRefs(objects);
  const inFlight: { done: Promise<void>; pixels: number }[] = [];
  let failure: { error: unknown } | null = null;
  const settle = async (): Promise<void> => {
    await inFlight.shift()?.done;
    if (failure) throw failure.error;
  };

  for (const [ref, object] of objects) {
    if (!(object instanceof PDFRawStream)) continue;
    const dict = object.dict;
    if (dict.get(N.Subtype) !== N.Image) continue;
    if (masks.has(refKey(ref))) continue;
    const plan = planImage(doc, dict, object.contents);
    if (plan === null) continue;
    if (typeof plan === 'string') {
      left.set(plan, (left.get(plan) ?? 0) + 1);
      continue;
    }

    const pixels = plan.width * plan.height;
    while (inFlight.length >= imagesInFlight || (inFlight.length > 0 && inFlightPixels(inFlight) + pixels > PIXELS_IN_FLIGHT)) {
      await settle();
    }
    const samples = await imageSamples(plan, object.contents);
    if (!samples) continue;
    if (plan.filter === 'flate' && plan.space === 'DeviceGray' && isBilevel(samples)) continue;

    const key = hashBytes(samples);
    const stored = object.contents;
    let entry = await findCached(cache.get(key), plan, stored, samples);
    if (!entry) {
      const layout: RawImageLayout | undefined =
        plan.filter === 'flate' ? { width: plan.width, height: plan.height, colorSpace: plan.space } : undefined;
      entry = { ...plan, stored, result: reencode(samples, targetDpi, quality, layout) };
      const entries = cache.get(key) ?? [];
      entries.push(entry);
      cache.set(key, entries);
    }
    const done = entry.result.then(
      (result) => {
        // Never a larger image than the one stored.
        if (!result || result.bytes.byteLength >= stored.byteLength) return;
        replaceImage(doc, ref, dict, result, plan.space !== 'DeviceRGB');
        if (plan.filter === 'flate') count += 1;
      },
      (error: unknown) => {
        failure ??= { error };
      },
    );
    inFlight.push({ done, pixels });
  }
  while (inFlight.length > 0) await settle();
  return count;
}

function inFlightPixels(inFlight: { pixels: number }[]): number {
  return inFlight.reduce((sum, item) => sum + item.pixels, 0);
}

/**
 * What the re-encoder makes of one image: a plan, a reason to leave it that
 * is reported, or null to leave it without a word (shapes a JPEG cannot show
 * faithfully, or data that cannot be read).
 */
function planImage(doc: PDFDocument, dict: PDFDict, stored: Uint8Array): ImagePlan | LeftImageReason | null {
  const context = doc.context;
  const filter = imageFilter(dict.get(N.Filter));
  if (!filter) return null;
  const imageMask = context.lookup(dict.get(N.ImageMask));
  if (imageMask instanceof PDFBool && imageMask.asBoolean()) return null;
  if (dict.get(N.Decode) !== undefined) return null;
  const bits = dict.get(N.BitsPerComponent);
  if (!(bits instanceof PDFNumber) || bits.asNumber() !== 8) return null;
  const mask = dict.get(N.Mask);
  if (mask !== undefined && !(mask instanceof PDFRef && context.lookup(mask) instanceof PDFStream)) return null;
  const smask = dict.get(N.SMask);
  if (smask !== undefined) {
    // /Matte ties the image's size to its mask's.
    const smaskStream = context.lookup(smask);
    if (!(smaskStream instanceof PDFStream) || smaskStream.dict.get(N.Matte) !== undefined) return null;
  }

  const width = dict.get(N.Width);
  const height = dict.get(N.Height);
  if (!(width instanceof PDFNumber) || !(height instanceof PDFNumber)) return null;
  const w = width.asNumber();
  const h = height.asNumber();
  if (!(w > 0 && h > 0 && Number.isInteger(w) && Number.isInteger(h))) return null;

  const space = sampleColorSpace(doc, dict.get(N.ColorSpace), filter);
  if (space === null || space === 'cmykProfile') return space;

  let predictor = 1;
  if (filter === 'flate') {
    const found = flatePredictor(dict.get(N.DecodeParms));
    if (found === null || (found >= 2 && found <= 9)) return null;
    predictor = found;
  } else {
    // Four-component JPEG data carry their own (often inverted) CMYK: not converted.
    if (space === 'DeviceCMYK') return 'cmykJpeg';
    if (hasColorTransform(dict.get(N.DecodeParms))) return null;
    const info = readJpegInfo(stored);
    if (!info || info.components !== CHANNELS[space]) return null;
    if (info.width * info.height > MAX_REENCODE_PIXELS) return 'tooLarge';
  }
  if (w * h > MAX_REENCODE_PIXELS) return 'tooLarge';
  return { filter, space, width: w, height: h, predictor };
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
 * The samples' colour space: DeviceRGB (also CalRGB and three-component ICC
 * spaces, and a Flate image without a colour space), DeviceGray or
 * DeviceCMYK by name; 'cmykProfile' for a four-component ICC space (its own
 * profile would be lost); null for anything else.
 */
function sampleColorSpace(
  doc: PDFDocument,
  value: PDFObject | undefined,
  filter: ImageFilter,
): SampleColorSpace | 'cmykProfile' | null {
  const context = doc.context;
  if (value === undefined) return filter === 'flate' ? 'DeviceRGB' : null;
  const space = context.lookup(value);
  if (space instanceof PDFName) {
    const name = space.asString().slice(1);
    return name === 'DeviceRGB' || name === 'DeviceGray' || name === 'DeviceCMYK' ? name : null;
  }
  if (!(space instanceof PDFArray) || space.size() < 2) return null;
  const family = space.lookup(0);
  if (!(family instanceof PDFName)) return null;
  if (family.asString() === '/CalRGB') return space.size() === 2 ? 'DeviceRGB' : null;
  if (family.asString() !== '/ICCBased') return null;
  const profile = space.lookup(1);
  if (!(profile instanceof PDFStream)) return null;
  const n = context.lookup(profile.dict.get(N.N));
  if (!(n instanceof PDFNumber)) return null;
  if (n.asNumber() === 3) return 'DeviceRGB';
  return n.asNumber() === 4 ? 'cmykProfile' : null;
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

/** Gray samples that are all pure black or white: a bilevel picture, better kept as it is stored. */
function isBilevel(samples: Uint8Array): boolean {
  for (let i = 0; i < samples.length; i++) {
    const v = samples[i];
    if (v !== 0 && v !== 255) return false;
  }
  return true;
}

/**
 * Stored data decoded to samples: Flate inflated into a buffer of exactly the
 * size the image needs, then unfiltered; JPEG data as they are.
 */
async function imageSamples(plan: ImagePlan, stored: Uint8Array): Promise<Uint8Array | null> {
  if (plan.filter === 'jpeg') return stored;
  const c = CHANNELS[plan.space];
  const predicted = plan.predictor >= 10;
  const expectedSize = predicted ? (plan.width * c + 1) * plan.height : plan.width * c * plan.height;
  const inflated = await inflateZlib(stored, { expectedSize });
  if (!inflated) return null;
  return predicted ? unfilterPngPredictor(inflated, plan.width, plan.height, c) : inflated;
}

/**
 * The cached decision for an image with the same size, colour space and
 * samples: the same stored data decode alike; otherwise the entry's samples
 * are decoded again and compared byte for byte.
 */
async function findCached(
  entries: CacheEntry[] | undefined,
  plan: ImagePlan,
  stored: Uint8Array,
  samples: Uint8Array,
): Promise<CacheEntry | null> {
  for (const entry of entries ?? []) {
    if (entry.width !== plan.width || entry.height !== plan.height || entry.space !== plan.space) continue;
    // A JPEG and Flate samples never stand for the same picture.
    if (entry.filter !== plan.filter) continue;
    if (entry.predictor === plan.predictor && bytesEqual(entry.stored, stored)) return entry;
    const entrySamples = await imageSamples(entry, entry.stored);
    if (entrySamples && bytesEqual(entrySamples, samples)) return entry;
  }
  return null;
}

function bytesEqual(a: Uint8Array, b: Uint8Array): boolean {
  if (a === b) return true;
  if (a.byteLength !== b.byteLength) return false;
  for (let i = 0; i < a.byteLength; i++) if (a[i] !== b[i]) return false;
  return true;
}

/**
 * A new stream with the image's own dictionary and the JPEG data, under the
 * same reference. `toRgb`: the samples were gray or CMYK and are now RGB.
 */
function replaceImage(doc: PDFDocument, ref: PDFRef, dict: PDFDict, image: ReencodedImage, toRgb: boolean): void {
  const context = doc.context;
  const newDict = dict.clone(context);
  newDict.set(N.Length, PDFNumber.of(image.bytes.byteLength));
  newDict.set(N.Filter, N.DCTDecode);
  newDict.set(N.Width, PDFNumber.of(image.width));
  newDict.set(N.Height, PDFNumber.of(image.height));
  newDict.delete(N.DecodeParms);
  if (toRgb) newDict.set(N.ColorSpace, N.DeviceRGB);
  context.assign(ref, PDFRawStream.of(newDict, image.bytes));
}

/** The report as the result carries it: reasons in a fixed order, counts above 0. */
export function leftImagesList(left: LeftImagesReport): LeftImages[] {
  const order: LeftImageReason[] = ['cmykProfile', 'cmykJpeg', 'tooLarge'];
  return order.filter((reason) => (left.get(reason) ?? 0) > 0).map((reason) => ({ reason, count: left.get(reason)! }));
}
