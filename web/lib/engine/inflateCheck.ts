// Measuring Flate data without keeping what it inflates to: how long it is,
// and whether it ends properly. Used to check data before a decoder or the
// renderer takes it whole (PNG image data, page content streams).
import { Inflate } from 'pako';

/** What inflating some data showed. */
export interface InflateCheck {
  /** Bytes it inflated to, counted up to just past the limit. */
  length: number;
  /** True when the data reached its proper end (the zlib trailer, or the final block of raw data). */
  ended: boolean;
  /** True when the data is broken: a fault before its end. */
  broken: boolean;
  /** True when it inflates to more than the limit (counting stopped there). */
  overLimit: boolean;
}

/** Input handed to the inflater at a time: its output per step stays a few megabytes at most. */
const STEP = 8 * 1024;

/**
 * Inflates `parts` (one stream cut into pieces, like a PNG's IDAT chunks) and
 * counts the output, dropping it as it comes; stops once more than `limit`
 * bytes came out. `raw` reads deflate data without the zlib wrapper.
 */
export function inflateCheck(parts: readonly Uint8Array[], options: { limit: number; raw?: boolean }): InflateCheck {
  const inflater = new Inflate({ raw: options.raw === true, chunkSize: 64 * 1024 });
  let length = 0;
  // Set when the data reach their end (0) or fail (a zlib error code).
  let endStatus: number | undefined;
  inflater.onData = (chunk) => {
    length += (chunk as Uint8Array).length;
  };
  inflater.onEnd = (status: number) => {
    endStatus = status;
  };
  outer: for (const part of parts) {
    for (let at = 0; at < part.length; at += STEP) {
      // Never "finish": data that run out before their end must not count as ended.
      inflater.push(part.subarray(at, at + STEP), false);
      if (endStatus !== undefined || length > options.limit) break outer;
    }
  }
  const overLimit = length > options.limit;
  return { length, ended: endStatus === 0, broken: endStatus !== undefined && endStatus !== 0, overLimit };
}
