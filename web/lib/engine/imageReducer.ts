// Smaller copies of very large Flate images, made without holding the image.
//
// The renderer decodes an image whole before drawing it, whatever size it is
// drawn at: a 12000 × 12000 RGB image is 432 MB of samples, grown while it is
// inflated, and a web view's peak went past 3 GB for one page exported at 72
// dpi. Here the image is inflated a piece at a time, its rows undone from
// their predictor as they complete and averaged into the rows of a smaller
// image, so only two source rows and one row of sums are held at once.
import { inflateInPieces } from './zlibStates';

/** How the samples of an 8-bit image lie in its decoded stream. */
export interface SampleLayout {
  width: number;
  height: number;
  /** Samples per pixel (1 gray, 3 RGB, 4 CMYK). */
  components: number;
  /** 1 for none, 2 for the horizontal-difference predictor, 10 or more for row-tagged PNG filters. */
  predictor: number;
}

/** Pieces the inflater hands out at a time. */
const INFLATE_PIECE = 256 << 10;

/**
 * For every source index along one side, the index of the cell of the smaller
 * side it falls in: cell t takes the source run from ⌊t·from/to⌋ up to
 * ⌊(t+1)·from/to⌋, so every cell holds at least one source sample when to ≤ from.
 */
export function cellOf(from: number, to: number): Uint32Array {
  const cells = new Uint32Array(from);
  for (let t = 0; t < to; t++) {
    const start = Math.floor((t * from) / to);
    const end = Math.floor(((t + 1) * from) / to);
    cells.fill(t, start, end);
  }
  return cells;
}

/** Undoes one row's PNG filter in place; false for a filter type that does not exist. */
function unfilterPngRow(type: number, row: Uint8Array, previous: Uint8Array, bpp: number): boolean {
  const n = row.length;
  switch (type) {
    case 0:
      return true;
    case 1:
      for (let i = bpp; i < n; i++) row[i] = (row[i] + row[i - bpp]) & 0xff;
      return true;
    case 2:
      for (let i = 0; i < n; i++) row[i] = (row[i] + previous[i]) & 0xff;
      return true;
    case 3:
      for (let i = 0; i < n; i++) row[i] = (row[i] + (((i >= bpp ? row[i - bpp] : 0) + previous[i]) >> 1)) & 0xff;
      return true;
    case 4:
      for (let i = 0; i < n; i++) {
        const a = i >= bpp ? row[i - bpp] : 0;
        const b = previous[i];
        const c = i >= bpp ? previous[i - bpp] : 0;
        const p = a + b - c;
        const pa = Math.abs(p - a);
        const pb = Math.abs(p - b);
        const pc = Math.abs(p - c);
        row[i] = (row[i] + (pa <= pb && pa <= pc ? a : pb <= pc ? b : c)) & 0xff;
      }
      return true;
    default:
      return false;
  }
}

/**
 * Averages rows of samples into the rows of a `targetWidth` × `targetHeight`
 * image: each output sample is the rounded mean of the source samples of its
 * cell (see cellOf for the cells).
 */
class AreaAverager {
  readonly output: Uint8Array;
  private readonly sums: Float64Array;
  private readonly columnCell: Uint32Array;
  private readonly columnCount: Uint32Array;
  private readonly rowCell: Uint32Array;
  private row = 0;
  private rowsInCell = 0;

  constructor(
    private readonly layout: SampleLayout,
    private readonly targetWidth: number,
    private readonly targetHeight: number,
  ) {
    const { width, height, components } = layout;
    this.output = new Uint8Array(targetWidth * targetHeight * components);
    this.sums = new Float64Array(targetWidth * components);
    this.columnCell = cellOf(width, targetWidth);
    this.columnCount = new Uint32Array(targetWidth);
    for (let x = 0; x < width; x++) this.columnCount[this.columnCell[x]]++;
    this.rowCell = cellOf(height, targetHeight);
  }

  /** Rows taken so far. */
  get rows(): number {
    return this.row;
  }

