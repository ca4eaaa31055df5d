// Where a page draws its images: the content is read operator by operator,
// following the transformation matrix (q, Q, cm) into forms, and for every
// image XObject drawn (Do) the lengths its unit square is mapped to are kept:
// its width is drawn along the matrix's first row, its height along the second.
import { PDFArray, PDFDict, PDFName, PDFNumber, PDFRawStream, PDFRef, decodePDFRawStream, type PDFContext } from 'pdf-lib';

/** How large an image is drawn, in default user space units: along its rows and along its columns. */
export interface DrawnSize {
  across: number;
  up: number;
}

export interface PageDraws {
  /** The largest size each image is drawn at, by the image's reference. */
  sizes: Map<PDFRef, DrawnSize>;
  /** False when some content could not be read: images may be drawn elsewhere too. */
  complete: boolean;
}

type Matrix = readonly [number, number, number, number, number, number];
type Operand = number | { name: string } | null;

const IDENTITY: Matrix = [1, 0, 0, 1, 0, 0];

/** m × n, as a matrix given with cm is applied before the current one. */
export function multiply(m: Matrix, n: Matrix): Matrix {
  return [
    m[0] * n[0] + m[1] * n[2],
    m[0] * n[1] + m[1] * n[3],
    m[2] * n[0] + m[3] * n[2],
    m[2] * n[1] + m[3] * n[3],
    m[4] * n[0] + m[5] * n[2] + n[4],
    m[4] * n[1] + m[5] * n[3] + n[5],
  ];
}

/** Most decoded content read for one page, forms included. */
export const DRAW_SCAN_LIMIT = 32 << 20;
const MAX_FORM_DEPTH = 12;

const WHITE = new Uint8Array(256);
for (const c of [0, 9, 10, 12, 13, 32]) WHITE[c] = 1;
const DELIMITER = new Uint8Array(256);
for (const c of '()<>[]{}/%') DELIMITER[c.charCodeAt(0)] = 1;
const NUMBER = /^[+-]?(\d+\.?\d*|\.\d+)$/;

const isWhite = (b: number | undefined) => b === undefined || WHITE[b] === 1;

/** Index just past a token of regular characters starting at `i`. */
function tokenEnd(bytes: Uint8Array, i: number): number {
  while (i < bytes.length && !WHITE[bytes[i]] && !DELIMITER[bytes[i]]) i++;
  return i;
}

/** Index just past a literal string opening at `i` (nested parentheses, escapes). */
function stringEnd(bytes: Uint8Array, i: number): number {
  let depth = 0;
  for (; i < bytes.length; i++) {
    const b = bytes[i];
    if (b === 0x5c) i++;
    else if (b === 0x28) depth++;
    else if (b === 0x29 && --depth === 0) return i + 1;
  }
  return i;
}

/** Index just past an inline image's data, which starts at `i` (ends at white space, "EI", white space). */
function inlineImageEnd(bytes: Uint8Array, i: number): number {
  for (; i + 1 < bytes.length; i++) {
    if (bytes[i] === 0x45 && bytes[i + 1] === 0x49 && isWhite(bytes[i - 1]) && isWhite(bytes[i + 2])) return i + 2;
  }
  return bytes.length;
}

