// Deflate and inflate with states kept from one stream to the next.
//
// pako sets up a new state for every stream it deflates or inflates: a dozen
// typed arrays (window, hash chains, pending buffer, trees, output chunk). In
// Node that costs little, but a web view's page or worker pays 15-130 µs for
// every new ArrayBuffer, against 0.1-5 µs in Node: 2,000 deflates of 5 KB took
// 2.3 s on a Chromium page and 0.25 s in Node, most of it setting up. A split
// deflates two small streams per part (object stream and cross-reference
// stream) and inflates each page's content to read its names, so it paid that
// thousands of times. Here a state is made once per set of parameters and reset
// between streams (what zlib's reset is for: the output is the same as a fresh
// state's, byte for byte), and only the result is a new array.
import pako from 'pako';
import { concatBytes } from './bytes';
// pako's own zlib port, which its deflate() and Inflate class drive.
import * as zlibDeflate from 'pako/lib/zlib/deflate.js';
import * as zlibInflate from 'pako/lib/zlib/inflate.js';
import ZStream from 'pako/lib/zlib/zstream.js';

const Z_OK = 0;
const Z_STREAM_END = 1;
const Z_FINISH = 4;
const Z_DEFLATED = 8;
const Z_NO_FLUSH = 0;
const Z_BUF_ERROR = -5;

/** Output written per round when the result does not fit the kept buffer. */
const OUTPUT_CHUNK = 16 << 10;

/** A zlib stream as pako's port models it (only the fields used here). */
interface Stream {
  input: Uint8Array | null;
  next_in: number;
  avail_in: number;
  output: Uint8Array | null;
  next_out: number;
  avail_out: number;
  msg: string;
  state: { window: Uint8Array | null; prev?: Uint16Array; head?: Uint16Array } | null;
}

interface DeflateState {
  strm: Stream;
  buffer: Uint8Array;
}

/** Deflate states by level, window bits, memory level and strategy. */
const deflateStates = new Map<string, DeflateState>();

/** The options of pako.deflate this file handles; anything else goes to pako as it is. */
export interface DeflateParams {
  level?: number;
  windowBits?: number;
  memLevel?: number;
  strategy?: number;
}

const PARAM_KEYS = new Set(['level', 'windowBits', 'memLevel', 'strategy']);

/** True when `options` asks for nothing but a zlib-wrapped stream with these parameters. */
export function isPlainDeflate(options: unknown): options is DeflateParams | undefined {
  if (options === undefined) return true;
  if (!options || typeof options !== 'object') return false;
  for (const [key, value] of Object.entries(options)) {
    if (!PARAM_KEYS.has(key) || (value !== undefined && typeof value !== 'number')) return false;
  }
  const bits = (options as DeflateParams).windowBits;
  // Raw (negative) and gzip (over 15) streams keep pako's own path.
  return bits === undefined || (bits >= 8 && bits <= 15);
}

function deflateStateFor(level: number, windowBits: number, memLevel: number, strategy: number): DeflateState {
  const key = `${level}/${windowBits}/${memLevel}/${strategy}`;
  let kept = deflateStates.get(key);
  if (!kept) {
    const strm = new ZStream() as Stream;
    const status = zlibDeflate.deflateInit2(strm, level, Z_DEFLATED, windowBits, memLevel, strategy);
    if (status !== Z_OK) throw new Error(strm.msg || `deflate set-up failed (${status})`);
    kept = { strm, buffer: new Uint8Array(OUTPUT_CHUNK) };
    deflateStates.set(key, kept);
  } else {
    zlibDeflate.deflateReset(kept.strm);
    // A fresh state starts from zeros: so does this one, whatever the last stream left.
    const state = kept.strm.state!;
    state.window?.fill(0);
    state.prev?.fill(0);
  }
  return kept;
}

/**
 * pako.deflate(data, options) for zlib-wrapped output (the options of
 * isPlainDeflate), with the state kept for the next call. Same bytes as
 * pako.deflate.
 */
