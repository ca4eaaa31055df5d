// The worker entry itself, loaded in Node with a stub worker scope.
import { beforeAll, describe, expect, test, vi } from 'vitest';
import type { WorkerRequest, WorkerResponse } from '@/lib/engine';
import { captureConsole, checkPdf, makePdf, widthsOf } from './helpers';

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

async function send(request: Omit<WorkerRequest, 'id'>): Promise<{ response: WorkerResponse; transfer: unknown }> {
  const id = crypto.randomUUID();
  scope.postMessage.mockClear();
  scope.onmessage!({ data: { id, ...request } });
  await vi.waitFor(() => expect(scope.postMessage).toHaveBeenCalled(), { timeout: 10000 });
  const [response, transfer] = scope.postMessage.mock.calls[0];
  expect(response.id).toBe(id);
  return { response, transfer };
}

describe('engine worker entry', () => {
  test('installs its handler and the DOM substitute at start-up', () => {
    expect(typeof scope.onmessage).toBe('function');
    expect(scope.window).toBe(scope);
    expect(scope.document!.baseURI).toBe(scope.location.href);
    expect(scope.document!.createElement('div')).toMatchObject({ style: {} });
    expect(() => scope.document!.createElement('canvas')).toThrow('OffscreenCanvas not supported in this worker');
  });

  test('a merge answers success with the result buffer in the transfer list', async () => {
    const { response, transfer } = await send({
      mode: 'merge',
      files: [await makePdf([101]), await makePdf([202])],
      options: {},
    });
    expect(response.success).toBe(true);
    const result = (response as { result: Uint8Array }).result;
    expect(widthsOf(checkPdf(result))).toEqual([101, 202]);
    expect(transfer).toEqual([result.buffer]);
  });

  test('a split lists every part buffer; a page count transfers nothing', async () => {
    const split = await send({ mode: 'split', files: [await makePdf([1, 2, 3].map((n) => 100 + n))], options: {} });
    const parts = (split.response as { result: Uint8Array[] }).result;
    expect(split.transfer).toEqual(parts.map((p) => p.buffer));
    const count = await send({ mode: 'pageCount', files: [await makePdf([100, 100])], options: {} });
    expect(count.response).toMatchObject({ success: true, result: 2 });
    expect(count.transfer).toEqual([]);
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

  test('rotate without rotationDegrees turns by 90', async () => {
    const { response } = await send({ mode: 'rotate', files: [await makePdf([100, 200])], options: { pagesToRotate: [2] } });
    expect(checkPdf((response as { result: Uint8Array }).result).pages.map((p) => p.rotation)).toEqual([0, 90]);
  });
});
