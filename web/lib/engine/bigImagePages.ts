// Pages drawn from a copy whose very large images are made smaller first.
//
// The renderer decodes an image whole, whatever size it is drawn at (a 144-
// million-pixel image took a web view past 3 GB to export one page at 72 dpi).
// For a page that holds a Flate image over the thumbnails' pixel limit, the
// export hands the renderer a one-page copy of it instead, in which each such
// image is replaced by a smaller one of the same content (see imageReducer.ts):
// only its /Width, /Height and data change, so it is drawn in the same place.
// Its size comes from how large the page draws it at the export's resolution,
// with room to spare; where that cannot be told, from the pixel limit.
// Every other page, and every document without such an image, is drawn as it is.
import {
  PDFArray,
  PDFBool,
  PDFDict,
  PDFDocument,
  PDFName,
  PDFNumber,
  PDFObjectCopier,
  PDFPage,
  PDFRawStream,
  PDFRef,
  ParseSpeeds,
  type PDFContext,
  type PDFObject,
} from 'pdf-lib';
import { imageDraws, type DrawnSize } from './contentDraws';
import { reduceFlateSamples, type SampleLayout } from './imageReducer';
import { deflateReusingState } from './zlibStates';
import { assertPageTreeIsSound } from './pdfDocument';

const name = (text: string) => PDFName.of(text);
const IMAGE = name('Image');
const XOBJECT = name('XObject');
const FLATE = name('FlateDecode');

/** Samples per pixel of the colour spaces whose samples may be averaged; undefined for the others. */
function componentsOf(context: PDFContext, space: PDFObject | undefined): number | undefined {
  const value = context.lookup(space);
  if (value instanceof PDFName) return ({ DeviceGray: 1, DeviceRGB: 3, DeviceCMYK: 4 } as Record<string, number>)[value.decodeText()];
  if (!(value instanceof PDFArray) || value.size() < 2) return undefined;
  const family = context.lookup(value.get(0));
  if (family === name('CalGray')) return 1;
  if (family === name('CalRGB')) return 3;
  if (family !== name('ICCBased')) return undefined;
  const profile = context.lookup(value.get(1));
  const n = profile instanceof PDFRawStream ? context.lookup(profile.dict.get(name('N'))) : undefined;
  return n instanceof PDFNumber && [1, 3, 4].includes(n.asNumber()) ? n.asNumber() : undefined;
}

const numberIn = (context: PDFContext, dict: PDFDict, key: string): number | undefined => {
  const value = context.lookup(dict.get(name(key)));
  return value instanceof PDFNumber ? value.asNumber() : undefined;
};

/** The single entry of a one-item array, or the value itself. */
function single(context: PDFContext, value: PDFObject | undefined): PDFObject | undefined | null {
  const object = context.lookup(value);
  if (!(object instanceof PDFArray)) return object;
  return object.size() === 1 ? context.lookup(object.get(0)) : null;
}

/**
 * How the samples of an image lie when it is one this export can reduce: an
 * 8-bit Flate image in a gray, RGB or CMYK space (device, calibrated or ICC
 * based), without a predictor or with the difference or PNG ones, and no
 * colour-key mask (averaged samples would no longer match its keys). Decode
 * arrays stay: they map samples linearly, which averaging keeps.
 */
export function reducibleLayout(context: PDFContext, stream: PDFRawStream, gray = false): SampleLayout | undefined {
  const dict = stream.dict;
  if (context.lookup(dict.get(name('Subtype'))) !== IMAGE) return undefined;
  if (context.lookup(dict.get(name('ImageMask'))) === PDFBool.True) return undefined;
  if (numberIn(context, dict, 'BitsPerComponent') !== 8) return undefined;
  if (single(context, dict.get(name('Filter'))) !== FLATE) return undefined;
  if (context.lookup(dict.get(name('Mask'))) instanceof PDFArray) return undefined;
  const width = numberIn(context, dict, 'Width');
  const height = numberIn(context, dict, 'Height');
  if (!Number.isInteger(width) || !Number.isInteger(height) || width! <= 0 || height! <= 0) return undefined;
  const space = dict.get(name('ColorSpace'));
  const components = gray && space === undefined ? 1 : componentsOf(context, space);
  if (components === undefined || (gray && components !== 1)) return undefined;
  const parms = single(context, dict.get(name('DecodeParms')));
  if (parms === null) return undefined;
  let predictor = 1;
  if (parms instanceof PDFDict) {
    predictor = numberIn(context, parms, 'Predictor') ?? 1;
    if (predictor > 1) {
      const fits =
        (numberIn(context, parms, 'Colors') ?? 1) === components &&
        (numberIn(context, parms, 'BitsPerComponent') ?? 8) === 8 &&
        (numberIn(context, parms, 'Columns') ?? 1) === width;
      if (!fits || !(predictor === 2 || (predictor >= 10 && predictor <= 15))) return undefined;
    }
  } else if (parms !== undefined) {
    return undefined;
  }
  return { width: width!, height: height!, components, predictor };
}

