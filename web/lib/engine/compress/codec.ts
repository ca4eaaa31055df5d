// Re-encoding one image as JPEG. Where the platform can scale a decoded JPEG
// itself (createImageBitmap and OffscreenCanvas), JPEG data are decoded,
// halved step by step and encoded without their pixels ever reaching script.
// Otherwise, and for raw samples, the pixels are scaled down by area averaging
// (resample.ts) and encoded by the platform's codec: createImageBitmap (or an
// image element) to decode, OffscreenCanvas (or a canvas element) to read
// pixels and encode.
import { readJpegInfo, withoutExif } from './jpegHeaders';
import { AreaScaler } from './resample';
import { targetPixels } from './samples';

/** Colour spaces of decoded Flate samples that the re-encoder turns into RGB. */
export type SampleColorSpace = 'DeviceRGB' | 'DeviceGray' | 'DeviceCMYK';

/** Decoded Flate samples handed to the re-encoder. */
export interface RawImageLayout {
  width: number;
  height: number;
  /** Colour-space name without its slash. */
  colorSpace: string;
}

export interface ReencodedImage {
  bytes: Uint8Array;
  width: number;
  height: number;
}

/** Pixels at their own size: RGBA, alpha 255. */
export interface RgbaPicture {
  width: number;
  height: number;
  data: Uint8ClampedArray<ArrayBuffer>;
}

/** A decoded JPEG whose pixels are read out in strips of rows. */
export interface DecodedJpeg {
  width: number;
  height: number;
  /** Hands every row, top to bottom, to `visit` as RGBA in strips of `rows` rows. */
  readRows(visit: (rgba: Uint8ClampedArray, rows: number) => void): Promise<void>;
  release?(): void;
}

/**
 * The platform's JPEG decoder and encoder. The browser's is built on
 * createImageBitmap and OffscreenCanvas; tests in Node pass their own.
 */
export interface JpegCodec {
  /** Decodes JPEG bytes at their own size; null (or a rejection) when they cannot be decoded. */
  decodeJpeg(bytes: Uint8Array): Promise<DecodedJpeg | null>;
  /** Encodes the pixels as JPEG at the given quality (0..1); null when the platform gives no encoded data. */
  encodeJpeg(picture: RgbaPicture, quality: number): Promise<Uint8Array | null>;
  /**
   * Decodes JPEG data of the given size, scales them to width × height and
   * encodes the result at the quality (0..1), all on the platform's side.
   * Optional: without it the pixels are read out and averaged in script.
   */
  scaleJpeg?(bytes: Uint8Array, source: { width: number; height: number }, width: number, height: number, quality: number): Promise<Uint8Array | null>;
}

/** A JPEG whose long side is within this factor of the target is kept as it is. */
const KEEP_JPEG_FACTOR = 1.05;

/**
 * Re-encodes one image as JPEG no longer than the target's long side. With a
 * layout the bytes are raw samples (always re-encoded, never enlarged);
 * without one they are JPEG data, kept (null) when already small enough.
 * Answers null when the image stays as it is. Encoding failures propagate.
 */
export async function reencodeAsJpeg(
  bytes: Uint8Array,
  targetDpi: number,
  quality: number,
  layout?: RawImageLayout,
  codec: JpegCodec | null = platformJpegCodec(),
): Promise<ReencodedImage | null> {
  if (!codec) return null;
  const target = targetPixels(targetDpi);
  let source: { width: number; height: number };
  if (layout) {
    source = layout;
  } else {
    const info = readJpegInfo(bytes);
    if (!info) return null;
    // Small enough already: not even decoded.
    if (target <= 0 || Math.max(info.width, info.height) <= KEEP_JPEG_FACTOR * target) return null;
    source = info;
  }
  const { width, height } = scaledSize(source.width, source.height, target);

  if (!layout && codec.scaleJpeg) {
    let encoded: Uint8Array | null;
    try {
      encoded = await codec.scaleJpeg(withoutExif(bytes), source, width, height, quality);
    } catch {
      return null;
    }
    return encoded ? { bytes: encoded, width, height } : null;
  }

  let picture: RgbaPicture | null;
  try {
    picture = layout ? scaledSamples(bytes, layout, width, height) : await scaledJpeg(bytes, codec, width, height);
  } catch {
    return null;
  }
  if (!picture) return null;
  const encoded = await codec.encodeJpeg(picture, quality);
  if (!encoded) return null;
  return { bytes: encoded, width, height };
}

