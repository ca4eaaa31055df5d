// A small reader of bare CFF font programs, written from the format's
// description for the tests: the top dictionary's strings, the glyph names,
// and what a renderer takes from a glyph's hints (its stems' edges and the
// stems in force when the glyph starts drawing).
import { CFF_STANDARD_STRINGS } from '@/lib/engine/compress/cffStrings';

interface Index {
  items: Uint8Array[];
  end: number;
}

function readIndex(data: Uint8Array, at: number): Index {
  const count = (data[at] << 8) | data[at + 1];
  if (count === 0) return { items: [], end: at + 2 };
  const offSize = data[at + 2];
  const offset = (i: number) => {
    let v = 0;
    for (let k = 0; k < offSize; k++) v = v * 256 + data[at + 3 + i * offSize + k];
    return v;
  };
  const base = at + 3 + (count + 1) * offSize - 1;
  const items = Array.from({ length: count }, (_, i) => data.subarray(base + offset(i), base + offset(i + 1)));
  return { items, end: base + offset(count) };
}

/** DICT data as operator ("12 7" for escaped ones) → operands. */
function readDict(data: Uint8Array): Map<string, number[]> {
  const dict = new Map<string, number[]>();
  let operands: number[] = [];
  for (let i = 0; i < data.length; ) {
    const b = data[i++];
    if (b >= 32 && b <= 246) operands.push(b - 139);
    else if (b >= 247 && b <= 250) operands.push((b - 247) * 256 + data[i++] + 108);
    else if (b >= 251 && b <= 254) operands.push(-(b - 251) * 256 - data[i++] - 108);
    else if (b === 28) operands.push(((data[i++] << 24) | (data[i++] << 16)) >> 16);
    else if (b === 29) operands.push((data[i++] << 24) | (data[i++] << 16) | (data[i++] << 8) | data[i++]);
    else if (b === 30) {
      let text = '';
      for (let done = false; !done; ) {
        const byte = data[i++];
        for (const n of [byte >> 4, byte & 15]) {
          if (n === 15) done = true;
          if (done) break;
          text += n <= 9 ? String(n) : ['.', 'E', 'E-', '', '-'][n - 10];
        }
      }
      operands.push(Number(text));
    } else {
      dict.set(b === 12 ? `12 ${data[i++]}` : String(b), operands);
      operands = [];
    }
  }
  return dict;
}

export interface CffFont {
  /** Top dictionary strings by operator name. */
  strings: Record<string, string>;
  /** Glyph name → Type 2 charstring. */
  glyphs: Map<string, Uint8Array>;
}

const TOP_STRINGS: Record<string, string> = { '0': 'version', '1': 'Notice', '12 0': 'Copyright', '2': 'FullName', '3': 'FamilyName', '4': 'Weight' };

export function readCff(data: Uint8Array): CffFont {
  const names = readIndex(data, data[2]);
  const top = readIndex(data, names.end);
  const stringIndex = readIndex(data, top.end);
  const text = (sid: number) =>
    sid < CFF_STANDARD_STRINGS.length ? CFF_STANDARD_STRINGS[sid] : String.fromCharCode(...stringIndex.items[sid - CFF_STANDARD_STRINGS.length]);
  const dict = readDict(top.items[0]);
  const strings: Record<string, string> = {};
  for (const [op, key] of Object.entries(TOP_STRINGS)) if (dict.has(op)) strings[key] = text(dict.get(op)![0]);
  const charstrings = readIndex(data, dict.get('17')![0]).items;
  const charsetAt = dict.get('15')![0];
  if (data[charsetAt] !== 0) throw new Error('only charset format 0 is read here');
  const glyphs = new Map<string, Uint8Array>([['.notdef', charstrings[0]]]);
  for (let g = 1; g < charstrings.length; g++) glyphs.set(text((data[charsetAt - 1 + 2 * g] << 8) | data[charsetAt + 2 * g]), charstrings[g]);
  return { strings, glyphs };
}

export interface Hints {
  /** [bottom, top] of each horizontal stem, [left, right] of each vertical one, as declared. */
  h: [number, number][];
  v: [number, number][];
  /** Indices (horizontal first) of the stems in force at the first drawing; null: every stem. */
  firstMask: number[] | null;
}

/**
 * A Type 2 charstring's hints, read as FreeType reads them: within each stem
 * operator the edges are relative to the previous one, the first counted from 0.
 */
export function readHints(code: Uint8Array): Hints {
  const hints: Hints = { h: [], v: [], firstMask: null };
  let stack: number[] = [];
  let widthSeen = false;
  const stems = (into: [number, number][]) => {
    if (!widthSeen && stack.length % 2 === 1) stack.shift();
    widthSeen = true;
    let edge = 0;
    for (let k = 0; k < stack.length; k += 2) {
      into.push([edge + stack[k], edge + stack[k] + stack[k + 1]]);
      edge += stack[k] + stack[k + 1];
    }
    stack = [];
  };
  for (let i = 0; i < code.length; ) {
    const b = code[i++];
    if (b >= 32 && b <= 246) stack.push(b - 139);
    else if (b >= 247 && b <= 250) stack.push((b - 247) * 256 + code[i++] + 108);
    else if (b >= 251 && b <= 254) stack.push(-(b - 251) * 256 - code[i++] - 108);
    else if (b === 28) stack.push(((code[i++] << 24) | (code[i++] << 16)) >> 16);
    else if (b === 255) {
      stack.push(((code[i] << 24) | (code[i + 1] << 16) | (code[i + 2] << 8) | code[i + 3]) / 65536);
      i += 4;
    } else if (b === 1 || b === 18) stems(hints.h);
    else if (b === 3 || b === 23) stems(hints.v);
    else if (b === 19 || b === 20) {
      if (stack.length > 0) stems(hints.v);
      const count = hints.h.length + hints.v.length;
      const bytes = code.subarray(i, i + Math.ceil(count / 8));
      i += bytes.length;
      if (b === 19) hints.firstMask = Array.from({ length: count }, (_, k) => k).filter((k) => bytes[k >> 3] & (0x80 >> (k & 7)));
    } else if (b === 21 || b === 22 || b === 4) {
      stack = [];
      widthSeen = true;
    } else {
      // the first line, curve or endchar: the hints in force are known
      return hints;
    }
  }
  return hints;
}