/** A number read from a file's bytes: its value, Infinity for a reference ("12 0 R"), undefined for anything else. */
type ReadNumber = number | undefined;

const ENDS_KEY = new Uint8Array(256);
for (const c of [0, 9, 10, 12, 13, 32, 0x28, 0x29, 0x3c, 0x3e, 0x5b, 0x5d, 0x7b, 0x7d, 0x2f, 0x25]) ENDS_KEY[c] = 1;

/** True when the key `key` (bytes of "/Name") stands whole at `i`: "/Widths" is not "/Width". */
function keyAt(bytes: Uint8Array, i: number, key: readonly number[]): boolean {
  return key.every((c, k) => bytes[i + k] === c) && (i + key.length >= bytes.length || ENDS_KEY[bytes[i + key.length]] === 1);
}

/** The whole number after white space at `i`, Infinity for a reference to one, undefined for anything else. */
function numberAt(bytes: Uint8Array, i: number): ReadNumber {
  while (bytes[i] === 0x20 || bytes[i] === 0x0a || bytes[i] === 0x0d || bytes[i] === 0x09) i++;
  let value = 0;
  let digits = 0;
  for (; bytes[i] >= 0x30 && bytes[i] <= 0x39 && digits < 10; i++, digits++) value = value * 10 + bytes[i] - 0x30;
  if (digits === 0) return undefined;
  const rest = String.fromCharCode(...bytes.subarray(i, i + 12));
  return /^\s+\d+\s+R/.test(rest) ? Infinity : value;
}

const WIDTH = [...'/Width'].map((c) => c.charCodeAt(0));
const HEIGHT = [...'/Height'].map((c) => c.charCodeAt(0));

/**
 * True when the file may hold an image of more than `limit` pixels: some
 * "/Width" with a "/Height" near it whose product is past the limit (a size
 * given by reference counts as past it). Image dictionaries are never packed
 * in object streams, so a file without such a pair holds no such image; a
 * pair met in other bytes only costs a closer look.
 */
export function mayHoldLargeImage(bytes: Uint8Array, limit: number): boolean {
  const near = 1024;
  for (let at = bytes.indexOf(0x2f); at >= 0; at = bytes.indexOf(0x2f, at + 1)) {
    if (!keyAt(bytes, at, WIDTH)) continue;
    const width = numberAt(bytes, at + WIDTH.length);
    if (width === undefined) continue;
    const window = bytes.subarray(Math.max(0, at - near), Math.min(bytes.length, at + near));
    for (let i = window.indexOf(0x2f); i >= 0; i = window.indexOf(0x2f, i + 1)) {
      if (!keyAt(window, i, HEIGHT)) continue;
      const height = numberAt(window, i + HEIGHT.length);
      if (height !== undefined && width * height > limit) return true;
    }
  }
  return false;
}

/** A large image of the document that can be reduced, with its soft mask when that can be too. */
export interface LargeImage {
  ref: PDFRef;
  stream: PDFRawStream;
  layout: SampleLayout;
  mask?: { ref: PDFRef; stream: PDFRawStream; layout: SampleLayout };
}

/** The document's reducible images of more than `limit` pixels, by reference. */
function largeImages(context: PDFContext, limit: number): Map<PDFRef, LargeImage> {
  const found = new Map<PDFRef, LargeImage>();
  for (const [ref, object] of context.enumerateIndirectObjects()) {
    if (!(object instanceof PDFRawStream)) continue;
    const layout = reducibleLayout(context, object);
    if (!layout || layout.width * layout.height <= limit) continue;
    const image: LargeImage = { ref, stream: object, layout };
    const maskRef = object.dict.get(name('SMask'));
    const mask = maskRef instanceof PDFRef ? context.lookup(maskRef) : undefined;
    const maskLayout = mask instanceof PDFRawStream ? reducibleLayout(context, mask, true) : undefined;
    if (maskLayout) image.mask = { ref: maskRef as PDFRef, stream: mask as PDFRawStream, layout: maskLayout };
    found.set(ref, image);
  }
  return found;
}

/**
 * The large images a page's resources reach: `named` through XObject entries
 * of the page's or its forms' resources (the content, read by imageDraws,
 * tells where those are drawn), `other` through anything else (patterns, soft
 * masks, Type 3 glyphs), whose drawn size is not followed.
 */
