// Writing a Type 1 font (read by type1.ts) as a bare CFF font program, the
// form PDF embeds as FontFile3 /Type1C: one font, its glyphs as Type 2
// charstrings without subroutines, the font's own encoding and private
// (hinting) values.
import { CFF_STANDARD_STRINGS, STANDARD_ENCODING } from './cffStrings';
import type { Type1Font } from './type1';

const STANDARD_SID = new Map(CFF_STANDARD_STRINGS.map((name, sid) => [name, sid]));

export function writeCff(font: Type1Font): Uint8Array {
  const strings: string[] = [];
  const sid = (text: string): number => {
    const standard = STANDARD_SID.get(text);
    if (standard !== undefined) return standard;
    let i = strings.indexOf(text);
    if (i < 0) i = strings.push(text) - 1;
    return CFF_STANDARD_STRINGS.length + i;
  };

  // Glyph order: .notdef, then the encoded glyphs by their first code, then the rest,
  // so that a format 0 encoding can give the encoded ones their codes in order.
  const order = glyphOrder(font);
  const gid = new Map(order.map((name, i) => [name, i]));
  const charset = [0];
  for (const name of order.slice(1)) charset.push(...card16(sid(name)));
  const encoding = font.encoding === 'standard' ? null : encodingTable(font.encoding, gid, sid);
  const charstrings = index(order.map((name) => font.glyphs.get(name)!));
  const privateDict = privateDictBytes(font);

  const top = (offsets: { charset: number; encoding: number; charstrings: number; private: number }) => {
    const d: number[] = [];
    for (const key of ['Notice', 'FullName', 'FamilyName', 'Weight'] as const) {
      const text = font.info.get(key);
      if (text !== undefined) dictEntry(d, [sid(text)], TOP_OPS[key]);
    }
    const copyright = font.info.get('Copyright');
    if (copyright !== undefined) dictEntry(d, [sid(copyright)], [12, 0]);
    for (const [key, value] of font.infoNumbers) dictEntry(d, [value], TOP_OPS[key as keyof typeof TOP_OPS]);
    dictEntry(d, font.fontBBox, [5]);
    if (font.fontMatrix) dictEntry(d, font.fontMatrix, [12, 7]);
    // Offsets written at full width, so that the dictionary's size does not depend on them.
    dictOffset(d, offsets.charset, [15]);
    if (encoding) dictOffset(d, offsets.encoding, [16]);
    dictOffset(d, offsets.charstrings, [17]);
    dictEntry(d, [privateDict.length], []);
    dictOffset(d, offsets.private, [18]);
    return d;
  };

  const header = [1, 0, 4, 4];
  const name = index([latin1Bytes(font.fontName)]);
  // Made once with placeholder offsets: its size, and every string it names.
  const topLength = index([Uint8Array.from(top({ charset: 0, encoding: 0, charstrings: 0, private: 0 }))]).length;
  const stringIndex = index(strings.map(latin1Bytes));
  let at = header.length + name.length + topLength + stringIndex.length + 2;
  const offsets = { charset: 0, encoding: 0, charstrings: 0, private: 0 };
  if (encoding) {
    offsets.encoding = at;
    at += encoding.length;
  }
  offsets.charset = at;
  at += charset.length;
  offsets.charstrings = at;
  at += charstrings.length;
  offsets.private = at;
  at += privateDict.length;

  const topIndex = index([Uint8Array.from(top(offsets))]);
  if (topIndex.length !== topLength) throw new Error('CFF top dictionary changed size');
  const parts: ArrayLike<number>[] = [header, name, topIndex, stringIndex, [0, 0]];
  if (encoding) parts.push(encoding);
  parts.push(charset, charstrings, privateDict);
  const out = new Uint8Array(at);
  let pos = 0;
  for (const part of parts) {
    out.set(part, pos);
    pos += part.length;
  }
  return out;
}

