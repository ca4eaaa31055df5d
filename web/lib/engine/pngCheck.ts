// A PNG's structure checked before the PDF library decodes it: the library's
// decoder walks chunks until it meets the end chunk and never returns from a
// file cut short, and inflates the image data whole. Here the chunks are
// walked within the file and the image data are inflated as they are counted.
import { PlainError } from './failures';
import { inflateCheck } from './inflateCheck';

export const DAMAGED_PNG_REASON = 'the PNG image is damaged';

const SIGNATURE = [0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a];

/** Samples a pixel per colour type (grey, -, RGB, palette, grey + alpha, -, RGBA). */
const CHANNELS: Record<number, number> = { 0: 1, 2: 3, 3: 1, 4: 2, 6: 4 };

const ascii = (b: Uint8Array, at: number) => String.fromCharCode(b[at], b[at + 1], b[at + 2], b[at + 3]);
const u32 = (b: Uint8Array, at: number) => b[at] * 0x1000000 + ((b[at + 1] << 16) | (b[at + 2] << 8) | b[at + 3]);

export interface PngHeader {
  width: number;
  height: number;
  bitDepth: number;
  colorType: number;
  interlaced: boolean;
}

/** Bytes the image data inflate to: each row of each pass with its filter byte. */
export function pngDataLength(header: PngHeader): number {
  const bitsPerPixel = CHANNELS[header.colorType] * header.bitDepth;
  const rows = (width: number, height: number) => (width > 0 && height > 0 ? height * (1 + Math.ceil((width * bitsPerPixel) / 8)) : 0);
  if (!header.interlaced) return rows(header.width, header.height);
  // Adam7: the seven passes' starting points and steps.
  const passes = [
    [0, 0, 8, 8],
    [4, 0, 8, 8],
    [0, 4, 4, 8],
    [2, 0, 4, 4],
    [0, 2, 2, 4],
    [1, 0, 2, 2],
    [0, 1, 1, 2],
  ];
  let total = 0;
  for (const [x0, y0, dx, dy] of passes) {
    total += rows(Math.ceil((header.width - x0) / dx), Math.ceil((header.height - y0) / dy));
  }
  return total;
}

/** What the check found: the header, the image data chunks, the palette, and whether a tRNS chunk adds transparency. */
export interface CheckedPng {
  header: PngHeader;
  data: Uint8Array[];
  palette?: Uint8Array;
  transparency: boolean;
}

function damaged(detail?: string): PlainError {
  return new PlainError(detail ? `${DAMAGED_PNG_REASON} (${detail})` : DAMAGED_PNG_REASON);
}

/**
 * Fails with "the PNG image is damaged" unless the file's chunks all lie
 * within it up to the end chunk, its header is sound, and its image data
 * inflate to at least the rows its header promises. Answers what it found
 * (views on the file's bytes).
 */
export function checkPngData(bytes: Uint8Array): CheckedPng {
  if (bytes.length < 8 || SIGNATURE.some((b, i) => bytes[i] !== b)) throw damaged();
  let header: PngHeader | undefined;
  const data: Uint8Array[] = [];
  let palette: Uint8Array | undefined;
  let transparency = false;
  let at = 8;
  for (;;) {
    if (at + 12 > bytes.length) throw damaged('it is cut short');
    const length = u32(bytes, at);
    const type = ascii(bytes, at + 4);
    const body = at + 8;
    if (body + length + 4 > bytes.length) throw damaged('it is cut short');
    if (header === undefined) {
      if (type !== 'IHDR' || length !== 13) throw damaged();
      header = {
        width: u32(bytes, body),
        height: u32(bytes, body + 4),
        bitDepth: bytes[body + 8],
        colorType: bytes[body + 9],
        interlaced: bytes[body + 12] === 1,
      };
      const { width, height, bitDepth, colorType } = header;
      const depths = colorType === 3 ? [1, 2, 4, 8] : colorType === 0 ? [1, 2, 4, 8, 16] : [8, 16];
      if (!(width > 0 && height > 0) || CHANNELS[colorType] === undefined || !depths.includes(bitDepth) || bytes[body + 12] > 1) {
        throw damaged();
      }
    } else if (type === 'IDAT') {
      data.push(bytes.subarray(body, body + length));
    } else if (type === 'PLTE') {
      palette = bytes.subarray(body, body + length);
    } else if (type === 'tRNS') {
      transparency = true;
    } else if (type === 'IEND') {
      break;
    }
    at = body + length + 4;
  }
  if (data.length === 0) throw damaged('it holds no image data');
  const expected = pngDataLength(header);
  const inflated = inflateCheck(data, { limit: expected });
  if (inflated.length < expected) throw damaged(inflated.broken ? undefined : 'its image data are cut short');
  return { header, data, palette, transparency };
}
