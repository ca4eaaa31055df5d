// PDF to images bounds the pixels an image reaches the page canvas with (the
// renderer scales larger ones down in its worker instead of handing over the
// whole decoded picture), on a renderer worker of the export's own that is
// ended with the export, and lets each page go once it is made.
import { afterEach, beforeEach, describe, expect, test, vi } from 'vitest';

interface FakeWorker {
  destroyed: boolean;
  destroy: () => void;
}
const state = vi.hoisted(() => ({
  opened: [] as Record<string, unknown>[],
  workers: [] as { destroyed: boolean }[],
  cleanups: 0,
  pageSize: [612, 792] as [number, number],
  failEncoding: false,
}));

vi.mock('pdfjs-dist', () => ({
  GlobalWorkerOptions: { workerSrc: 'x' },
  PDFWorker: class {
    destroyed = false;
    constructor() {
      state.workers.push(this);
    }
    destroy() {
      this.destroyed = true;
    }
  },
  getDocument: (params: Record<string, unknown>) => {
    state.opened.push(params);
    const page = {
      getViewport: ({ scale }: { scale: number }) => ({ width: state.pageSize[0] * scale, height: state.pageSize[1] * scale }),
      render: () => ({ promise: Promise.resolve() }),
      cleanup: () => void (state.cleanups += 1),
    };
    const document = {
      numPages: 1,
      getPage: async () => page,
      getPermissions: async () => null,
      destroy: async () => undefined,
    };
    return { promise: Promise.resolve(document), destroy: async () => undefined };
  },
}));

vi.mock('@/lib/engine/canvasFilters', async (importOriginal) => ({
  ...(await importOriginal<object>()),
  installFilterEmulation: <T>(context: T) => context,
}));

class FakeCanvas {
  constructor(
    public width: number,
    public height: number,
  ) {}
  getContext() {
    return { save() {}, restore() {}, fillRect() {}, fillStyle: '' };
  }
  async convertToBlob() {
    if (state.failEncoding) throw new Error('encoder failed');
    return new Blob([new Uint8Array([1])], { type: 'image/png' });
  }
}

const { MAX_IMAGE_PIXELS } = await import('@/lib/engine/imageLimits');
const { THUMBNAIL_MAX_IMAGE_PIXELS, getRendererWorker } = await import('@/lib/engine/render');
const { renderPdfToImages } = await import('@/lib/engine/pdfToImages');
const { fixture } = await import('./helpers');

const input = () => new File([fixture('groff-two-pages.pdf')], 'a.pdf', { type: 'application/pdf' });

beforeEach(() => {
  vi.stubGlobal('location', { origin: 'orvane://localhost' });
  vi.stubGlobal('OffscreenCanvas', FakeCanvas);
  state.opened.length = 0;
  state.cleanups = 0;
  state.failEncoding = false;
});
afterEach(() => vi.unstubAllGlobals());

describe('the image area of an export', () => {
  test.each([
    { name: 'a Letter page at 72 dpi: the thumbnails bound', size: [612, 792], dpi: 72, area: THUMBNAIL_MAX_IMAGE_PIXELS },
    { name: 'a Letter page at 1200 dpi: the page canvas', size: [612, 792], dpi: 1200, area: 10200 * 13200 },
    { name: 'a page over the canvas cap: the cap', size: [14400, 14400], dpi: 72, area: MAX_IMAGE_PIXELS },
  ])('$name', async ({ size, dpi, area }) => {
    state.pageSize = size as [number, number];
    const shared = await getRendererWorker();
    await renderPdfToImages(input(), { imageRenderDpi: dpi, bundleAsZip: false }).catch(() => undefined);
    const bounded = state.opened.filter((params) => params.canvasMaxAreaInBytes !== undefined);
    expect(bounded.length).toBeGreaterThan(0);
    for (const params of bounded) {
      expect(params.canvasMaxAreaInBytes).toBe(4 * area);
      // Images are scaled down, never left out: the decoding cap stays the export's.
      expect(params.maxImageSize).toBe(MAX_IMAGE_PIXELS);
      // The bound holds for every document of a renderer thread: never the shared one.
      expect(params.worker).not.toBe(shared);
    }
    expect(state.opened.some((params) => params.stopAtErrors === true && params.canvasMaxAreaInBytes !== undefined)).toBe(true);
  });
});

describe('what an export lets go', () => {
  test.each([
    { name: 'a finished export', failEncoding: false },
    { name: 'an export whose page fails to encode', failEncoding: true },
  ])('$name ends its renderer worker and cleans its page up', async ({ failEncoding }) => {
    state.pageSize = [612, 792];
    state.failEncoding = failEncoding;
    const outcome = await renderPdfToImages(input(), { imageRenderDpi: 72, bundleAsZip: false }).then(
      (result) => result.kind,
      (error: Error) => error.message,
    );
    expect(outcome).toBe(failEncoding ? 'encoder failed' : 'files');
    const workers = new Set(state.opened.filter((params) => params.canvasMaxAreaInBytes !== undefined).map((params) => params.worker));
    expect(workers.size).toBe(1);
    const [worker] = [...workers] as FakeWorker[];
    expect(worker.destroyed).toBe(true);
    expect(state.cleanups).toBeGreaterThanOrEqual(1);
  });
});