function reachedImages(context: PDFContext, resources: PDFDict | undefined, large: Map<PDFRef, LargeImage>) {
  const named = new Set<PDFRef>();
  const other = new Set<PDFRef>();
  const seen = { named: new Set<unknown>(), other: new Set<unknown>() };
  let budget = 100_000;
  const first = (value: unknown, kind: 'named' | 'other') => {
    if (value === undefined || budget-- <= 0 || seen[kind].has(value)) return false;
    seen[kind].add(value);
    return true;
  };
  // Anything below is reached some other way than a Do of the page's content.
  const visitOther = (value: PDFObject | undefined): void => {
    if (!first(value, 'other')) return;
    if (value instanceof PDFRef) {
      if (large.has(value)) other.add(value);
      else visitOther(context.lookup(value));
    } else if (value instanceof PDFRawStream) {
      visitOther(value.dict);
    } else if (value instanceof PDFDict) {
      for (const [key, entry] of value.entries()) if (key !== name('Parent') && key !== name('P')) visitOther(entry);
    } else if (value instanceof PDFArray) {
      value.asArray().forEach(visitOther);
    }
  };
  const visitResources = (value: PDFObject | undefined): void => {
    const dict = context.lookup(value);
    if (!(dict instanceof PDFDict) || !first(dict, 'named')) return;
    for (const [key, entry] of dict.entries()) {
      if (key !== XOBJECT) {
        visitOther(entry);
        continue;
      }
      const xobjects = context.lookup(entry);
      if (!(xobjects instanceof PDFDict)) continue;
      for (const [, ref] of xobjects.entries()) {
        if (ref instanceof PDFRef && large.has(ref)) {
          named.add(ref);
          continue;
        }
        const form = context.lookup(ref);
        if (form instanceof PDFRawStream && form.dict.get(name('Subtype')) === name('Form')) {
          visitResources(form.dict.get(name('Resources')));
          for (const [formKey, formEntry] of form.dict.entries()) if (formKey !== name('Resources')) visitOther(formEntry);
        }
      }
    }
  };
  visitResources(resources);
  return { named, other };
}

/** One large image of a page and how large the page draws it (undefined when that is not known). */
export interface PageImageUse {
  image: LargeImage;
  drawn?: DrawnSize;
}

/** The pages to draw from reduced copies (numbered from 1), and the document they are copied from. */
export interface ReductionPlan {
  doc: PDFDocument;
  pageCount: number;
  pages: Map<number, { uses: PageImageUse[]; userUnit: number }>;
  /** Reduced images already made, kept for the next page that draws them the same size. */
  made: Map<string, PDFRawStream | null>;
}

/**
 * Which pages of a document draw an image of more than `limit` pixels that can
 * be reduced, or null when none does (or the document cannot be read here:
 * those pages are then drawn as they are).
 */
export async function planPageReductions(bytes: Uint8Array, limit: number): Promise<ReductionPlan | null> {
  if (!mayHoldLargeImage(bytes, limit)) return null;
  const doc = await PDFDocument.load(bytes, { ignoreEncryption: true, updateMetadata: false, parseSpeed: ParseSpeeds.Fastest });
  if (doc.isEncrypted) return null;
  assertPageTreeIsSound(doc);
  const context = doc.context;
  const large = largeImages(context, limit);
  if (large.size === 0) return null;
  const pages: ReductionPlan['pages'] = new Map();
  doc.getPages().forEach((page, index) => {
    const resources = page.node.Resources();
    const { named, other } = reachedImages(context, resources, large);
    if (named.size + other.size === 0) return;
    const draws = imageDraws(context, page.node.get(name('Contents')), resources);
    const uses: PageImageUse[] = [];
    for (const ref of new Set([...named, ...other])) {
      const followed = draws.complete && !other.has(ref);
      const drawn = followed ? draws.sizes.get(ref) : undefined;
      // An image in the page's resources that its content never draws is not decoded.
      if (followed && !drawn) continue;
      uses.push({ image: large.get(ref)!, drawn });
    }
    const unit = context.lookup(page.node.get(name('UserUnit')));
    const userUnit = unit instanceof PDFNumber && unit.asNumber() > 0 ? unit.asNumber() : 1;
    if (uses.length > 0) pages.set(index + 1, { uses, userUnit });
  });
  return pages.size > 0 ? { doc, pageCount: doc.getPageCount(), pages, made: new Map() } : null;
}

/**
 * The size to reduce an image to, or null to keep it. Drawn at a known size
 * (in pixels of the export), it keeps twice that along each side, never more
 * than it has, and no more than `limit` pixels unless the drawing itself needs
 * them; drawn at a size not known, it is brought within `limit` pixels.
 */
