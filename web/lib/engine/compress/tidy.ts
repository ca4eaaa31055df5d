// Lossless tidying before saving: Type 1 fonts written as CFF, TrueType fonts
// without their layout tables, streams
// deflated again when that makes them smaller, identical objects written once,
// objects nothing refers to dropped.
import pako from 'pako';
import {
  PDFArray,
  PDFDict,
  PDFName,
  PDFNumber,
  PDFRawStream,
  PDFRef,
  PDFStream,
  type PDFContext,
  type PDFDocument,
  type PDFObject,
} from 'pdf-lib';
import { convertType1Fonts, pruneTrueTypeFonts } from './fonts';
import { compactText } from './serialize';

const N = {
  Filter: PDFName.of('Filter'),
  FlateDecode: PDFName.of('FlateDecode'),
  DecodeParms: PDFName.of('DecodeParms'),
  Length: PDFName.of('Length'),
  Type: PDFName.of('Type'),
  Subtype: PDFName.of('Subtype'),
  Image: PDFName.of('Image'),
  Metadata: PDFName.of('Metadata'),
};

/** Streams larger than this (stored) are left as they are: deflating them again costs more than it gains. */
const REDEFLATE_MAX_BYTES = 8 * 1024 * 1024;
/** Most passes of merging: each pass can make the objects that refer to merged ones identical in turn. */
const MERGE_PASSES = 4;

export interface TidyReport {
  fonts: number;
  redeflated: number;
  merged: number;
  dropped: number;
}

/** All the steps, in the order that lets each help the next. */
export function tidyDocument(doc: PDFDocument): TidyReport {
  const fonts = convertType1Fonts(doc.context);
  for (const ref of pruneTrueTypeFonts(doc.context)) fonts.add(ref);
  const redeflated = redeflateStreams(doc.context, fonts);
  const merged = mergeDuplicates(doc.context);
  const dropped = dropUnreferenced(doc.context);
  return { fonts: fonts.size, redeflated, merged, dropped };
}

/**
 * Deflates at the best level every stream that is stored plain or with a lone
 * FlateDecode without parameters (predictors are left alone), keeping the new
 * data only when smaller. Images (the re-encoder's business, and large) and
 * XMP streams (meant to stay readable) are left out, and so are streams in
 * `deflatedAlready`. Answers how many changed.
 */
export function redeflateStreams(context: PDFContext, deflatedAlready: ReadonlySet<PDFRef> = new Set()): number {
  let changed = 0;
  for (const [ref, object] of context.enumerateIndirectObjects()) {
    if (!(object instanceof PDFRawStream) || deflatedAlready.has(ref)) continue;
    const dict = object.dict;
    if (dict.get(N.Subtype) === N.Image || dict.get(N.Type) === N.Metadata) continue;
    if (dict.get(N.DecodeParms) !== undefined) continue;
    const filter = dict.get(N.Filter);
    if (filter !== undefined && filter !== N.FlateDecode) continue;
    if (object.contents.length === 0 || object.contents.length > REDEFLATE_MAX_BYTES) continue;
    let plain: Uint8Array;
    try {
      plain = filter === undefined ? object.contents : pako.inflate(object.contents);
    } catch {
      continue;
    }
    const deflated = pako.deflate(plain, { level: 9 });
    if (deflated.length >= object.contents.length) continue;
    const newDict = dict.clone(context);
    newDict.set(N.Filter, N.FlateDecode);
    newDict.set(N.Length, PDFNumber.of(deflated.length));
    context.assign(ref, PDFRawStream.of(newDict, deflated));
    changed += 1;
  }
  return changed;
}

/** Dictionary types that stand for one place or one thing in the document: never shared. */
const OWN_TYPES = new Set(['/Page', '/Pages', '/Annot', '/Catalog', '/Outlines', '/OCG', '/OCMD', '/StructElem', '/StructTreeRoot', '/Sig']);
/** Keys of dictionaries that belong to one place: a parent, a page, children, a field, an annotation's rectangle. */
const OWN_KEYS = ['Parent', 'P', 'Kids', 'FT', 'T', 'Rect'].map((key) => PDFName.of(key));

/**
 * Objects that may be shared: streams, arrays, and dictionaries that do not
 * stand for one place in the document (pages and the page tree, annotations,
 * form fields, layers, structure elements, outline items).
 */
function mergeable(object: PDFObject): boolean {
  if (object instanceof PDFStream) return object instanceof PDFRawStream;
  if (object instanceof PDFArray) return true;
  if (!(object instanceof PDFDict)) return false;
  const type = object.get(N.Type);
  if (type instanceof PDFName && OWN_TYPES.has(type.toString())) return false;
  return OWN_KEYS.every((key) => object.get(key) === undefined);
}

