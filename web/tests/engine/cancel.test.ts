// Cancelling a request: the caller hears at once, the worker is told and stops
// at its next pause, a worker that does not stop is replaced, and no request is
// ever left waiting on a worker that is gone.
import { afterEach, beforeEach, describe, expect, test, vi } from 'vitest';
import {
  CANCEL_GRACE_MS,
  isCancelled,
  OperationCancelled,
  PdfWorkerClient,
  processPdf,
  pdfWorkerClient,
  WorkerFailure,
  type EngineProgress,
  type WorkerRequest,
} from '@/lib/engine';
import { captureConsole, makePdf } from './helpers';

type Posted = WorkerRequest | { id: string; cancel: true };

class StubWorker {
  static instances: StubWorker[] = [];
  onmessage: ((event: { data: unknown }) => void) | null = null;
  onerror: ((event: unknown) => void) | null = null;
  onmessageerror: ((event: unknown) => void) | null = null;
  posted: Posted[] = [];
  terminated = false;
  constructor() {
    StubWorker.instances.push(this);
  }
  postMessage(message: Posted) {
    this.posted.push(message);
  }
  terminate() {
    this.terminated = true;
  }
  say(data: unknown) {
    this.onmessage?.({ data });
  }
  requests = () => this.posted.filter((m): m is WorkerRequest => !('cancel' in m));
}

beforeEach(() => {
  StubWorker.instances = [];
  vi.stubGlobal('Worker', StubWorker);
});

afterEach(() => {
  vi.useRealTimers();
  vi.unstubAllGlobals();
});

describe('cancelling a request in the worker', () => {
  test('the caller is answered with the cancel error at once and the worker is told which request to stop', async () => {
    const client = new PdfWorkerClient();
    const controller = new AbortController();
    const heard: EngineProgress[] = [];
    const running = client.run('pdfToImages', [new Uint8Array()], {}, (p) => heard.push(p), { signal: controller.signal });
    const [worker] = StubWorker.instances;
    const { id } = worker.requests()[0];
    expect(worker.posted[0]).not.toHaveProperty('signal');
    controller.abort();
    const error = await running.catch((e: unknown) => e);
    expect(error).toBeInstanceOf(OperationCancelled);
    expect(isCancelled(error)).toBe(true);
    expect(error).not.toBeInstanceOf(WorkerFailure);
    expect(worker.posted.at(-1)).toEqual({ id, cancel: true });
    expect(client.pendingRequests.size).toBe(0);
    // Whatever the worker still says about it goes nowhere.
    worker.say({ id, progress: { unit: 'page', current: 9, total: 397 } });
    expect(heard).toEqual([]);
  });

  test('a worker that lets go of the request within the grace is kept', async () => {
    vi.useFakeTimers();
    const client = new PdfWorkerClient();
    const controller = new AbortController();
    const running = client.run('split', [new Uint8Array()], {}, undefined, { signal: controller.signal }).catch(() => 'gone');
    const [worker] = StubWorker.instances;
    controller.abort();
    worker.say({ id: worker.requests()[0].id, success: false, error: 'cancelled', cancelled: true });
    await vi.advanceTimersByTimeAsync(CANCEL_GRACE_MS * 2);
    expect(await running).toBe('gone');
    expect(worker.terminated).toBe(false);
    void client.run('pageCount', [new Uint8Array()]);
    expect(StubWorker.instances).toHaveLength(1);
  });

  test('a stuck worker is replaced after the grace; the requests waiting on it are posted to the new one and answered', async () => {
    vi.useFakeTimers();
    const client = new PdfWorkerClient();
    const controller = new AbortController();
    const stuck = client.run('compress', [new Uint8Array([1])], {}, undefined, { signal: controller.signal }).catch((e) => e);
    const count = client.run<number>('pageCount', [new Uint8Array([2])]);
    const [old] = StubWorker.instances;
    const waiting = old.requests()[1];
    controller.abort();
    expect(isCancelled(await stuck)).toBe(true);
    await vi.advanceTimersByTimeAsync(CANCEL_GRACE_MS - 1);
    expect(old.terminated).toBe(false);
    const { lines } = await captureConsole('warn', () => vi.advanceTimersByTimeAsync(1));
    expect(lines).toHaveLength(1);
    expect(old.terminated).toBe(true);
    expect(StubWorker.instances).toHaveLength(2);
    const fresh = StubWorker.instances[1];
    expect(fresh.requests()).toEqual([waiting]);
    fresh.say({ id: waiting.id, success: true, result: 7 });
    await expect(count).resolves.toBe(7);
    // A late answer of the old worker changes nothing.
    old.say({ id: waiting.id, success: true, result: 99 });
    expect(client.pendingRequests.size).toBe(0);
  });

  test('a signal cancelled before the run posts nothing', async () => {
    const controller = new AbortController();
    controller.abort();
    const client = new PdfWorkerClient();
    await expect(client.run('merge', [], {}, undefined, { signal: controller.signal })).rejects.toBeInstanceOf(OperationCancelled);
    expect(StubWorker.instances).toHaveLength(0);
  });
});