/** The size a picture is drawn at: its long side at most `target` (never enlarged). */
function scaledSize(width: number, height: number, target: number): { width: number; height: number } {
  const scale = target <= 0 ? 1 : Math.min(1, target / Math.max(width, height));
  return { width: Math.max(1, Math.round(width * scale)), height: Math.max(1, Math.round(height * scale)) };
}

/**
 * Stored JPEG data decoded as a PDF viewer shows them (EXIF orientation
 * removed) and scaled to width × height. The decoded size must be the frame
 * header's, else nothing is answered.
 */
async function scaledJpeg(bytes: Uint8Array, codec: JpegCodec, width: number, height: number): Promise<RgbaPicture | null> {
  const info = readJpegInfo(bytes);
  if (!info) return null;
  const decoded = await codec.decodeJpeg(withoutExif(bytes));
  if (!decoded) return null;
  try {
    if (decoded.width !== info.width || decoded.height !== info.height) return null;
    // One-component data decode to equal red, green and blue: one channel is read.
    const scaler = new AreaScaler(info.width, info.height, width, height, info.components === 1);
    await decoded.readRows((rgba, rows) => scaler.push(rgba, 4, rows));
    return { width, height, data: scaler.result() };
  } finally {
    decoded.release?.();
  }
}

/** Raw samples scaled to width × height; null for a colour space the re-encoder does not take. */
function scaledSamples(samples: Uint8Array, layout: RawImageLayout, width: number, height: number): RgbaPicture | null {
  const space = layout.colorSpace as SampleColorSpace;
  const channels = SAMPLE_CHANNELS[space];
  if (!channels) return null;
  const scaler = new AreaScaler(layout.width, layout.height, width, height, space === 'DeviceGray');
  if (space === 'DeviceCMYK') {
    // Converted before averaging: the conversion is not linear.
    const rgba = rgbaFromSamples(samples, layout)!;
    scaler.push(rgba.data, 4, layout.height);
  } else {
    const rows = Math.min(layout.height, Math.floor(samples.length / (layout.width * channels)));
    scaler.push(samples, channels as 1 | 3, rows);
  }
  return { width, height, data: scaler.result() };
}

/** RGBA pixels (alpha 255) from 8-bit RGB, gray or CMYK samples; null for any other colour space. */
export function rgbaFromSamples(samples: Uint8Array, layout: RawImageLayout): RgbaPicture | null {
  const channels = SAMPLE_CHANNELS[layout.colorSpace as SampleColorSpace];
  if (!channels) return null;
  const pixels = layout.width * layout.height;
  const data = new Uint8ClampedArray(pixels * 4);
  const available = Math.min(pixels, Math.floor(samples.length / channels));
  if (channels === 3) {
    for (let p = 0; p < available; p++) {
      data[p * 4] = samples[p * 3];
      data[p * 4 + 1] = samples[p * 3 + 1];
      data[p * 4 + 2] = samples[p * 3 + 2];
    }
  } else if (channels === 1) {
    for (let p = 0; p < available; p++) {
      const v = samples[p];
      data[p * 4] = v;
      data[p * 4 + 1] = v;
      data[p * 4 + 2] = v;
    }
  } else {
    cmykToRgba(samples, data, available);
  }
  for (let p = 0; p < pixels; p++) data[p * 4 + 3] = 255;
  return { width: layout.width, height: layout.height, data };
}

const SAMPLE_CHANNELS: Record<SampleColorSpace, number> = { DeviceRGB: 3, DeviceGray: 1, DeviceCMYK: 4 };

/**
 * The RGB colour of each corner of the CMYK cube (C, M, Y, K each 0 or 1, C
 * the highest bit), as PDF renderers show full inks: measured from pdftoppm's
 * rendering of DeviceCMYK patches. Between the corners the colour is
 * interpolated multilinearly, which reproduces that rendering within one level.
 */
const CMYK_CORNERS: readonly (readonly [number, number, number])[] = [
  [255, 255, 255], [35, 31, 32], [255, 241, 0], [27, 26, 0],
  [236, 0, 139], [36, 0, 0], [236, 27, 36], [33, 0, 0],
  [0, 172, 239], [0, 14, 36], [0, 166, 79], [0, 18, 0],
  [46, 49, 145], [0, 0, 1], [54, 54, 56], [0, 0, 0],
];

