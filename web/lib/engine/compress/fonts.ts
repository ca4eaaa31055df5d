// Embedded Type 1 fonts written again as CFF (FontFile3 /Type1C): the same
// glyph outlines and hints in about a third of the bytes. A Type 1 program's
// glyphs are encrypted, so deflate cannot shrink them; a CFF program is plain
// and compact. A font this converter is not sure of stays as it is. Embedded
// TrueType programs lose the tables only text layout reads (trueType.ts).
import pako from 'pako';
import { PDFArray, PDFDict, PDFName, PDFNumber, PDFRawStream, PDFRef, PDFStream, decodePDFRawStream, type PDFContext, type PDFObject } from 'pdf-lib';
import { concatBytes } from '../bytes';
import { inflateInPieces } from '../zlibStates';
import { writeCff } from './cff';
import { readType1Font } from './type1';
import { withoutLayoutTables } from './trueType';

const N = {
  Type: PDFName.of('Type'),
  Subtype: PDFName.of('Subtype'),
  Font: PDFName.of('Font'),
  FontDescriptor: PDFName.of('FontDescriptor'),
  FontFile: PDFName.of('FontFile'),
  FontFile2: PDFName.of('FontFile2'),
  FontFile3: PDFName.of('FontFile3'),
  Type1: PDFName.of('Type1'),
  Type1C: PDFName.of('Type1C'),
  Filter: PDFName.of('Filter'),
  FlateDecode: PDFName.of('FlateDecode'),
  Length: PDFName.of('Length'),
  Length1: PDFName.of('Length1'),
  Length2: PDFName.of('Length2'),
  DecodeParms: PDFName.of('DecodeParms'),
  DescendantFonts: PDFName.of('DescendantFonts'),
};

/** Font programs larger than this (decoded) are left alone. */
const MAX_FONT_BYTES = 4 * 1024 * 1024;

/**
 * Converts every embedded Type 1 font program that only simple Type 1 fonts
 * use, keeping the CFF form only when it is smaller. Answers the programs
 * written anew (deflated at the best level already).
 */
export function convertType1Fonts(context: PDFContext): Set<PDFRef> {
  // Font programs, the descriptors of simple Type 1 fonts that point at them,
  // and every dictionary anywhere that points at them: a program is converted
  // only when all that point at it are descriptors of simple Type 1 fonts.
  const users = new Map<string, { ref: PDFRef; descriptors: Set<PDFDict> }>();
  const holders = new Map<string, Set<PDFDict>>();
  const excluded = new Set<string>();
  const fileOf = (dict: PDFDict): [string, PDFRef] | null => {
    const file = dict.get(N.FontFile);
    return file instanceof PDFRef ? [`${file.objectNumber} ${file.generationNumber}`, file] : null;
  };
  const hold = (dict: PDFDict) => {
    const file = fileOf(dict);
    if (file) holders.set(file[0], (holders.get(file[0]) ?? new Set()).add(dict));
  };
  const descriptorOf = (font: PDFObject | undefined): PDFDict | undefined => {
    const dict = context.lookup(font);
    const descriptor = dict instanceof PDFDict ? context.lookup(dict.get(N.FontDescriptor)) : undefined;
    return descriptor instanceof PDFDict ? descriptor : undefined;
  };
  for (const object of everyDictionary(context)) {
    hold(object);
    if (object.get(N.Type) !== N.Font) continue;
    const fonts: [PDFDict | undefined, boolean][] = [[descriptorOf(object), object.get(N.Subtype) === N.Type1]];
    const descendants = context.lookup(object.get(N.DescendantFonts));
    if (descendants instanceof PDFArray) for (const font of descendants.asArray()) fonts.push([descriptorOf(font), false]);
    for (const [descriptor, simpleType1] of fonts) {
      if (!descriptor) continue;
      hold(descriptor);
      const file = fileOf(descriptor);
      if (!file) continue;
      if (!simpleType1 || descriptor.get(N.FontFile3) !== undefined) {
        excluded.add(file[0]);
        continue;
      }
      const entry = users.get(file[0]) ?? { ref: file[1], descriptors: new Set<PDFDict>() };
      entry.descriptors.add(descriptor);
      users.set(file[0], entry);
    }
  }

  const converted = new Set<PDFRef>();
  for (const [key, { ref, descriptors }] of users) {
    if (excluded.has(key) || [...(holders.get(key) ?? [])].some((holder) => !descriptors.has(holder))) continue;
    const stream = context.lookup(ref);
    if (!(stream instanceof PDFRawStream)) continue;
    const cff = cffFrom(stream, context);
    if (!cff) continue;
    const deflated = pako.deflate(cff, { level: 9 });
    if (deflated.length >= stream.contents.length) continue;
    const dict = context.obj({}) as PDFDict;
    dict.set(N.Subtype, N.Type1C);
    dict.set(N.Filter, N.FlateDecode);
    dict.set(N.Length, PDFNumber.of(deflated.length));
    context.assign(ref, PDFRawStream.of(dict, deflated));
    for (const descriptor of descriptors) {
      descriptor.delete(N.FontFile);
      descriptor.set(N.FontFile3, ref);
    }
    converted.add(ref);
  }
  return converted;
}

