// The facade and its worker protocol, driven by a stub Worker installed as the
// global, so the real client code creates and talks to it.
import { afterEach, beforeEach, describe, expect, test, vi } from 'vitest';
import {
  countPages,
  pdfWorkerClient,
  PdfWorkerClient,
  processPdf,
  toPdfBlob,
  type EngineProgress,
  type WorkerRequest,
  type WorkerResponse,
} from '@/lib/engine';
import { collectTransferables, dispatchWorkerRequest } from '@/lib/engine/pdfEngine';
import { PARTS_PER_HAND_OUT } from '@/lib/engine/pageOperations';
import { errorMessage } from '@/lib/engine/pdfDocument';
import { captureConsole, checkPdf, fixture, makePdf, pageWidths, widthsOf } from './helpers';

type Behaviour = (worker: StubWorker, request: WorkerRequest) => void;

class StubWorker {
  static instances: StubWorker[] = [];
  static behaviour: Behaviour = () => {};
  onmessage: ((event: { data: WorkerResponse }) => void) | null = null;
  onerror: ((event: unknown) => void) | null = null;
  posted: WorkerRequest[] = [];
  transfers: unknown[] = [];
  terminated = false;
  constructor(readonly url: URL) {
    StubWorker.instances.push(this);
  }
  postMessage(message: WorkerRequest, transfer?: unknown) {
    this.posted.push(structuredClone(message));
    this.transfers.push(transfer);
    StubWorker.behaviour(this, message);
  }
  terminate() {
    this.terminated = true;
  }
  answer(data: WorkerResponse) {
    this.onmessage?.({ data });
  }
  fail(message = 'boom') {
    this.onerror?.({ type: 'error', message });
  }
}

/** Answers like the real worker: reports progress, runs the engine, hands the result over by transfer. */
const realEngine: Behaviour = (worker, request) => {
  void (async () => {
    let response: WorkerResponse;
    try {
      const onProgress = (progress: EngineProgress) => worker.onmessage?.({ data: { id: request.id, progress } as never });
      const onParts = (from: number, parts: Uint8Array[]) =>
        worker.onmessage?.({ data: structuredClone({ id: request.id, from, parts }, { transfer: parts.map((p) => p.buffer as ArrayBuffer) }) as never });
      // Browsers clone file objects with their names; Node's clone drops the name, so files go as they are.
      const result = await dispatchWorkerRequest({ ...structuredClone({ ...request, files: [] }), files: request.files }, onProgress, onParts);
      response = structuredClone({ id: request.id, success: true, result } as WorkerResponse, {
        transfer: collectTransferables(result),
      });
    } catch (error) {
      response = { id: request.id, success: false, error: errorMessage(error) || 'Worker error' };
    }
    worker.answer(response);
  })();
};

const tick = () => new Promise((resolve) => setTimeout(resolve, 0));
const blobWidths = async (blob: Blob) => widthsOf(checkPdf(new Uint8Array(await blob.arrayBuffer())));

beforeEach(() => {
  StubWorker.instances = [];
  StubWorker.behaviour = () => {};
  vi.stubGlobal('Worker', StubWorker);
});

afterEach(() => {
  pdfWorkerClient.terminate();
  pdfWorkerClient.pendingRequests.clear();
  vi.unstubAllGlobals();
});

