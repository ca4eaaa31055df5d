// MozJPEG's encoder and libjpeg-turbo's full-size decoder as @jsquash/jpeg
// builds them, for the scan benches: the WebAssembly codec the compression
// helpers were measured with before the scaled decode.
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { join } from 'node:path';
import decodeModule, { init as initDecoderModule } from '@jsquash/jpeg/decode';
import encodeModule, { init as initEncoderModule } from '@jsquash/jpeg/encode';
import type { EncodeOptions } from '@jsquash/jpeg/meta';

/** Standard tables, optimised Huffman codes, sequential, 4:2:0; the package's trellis pass stays on (it has no switch for it). */
const ENCODE: EncodeOptions = {
  quality: 82,
  baseline: false,
  arithmetic: false,
  progressive: false,
  optimize_coding: true,
  smoothing: 0,
  color_space: 3,
  quant_table: 0,
  trellis_multipass: false,
  trellis_opt_zero: false,
  trellis_opt_table: false,
  trellis_loops: 1,
  auto_subsample: true,
  chroma_subsample: 2,
  separate_chroma_quality: false,
  chroma_quality: 82,
};

export interface RgbaPicture {
  width: number;
  height: number;
  data: Uint8ClampedArray;
}

export interface MozJpeg {
  /** Full-size RGBA; null when the data cannot be decoded. */
  decode(bytes: Uint8Array): Promise<RgbaPicture | null>;
  /** RGBA pixels at quality 0..100; `gray` writes one channel from the red samples. */
  encode(picture: RgbaPicture, quality: number, gray: boolean): Promise<Uint8Array>;
}

type Init = (module?: WebAssembly.Module | Record<string, unknown>, options?: Record<string, unknown>) => Promise<void>;

export async function mozJpeg(webDir: string): Promise<MozJpeg> {
  const require = createRequire(join(webDir, 'package.json'));
  const compile = (file: string) => WebAssembly.compile(readFileSync(require.resolve(file)));
  const quiet = { print: () => {}, printErr: () => {} };
  await (initDecoderModule as Init)(await compile('@jsquash/jpeg/codec/dec/mozjpeg_dec.wasm'), quiet);
  await (initEncoderModule as Init)(await compile('@jsquash/jpeg/codec/enc/mozjpeg_enc.wasm'));
  return {
    async decode(bytes) {
      try {
        const image = await decodeModule(bytes as unknown as ArrayBuffer);
        return { width: image.width, height: image.height, data: image.data };
      } catch {
        return null;
      }
    },
    async encode(picture, quality, gray) {
      const q = Math.max(0, Math.min(100, Math.round(quality)));
      const image = { data: picture.data, width: picture.width, height: picture.height } as unknown as ImageData;
      return new Uint8Array(await encodeModule(image, { ...ENCODE, quality: q, chroma_quality: q, color_space: gray ? 1 : 3 }));
    },
  };
}
