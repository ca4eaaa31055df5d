// Downscaling by area averaging: every output pixel is the mean of the source
// area it covers, weighted by how much of each source pixel lies inside it.
// Rows arrive in strips, so a decoder can hand over a large picture without
// all of its pixels being held at once. The same arithmetic runs in every web
// view, unlike the platforms' own scalers (some of which keep the scan's
// grain and alias, which also makes the JPEG larger).

/** The source pixels one output column (or row) covers, and their weights. */
interface Taps {
  /** First source index per output index. */
  start: Int32Array;
  /** Number of taps per output index. */
  count: Int32Array;
  /** Weights, `maxTaps` per output index; each index's weights sum to 1. */
  weights: Float32Array;
  maxTaps: number;
}

function areaTaps(from: number, to: number): Taps {
  const scale = from / to;
  const maxTaps = Math.ceil(scale) + 1;
  const start = new Int32Array(to);
  const count = new Int32Array(to);
  const weights = new Float32Array(to * maxTaps);
  for (let o = 0; o < to; o++) {
    const a = o * scale;
    const b = Math.min(from, a + scale);
    const first = Math.floor(a);
    const last = Math.min(from, Math.ceil(b));
    start[o] = first;
    count[o] = last - first;
    for (let i = first; i < last; i++) weights[o * maxTaps + (i - first)] = (Math.min(i + 1, b) - Math.max(i, a)) / scale;
  }
  return { start, count, weights, maxTaps };
}

/**
 * Scales a picture of `width` × `height` down to `outWidth` × `outHeight`
 * (never up) into RGBA pixels with alpha 255. `gray`: only the first channel
 * of each source pixel is read and it is shown in all three. Feed the source
 * rows in order with `push`; `result` answers the pixels once every row has
 * arrived.
 */
export class AreaScaler {
  private readonly columns: Taps;
  private readonly rowScale: number;
  /** Channels kept per pixel: 1 (gray) or 3. */
  private readonly channels: number;
  /** The current source row, averaged across: outWidth × channels values. */
  private readonly row: Float32Array;
  /** Weighted sums of the two output rows being built (by row parity). */
  private readonly sums: Float32Array;
  private readonly out: Uint8ClampedArray<ArrayBuffer>;
  private sourceRow = 0;

  constructor(
    readonly width: number,
    readonly height: number,
    readonly outWidth: number,
    readonly outHeight: number,
    gray = false,
  ) {
    if (outWidth > width || outHeight > height || outWidth < 1 || outHeight < 1) {
      throw new RangeError(`cannot scale ${width}×${height} to ${outWidth}×${outHeight}`);
    }
    this.columns = areaTaps(width, outWidth);
    this.rowScale = height / outHeight;
    this.channels = gray ? 1 : 3;
    this.row = new Float32Array(outWidth * this.channels);
    this.sums = new Float32Array(outWidth * this.channels * 2);
    this.out = new Uint8ClampedArray(outWidth * outHeight * 4);
  }

  /**
   * Adds `rows` source rows of `stride` bytes per pixel: 1 (gray), 3 (RGB) or
   * 4 (RGBA, alpha ignored). Rows past the picture's height are ignored.
   */
  push(data: Uint8Array | Uint8ClampedArray, stride: 1 | 3 | 4, rows: number): void {
    if (stride === 1 && this.channels === 3) throw new RangeError('one sample per pixel scales only as gray');
    const bytes = data instanceof Uint8Array ? data : new Uint8Array(data.buffer, data.byteOffset, data.byteLength);
    const rowBytes = this.width * stride;
    for (let r = 0; r < rows && this.sourceRow < this.height; r++) {
      this.averageAcross(bytes, r * rowBytes, stride);
      this.addRow();
    }
  }

  /** The scaled pixels; rows never pushed are black. */
  result(): Uint8ClampedArray<ArrayBuffer> {
    for (let i = 3; i < this.out.length; i += 4) this.out[i] = 255;
    return this.out;
  }

  /** Averages one source row across into `row`; the channel test is per output pixel, not per tap. */
  private averageAcross(data: Uint8Array, at: number, stride: number): void {
    const { start, count, weights, maxTaps } = this.columns;
    const row = this.row;
    const gray = this.channels === 1;
    for (let o = 0; o < this.outWidth; o++) {
      const w0 = o * maxTaps;
      const taps = count[o];
      let p = at + start[o] * stride;
      if (gray) {
        let v = 0;
        for (let t = 0; t < taps; t++, p += stride) v += data[p] * weights[w0 + t];
        row[o] = v;
        continue;
      }
      let r = 0;
      let g = 0;
      let b = 0;
      for (let t = 0; t < taps; t++, p += stride) {
        const w = weights[w0 + t];
        r += data[p] * w;
        g += data[p + 1] * w;
        b += data[p + 2] * w;
      }
      row[o * 3] = r;
      row[o * 3 + 1] = g;
      row[o * 3 + 2] = b;
    }
  }

  /** Spreads the current source row over the output rows it overlaps. */
  private addRow(): void {
    const j = this.sourceRow++;
    const scale = this.rowScale;
    const n = this.outWidth * this.channels;
    const row = this.row;
    const sums = this.sums;
    for (let y = Math.floor(j / scale); y < this.outHeight && y * scale < j + 1; y++) {
      const a = Math.max(j, y * scale);
      const b = Math.min(j + 1, (y + 1) * scale);
      if (b <= a) continue;
      const w = (b - a) / scale;
      const slot = (y & 1) * n;
      for (let i = 0; i < n; i++) sums[slot + i] += row[i] * w;
      // The output row is complete once the source has passed its end.
      if ((y + 1) * scale <= j + 1 || j + 1 === this.height) this.emit(y, slot);
    }
  }

  private emit(y: number, slot: number): void {
    const out = this.out;
    const sums = this.sums;
    const end = slot + this.outWidth * this.channels;
    let p = y * this.outWidth * 4;
    // A clamped array rounds to the nearest value.
    if (this.channels === 1) {
      for (let i = slot; i < end; i++, p += 4) {
        out[p] = out[p + 1] = out[p + 2] = sums[i];
        sums[i] = 0;
      }
      return;
    }
    for (let i = slot; i < end; i += 3, p += 4) {
      out[p] = sums[i];
      out[p + 1] = sums[i + 1];
      out[p + 2] = sums[i + 2];
      sums[i] = sums[i + 1] = sums[i + 2] = 0;
    }
  }
}