describe('worker client protocol', () => {
  test('creates one worker from the worker script, lazily, and posts {id, mode, files, options} without transfer', async () => {
    const client = new PdfWorkerClient();
    expect(StubWorker.instances).toHaveLength(0);
    const bytes = new Uint8Array([1, 2, 3]);
    void client.run('pageCount', [bytes]);
    void client.run('merge', [bytes, bytes], { addPageDividers: true });
    expect(StubWorker.instances).toHaveLength(1);
    const [worker] = StubWorker.instances;
    expect(worker.url.href).toMatch(/pdfWorker\.worker\.ts$/);
    expect(worker.posted.map((r) => [r.mode, r.files.length, r.options])).toEqual([
      ['pageCount', 1, {}],
      ['merge', 2, { addPageDividers: true }],
    ]);
    expect(worker.posted[0].id).toMatch(/^[0-9a-f-]{36}$/);
    expect(worker.posted[0].id).not.toBe(worker.posted[1].id);
    expect(worker.transfers).toEqual([undefined, undefined]);
    expect(bytes.byteLength).toBe(3); // the caller keeps its bytes
  });

  test('answers are paired by id in any order; unknown ids are ignored', async () => {
    const client = new PdfWorkerClient();
    const first = client.run('pageCount', [new Uint8Array()]);
    const second = client.run('pageCount', [new Uint8Array()]);
    const [worker] = StubWorker.instances;
    const [a, b] = worker.posted;
    worker.answer({ id: 'not-a-request', success: true, result: 99 });
    worker.answer({ id: b.id, success: true, result: 2 });
    expect(client.pendingRequests.size).toBe(1);
    worker.answer({ id: a.id, success: true, result: 1 });
    await expect(Promise.all([first, second])).resolves.toEqual([1, 2]);
    expect(client.pendingRequests.size).toBe(0);
  });

  test.each([
    { error: 'Failed to split PDF: bad', message: 'Failed to split PDF: bad' },
    { error: '', message: 'Worker error' },
  ])('a failure answer "$error" rejects with "$message"', async ({ error, message }) => {
    const client = new PdfWorkerClient();
    const pending = client.run('split', [new Uint8Array()]);
    const [worker] = StubWorker.instances;
    worker.answer({ id: worker.posted[0].id, success: false, error });
    await expect(pending).rejects.toThrow(new Error(message));
  });

  test('an error event rejects every pending request, logs, and the next run starts a new worker', async () => {
    const client = new PdfWorkerClient();
    const runs = [client.run('pageCount', [new Uint8Array()]), client.run('merge', [])];
    const { lines } = await captureConsole('error', async () => StubWorker.instances[0].fail('script error'));
    const outcomes = await Promise.allSettled(runs);
    expect(outcomes.map((o) => o.status)).toEqual(['rejected', 'rejected']);
    expect(lines[0][0]).toBe('PDF Worker error:');
    expect(client.pendingRequests.size).toBe(0);
    expect(StubWorker.instances[0].terminated).toBe(true);
    void client.run('pageCount', [new Uint8Array()]);
    expect(StubWorker.instances).toHaveLength(2);
  });

  test('without dedicated workers, run fails at once', async () => {
    vi.stubGlobal('Worker', undefined);
    await expect(new PdfWorkerClient().run('pageCount', [])).rejects.toThrow();
  });
});

