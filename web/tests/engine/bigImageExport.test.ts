// PDF to images of a page holding an image just over the thumbnails' pixel
// limit: the renderer is handed a one-page copy whose image is reduced, which
// poppler draws with the image's colours in place; the other pages, and
// documents without such an image, are handed to the renderer as they are.
import { afterEach, beforeEach, describe, expect, test, vi } from 'vitest';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { deflateSync } from 'node:zlib';
import { PDFDocument, PDFName, PDFNumber, PDFRawStream } from 'pdf-lib';
import { streamObject, writePdf } from './support/handMadePdf';
import { blockColour, blockImageData } from './support/largeImages';

interface Opened {
  data: Uint8Array;
  pages: number[];
}
const state = vi.hoisted(() => ({ opened: [] as Opened[] }));

vi.mock('pdfjs-dist', () => ({
  GlobalWorkerOptions: { workerSrc: 'x' },
  PDFWorker: class {
    destroyed = false;
    destroy() {
      this.destroyed = true;
    }
  },
  getDocument: (params: { data: Uint8Array }) => {
    // What the renderer is handed, and which of its pages are drawn.
    const opened: Opened = { data: params.data.slice(), pages: [] };
    state.opened.push(opened);
    const document = {
      numPages: Number(/\/Count (\d+)/.exec(Buffer.from(params.data).toString('latin1'))?.[1] ?? 1),
      getPage: async (n: number) => {
        opened.pages.push(n);
        return {
          getViewport: ({ scale }: { scale: number }) => ({ width: 600 * scale, height: 600 * scale }),
          render: () => ({ promise: Promise.resolve() }),
          cleanup: () => undefined,
        };
      },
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
    return new Blob([new Uint8Array([1])], { type: 'image/png' });
  }
}

const { THUMBNAIL_MAX_IMAGE_PIXELS } = await import('@/lib/engine/render');
const { renderPdfToImages } = await import('@/lib/engine/pdfToImages');
const { fixture } = await import('./helpers');

// Just over the limit: 6400 × 6251 = 40,006,400 pixels, 4 × 4 blocks of colour.
const BIG = { width: 6400, height: 6251, blocks: 4 };

/**
 * Two 600-point pages: the first draws a small gray image, the second a
 * BIG-sized RGB image over the whole page (its data passed through `damage`).
 */
function twoPagePdf(damage: (data: Uint8Array) => Uint8Array = (data) => data): Uint8Array {
  const small = deflateSync(new Uint8Array(100).fill(90));
  const big = damage(blockImageData(BIG.width, BIG.height, BIG.blocks));
  const content = 'q 600 0 0 600 0 0 cm /Im0 Do Q';
  const page = (image: number) => `<< /Type /Page /Parent 2 0 R /MediaBox [0 0 600 600] /Resources << /XObject << /Im0 ${image} 0 R >> >> /Contents 5 0 R >>`;
  return writePdf([
    '<< /Type /Catalog /Pages 2 0 R >>',
    '<< /Type /Pages /Kids [3 0 R 4 0 R] /Count 2 >>',
    page(6),
    page(7),
    streamObject(`/Length ${content.length}`, Buffer.from(content, 'latin1'), '\n'),
    streamObject(`/Type /XObject /Subtype /Image /Width 10 /Height 10 /ColorSpace /DeviceGray /BitsPerComponent 8 /Filter /FlateDecode /Length ${small.length}`, small, '\n'),
    streamObject(
      `/Type /XObject /Subtype /Image /Width ${BIG.width} /Height ${BIG.height} /ColorSpace /DeviceRGB /BitsPerComponent 8 /Filter /FlateDecode /DecodeParms << /Predictor 15 /Colors 3 /Columns ${BIG.width} >> /Length ${big.length}`,
      big,
      '\n',
    ),
  ]);
}

const exportAt72 = (bytes: Uint8Array) => renderPdfToImages(new File([bytes as BlobPart], 'big.pdf', { type: 'application/pdf' }), { imageRenderDpi: 72, bundleAsZip: false });

beforeEach(() => {
  vi.stubGlobal('location', { origin: 'orvane://localhost' });
  vi.stubGlobal('OffscreenCanvas', FakeCanvas);
  state.opened.length = 0;
});
afterEach(() => vi.unstubAllGlobals());

describe('a page with an image over the limit', () => {
  test('is drawn from a one-page copy with the image reduced, in its colours; the other page from the document', async () => {
    expect(BIG.width * BIG.height).toBeGreaterThan(THUMBNAIL_MAX_IMAGE_PIXELS);
    const input = twoPagePdf();
    const result = await exportAt72(input);
    expect(result.imageCount).toBe(2);
    expect(result.failedPages).toEqual([]);

    const [document, copy, ...rest] = state.opened;
    expect(rest).toEqual([]);
    expect(document.data).toEqual(input);
    expect(document.pages).toEqual([1]);
    expect(copy.pages).toEqual([1]);

    const doc = await PDFDocument.load(copy.data);
    expect(doc.getPageCount()).toBe(1);
    const images = [...doc.context.enumerateIndirectObjects()]
      .map(([, object]) => object)
      .filter((object): object is PDFRawStream => object instanceof PDFRawStream && object.dict.get(PDFName.of('Subtype')) === PDFName.of('Image'));
    const sizes = images.map((image) => ['Width', 'Height'].map((key) => (image.dict.lookup(PDFName.of(key)) as PDFNumber).asNumber()));
    // Twice the 600 pixels the page draws it at, each side.
    expect(sizes).toEqual([[1200, 1200]]);

    const dir = mkdtempSync(join(tmpdir(), 'orvane-big-export-'));
    try {
      writeFileSync(join(dir, 'copy.pdf'), copy.data);
      execFileSync('qpdf', ['--check', join(dir, 'copy.pdf')]);
      const ppm = execFileSync('pdftoppm', ['-r', '72', join(dir, 'copy.pdf')], { maxBuffer: 16 << 20 });
      const pixels = ppm.subarray(ppm.length - 600 * 600 * 3);
      for (let by = 0; by < BIG.blocks; by++) {
        for (let bx = 0; bx < BIG.blocks; bx++) {
          // Block centres; the image's first row is the top of the page.
          const x = Math.round(((bx + 0.5) * 600) / BIG.blocks);
          const y = Math.round(((by + 0.5) * 600) / BIG.blocks);
          const at = (y * 600 + x) * 3;
          expect([...pixels.subarray(at, at + 3)], `block ${bx}, ${by}`).toEqual(blockColour(bx, by));
        }
      }
    } finally {
      rmSync(dir, { recursive: true, force: true });
    }
  }, 120_000);

  test('whose data are cut short is drawn from the document, as it always was', async () => {
    const input = twoPagePdf((data) => data.subarray(0, data.length >> 1));
    const result = await exportAt72(input);
    expect(result.imageCount).toBe(2);
    expect(state.opened.map((opened) => opened.pages)).toEqual([[1, 2]]);
    expect(state.opened[0].data).toEqual(input);
  }, 120_000);
});

test.each([
  ['a groff document', () => fixture('groff-two-pages.pdf')],
  // At the limit, not over it (the renderer alone decodes the data, never read here).
  ['a page whose image is at the limit', () => writePdf([
    '<< /Type /Catalog /Pages 2 0 R >>',
    '<< /Type /Pages /Kids [3 0 R] /Count 1 >>',
    '<< /Type /Page /Parent 2 0 R /MediaBox [0 0 600 600] /Resources << /XObject << /Im0 5 0 R >> >> /Contents 4 0 R >>',
    streamObject('/Length 30', Buffer.from('q 600 0 0 600 0 0 cm /Im0 Do Q', 'latin1'), '\n'),
    streamObject('/Type /XObject /Subtype /Image /Width 8000 /Height 5000 /ColorSpace /DeviceRGB /BitsPerComponent 8 /Filter /FlateDecode /Length 8', deflateSync(Buffer.alloc(1)), '\n'),
  ])],
])('%s is handed to the renderer as it is, once', async (_, make) => {
  const input = make();
  await exportAt72(input);
  expect(state.opened.length).toBe(1);
  expect(state.opened[0].data).toEqual(input);
  expect(state.opened[0].pages.length).toBe(Number(/\/Count (\d+)/.exec(Buffer.from(input).toString('latin1'))?.[1]));
});
