// Reading an embedded Type 1 font program and turning its glyphs into Type 2
// charstrings, so that the font can be written as a compact CFF font (cff.ts).
//
// The outlines are carried over point for point: every line and curve keeps
// its coordinates, flex stays flex (the Type 2 operator, with the same flex
// height), subroutines are expanded in place, and the stem hints are kept
// (hint replacement becomes hint masks). Anything this reader does not know for certain (multiple
// master fonts, stroked fonts, unknown operators or other-subroutines, a
// setcurrentpoint that would move the pen) makes it give up on the font,
// which then stays as it is.
import { pushShortInteger } from './cff';
import { STANDARD_ENCODING } from './cffStrings';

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

/** Why a font is left as it is. */
export class Type1Unsupported extends Error {}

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

// ---------------------------------------------------------------- charstrings

interface Stem {
  pos: number;
  width: number;
}

type Segment =
  | { kind: 'move'; dx: number; dy: number }
  | { kind: 'line'; dx: number; dy: number }
  | { kind: 'curve'; d: number[] }
  | { kind: 'flex'; d: number[]; height: number }
  | { kind: 'mask'; stems: Set<string> };

const MAX_SUBR_DEPTH = 10;

/** The outline of one glyph read from its Type 1 charstring. */
class Type1Outline {
  stack: number[] = [];
  ps: number[] = [];
  x = 0;
  y = 0;
  sbx = 0;
  sby = 0;
  width = 0;
  /** Where the Type 2 pen is; it starts at the origin, the Type 1 pen at the side bearing. */
  ex = 0;
  ey = 0;
  moved = false;
  /** A closepath ended the contour; the next line or curve begins another at its start. */
  closed = false;
  contourX = 0;
  contourY = 0;
  segments: Segment[] = [];
  hStems = new Map<string, Stem>();
  vStems = new Map<string, Stem>();
  current = new Set<string>();
  lastMask: Set<string> | null = null;
  /** Stems were declared or replaced since the last mask. */
  hintsChanged = true;
  flexing = false;
  flexStart: [number, number] = [0, 0];
  flexPoints: [number, number][] = [];
  seac: number[] | null = null;
  ended = false;

  constructor(private readonly subrs: Uint8Array[]) {}

  run(code: Uint8Array, depth = 0): void {
    if (depth > MAX_SUBR_DEPTH) throw new Type1Unsupported('subroutines nested too deep');
    const s = this.stack;
    for (let i = 0; i < code.length && !this.ended; ) {
      const v = code[i++];
      if (v >= 32) {
        if (v <= 246) s.push(v - 139);
        else if (v <= 250) s.push((v - 247) * 256 + code[i++] + 108);
        else if (v <= 254) s.push(-(v - 251) * 256 - code[i++] - 108);
        else {
          s.push(((code[i] << 24) | (code[i + 1] << 16) | (code[i + 2] << 8) | code[i + 3]) >> 0);
          i += 4;
        }
        if (i > code.length) throw new Type1Unsupported('number runs past the end');
        continue;
      }
      const op = v === 12 ? 1200 + code[i++] : v;
      if (op === 11) return; // return
      this.operator(op, depth);
    }
  }

  private need(n: number): number[] {
    if (this.stack.length < n) throw new Type1Unsupported('stack underflow');
    const args = this.stack.splice(this.stack.length - n, n);
    return args;
  }