describe('progress messages', () => {
  test('reach the listener of their own request only and leave it waiting for its answer', async () => {
    const client = new PdfWorkerClient();
    const heardA: EngineProgress[] = [];
    const heardB: EngineProgress[] = [];
    const a = client.run('pdfToImages', [new Uint8Array()], {}, (p) => heardA.push(p));
    const b = client.run('split', [new Uint8Array()], {}, (p) => heardB.push(p));
    const [worker] = StubWorker.instances;
    const [ra, rb] = worker.posted;
    const progress = (id: string, current: number) =>
      worker.onmessage?.({ data: { id, progress: { unit: 'page', current, total: 397 } } as never });
    progress(ra.id, 1);
    progress(rb.id, 7);
    progress('not-a-request', 3);
    progress(ra.id, 120);
    expect(client.pendingRequests.size).toBe(2);
    expect(heardA.map((p) => p.current)).toEqual([1, 120]);
    expect(heardB.map((p) => p.current)).toEqual([7]);
    worker.answer({ id: ra.id, success: true, result: 5 });
    worker.answer({ id: rb.id, success: true, result: 6 });
    await expect(Promise.all([a, b])).resolves.toEqual([5, 6]);
    // Progress after the answer is ignored like any unknown id.
    progress(ra.id, 397);
    expect(heardA).toHaveLength(2);
  });

  test('a request without a listener, or with one that throws, still gets its answer', async () => {
    const client = new PdfWorkerClient();
    const quiet = client.run('split', [new Uint8Array()]);
    const loud = client.run('split', [new Uint8Array()], {}, () => {
      throw new Error('listener broke');
    });
    const [worker] = StubWorker.instances;
    const { lines } = await captureConsole('error', async () => {
      for (const request of worker.posted) {
        worker.onmessage?.({ data: { id: request.id, progress: { unit: 'part', current: 1, total: 2 } } as never });
        worker.answer({ id: request.id, success: true, result: [] });
      }
    });
    await expect(Promise.all([quiet, loud])).resolves.toEqual([[], []]);
    expect(lines.map((line) => line[0])).toEqual(['Progress listener failed:']);
  });

  test('processPdf hands on the worker\'s progress, and the main-thread run\'s after a worker failure', async () => {
    StubWorker.behaviour = realEngine;
    const heard: EngineProgress[] = [];
    const parts = await processPdf('split', [await makePdf([101, 102, 103])], {}, (p) => heard.push(p));
    expect(parts).toHaveLength(3);
    expect(heard).toEqual([1, 2, 3].map((current) => ({ unit: 'part', current, total: 3 })));

    StubWorker.behaviour = (worker) => worker.fail('gone');
    heard.length = 0;
    const inputs = [await makePdf([101]), await makePdf([202])];
    const { result: merged } = await captureConsole('warn', () =>
      captureConsole('error', () => processPdf('merge', inputs, {}, (p) => heard.push(p))),
    );
    expect(await blobWidths(merged!.result!)).toEqual([101, 202]);
    expect(heard).toEqual([1, 2].map((current) => ({ unit: 'file', current, total: 2 })));
  });
});

describe('processPdf pre-flight checks post nothing', () => {
  test.each([
    { mode: 'merge', files: [], options: {}, message: 'No files provided' },
    { mode: 'bogus', files: [], options: {}, message: 'No files provided' },
    { mode: 'extract', files: [new Uint8Array()], options: {}, message: 'No pages selected' },
    { mode: 'extract', files: [new Uint8Array()], options: { pagesToExtract: [] }, message: 'No pages selected' },
    { mode: 'crop', files: [new Uint8Array()], options: { pagesToCrop: [] }, message: 'No pages selected' },
    { mode: 'rotate', files: [new Uint8Array()], options: {}, message: 'No pages selected' },
    { mode: 'reorder', files: [new Uint8Array()], options: { pageOrder: [] }, message: 'No page order provided' },
    { mode: 'bogus', files: [new Uint8Array()], options: {}, message: 'Unsupported mode' },
    { mode: 'pageCount', files: [new Uint8Array()], options: {}, message: 'Unsupported mode' },
  ])('$mode with $options fails with "$message"', async ({ mode, files, options, message }) => {
    await expect(processPdf(mode, files, options)).rejects.toThrow(new Error(message));
    expect(StubWorker.instances).toHaveLength(0);
  });
});

