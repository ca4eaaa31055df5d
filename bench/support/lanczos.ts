// Downscaling with a Lanczos filter (three lobes), separable: across each row
// first, then down each column. Sharper than an area average: a page drawn
// again at a higher resolution than it is stored at (as a viewer shows a
// scan) keeps more of its edges, which is what the pixel difference from the
// input measures.

const LOBES = 3;

function lanczos(x: number): number {
  if (x === 0) return 1;
  if (x <= -LOBES || x >= LOBES) return 0;
  const px = Math.PI * x;
  return (LOBES * Math.sin(px) * Math.sin(px / LOBES)) / (px * px);
}

/** Filter taps from `from` samples to `to`: per output index its first source index and weights (summing to 1). */
export interface FilterTaps {
  start: Int32Array;
  count: Int32Array;
  weights: Float32Array;
  maxTaps: number;
}

export function lanczosTaps(from: number, to: number): FilterTaps {
  const scale = from / to;
  // Stretched over the source when shrinking, so the filter also removes what the smaller grid cannot hold.
  const stretch = Math.max(1, scale);
  const support = LOBES * stretch;
  const maxTaps = Math.ceil(support * 2) + 1;
  const start = new Int32Array(to);
  const count = new Int32Array(to);
  const weights = new Float32Array(to * maxTaps);
  for (let o = 0; o < to; o++) {
    const centre = (o + 0.5) * scale;
    const first = Math.max(0, Math.floor(centre - support));
    const last = Math.min(from, Math.ceil(centre + support));
    let sum = 0;
    for (let i = first; i < last; i++) sum += lanczos((i + 0.5 - centre) / stretch);
    start[o] = first;
    count[o] = last - first;
    for (let i = first; i < last; i++) weights[o * maxTaps + i - first] = lanczos((i + 0.5 - centre) / stretch) / sum;
  }
  return { start, count, weights, maxTaps };
}

/**
 * Scales `channels`-sample pixels (1 or 3 kept; a source of 4 has its fourth
 * ignored) of width × height to outWidth × outHeight. The answer has
 * `keep` samples a pixel: 1 for gray (only the first source sample read), 3
 * otherwise.
 */
export function lanczosResize(
  data: Uint8Array | Uint8ClampedArray,
  stride: 1 | 3 | 4,
  width: number,
  height: number,
  outWidth: number,
  outHeight: number,
  gray: boolean,
): Uint8ClampedArray<ArrayBuffer> {
  if (outWidth < 1 || outHeight < 1 || width < 1 || height < 1) throw new RangeError(`cannot scale ${width}×${height} to ${outWidth}×${outHeight}`);
  if (stride === 1 && !gray) throw new RangeError('one sample per pixel scales only as gray');
  const keep = gray ? 1 : 3;
  const across = new Float32Array(height * outWidth * keep);
  const columns = lanczosTaps(width, outWidth);
  for (let y = 0; y < height; y++) filterRow(data, y * width * stride, stride, columns, across, y * outWidth * keep, keep);
  const rows = lanczosTaps(height, outHeight);
  const out = new Uint8ClampedArray(outWidth * outHeight * keep);
  const n = outWidth * keep;
  const line = new Float32Array(n);
  for (let y = 0; y < outHeight; y++) {
    const w0 = y * rows.maxTaps;
    const first = rows.start[y];
    const taps = rows.count[y];
    const o = y * n;
    line.fill(0);
    for (let t = 0; t < taps; t++) {
      const w = rows.weights[w0 + t];
      const s = (first + t) * n;
      for (let i = 0; i < n; i++) line[i] += across[s + i] * w;
    }
    // A clamped array rounds to the nearest value and clips the filter's overshoot.
    out.set(line, o);
  }
  return out;
}

function filterRow(data: Uint8Array | Uint8ClampedArray, at: number, stride: number, taps: FilterTaps, out: Float32Array, to: number, keep: number): void {
  const { start, count, weights, maxTaps } = taps;
  const outWidth = start.length;
  for (let o = 0; o < outWidth; o++) {
    const w0 = o * maxTaps;
    let p = at + start[o] * stride;
    const n = count[o];
    if (keep === 1) {
      let v = 0;
      for (let t = 0; t < n; t++, p += stride) v += data[p] * weights[w0 + t];
      out[to + o] = v;
      continue;
    }
    let r = 0;
    let g = 0;
    let b = 0;
    for (let t = 0; t < n; t++, p += stride) {
      const w = weights[w0 + t];
      r += data[p] * w;
      g += data[p + 1] * w;
      b += data[p + 2] * w;
    }
    out[to + o * 3] = r;
    out[to + o * 3 + 1] = g;
    out[to + o * 3 + 2] = b;
  }
}