/** Calls `onOperator` with each operator of the content and the operands before it. */
export function scanOperators(bytes: Uint8Array, onOperator: (operator: string, operands: Operand[]) => void): void {
  const operands: Operand[] = [];
  let i = 0;
  while (i < bytes.length) {
    const b = bytes[i];
    if (WHITE[b]) {
      i++;
    } else if (b === 0x25) {
      while (i < bytes.length && bytes[i] !== 0x0a && bytes[i] !== 0x0d) i++;
    } else if (b === 0x2f) {
      const end = tokenEnd(bytes, i + 1);
      const raw = String.fromCharCode(...bytes.subarray(i + 1, Math.min(end, i + 257)));
      operands.push({ name: raw.includes('#') ? raw.replace(/#([0-9a-fA-F]{2})/g, (_, h: string) => String.fromCharCode(parseInt(h, 16))) : raw });
      i = end;
    } else if (b === 0x28) {
      i = stringEnd(bytes, i);
      operands.push(null);
    } else if (b === 0x3c && bytes[i + 1] !== 0x3c) {
      while (i < bytes.length && bytes[i] !== 0x3e) i++;
      i++;
      operands.push(null);
    } else if (DELIMITER[b]) {
      i += (b === 0x3c || b === 0x3e) && bytes[i + 1] === b ? 2 : 1;
      operands.push(null);
    } else {
      const end = tokenEnd(bytes, i);
      const token = String.fromCharCode(...bytes.subarray(i, Math.min(end, i + 64)));
      i = end;
      if (NUMBER.test(token)) {
        operands.push(Number(token));
      } else if (token === 'ID') {
        i = inlineImageEnd(bytes, i + 1);
        operands.length = 0;
      } else {
        onOperator(token, operands);
        operands.length = 0;
      }
    }
    if (operands.length > 64) operands.splice(0, operands.length - 8);
  }
}

/** The decoded bytes of a content stream or array of them; throws when one cannot be decoded. */
function decodedContent(context: PDFContext, contents: unknown, budget: { left: number }): Uint8Array {
  const value = contents instanceof PDFRef ? context.lookup(contents) : contents;
  const items = value instanceof PDFArray ? value.asArray().map((item) => context.lookup(item)) : value === undefined ? [] : [value];
  const parts: Uint8Array[] = [];
  for (const item of items) {
    if (!(item instanceof PDFRawStream)) throw new Error('content is not a stream');
    if (item.dict.get(PDFName.of('DecodeParms')) !== undefined) throw new Error('content with decode parameters');
    const decoded = decodePDFRawStream(item).decode();
    budget.left -= decoded.length;
    if (budget.left < 0) throw new Error('content over the scan limit');
    parts.push(decoded, new Uint8Array([0x0a]));
  }
  const all = new Uint8Array(parts.reduce((n, p) => n + p.length, 0));
  let at = 0;
  for (const part of parts) {
    all.set(part, at);
    at += part.length;
  }
  return all;
}

function readMatrix(value: unknown): Matrix {
  if (!(value instanceof PDFArray) || value.size() !== 6) return IDENTITY;
  const numbers = value.asArray().map((item) => (item instanceof PDFNumber ? item.asNumber() : Number.NaN));
  return numbers.every(Number.isFinite) ? (numbers as unknown as Matrix) : IDENTITY;
}

/** Where a page's content (and the forms it draws) draws each image XObject; `resources` are the page's own or inherited. */
export function imageDraws(context: PDFContext, contents: unknown, resources: PDFDict | undefined): PageDraws {
  const sizes = new Map<PDFRef, DrawnSize>();
  const budget = { left: DRAW_SCAN_LIMIT };
  let complete = true;
  const onPath = new Set<PDFRef>();

  const walk = (content: Uint8Array, resources: PDFDict | undefined, start: Matrix, depth: number) => {
    const xobjects = resources?.lookup(PDFName.of('XObject'));
    const stack: Matrix[] = [];
    let ctm = start;
    scanOperators(content, (operator, operands) => {
      if (operator === 'q') stack.push(ctm);
      else if (operator === 'Q') ctm = stack.pop() ?? ctm;
      else if (operator === 'cm') {
        const m = operands.slice(-6);
        if (m.length === 6 && m.every((x) => typeof x === 'number')) ctm = multiply(m as unknown as Matrix, ctm);
      } else if (operator === 'Do') {
        const name = operands[operands.length - 1];
        if (!name || typeof name !== 'object' || !(xobjects instanceof PDFDict)) return;
        const ref = xobjects.get(PDFName.of(name.name));
        const object = ref instanceof PDFRef ? context.lookup(ref) : undefined;
        if (!(ref instanceof PDFRef) || !(object instanceof PDFRawStream)) return;
        const subtype = object.dict.get(PDFName.of('Subtype'));
        if (subtype === PDFName.of('Image')) {
          const seen = sizes.get(ref);
          const across = Math.hypot(ctm[0], ctm[1]);
          const up = Math.hypot(ctm[2], ctm[3]);
          sizes.set(ref, { across: Math.max(across, seen?.across ?? 0), up: Math.max(up, seen?.up ?? 0) });
        } else if (subtype === PDFName.of('Form')) {
          if (depth >= MAX_FORM_DEPTH || onPath.has(ref)) {
            complete = false;
            return;
          }
          const own = object.dict.lookup(PDFName.of('Resources'));
          onPath.add(ref);
          try {
            const formContent = decodedContent(context, object, budget);
            walk(formContent, own instanceof PDFDict ? own : resources, multiply(readMatrix(object.dict.lookup(PDFName.of('Matrix'))), ctm), depth + 1);
          } catch {
            complete = false;
          } finally {
            onPath.delete(ref);
          }
        }
      }
    });
  };

  try {
    walk(decodedContent(context, contents, budget), resources, IDENTITY, 0);
  } catch {
    complete = false;
  }
  return { sizes, complete };
}