/** Converts `pixels` CMYK samples into the RGB bytes of RGBA pixels (alpha untouched). */
export function cmykToRgba(samples: Uint8Array, out: Uint8ClampedArray, pixels: number): void {
  // Corner colours as numbers, indexed [cmy corner][k][channel].
  const corner = new Float64Array(8 * 2 * 3);
  for (let cmy = 0; cmy < 8; cmy++)
    for (let k = 0; k < 2; k++)
      for (let ch = 0; ch < 3; ch++) corner[(cmy * 2 + k) * 3 + ch] = CMYK_CORNERS[cmy * 2 + k][ch];
  const atK = new Float64Array(8 * 3);
  for (let p = 0; p < pixels; p++) {
    const c = samples[p * 4] / 255;
    const m = samples[p * 4 + 1] / 255;
    const y = samples[p * 4 + 2] / 255;
    const k = samples[p * 4 + 3] / 255;
    for (let i = 0; i < 24; i++) {
      const cmy = (i / 3) | 0;
      const ch = i % 3;
      const a = corner[(cmy * 2) * 3 + ch];
      atK[i] = a + (corner[(cmy * 2 + 1) * 3 + ch] - a) * k;
    }
    for (let ch = 0; ch < 3; ch++) {
      // Corners ordered c m y as bits 2 1 0.
      const y0 = atK[0 * 3 + ch] + (atK[1 * 3 + ch] - atK[0 * 3 + ch]) * y;
      const y1 = atK[2 * 3 + ch] + (atK[3 * 3 + ch] - atK[2 * 3 + ch]) * y;
      const y2 = atK[4 * 3 + ch] + (atK[5 * 3 + ch] - atK[4 * 3 + ch]) * y;
      const y3 = atK[6 * 3 + ch] + (atK[7 * 3 + ch] - atK[6 * 3 + ch]) * y;
      const m0 = y0 + (y1 - y0) * m;
      const m1 = y2 + (y3 - y2) * m;
      out[p * 4 + ch] = Math.round(m0 + (m1 - m0) * c);
    }
  }
}

// ---------------------------------------------------------------------------
// The platform's codec

function hasDocument(): boolean {
  return typeof document !== 'undefined' && document !== null;
}

function hasOffscreenCanvas(): boolean {
  return typeof OffscreenCanvas !== 'undefined';
}

/** The browser's codec, or null where the thread has neither a document nor OffscreenCanvas. */
export function platformJpegCodec(): JpegCodec | null {
  if (!hasDocument() && !hasOffscreenCanvas()) return null;
  return typeof createImageBitmap === 'function' && hasOffscreenCanvas() ? scalingJpegCodec : browserJpegCodec;
}

type AnyCanvas = OffscreenCanvas | HTMLCanvasElement;
type AnyContext = OffscreenCanvasRenderingContext2D | CanvasRenderingContext2D;

function newCanvas(width: number, height: number): AnyCanvas {
  if (hasOffscreenCanvas()) return new OffscreenCanvas(width, height);
  const canvas = document.createElement('canvas');
  canvas.width = width;
  canvas.height = height;
  return canvas;
}

/** Rows read out of a decoded picture at a time. */
const STRIP_ROWS = 256;

const browserJpegCodec: JpegCodec = {
  async decodeJpeg(bytes) {
    const blob = new Blob([bytes as BlobPart], { type: 'image/jpeg' });
    let source: CanvasImageSource;
    let width: number;
    let height: number;
    let release: (() => void) | undefined;
    // A PDF viewer shows the samples as stored: no colour profile inside the JPEG applied.
    if (typeof createImageBitmap === 'function') {
      const bitmap = await createImageBitmap(blob, { colorSpaceConversion: 'none' });
      [source, width, height, release] = [bitmap, bitmap.width, bitmap.height, () => bitmap.close()];
    } else if (hasDocument()) {
      // Loaded only here: the helper workers (reencode.worker.ts) never need the PDF library.
      const { loadImageElement } = await import('../pdfDocument');
      const image = await loadImageElement(blob);
      [source, width, height] = [image, image.naturalWidth, image.naturalHeight];
    } else {
      return null;
    }
    return {
      width,
      height,
      release,
      async readRows(visit) {
        const rows = Math.min(STRIP_ROWS, height);
        const canvas = newCanvas(width, rows);
        const ctx = canvas.getContext('2d', { willReadFrequently: true }) as AnyContext | null;
        if (!ctx) throw new Error('no 2D context for reading pixels');
        for (let y = 0; y < height; y += rows) {
          const count = Math.min(rows, height - y);
          ctx.clearRect(0, 0, width, rows);
          ctx.drawImage(source, 0, -y);
          visit(ctx.getImageData(0, 0, width, count).data, count);
        }
      },
    };
  },

  async encodeJpeg(picture, quality) {
    const canvas = newCanvas(picture.width, picture.height);
    const ctx = canvas.getContext('2d') as AnyContext | null;
    if (!ctx) return null;
    ctx.putImageData(new ImageData(picture.data, picture.width, picture.height), 0, 0);
    const blob = await canvasToJpeg(canvas, quality);
    if (!blob) return null;
    return new Uint8Array(await blob.arrayBuffer());
  },
};

