// Sample helpers: inflating, PNG predictors, hashing, target sizes.
import { PlainError, formatLimit } from '../failures';

/** Most bytes one stream may inflate to when its size is not known beforehand. */
export const INFLATE_OUTPUT_LIMIT = 512 * 1024 * 1024;

/** A stream that inflates past the output limit: a plain cause (the file is named by the operation), never an image-level skip. */
export class InflateLimitError extends PlainError {
  constructor(limit: number) {
    super(`a compressed stream unpacks to more than ${formatLimit(limit)}, the most one stream may take`);
    this.name = 'InflateLimitError';
  }
}

export interface InflateOptions {
  /**
   * The bytes the caller needs (an image's samples): read into one buffer of
   * that size, and reading stops once it is full. Fewer bytes when the data end early.
   */
  expectedSize?: number;
  /** Without an expected size: fail with InflateLimitError past this many bytes. */
  limit?: number;
}

/** Input handed to the decompression stream at a time. */
const INFLATE_WRITE_BYTES = 1 << 20;

/**
 * Inflates zlib data (RFC 1950) with the platform's decompression stream,
 * writing the input in 1 MiB pieces (faster than reading it from a blob's
 * stream, in WebKit by a third) and reading the output into one buffer. Null
 * on any failure of the data; fails with InflateLimitError when the output
 * would pass the limit.
 */
export async function inflateZlib(bytes: Uint8Array, options: InflateOptions = {}): Promise<Uint8Array | null> {
  if (typeof DecompressionStream === 'undefined') return null;
  const expected = options.expectedSize;
  const limit = options.limit ?? INFLATE_OUTPUT_LIMIT;
  let out = new Uint8Array(expected ?? Math.min(limit, Math.max(64 * 1024, bytes.length * 4)));
  let filled = 0;
  let reader: ReadableStreamDefaultReader<Uint8Array> | undefined;
  try {
    const inflater = new DecompressionStream('deflate');
    const writer = inflater.writable.getWriter();
    // A failure of the data shows on the reading side as well.
    void (async () => {
      for (let at = 0; at < bytes.length; at += INFLATE_WRITE_BYTES) {
        await writer.write(bytes.subarray(at, at + INFLATE_WRITE_BYTES) as Uint8Array<ArrayBuffer>);
      }
      await writer.close();
    })().catch(() => {});
    reader = inflater.readable.getReader();
    for (;;) {
      const { done, value } = await reader.read();
      if (done) break;
      let chunk = value;
      if (expected !== undefined) {
        chunk = chunk.subarray(0, expected - filled);
      } else if (filled + chunk.length > out.length) {
        if (filled + chunk.length > limit) throw new InflateLimitError(limit);
        const grown = new Uint8Array(Math.min(limit, Math.max(filled + chunk.length, out.length * 2)));
        grown.set(out.subarray(0, filled));
        out = grown;
      }
      out.set(chunk, filled);
      filled += chunk.length;
      if (expected !== undefined && filled >= expected) {
        // Everything needed is here; whatever follows is not read.
        await reader.cancel().catch(() => {});
        break;
      }
    }
  } catch (error) {
    if (error instanceof InflateLimitError) {
      await reader?.cancel().catch(() => {});
      throw error;
    }
    return null;
  }
  return filled === out.length ? out : out.subarray(0, filled);
}

/**
 * Reverses the PNG row filters into w × h × c bytes. Rows the data do not
 * fully hold stay zero.
 */
export function unfilterPngPredictor(data: Uint8Array, width: number, height: number, bytesPerPixel: number): Uint8Array {
  const c = bytesPerPixel;
  const rowLength = width * c;
  const out = new Uint8Array(rowLength * height);
  // The row above the first one is all zero.
  const zero = new Uint8Array(rowLength);
  for (let y = 0; y < height; y++) {
    const start = y * (rowLength + 1);
    if (start + rowLength + 1 > data.length) break;
    const type = data[start];
    const row = out.subarray(y * rowLength, (y + 1) * rowLength);
    const up = y > 0 ? out.subarray((y - 1) * rowLength, y * rowLength) : zero;
    const raw = data.subarray(start + 1, start + 1 + rowLength);
    // One loop per filter type: the type does not change along a row.
    switch (type) {
      case 1:
        for (let i = 0; i < c; i++) row[i] = raw[i];
        for (let i = c; i < rowLength; i++) row[i] = raw[i] + row[i - c];
        break;
      case 2:
        for (let i = 0; i < rowLength; i++) row[i] = raw[i] + up[i];
        break;
      case 3:
        for (let i = 0; i < c; i++) row[i] = raw[i] + (up[i] >> 1);
        for (let i = c; i < rowLength; i++) row[i] = raw[i] + ((row[i - c] + up[i]) >> 1);
        break;
      case 4:
        for (let i = 0; i < c; i++) row[i] = raw[i] + up[i];
        for (let i = c; i < rowLength; i++) row[i] = raw[i] + paeth(row[i - c], up[i], up[i - c]);
        break;
      default:
        row.set(raw);
    }
  }
  return out;
}

function paeth(left: number, up: number, upLeft: number): number {
  const pa = Math.abs(up - upLeft);
  const pb = Math.abs(left - upLeft);
  const pc = Math.abs(left + up - 2 * upLeft);
  if (pa <= pb && pa <= pc) return left;
  if (pb <= pc) return up;
  return upLeft;
}

/** A short key for a byte run: the 31-multiplier rolling hash in 32 bits, in base 36. */
export function hashBytes(bytes: Uint8Array): string {
  let h = 0;
  for (let i = 0; i < bytes.length; i++) h = (Math.imul(h, 31) + bytes[i]) | 0;
  return h.toString(36);
}

/** Long side in pixels for a target resolution: an A4 page's 8.27 inches, rounded half up. */
export function targetPixels(targetDpi: number): number {
  return Math.round((827 * targetDpi) / 100);
}
