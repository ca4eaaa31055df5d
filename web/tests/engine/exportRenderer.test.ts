// PDF to images renders on a renderer worker of the export's own, ended with
// the export (what the renderer decoded there is given back at once, not when
// its garbage is collected), and lets each page go once it is made, failed or not.
import { afterEach, beforeEach, describe, expect, test, vi } from 'vitest';

interface FakeWorker {
  destroyed: boolean;
  destroy: () => void;
}
const state = vi.hoisted(() => ({
  opened: [] as Record<string, unknown>[],
  cleanups: 0,
  failEncoding: false,
}));

vi.mock('pdfjs-dist', () => ({
  GlobalWorkerOptions: { workerSrc: 'x' },
  PDFWorker: class {
    destroyed = false;
    destroy() {
      this.destroyed = true;
    }
  },
  getDocument: (params: Record<string, unknown>) => {
    state.opened.push(params);
    const page = {
      getViewport: ({ scale }: { scale: number }) => ({ width: 612 * scale, height: 792 * scale }),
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

describe('where an export renders', () => {
  test('on a renderer worker of its own, with the decoding cap of exports, never the shared one', async () => {
    const shared = await getRendererWorker();
    await renderPdfToImages(input(), { imageRenderDpi: 72, bundleAsZip: false });
    expect(state.opened.length).toBeGreaterThan(0);
    for (const params of state.opened) {
      expect(params.worker).not.toBe(shared);
      // Images are drawn whatever their size up to the cap, never left out as thumbnails leave them.
      expect(params.maxImageSize).toBe(MAX_IMAGE_PIXELS);
      expect(params.maxImageSize).not.toBe(THUMBNAIL_MAX_IMAGE_PIXELS);
    }
    expect(shared.destroyed).toBe(false);
  });
});

describe('what an export lets go', () => {
  test.each([
    { name: 'a finished export', failEncoding: false },
    { name: 'an export whose page fails to encode', failEncoding: true },
  ])('$name ends its renderer worker and cleans its page up', async ({ failEncoding }) => {
    state.failEncoding = failEncoding;
    const outcome = await renderPdfToImages(input(), { imageRenderDpi: 72, bundleAsZip: false }).then(
      (result) => result.kind,
      (error: Error) => error.message,
    );
    expect(outcome).toBe(failEncoding ? 'encoder failed' : 'files');
    const workers = new Set(state.opened.map((params) => params.worker));
    expect(workers.size).toBe(1);
    const [worker] = [...workers] as FakeWorker[];
    expect(worker.destroyed).toBe(true);
    expect(state.cleanups).toBeGreaterThanOrEqual(1);
  });
});
