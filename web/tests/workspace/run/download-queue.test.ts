import { afterEach, beforeEach, describe, expect, test, vi } from 'vitest';
import { BROWSER_DOWNLOAD_SPACING_MS, createDownloadQueue } from '@/components/workspace/run/downloadQueue';
import { createPageQueue, type ShellDownloads } from '@/components/workspace/run/delivery';

const entry = (fileName: string) => ({ blob: new Blob([fileName]), fileName });

/** A hand-over that settles only when the test says so, like the shell writing a file. */
function manualHandOver() {
  const started: string[] = [];
  const settle: ((error?: Error) => void)[] = [];
  const handOver = (e: { fileName: string }) =>
    new Promise<void>((resolve, reject) => {
      started.push(e.fileName);
      settle.push((error) => (error ? reject(error) : resolve()));
    });
  return { started, settle, handOver };
}

describe('download queue', () => {
  beforeEach(() => vi.useFakeTimers());
  afterEach(() => vi.useRealTimers());

  test('hands over one at a time, the next only once the one before has settled', async () => {
    const { started, settle, handOver } = manualHandOver();
    const queue = createDownloadQueue(handOver);
    const counts: number[] = [];
    queue.subscribe(() => counts.push(queue.pending()));
    let firstDone = false;
    const first = queue.add([entry('a'), entry('b')]).then((d) => ((firstDone = true), d));
    const second = queue.add([entry('c')]);
    await vi.advanceTimersByTimeAsync(0);
    expect(started).toEqual(['a']);
    expect(queue.pending()).toBe(3);
    settle[0]();
    await vi.advanceTimersByTimeAsync(0);
    // Back to back: no spacing when none is asked for.
    expect(started).toEqual(['a', 'b']);
    expect(firstDone).toBe(false);
    settle[1]();
    await vi.advanceTimersByTimeAsync(0);
    expect(firstDone).toBe(true);
    settle[2]();
    expect((await first).map((d) => d.entry.fileName)).toEqual(['a', 'b']);
    expect((await second).map((d) => [d.entry.fileName, d.error])).toEqual([['c', undefined]]);
    expect(queue.pending()).toBe(0);
    expect(counts.at(-1)).toBe(0);
  });

  test('a hand-over that fails is reported with its reason and the queue goes on', async () => {
    const error = vi.spyOn(console, 'error').mockImplementation(() => {});
    const { started, settle, handOver } = manualHandOver();
    const queue = createDownloadQueue(handOver);
    const done = queue.add([entry('a'), entry('bad'), entry('c')]);
    await vi.advanceTimersByTimeAsync(0);
    settle[0]();
    await vi.advanceTimersByTimeAsync(0);
    settle[1](new Error('No space left on device'));
    await vi.advanceTimersByTimeAsync(0);
    settle[2]();
    expect((await done).map((d) => d.error)).toEqual([undefined, 'No space left on device', undefined]);
    expect(started).toEqual(['a', 'bad', 'c']);
    error.mockRestore();
  });

  test('adding again what is still waiting or being handed over shares its delivery instead of queueing a copy', async () => {
    const { started, settle, handOver } = manualHandOver();
    const queue = createDownloadQueue(handOver);
    const outputs = [entry('a'), entry('b'), entry('c')];
    const run = queue.add(outputs);
    await vi.advanceTimersByTimeAsync(0);
    // "Download again" while a is being saved and b, c wait: nothing more to do.
    const again = queue.add(outputs);
    expect(queue.pending()).toBe(3);
    for (let i = 0; i < 3; i++) {
      settle[i]?.();
      await vi.advanceTimersByTimeAsync(0);
    }
    await Promise.all([run, again]);
    expect(started).toEqual(['a', 'b', 'c']);
    expect((await again).map((d) => d.error)).toEqual([undefined, undefined, undefined]);
    // Once delivered, the same output can be downloaded again.
    const later = queue.add([outputs[1]]);
    await vi.advanceTimersByTimeAsync(0);
    settle[3]();
    await later;
    expect(started).toEqual(['a', 'b', 'c', 'b']);
  });

  test('with a concurrency of two, two are under way at once and the third starts when one settles', async () => {
    const { started, settle, handOver } = manualHandOver();
    const queue = createDownloadQueue(handOver, { concurrency: 2 });
    const done = queue.add([entry('a'), entry('b'), entry('c')]);
    await vi.advanceTimersByTimeAsync(0);
    expect(started).toEqual(['a', 'b']);
    settle[1]();
    await vi.advanceTimersByTimeAsync(0);
    expect(started).toEqual(['a', 'b', 'c']);
    expect(queue.pending()).toBe(2);
    settle[0]();
    settle[2]();
    expect((await done).map((d) => d.error)).toEqual([undefined, undefined, undefined]);
    expect(queue.pending()).toBe(0);
  });

  test('with a spacing, starts are at least that far apart; an idle queue starts at once', async () => {
    const started: number[] = [];
    const queue = createDownloadQueue(async () => void started.push(Date.now()), { spacingMs: BROWSER_DOWNLOAD_SPACING_MS });
    const t0 = Date.now();
    const burst = queue.add([entry('a'), entry('b'), entry('c')]);
    await vi.advanceTimersByTimeAsync(BROWSER_DOWNLOAD_SPACING_MS * 2);
    await burst;
    await vi.advanceTimersByTimeAsync(5000);
    await queue.add([entry('d')]);
    expect(started.map((at) => at - t0)).toEqual([0, 1, 2].map((i) => i * BROWSER_DOWNLOAD_SPACING_MS).concat(2 * BROWSER_DOWNLOAD_SPACING_MS + 5000));
  });

  test("a cancelled run's downloads not yet handed over are dropped; others queued after them go on", async () => {
    const { started, settle, handOver } = manualHandOver();
    const queue = createDownloadQueue(handOver);
    const controller = new AbortController();
    const run = queue.add(['p1', 'p2', 'p3', 'p4'].map(entry), controller.signal);
    const other = queue.add([entry('again')]);
    await vi.advanceTimersByTimeAsync(0);
    expect(started).toEqual(['p1']);
    controller.abort();
    settle[0]();
    await vi.advanceTimersByTimeAsync(0);
    settle[1]?.();
    const deliveries = await run;
    await other;
    expect(started).toEqual(['p1', 'again']);
    expect(deliveries.map((d) => [d.entry.fileName, d.dropped === true])).toEqual([
      ['p1', false],
      ['p2', true],
      ['p3', true],
      ['p4', true],
    ]);
    expect(queue.pending()).toBe(0);
  });
});