describe('run wrappers through a worker that runs the engine', () => {
  beforeEach(() => {
    StubWorker.behaviour = realEngine;
  });

  test('merge and split answer PDF blobs; split in part order; results handed over by transfer', async () => {
    const a = await makePdf([101, 102]);
    const b = await makePdf([201, 202, 203]);
    const merged = await processPdf('merge', [a, b]);
    expect(merged.type).toBe('application/pdf');
    expect(await blobWidths(merged)).toEqual([101, 102, 201, 202, 203]);
    const parts = await processPdf('split', [new Uint8Array(await merged.arrayBuffer()), a], { pagesPerFile: 2 });
    expect(parts.map((p) => p.type)).toEqual(['application/pdf', 'application/pdf', 'application/pdf']);
    expect(await Promise.all(parts.map(blobWidths))).toEqual([[101, 102], [201, 202], [203]]);
  });

  test('a split streams its parts in batches while it runs; each batch becomes one blob, its parts slices of it in part order', async () => {
    const widths = Array.from({ length: 2 * PARTS_PER_HAND_OUT + 3 }, (_, i) => 100 + i);
    const batches: { from: number; count: number }[] = [];
    const seen = StubWorker.behaviour;
    // Every blob made from bytes costs the web view a copy and a message: counted here.
    let blobsMade = 0;
    const NativeBlob = Blob;
    vi.stubGlobal('Blob', class extends NativeBlob {
      constructor(...args: ConstructorParameters<typeof Blob>) {
        super(...args);
        blobsMade += 1;
      }
    });
    StubWorker.behaviour = (worker, request) => {
      const deliver = worker.onmessage!;
      worker.onmessage = (event) => {
        const data = event.data as unknown as { from?: number; parts?: Uint8Array[] };
        if (data.parts) batches.push({ from: data.from!, count: data.parts.length });
        deliver(event);
      };
      seen(worker, request);
    };
    const parts = await processPdf('split', [await makePdf(widths)], { pagesPerFile: 1 });
    vi.stubGlobal('Blob', NativeBlob);
    expect(StubWorker.instances[0].posted[0].streamParts).toBe(true);
    expect(parts.map((part) => part.type)).toEqual(widths.map(() => 'application/pdf'));
    expect(await Promise.all(parts.map(async (blob) => pageWidths(new Uint8Array(await blob.arrayBuffer()))))).toEqual(widths.map((w) => [w]));
    // Contiguous batches of at most PARTS_PER_HAND_OUT, more than one, and one blob made per batch, not per part.
    expect(batches.length).toBeGreaterThan(1);
    expect(batches.every((b) => b.count > 0 && b.count <= PARTS_PER_HAND_OUT)).toBe(true);
    expect(batches.map((b) => b.from)).toEqual(batches.map((_, i) => batches.slice(0, i).reduce((sum, b) => sum + b.count, 0)));
    expect(blobsMade).toBe(batches.length);
  });

  test('streamed parts sent again from the start take their own places; a run on the page after a worker failure starts afresh', async () => {
    const widths = [101, 102, 103, 104];
    const input = await makePdf(widths);
    // A worker that streams every part, streams them again from the first (as a replaced worker would), then answers.
    StubWorker.behaviour = (worker, request) => {
      void (async () => {
        const { splitPdf } = await import('@/lib/engine/pageOperations');
        const all = await splitPdf(input, { pagesPerFile: 1 });
        const send = (from: number, parts: Uint8Array[]) => worker.onmessage?.({ data: { id: request.id, from, parts } as never });
        send(0, all.slice(0, 3));
        send(0, all.slice(0, 2));
        send(2, all.slice(2));
        worker.answer({ id: request.id, success: true, result: [] });
      })();
    };
    const parts = await processPdf('split', [input], { pagesPerFile: 1 });
    expect(await Promise.all(parts.map(blobWidths))).toEqual(widths.map((w) => [w]));

    // Two parts streamed, then the worker fails: the page's run answers every part once.
    StubWorker.behaviour = (worker, request) => {
      void (async () => {
        const { splitPdf } = await import('@/lib/engine/pageOperations');
        const all = await splitPdf(await makePdf([900, 901]), { pagesPerFile: 1 });
        worker.onmessage?.({ data: { id: request.id, from: 0, parts: all } as never });
        worker.fail('gone');
      })();
    };
    const { result } = await captureConsole('warn', () => captureConsole('error', () => processPdf('split', [input], { pagesPerFile: 1 })));
    expect(await Promise.all(result!.result!.map(blobWidths))).toEqual(widths.map((w) => [w]));
  });

  test('a batch of parts that skips parts fails the split rather than leave a gap', async () => {
    const input = await makePdf([101, 102, 103]);
    StubWorker.behaviour = (worker, request) => {
      if ('cancel' in request) return;
      void (async () => {
        const { splitPdf } = await import('@/lib/engine/pageOperations');
        const all = await splitPdf(input, { pagesPerFile: 1 });
        worker.onmessage?.({ data: { id: request.id, from: 0, parts: all.slice(0, 1) } as never });
        worker.onmessage?.({ data: { id: request.id, from: 2, parts: all.slice(2) } as never });
        worker.answer({ id: request.id, success: true, result: [] });
      })();
    };
    await expect(processPdf('split', [input], { pagesPerFile: 1 })).rejects.toThrow('split part 3 came before part 2');
    expect(StubWorker.instances[0].posted.at(-1)).toMatchObject({ cancel: true });
  });

  test('single-document modes take the first file only and the page list goes into a copy of the options', async () => {
    const options = { rotationDegrees: 180 };
    const result = await processPdf('rotate', [await makePdf([101, 102]), await makePdf([300])], {
      ...options,
      pagesToRotate: [2],
    });
    expect(checkPdf(new Uint8Array(await result.arrayBuffer())).pages.map((p) => p.rotation)).toEqual([0, 180]);
    const posted = StubWorker.instances[0].posted[0];
    expect(posted.files).toHaveLength(1);
    expect(posted.options).toEqual({ rotationDegrees: 180, pagesToRotate: [2] });
    expect(options).toEqual({ rotationDegrees: 180 });
  });

  test('an error the engine answered is final: no second run on the main thread, no warning', async () => {
    const file = await makePdf([101, 102, 103]);
    const warnings = await captureConsole('warn', () =>
      captureConsole('error', () => processPdf('extract', [file], { pagesToExtract: [0, 7] })),
    );
    const errors = warnings.result!;
    expect(errors.error?.message).toBe('Failed to extract pages: No valid page numbers provided');
    expect(errors.lines.map((l) => l[0])).toEqual(['Error extracting pages:']);
    expect(warnings.lines).toEqual([]);
  });

  test('an encrypted file is refused once, naming it', async () => {
    const file = new File([fixture('owner-only-rc4-128-restricted.pdf')], 'contract.pdf', { type: 'application/pdf' });
    const warnings = await captureConsole('warn', () =>
      captureConsole('error', async () => processPdf('merge', [await makePdf([100]), file])),
    );
    expect(warnings.result!.error?.message).toBe('Failed to merge PDFs: contract.pdf: the PDF is password-protected');
    expect(warnings.result!.lines.map((l) => l[0])).toEqual(['Error merging PDFs:']);
    expect(warnings.lines).toEqual([]);
  });

  test('an unknown mode posted straight to the worker fails with its own text', async () => {
    await expect(pdfWorkerClient.run('bogus' as never, [new Uint8Array()])).rejects.toThrow(
      'Unsupported mode in worker: bogus',
    );
  });
});

