// A Type 1 charstring read into an outline (moves, lines, curves, flex,
// stems and the hint sets in force), and written again as a Type 2 charstring
// (type2.ts). Subroutines are expanded in place.

/** Why a font is left as it is. */
export class Type1Unsupported extends Error {}

export interface Stem {
  pos: number;
  width: number;
}

export type Segment =
  | { kind: 'move'; dx: number; dy: number }
  | { kind: 'line'; dx: number; dy: number }
  | { kind: 'curve'; d: number[] }
  | { kind: 'flex'; d: number[]; height: number }
  | { kind: 'mask'; stems: Set<string> };

const MAX_SUBR_DEPTH = 10;

/** The outline of one glyph read from its Type 1 charstring. */
export class Type1Outline {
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
