// Re-encoding one image as JPEG, and the platform's codec: createImageBitmap
// (or an image element) to decode, OffscreenCanvas (or a canvas element) to
// draw and encode.
import { loadImageElement } from '../pdfDocument';
import { readJpegInfo, withoutExif } from './jpegHeaders';
import { targetPixels } from './samples';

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
  /** Decodes JPEG bytes; null (or a rejection) when they cannot be decoded. */
  decodeJpeg(bytes: Uint8Array): Promise<CodecPicture | null>;
  /**
   * Draws the picture scaled into width × height and encodes it as JPEG at the
   * given quality (0..1); null when the platform gives no encoded data.
   */
  encodeJpeg(picture: CodecPicture, width: number, height: number, quality: number): Promise<Uint8Array | null>;
}

/** A JPEG whose long side is within this factor of the target is kept as it is. */
const KEEP_JPEG_FACTOR = 1.05;

// Re-encoding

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
  let picture: CodecPicture | null;
  try {
    picture = layout ? rgbaFromSamples(bytes, layout) : await decodeStoredJpeg(bytes, codec);
  } catch {
    return null;
  }
  if (!picture) return null;
  try {
    const long = Math.max(picture.width, picture.height);
    const target = targetPixels(targetDpi);
    if (!layout && (target <= 0 || long <= KEEP_JPEG_FACTOR * target)) return null;
    const scale = target <= 0 ? 1 : Math.min(1, target / long);
    const width = Math.max(1, Math.round(picture.width * scale));
    const height = Math.max(1, Math.round(picture.height * scale));
    const encoded = await codec.encodeJpeg(picture, width, height, quality);
    if (!encoded) return null;
    return { bytes: encoded, width, height };
  } finally {
    if (picture.kind === 'decoded') picture.release?.();
  }
}

/**
 * Decodes stored JPEG data as a PDF viewer shows it: EXIF orientation removed,
 * and the decoded size must be the frame header's, else nothing is answered.
 */
async function decodeStoredJpeg(bytes: Uint8Array, codec: JpegCodec): Promise<CodecPicture | null> {
  const info = readJpegInfo(bytes);
  if (!info) return null;
  const picture = await codec.decodeJpeg(withoutExif(bytes));
  if (!picture) return null;
  if (picture.width !== info.width || picture.height !== info.height) {
    if (picture.kind === 'decoded') picture.release?.();
    return null;
  }
  return picture;
}

/** RGBA pixels (alpha 255) from 8-bit RGB samples; null for any other colour space. */
function rgbaFromSamples(samples: Uint8Array, layout: RawImageLayout): CodecPicture | null {
  if (layout.colorSpace !== 'DeviceRGB') return null;
  const pixels = layout.width * layout.height;
  const data = new Uint8ClampedArray(pixels * 4);
  const available = Math.min(pixels, Math.floor(samples.length / 3));
  for (let p = 0; p < available; p++) {
    data[p * 4] = samples[p * 3];
    data[p * 4 + 1] = samples[p * 3 + 1];
    data[p * 4 + 2] = samples[p * 3 + 2];
  }
  for (let p = 0; p < pixels; p++) data[p * 4 + 3] = 255;
  return { kind: 'rgba', width: layout.width, height: layout.height, data };
}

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

function newCanvas(width: number, height: number): AnyCanvas {
  if (hasOffscreenCanvas()) return new OffscreenCanvas(width, height);
  const canvas = document.createElement('canvas');
  canvas.width = width;
  canvas.height = height;
  return canvas;
}

const browserJpegCodec: JpegCodec = {
  async decodeJpeg(bytes) {
    const blob = new Blob([bytes as BlobPart], { type: 'image/jpeg' });
    // A PDF viewer shows the samples as stored: no colour profile inside the JPEG applied.
    if (typeof createImageBitmap === 'function') {
      const bitmap = await createImageBitmap(blob, { colorSpaceConversion: 'none' });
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
    const ctx = canvas.getContext('2d') as OffscreenCanvasRenderingContext2D | CanvasRenderingContext2D | null;
    if (!ctx) return null;
    ctx.imageSmoothingEnabled = true;
    ctx.imageSmoothingQuality = 'high';
    if (picture.kind === 'decoded') {
      ctx.drawImage(picture.source as CanvasImageSource, 0, 0, width, height);
    } else {
      const pixels = new ImageData(picture.data, picture.width, picture.height);
      if (isOffscreen(canvas) && width === picture.width && height === picture.height) {
        ctx.putImageData(pixels, 0, 0);
      } else {
        const scratch = newCanvas(picture.width, picture.height);
        const scratchCtx = scratch.getContext('2d') as OffscreenCanvasRenderingContext2D | CanvasRenderingContext2D | null;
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
