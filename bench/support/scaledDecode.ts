// JPEG decoding at a reduced size in WebAssembly (libjpeg-turbo's TurboJPEG
// interface, from @cwasm/jpeg-turbo). libjpeg can scale while it decodes: at
// M/8 of the full size the inverse DCT works on fewer coefficients, so a
// decode to 3/8 or 1/4 costs a fraction of a full decode and already does most
// of the averaging a downscale needs. Everything runs on the calling thread on
// plain byte arrays.

/** TurboJPEG pixel formats and flags used here. */
const TJPF_GRAY = 6;
const TJPF_RGBA = 7;
const TJFLAG_STOPONWARNING = 8192;
const TJCS_GRAY = 2;
const TJCS_CMYK = 3;
const TJCS_YCCK = 4;

interface TurboExports {
  memory: WebAssembly.Memory;
  malloc(size: number): number;
  free(pointer: number): void;
  tjInitDecompress(): number;
  tjDestroy(handle: number): number;
  tjDecompressHeader3(handle: number, buf: number, size: number, w: number, h: number, subsamp: number, colorspace: number): number;
  tjDecompress2(handle: number, buf: number, size: number, dst: number, w: number, pitch: number, h: number, format: number, flags: number): number;
}

class TurboFailure extends Error {}

// The module is built without a C library's I/O: libjpeg's error exit
// (longjmp) and its message printing (fd_write) end the call by throwing.
// After that the instance's stack and heap are in no known state, so the
// instance is thrown away and the next call makes a new one.
const IMPORTS: WebAssembly.Imports = {
  env: {
    setjmp: () => 0,
    longjmp: () => {
      throw new TurboFailure('libjpeg error');
    },
  },
  wasi_snapshot_preview1: Object.fromEntries(
    ['proc_exit', 'environ_sizes_get', 'environ_get', 'fd_close', 'fd_seek', 'fd_write'].map((name) => [
      name,
      name === 'environ_sizes_get'
        ? () => 0
        : () => {
            throw new TurboFailure(`libjpeg called ${name}`);
          },
    ]),
  ),
};

/** A picture decoded at `scale` eighths of its full size. */
export interface ScaledPicture {
  width: number;
  height: number;
  /** 1 (gray data, one byte a pixel) or 4 (RGBA, alpha 255). */
  channels: 1 | 4;
  data: Uint8ClampedArray<ArrayBuffer>;
  /** Eighths of the full size: 1..8. */
  scale: number;
}

export interface ScaledDecoder {
  /**
   * Decodes the JPEG at the smallest M/8 scale whose size is at least
   * `minWidth` × `minHeight` (full size when none is). Gray data come out as
   * one channel, everything else as RGBA. Null when the data cannot be
   * decoded, carry CMYK, or the decoder warns about them (a premature end, a
   * corrupt segment: libjpeg would fill the missing part with gray).
   */
  decode(bytes: Uint8Array, minWidth: number, minHeight: number): Promise<ScaledPicture | null>;
}

/** The size libjpeg gives at `scale` eighths (it rounds up). */
export function scaledDimension(size: number, scale: number): number {
  return Math.ceil((size * scale) / 8);
}

/** The smallest M (1..8) with the M/8 size at least the minimum on both sides. */
export function decodeScale(width: number, height: number, minWidth: number, minHeight: number): number {
  for (let m = 1; m < 8; m++) {
    if (scaledDimension(width, m) >= minWidth && scaledDimension(height, m) >= minHeight) return m;
  }
  return 8;
}

export function scaledDecoder(module: WebAssembly.Module): ScaledDecoder {
  let instance: Promise<TurboExports> | undefined;
  const exportsOf = () => {
    instance ??= WebAssembly.instantiate(module, IMPORTS).then((i) => i.exports as unknown as TurboExports);
    return instance;
  };
  return {
    async decode(bytes, minWidth, minHeight) {
      const turbo = await exportsOf();
      try {
        return decodeWith(turbo, bytes, minWidth, minHeight);
      } catch (error) {
        instance = undefined;
        if (error instanceof TurboFailure || error instanceof WebAssembly.RuntimeError) return null;
        throw error;
      }
    },
  };
}

function decodeWith(turbo: TurboExports, bytes: Uint8Array, minWidth: number, minHeight: number): ScaledPicture | null {
  const input = turbo.malloc(bytes.length);
  const header = turbo.malloc(16);
  const handle = turbo.tjInitDecompress();
  const held = { output: 0 };
  // A throw leaves the instance to be dropped whole: nothing in it is called
  // again, so the clean-up below runs only after a normal return.
  const result = input && header && handle ? decodeInto(turbo, handle, input, bytes, header, held, minWidth, minHeight) : null;
  if (handle) turbo.tjDestroy(handle);
  if (held.output) turbo.free(held.output);
  if (header) turbo.free(header);
  if (input) turbo.free(input);
  return result;
}

function decodeInto(
  turbo: TurboExports,
  handle: number,
  input: number,
  bytes: Uint8Array,
  header: number,
  held: { output: number },
  minWidth: number,
  minHeight: number,
): ScaledPicture | null {
  new Uint8Array(turbo.memory.buffer, input, bytes.length).set(bytes);
  if (turbo.tjDecompressHeader3(handle, input, bytes.length, header, header + 4, header + 8, header + 12) !== 0) return null;
  const [width, height, , colorspace] = new Int32Array(turbo.memory.buffer, header, 4);
  if (colorspace === TJCS_CMYK || colorspace === TJCS_YCCK || width <= 0 || height <= 0) return null;
  const scale = decodeScale(width, height, minWidth, minHeight);
  const [w, h] = [scaledDimension(width, scale), scaledDimension(height, scale)];
  const channels = colorspace === TJCS_GRAY ? 1 : 4;
  const size = w * h * channels;
  held.output = turbo.malloc(size);
  if (!held.output) return null;
  const format = channels === 1 ? TJPF_GRAY : TJPF_RGBA;
  if (turbo.tjDecompress2(handle, input, bytes.length, held.output, w, w * channels, h, format, TJFLAG_STOPONWARNING) !== 0) return null;
  // Copied out of the module's memory: the answer must outlive the next call.
  const data = new Uint8ClampedArray(size);
  data.set(new Uint8Array(turbo.memory.buffer, held.output, size));
  return { width: w, height: h, channels, data, scale };
}
