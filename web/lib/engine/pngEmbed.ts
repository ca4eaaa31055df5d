// An opaque PNG embedded without decoding it: its image data are already a
// Flate stream with PNG row filters, which a PDF image reads as they are
// (Flate with predictor 15). Only the chunks are copied out, so a large scan
// costs about its file size instead of its decoded size several times over.
// PNGs with transparency or interlacing are left to the library's decoder.
import { PDFHexString, type PDFDocument, type PDFRef } from 'pdf-lib';
import { concatBytes } from './bytes';
import type { CheckedPng } from './pngCheck';

const CHANNELS: Record<number, number> = { 0: 1, 2: 3, 3: 1 };

/** True when the PNG can be stored as it is: grey, RGB or palette colour, not interlaced, no transparency. */
export function canEmbedPngAsIs(png: CheckedPng): boolean {
  const { colorType, interlaced } = png.header;
  if (interlaced || png.transparency || CHANNELS[colorType] === undefined) return false;
  return colorType !== 3 || (png.palette !== undefined && png.palette.length >= 3 && png.palette.length % 3 === 0);
}

const hex = (bytes: Uint8Array) => Array.from(bytes, (b) => b.toString(16).padStart(2, '0')).join('');

/** Registers the PNG's image data as a PDF image; check `canEmbedPngAsIs` first. */
export function embedPngAsIs(doc: PDFDocument, png: CheckedPng): PDFRef {
  const { width, height, bitDepth, colorType } = png.header;
  const colorSpace =
    colorType === 3
      ? ['Indexed', 'DeviceRGB', png.palette!.length / 3 - 1, PDFHexString.of(hex(png.palette!))]
      : colorType === 2
        ? 'DeviceRGB'
        : 'DeviceGray';
  const dict = {
    Type: 'XObject',
    Subtype: 'Image',
    Width: width,
    Height: height,
    BitsPerComponent: bitDepth,
    ColorSpace: colorSpace,
    Filter: 'FlateDecode',
    DecodeParms: { Predictor: 15, Colors: CHANNELS[colorType], BitsPerComponent: bitDepth, Columns: width },
  };
  return doc.context.register(doc.context.stream(concatBytes(png.data), dict as never));
}
