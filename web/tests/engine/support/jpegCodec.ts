// A JPEG codec for Node, where no canvas exists: jpeg-js decodes and encodes.
// It records what it was asked to encode.
import jpeg from 'jpeg-js';
import { readJpegInfo, type JpegCodec } from '@/lib/engine/compress';

export interface RecordingCodec extends JpegCodec {
  encodes: { width: number; height: number }[];
}

export function nodeJpegCodec(): RecordingCodec {
  const encodes: RecordingCodec['encodes'] = [];
  return {
    encodes,
    // The frame header gives the size; pixels are decoded only when they are read.
    async decodeJpeg(bytes) {
      const info = readJpegInfo(bytes);
      if (!info) return null;
      return {
        width: info.width,
        height: info.height,
        async readRows(visit) {
          const image = jpeg.decode(bytes, { useTArray: true, formatAsRGBA: true });
          visit(new Uint8ClampedArray(image.data), image.height);
        },
      };
    },
    async encodeJpeg(picture, quality) {
      encodes.push({ width: picture.width, height: picture.height });
      return new Uint8Array(jpeg.encode({ data: picture.data, width: picture.width, height: picture.height }, Math.round(quality * 100)).data);
    },
  };
}

/** Average RGB of a decoded JPEG, for checks on what an image shows. */
export function meanRgb(bytes: Uint8Array): [number, number, number] {
  const image = jpeg.decode(bytes, { useTArray: true, formatAsRGBA: true });
  const sum = [0, 0, 0];
  for (let i = 0; i < image.data.length; i += 4) for (let c = 0; c < 3; c++) sum[c] += image.data[i + c];
  const n = image.data.length / 4;
  return [sum[0] / n, sum[1] / n, sum[2] / n];
}

const solidCache = new Map<string, Uint8Array>();

/** A JPEG of the given size filled with one colour (made once per size and colour). */
export function solidJpeg(width: number, height: number, rgb: [number, number, number], quality = 80): Uint8Array {
  const key = `${width}x${height}:${rgb.join(',')}:${quality}`;
  const cached = solidCache.get(key);
  if (cached) return cached;
  const data = new Uint8Array(width * height * 4);
  for (let i = 0; i < data.length; i += 4) {
    data[i] = rgb[0];
    data[i + 1] = rgb[1];
    data[i + 2] = rgb[2];
    data[i + 3] = 255;
  }
  const bytes = new Uint8Array(jpeg.encode({ data, width, height }, quality).data);
  solidCache.set(key, bytes);
  return bytes;
}
