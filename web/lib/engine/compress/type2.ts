// Writing a glyph's outline (type1Charstrings.ts) as a Type 2 charstring: stems
// declared first (as masks when hint sets change), then the contours in the
// shortest operators that keep every point.
import { pushShortInteger } from './cff';
import { STANDARD_ENCODING } from './cffStrings';
import { Type1Outline, Type1Unsupported, type Stem } from './type1Charstrings';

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

export function writeType2(o: Type1Outline): Uint8Array {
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
