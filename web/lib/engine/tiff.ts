// TIFF decoding for images to PDF (neither web view decodes TIFF): every page
// (frame) of the file, as raw samples a PDF image can hold. Bilevel pages stay
// one bit a pixel; CMYK stays CMYK; everything else becomes 8-bit grey or RGB
// with an optional alpha. Decoding is done by utif2.
import * as UTIF from 'utif2';
import { PlainError } from './failures';
import { checkDecodedImageSize, LimitError } from './imageLimits';
import { canCarryDeflatedStrips, deflateStrips, StripOverflow, type DeflatedSamples } from './tiffDeflate';

export interface TiffFrame {
  width: number;
  height: number;
  /** Samples a row after another, rows padded to whole bytes (empty when `deflated` holds them). */
  samples: Uint8Array;
  /** The samples already as one zlib stream, rows with the TIFF predictor given. */
  deflated?: DeflatedSamples;
  colorSpace: 'DeviceGray' | 'DeviceRGB' | 'DeviceCMYK';
  bitsPerComponent: 1 | 8;
  /** True when a set bit (or 0 sample) means white: the PDF image needs an inverted decode. */
  invert: boolean;
  /** 8-bit alpha, one byte a pixel, when the frame is not fully opaque. */
  alpha?: Uint8Array;
  /** The frame's orientation tag, 1..8. */
  orientation: number;
}

/** A TIFF that cannot be decoded: a plain reason for the user. */
export class TiffError extends PlainError {}

// Compression schemes utif2 decodes: none, CCITT RLE, G3, G4, LZW, old and new
// JPEG, Deflate (two codes) and PackBits.
const SUPPORTED_COMPRESSION = new Set([1, 2, 3, 4, 5, 6, 7, 8, 32946, 32773]);

type Ifd = Record<string, unknown> & { width?: number; height?: number; data?: Uint8Array };

const tag = (ifd: Ifd, id: number): number[] | undefined => ifd[`t${id}`] as number[] | undefined;
const first = (ifd: Ifd, id: number, fallback: number): number => tag(ifd, id)?.[0] ?? fallback;

/**
 * Walks the chain of image directories before the decoder does: a chain that
 * points outside the file or back on itself is damage, not an endless file.
 */
function checkDirectoryChain(bytes: Uint8Array): void {
  const little = bytes[0] === 0x49;
  const view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
  const seen = new Set<number>();
  let offset = view.getUint32(4, little);
  while (offset !== 0) {
    if (seen.has(offset) || offset + 2 > bytes.length) throw new TiffError('the TIFF image is damaged');
    seen.add(offset);
    const count = view.getUint16(offset, little);
    const next = offset + 2 + count * 12;
    if (next + 4 > bytes.length) throw new TiffError('the TIFF image is damaged');
    offset = view.getUint32(next, little);
  }
  if (seen.size === 0) throw new TiffError('the TIFF image holds no picture');
}

function packGrey(rgba: Uint8Array, pixels: number): Uint8Array {
  const out = new Uint8Array(pixels);
  for (let i = 0; i < pixels; i++) out[i] = rgba[i * 4];
  return out;
}

function packRgb(rgba: Uint8Array, pixels: number): Uint8Array {
  const out = new Uint8Array(pixels * 3);
  for (let i = 0, o = 0; i < pixels; i++, o += 3) {
    out[o] = rgba[i * 4];
    out[o + 1] = rgba[i * 4 + 1];
    out[o + 2] = rgba[i * 4 + 2];
  }
  return out;
}

/** Grey, RGB and alpha planes from RGBA: grey when every pixel is grey, alpha only when some pixel is not opaque. */
export function planesFromRgba(rgba: Uint8Array, pixels: number): Pick<TiffFrame, 'samples' | 'colorSpace' | 'alpha'> {
  let grey = true;
  let opaque = true;
  for (let i = 0; i < pixels && (grey || opaque); i++) {
    const o = i * 4;
    if (rgba[o] !== rgba[o + 1] || rgba[o] !== rgba[o + 2]) grey = false;
    if (rgba[o + 3] !== 255) opaque = false;
  }
  let alpha: Uint8Array | undefined;
  if (!opaque) {
    alpha = new Uint8Array(pixels);
    for (let i = 0; i < pixels; i++) alpha[i] = rgba[i * 4 + 3];
  }
  return grey
    ? { samples: packGrey(rgba, pixels), colorSpace: 'DeviceGray', alpha }
    : { samples: packRgb(rgba, pixels), colorSpace: 'DeviceRGB', alpha };
}

/** Output bytes of one raw deflate stream, counted up to `limit` (then reading stops). */
async function inflatedLength(data: Uint8Array, limit: number): Promise<number> {
  let reader: ReadableStreamDefaultReader<Uint8Array>;
  try {
    reader = new Blob([data as BlobPart]).stream().pipeThrough(new DecompressionStream('deflate-raw')).getReader();
  } catch {
    return 0; // a platform without raw deflate streams: the decoder's own bound applies
  }
  let total = 0;
  try {
    for (;;) {
      const { done, value } = await reader.read();
      if (done) break;
      total += value.length;
      if (total > limit) break;
    }
  } catch {
    // Damage is for the decoder to report; only the size is wanted here.
  } finally {
    await reader.cancel().catch(() => undefined);
  }
  return total;
}

