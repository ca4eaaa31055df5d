// Thumbnails open documents with a lower cap on the images the renderer
// decodes than the export does: an image is decoded whole whatever size it is drawn at.
import { expect, test, vi } from 'vitest';

const opened = vi.hoisted(() => [] as Record<string, unknown>[]);
vi.mock('pdfjs-dist', () => ({
  GlobalWorkerOptions: { workerSrc: 'x' },
  PDFWorker: class {
    destroyed = false;
  },
  getDocument: (params: Record<string, unknown>) => {
    opened.push(params);
    return { promise: Promise.reject(new Error('not drawn here')), destroy: async () => undefined };
  },
}));

const { MAX_IMAGE_PIXELS } = await import('@/lib/engine/imageLimits');
const { THUMBNAIL_MAX_IMAGE_PIXELS, openPdfJsDocumentOnce, placeholderThumbnail, renderPageThumbnail } = await import('@/lib/engine/render');
const { fixture } = await import('./helpers');

test('a thumbnail decodes images up to 40 million pixels, the export up to the image cap', async () => {
  vi.stubGlobal('location', { origin: 'orvane://localhost' });
  const file = new File([fixture('groff-two-pages.pdf')], 'a.pdf', { type: 'application/pdf' });
  expect(await renderPageThumbnail(file, 1, 80)).toBe(placeholderThumbnail);
  await openPdfJsDocumentOnce(file, { stopAtErrors: true }).catch(() => undefined);
  expect(opened.map((params) => params.maxImageSize)).toEqual([THUMBNAIL_MAX_IMAGE_PIXELS, MAX_IMAGE_PIXELS]);
  expect(THUMBNAIL_MAX_IMAGE_PIXELS).toBeLessThan(MAX_IMAGE_PIXELS / 3);
  vi.unstubAllGlobals();
});