export function deflateReusingState(data: Uint8Array, options: DeflateParams = {}): Uint8Array {
  const level = options.level ?? -1;
  const windowBits = options.windowBits ?? 15;
  const memLevel = options.memLevel ?? 8;
  const strategy = options.strategy ?? 0;
  const kept = deflateStateFor(level, windowBits, memLevel, strategy);
  const strm = kept.strm;
  strm.input = data;
  strm.next_in = 0;
  strm.avail_in = data.length;
  strm.output = kept.buffer;
  strm.next_out = 0;
  strm.avail_out = kept.buffer.length;
  const chunks: Uint8Array[] = [];
  try {
    for (;;) {
      const status = zlibDeflate.deflate(strm, Z_FINISH);
      if (status === Z_STREAM_END) break;
      if (status !== Z_OK) throw new Error(strm.msg || `deflate failed (${status})`);
      if (strm.avail_out === 0) {
        // The kept buffer is full: keep its bytes and carry on in a new one.
        chunks.push(strm.output!.slice(0, strm.next_out));
        strm.output = new Uint8Array(OUTPUT_CHUNK);
        strm.next_out = 0;
        strm.avail_out = OUTPUT_CHUNK;
      }
    }
    const last = strm.output!.slice(0, strm.next_out);
    if (chunks.length === 0) return last;
    chunks.push(last);
    return concatBytes(chunks);
  } catch (error) {
    // A state left half way is not used again.
    deflateStates.clear();
    throw error;
  } finally {
    strm.input = null;
    strm.output = null;
  }
}

let inflateStream: Stream | null = null;
const inflateOutput = { buffer: new Uint8Array(0) };

/**
 * Inflates zlib data handing out pieces of at most `chunkSize` bytes as they
 * come, as pako's Inflate with onData does; the pieces are views of one kept
 * buffer, valid only until `take` returns. Fails on damaged data, after
 * handing out what was inflated before it.
 */
export function inflateInPieces(data: Uint8Array, chunkSize: number, take: (chunk: Uint8Array) => void): void {
  if (!inflateStream) {
    const strm = new ZStream() as Stream;
    const status = zlibInflate.inflateInit2(strm, 15);
    if (status !== Z_OK) throw new Error(strm.msg || `inflate set-up failed (${status})`);
    inflateStream = strm;
  } else {
    zlibInflate.inflateReset(inflateStream);
    // pako's reset clears the window's size but keeps the window, and sizes it
    // only when it makes one: without this, nothing would be kept as history and
    // a distance past the current piece would fail.
    const state = inflateStream.state as { window: Uint8Array | null; wsize: number; wbits: number };
    if (state.window) state.wsize = 1 << state.wbits;
  }
  if (inflateOutput.buffer.length !== chunkSize) inflateOutput.buffer = new Uint8Array(chunkSize);
  const strm = inflateStream;
  strm.input = data;
  strm.next_in = 0;
  strm.avail_in = data.length;
  // The rounds of pako's Inflate.push(data, true): data cut short ends without a failure, as there.
  let allowBufError = false;
  try {
    for (;;) {
      strm.output = inflateOutput.buffer;
      strm.next_out = 0;
      strm.avail_out = chunkSize;
      let status = zlibInflate.inflate(strm, Z_NO_FLUSH);
      if (status === Z_BUF_ERROR && allowBufError) {
        status = Z_OK;
        allowBufError = false;
      }
      // What was inflated before damage is handed out before the failure.
      if (strm.next_out > 0) take(inflateOutput.buffer.subarray(0, strm.next_out));
      if (status !== Z_OK && status !== Z_STREAM_END) throw new Error(strm.msg || `inflate failed (${status})`);
      if (status === Z_STREAM_END) return;
      if (strm.avail_in === 0 && strm.avail_out === 0) allowBufError = true;
      else if (strm.avail_in === 0) return;
    }
  } catch (error) {
    inflateStream = null;
    throw error;
  } finally {
    strm.input = null;
    strm.output = null;
  }
}

/**
 * Makes pako.deflate use deflateReusingState for the calls it can answer the
 * same, so the PDF library's object and cross-reference streams (which it
 * deflates through pako) share the kept states. Once per module instance.
 */
export function installReusedDeflate(): void {
  const library = pako as typeof pako & { __statesKept?: boolean };
  if (library.__statesKept) return;
  const original = library.deflate;
  const replacement = (data: pako.Data, options?: pako.DeflateFunctionOptions) =>
    data instanceof Uint8Array && isPlainDeflate(options) ? deflateReusingState(data, options) : original(data, options);
  library.deflate = replacement as typeof pako.deflate;
  library.__statesKept = true;
}
