// Parts of a split packed into one blob per batch and cut back into PDF blobs.
import { describe, expect, test } from 'vitest';
import { packParts, pdfBlobsOf, unpackParts } from '@/lib/engine/pdfBlobs';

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
