// Embedded Type 1 fonts written again as CFF (FontFile3 /Type1C): the same
// glyph outlines and hints in about a third of the bytes. A Type 1 program's
// glyphs are encrypted, so deflate cannot shrink them; a CFF program is plain
// and compact. A font this converter is not sure of stays as it is.
import pako from 'pako';
import { PDFDict, PDFName, PDFNumber, PDFRawStream, PDFRef, decodePDFRawStream, type PDFContext, type PDFObject } from 'pdf-lib';
import { writeCff } from './cff';
import { readType1Font, Type1Unsupported } from './type1';

const N = {
  Type: PDFName.of('Type'),
  Subtype: PDFName.of('Subtype'),
  Font: PDFName.of('Font'),
  FontDescriptor: PDFName.of('FontDescriptor'),
  FontFile: PDFName.of('FontFile'),
  FontFile3: PDFName.of('FontFile3'),
  Type1: PDFName.of('Type1'),
  Type1C: PDFName.of('Type1C'),
  Filter: PDFName.of('Filter'),
  FlateDecode: PDFName.of('FlateDecode'),
  Length: PDFName.of('Length'),
  Length1: PDFName.of('Length1'),
  Length2: PDFName.of('Length2'),
};

/** Font programs larger than this (decoded) are left alone. */
const MAX_FONT_BYTES = 4 * 1024 * 1024;

/**
 * Converts every embedded Type 1 font program that only simple Type 1 fonts
 * use, keeping the CFF form only when it is smaller. Answers how many
 * programs were converted.
 */
export function convertType1Fonts(context: PDFContext): number {
  // Font programs and the descriptors that point at them; a program also
  // reached from any font that is not a simple Type 1 font is left out.
  const users = new Map<string, { ref: PDFRef; descriptors: PDFDict[] }>();
  const excluded = new Set<string>();
  for (const [, object] of context.enumerateIndirectObjects()) {
    if (!(object instanceof PDFDict) || object.get(N.Type) !== N.Font) continue;
    const descriptor = context.lookup(object.get(N.FontDescriptor));
    if (!(descriptor instanceof PDFDict)) continue;
    const file = descriptor.get(N.FontFile);
    if (!(file instanceof PDFRef)) continue;
    const key = `${file.objectNumber} ${file.generationNumber}`;
    if (object.get(N.Subtype) !== N.Type1 || descriptor.get(N.FontFile3) !== undefined) {
      excluded.add(key);
      continue;
    }
    const entry = users.get(key) ?? { ref: file, descriptors: [] };
    if (!entry.descriptors.includes(descriptor)) entry.descriptors.push(descriptor);
    users.set(key, entry);
  }

  let converted = 0;
  for (const [key, { ref, descriptors }] of users) {
    if (excluded.has(key)) continue;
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
    converted += 1;
  }
  return converted;
}

function cffFrom(stream: PDFRawStream, context: PDFContext): Uint8Array | null {
  try {
    const data = decodePDFRawStream(stream).decode();
    if (data.length === 0 || data.length > MAX_FONT_BYTES) return null;
    const font = readType1Font(data, lengthOf(stream.dict.get(N.Length1), context), lengthOf(stream.dict.get(N.Length2), context));
    return writeCff(font);
  } catch (error) {
    if (error instanceof Type1Unsupported) return null;
    // Damaged or unusual data: the font stays as it came.
    return null;
  }
}

function lengthOf(value: PDFObject | undefined, context: PDFContext): number | undefined {
  const resolved = value instanceof PDFRef ? context.lookup(value) : value;
  return resolved instanceof PDFNumber ? resolved.asNumber() : undefined;
}
