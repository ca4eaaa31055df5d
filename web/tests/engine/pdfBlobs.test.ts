// Parts of a split packed into one blob per batch and cut back into PDF blobs.
import { describe, expect, test } from 'vitest';
import { packParts, pdfBlobsOf, piecewiseBlob, unpackParts } from '@/lib/engine/pdfBlobs';

const bytesOf = async (blob: Blob) => Array.from(new Uint8Array(await blob.arrayBuffer()));
const part = (...values: number[]) => new Uint8Array(values);

describe('packed parts', () => {
  test('slices come out in order with their own bytes and the PDF type, empty parts included', async () => {
    const parts = [part(1, 2, 3), part(), part(4), part(5, 6)];
    const expected = parts.map((p) => Array.from(p));
    const blobs = unpackParts(packParts(parts));
    expect(await Promise.all(blobs.map(bytesOf))).toEqual(expected);
    expect(blobs.map((blob) => blob.type)).toEqual(parts.map(() => 'application/pdf'));
  });

  test.each([
    { case: 'sizes short of the blob', sizes: [1, 1], size: 3 },
    { case: 'sizes past the blob', sizes: [2, 2], size: 3 },
    { case: 'a negative size', sizes: [4, -1], size: 3 },
    { case: 'a fractional size', sizes: [1.5, 1.5], size: 3 },
  ])('a batch with $case is refused', ({ sizes, size }) => {
    expect(() => unpackParts({ blob: new Blob([new Uint8Array(size)]), sizes })).toThrow(/a batch of \d+ parts holds/);
  });

  test('parts made all at once go into blobs of at most the given count, in order', async () => {
    const parts = Array.from({ length: 7 }, (_, i) => part(i, i));
    const expected = parts.map((p) => Array.from(p));
    const blobs = pdfBlobsOf(parts, 3);
    expect(await Promise.all(blobs.map(bytesOf))).toEqual(expected);
    expect(pdfBlobsOf([], 3)).toEqual([]);
  });
});

describe('blobs made in pieces', () => {
  // Bytes 0, 1, 2, … across views of the given sizes.
  const viewsOf = (sizes: number[]) => {
    let next = 0;
    return sizes.map((size) => Uint8Array.from({ length: size }, () => next++ % 251));
  };

  test.each([
    { case: 'one view within a piece', sizes: [5], piece: 8 },
    { case: 'one view of exactly a piece', sizes: [8], piece: 8 },
    { case: 'one view of several pieces and a rest', sizes: [29], piece: 8 },
    { case: 'views crossing piece boundaries', sizes: [3, 7, 1, 12, 6], piece: 8 },
    { case: 'empty views among them', sizes: [0, 9, 0, 0, 8, 0], piece: 4 },
    { case: 'pieces of one byte', sizes: [4, 3], piece: 1 },
  ])('$case: the same bytes in order, with the type', async ({ sizes, piece }) => {
    const views = viewsOf(sizes);
    const expected = views.flatMap((view) => Array.from(view));
    const blob = piecewiseBlob(views, 'application/pdf', piece);
    expect(blob.size).toBe(expected.length);
    expect(blob.type).toBe('application/pdf');
    expect(await bytesOf(blob)).toEqual(expected);
    // A slice across pieces reads as the same slice of the bytes.
    expect(Array.from(new Uint8Array(await blob.slice(2, expected.length - 1).arrayBuffer()))).toEqual(expected.slice(2, -1));
  });

  test('the bytes are taken when the blob is made: views let go of afterwards change nothing', async () => {
    const views = viewsOf([10, 10]);
    const expected = views.flatMap((view) => Array.from(view));
    const blob = piecewiseBlob(views, 'application/pdf', 4);
    for (const view of views) view.fill(0);
    expect(await bytesOf(blob)).toEqual(expected);
  });
});