/**
 * Writes every embedded TrueType program (FontFile2) again without its
 * layout-only tables, when that makes it smaller. Answers the programs written
 * anew (deflated at the best level already).
 */
export function pruneTrueTypeFonts(context: PDFContext): Set<PDFRef> {
  const programs = new Map<string, PDFRef>();
  for (const dict of everyDictionary(context)) {
    const file = dict.get(N.FontFile2);
    if (file instanceof PDFRef) programs.set(`${file.objectNumber} ${file.generationNumber}`, file);
  }
  const pruned = new Set<PDFRef>();
  for (const ref of programs.values()) {
    const stream = context.lookup(ref);
    if (!(stream instanceof PDFRawStream)) continue;
    let program: Uint8Array | null;
    try {
      const data = decoded(stream);
      program = data && withoutLayoutTables(data);
    } catch {
      continue; // damaged data: the program stays as it came
    }
    if (!program) continue;
    const deflated = pako.deflate(program, { level: 9 });
    if (deflated.length >= stream.contents.length) continue;
    const dict = stream.dict.clone(context);
    dict.set(N.Filter, N.FlateDecode);
    dict.delete(N.DecodeParms);
    dict.set(N.Length, PDFNumber.of(deflated.length));
    dict.set(N.Length1, PDFNumber.of(program.length));
    context.assign(ref, PDFRawStream.of(dict, deflated));
    pruned.add(ref);
  }
  return pruned;
}

/**
 * Every dictionary of the document: the objects', their streams', and those
 * written directly inside them (a font or a descriptor need not be an object
 * of its own).
 */
function* everyDictionary(context: PDFContext): Generator<PDFDict> {
  const pending: PDFObject[] = [];
  for (const [, object] of context.enumerateIndirectObjects()) {
    pending.push(object);
    while (pending.length > 0) {
      const next = pending.pop()!;
      const dict = next instanceof PDFDict ? next : next instanceof PDFStream ? next.dict : undefined;
      if (dict) {
        yield dict;
        for (const [, value] of dict.entries()) if (value instanceof PDFDict || value instanceof PDFArray) pending.push(value);
      } else if (next instanceof PDFArray) {
        for (const value of next.asArray()) if (value instanceof PDFDict || value instanceof PDFArray) pending.push(value);
      }
    }
  }
}

function cffFrom(stream: PDFRawStream, context: PDFContext): Uint8Array | null {
  try {
    const data = decoded(stream);
    if (!data || data.length === 0) return null;
    const font = readType1Font(data, lengthOf(stream.dict.get(N.Length1), context), lengthOf(stream.dict.get(N.Length2), context));
    return writeCff(font);
  } catch {
    // Not a program this converter carries over faithfully (Type1Unsupported),
    // or damaged data: the font stays as it came.
    return null;
  }
}

/** The program's bytes, or null when larger than MAX_FONT_BYTES. */
function decoded(stream: PDFRawStream): Uint8Array | null {
  const filter = stream.dict.get(N.Filter);
  if (filter === undefined) return stream.contents.length <= MAX_FONT_BYTES ? stream.contents : null;
  if (filter !== N.FlateDecode || stream.dict.get(N.DecodeParms) !== undefined) {
    const data = decodePDFRawStream(stream).decode();
    return data.length <= MAX_FONT_BYTES ? data : null;
  }
  // The usual case, inflated with the kept state (the library's own decoder is several times slower).
  const pieces: Uint8Array[] = [];
  let total = 0;
  let tooLarge = false;
  inflateInPieces(stream.contents, 64 * 1024, (piece) => {
    total += piece.length;
    if (total > MAX_FONT_BYTES) tooLarge = true;
    else pieces.push(piece.slice());
  });
  return tooLarge ? null : concatBytes(pieces);
}

function lengthOf(value: PDFObject | undefined, context: PDFContext): number | undefined {
  const resolved = value instanceof PDFRef ? context.lookup(value) : value;
  return resolved instanceof PDFNumber ? resolved.asNumber() : undefined;
}