/**
 * Deflate strips and tiles are unpacked whole by the decoder: one that unpacks
 * to far more than its share of the picture is refused before it is.
 */
async function checkDeflateSizes(bytes: Uint8Array, ifd: Ifd): Promise<void> {
  const compression = first(ifd, 259, 1);
  if (compression !== 8 && compression !== 32946) return;
  const width = first(ifd, 256, 0);
  const height = first(ifd, 257, 0);
  const bitsPerPixel = first(ifd, 258, 1) * first(ifd, 277, 1);
  const tiled = tag(ifd, 322) !== undefined;
  const share = tiled
    ? Math.ceil((first(ifd, 322, 0) * bitsPerPixel) / 8) * first(ifd, 323, 0)
    : Math.ceil((width * bitsPerPixel) / 8) * Math.min(first(ifd, 278, height), height);
  const offsets = tag(ifd, tiled ? 324 : 273) ?? [];
  const counts = tag(ifd, tiled ? 325 : 279) ?? [];
  const limit = share + 65_536;
  for (let i = 0; i < offsets.length; i++) {
    const start = offsets[i] + 2; // past the zlib header, as the decoder reads it
    const end = Math.min(bytes.length, offsets[i] + (counts[i] ?? 0));
    if (end <= start) continue;
    if ((await inflatedLength(bytes.subarray(start, end), limit)) > limit) {
      throw new TiffError('the TIFF image is damaged (its data unpacks to more than the picture holds)');
    }
  }
}

/** Each byte's bits in the opposite order. */
const REVERSED_BITS = Uint8Array.from({ length: 256 }, (_, b) => {
  let r = 0;
  for (let i = 0; i < 8; i++) r |= ((b >> i) & 1) << (7 - i);
  return r;
});

/**
 * The buffer a frame is decoded from. FillOrder 2 stores each byte's pixels
 * lowest bit first; the decoder heeds it only for its fax codings, so for any
 * other coding the frame's strips or tiles are turned round in a copy of the file.
 */
function frameSource(buffer: ArrayBuffer, ifd: Ifd): ArrayBuffer {
  if (first(ifd, 266, 1) !== 2 || [2, 3, 4].includes(first(ifd, 259, 1))) return buffer;
  const copy = new Uint8Array(buffer.slice(0));
  const tiled = tag(ifd, 324) !== undefined;
  const offsets = tag(ifd, tiled ? 324 : 273) ?? [];
  const counts = tag(ifd, tiled ? 325 : 279) ?? [];
  for (let i = 0; i < offsets.length; i++) {
    const end = Math.min(copy.length, offsets[i] + (counts[i] ?? 0));
    for (let at = offsets[i]; at < end; at++) copy[at] = REVERSED_BITS[copy[at]];
  }
  return copy.buffer;
}