  private operator(op: number, depth: number): void {
    switch (op) {
      case 13: {
        // hsbw
        const [sbx, wx] = this.need(2);
        this.start(sbx, 0, wx);
        break;
      }
      case 1207: {
        // sbw
        const [sbx, sby, wx, wy] = this.need(4);
        if (wy !== 0) throw new Type1Unsupported('vertical advance');
        this.start(sbx, sby, wx);
        break;
      }
      case 1: {
        const [y, dy] = this.need(2);
        this.stem(this.hStems, 'h', this.sby + y, dy);
        break;
      }
      case 3: {
        const [x, dx] = this.need(2);
        this.stem(this.vStems, 'v', this.sbx + x, dx);
        break;
      }
      case 1202: {
        // hstem3
        const a = this.need(6);
        for (let k = 0; k < 6; k += 2) this.stem(this.hStems, 'h', this.sby + a[k], a[k + 1]);
        break;
      }
      case 1201: {
        // vstem3
        const a = this.need(6);
        for (let k = 0; k < 6; k += 2) this.stem(this.vStems, 'v', this.sbx + a[k], a[k + 1]);
        break;
      }
      case 21: {
        const [dx, dy] = this.need(2);
        this.moveBy(dx, dy);
        break;
      }
      case 22:
        this.moveBy(this.need(1)[0], 0);
        break;
      case 4:
        this.moveBy(0, this.need(1)[0]);
        break;
      case 5: {
        const [dx, dy] = this.need(2);
        this.line(dx, dy);
        break;
      }
      case 6:
        this.line(this.need(1)[0], 0);
        break;
      case 7:
        this.line(0, this.need(1)[0]);
        break;
      case 8:
        this.curve(this.need(6));
        break;
      case 30: {
        const [dy1, dx2, dy2, dx3] = this.need(4);
        this.curve([0, dy1, dx2, dy2, dx3, 0]);
        break;
      }
      case 31: {
        const [dx1, dx2, dy2, dy3] = this.need(4);
        this.curve([dx1, 0, dx2, dy2, 0, dy3]);
        break;
      }
      case 9:
        // closepath: the Type 2 outline closes every contour itself. The pen
        // stays where it is for what follows, but a line or curve drawn on
        // without a move starts a new contour where the closed one began.
        this.stack.length = 0;
        if (!this.flexing && this.moved) this.closed = true;
        break;
      case 1200: // dotsection
        this.stack.length = 0;
        break;
      case 10: {
        const index = this.need(1)[0];
        const subr = this.subrs[index];
        if (!subr) throw new Type1Unsupported(`no subroutine ${index}`);
        this.run(subr, depth + 1);
        break;
      }
      case 1216:
        this.otherSubr();
        break;
      case 1217: {
        // pop
        if (this.ps.length === 0) throw new Type1Unsupported('pop with nothing to pop');
        this.stack.push(this.ps.pop()!);
        break;
      }
      case 1233: {
        // setcurrentpoint: only ever where the pen already is (after flex)
        const [x, y] = this.need(2);
        if (Math.abs(x - this.x) > 0.5 || Math.abs(y - this.y) > 0.5) throw new Type1Unsupported('setcurrentpoint moves the pen');
        break;
      }
      case 1212: {
        const [a, b] = this.need(2);
        if (b === 0) throw new Type1Unsupported('division by zero');
        this.stack.push(a / b);
        break;
      }
      case 1206: {
        // seac: the accent's left side bearing point sits at (adx, ady) from the base's
        const [asb, adx, ady, bchar, achar] = this.need(5);
        if (this.segments.some((s) => s.kind !== 'mask')) throw new Type1Unsupported('seac after outline');
        this.seac = [adx + this.sbx - asb, ady, bchar, achar];
        this.ended = true;
        break;
      }
      case 14:
        this.stack.length = 0;
        this.ended = true;
        break;
      default:
        throw new Type1Unsupported(`operator ${op}`);
    }
  }

  private start(sbx: number, sby: number, width: number): void {
    this.sbx = sbx;
    this.sby = sby;
    this.x = sbx;
    this.y = sby;
    this.width = width;
    this.stack.length = 0;
  }

  private otherSubr(): void {
    const [count, index] = this.need(2);
    const args = this.need(count);
    switch (index) {
      case 0: {
        // end of flex: the two curves through the six recorded points, with the
        // same flex height (below it, a renderer may draw them as a line)
        if (!this.flexing || this.flexPoints.length !== 7 || count !== 3) throw new Type1Unsupported('bad flex');
        this.flexing = false;
        const p = this.flexPoints;
        const d: number[] = [];
        let [px, py] = this.flexStart;
        for (let k = 1; k <= 6; k++) {
          d.push(p[k][0] - px, p[k][1] - py);
          [px, py] = p[k];
        }
        this.x = this.flexStart[0];
        this.y = this.flexStart[1];
        const [ox, oy] = this.beforeDrawing();
        d[0] += ox;
        d[1] += oy;
        this.segments.push({ kind: 'flex', d, height: args[0] });
        this.x = px;
        this.y = py;
        this.ex = px;
        this.ey = py;
        this.ps = [args[2], args[1]];
        break;
      }
      case 1:
        if (count !== 0) throw new Type1Unsupported('bad flex');
        this.flexing = true;
        this.flexStart = [this.x, this.y];
        this.flexPoints = [];
        break;
      case 2:
        if (!this.flexing || count !== 0) throw new Type1Unsupported('bad flex');
        this.flexPoints.push([this.x, this.y]);
        break;
      case 3:
        // hint replacement: the subroutine called next declares the new stems
        if (count !== 1) throw new Type1Unsupported('bad hint replacement');
        this.current = new Set();
        this.hintsChanged = true;
        this.ps = [args[0]];
        break;
      case 12:
      case 13:
        // counter control: hints only
        this.ps = [];
        break;
      default:
        throw new Type1Unsupported(`other-subroutine ${index}`);
    }
  }