/** The object's full text; a stream's dictionary and data length (the data are compared byte for byte). */
function mergeKey(object: PDFObject): string {
  if (object instanceof PDFRawStream) {
    const dict = object.dict.clone();
    dict.set(N.Length, PDFNumber.of(object.contents.length));
    return `${compactText(dict)}\u0000${object.contents.length}`;
  }
  return compactText(object);
}

function sameData(a: PDFObject, b: PDFObject): boolean {
  if (!(a instanceof PDFRawStream) || !(b instanceof PDFRawStream)) return true;
  const x = a.contents;
  const y = b.contents;
  if (x.length !== y.length) return false;
  for (let i = 0; i < x.length; i++) if (x[i] !== y[i]) return false;
  return true;
}

/**
 * Writes identical objects once: every reference to a later copy is pointed at
 * the first, and the copy is deleted. The trailer's objects (catalog,
 * document information) are never merged away. Answers how many were merged.
 */
export function mergeDuplicates(context: PDFContext): number {
  const pinned = new Set(trailerRefs(context).map(refKey));
  let merged = 0;
  for (let pass = 0; pass < MERGE_PASSES; pass++) {
    const kept = new Map<string, [PDFRef, PDFObject][]>();
    const replaced = new Map<string, PDFRef>();
    const objects = context
      .enumerateIndirectObjects()
      .sort(([a], [b]) => a.objectNumber - b.objectNumber || a.generationNumber - b.generationNumber);
    for (const [ref, object] of objects) {
      if (pinned.has(refKey(ref)) || !mergeable(object)) continue;
      const key = mergeKey(object);
      const candidates = kept.get(key) ?? [];
      const earlier = candidates.find(([, other]) => sameData(other, object));
      if (earlier) replaced.set(refKey(ref), earlier[0]);
      else kept.set(key, [...candidates, [ref, object]]);
    }
    if (replaced.size === 0) break;
    for (const [, object] of context.enumerateIndirectObjects()) repoint(object, replaced);
    for (const key of replaced.keys()) {
      const [objectNumber, generation] = key.split(' ').map(Number);
      context.delete(PDFRef.of(objectNumber, generation));
    }
    merged += replaced.size;
  }
  return merged;
}

/** Points every reference inside `object` that `replaced` names at its replacement. */
function repoint(object: PDFObject, replaced: Map<string, PDFRef>): void {
  const dict = object instanceof PDFStream ? object.dict : object;
  if (dict instanceof PDFDict) {
    for (const [key, value] of dict.entries()) {
      if (value instanceof PDFRef) {
        const to = replaced.get(refKey(value));
        if (to) dict.set(key, to);
      } else {
        repoint(value, replaced);
      }
    }
  } else if (dict instanceof PDFArray) {
    for (let i = 0; i < dict.size(); i++) {
      const value = dict.get(i);
      if (value instanceof PDFRef) {
        const to = replaced.get(refKey(value));
        if (to) dict.set(i, to);
      } else {
        repoint(value, replaced);
      }
    }
  }
}

/** Deletes every indirect object that cannot be reached from the trailer. Answers how many. */
export function dropUnreferenced(context: PDFContext): number {
  // Without a catalog reference nothing can be told unreferenced.
  if (!(context.trailerInfo.Root instanceof PDFRef)) return 0;
  const reached = new Set<string>();
  const queue: PDFRef[] = trailerRefs(context);
  while (queue.length > 0) {
    const ref = queue.pop()!;
    const key = refKey(ref);
    if (reached.has(key)) continue;
    reached.add(key);
    const object = context.lookup(ref);
    if (object !== undefined) collectRefs(object, queue);
  }
  let dropped = 0;
  for (const [ref] of context.enumerateIndirectObjects()) {
    if (reached.has(refKey(ref))) continue;
    context.delete(ref);
    dropped += 1;
  }
  return dropped;
}

function collectRefs(object: PDFObject, into: PDFRef[]): void {
  if (object instanceof PDFRef) into.push(object);
  else if (object instanceof PDFStream) collectRefs(object.dict, into);
  else if (object instanceof PDFDict) for (const [, value] of object.entries()) collectRefs(value, into);
  else if (object instanceof PDFArray) for (const value of object.asArray()) collectRefs(value, into);
}

function trailerRefs(context: PDFContext): PDFRef[] {
  const { Root, Info, Encrypt } = context.trailerInfo;
  const refs: PDFRef[] = [];
  for (const value of [Root, Info, Encrypt]) {
    if (value instanceof PDFRef) refs.push(value);
    else if (value !== undefined) collectRefs(value, refs);
  }
  return refs;
}

function refKey(ref: PDFRef): string {
  return `${ref.objectNumber} ${ref.generationNumber}`;
}