export function reducedSize(
  layout: Pick<SampleLayout, 'width' | 'height'>,
  drawnPixels: { across: number; up: number } | undefined,
  limit: number,
): { width: number; height: number } | null {
  const { width, height } = layout;
  let w: number;
  let h: number;
  if (drawnPixels && Number.isFinite(drawnPixels.across) && Number.isFinite(drawnPixels.up)) {
    const least = { w: Math.max(1, Math.ceil(drawnPixels.across)), h: Math.max(1, Math.ceil(drawnPixels.up)) };
    w = Math.min(width, 2 * least.w);
    h = Math.min(height, 2 * least.h);
    if (w * h > limit) {
      const s = Math.sqrt(limit / (w * h));
      w = Math.min(w, Math.max(least.w, Math.floor(w * s)));
      h = Math.min(h, Math.max(least.h, Math.floor(h * s)));
    }
  } else {
    const s = Math.min(1, Math.sqrt(limit / (width * height)));
    w = Math.max(1, Math.floor(width * s));
    h = Math.max(1, Math.floor(height * s));
  }
  return w >= width && h >= height ? null : { width: w, height: h };
}

/** A copy of an image stream with its samples reduced to `width` × `height`, or null when they cannot be read. */
function reducedStream(context: PDFContext, stream: PDFRawStream, layout: SampleLayout, width: number, height: number): PDFRawStream | null {
  if (width >= layout.width && height >= layout.height) return null;
  const samples = reduceFlateSamples(stream.contents, layout, Math.min(width, layout.width), Math.min(height, layout.height));
  if (!samples) return null;
  // Made for one page and read once: the fastest level is enough.
  const data = deflateReusingState(samples, { level: 1 });
  const dict = stream.dict.clone(context);
  dict.set(name('Width'), PDFNumber.of(Math.min(width, layout.width)));
  dict.set(name('Height'), PDFNumber.of(Math.min(height, layout.height)));
  dict.set(name('Filter'), FLATE);
  dict.delete(name('DecodeParms'));
  dict.set(name('Length'), PDFNumber.of(data.length));
  return PDFRawStream.of(dict, data);
}

/** Reduced copies of the page's large images (and their soft masks), by the references they replace. */
function replacementsFor(plan: ReductionPlan, page: number, dpi: number, limit: number): Map<PDFRef, PDFRawStream> {
  const context = plan.doc.context;
  const { uses, userUnit } = plan.pages.get(page)!;
  const scale = (dpi / 72) * userUnit;
  const replacements = new Map<PDFRef, PDFRawStream>();
  const made = (key: string, make: () => PDFRawStream | null) => {
    if (!plan.made.has(key)) {
      // A few are kept: a large image is seldom drawn on many pages at many sizes.
      if (plan.made.size >= 4) plan.made.delete(plan.made.keys().next().value as string);
      plan.made.set(key, make());
    }
    return plan.made.get(key) ?? null;
  };
  for (const { image, drawn } of uses) {
    const size = reducedSize(image.layout, drawn && { across: drawn.across * scale, up: drawn.up * scale }, limit);
    if (!size) continue;
    const key = `${image.ref.toString()} ${size.width}x${size.height}`;
    const reduced = made(key, () => reducedStream(context, image.stream, image.layout, size.width, size.height));
    if (!reduced) continue;
    replacements.set(image.ref, reduced);
    const mask = image.mask;
    if (!mask) continue;
    const maskStream = made(`${mask.ref.toString()} ${key}`, () => reducedStream(context, mask.stream, mask.layout, size.width, size.height));
    if (maskStream) replacements.set(mask.ref, maskStream);
  }
  return replacements;
}

/**
 * A one-page document holding page `page` with its large images reduced for
 * drawing at `dpi`, or null when none of them can be (the page is then drawn
 * from the document itself).
 */
export async function reducedPageCopy(plan: ReductionPlan, page: number, dpi: number, limit: number): Promise<Uint8Array | null> {
  if (!plan.pages.has(page)) return null;
  const replacements = replacementsFor(plan, page, dpi, limit);
  if (replacements.size === 0) return null;
  const source = plan.doc;
  const context = source.context;
  const copy = await PDFDocument.create({ updateMetadata: false });
  const copier = PDFObjectCopier.for(context, copy.context);
  const originals = new Map<PDFRef, PDFObject>();
  let node: PDFDict;
  try {
    // The copy takes the reduced images where the page names the large ones.
    for (const [ref, stream] of replacements) {
      originals.set(ref, context.lookup(ref) as PDFObject);
      context.assign(ref, stream);
    }
    node = copier.copy(source.getPage(page - 1).node);
    // Layers shown or hidden as in the document.
    const layers = source.catalog.get(name('OCProperties'));
    if (layers !== undefined) copy.catalog.set(name('OCProperties'), copier.copy(layers));
  } finally {
    for (const [ref, original] of originals) context.assign(ref, original);
  }
  const ref = copy.context.register(node);
  copy.addPage(PDFPage.of(node as never, ref, copy));
  return copy.save({ useObjectStreams: false, addDefaultPage: false });
}