  /** Adds the next source row (width × components samples). */
  add(samples: Uint8Array): void {
    const { width, height, components } = this.layout;
    const { sums, columnCell } = this;
    if (components === 1) {
      for (let x = 0; x < width; x++) sums[columnCell[x]] += samples[x];
    } else if (components === 3) {
      for (let x = 0, i = 0; x < width; x++, i += 3) {
        const o = columnCell[x] * 3;
        sums[o] += samples[i];
        sums[o + 1] += samples[i + 1];
        sums[o + 2] += samples[i + 2];
      }
    } else {
      for (let x = 0, i = 0; x < width; x++) {
        const o = columnCell[x] * components;
        for (let c = 0; c < components; c++, i++) sums[o + c] += samples[i];
      }
    }
    this.rowsInCell++;
    const cell = this.rowCell[this.row];
    this.row++;
    if (this.row === height || this.rowCell[this.row] !== cell) this.flush(cell);
  }

  private flush(cell: number): void {
    const { components } = this.layout;
    const { sums, columnCount, output } = this;
    const base = cell * this.targetWidth * components;
    for (let t = 0; t < this.targetWidth; t++) {
      const count = columnCount[t] * this.rowsInCell;
      for (let c = 0; c < components; c++) {
        const o = t * components + c;
        output[base + o] = Math.round(sums[o] / count);
      }
    }
    sums.fill(0);
    this.rowsInCell = 0;
  }
}

/** Splits a stream of decoded bytes into rows and undoes their predictor, row by row. */
class RowReader {
  private readonly stride: number;
  private readonly rowBytes: number;
  private buffer: Uint8Array;
  private previous: Uint8Array;
  private filled = 0;
  failed = false;

  constructor(
    private readonly layout: SampleLayout,
    private readonly takeRow: (samples: Uint8Array) => void,
  ) {
    this.rowBytes = layout.width * layout.components;
    this.stride = this.rowBytes + (layout.predictor >= 10 ? 1 : 0);
    this.buffer = new Uint8Array(this.stride);
    this.previous = new Uint8Array(this.stride);
  }

  feed(chunk: Uint8Array, wanted: () => boolean): void {
    let at = 0;
    while (at < chunk.length && wanted() && !this.failed) {
      const take = Math.min(this.stride - this.filled, chunk.length - at);
      this.buffer.set(chunk.subarray(at, at + take), this.filled);
      this.filled += take;
      at += take;
      if (this.filled === this.stride) this.completeRow();
    }
  }

  private completeRow(): void {
    const { predictor, components } = this.layout;
    let samples = this.buffer;
    if (predictor >= 10) {
      samples = this.buffer.subarray(1);
      if (!unfilterPngRow(this.buffer[0], samples, this.previous.subarray(1), components)) {
        this.failed = true;
        return;
      }
    } else if (predictor === 2) {
      for (let i = components; i < this.rowBytes; i++) samples[i] = (samples[i] + samples[i - components]) & 0xff;
    }
    this.takeRow(samples);
    // The row just made is the next one's "previous".
    [this.previous, this.buffer] = [this.buffer, this.previous];
    this.filled = 0;
  }
}

/**
 * The samples of a zlib-compressed 8-bit image reduced to `targetWidth` ×
 * `targetHeight` by area averaging, or null when the data cannot give every
 * row (damaged, cut short, an unknown row filter): the caller then keeps the
 * image as it is. Bytes past the last row are ignored, as readers ignore them.
 */
export function reduceFlateSamples(
  compressed: Uint8Array,
  layout: SampleLayout,
  targetWidth: number,
  targetHeight: number,
): Uint8Array | null {
  const { width, height, components } = layout;
  const sound = (n: number) => Number.isInteger(n) && n > 0;
  if (![width, height, components, targetWidth, targetHeight].every(sound)) return null;
  if (targetWidth > width || targetHeight > height) return null;
  const averager = new AreaAverager(layout, targetWidth, targetHeight);
  const reader = new RowReader(layout, (samples) => averager.add(samples));
  const wanted = () => averager.rows < height;
  const done = new Error('every row read');
  try {
    inflateInPieces(compressed, INFLATE_PIECE, (chunk) => {
      reader.feed(chunk, wanted);
      // What follows the last row is not inflated (it may be damaged, or large).
      if (!wanted() || reader.failed) throw done;
    });
  } catch (error) {
    if (error !== done) return null;
  }
  if (reader.failed || averager.rows < height) return null;
  return averager.output;
}
