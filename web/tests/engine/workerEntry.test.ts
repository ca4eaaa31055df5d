// The worker entry itself, loaded in Node with a stub worker scope.
import { beforeAll, describe, expect, test, vi } from 'vitest';
import type { EngineProgress, WorkerRequest, WorkerResponse } from '@/lib/engine';
import { captureConsole, checkPdf, makePdf, pageWidths, widthsOf } from './helpers';

interface StubScope {
  onmessage: ((event: { data: WorkerRequest }) => void) | null;
  postMessage: ReturnType<typeof vi.fn>;
  location: { href: string };
  window?: unknown;
  document?: { createElement(tag: string): unknown; baseURI: string };
}

let scope: StubScope;

beforeAll(async () => {
  scope = { onmessage: null, postMessage: vi.fn(), location: { href: 'http://127.0.0.1/_next/static/chunks/w.js' } };
  vi.stubGlobal('self', scope);
  await import('@/lib/engine/pdfWorker.worker');
});

/** Posts one request; answers its one response, the progress messages before it and what was transferred. */
async function send(
  request: Omit<WorkerRequest, 'id'>,
): Promise<{ response: WorkerResponse; transfer: unknown; progress: EngineProgress[] }> {
  const id = crypto.randomUUID();
  scope.postMessage.mockClear();
  scope.onmessage!({ data: { id, ...request } });
  const isAnswer = (call: unknown[]) => 'success' in (call[0] as object);
  await vi.waitFor(() => expect(scope.postMessage.mock.calls.some(isAnswer)).toBe(true), { timeout: 120_000 });
  const calls = scope.postMessage.mock.calls;
  const last = calls.findIndex(isAnswer);
  expect(last).toBe(calls.length - 1);
  for (const [message] of calls) expect(message.id).toBe(id);
  const [response, transfer] = calls[last];
  return { response, transfer, progress: calls.slice(0, last).map(([message]) => message.progress) };
}



describe('engine worker entry', () => {
  test('installs its handler and the DOM substitute at start-up', () => {
    expect(typeof scope.onmessage).toBe('function');
    expect(scope.window).toBe(scope);
    expect(scope.document!.baseURI).toBe(scope.location.href);
    expect(scope.document!.createElement('div')).toMatchObject({ style: {} });
    expect(() => scope.document!.createElement('canvas')).toThrow('OffscreenCanvas not supported in this worker');
  });

  test('a merge reports file i of n, then answers with the result buffer in the transfer list', async () => {
    const { response, transfer, progress } = await send({
      mode: 'merge',
      files: [await makePdf([101]), await makePdf([202])],
      options: {},
    });
    expect(progress).toEqual([
      { unit: 'file', current: 1, total: 2 },
      { unit: 'file', current: 2, total: 2 },
    ]);
    expect(response.success).toBe(true);
    const result = (response as { result: Uint8Array }).result;
    expect(widthsOf(checkPdf(result))).toEqual([101, 202]);
    expect(transfer).toEqual([result.buffer]);
  });

  test('a split reports part i of n and lists every part buffer; a page count reports and transfers nothing', async () => {
    const split = await send({
      mode: 'split',
      files: [await makePdf([1, 2, 3, 4, 5].map((n) => 100 + n))],
      options: { pagesPerFile: 2 },
    });
    expect(split.progress).toEqual([1, 2, 3].map((current) => ({ unit: 'part', current, total: 3 })));
    const parts = (split.response as { result: Uint8Array[] }).result;
    expect(parts.map((part) => widthsOf(checkPdf(part)))).toEqual([[101, 102], [103, 104], [105]]);
    expect(split.transfer).toEqual(parts.map((p) => p.buffer));
    const count = await send({ mode: 'pageCount', files: [await makePdf([100, 100])], options: {} });
    expect(count.response).toMatchObject({ success: true, result: 2 });
    expect(count.transfer).toEqual([]);
    expect(count.progress).toEqual([]);
  });

  test('a split asked to stream sends its parts before the answer, each batch with its buffers transferred, and answers none', async () => {
    const widths = Array.from({ length: 20 }, (_, i) => 100 + i);
    const id = crypto.randomUUID();
    scope.postMessage.mockClear();
    scope.onmessage!({ data: { id, mode: 'split', files: [await makePdf(widths)], options: { pagesPerFile: 1 }, streamParts: true } });
    const isAnswer = (call: unknown[]) => 'success' in (call[0] as object);
    await vi.waitFor(() => expect(scope.postMessage.mock.calls.some(isAnswer)).toBe(true), { timeout: 120_000 });
    const calls = scope.postMessage.mock.calls as [{ id: string; from?: number; parts?: Uint8Array[]; result?: unknown }, unknown][];
    expect(calls.at(-1)![0]).toEqual({ id, success: true, result: [] });
    const batches = calls.filter(([message]) => message.parts);
    expect(batches.length).toBeGreaterThan(0);
    let next = 0;
    for (const [message, transfer] of batches) {
      expect(message.from).toBe(next);
      expect(transfer).toEqual(message.parts!.map((p) => p.buffer));
      next += message.parts!.length;
    }
    expect(await Promise.all(batches.flatMap(([message]) => message.parts!).map(pageWidths))).toEqual(widths.map((w) => [w]));
  });

  test.each([
    { mode: 'bogus', options: {}, error: 'Unsupported mode in worker: bogus' },
    { mode: 'rotate', options: { pagesToRotate: [1], rotationDegrees: 45 }, error: 'Failed to rotate pages: Invalid rotation angle: 45' },
    { mode: 'extract', options: {}, error: 'Failed to extract pages: No pages to extract' },
  ])('$mode failure answers "$error" and transfers nothing', async ({ mode, options, error }) => {
    const { result } = await captureConsole('error', async () =>
      send({ mode: mode as WorkerRequest['mode'], files: [await makePdf([100])], options }),
    );
    expect(result!.response).toEqual({ id: result!.response.id, success: false, error });
    expect(result!.transfer).toBeUndefined();
  });

  test('a cancelled split stops at its next part and answers as cancelled; a cancel for an unknown id is ignored', async () => {
    const id = crypto.randomUUID();
    scope.postMessage.mockClear();
    scope.postMessage.mockImplementation((message: { progress?: EngineProgress }) => {
      if (message.progress?.current === 2) scope.onmessage!({ data: { id, cancel: true } as never });
    });
    scope.onmessage!({ data: { id: crypto.randomUUID(), cancel: true } as never });
    const input = await makePdf(Array.from({ length: 30 }, () => 100));
    scope.onmessage!({ data: { id, mode: 'split', files: [input], options: { pagesPerFile: 1 } } });
    const isAnswer = (call: unknown[]) => 'success' in (call[0] as object);
    await vi.waitFor(() => expect(scope.postMessage.mock.calls.some(isAnswer)).toBe(true), { timeout: 120_000 });
    scope.postMessage.mockImplementation(() => undefined);
    const calls = scope.postMessage.mock.calls.map(([message]) => message);
    expect(calls.map((m) => m.progress?.current ?? 'answer')).toEqual([1, 2, 'answer']);
    expect(calls.at(-1)).toEqual({ id, success: false, error: 'cancelled', cancelled: true });
  });

  test('rotate without rotationDegrees turns by 90', async () => {
    const { response } = await send({ mode: 'rotate', files: [await makePdf([100, 200])], options: { pagesToRotate: [2] } });
    const result = (response as { result: Uint8Array }).result;
    expect(checkPdf(result).pages.map((p) => p.rotation)).toEqual([0, 90]);
  });
});
