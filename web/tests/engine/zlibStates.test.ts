import { deflateSync } from 'node:zlib';
import pako from 'pako';
import { describe, expect, test } from 'vitest';
import { deflateReusingState, inflateInPieces, installReusedDeflate, isPlainDeflate } from '@/lib/engine/zlibStates';

/** Bytes that deflate like PDF objects: repeated words and numbers, some noise. */
function pdfLike(length: number, seed: number): Uint8Array {
  const out = new Uint8Array(length);
  let x = seed;
  const words = ['/Type /Font ', '/Widths [', ' 0 R ', '<< /Length ', 'endobj\n', ' 278 ', ' 556 ', ' 722 '];
  for (let i = 0; i < length; ) {
    x = (x * 1103515245 + 12345) >>> 0;
    const word = words[x % words.length];
    for (let k = 0; k < word.length && i < length; k++) out[i++] = word.charCodeAt(k);
    if ((x >>> 8) % 5 === 0 && i < length) out[i++] = (x >>> 16) & 0xff;
  }
  return out;
}

function noise(length: number, seed: number): Uint8Array {
  const out = new Uint8Array(length);
  let x = seed;
  for (let i = 0; i < length; i++) {
    x = (x * 1664525 + 1013904223) >>> 0;
    out[i] = x >>> 24;
  }
  return out;
}

/** pako's own result through its class (pako.deflate itself may be the replaced one). */
function pakoDeflate(data: Uint8Array, options?: pako.DeflateOptions): Uint8Array {
  const deflator = new pako.Deflate(options);
  deflator.push(data, true);
  if (deflator.err) throw new Error(deflator.msg);
  return deflator.result as Uint8Array;
}

/** What pako's Inflate with onData hands out, joined, and whether it failed. */
function pakoPieces(data: Uint8Array, chunkSize: number): { bytes: number[]; failed: boolean } {
  const bytes: number[] = [];
  const inflator = new pako.Inflate({ chunkSize });
  inflator.onData = (chunk) => bytes.push(...(chunk as Uint8Array));
  inflator.push(data, true);
  return { bytes, failed: Boolean(inflator.err) };
}

function ourPieces(data: Uint8Array, chunkSize: number): { bytes: number[]; failed: boolean; largest: number } {
  const bytes: number[] = [];
  let largest = 0;
  try {
    inflateInPieces(data, chunkSize, (chunk) => {
      largest = Math.max(largest, chunk.length);
      bytes.push(...chunk);
    });
    return { bytes, failed: false, largest };
  } catch {
    return { bytes, failed: true, largest };
  }
}

const inputs: [string, Uint8Array][] = [
  ['empty', new Uint8Array(0)],
  ['one byte', new Uint8Array([0x41])],
  ['300 bytes of objects', pdfLike(300, 1)],
  ['5 KB of objects', pdfLike(5000, 2)],
  ['70 KB of objects (slides a 32 KB window)', pdfLike(70_000, 3)],
  ['40 KB of noise (output over one buffer)', noise(40_000, 4)],
];

const settings: [string, pako.DeflateOptions | undefined][] = [
  ['defaults', undefined],
  ['small window', { windowBits: 10, memLevel: 4 }],
  ['13-bit window', { windowBits: 13, memLevel: 7 }],
  ['level 9', { level: 9 }],
  ['level 1, filtered', { level: 1, strategy: 1 }],
];

describe('deflate with a kept state', () => {
  test('gives pako’s bytes for every input and setting, whatever was deflated before with the same state', () => {
    // Every setting twice over all inputs, large before small, so each state is
    // reused after streams that filled its window, chains and pending buffer.
    for (const round of [0, 1]) {
      for (const [label, options] of settings) {
        for (const [name, data] of round ? [...inputs].reverse() : inputs) {
          expect(Buffer.from(deflateReusingState(data, options)).equals(Buffer.from(pakoDeflate(data, options))), `${label}, ${name}`).toBe(true);
        }
      }
    }
  });

  test('results are new arrays, not views of the kept buffer', () => {
    const first = deflateReusingState(pdfLike(2000, 5));
    const copy = first.slice();
    deflateReusingState(noise(3000, 6));
    expect(Buffer.from(first).equals(Buffer.from(copy))).toBe(true);
    expect(pako.inflate(first)).toEqual(pdfLike(2000, 5));
  });

  test.each([
    [undefined, true],
    [{ windowBits: 12, memLevel: 6 }, true],
    [{ level: 9 }, true],
    [{ windowBits: -15 }, false],
    [{ windowBits: 31 }, false],
    [{ gzip: true }, false],
    [{ raw: true }, false],
    [{ dictionary: 'abc' }, false],
    [{ level: '9' }, false],
  ])('options %j are handled here: %s', (options, plain) => {
    expect(isPlainDeflate(options)).toBe(plain);
  });

  test('pako.deflate, once replaced, answers every kind of call as before', () => {
    installReusedDeflate();
    installReusedDeflate();
    const data = pdfLike(4000, 7);
    expect(Buffer.from(pako.deflate(data, { windowBits: 13, memLevel: 7 })).equals(Buffer.from(pakoDeflate(data, { windowBits: 13, memLevel: 7 })))).toBe(true);
    // gzip and raw keep pako's own path
    expect(Array.from(pako.gzip(data).subarray(0, 2))).toEqual([0x1f, 0x8b]);
    expect(Array.from(pako.deflate(data, { windowBits: 31 }).subarray(0, 2))).toEqual([0x1f, 0x8b]);
    expect(pako.inflateRaw(pako.deflate(data, { raw: true } as pako.DeflateFunctionOptions))).toEqual(data);
    expect(pako.inflateRaw(pako.deflateRaw(data))).toEqual(data);
    expect(pako.inflate(pako.deflate('text of a string'), { to: 'string' })).toBe('text of a string');
  });
});

describe('inflate in pieces with a kept state', () => {
  const chunk = 1 << 12;
  const streams: [string, Uint8Array][] = [
    ['small', deflateSync(pdfLike(900, 8))],
    ['several pieces', deflateSync(pdfLike(50_000, 9))],
    ['noise', deflateSync(noise(20_000, 10))],
    ['stored blocks (level 0)', deflateSync(noise(10_000, 11), { level: 0 })],
    ['cut short', deflateSync(pdfLike(30_000, 12)).subarray(0, 4000)],
    ['trailing bytes after the end', new Uint8Array([...deflateSync(pdfLike(3000, 13)), 1, 2, 3])],
    ['empty', new Uint8Array(0)],
    ['not zlib', pdfLike(500, 14)],
    ['damaged in the middle', (() => {
      const bad = new Uint8Array(deflateSync(pdfLike(20_000, 15)));
      for (let i = 200; i < 260; i++) bad[i] ^= 0x5a;
      return bad;
    })()],
  ];

  test('hands out what pako’s Inflate hands out, fails where it fails, in pieces of at most the chunk size', () => {
    // Twice in a row, so states are reused after good streams and after failures.
    for (const round of [0, 1]) {
      for (const [name, data] of round ? [...streams].reverse() : streams) {
        const theirs = pakoPieces(data, chunk);
        const ours = ourPieces(data, chunk);
        expect(ours.failed, `${name}: failed`).toBe(theirs.failed);
        if (!theirs.failed) expect(ours.bytes, name).toEqual(theirs.bytes);
        expect(ours.largest, name).toBeLessThanOrEqual(chunk);
      }
    }
  });
});
