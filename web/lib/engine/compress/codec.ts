// Re-encoding one image as JPEG, and the platform's codec: createImageBitmap
// (or an image element) to decode, OffscreenCanvas (or a canvas element) to
// draw and encode.
import { loadImageElement } from '../pdfDocument';
import { readJpegInfo, withoutExif } from './jpegHeaders';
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

/** A picture ready to be drawn: a decoded JPEG (platform bitmap) or raw RGBA pixels. */
export type CodecPicture =
  | { kind: 'decoded'; width: number; height: number; source: unknown; release?: () => void }
  | { kind: 'rgba'; width: number; height: number; data: Uint8ClampedArray<ArrayBuffer> };

/**
 * The platform's picture decoder and JPEG encoder. The browser's is built on
 * createImageBitmap and OffscreenCanvas; tests in Node pass their own.
 */
export interface JpegCodec {
  /**
   * Decodes JPEG bytes; null (or a rejection) when they cannot be decoded.
   * With `size` the decoder may answer the picture already scaled to that
   * size (decoding at the target size is much cheaper than decoding whole);
   * otherwise, or when it cannot, at the frame's own size.
   */
  decodeJpeg(bytes: Uint8Array, size?: { width: number; height: number }): Promise<CodecPicture | null>;
  /**
   * Draws the picture scaled into width × height and encodes it as JPEG at the
   * given quality (0..1); null when the platform gives no encoded data.
   */
  encodeJpeg(picture: CodecPicture, width: number, height: number, quality: number): Promise<Uint8Array | null>;
}

/** A JPEG whose long side is within this factor of the target is kept as it is. */
const KEEP_JPEG_FACTOR = 1.05;

/**
 * Re-encodes one image as JPEG no longer than the target's long side. With a
 * layout the bytes are raw samples (always re-encoded, never enlarged);
 * without one they are JPEG data, kept (null) when already small enough.
 * Answers null when the image stays as it is. Drawing and encoding failures
 * propagate.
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

  let picture: CodecPicture | null;
  try {
    picture = layout ? rgbaFromSamples(bytes, layout) : await decodeStoredJpeg(bytes, codec, { width, height });
  } catch {
    return null;
  }
  if (!picture) return null;
  try {
    const encoded = await codec.encodeJpeg(picture, width, height, quality);
    if (!encoded) return null;
    return { bytes: encoded, width, height };
  } finally {
    if (picture.kind === 'decoded') picture.release?.();
  }
}

/** The size a picture is drawn at: its long side at most `target` (never enlarged). */
function scaledSize(width: number, height: number, target: number): { width: number; height: number } {
  const scale = target <= 0 ? 1 : Math.min(1, target / Math.max(width, height));
  return { width: Math.max(1, Math.round(width * scale)), height: Math.max(1, Math.round(height * scale)) };
}

/**
 * Decodes stored JPEG data as a PDF viewer shows it: EXIF orientation removed,
 * and the decoded size must be the frame header's (or the size asked for),
 * else nothing is answered.
 */
async function decodeStoredJpeg(
  bytes: Uint8Array,
  codec: JpegCodec,
  size: { width: number; height: number },
): Promise<CodecPicture | null> {
  const info = readJpegInfo(bytes);
  if (!info) return null;
  const picture = await codec.decodeJpeg(withoutExif(bytes), size);
  if (!picture) return null;
  const whole = picture.width === info.width && picture.height === info.height;
  const scaled = picture.width === size.width && picture.height === size.height;
  if (!whole && !scaled) {
    if (picture.kind === 'decoded') picture.release?.();
    return null;
  }
  return picture;
}

/** RGBA pixels (alpha 255) from 8-bit RGB, gray or CMYK samples; null for any other colour space. */
export function rgbaFromSamples(samples: Uint8Array, layout: RawImageLayout): CodecPicture | null {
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
  return { kind: 'rgba', width: layout.width, height: layout.height, data };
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
  return browserJpegCodec;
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

const browserJpegCodec: JpegCodec = {
  async decodeJpeg(bytes, size) {
    const blob = new Blob([bytes as BlobPart], { type: 'image/jpeg' });
    // A PDF viewer shows the samples as stored: no colour profile inside the JPEG applied.
    if (typeof createImageBitmap === 'function') {
      const options: ImageBitmapOptions = { colorSpaceConversion: 'none' };
      if (size) Object.assign(options, { resizeWidth: size.width, resizeHeight: size.height, resizeQuality: 'high' });
      const bitmap = await createImageBitmap(blob, options);
      return { kind: 'decoded', width: bitmap.width, height: bitmap.height, source: bitmap, release: () => bitmap.close() };
    }
    if (hasDocument()) {
      const image = await loadImageElement(blob);
      return { kind: 'decoded', width: image.naturalWidth, height: image.naturalHeight, source: image };
    }
    return null;
  },

  async encodeJpeg(picture, width, height, quality) {
    const canvas = newCanvas(width, height);
    const ctx = canvas.getContext('2d') as AnyContext | null;
    if (!ctx) return null;
    ctx.imageSmoothingEnabled = true;
    ctx.imageSmoothingQuality = 'high';
    if (picture.kind === 'decoded') {
      ctx.drawImage(picture.source as CanvasImageSource, 0, 0, width, height);
    } else {
      const pixels = new ImageData(picture.data, picture.width, picture.height);
      if (width === picture.width && height === picture.height) {
        ctx.putImageData(pixels, 0, 0);
      } else if (typeof createImageBitmap === 'function') {
        // Scaled straight from the pixels, without a scratch canvas.
        const bitmap = await createImageBitmap(pixels, { resizeWidth: width, resizeHeight: height, resizeQuality: 'high' });
        ctx.drawImage(bitmap, 0, 0, width, height);
        bitmap.close();
      } else {
        const scratch = newCanvas(picture.width, picture.height);
        const scratchCtx = scratch.getContext('2d') as AnyContext | null;
        if (!scratchCtx) return null;
        scratchCtx.putImageData(pixels, 0, 0);
        ctx.drawImage(scratch as CanvasImageSource, 0, 0, width, height);
      }
    }
    const blob = await canvasToJpeg(canvas, quality);
    if (!blob) return null;
    return new Uint8Array(await blob.arrayBuffer());
  },
};

function isOffscreen(canvas: AnyCanvas): canvas is OffscreenCanvas {
  return hasOffscreenCanvas() && canvas instanceof OffscreenCanvas;
}

function canvasToJpeg(canvas: AnyCanvas, quality: number): Promise<Blob | null> {
  if (isOffscreen(canvas)) {
    return canvas.convertToBlob({ type: 'image/jpeg', quality });
  }
  return new Promise((resolve) => (canvas as HTMLCanvasElement).toBlob(resolve, 'image/jpeg', quality));
}
