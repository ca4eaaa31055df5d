// Reading image files without decoding their pixels: which format the bytes
// hold, the pixel size their header records, and the EXIF orientation that
// phones and cameras write instead of turning the pixels.

export type SniffedFormat = 'jpeg' | 'png' | 'tiff' | 'webp' | 'gif' | 'bmp' | 'avif' | 'heic' | 'unknown';

const ascii = (bytes: Uint8Array, at: number, length: number): string =>
  String.fromCharCode(...bytes.subarray(at, at + length));

/** The format the bytes hold, told by their signature. */
export function sniffImageFormat(bytes: Uint8Array): SniffedFormat {
  if (bytes.length >= 3 && bytes[0] === 0xff && bytes[1] === 0xd8 && bytes[2] === 0xff) return 'jpeg';
  if (bytes.length >= 8 && bytes[0] === 0x89 && ascii(bytes, 1, 3) === 'PNG') return 'png';
  if (bytes.length >= 4 && (ascii(bytes, 0, 4) === 'II*\0' || ascii(bytes, 0, 4) === 'MM\0*')) return 'tiff';
  if (bytes.length >= 12 && ascii(bytes, 0, 4) === 'RIFF' && ascii(bytes, 8, 4) === 'WEBP') return 'webp';
  if (bytes.length >= 6 && (ascii(bytes, 0, 6) === 'GIF87a' || ascii(bytes, 0, 6) === 'GIF89a')) return 'gif';
  if (bytes.length >= 2 && ascii(bytes, 0, 2) === 'BM') return 'bmp';
  if (bytes.length >= 12 && ascii(bytes, 4, 4) === 'ftyp') {
    const brand = ascii(bytes, 8, 4);
    if (brand === 'avif' || brand === 'avis') return 'avif';
    if (/^(heic|heix|hevc|hevx|heim|heis|mif1|msf1)$/.test(brand)) return 'heic';
  }
  return 'unknown';
}

export interface PixelSize {
  width: number;
  height: number;
}

function u16be(b: Uint8Array, at: number): number {
  return (b[at] << 8) | b[at + 1];
}
function u32be(b: Uint8Array, at: number): number {
  return ((b[at] << 24) >>> 0) + ((b[at + 1] << 16) | (b[at + 2] << 8) | b[at + 3]);
}
function u16le(b: Uint8Array, at: number): number {
  return b[at] | (b[at + 1] << 8);
}
function u24le(b: Uint8Array, at: number): number {
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16);
}
function i32le(b: Uint8Array, at: number): number {
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (b[at + 3] << 24);
}

/** Walks a JPEG's marker segments up to the start of the scan. */
function* jpegSegments(bytes: Uint8Array): Generator<{ marker: number; start: number; length: number }> {
  let at = 2;
  while (at + 4 <= bytes.length) {
    if (bytes[at] !== 0xff) return;
    const marker = bytes[at + 1];
    if (marker === 0xff) {
      at += 1; // fill byte
      continue;
    }
    if (marker === 0xd8 || (marker >= 0xd0 && marker <= 0xd7) || marker === 0x01) {
      at += 2;
      continue;
    }
    const length = u16be(bytes, at + 2);
    if (length < 2) return;
    yield { marker, start: at + 4, length: length - 2 };
    if (marker === 0xda || marker === 0xd9) return;
    at += 2 + length;
  }
}

/**
 * What is wrong with a JPEG's structure: "cut" when a segment runs past the
 * end of the file or no end-of-image marker follows the first scan, "damaged"
 * when there is no scan at all; null when it is whole. Inside the coded data a
 * 0xFF byte is followed only by 0x00 or a restart marker, so 0xFF 0xD9 there
 * is the end.
 */
export function jpegFault(bytes: Uint8Array): 'cut' | 'damaged' | null {
  let scanAt = -1;
  for (const segment of jpegSegments(bytes)) {
    if (segment.start + segment.length > bytes.length) return 'cut';
    if (segment.marker === 0xda) scanAt = segment.start + segment.length;
  }
  if (scanAt < 0) return 'damaged';
  for (let i = scanAt; i + 1 < bytes.length; i++) {
    if (bytes[i] === 0xff && bytes[i + 1] === 0xd9) return null;
  }
  return 'cut';
}

/**
 * The pixel size a file's header records, without decoding it; null when the
 * header does not say (or the format is one the header is not read for).
 */
export function readPixelSize(bytes: Uint8Array, format: SniffedFormat = sniffImageFormat(bytes)): PixelSize | null {
  switch (format) {
    case 'png':
      return bytes.length >= 24 ? { width: u32be(bytes, 16), height: u32be(bytes, 20) } : null;
    case 'jpeg':
      for (const segment of jpegSegments(bytes)) {
        const m = segment.marker;
        if (m >= 0xc0 && m <= 0xcf && m !== 0xc4 && m !== 0xc8 && m !== 0xcc && segment.length >= 5) {
          return { height: u16be(bytes, segment.start + 1), width: u16be(bytes, segment.start + 3) };
        }
      }
      return null;
    case 'gif':
      return bytes.length >= 10 ? { width: u16le(bytes, 6), height: u16le(bytes, 8) } : null;
    case 'bmp':
      return bytes.length >= 26 ? { width: Math.abs(i32le(bytes, 18)), height: Math.abs(i32le(bytes, 22)) } : null;
    case 'webp': {
      const chunk = ascii(bytes, 12, 4);
      if (chunk === 'VP8 ' && bytes.length >= 30) {
        return { width: u16le(bytes, 26) & 0x3fff, height: u16le(bytes, 28) & 0x3fff };
      }
      if (chunk === 'VP8L' && bytes.length >= 25) {
        const b = bytes.subarray(21, 25);
        return { width: 1 + (((b[1] & 0x3f) << 8) | b[0]), height: 1 + (((b[3] & 0xf) << 10) | (b[2] << 2) | ((b[1] & 0xc0) >> 6)) };
      }
      if (chunk === 'VP8X' && bytes.length >= 30) return { width: 1 + u24le(bytes, 24), height: 1 + u24le(bytes, 27) };
      return null;
    }
    default:
      return null;
  }
}

