import { describe, expect, test } from 'vitest';
import type { CompressionResult } from '@/lib/engine/types';
import {
  compressionPreviewEntries,
  compressionTotals,
  createLimiter,
  reductionText,
  sizeChangeText,
  savedBytes,
  secondsText,
} from '@/components/workspace/compression/compressionPreview';
import { compressionCacheKey, createInitialState, fileSignature, transition, type WorkspaceState } from '@/components/workspace/state';

const pdf = (name: string, size = 100) => new File([new Uint8Array(size)], name, { type: 'application/pdf', lastModified: 1 });
const result = (originalSize: number, processedSize: number): CompressionResult => ({
  data: new Uint8Array(0),
  originalSize,
  processedSize,
  compressionRatio: processedSize / originalSize,
  processingTimeMs: 1234,
  universalOptimizedCount: 0,
});

function compressState(...files: File[]): WorkspaceState {
  return transition(createInitialState('compress'), { type: 'filesSelected', files }).state;
}

describe('preview entries', () => {
  test('one entry per queued file; the same file twice shares one key', () => {
    const a = pdf('a.pdf');
    const state = compressState(a, a, pdf('b.pdf', 200));
    const entries = compressionPreviewEntries(state);
    expect(entries.map((e) => [e.index, e.status])).toEqual([
      [0, 'idle'],
      [1, 'idle'],
      [2, 'idle'],
    ]);
    expect(entries[0].key).toBe(entries[1].key);
    expect(entries[0].key).not.toBe(entries[2].key);
    expect(compressionPreviewEntries({ ...state, mode: 'merge' })).toEqual([]);
  });

  test('a file marked encrypted or damaged gets no card; the others keep their place numbers', () => {
    const [a, locked, b] = [pdf('a.pdf'), pdf('locked.pdf', 150), pdf('b.pdf', 200)];
    let state = compressState(a, locked, b);
    state = transition(state, { type: 'pageCount', signature: fileSignature(locked), count: 3, problem: 'encrypted' }).state;
    expect(compressionPreviewEntries(state).map((e) => [e.file.name, e.index])).toEqual([
      ['a.pdf', 0],
      ['b.pdf', 2],
    ]);
  });

  test('"ready" without a stored result shows as running; a stored result comes back with its options', () => {
    const a = pdf('a.pdf');
    let state = compressState(a);
    const medium = compressionCacheKey(a, state.options);
    state = transition(state, { type: 'compressionStatus', key: medium, status: { status: 'ready' } }).state;
    expect(compressionPreviewEntries(state)[0].status).toBe('running');
    const entry = { result: result(1000, 400), fileSignature: '', optionsSignature: '', generatedAt: 0 };
    state = transition(state, { type: 'compressionResult', key: medium, entry }).state;
    const { data: _bytes, ...figures } = entry.result;
    // The cards get the figures, never the bytes.
    expect(compressionPreviewEntries(state)[0]).toEqual(expect.objectContaining({ status: 'ready', result: figures }));
    expect(compressionPreviewEntries(state)[0].result).not.toHaveProperty('data');

    // Another level: a new key with no status; back to medium: the stored result is still there.
    const high = transition(state, { type: 'setOptions', next: { ...state.options, compressionLevel: 'high' } }).state;
    expect(compressionPreviewEntries(high)[0]).toMatchObject({ status: 'idle', result: undefined });
    const back = transition(high, { type: 'setOptions', next: state.options }).state;
    expect(compressionPreviewEntries(back)[0].result).toEqual(figures);
  });
});

describe('figures', () => {
  test.each([
    [1000, 250, '75.0', 750],
    [1000, 1200, '-20.0', 0],
    [0, 10, '0.0', 0],
  ])('%i → %i bytes: %s%% smaller, %i saved', (original, processed, ratio, saved) => {
    expect(reductionText(original, processed)).toBe(ratio);
    expect(savedBytes(original, processed)).toBe(saved);
  });

  test.each([
    [{ originalSize: 1000, processedSize: 250 }, '75.0% smaller'],
    [{ originalSize: 1000, processedSize: 1000 }, 'not smaller'],
    [{ originalSize: 1000, processedSize: 1012 }, 'not smaller'],
    [{ originalSize: 1000, processedSize: 990, notSmaller: true }, 'not smaller'],
  ])('size change of %o reads "%s"', (result, text) => {
    expect(sizeChangeText({ ratio: (p) => `${p}% smaller`, notSmaller: 'not smaller' }, result)).toBe(text);
  });

  test('seconds with one decimal, "0.0" for anything but a positive number', () => {
    expect(secondsText(1234)).toBe('1.2');
    expect(secondsText(0)).toBe('0.0');
    expect(secondsText(undefined)).toBe('0.0');
  });

  test('totals only when more than one entry and all are ready; savings never negative', () => {
    const ready = (r: CompressionResult, index: number) =>
      ({ key: `k${index}`, file: pdf('x.pdf'), index, status: 'ready', result: r }) as const;
    expect(compressionTotals([ready(result(1000, 500), 0)])).toBeNull();
    expect(compressionTotals([ready(result(1000, 500), 0), { ...ready(result(10, 5), 1), status: 'running' }])).toBeNull();
    expect(compressionTotals([ready(result(1000, 500), 0), ready(result(200, 900), 1)])).toEqual({
      count: 2,
      original: 1200,
      processed: 1400,
      saved: 0,
    });
  });
});

describe('limiter', () => {
  test('runs at most the limit at a time, in order, and goes on after a failure', async () => {
    const run = createLimiter(2);
    let active = 0;
    let peak = 0;
    const started: number[] = [];
    const releases: Array<() => void> = [];
    const task = (id: number, fail = false) => () => {
      started.push(id);
      active += 1;
      peak = Math.max(peak, active);
      return new Promise<number>((resolve, reject) => {
        releases[id] = () => {
          active -= 1;
          if (fail) reject(new Error(`task ${id}`));
          else resolve(id);
        };
      });
    };
    const outcomes = [run(task(0, true)), run(task(1)), run(task(2)), run(task(3))].map((p) =>
      p.then((v) => `ok ${v}`, (e: Error) => e.message),
    );
    await Promise.resolve();
    expect(started).toEqual([0, 1]);
    releases[0]();
    await new Promise((r) => setTimeout(r, 0));
    expect(started).toEqual([0, 1, 2]);
    releases[1]();
    releases[2]();
    await new Promise((r) => setTimeout(r, 0));
    releases[3]();
    expect(await Promise.all(outcomes)).toEqual(['task 0', 'ok 1', 'ok 2', 'ok 3']);
    expect(peak).toBe(2);
  });
});