describe('main-thread fall-back', () => {
  test.each([
    { name: 'the worker errors', behaviour: ((w) => setTimeout(() => w.fail('load failed'), 0)) as Behaviour },
    { name: 'no Worker at all', behaviour: null },
  ])('when $name, merge completes on the main thread after the warning', async ({ behaviour }) => {
    if (behaviour) StubWorker.behaviour = behaviour;
    else vi.stubGlobal('Worker', undefined);
    const { lines, result } = await captureConsole('warn', () =>
      captureConsole('error', async () => processPdf('merge', [await makePdf([101]), await makePdf([202])])),
    );
    expect(await blobWidths(result!.result!)).toEqual([101, 202]);
    expect(lines.map((l) => l[0])).toEqual(['Worker merge failed, falling back to main thread']);
  });

  test.each(['merge', 'imagesToPdf', 'compress'])('when the worker answers an error, %s fails with it and runs nowhere else', async (mode) => {
    StubWorker.behaviour = (w, r) => w.answer({ id: r.id, success: false, error: 'x.pdf: the file is damaged or is not a PDF' });
    const { lines, result } = await captureConsole('warn', () =>
      captureConsole('error', async () => processPdf(mode, [await makePdf([101]), await makePdf([202])])),
    );
    expect(result!.error?.message).toBe('x.pdf: the file is damaged or is not a PDF');
    expect(result!.lines).toEqual([]); // no engine run on this thread
    expect(lines).toEqual([]);
  });

  test('countPages falls back silently and answers 0 when both runs fail', async () => {
    StubWorker.behaviour = (w, r) => w.answer({ id: r.id, success: false, error: 'x' });
    const pdf = await makePdf([101, 102, 103]);
    const warnings = await captureConsole('warn', () =>
      captureConsole('error', async () => [await countPages(pdf), await countPages(new Uint8Array([1, 2]))]),
    );
    expect(warnings.result!.result).toEqual([3, 0]);
    expect(warnings.result!.lines.map((l) => l[0])).toEqual(['Error getting page count:']);
    expect(warnings.lines).toEqual([]);
  });

  test('pdfToImages never runs on the main thread', async () => {
    StubWorker.behaviour = (w, r) => w.answer({ id: r.id, success: false, error: 'Invalid PDF structure.' });
    const { lines, error } = await captureConsole('warn', () => processPdf('pdfToImages', [new Uint8Array([1]), new Uint8Array([2])]));
    expect(error?.message).toBe('Invalid PDF structure.');
    expect(lines).toEqual([]);
    expect(StubWorker.instances[0].posted[0].files).toHaveLength(1);
  });
});

