// A JPEG codec for Node, where no canvas exists: jpeg-js decodes and encodes,
// scaling is nearest-neighbour. It records what it was asked to encode.
import jpeg from 'jpeg-js';
import { readJpegInfo, type CodecPicture, type JpegCodec } from '@/lib/engine/compress';

export interface RecordingCodec extends JpegCodec {
  encodes: { fromWidth: number; fromHeight: number; width: number; height: number }[];
}

export function nodeJpegCodec(): RecordingCodec {
  const encodes: RecordingCodec['encodes'] = [];
  return {
    encodes,
    // The frame header gives the size; pixels are decoded only when encoding needs them.
    async decodeJpeg(bytes) {
      const info = readJpegInfo(bytes);
      if (!info) return null;
      return { kind: 'decoded', width: info.width, height: info.height, source: bytes };
    },
    async encodeJpeg(picture, width, height, quality) {
      encodes.push({ fromWidth: picture.width, fromHeight: picture.height, width, height });
      const data = scaleNearest(picture.kind === 'rgba' ? picture : decodeRgba(picture.source as Uint8Array), width, height);
      return new Uint8Array(jpeg.encode({ data, width, height }, Math.round(quality * 100)).data);
    },
  };
}

function decodeRgba(bytes: Uint8Array): Extract<CodecPicture, { kind: 'rgba' }> {
  const image = jpeg.decode(bytes, { useTArray: true, formatAsRGBA: true });
  return { kind: 'rgba', width: image.width, height: image.height, data: new Uint8ClampedArray(image.data) };
}

function scaleNearest(picture: Extract<CodecPicture, { kind: 'rgba' }>, width: number, height: number): Uint8Array {
  const out = new Uint8Array(width * height * 4);
  for (let y = 0; y < height; y++) {
    const sy = Math.min(picture.height - 1, Math.floor((y * picture.height) / height));
    for (let x = 0; x < width; x++) {
      const sx = Math.min(picture.width - 1, Math.floor((x * picture.width) / width));
      out.set(picture.data.subarray((sy * picture.width + sx) * 4, (sy * picture.width + sx) * 4 + 4), (y * width + x) * 4);
    }
  }
  return out;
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
