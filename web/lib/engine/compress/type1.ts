// Reading an embedded Type 1 font program and turning its glyphs into Type 2
// charstrings, so that the font can be written as a compact CFF font (cff.ts).
//
// The outlines are carried over point for point: every line and curve keeps
// its coordinates, flex stays flex (the Type 2 operator, with the same flex
// height), subroutines are expanded in place, and the stem hints are kept
// (hint replacement becomes hint masks). Anything this reader does not know
// for certain, or that readers draw differently in the two forms (multiple
// master fonts, stroked fonts, unknown operators or other-subroutines, a
// setcurrentpoint that would move the pen, drawing before the first move, a
// FontMatrix that skews or offsets), makes it give up on the font, which then
// stays as it is.
import { Type1Unsupported } from './type1Charstrings';
import { convertCharstring } from './type2';

export { Type1Unsupported };

/** What the CFF writer needs of a Type 1 font. */
export interface Type1Font {
  fontName: string;
  /** Only when it is not the usual [0.001 0 0 0.001 0 0]. */
  fontMatrix?: number[];
  fontBBox: number[];
  /** Text entries of FontInfo (Notice, Copyright, FullName, FamilyName, Weight). */
  info: Map<string, string>;
  /** Number entries of FontInfo (ItalicAngle, UnderlinePosition, UnderlineThickness) and isFixedPitch as 0/1. */
  infoNumbers: Map<string, number>;
  /** 'standard', or the font's own code → glyph name table. */
  encoding: 'standard' | Map<number, string>;
  /** Private dictionary entries: numbers and number arrays. */
  privateDict: Map<string, number | number[]>;
  /** Glyph name → Type 2 charstring, in the font's order; `.notdef` is present. */
  glyphs: Map<string, Uint8Array>;
}


const EEXEC_KEY = 55665;
const CHARSTRING_KEY = 4330;
const NAME = String.raw`[^\s/\[\]{}()<>%]+`;

/**
 * Reads a FontFile stream's decoded bytes. `length1`/`length2` are the
 * stream's Length1/Length2 when present. Throws Type1Unsupported when the
 * program is not one this reader converts faithfully.
 */
export function readType1Font(data: Uint8Array, length1?: number, length2?: number): Type1Font {
  const { clear, encrypted } = splitProgram(data, length1, length2);
  if (/\/(Blend|WeightVector)\b/.test(clear)) throw new Type1Unsupported('multiple master font');
  const fontType = /\/FontType\s+(\d+)/.exec(clear);
  if (fontType && fontType[1] !== '1') throw new Type1Unsupported(`FontType ${fontType[1]}`);
  const paintType = /\/PaintType\s+(\d+)/.exec(clear);
  if (paintType && paintType[1] !== '0') throw new Type1Unsupported('stroked font');
  const fontName = new RegExp(String.raw`/FontName\s*/(${NAME})`).exec(clear)?.[1];
  if (!fontName) throw new Type1Unsupported('no FontName');
  const fontBBox = numberArray(clear, 'FontBBox');
  if (!fontBBox || fontBBox.length !== 4) throw new Type1Unsupported('no FontBBox');
  const matrix = numberArray(clear, 'FontMatrix');
  if (matrix && matrix.length !== 6) throw new Type1Unsupported('bad FontMatrix');
  const usualMatrix = [0.001, 0, 0, 0.001, 0, 0];
  const fontMatrix = matrix && matrix.some((v, i) => v !== usualMatrix[i]) ? matrix : undefined;
  // Readers place the glyphs of a CFF font whose matrix skews or offsets them
  // differently from the Type 1 font's; only scales are carried over.
  if (fontMatrix && [1, 2, 4, 5].some((i) => fontMatrix[i] !== 0)) throw new Type1Unsupported('skewed or offset FontMatrix');

  const plain = decrypt(encrypted, EEXEC_KEY, 4);
  const text = latin1(plain);
  const lenIV = Number(/\/lenIV\s+(-?\d+)/.exec(text)?.[1] ?? 4);
  const subrs = readSubrs(plain, text).map((s) => decryptCharstring(s, lenIV));
  const charstrings = readCharStrings(plain, text);
  if (!charstrings.has('.notdef')) throw new Type1Unsupported('no .notdef');

  const glyphs = new Map<string, Uint8Array>();
  for (const [name, encryptedGlyph] of charstrings) {
    glyphs.set(name, convertCharstring(decryptCharstring(encryptedGlyph, lenIV), subrs, charstrings));
  }
  return {
    fontName,
    fontMatrix,
    fontBBox,
    info: readInfoStrings(clear),
    infoNumbers: readInfoNumbers(clear),
    encoding: readEncoding(clear),
    privateDict: readPrivate(text),
    glyphs,
  };
}

// ---------------------------------------------------------------- program parts

// A single-byte decoding: the text's indices are the bytes' offsets, so binary
// data found by its text can be cut from the bytes at the same places.
const singleByte = new TextDecoder('latin1');

function latin1(bytes: Uint8Array): string {
  return singleByte.decode(bytes);
}