describe('hand-overs of many downloads at once', () => {
  beforeEach(() => vi.useFakeTimers());
  afterEach(() => vi.useRealTimers());

  /** A batch hand-over that settles when the test says so, with the outcomes it gives. */
  function manualBatches() {
    const batches: string[][] = [];
    const settle: ((outcomes: { error?: string }[] | Error) => void)[] = [];
    const handOver = (entries: { fileName: string }[]) =>
      new Promise<readonly { error?: string }[]>((resolve, reject) => {
        batches.push(entries.map((e) => e.fileName));
        settle.push((outcomes) => (outcomes instanceof Error ? reject(outcomes) : resolve(outcomes)));
      });
    return { batches, settle, handOver };
  }

  const sized = (fileName: string, bytes: number) => ({ blob: new Blob([new Uint8Array(bytes)]), fileName });

  test('downloads waiting together go in one hand-over within its bounds; a lone one goes on its own', async () => {
    const single = manualHandOver();
    const many = manualBatches();
    const queue = createDownloadQueue(single.handOver, {
      concurrency: 2,
      batching: { handOver: many.handOver, maxFiles: 3, maxBytes: 100 },
    });
    const first = queue.add([sized('p1', 10)]);
    await vi.advanceTimersByTimeAsync(0);
    // The first part went alone while the rest were being made.
    expect(single.started).toEqual(['p1']);
    const rest = queue.add(['p2', 'p3', 'p4', 'p5'].map((n) => sized(n, 10)).concat(sized('big', 95), sized('p7', 10)));
    await vi.advanceTimersByTimeAsync(0);
    expect(many.batches).toEqual([['p2', 'p3', 'p4']]);
    expect(queue.pending()).toBe(7);
    single.settle[0]();
    await vi.advanceTimersByTimeAsync(0);
    // p5 and the next one would pass the byte bound: p5 goes alone, then the big one alone.
    expect(single.started).toEqual(['p1', 'p5']);
    many.settle[0]([{}, { error: 'Permission denied' }, {}]);
    await vi.advanceTimersByTimeAsync(0);
    expect(single.started).toEqual(['p1', 'p5', 'big']);
    single.settle[1]();
    await vi.advanceTimersByTimeAsync(0);
    expect(single.started).toEqual(['p1', 'p5', 'big', 'p7']);
    expect(many.batches).toHaveLength(1);
    single.settle[2]();
    single.settle[3]();
    await first;
    // Each file keeps its own outcome: one failure named, the others saved.
    expect((await rest).map((d) => [d.entry.fileName, d.error])).toEqual([
      ['p2', undefined],
      ['p3', 'Permission denied'],
      ['p4', undefined],
      ['p5', undefined],
      ['big', undefined],
      ['p7', undefined],
    ]);
    expect(queue.pending()).toBe(0);
  });

  test('a hand-over that fails as a whole fails each of its files with the reason; cancelling drops only those still waiting', async () => {
    const error = vi.spyOn(console, 'error').mockImplementation(() => {});
    const single = manualHandOver();
    const many = manualBatches();
    const queue = createDownloadQueue(single.handOver, { batching: { handOver: many.handOver, maxFiles: 2, maxBytes: 1e9 } });
    const controller = new AbortController();
    const run = queue.add(['a', 'b', 'c', 'd', 'e'].map(entry), controller.signal);
    await vi.advanceTimersByTimeAsync(0);
    expect(many.batches).toEqual([['a', 'b']]);
    // Cancel mid-run: the hand-over under way finishes, the files still waiting are dropped.
    controller.abort();
    many.settle[0](new Error('the download did not start'));
    await vi.advanceTimersByTimeAsync(0);
    expect(many.batches).toHaveLength(1);
    expect(single.started).toEqual([]);
    expect((await run).map((d) => [d.entry.fileName, d.error, d.dropped === true])).toEqual([
      ['a', 'the download did not start', false],
      ['b', 'the download did not start', false],
      ['c', undefined, true],
      ['d', undefined, true],
      ['e', undefined, true],
    ]);
    expect(queue.pending()).toBe(0);
    error.mockRestore();
  });
});