function decodeFrame(buffer: ArrayBuffer, ifd: Ifd): TiffFrame {
  const width = first(ifd, 256, 0);
  const height = first(ifd, 257, 0);
  if (!(width > 0 && height > 0)) throw new TiffError('the TIFF image is damaged');
  const compression = first(ifd, 259, 1);
  if (!SUPPORTED_COMPRESSION.has(compression)) {
    throw new TiffError(`this TIFF compression (${compression}) cannot be read`);
  }
  if (first(ifd, 284, 1) === 2) throw new TiffError('TIFF images stored in separate colour planes cannot be read');
  const samplesPerPixel = first(ifd, 277, 1);
  const bits = first(ifd, 258, 1);
  const photometric = first(ifd, 262, samplesPerPixel >= 3 ? 2 : 1);
  const orientation = first(ifd, 274, 1);
  const bilevel = bits === 1 && samplesPerPixel === 1 && (photometric === 0 || photometric === 1);
  const cmyk = photometric === 5 && (bits === 8 || bits === 16) && samplesPerPixel >= 4;
  checkDecodedImageSize(width, height, bilevel ? 1 / 8 : 4);

  UTIF.decodeImage(buffer, ifd as unknown as UTIF.IFD);
  const data = ifd.data;
  const rowBytes = Math.ceil((width * bits * samplesPerPixel) / 8);
  if (!data || data.length < rowBytes * height) throw new TiffError('the TIFF image is damaged');

  if (bilevel) {
    return {
      width,
      height,
      samples: data.subarray(0, rowBytes * height),
      colorSpace: 'DeviceGray',
      bitsPerComponent: 1,
      invert: photometric === 0,
      orientation: orientation >= 1 && orientation <= 8 ? orientation : 1,
    };
  }
  if (cmyk) {
    // Kept as CMYK, 8 bits a sample (the high byte of 16: the decoder leaves
    // 16-bit samples little-endian); a fifth sample marked as alpha becomes the mask.
    const pixels = width * height;
    const step = bits / 8;
    const hi = step - 1;
    const hasAlpha = samplesPerPixel >= 5 && [1, 2].includes(first(ifd, 338, 0));
    if (step === 1 && samplesPerPixel === 4) {
      return { width, height, samples: data.subarray(0, pixels * 4), colorSpace: 'DeviceCMYK', bitsPerComponent: 8, invert: false, orientation };
    }
    const samples = new Uint8Array(pixels * 4);
    const alpha = hasAlpha ? new Uint8Array(pixels) : undefined;
    const stride = samplesPerPixel * step;
    for (let i = 0; i < pixels; i++) {
      const at = i * stride;
      for (let c = 0; c < 4; c++) samples[i * 4 + c] = data[at + c * step + hi];
      if (alpha) alpha[i] = data[at + 4 * step + hi];
    }
    const opaque = !alpha || alpha.every((a) => a === 255);
    return {
      width,
      height,
      samples,
      colorSpace: 'DeviceCMYK',
      bitsPerComponent: 8,
      invert: false,
      orientation,
      ...(opaque ? {} : { alpha }),
    };
  }
  // 8-bit RGB or grey (black is zero) without extra samples is already what a
  // PDF image holds: kept as decoded, with no RGBA copy (which took a
  // 144-million-pixel page from 0.4 GB of samples to 1.5 GB more).
  const plainRgb = photometric === 2 && samplesPerPixel === 3;
  const plainGrey = photometric === 1 && samplesPerPixel === 1;
  if (bits === 8 && (plainRgb || plainGrey) && compression !== 6 && compression !== 7) {
    return {
      width,
      height,
      samples: data.subarray(0, rowBytes * height),
      colorSpace: plainRgb ? 'DeviceRGB' : 'DeviceGray',
      bitsPerComponent: 8,
      invert: false,
      orientation: orientation >= 1 && orientation <= 8 ? orientation : 1,
    };
  }
  let rgba: Uint8Array;
  try {
    rgba = UTIF.toRGBA8(ifd as unknown as UTIF.IFD);
  } catch {
    throw new TiffError('this kind of TIFF image cannot be read');
  }
  const planes = planesFromRgba(rgba, width * height);
  return { width, height, ...planes, bitsPerComponent: 8, invert: false, orientation };
}

/** A frame of Deflate strips carried over compressed (see tiffDeflate.ts); null for any other frame. */
function carriedFrame(bytes: Uint8Array, ifd: Ifd): TiffFrame | null {
  const read = (id: number, fallback: number) => first(ifd, id, fallback);
  const values = (id: number) => tag(ifd, id);
  if (!canCarryDeflatedStrips(read, values)) return null;
  const orientation = first(ifd, 274, 1);
  return {
    width: first(ifd, 256, 0),
    height: first(ifd, 257, 0),
    samples: new Uint8Array(0),
    deflated: deflateStrips(bytes, read, values),
    colorSpace: first(ifd, 277, 1) === 3 ? 'DeviceRGB' : 'DeviceGray',
    bitsPerComponent: 8,
    invert: false,
    orientation: orientation >= 1 && orientation <= 8 ? orientation : 1,
  };
}

/**
 * Every page of a TIFF file, decoded lazily one at a time; reduced-resolution
 * copies (thumbnails) are skipped. Fails with a TiffError, or the LimitError of
 * a page over the size caps.
 */
export async function* decodeTiffFrames(bytes: Uint8Array): AsyncGenerator<TiffFrame> {
  // The decoder reads tag values straight from the buffer: hand it one of its own.
  const buffer = bytes.byteOffset === 0 && bytes.byteLength === bytes.buffer.byteLength ? (bytes.buffer as ArrayBuffer) : bytes.slice().buffer;
  const own = new Uint8Array(buffer);
  checkDirectoryChain(own);
  let ifds: Ifd[];
  try {
    ifds = UTIF.decode(buffer) as unknown as Ifd[];
  } catch {
    throw new TiffError('the TIFF image is damaged');
  }
  const pages = ifds.filter((ifd) => tag(ifd, 256) && (first(ifd, 254, 0) & 1) === 0);
  if (pages.length === 0) throw new TiffError('the TIFF image holds no picture');
  for (const ifd of pages) {
    let frame: TiffFrame;
    try {
      checkDecodedImageSize(first(ifd, 256, 0), first(ifd, 257, 0), first(ifd, 258, 1) === 1 ? 1 / 8 : 4);
      const carried = carriedFrame(own, ifd);
      if (carried) {
        frame = carried;
      } else {
        await checkDeflateSizes(own, ifd);
        frame = decodeFrame(frameSource(buffer, ifd), ifd);
      }
    } catch (error) {
      if (error instanceof TiffError || error instanceof LimitError) throw error;
      if (error instanceof StripOverflow) throw new TiffError('the TIFF image is damaged (its data unpacks to more than the picture holds)', { cause: error });
      throw new TiffError('the TIFF image is damaged', { cause: error });
    }
    yield frame;
    ifd.data = undefined; // frees the decoded samples once the page is made
  }
}
