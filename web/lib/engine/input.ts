// Reading engine inputs. Kept free of pdf-lib so that the page's renderer (thumbnails)
// can read files without loading the document library.
import { DAMAGED_PDF_REASON, PlainError, checkInputSize } from './failures';
import type { EngineInput } from './types';

/** True for a browser file object or any other blob (anything with arrayBuffer()). */
export function isBlobInput(input: EngineInput): input is Blob {
  return (
    typeof input === 'object' &&
    input !== null &&
    !(input instanceof ArrayBuffer) &&
    !ArrayBuffer.isView(input) &&
    typeof (input as Blob).arrayBuffer === 'function'
  );
}

/**
 * The bytes of one input: a file's bytes as read; a byte array as given (the
 * same view); a byte buffer wrapped without copying.
 */
export async function readInputBytes(input: EngineInput): Promise<Uint8Array> {
  checkInputSize(input);
  if (input instanceof Uint8Array) return input;
  if (input instanceof ArrayBuffer) return new Uint8Array(input);
  if (ArrayBuffer.isView(input)) {
    const view = input as ArrayBufferView;
    return new Uint8Array(view.buffer, view.byteOffset, view.byteLength);
  }
  if (isBlobInput(input)) return new Uint8Array(await input.arrayBuffer());
  throw new PlainError('Unsupported input: expected a file or bytes');
}

/** Readers look for the "%PDF-" header within the first 1024 bytes. */
const HEADER_WINDOW = 1024;

/** True when "%PDF-" starts within the first 1024 bytes. */
export function hasPdfHeader(bytes: Uint8Array): boolean {
  const end = Math.min(bytes.length, HEADER_WINDOW) - 5;
  for (let i = 0; i <= end; i++) {
    if (bytes[i] === 0x25 && bytes[i + 1] === 0x50 && bytes[i + 2] === 0x44 && bytes[i + 3] === 0x46 && bytes[i + 4] === 0x2d) {
      return true;
    }
  }
  return false;
}

/**
 * The longest stretch the renderer may read as one word while it rebuilds a
 * damaged file's object index. It builds each word a character at a time, and
 * that costs about 35 bytes of memory a character: a 100 MB file of zeros took
 * 3.7 GB. Real files break their words far more often (binary data holds a line
 * break or "<" every few hundred bytes); only filler, such as zeros, runs on.
 */
export const MAX_RENDERER_WORD = 4 * 1024 * 1024;

/** Where a run of bytes without a line break or "<" stands, carried from one piece of a file to the next. */
interface RunState {
  longest: number;
  current: number;
}

function extendRuns(state: RunState, bytes: Uint8Array): void {
  let { longest, current } = state;
  for (let i = 0; i < bytes.length; i++) {
    const b = bytes[i];
    if (b === 0x0a || b === 0x0d || b === 0x3c) {
      if (current > longest) longest = current;
      current = 0;
    } else {
      current += 1;
    }
  }
  state.longest = Math.max(longest, current);
  state.current = current;
}

/** Length of the longest run of bytes without a line break or "<". */
export function longestUnbrokenRun(bytes: Uint8Array): number {
  const state = { longest: 0, current: 0 };
  extendRuns(state, bytes);
  return state.longest;
}

const isDigit = (b: number | undefined) => b !== undefined && b >= 0x30 && b <= 0x39;
const isSpace = (b: number | undefined) => b === 0x20 || b === 0x0a || b === 0x0d || b === 0x09 || b === 0x0c || b === 0x00;

function matchesAt(bytes: Uint8Array, at: number, word: string): boolean {
  for (let j = 0; j < word.length; j++) if (bytes[at + j] !== word.charCodeAt(j)) return false;
  return true;
}

/** The offset the last "startxref" in a file's tail points at; -1 when there is none. */
function startxrefOffset(tail: Uint8Array): number {
  for (let i = tail.length - 9; i >= 0; i--) {
    if (!matchesAt(tail, i, 'startxref')) continue;
    let at = i + 9;
    while (isSpace(tail[at])) at++;
    if (!isDigit(tail[at])) return -1;
    let offset = 0;
    while (isDigit(tail[at])) offset = offset * 10 + (tail[at++] - 0x30);
    return offset;
  }
  return -1;
}

/** True when the bytes start (after white space) with "xref" or an "n g obj" header. */
function startsCrossReference(bytes: Uint8Array): boolean {
  let p = 0;
  while (isSpace(bytes[p])) p++;
  if (matchesAt(bytes, p, 'xref')) return true;
  for (let field = 0; field < 2; field++) {
    if (!isDigit(bytes[p])) return false;
    while (isDigit(bytes[p])) p++;
    if (!isSpace(bytes[p])) return false;
    while (isSpace(bytes[p])) p++;
  }
  return matchesAt(bytes, p, 'obj');
}

/** Reads parts of an input without reading all of it: a file's pieces are read as asked. */
interface ByteSource {
  size: number;
  read(start: number, end: number): Promise<Uint8Array>;
}

function byteSource(input: EngineInput): ByteSource {
  if (isBlobInput(input)) {
    return { size: input.size, read: async (start, end) => new Uint8Array(await input.slice(start, end).arrayBuffer()) };
  }
  const bytes = input instanceof Uint8Array ? input : ArrayBuffer.isView(input) ? new Uint8Array((input as ArrayBufferView).buffer, (input as ArrayBufferView).byteOffset, (input as ArrayBufferView).byteLength) : new Uint8Array(input as ArrayBuffer);
  return { size: bytes.length, read: async (start, end) => bytes.subarray(start, end) };
}

/** True when the file ends with a "startxref" that points at a cross-reference section. */
async function sourceHasUsableXref(source: ByteSource): Promise<boolean> {
  const offset = startxrefOffset(await source.read(Math.max(0, source.size - HEADER_WINDOW), source.size));
  return offset >= 0 && offset < source.size && startsCrossReference(await source.read(offset, Math.min(source.size, offset + 64)));
}

/**
 * True when the file ends with a "startxref" whose offset points at a
 * cross-reference section ("xref", or "n g obj" of a cross-reference stream):
 * the renderer then reads the file's index instead of rebuilding it.
 */
export function hasUsableXref(bytes: Uint8Array): boolean {
  const offset = startxrefOffset(bytes.subarray(Math.max(0, bytes.length - HEADER_WINDOW)));
  return offset >= 0 && offset < bytes.length && startsCrossReference(bytes.subarray(offset, offset + 64));
}

/** Pieces a file is read in while its runs are measured. */
const SCAN_PIECE = 8 * 1024 * 1024;

/**
 * Why an input may not be handed to the renderer or the document library, or
 * null when it may: over the size cap, no PDF header, or a run of filler long
 * enough to exhaust memory should the renderer have to rebuild the file's index
 * (that is, when the file's own index is not usable). Every entry point asks
 * before either library reads the bytes. A file is read in pieces, so one
 * refused is never held whole.
 */
export async function pdfInputRefusal(input: EngineInput): Promise<string | null> {
  checkInputSize(input);
  const source = byteSource(input);
  if (!hasPdfHeader(await source.read(0, HEADER_WINDOW))) return DAMAGED_PDF_REASON;
  if (await sourceHasUsableXref(source)) return null;
  const runs = { longest: 0, current: 0 };
  for (let at = 0; at < source.size; at += SCAN_PIECE) {
    extendRuns(runs, await source.read(at, Math.min(source.size, at + SCAN_PIECE)));
    if (runs.longest > MAX_RENDERER_WORD) return DAMAGED_PDF_REASON;
  }
  return null;
}