describe('toPdfBlob', () => {
  test('holds exactly the bytes of the view', async () => {
    const buffer = new Uint8Array([9, 1, 2, 3, 9]).buffer;
    const blob = toPdfBlob(new Uint8Array(buffer, 1, 3));
    expect(blob.type).toBe('application/pdf');
    expect([...new Uint8Array(await blob.arrayBuffer())]).toEqual([1, 2, 3]);
    expect([...new Uint8Array(await toPdfBlob(buffer).arrayBuffer())]).toEqual([9, 1, 2, 3, 9]);
  });

  test('copies bytes out of shared memory', async () => {
    const shared = new Uint8Array(new SharedArrayBuffer(4));
    shared.set([4, 5, 6, 7]);
    expect([...new Uint8Array(await toPdfBlob(shared.subarray(1, 3)).arrayBuffer())]).toEqual([5, 6]);
  });
});

describe('transfer list', () => {
  test.each([
    { name: 'bytes', result: new Uint8Array(4), count: 1 },
    { name: 'a compression result', result: { data: new Uint8Array(4), originalSize: 1 }, count: 1 },
    { name: 'a list of parts', result: [new Uint8Array(4), new Uint8Array(2)], count: 2 },
    { name: 'an image export', result: { kind: 'zip', blob: new Blob([]) }, count: 0 },
    { name: 'a page count', result: 3, count: 0 },
  ])('$name gives $count buffers', ({ result, count }) => {
    const buffers = collectTransferables(result);
    expect(buffers).toHaveLength(count);
    buffers.forEach((b) => expect(b).toBeInstanceOf(ArrayBuffer));
  });

  test('views over one buffer are listed once', () => {
    const buffer = new ArrayBuffer(8);
    expect(collectTransferables([new Uint8Array(buffer, 0, 4), new Uint8Array(buffer, 4, 4)])).toEqual([buffer]);
  });
});

test('nothing touches Worker, window or document at import', async () => {
  vi.resetModules();
  vi.stubGlobal('Worker', () => {
    throw new Error('touched at import');
  });
  const engine = await import('@/lib/engine');
  expect(engine.pdfWorkerClient.worker).toBeNull();
  expect(typeof globalThis.window).toBe('undefined');
});