/** The chunks of a RIFF WebP file, by four-letter name. */
function webpChunks(bytes: Uint8Array): Set<string> {
  const names = new Set<string>();
  let at = 12;
  while (at + 8 <= bytes.length) {
    names.add(ascii(bytes, at, 4));
    const size = u32le(bytes, at + 4);
    at += 8 + size + (size & 1);
  }
  return names;
}
function u32le(b: Uint8Array, at: number): number {
  return (b[at] | (b[at + 1] << 8) | (b[at + 2] << 16)) + b[at + 3] * 0x1000000;
}

/**
 * True when the file holds lossy picture data (a photo): a WebP of the VP8
 * kind, AVIF, HEIC. Such a source is re-encoded as JPEG rather than PNG.
 */
export function isLossySource(bytes: Uint8Array, format: SniffedFormat = sniffImageFormat(bytes)): boolean {
  if (format === 'avif' || format === 'heic') return true;
  if (format !== 'webp') return false;
  const chunks = webpChunks(bytes);
  return chunks.has('VP8 ') && !chunks.has('VP8L');
}

/**
 * The orientation (1..8) an EXIF block (a TIFF structure) records; 1 when it
 * records none or an unknown value.
 */
export function readTiffOrientation(tiff: Uint8Array): number {
  if (tiff.length < 8) return 1;
  const little = tiff[0] === 0x49 && tiff[1] === 0x49;
  if (!little && !(tiff[0] === 0x4d && tiff[1] === 0x4d)) return 1;
  const u16 = (at: number) => (little ? u16le(tiff, at) : u16be(tiff, at));
  const u32 = (at: number) => (little ? u32le(tiff, at) : u32be(tiff, at));
  const ifd = u32(4);
  if (ifd + 2 > tiff.length) return 1;
  const count = u16(ifd);
  for (let i = 0; i < count; i++) {
    const entry = ifd + 2 + i * 12;
    if (entry + 12 > tiff.length) return 1;
    if (u16(entry) === 0x0112) {
      const value = u16(entry + 8);
      return value >= 1 && value <= 8 ? value : 1;
    }
  }
  return 1;
}

/** The EXIF orientation of a JPEG (APP1 "Exif") or PNG (eXIf chunk); 1 when there is none. */
export function readExifOrientation(bytes: Uint8Array, format: SniffedFormat = sniffImageFormat(bytes)): number {
  if (format === 'jpeg') {
    for (const segment of jpegSegments(bytes)) {
      if (segment.marker === 0xe1 && segment.length > 14 && ascii(bytes, segment.start, 6) === 'Exif\0\0') {
        return readTiffOrientation(bytes.subarray(segment.start + 6, segment.start + segment.length));
      }
    }
    return 1;
  }
  if (format === 'png') {
    let at = 8;
    while (at + 12 <= bytes.length) {
      const length = u32be(bytes, at);
      const type = ascii(bytes, at + 4, 4);
      if (type === 'eXIf') return readTiffOrientation(bytes.subarray(at + 8, at + 8 + length));
      if (type === 'IDAT' || type === 'IEND') return 1; // eXIf must come before the image data
      at += 12 + length;
    }
  }
  return 1;
}

/** Orientations 5 to 8 turn the picture by a quarter: its width and height swap on display. */
export function swapsSides(orientation: number): boolean {
  return orientation >= 5 && orientation <= 8;
}

/**
 * The PDF matrix [a b c d e f] that draws an image (the unit square, its first
 * row at the top) upright into the box x, y, width, height on the page, for an
 * EXIF orientation; width and height are the box as displayed.
 */
export function orientationMatrix(
  orientation: number,
  x: number,
  y: number,
  width: number,
  height: number,
): [number, number, number, number, number, number] {
  const W = width;
  const H = height;
  switch (orientation) {
    case 2: // mirrored left to right
      return [-W, 0, 0, H, x + W, y];
    case 3: // turned half round
      return [-W, 0, 0, -H, x + W, y + H];
    case 4: // mirrored top to bottom
      return [W, 0, 0, -H, x, y + H];
    case 5: // mirrored across the main diagonal
      return [0, -H, -W, 0, x + W, y + H];
    case 6: // to be turned a quarter clockwise
      return [0, -H, W, 0, x, y + H];
    case 7: // mirrored across the other diagonal
      return [0, H, W, 0, x, y];
    case 8: // to be turned a quarter anticlockwise
      return [0, H, -W, 0, x + W, y];
    default:
      return [W, 0, 0, H, x, y];
  }
}