const isHexDigit = (c: number) => (c >= 48 && c <= 57) || (c >= 65 && c <= 70) || (c >= 97 && c <= 102);
const isSpace = (c: number) => c === 32 || c === 9 || c === 10 || c === 13 || c === 12 || c === 0;

/** The clear-text part (as text) and the eexec-encrypted part (as binary). */
function splitProgram(data: Uint8Array, length1?: number, length2?: number): { clear: string; encrypted: Uint8Array } {
  const head = latin1(data.subarray(0, Math.min(data.length, 65536)));
  const eexec = head.indexOf('eexec');
  if (eexec < 0) throw new Type1Unsupported('no eexec section');
  let start: number;
  if (length1 !== undefined && length1 > eexec + 5 && length1 < data.length && /^eexec\s*$/.test(head.slice(eexec, length1))) {
    start = length1;
  } else {
    start = eexec + 5;
    // One end of line after "eexec"; the binary part may begin with any byte.
    if (data[start] === 13) start += 1;
    if (data[start] === 10) start += 1;
    while (start < data.length && (data[start] === 32 || data[start] === 9)) start += 1;
  }
  let end = data.length;
  if (length2 !== undefined && length2 > 4 && start + length2 <= data.length) end = start + length2;
  let encrypted = data.subarray(start, end);
  if (encrypted.length >= 4 && encrypted.subarray(0, 4).every(isHexDigit)) encrypted = fromHex(encrypted);
  if (encrypted.length < 4) throw new Type1Unsupported('empty eexec section');
  return { clear: head.slice(0, eexec), encrypted };
}

function fromHex(hex: Uint8Array): Uint8Array {
  const out = new Uint8Array(hex.length >> 1);
  let n = 0;
  let high = -1;
  for (const c of hex) {
    if (isSpace(c)) continue;
    if (!isHexDigit(c)) break;
    const v = c <= 57 ? c - 48 : (c | 32) - 87;
    if (high < 0) high = v;
    else {
      out[n++] = (high << 4) | v;
      high = -1;
    }
  }
  return out.subarray(0, n);
}

function decrypt(data: Uint8Array, key: number, skip: number): Uint8Array {
  const out = new Uint8Array(data.length);
  let r = key;
  for (let i = 0; i < data.length; i++) {
    const c = data[i];
    out[i] = c ^ (r >> 8);
    r = ((c + r) * 52845 + 22719) & 0xffff;
  }
  return out.subarray(Math.min(skip, out.length));
}

function decryptCharstring(data: Uint8Array, lenIV: number): Uint8Array {
  return lenIV < 0 ? data : decrypt(data, CHARSTRING_KEY, lenIV);
}

const NUMBER = String.raw`[-+]?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?`;

function numberArray(text: string, key: string): number[] | undefined {
  const m = new RegExp(String.raw`/${key}\s*[\[{]([^\]}]*)[\]}]`).exec(text);
  if (!m) return undefined;
  const items = m[1].trim().split(/\s+/).filter((s) => s.length > 0);
  if (!items.every((s) => new RegExp(`^${NUMBER}$`).test(s))) throw new Type1Unsupported(`bad ${key}`);
  return items.map(Number);
}

function readInfoStrings(clear: string): Map<string, string> {
  const info = new Map<string, string>();
  for (const key of ['Notice', 'Copyright', 'FullName', 'FamilyName', 'Weight']) {
    const m = new RegExp(String.raw`/${key}\s*\(`).exec(clear);
    const text = m ? readPostScriptString(clear, m.index + m[0].length) : null;
    if (text !== null) info.set(key, text);
  }
  return info;
}

const ESCAPES: Record<string, string> = { n: '\n', r: '\r', t: '\t', b: '\b', f: '\f' };

/**
 * The PostScript string whose text begins at `at`, just after its opening
 * parenthesis: balanced parentheses stay in it, escapes (including octal
 * ones and a backslash before an end of line) are resolved. Null when the
 * string does not end.
 */
export function readPostScriptString(text: string, at: number): string | null {
  let out = '';
  let depth = 1;
  for (let i = at; i < text.length; i++) {
    const c = text[i];
    if (c === '\\') {
      const next = text[++i];
      if (next === undefined) return null;
      if (next >= '0' && next <= '7') {
        let digits = next;
        while (digits.length < 3 && text[i + 1] >= '0' && text[i + 1] <= '7') digits += text[++i];
        out += String.fromCharCode(parseInt(digits, 8) & 255);
      } else if (next === '\r') {
        if (text[i + 1] === '\n') i += 1;
      } else if (next !== '\n') {
        out += ESCAPES[next] ?? next;
      }
    } else if (c === '(') {
      depth += 1;
      out += c;
    } else if (c === ')') {
      if (--depth === 0) return out;
      out += c;
    } else {
      out += c;
    }
  }
  return null;
}

