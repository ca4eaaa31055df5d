// Deflate TIFF strips carried into a PDF image without decoding the picture
// whole: each strip is inflated a piece at a time and the pieces go straight
// into one Deflate stream, which is what a PDF image holds. The rows keep any
// horizontal differencing (TIFF predictor 2): the PDF names it in the image's
// decode parameters, and readers undo it. A 144-million-pixel RGB scan was
// 432 MB of samples held next to their compressed copy; now only the
// compressed forms are held.
import pako from 'pako';

/** A strip's inflated bytes beyond its share of rows: the file is damaged. */
export class StripOverflow extends Error {}

/** The TIFF tags this path reads: tag number to values. */
export type TagReader = (tag: number, fallback: number) => number;
export type TagValues = (tag: number) => number[] | undefined;

/** A frame's samples as one zlib stream, with the TIFF predictor they were written with (1 none, 2 horizontal). */
export interface DeflatedSamples {
  data: Uint8Array;
  predictor: 1 | 2;
}

/**
 * True for the frames this path takes: Deflate strips (not tiles) of 8-bit
 * RGB or grey in one plane, bytes in their usual bit order, no predictor or
 * the horizontal one. Everything else is decoded whole.
 */
export function canCarryDeflatedStrips(first: TagReader, values: TagValues): boolean {
  const compression = first(259, 1);
  if (compression !== 8 && compression !== 32946) return false;
  if (values(322) !== undefined || values(273) === undefined) return false;
  const samplesPerPixel = first(277, 1);
  const photometric = first(262, samplesPerPixel >= 3 ? 2 : 1);
  const plainRgb = photometric === 2 && samplesPerPixel === 3;
  const plainGrey = photometric === 1 && samplesPerPixel === 1;
  const predictor = first(317, 1);
  return (
    (plainRgb || plainGrey) &&
    first(258, 8) === 8 &&
    first(284, 1) === 1 &&
    first(266, 1) === 1 &&
    (predictor === 1 || predictor === 2) &&
    (values(338) === undefined || values(338)!.length === 0)
  );
}

/**
 * The frame's strips inflated and deflated again as one stream. Fails with
 * StripOverflow when a strip unpacks to more than its rows, and with an Error
 * when a strip cannot be inflated or the strips hold fewer bytes than the picture.
 */
export function deflateStrips(bytes: Uint8Array, first: TagReader, values: TagValues): DeflatedSamples {
  const width = first(256, 0);
  const height = first(257, 0);
  const rowBytes = width * first(277, 1);
  const rowsPerStrip = Math.min(first(278, height), height) || height;
  const offsets = values(273) ?? [];
  const counts = values(279) ?? [];
  const deflater = new pako.Deflate();
  let written = 0;
  for (let strip = 0; strip < offsets.length && written < rowBytes * height; strip++) {
    const share = Math.min(rowsPerStrip, height - strip * rowsPerStrip) * rowBytes;
    if (share <= 0) break;
    const start = offsets[strip];
    const end = Math.min(bytes.length, start + (counts[strip] ?? 0));
    if (!(end > start)) throw new Error(`strip ${strip + 1} lies outside the file`);
    let taken = 0;
    const inflater = new pako.Inflate();
    inflater.onData = (chunk: Uint8Array) => {
      if (taken + chunk.length > share) throw new StripOverflow(`strip ${strip + 1} unpacks to more than its rows`);
      taken += chunk.length;
      deflater.push(chunk, false);
    };
    inflater.push(bytes.subarray(start, end), true);
    if (inflater.err) throw new Error(`strip ${strip + 1}: ${inflater.msg}`);
    if (taken !== share) throw new Error(`strip ${strip + 1} holds ${taken} of its ${share} bytes`);
    written += taken;
  }
  if (written !== rowBytes * height) throw new Error('the strips hold less than the picture');
  deflater.push(new Uint8Array(0), true);
  if (deflater.err) throw new Error(deflater.msg);
  return { data: deflater.result as Uint8Array, predictor: first(317, 1) === 2 ? 2 : 1 };
}