  private stem(stems: Map<string, Stem>, kind: 'h' | 'v', pos: number, width: number): void {
    const key = `${kind}${pos}/${width}`;
    if (!stems.has(key)) stems.set(key, { pos, width });
    this.current.add(key);
    this.hintsChanged = true;
    this.stack.length = 0;
  }

  private markHints(): void {
    if (!this.hintsChanged) return;
    this.hintsChanged = false;
    if (this.lastMask !== null && sameSet(this.lastMask, this.current)) return;
    this.lastMask = new Set(this.current);
    this.segments.push({ kind: 'mask', stems: this.lastMask });
  }

  private moveBy(dx: number, dy: number): void {
    this.stack.length = 0;
    this.x += dx;
    this.y += dy;
    if (this.flexing) return;
    this.markHints();
    this.segments.push({ kind: 'move', dx: this.x - this.ex, dy: this.y - this.ey });
    this.ex = this.x;
    this.ey = this.y;
    this.contourX = this.x;
    this.contourY = this.y;
    this.moved = true;
    this.closed = false;
  }

  /**
   * Makes ready to draw from the pen. Answers how far the Type 2 pen is from
   * the Type 1 one (not at all, but after a closepath), for the first
   * segment's offsets.
   */
  private beforeDrawing(): [number, number] {
    if (this.flexing) throw new Type1Unsupported('drawing inside flex');
    // Readers disagree on where a contour drawn before any move begins.
    if (!this.moved) throw new Type1Unsupported('drawing before the first move');
    this.markHints();
    if (this.closed) {
      this.closed = false;
      this.segments.push({ kind: 'move', dx: this.contourX - this.ex, dy: this.contourY - this.ey });
      this.ex = this.contourX;
      this.ey = this.contourY;
    }
    return [this.x - this.ex, this.y - this.ey];
  }

  private line(dx: number, dy: number): void {
    this.stack.length = 0;
    const [ox, oy] = this.beforeDrawing();
    this.segments.push({ kind: 'line', dx: dx + ox, dy: dy + oy });
    this.x += dx;
    this.y += dy;
    this.ex = this.x;
    this.ey = this.y;
  }

  private curve(d: number[]): void {
    this.stack.length = 0;
    const [ox, oy] = this.beforeDrawing();
    this.segments.push({ kind: 'curve', d: [d[0] + ox, d[1] + oy, ...d.slice(2)] });
    this.x += d[0] + d[2] + d[4];
    this.y += d[1] + d[3] + d[5];
    this.ex = this.x;
    this.ey = this.y;
  }

  static read(code: Uint8Array, subrs: Uint8Array[]): Type1Outline {
    const outline = new Type1Outline(subrs);
    outline.run(code);
    if (!outline.ended) throw new Type1Unsupported('no endchar');
    return outline;
  }
}

function sameSet(a: Set<string>, b: Set<string>): boolean {
  if (a.size !== b.size) return false;
  for (const k of a) if (!b.has(k)) return false;
  return true;
}

/**
 * One glyph's Type 1 charstring (decrypted) as a Type 2 charstring. An accented
 * glyph made of two others (seac) needs both by their standard names.
 */
export function convertCharstring(code: Uint8Array, subrs: Uint8Array[], glyphs: Map<string, unknown>): Uint8Array {
  const outline = Type1Outline.read(code, subrs);
  if (outline.seac) {
    for (const code of outline.seac.slice(2)) {
      const name = STANDARD_ENCODING[code];
      if (!name || !glyphs.has(name)) throw new Type1Unsupported('accented glyph without its parts');
    }
  }
  return writeType2(outline);
}

/** Type 2 holds at most 48 arguments and 96 stems. */
const MAX_ARGS = 48;
const MAX_STEMS = 96;

