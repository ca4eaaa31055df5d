// The reducer of large Flate images: rows inflated in pieces, undone from
// their predictor and area-averaged must give what averaging the decoded
// image directly gives; data that cannot give every row gives nothing.
import { describe, expect, test } from 'vitest';
import { constants, deflateSync } from 'node:zlib';
import { cellOf, reduceFlateSamples } from '@/lib/engine/imageReducer';
import { areaAverage, predictedRows, testSamples } from './support/largeImages';

interface Case {
  name: string;
  width: number;
  height: number;
  components: number;
  predictor: number;
  target: [number, number];
  filterOf?: (y: number) => number;
}

const cases: Case[] = [
  { name: 'gray, no predictor, 7 × 5 to 3 × 2', width: 7, height: 5, components: 1, predictor: 1, target: [3, 2] },
  { name: 'RGB, PNG Up, 10 × 10 to 3 × 3', width: 10, height: 10, components: 3, predictor: 12, target: [3, 3], filterOf: () => 2 },
  { name: 'RGB, PNG Paeth, 13 × 9 to 4 × 4', width: 13, height: 9, components: 3, predictor: 15, target: [4, 4], filterOf: () => 4 },
  { name: 'CMYK, every PNG filter in turn, 9 × 7 to 2 × 3', width: 9, height: 7, components: 4, predictor: 15, target: [2, 3], filterOf: (y) => y % 5 },
  { name: 'RGB, difference predictor, one side kept', width: 11, height: 6, components: 3, predictor: 2, target: [11, 4] },
  { name: 'gray, one column', width: 1, height: 9, components: 1, predictor: 11, target: [1, 2], filterOf: (y) => (y % 2 ? 1 : 3) },
  { name: 'RGB, unchanged size', width: 5, height: 4, components: 3, predictor: 1, target: [5, 4] },
  { name: 'RGB, to one pixel', width: 6, height: 5, components: 3, predictor: 10, target: [1, 1] },
  // Larger than one inflated piece, so rows run across pieces.
  { name: 'RGB, rows across inflated pieces, 700 × 300 to 123 × 77', width: 700, height: 300, components: 3, predictor: 14, target: [123, 77], filterOf: (y) => y % 5 },
];

describe('reduced samples', () => {
  test.each(cases)('$name match the direct area average', ({ width, height, components, predictor, target, filterOf }) => {
    const samples = testSamples(width, height, components, width * 31 + height);
    const data = deflateSync(predictedRows(samples, width, height, components, predictor, filterOf));
    const reduced = reduceFlateSamples(data, { width, height, components, predictor }, target[0], target[1]);
    expect(reduced).toEqual(areaAverage(samples, width, height, components, target[0], target[1]));
  });

  test('bytes past the last row are left alone', () => {
    const samples = testSamples(8, 6, 3);
    const rows = predictedRows(samples, 8, 6, 3, 12, () => 2);
    const data = deflateSync(Buffer.concat([rows, Buffer.alloc(1000, 0xff)]));
    expect(reduceFlateSamples(data, { width: 8, height: 6, components: 3, predictor: 12 }, 3, 2)).toEqual(areaAverage(samples, 8, 6, 3, 3, 2));
  });

  test('damage after the last row is not read', () => {
    const samples = testSamples(8, 6, 3);
    // Flushed, not finished: what follows would be read as the next block.
    const rows = deflateSync(predictedRows(samples, 8, 6, 3, 12, () => 2), { finishFlush: constants.Z_SYNC_FLUSH });
    const data = Buffer.concat([rows, Buffer.from([0xff, 0xff, 0xff, 0xff, 0xff, 0xff])]);
    expect(reduceFlateSamples(data, { width: 8, height: 6, components: 3, predictor: 12 }, 3, 2)).toEqual(areaAverage(samples, 8, 6, 3, 3, 2));
  });

  const layout = { width: 20, height: 16, components: 3, predictor: 12 };
  const rows = predictedRows(testSamples(20, 16, 3), 20, 16, 3, 12, () => 2);
  const whole = new Uint8Array(deflateSync(rows));
  const randomTail = testSamples(64, 1, 1, 7);
  test.each([
    ['cut short', whole.subarray(0, whole.length >> 1)],
    ['a damaged header', Uint8Array.from([0x00, 0x00, ...whole.subarray(2)])],
    ['random bytes after a sound header', Uint8Array.from([0x78, 0x9c, ...randomTail])],
    ['rows short of the height', new Uint8Array(deflateSync(rows.subarray(0, rows.length - 61)))],
    ['an unknown row filter', new Uint8Array(deflateSync(Buffer.concat([rows.subarray(0, 61), Buffer.from([7]), rows.subarray(62)])))],
    ['no data', new Uint8Array(0)],
  ])('data with %s give nothing', (_, data) => {
    expect(reduceFlateSamples(data, layout, 5, 4)).toBeNull();
  });

  test.each([
    ['a target wider than the image', 21, 4],
    ['an empty target', 0, 4],
  ])('%s gives nothing', (_, w, h) => {
    expect(reduceFlateSamples(whole, layout, w, h)).toBeNull();
  });
});

describe('cells', () => {
  test.each([
    [7, 3, [0, 0, 1, 1, 2, 2, 2]],
    [5, 5, [0, 1, 2, 3, 4]],
    [4, 1, [0, 0, 0, 0]],
    [10, 4, [0, 0, 1, 1, 1, 2, 2, 3, 3, 3]],
  ])('%i samples into %i cells', (from, to, expected) => {
    expect([...cellOf(from, to)]).toEqual(expected);
  });
});