describe('a worker that goes away leaves nothing waiting', () => {
  test.each([
    { how: 'terminated', stop: (client: PdfWorkerClient) => client.terminate() },
    {
      how: 'an answer it cannot read',
      stop: (_client: PdfWorkerClient, worker: StubWorker) => worker.onmessageerror?.({ type: 'messageerror' }),
    },
  ])('$how: every pending request fails as a worker failure', async ({ stop }) => {
    const client = new PdfWorkerClient();
    const runs = [client.run('pageCount', [new Uint8Array()]), client.run('split', [new Uint8Array()])];
    await captureConsole('error', async () => stop(client, StubWorker.instances[0]));
    const outcomes = await Promise.allSettled(runs);
    for (const outcome of outcomes) {
      expect(outcome.status).toBe('rejected');
      expect((outcome as PromiseRejectedResult).reason).toBeInstanceOf(WorkerFailure);
    }
    expect(client.pendingRequests.size).toBe(0);
  });
});

describe('cancelling through the facade', () => {
  afterEach(() => {
    pdfWorkerClient.terminate();
  });

  test('a main-thread run after a worker failure stops at its next part, and no wrapped mode falls back on a cancel', async () => {
    const input = await makePdf(Array.from({ length: 12 }, () => 100));
    const controller = new AbortController();
    const heard: number[] = [];
    const running = processPdf(
      'split',
      [input],
      { pagesPerFile: 1 },
      (p) => {
        heard.push(p.current);
        if (p.current === 3) controller.abort();
      },
      controller.signal,
    );
    const { result } = await captureConsole('warn', () =>
      captureConsole('error', async () => {
        StubWorker.instances[0].onerror?.({ type: 'error' });
        return running.catch((e: unknown) => e);
      }),
    );
    expect(isCancelled(result!.result)).toBe(true);
    expect(heard).toEqual([1, 2, 3]);

    // Cancelled while in the worker: rejected with the cancel error, nothing runs on this thread.
    const second = new AbortController();
    const { result: warned, lines } = await captureConsole('warn', async () => {
      const pending = processPdf('merge', [input, input], {}, undefined, second.signal);
      second.abort();
      return pending.catch((e: unknown) => e);
    });
    expect(isCancelled(warned)).toBe(true);
    expect(lines).toEqual([]);
  });
});

describe('giving the worker back', () => {
  test('an idle worker is stopped and the next run starts a new one', async () => {
    const client = new PdfWorkerClient();
    const running = client.run('split', [new Uint8Array()]);
    const [first] = StubWorker.instances;
    first.say({ id: first.requests()[0].id, success: true, result: [] });
    await running;
    expect(client.release()).toBe(true);
    expect(first.terminated).toBe(true);
    expect(client.release()).toBe(false);
    void client.run('merge', [new Uint8Array()]).catch(() => {});
    expect(StubWorker.instances).toHaveLength(2);
    expect(StubWorker.instances[1].requests()).toHaveLength(1);
  });

  test('a busy worker answers what waits on it, then stops; work asked meanwhile keeps it', async () => {
    const client = new PdfWorkerClient();
    // Thumbnails still being drawn when Clear all asks for the memory back.
    const thumbnails = [client.run('thumbnail', [new Uint8Array()]), client.run('pageCount', [new Uint8Array()])];
    const [worker] = StubWorker.instances;
    const [a, b] = worker.requests();
    expect(client.release()).toBe(false);
    worker.say({ id: a.id, success: true, result: 'data:' });
    expect(worker.terminated).toBe(false);
    worker.say({ id: b.id, success: false, error: 'damaged' });
    expect(await thumbnails[0]).toBe('data:');
    await expect(thumbnails[1]).rejects.toThrow('damaged');
    expect(worker.terminated).toBe(true);
    expect(client.worker).toBeNull();

    // Asked while busy, then new work arrives: the worker stays for it and after it.
    const pending = client.run('pageCount', [new Uint8Array()]);
    const [, second] = StubWorker.instances;
    expect(client.release()).toBe(false);
    const run = client.run('merge', [new Uint8Array()]);
    const [count, merge] = second.requests();
    second.say({ id: count.id, success: true, result: 3 });
    second.say({ id: merge.id, success: true, result: new Uint8Array(1) });
    await Promise.all([pending, run]);
    expect(second.terminated).toBe(false);
  });
});