const TOP_OPS = {
  Notice: [1],
  FullName: [2],
  FamilyName: [3],
  Weight: [4],
  isFixedPitch: [12, 1],
  ItalicAngle: [12, 2],
  UnderlinePosition: [12, 3],
  UnderlineThickness: [12, 4],
} as const;

function glyphOrder(font: Type1Font): string[] {
  const first = new Map<string, number>();
  if (font.encoding !== 'standard') {
    for (const [code, name] of [...font.encoding].sort(([a], [b]) => a - b)) {
      if (name !== '.notdef' && font.glyphs.has(name) && !first.has(name)) first.set(name, code);
    }
  }
  const encoded = [...first.keys()];
  const rest = [...font.glyphs.keys()].filter((name) => name !== '.notdef' && !first.has(name));
  return ['.notdef', ...encoded, ...rest];
}

/**
 * Format 0 encoding (codes of glyphs 1…n in order), with supplements for
 * glyphs that have several codes, and for codes readers would otherwise fill
 * in themselves: some give code 0 to the glyphs no code names, some fill the
 * codes a font leaves empty from the standard encoding. Such a code is named
 * explicitly, as its glyph or as .notdef.
 */
function encodingTable(codes: Map<number, string>, gid: Map<string, number>, sid: (name: string) => number): number[] {
  const firstCodes: number[] = [];
  const supplements: number[][] = [];
  const seen = new Set<string>();
  const named = new Map<number, string>();
  for (const [code, name] of [...codes].sort(([a], [b]) => a - b)) {
    const g = gid.get(name);
    if (g === undefined || g === 0) continue;
    named.set(code, name);
    if (!seen.has(name)) {
      seen.add(name);
      if (g !== firstCodes.length + 1) throw new Error('CFF encoding out of order');
      firstCodes.push(code);
    } else {
      supplements.push([code, ...card16(sid(name))]);
    }
  }
  const unencoded = gid.size - 1 > firstCodes.length;
  for (let code = 0; code < 256; code++) {
    const name = named.get(code);
    const standard = STANDARD_ENCODING[code];
    if (name === undefined) {
      if ((code === 0 && unencoded) || (standard && gid.has(standard))) supplements.push([code, 0, 0]);
    } else if (code === 0 && unencoded) {
      supplements.push([code, ...card16(sid(name))]);
    }
  }
  if (firstCodes.length > 255 || supplements.length > 255) throw new Error('CFF encoding too large');
  const table = [supplements.length > 0 ? 0x80 : 0, firstCodes.length, ...firstCodes];
  if (supplements.length > 0) table.push(supplements.length, ...supplements.flat());
  return table;
}

const PRIVATE_OPS: Record<string, { op: number[]; delta?: boolean }> = {
  BlueValues: { op: [6], delta: true },
  OtherBlues: { op: [7], delta: true },
  FamilyBlues: { op: [8], delta: true },
  FamilyOtherBlues: { op: [9], delta: true },
  StdHW: { op: [10] },
  StdVW: { op: [11] },
  BlueScale: { op: [12, 9] },
  BlueShift: { op: [12, 10] },
  BlueFuzz: { op: [12, 11] },
  StemSnapH: { op: [12, 12], delta: true },
  StemSnapV: { op: [12, 13], delta: true },
  ForceBold: { op: [12, 14] },
  LanguageGroup: { op: [12, 17] },
  ExpansionFactor: { op: [12, 18] },
};

function privateDictBytes(font: Type1Font): Uint8Array {
  const d: number[] = [];
  for (const [key, { op, delta }] of Object.entries(PRIVATE_OPS)) {
    const value = font.privateDict.get(key);
    if (value === undefined) continue;
    const values = Array.isArray(value) ? value : [value];
    dictEntry(d, delta ? values.map((v, i) => (i === 0 ? v : v - values[i - 1])) : values, op);
  }
  // The dictionary must not be empty: the glyphs' default width, written out.
  if (d.length === 0) dictEntry(d, [0], [20]);
  return Uint8Array.from(d);
}