describe('the page queue in the desktop window', () => {
  test('saves through the shell, one at a time, and keeps the shell told how many are pending', async () => {
    const saved: string[] = [];
    const reported: number[] = [];
    const shell: ShellDownloads = {
      save: vi.fn(async (blob: Blob, name: string) => {
        saved.push(`${name}:${await blob.text()}`);
        return name;
      }),
      pending: (count) => reported.push(count),
    };
    const queue = createPageQueue(shell);
    const deliveries = await queue.add([entry('x.pdf'), entry('y.pdf')]);
    expect(deliveries.every((d) => d.error === undefined)).toBe(true);
    expect(saved).toEqual(['x.pdf:x.pdf', 'y.pdf:y.pdf']);
    expect(reported[0]).toBe(2);
    expect(reported.at(-1)).toBe(0);
  });

  test("hands parts waiting together to the shell's saveMany and reads its outcomes file by file", async () => {
    const calls: string[][] = [];
    const shell: ShellDownloads = {
      save: vi.fn(async (_blob: Blob, name: string) => name),
      saveMany: vi.fn(async (files: readonly { blob: Blob; name: string }[]) => {
        calls.push(await Promise.all(files.map(async (f) => `${f.name}:${await f.blob.text()}`)));
        return files.map((f) => (f.name === 'b.pdf' ? { error: 'No space left on device' } : { saved: f.name }));
      }),
      pending: () => {},
    };
    const queue = createPageQueue(shell);
    const names = Array.from({ length: 70 }, (_, i) => (i === 1 ? 'b.pdf' : `part_${i + 1}.pdf`));
    const deliveries = await queue.add(names.map(entry));
    // Every file once, in order, with its own bytes, in hand-overs of at most 64.
    expect(calls.map((batch) => batch.length)).toEqual([64, 6]);
    expect(calls.flat()).toEqual(names.map((n) => `${n}:${n}`));
    expect(shell.save).not.toHaveBeenCalled();
    expect(deliveries.filter((d) => d.error).map((d) => [d.entry.fileName, d.error])).toEqual([['b.pdf', 'No space left on device']]);
  });
});