/**
 * JPEG data scaled by the platform. The decoder makes the first step, to
 * half the size, and the canvas halves again while the target is at most half
 * of what is there: a bilinear draw at exactly half size averages each 2 × 2
 * block, so the chain comes close to an area average without the cost of
 * reading the full-size pixels back. The last draw, less than halving,
 * reaches the target. A target more than half the source is decoded to it at
 * once. Where the platform has an image decoder that takes a desired size
 * (WebCodecs), the half-size step is the JPEG decoder's own reduced decode,
 * which skips most of the full-size work.
 */
async function scaleJpegOnCanvas(
  bytes: Uint8Array,
  source: { width: number; height: number },
  width: number,
  height: number,
  quality: number,
): Promise<Uint8Array | null> {
  const halve = (w: number, h: number) => w / 2 >= width && h / 2 >= height;
  let w = source.width;
  let h = source.height;
  const first = halve(w, h);
  [w, h] = first ? [Math.round(w / 2), Math.round(h / 2)] : [width, height];
  let current: ImageBitmap | VideoFrame | OffscreenCanvas;
  const frame = first ? await reducedDecode(bytes, w, h) : null;
  if (frame) {
    current = frame;
    [w, h] = [frame.displayWidth, frame.displayHeight];
  } else {
    // As a PDF viewer shows the samples: no colour profile inside the JPEG applied.
    current = await createImageBitmap(new Blob([bytes as BlobPart], { type: 'image/jpeg' }), {
      colorSpaceConversion: 'none',
      resizeWidth: w,
      resizeHeight: h,
      resizeQuality: first ? 'low' : 'medium',
    });
  }
  const step = (toWidth: number, toHeight: number, smoothing: ImageSmoothingQuality): OffscreenCanvas => {
    const canvas = new OffscreenCanvas(toWidth, toHeight);
    const ctx = canvas.getContext('2d');
    if (!ctx) throw new Error('no 2D context for scaling');
    ctx.imageSmoothingEnabled = true;
    ctx.imageSmoothingQuality = smoothing;
    ctx.drawImage(current, 0, 0, w, h, 0, 0, toWidth, toHeight);
    // What was drawn from is given back at once, not when collected.
    release(current);
    [w, h] = [toWidth, toHeight];
    return canvas;
  };
  try {
    while (halve(w, h)) current = step(Math.round(w / 2), Math.round(h / 2), 'low');
    const target = w === width && h === height && current instanceof OffscreenCanvas ? current : step(width, height, 'medium');
    current = target;
    const blobOut = await target.convertToBlob({ type: 'image/jpeg', quality });
    return new Uint8Array(await blobOut.arrayBuffer());
  } finally {
    release(current);
  }
}

function release(picture: ImageBitmap | VideoFrame | OffscreenCanvas): void {
  if (hasOffscreenCanvas() && picture instanceof OffscreenCanvas) [picture.width, picture.height] = [0, 0];
  else (picture as ImageBitmap | VideoFrame).close();
}

/**
 * The JPEG decoded at no less than width × height by a decoder that scales
 * while it decodes (WebCodecs' ImageDecoder and its desired size), or null
 * where there is none or it cannot (the caller decodes another way).
 */
async function reducedDecode(bytes: Uint8Array, width: number, height: number): Promise<VideoFrame | null> {
  if (typeof ImageDecoder === 'undefined') return null;
  let decoder: ImageDecoder | undefined;
  try {
    decoder = new ImageDecoder({ data: bytes, type: 'image/jpeg', colorSpaceConversion: 'none', desiredWidth: width, desiredHeight: height });
    const { image } = await decoder.decode();
    // A decoder that gave less than asked would lose detail the target keeps.
    if (image.displayWidth < width || image.displayHeight < height) {
      image.close();
      return null;
    }
    return image;
  } catch {
    return null;
  } finally {
    decoder?.close();
  }
}

const scalingJpegCodec: JpegCodec = { ...browserJpegCodec, scaleJpeg: scaleJpegOnCanvas };

function isOffscreen(canvas: AnyCanvas): canvas is OffscreenCanvas {
  return hasOffscreenCanvas() && canvas instanceof OffscreenCanvas;
}

function canvasToJpeg(canvas: AnyCanvas, quality: number): Promise<Blob | null> {
  if (isOffscreen(canvas)) {
    return canvas.convertToBlob({ type: 'image/jpeg', quality });
  }
  return new Promise((resolve) => (canvas as HTMLCanvasElement).toBlob(resolve, 'image/jpeg', quality));
}