function readInfoNumbers(clear: string): Map<string, number> {
  const numbers = new Map<string, number>();
  for (const key of ['ItalicAngle', 'UnderlinePosition', 'UnderlineThickness']) {
    const m = new RegExp(String.raw`/${key}\s+(${NUMBER})\s`).exec(clear);
    if (m) numbers.set(key, Number(m[1]));
  }
  if (/\/isFixedPitch\s+true\b/.test(clear)) numbers.set('isFixedPitch', 1);
  return numbers;
}

function readEncoding(clear: string): 'standard' | Map<number, string> {
  if (/\/Encoding\s+StandardEncoding\s+def\b/.test(clear)) return 'standard';
  const at = clear.search(/\/Encoding\s+\d+\s+array\b/);
  if (at < 0) throw new Type1Unsupported('no Encoding');
  const codes = new Map<number, string>();
  const entry = new RegExp(String.raw`dup\s+(\d+)\s*/(${NAME})\s*put`, 'g');
  const body = clear.slice(at);
  const stop = body.search(/\b(readonly\s+def|def)\b/);
  for (const m of (stop >= 0 ? body.slice(0, stop) : body).matchAll(entry)) {
    const code = Number(m[1]);
    if (code > 255) throw new Type1Unsupported('code out of range');
    codes.set(code, m[2]);
  }
  return codes;
}

const PRIVATE_ARRAYS = ['BlueValues', 'OtherBlues', 'FamilyBlues', 'FamilyOtherBlues', 'StemSnapH', 'StemSnapV', 'StdHW', 'StdVW'];
const PRIVATE_NUMBERS = ['BlueScale', 'BlueShift', 'BlueFuzz', 'LanguageGroup', 'ExpansionFactor'];

function readPrivate(text: string): Map<string, number | number[]> {
  // Entries stand before the subroutines and glyphs; their binary data could look like anything.
  const end = [text.search(/\/Subrs\s/), text.search(/\/CharStrings\s/)].filter((i) => i >= 0);
  const head = text.slice(0, end.length > 0 ? Math.min(...end) : text.length);
  const entries = new Map<string, number | number[]>();
  for (const key of PRIVATE_ARRAYS) {
    const values = numberArray(head, key);
    if (values && values.length > 0) entries.set(key, key === 'StdHW' || key === 'StdVW' ? values[0] : values);
  }
  for (const key of PRIVATE_NUMBERS) {
    const m = new RegExp(String.raw`/${key}\s+(${NUMBER})\s`).exec(head);
    if (m) entries.set(key, Number(m[1]));
  }
  if (/\/ForceBold\s+true\b/.test(head)) entries.set('ForceBold', 1);
  return entries;
}

/** The binary that follows "<length> <RD-token> " at `at` in `text`; answers it and where it ends. */
function binaryAt(plain: Uint8Array, text: string, pattern: RegExp, at: number): { match: RegExpExecArray; data: Uint8Array; end: number } | null {
  pattern.lastIndex = at;
  const match = pattern.exec(text);
  if (!match) return null;
  const start = match.index + match[0].length;
  const length = Number(match[match.length - 1]);
  if (start + length > plain.length) throw new Type1Unsupported('charstring or subroutine runs past the end');
  return { match, data: plain.subarray(start, start + length), end: start + length };
}

function readSubrs(plain: Uint8Array, text: string): Uint8Array[] {
  const head = /\/Subrs\s+(\d+)\s+array\b/.exec(text);
  if (!head) return [];
  const subrs: Uint8Array[] = [];
  const entry = /\s*dup\s+(\d+)\s+(\d+)\s+\S+ /y;
  let at = head.index + head[0].length;
  for (;;) {
    const found = binaryAt(plain, text, entry, at);
    if (!found) break;
    subrs[Number(found.match[1])] = found.data;
    at = found.end;
    // "NP", "|" or "noaccess put" ends the entry.
    const tail = /\s*(NP|\||noaccess\s+put)/y;
    tail.lastIndex = at;
    if (tail.exec(text)) at = tail.lastIndex;
  }
  return subrs;
}

function readCharStrings(plain: Uint8Array, text: string): Map<string, Uint8Array> {
  const head = /\/CharStrings\s+\d+\s+dict\s+dup\s+begin/.exec(text);
  if (!head) throw new Type1Unsupported('no CharStrings');
  const glyphs = new Map<string, Uint8Array>();
  const entry = new RegExp(String.raw`\s*/(${NAME})\s+(\d+)\s+\S+ `, 'y');
  let at = head.index + head[0].length;
  for (;;) {
    const found = binaryAt(plain, text, entry, at);
    if (!found) break;
    if (!glyphs.has(found.match[1])) glyphs.set(found.match[1], found.data);
    at = found.end;
    const tail = /\s*(ND|\|-|noaccess\s+def)/y;
    tail.lastIndex = at;
    if (tail.exec(text)) at = tail.lastIndex;
  }
  // A dictionary that does not end where its glyphs end was cut short or misread.
  if (glyphs.size === 0 || !/\s*end\b/y.test(text.slice(at, at + 64))) throw new Type1Unsupported('CharStrings not read to the end');
  return glyphs;
}
