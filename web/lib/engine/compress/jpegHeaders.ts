// JPEG marker segments: frame size and components, EXIF removal.
import { concatBytes } from '../bytes';

export interface JpegInfo {
  width: number;
  height: number;
  components: number;
}

const SOF_MARKERS = new Set([0xc0, 0xc1, 0xc2, 0xc3, 0xc5, 0xc6, 0xc7, 0xc9, 0xca, 0xcb, 0xcd, 0xce, 0xcf]);

/** Size and component count from the frame header; null when the marker structure cannot be read. */
export function readJpegInfo(bytes: Uint8Array): JpegInfo | null {
  let found: JpegInfo | null = null;
  walkJpegSegments(bytes, (marker, start, end) => {
    if (!SOF_MARKERS.has(marker) || end - start < 8) return true;
    found = {
      height: (bytes[start + 5] << 8) | bytes[start + 6],
      width: (bytes[start + 7] << 8) | bytes[start + 8],
      components: bytes[start + 9],
    };
    return false;
  });
  return found;
}

/**
 * The JPEG without its EXIF segments, so that a decoder cannot apply an EXIF
 * orientation: inside a PDF the samples are always shown as stored.
 */
export function withoutExif(bytes: Uint8Array): Uint8Array {
  const drop: [number, number][] = [];
  walkJpegSegments(bytes, (marker, start, end) => {
    if (marker === 0xe1 && isExifSegment(bytes, start)) drop.push([start, end]);
    return true;
  });
  if (drop.length === 0) return bytes;
  const kept: Uint8Array[] = [];
  let at = 0;
  for (const [start, end] of drop) {
    kept.push(bytes.subarray(at, start));
    at = end;
  }
  kept.push(bytes.subarray(at));
  return concatBytes(kept);
}

function isExifSegment(bytes: Uint8Array, start: number): boolean {
  const tag = [0x45, 0x78, 0x69, 0x66, 0x00, 0x00]; // "Exif\0\0"
  return tag.every((b, i) => bytes[start + 4 + i] === b);
}

/**
 * Calls `visit(marker, start, end)` for each marker segment before the scan,
 * start at the 0xFF byte and end after the segment. `visit` answers false to
 * stop. Answers false when the structure is broken.
 */
function walkJpegSegments(bytes: Uint8Array, visit: (marker: number, start: number, end: number) => boolean): boolean {
  if (bytes.length < 4 || bytes[0] !== 0xff || bytes[1] !== 0xd8) return false;
  let at = 2;
  while (at + 4 <= bytes.length) {
    if (bytes[at] !== 0xff) return false;
    const marker = bytes[at + 1];
    if (marker === 0xff) {
      at += 1; // fill byte
      continue;
    }
    if (marker === 0xd9 || marker === 0xda) return true;
    if ((marker >= 0xd0 && marker <= 0xd7) || marker === 0x01) {
      at += 2;
      continue;
    }
    const length = (bytes[at + 2] << 8) | bytes[at + 3];
    const end = at + 2 + length;
    if (length < 2 || end > bytes.length) return false;
    if (!visit(marker, at, end)) return true;
    at = end;
  }
  return false;
}