function writeType2(o: Type1Outline): Uint8Array {
  const out: number[] = [];
  let width: number | null = o.width !== 0 ? o.width : null;
  const op = (args: number[], ...code: number[]) => {
    if (width !== null) {
      pushNumber(out, width);
      width = null;
    }
    for (let i = 0; i < args.length; i++) pushNumber(out, args[i]);
    for (let i = 0; i < code.length; i++) out.push(code[i]);
  };

  const byPlace = (a: Stem, b: Stem) => a.pos - b.pos || a.width - b.width;
  const h = [...o.hStems.entries()].sort(([, a], [, b]) => byPlace(a, b));
  const v = [...o.vStems.entries()].sort(([, a], [, b]) => byPlace(a, b));
  if (h.length + v.length > MAX_STEMS) throw new Type1Unsupported('too many stems');
  const masks = o.segments.filter((s) => s.kind === 'mask');
  // Masks are needed as soon as some drawing has fewer stems than the glyph declares.
  const useMasks = masks.length > 1 || (masks.length === 1 && masks[0].stems.size !== h.length + v.length);
  const order = new Map<string, number>([...h, ...v].map(([key], i) => [key, i]));
  // Each operator's first stem is counted from 0, not from the previous operator's last edge.
  const declare = (stems: [string, Stem][], plain: number, masked: number) => {
    let edge = 0;
    let args: number[] = [];
    for (const [, stem] of stems) {
      args.push(stem.pos - edge, stem.width);
      edge = stem.pos + stem.width;
      if (args.length >= MAX_ARGS - 2) {
        op(args, useMasks ? masked : plain);
        args = [];
        edge = 0;
      }
    }
    if (args.length > 0) op(args, useMasks ? masked : plain);
  };
  declare(h, 1, 18);
  declare(v, 3, 23);

  let lines: number[] = [];
  let curves: number[] = [];
  const flush = () => {
    if (lines.length > 0) op(lines, 5);
    if (curves.length > 0) op(curves, 8);
    lines = [];
    curves = [];
  };
  for (const s of o.segments) {
    if (s.kind !== 'line') {
      if (lines.length > 0) flush();
    }
    if (s.kind !== 'curve') {
      if (curves.length > 0) flush();
    }
    switch (s.kind) {
      case 'mask': {
        if (!useMasks) break;
        const bytes = new Array<number>(Math.ceil(order.size / 8)).fill(0);
        for (const key of s.stems) {
          const i = order.get(key)!;
          bytes[i >> 3] |= 0x80 >> (i & 7);
        }
        op([], 19, ...bytes);
        break;
      }
      case 'move':
        if (s.dx === 0) op([s.dy], 4);
        else if (s.dy === 0) op([s.dx], 22);
        else op([s.dx, s.dy], 21);
        break;
      case 'line':
        if (s.dy === 0 && lines.length === 0) op([s.dx], 6);
        else if (s.dx === 0 && lines.length === 0) op([s.dy], 7);
        else {
          lines.push(s.dx, s.dy);
          if (lines.length >= MAX_ARGS) flush();
        }
        break;
      case 'flex':
        op([...s.d, s.height], 12, 35);
        break;
      case 'curve': {
        const [dx1, dy1, dx2, dy2, dx3, dy3] = s.d;
        if (curves.length === 0 && dy1 === 0 && dx3 === 0) op([dx1, dx2, dy2, dy3], 31);
        else if (curves.length === 0 && dx1 === 0 && dy3 === 0) op([dy1, dx2, dy2, dx3], 30);
        else {
          curves.push(...s.d);
          if (curves.length >= MAX_ARGS) flush();
        }
        break;
      }
    }
  }
  flush();
  op(o.seac ?? [], 14);
  return Uint8Array.from(out);
}

/** A Type 2 charstring number: whole numbers in the shortest form, others as 16.16 fixed point. */
function pushNumber(out: number[], value: number): void {
  if (Number.isInteger(value)) {
    if (!pushShortInteger(out, value)) throw new Type1Unsupported('coordinate out of range');
    return;
  }
  const fixed = Math.round(value * 65536);
  if (fixed < -0x80000000 || fixed > 0x7fffffff) throw new Type1Unsupported('coordinate out of range');
  out.push(255, (fixed >>> 24) & 255, (fixed >>> 16) & 255, (fixed >>> 8) & 255, fixed & 255);
}
