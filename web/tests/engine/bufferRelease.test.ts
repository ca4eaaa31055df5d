// Big buffers are given back as soon as their bytes are no longer needed, not at
// the next garbage collection (which an idle page may not reach for a long time):
// the inputs a merge read from files once the output is written, and an output
// once its blob is made. The caller's own byte arrays are never touched. The web
// views detach a buffer with ArrayBuffer.prototype.transfer; Node 20 has none, so
// the tests give it one that detaches the same way.
import { afterEach, beforeEach, describe, expect, test } from 'vitest';
import { processPdf } from '@/lib/engine';
import { releaseBytes } from '@/lib/engine/bytes';
import { inspectPdf } from '@/lib/engine/inspect';
import { packParts } from '@/lib/engine/pdfBlobs';
import { getPageCount, mergePdfs } from '@/lib/engine/pageOperations';
import { captureConsole, checkPdf, makePdf, widthsOf } from './helpers';

const asFile = (bytes: Uint8Array, name: string) => new File([bytes as Uint8Array<ArrayBuffer>], name, { type: 'application/pdf' });

const native = Object.getOwnPropertyDescriptor(ArrayBuffer.prototype, 'transfer');
/** Sizes of the buffers detached, in order. */
let detached: number[] = [];

function giveTransfer() {
  Object.defineProperty(ArrayBuffer.prototype, 'transfer', {
    configurable: true,
    writable: true,
    value(this: ArrayBuffer, length = this.byteLength) {
      const size = this.byteLength;
      const moved = structuredClone(this, { transfer: [this] });
      detached.push(size);
      return moved.slice(0, length);
    },
  });
}

function restoreTransfer() {
  if (native) Object.defineProperty(ArrayBuffer.prototype, 'transfer', native);
  else delete (ArrayBuffer.prototype as { transfer?: unknown }).transfer;
}

beforeEach(() => {
  detached = [];
});
afterEach(restoreTransfer);

describe('with a detaching transfer', () => {
  beforeEach(giveTransfer);

  test("a merge gives back what it read from files once the output is written, and leaves the caller's bytes alone", async () => {
    const [a, b, c] = await Promise.all([makePdf([100]), makePdf([200, 210, 220]), makePdf([300, 310])]);
    const mine = b.slice();
    const out = await mergePdfs([asFile(a, 'a.pdf'), mine, asFile(c, 'c.pdf')]);
    expect(widthsOf(checkPdf(out))).toEqual([100, 200, 210, 220, 300, 310]);
    expect(detached.sort()).toEqual([a.length, c.length].sort());
    expect(Buffer.from(mine).equals(Buffer.from(b))).toBe(true);
  });

  test('a single input is answered as its output: nothing is given back', async () => {
    const a = await makePdf([100]);
    const out = await mergePdfs([asFile(a, 'a.pdf')]);
    expect(Buffer.from(out).equals(Buffer.from(a))).toBe(true);
    expect(detached).toEqual([]);
  });

  test("a page count or an inspection gives back what it read from a file, and leaves the caller's bytes alone", async () => {
    const bytes = await makePdf([100, 200, 300]);
    expect(await getPageCount(asFile(bytes, 'counted.pdf'))).toBe(3);
    expect(await inspectPdf(asFile(bytes, 'inspected.pdf'))).toEqual({ pageCount: 3 });
    expect(detached).toEqual([bytes.length, bytes.length]);
    const mine = bytes.slice();
    expect(await getPageCount(mine)).toBe(3);
    expect(await inspectPdf(mine)).toEqual({ pageCount: 3 });
    expect(detached).toHaveLength(2);
    expect(Buffer.from(mine).equals(Buffer.from(bytes))).toBe(true);
  });

  test("a batch of split parts packed into one blob gives back the parts' own buffers, not a view into a bigger one", async () => {
    const shared = new Uint8Array([9, 8, 7, 6]);
    const owned = new Uint8Array([1, 2]);
    const { blob, sizes } = packParts([owned, shared.subarray(1, 3)]);
    expect(sizes).toEqual([2, 2]);
    expect(Array.from(new Uint8Array(await blob.arrayBuffer()))).toEqual([1, 2, 8, 7]);
    expect(detached).toEqual([2]);
    expect(owned.byteLength).toBe(0);
    expect(Array.from(shared)).toEqual([9, 8, 7, 6]);
  });

  test('the output of a run is given back once its blob holds the bytes', async () => {
    const [a, b] = await Promise.all([makePdf([100, 110]), makePdf([200])]);
    // No worker in Node: the facade runs the merge on this thread after a warning.
    const { result: blob } = await captureConsole('warn', () => processPdf('merge', [asFile(a, 'a.pdf'), asFile(b, 'b.pdf')]));
    const bytes = new Uint8Array(await blob!.arrayBuffer());
    expect(widthsOf(checkPdf(bytes))).toEqual([100, 110, 200]);
    // The two inputs, then the output.
    expect(detached).toHaveLength(3);
    expect(detached.at(-1)).toBe(bytes.length);
  });
});

test('without transfer (Node 20) the bytes stay readable and the collector frees them as before', () => {
  restoreTransfer();
  if (typeof (ArrayBuffer.prototype as { transfer?: unknown }).transfer === 'function') return;
  const bytes = new Uint8Array([1, 2, 3]);
  expect(releaseBytes(bytes)).toBe(false);
  expect([...bytes]).toEqual([1, 2, 3]);
});
