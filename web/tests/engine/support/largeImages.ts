// Images written as producers write them (PNG row filters, the difference
// predictor, Flate), an area average computed directly from its definition, and
// small one-page PDFs that draw such images.
import { deflateSync } from 'node:zlib';
import { streamObject, writePdf } from './handMadePdf';

/** Samples from a seeded generator: smooth enough that predictors matter, varied enough that averages differ. */
export function testSamples(width: number, height: number, components: number, seed = 1): Uint8Array {
  const samples = new Uint8Array(width * height * components);
  let state = seed;
  for (let i = 0; i < samples.length; i++) {
    state = (state * 1103515245 + 12345) & 0x7fffffff;
    samples[i] = (state >> 8) & 0xff;
  }
  return samples;
}

function paeth(a: number, b: number, c: number): number {
  const p = a + b - c;
  const pa = Math.abs(p - a);
  const pb = Math.abs(p - b);
  const pc = Math.abs(p - c);
  return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

/**
 * The decoded stream of an image under a predictor: rows as they are (1), as
 * differences from the sample to the left (2), or with a PNG filter byte
 * before each row (10 and up), the filter of row y given by `filterOf`.
 */
export function predictedRows(
  samples: Uint8Array,
  width: number,
  height: number,
  components: number,
  predictor: number,
  filterOf: (y: number) => number = () => 0,
): Uint8Array {
  const rowBytes = width * components;
  if (predictor === 1) return samples.slice();
  if (predictor === 2) {
    const out = samples.slice();
    for (let y = 0; y < height; y++) {
      for (let i = rowBytes - 1; i >= components; i--) {
        const at = y * rowBytes + i;
        out[at] = (samples[at] - samples[at - components]) & 0xff;
      }
    }
    return out;
  }
  const out = new Uint8Array(height * (rowBytes + 1));
  for (let y = 0; y < height; y++) {
    const type = filterOf(y);
    out[y * (rowBytes + 1)] = type;
    for (let i = 0; i < rowBytes; i++) {
      const x = samples[y * rowBytes + i];
      const a = i >= components ? samples[y * rowBytes + i - components] : 0;
      const b = y > 0 ? samples[(y - 1) * rowBytes + i] : 0;
      const c = y > 0 && i >= components ? samples[(y - 1) * rowBytes + i - components] : 0;
      const guess = [0, a, b, (a + b) >> 1, paeth(a, b, c)][type] ?? 0;
      out[y * (rowBytes + 1) + 1 + i] = (x - guess) & 0xff;
    }
  }
  return out;
}

/** Each target sample the rounded mean of the source samples of its cell [⌊t·n/m⌋, ⌊(t+1)·n/m⌋) on both sides. */
export function areaAverage(samples: Uint8Array, width: number, height: number, components: number, tw: number, th: number): Uint8Array {
  const out = new Uint8Array(tw * th * components);
  for (let ty = 0; ty < th; ty++) {
    const y0 = Math.floor((ty * height) / th);
    const y1 = Math.floor(((ty + 1) * height) / th);
    for (let tx = 0; tx < tw; tx++) {
      const x0 = Math.floor((tx * width) / tw);
      const x1 = Math.floor(((tx + 1) * width) / tw);
      for (let c = 0; c < components; c++) {
        let sum = 0;
        for (let y = y0; y < y1; y++) for (let x = x0; x < x1; x++) sum += samples[(y * width + x) * components + c];
        out[(ty * tw + tx) * components + c] = Math.round(sum / ((y1 - y0) * (x1 - x0)));
      }
    }
  }
  return out;
}

/** The colour of block (bx, by) of the block pictures below. */
export const blockColour = (bx: number, by: number): [number, number, number] => [bx * 60, by * 60, ((bx + by) & 1) * 200];

/**
 * The Flate data (PNG Up predictor) of a `width` × `height` RGB picture of
 * `blocks` × `blocks` solid blocks coloured by blockColour: every row but the
 * first of a band is zeros, so even tens of millions of pixels take little room.
 */
export function blockImageData(width: number, height: number, blocks: number): Uint8Array {
  const rowBytes = width * 3 + 1;
  const rows = new Uint8Array(rowBytes * height);
  let previous = new Uint8Array(width * 3);
  for (let y = 0; y < height; y++) {
    rows[y * rowBytes] = 2;
    const by = Math.floor((y * blocks) / height);
    // Rows of one band are alike: only the first of a band differs from the row above.
    if (y > 0 && by === Math.floor(((y - 1) * blocks) / height)) continue;
    const row = new Uint8Array(width * 3);
    for (let x = 0; x < width; x++) row.set(blockColour(Math.floor((x * blocks) / width), by), x * 3);
    for (let i = 0; i < row.length; i++) rows[y * rowBytes + 1 + i] = (row[i] - previous[i]) & 0xff;
    previous = row;
  }
  return new Uint8Array(deflateSync(rows, { level: 6 }));
}

export interface ImageObject {
  /** Dictionary entries after /Type /XObject /Subtype /Image (no /Length). */
  dict: string;
  data: Uint8Array;
}

/**
 * One page (`size` points square) whose content is `content`, naming the
 * images as /Im0, /Im1 … of its resources, with `extraResources` beside them
 * and `extraObjects` numbered after the images (objects 5, 6 … are the images).
 */
export interface ImagePageOptions {
  /** Points a side. */
  size?: number;
  /** The page's XObject entries, instead of /Im0, /Im1 … */
  xobjects?: string;
  extraResources?: string;
  extraObjects?: (string | Uint8Array)[];
}

export function imagePagePdf(images: ImageObject[], content: string, options: ImagePageOptions = {}): Uint8Array {
  const size = options.size ?? 600;
  const names = options.xobjects ?? images.map((_, i) => `/Im${i} ${5 + i} 0 R`).join(' ');
  const bodies: (string | Uint8Array)[] = [
    '<< /Type /Catalog /Pages 2 0 R >>',
    '<< /Type /Pages /Kids [3 0 R] /Count 1 >>',
    `<< /Type /Page /Parent 2 0 R /MediaBox [0 0 ${size} ${size}] /Resources << /XObject << ${names} >> ${options.extraResources ?? ''} >> /Contents 4 0 R >>`,
    streamObject(`/Length ${content.length}`, Buffer.from(content, 'latin1'), '\n'),
    ...images.map((image) => streamObject(`/Type /XObject /Subtype /Image ${image.dict} /Length ${image.data.length}`, image.data, '\n')),
    ...(options.extraObjects ?? []),
  ];
  return writePdf(bodies);
}
