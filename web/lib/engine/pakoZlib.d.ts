// Types for the parts of pako's zlib port that zlibStates.ts drives directly.
declare module 'pako/lib/zlib/zstream.js' {
  const ZStream: new () => object;
  export default ZStream;
}

declare module 'pako/lib/zlib/deflate.js' {
  export function deflateInit2(strm: object, level: number, method: number, windowBits: number, memLevel: number, strategy: number): number;
  export function deflateReset(strm: object): number;
  export function deflate(strm: object, flush: number): number;
}

declare module 'pako/lib/zlib/inflate.js' {
  export function inflateInit2(strm: object, windowBits: number): number;
  export function inflateReset(strm: object): number;
  export function inflate(strm: object, flush: number): number;
}
