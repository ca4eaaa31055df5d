// Sample helpers: inflating, PNG predictors, hashing, target sizes.

/** Inflates zlib data (RFC 1950) with the platform's decompression stream; null on any failure. */
export async function inflateZlib(bytes: Uint8Array): Promise<Uint8Array | null> {
  if (typeof DecompressionStream === 'undefined') return null;
  try {
    const stream = new Blob([bytes as BlobPart]).stream().pipeThrough(new DecompressionStream('deflate'));
    return new Uint8Array(await new Response(stream).arrayBuffer());
  } catch {
    return null;
  }
}

/**
 * Reverses the PNG row filters into w × h × c bytes. Rows the data do not
 * fully hold stay zero.
 */
export function unfilterPngPredictor(data: Uint8Array, width: number, height: number, bytesPerPixel: number): Uint8Array {
  const c = bytesPerPixel;
  const rowLength = width * c;
  const out = new Uint8Array(rowLength * height);
  for (let y = 0; y < height; y++) {
    const start = y * (rowLength + 1);
    if (start + rowLength + 1 > data.length) break;
    const type = data[start];
    const row = y * rowLength;
    const above = row - rowLength;
    for (let i = 0; i < rowLength; i++) {
      const raw = data[start + 1 + i];
      const left = i >= c ? out[row + i - c] : 0;
      const up = y > 0 ? out[above + i] : 0;
      const upLeft = y > 0 && i >= c ? out[above + i - c] : 0;
      let value: number;
      switch (type) {
        case 1:
          value = raw + left;
          break;
        case 2:
          value = raw + up;
          break;
        case 3:
          value = raw + Math.floor((left + up) / 2);
          break;
        case 4:
          value = raw + paeth(left, up, upLeft);
          break;
        default:
          value = raw;
      }
      out[row + i] = value & 0xff;
    }
  }
  return out;
}

function paeth(left: number, up: number, upLeft: number): number {
  const p = left + up - upLeft;
  const pa = Math.abs(p - left);
  const pb = Math.abs(p - up);
  const pc = Math.abs(p - upLeft);
  if (pa <= pb && pa <= pc) return left;
  if (pb <= pc) return up;
  return upLeft;
}

/** A short key for a byte run: the 31-multiplier rolling hash in 32 bits, in base 36. */
export function hashBytes(bytes: Uint8Array): string {
  let h = 0;
  for (let i = 0; i < bytes.length; i++) h = (Math.imul(h, 31) + bytes[i]) | 0;
  return h.toString(36);
}

/** Long side in pixels for a target resolution: an A4 page's 8.27 inches, rounded half up. */
export function targetPixels(targetDpi: number): number {
  return Math.round((827 * targetDpi) / 100);
}
