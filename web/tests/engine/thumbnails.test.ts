// Thumbnails through the facade: drawn by the engine worker, kept per file,
// drawn on the page only when the worker cannot draw at all.
import { afterEach, beforeEach, describe, expect, test, vi } from 'vitest';
import type { WorkerRequest, WorkerResponse } from '@/lib/engine';

const pageRender = vi.hoisted(() => vi.fn(async () => 'data:image/png;base64,PAGE'));
vi.mock('@/lib/engine/render', async (importOriginal) => ({
  ...(await importOriginal<typeof import('@/lib/engine/render')>()),
  renderPageThumbnail: pageRender,
}));

const { getThumbnail, pdfWorkerClient } = await import('@/lib/engine');
const { THUMBNAILS_UNSUPPORTED, placeholderThumbnail } = await import('@/lib/engine/render');

type Answer = (request: WorkerRequest) => WorkerResponse;

class StubWorker {
  static posted: WorkerRequest[] = [];
  static drawn: Answer = (request) => ({ id: request.id, success: true, result: `data:image/png;base64,W${request.thumbnail?.page}` });
  static answer: Answer = StubWorker.drawn;
  onmessage: ((event: { data: WorkerResponse }) => void) | null = null;
  onerror: ((event: unknown) => void) | null = null;
  postMessage(request: WorkerRequest) {
    StubWorker.posted.push(request);
    const response = StubWorker.answer(request);
    queueMicrotask(() => this.onmessage?.({ data: response }));
  }
  terminate() {}
}

const pdf = (name: string) => new File([new Uint8Array(8)], name, { type: 'application/pdf', lastModified: 1 });

beforeEach(() => {
  StubWorker.posted = [];
  StubWorker.answer = StubWorker.drawn;
  pageRender.mockClear();
  vi.stubGlobal('Worker', StubWorker);
});

afterEach(() => {
  pdfWorkerClient.terminate();
  vi.unstubAllGlobals();
});

describe('getThumbnail', () => {
  test('asks the worker for the page at its width in whole pixels and keeps the answer per file', async () => {
    const file = pdf('a.pdf');
    expect(await getThumbnail(file, 2, 79.6)).toBe('data:image/png;base64,W2');
    expect(StubWorker.posted.map((r) => [r.mode, r.files[0], r.thumbnail])).toEqual([['thumbnail', file, { page: 2, width: 80 }]]);
    expect(await getThumbnail(file, 2, 80)).toBe('data:image/png;base64,W2');
    expect(await getThumbnail(file, 1)).toBe('data:image/png;base64,W1');
    expect(StubWorker.posted.map((r) => r.thumbnail)).toEqual([
      { page: 2, width: 80 },
      { page: 1, width: 160 },
    ]);
    expect(pageRender).not.toHaveBeenCalled();
  });

  test('a page the worker cannot draw gets the placeholder, is not drawn on the page and is asked again later', async () => {
    StubWorker.answer = (request) => ({ id: request.id, success: false, error: 'Invalid PDF structure.' });
    const file = pdf('damaged.pdf');
    expect(await getThumbnail(file, 1)).toBe(placeholderThumbnail);
    expect(await getThumbnail(file, 1)).toBe(placeholderThumbnail);
    expect(StubWorker.posted).toHaveLength(2);
    expect(pageRender).not.toHaveBeenCalled();
  });

  test('a worker without OffscreenCanvas hands thumbnails to the page for good', async () => {
    StubWorker.answer = (request) => ({ id: request.id, success: false, error: THUMBNAILS_UNSUPPORTED });
    expect(await getThumbnail(pdf('a.pdf'), 1)).toBe('data:image/png;base64,PAGE');
    expect(await getThumbnail(pdf('b.pdf'), 1)).toBe('data:image/png;base64,PAGE');
    expect(StubWorker.posted).toHaveLength(1);
    expect(pageRender).toHaveBeenCalledTimes(2);
  });
});