// ---------------------------------------------------------------- encoding helpers

function card16(v: number): number[] {
  return [(v >> 8) & 255, v & 255];
}

function latin1Bytes(text: string): Uint8Array {
  return Uint8Array.from(text, (c) => c.charCodeAt(0) & 255);
}

/** A CFF INDEX of `items`. */
export function index(items: Uint8Array[]): Uint8Array {
  if (items.length === 0) return new Uint8Array([0, 0]);
  const total = items.reduce((n, item) => n + item.length, 0) + 1;
  const offSize = total < 0x100 ? 1 : total < 0x10000 ? 2 : total < 0x1000000 ? 3 : 4;
  const out = new Uint8Array(3 + (items.length + 1) * offSize + total - 1);
  out[0] = items.length >> 8;
  out[1] = items.length & 255;
  out[2] = offSize;
  let offset = 1;
  let pos = 3;
  const writeOffset = () => {
    for (let k = offSize - 1; k >= 0; k--) out[pos++] = (offset >>> (8 * k)) & 255;
  };
  writeOffset();
  for (const item of items) {
    offset += item.length;
    writeOffset();
  }
  for (const item of items) {
    out.set(item, pos);
    pos += item.length;
  }
  return out;
}

function dictEntry(out: number[], operands: number[], op: readonly number[]): void {
  for (const v of operands) dictNumber(out, v);
  out.push(...op);
}

/**
 * A whole number of -32768…32767 in its shortest form, the same in DICT data
 * and Type 2 charstrings; false (nothing written) for any other number.
 */
export function pushShortInteger(out: number[], v: number): boolean {
  if (v >= -107 && v <= 107) out.push(v + 139);
  else if (v >= 108 && v <= 1131) out.push(((v - 108) >> 8) + 247, (v - 108) & 255);
  else if (v >= -1131 && v <= -108) out.push(((-v - 108) >> 8) + 251, (-v - 108) & 255);
  else if (v >= -32768 && v <= 32767) out.push(28, (v >> 8) & 255, v & 255);
  else return false;
  return true;
}

function dictOffset(out: number[], offset: number, op: readonly number[]): void {
  out.push(29, (offset >>> 24) & 255, (offset >>> 16) & 255, (offset >>> 8) & 255, offset & 255, ...op);
}

/** A DICT operand: integers in the shortest form, other numbers as packed decimal. */
function dictNumber(out: number[], v: number): void {
  if (Number.isInteger(v) && Math.abs(v) <= 0x7fffffff) {
    if (!pushShortInteger(out, v)) out.push(29, (v >>> 24) & 255, (v >>> 16) & 255, (v >>> 8) & 255, v & 255);
    return;
  }
  if (!Number.isFinite(v)) throw new Error('CFF number out of range');
  const text = shortestText(v);
  const nibbles: number[] = [];
  for (let i = 0; i < text.length; i++) {
    const c = text[i];
    if (c >= '0' && c <= '9') nibbles.push(c.charCodeAt(0) - 48);
    else if (c === '.') nibbles.push(0xa);
    else if (c === '-') nibbles.push(0xe);
    else if (c === 'e') {
      if (text[i + 1] === '-') {
        nibbles.push(0xc);
        i += 1;
      } else {
        nibbles.push(0xb);
        if (text[i + 1] === '+') i += 1;
      }
    }
  }
  nibbles.push(0xf);
  if (nibbles.length % 2 === 1) nibbles.push(0xf);
  out.push(30);
  for (let i = 0; i < nibbles.length; i += 2) out.push((nibbles[i] << 4) | nibbles[i + 1]);
}

function shortestText(v: number): string {
  // Type 1 values carry at most a few significant digits; keep what the number says.
  const text = String(v);
  return text.startsWith('0.') ? text.slice(1) : text.startsWith('-0.') ? `-${text.slice(2)}` : text;
}
