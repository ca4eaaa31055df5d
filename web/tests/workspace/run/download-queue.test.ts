import { afterEach, beforeEach, describe, expect, test, vi } from 'vitest';
import { DOWNLOAD_SPACING_MS, createDownloadQueue } from '@/components/workspace/run/downloadQueue';

const entry = (fileName: string) => ({ blob: new Blob([fileName]), fileName });

describe('download queue', () => {
  beforeEach(() => vi.useFakeTimers());
  afterEach(() => vi.useRealTimers());

  test('hands downloads over one at a time, in order, at least the spacing apart', async () => {
    const started: [string, number][] = [];
    const queue = createDownloadQueue((e) => started.push([e.fileName, Date.now()]));
    const t0 = Date.now();
    const first = queue.add([entry('a'), entry('b'), entry('c')]);
    const second = queue.add([entry('d')]);
    await vi.advanceTimersByTimeAsync(0);
    // The first one at once, the others waiting their turn.
    expect(started.map(([name]) => name)).toEqual(['a']);
    expect(queue.pending()).toBe(3);
    await vi.advanceTimersByTimeAsync(DOWNLOAD_SPACING_MS * 3);
    await Promise.all([first, second]);
    expect(started.map(([name]) => name)).toEqual(['a', 'b', 'c', 'd']);
    expect(started.map(([, at]) => at - t0)).toEqual([0, 1, 2, 3].map((i) => i * DOWNLOAD_SPACING_MS));
    expect(queue.pending()).toBe(0);
  });

  test('an idle queue starts a new download at once; one added soon after waits for the spacing', async () => {
    const started: number[] = [];
    const queue = createDownloadQueue(() => started.push(Date.now()));
    const t0 = Date.now();
    await queue.add([entry('a')]);
    await vi.advanceTimersByTimeAsync(100);
    const late = queue.add([entry('b')]);
    await vi.advanceTimersByTimeAsync(DOWNLOAD_SPACING_MS);
    await late;
    await vi.advanceTimersByTimeAsync(5000);
    await queue.add([entry('c')]);
    expect(started.map((at) => at - t0)).toEqual([0, DOWNLOAD_SPACING_MS, 100 + DOWNLOAD_SPACING_MS + 5000]);
  });

  test("a cancelled run's downloads not yet handed over are dropped at once; others queued after them go on", async () => {
    const started: [string, number][] = [];
    const queue = createDownloadQueue((e) => started.push([e.fileName, Date.now()]));
    const t0 = Date.now();
    const controller = new AbortController();
    const run = queue.add(['p1', 'p2', 'p3', 'p4'].map(entry), controller.signal);
    const other = queue.add([entry('again')]);
    await vi.advanceTimersByTimeAsync(DOWNLOAD_SPACING_MS);
    controller.abort();
    await vi.advanceTimersByTimeAsync(DOWNLOAD_SPACING_MS * 2);
    await Promise.all([run, other]);
    expect(started.map(([name, at]) => [name, at - t0])).toEqual([
      ['p1', 0],
      ['p2', DOWNLOAD_SPACING_MS],
      ['again', DOWNLOAD_SPACING_MS * 2],
    ]);
    expect(queue.pending()).toBe(0);
  });

  test('a download that cannot be started is logged and the queue goes on', async () => {
    const error = vi.spyOn(console, 'error').mockImplementation(() => {});
    const started: string[] = [];
    const queue = createDownloadQueue((e) => {
      if (e.fileName === 'bad') throw new Error('no');
      started.push(e.fileName);
    });
    const done = queue.add([entry('a'), entry('bad'), entry('c')]);
    await vi.advanceTimersByTimeAsync(DOWNLOAD_SPACING_MS * 2);
    await done;
    expect(started).toEqual(['a', 'c']);
    expect(error).toHaveBeenCalledWith('Download of bad could not be started:', expect.any(Error));
    error.mockRestore();
  });
});
