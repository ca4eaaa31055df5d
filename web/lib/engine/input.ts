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

/** Length of the longest run of bytes without a line break or "<". */
export function longestUnbrokenRun(bytes: Uint8Array): number {
  let longest = 0;
  let start = 0;
  for (let i = 0; i < bytes.length; i++) {
    const b = bytes[i];
    if (b === 0x0a || b === 0x0d || b === 0x3c) {
      if (i - start > longest) longest = i - start;
      start = i + 1;
    }
  }
  return Math.max(longest, bytes.length - start);
}

const isDigit = (b: number | undefined) => b !== undefined && b >= 0x30 && b <= 0x39;
const isSpace = (b: number | undefined) => b === 0x20 || b === 0x0a || b === 0x0d || b === 0x09 || b === 0x0c || b === 0x00;

function matchesAt(bytes: Uint8Array, at: number, word: string): boolean {
  for (let j = 0; j < word.length; j++) if (bytes[at + j] !== word.charCodeAt(j)) return false;
  return true;
}

/**
 * True when the file ends with a "startxref" whose offset points at a
 * cross-reference section ("xref", or "n g obj" of a cross-reference stream):
 * the renderer then reads the file's index instead of rebuilding it.
 */
export function hasUsableXref(bytes: Uint8Array): boolean {
  const from = Math.max(0, bytes.length - HEADER_WINDOW);
  let at = -1;
  for (let i = bytes.length - 9; i >= from; i--) {
    if (matchesAt(bytes, i, 'startxref')) {
      at = i + 9;
      break;
    }
  }
  if (at < 0) return false;
  while (isSpace(bytes[at])) at++;
  let offset = 0;
  if (!isDigit(bytes[at])) return false;
  while (isDigit(bytes[at])) offset = offset * 10 + (bytes[at++] - 0x30);
  if (offset >= bytes.length) return false;
  let p = offset;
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

/**
 * Why the renderer may not be handed these bytes, or null when it may: no PDF
 * header, or a run of filler long enough to exhaust memory should the renderer
 * have to rebuild the file's index (that is, when the file's own index is not usable).
 */
export function rendererInputRefusal(bytes: Uint8Array): string | null {
  if (!hasPdfHeader(bytes)) return DAMAGED_PDF_REASON;
  if (!hasUsableXref(bytes) && longestUnbrokenRun(bytes) > MAX_RENDERER_WORD) return DAMAGED_PDF_REASON;
  return null;
}
