// Writes an 8-bit RGB TIFF of Deflate strips with horizontal differencing
// (predictor 2), as scanners and ImageMagick write them, at any size: the
// ImageMagick here refuses pictures over its pixel-cache policy.
import { writeFileSync } from 'node:fs';
import { deflateSync } from 'node:zlib';

const ROWS_PER_STRIP = 16;

/** A picture with smooth ramps and fine detail: the row's and column's low bits. */
function stripSamples(width: number, from: number, rows: number): Buffer {
  const out = Buffer.alloc(width * rows * 3);
  for (let r = 0; r < rows; r++) {
    const y = from + r;
    let prev = [0, 0, 0];
    for (let x = 0; x < width; x++) {
      const pixel = [(x >> 4) & 255, (y >> 4) & 255, (x ^ y) & 255];
      const at = (r * width + x) * 3;
      for (let c = 0; c < 3; c++) out[at + c] = (pixel[c] - prev[c]) & 255;
      prev = pixel;
    }
  }
  return out;
}

export function writeDeflateTiff(path: string, width: number, height: number): void {
  const strips: Buffer[] = [];
  for (let y = 0; y < height; y += ROWS_PER_STRIP) strips.push(deflateSync(stripSamples(width, y, Math.min(ROWS_PER_STRIP, height - y))));
  const entries: [number, number, number[]][] = []; // tag, type (3 short, 4 long), values
  const headerSize = 8;
  let dataAt = headerSize;
  const offsets = strips.map((s) => {
    const at = dataAt;
    dataAt += s.length;
    return at;
  });
  entries.push([256, 4, [width]], [257, 4, [height]], [258, 3, [8, 8, 8]], [259, 3, [8]], [262, 3, [2]]);
  entries.push([273, 4, offsets], [277, 3, [3]], [278, 4, [ROWS_PER_STRIP]], [279, 4, strips.map((s) => s.length)], [284, 3, [1]], [317, 3, [2]]);
  // Values that do not fit in an entry follow the directory.
  const ifdAt = dataAt + (dataAt & 1);
  const ifdSize = 2 + entries.length * 12 + 4;
  let extraAt = ifdAt + ifdSize;
  const ifd = Buffer.alloc(ifdSize);
  const extras: Buffer[] = [];
  ifd.writeUInt16LE(entries.length, 0);
  entries.forEach(([tag, type, values], i) => {
    const at = 2 + i * 12;
    const size = type === 3 ? 2 : 4;
    ifd.writeUInt16LE(tag, at);
    ifd.writeUInt16LE(type, at + 2);
    ifd.writeUInt32LE(values.length, at + 4);
    const block = Buffer.alloc(values.length * size);
    values.forEach((v, j) => (size === 2 ? block.writeUInt16LE(v, j * 2) : block.writeUInt32LE(v, j * 4)));
    if (block.length <= 4) {
      block.copy(ifd, at + 8);
    } else {
      ifd.writeUInt32LE(extraAt, at + 8);
      extras.push(block);
      extraAt += block.length;
    }
  });
  const header = Buffer.alloc(headerSize);
  header.write('II*\0', 0, 'latin1');
  header.writeUInt32LE(ifdAt, 4);
  writeFileSync(path, Buffer.concat([header, ...strips, Buffer.alloc(ifdAt - dataAt), ifd, ...extras]));
}
