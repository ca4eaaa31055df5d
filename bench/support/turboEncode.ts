// JPEG encoding in WebAssembly with libjpeg-turbo (from
// @cornerstonejs/codec-libjpeg-turbo-8bit): sequential, standard tables
// scaled to the quality, 4:2:0 chroma. No trellis search, which makes it
// several times quicker than MozJPEG's encoder at a similar size.
import createModule from '@cornerstonejs/codec-libjpeg-turbo-8bit/wasmjs';

/** TurboJPEG's chroma subsampling codes. */
const TJSAMP_420 = 2;
const TJSAMP_GRAY = 3;

interface FrameInfo {
  width: number;
  height: number;
  bitsPerSample: number;
  componentCount: number;
  isSigned: boolean;
}

interface Encoder {
  getDecodedBuffer(info: FrameInfo): Uint8Array;
  setQuality(quality: number): void;
  setSubSampling(code: number): void;
  encode(): void;
  getEncodedBuffer(): Uint8Array;
  delete(): void;
}

interface TurboModule {
  JPEGEncoder: new () => Encoder;
}

export interface TurboEncoder {
  /**
   * Encodes packed pixels (1 sample a pixel: gray, written as one channel; 3:
   * RGB) at quality 1..100. The answer is a fresh array of its own.
   */
  encode(pixels: Uint8Array | Uint8ClampedArray, width: number, height: number, channels: 1 | 3, quality: number): Uint8Array;
}

/** Instantiates the encoder from its compiled module (fetched from the app, or read from the package in Node). */
export async function turboEncoder(module: WebAssembly.Module): Promise<TurboEncoder> {
  const turbo = (await (createModule as unknown as (options: object) => Promise<TurboModule>)({
    instantiateWasm(imports: WebAssembly.Imports, receive: (instance: WebAssembly.Instance) => void) {
      void WebAssembly.instantiate(module, imports).then(receive);
      return {};
    },
    print: () => {},
    printErr: () => {},
  })) as TurboModule;
  return {
    encode(pixels, width, height, channels, quality) {
      const encoder = new turbo.JPEGEncoder();
      try {
        const input = encoder.getDecodedBuffer({ width, height, bitsPerSample: 8, componentCount: channels, isSigned: false });
        input.set(pixels.subarray(0, width * height * channels));
        encoder.setQuality(Math.max(1, Math.min(100, Math.round(quality))));
        encoder.setSubSampling(channels === 1 ? TJSAMP_GRAY : TJSAMP_420);
        encoder.encode();
        return encoder.getEncodedBuffer().slice();
      } finally {
        encoder.delete();
      }
    },
  };
}
