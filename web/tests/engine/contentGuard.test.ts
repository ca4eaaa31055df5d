// A page whose content unpacks to more than the renderer may be handed is not
// drawn: no thumbnail of it (the file's other pages are drawn), no export.
import { deflateSync } from 'node:zlib';
import { expect, test } from 'vitest';
import { MAX_PAGE_CONTENT_BYTES, contentFaults } from '@/lib/engine/pageDamage';
import { dispatchWorkerRequest } from '@/lib/engine/pdfEngine';
import { loadPdf } from '@/lib/engine/pdfDocument';
import { THUMBNAILS_UNSUPPORTED } from '@/lib/engine/render';
import { streamObject, writePdf } from './support/handMadePdf';

/** Two pages: page 1's content is a Flate stream of spaces that unpacks to just over the limit; page 2 is a square. */
function contentBombPdf(): Uint8Array<ArrayBuffer> {
  const bomb = new Uint8Array(deflateSync(Buffer.alloc(MAX_PAGE_CONTENT_BYTES + 1024, 0x20), { level: 9 }));
  const square = Buffer.from('0 0 1 rg 10 10 50 50 re f', 'latin1');
  return writePdf([
    '<< /Type /Catalog /Pages 2 0 R >>',
    '<< /Type /Pages /Kids [3 0 R 5 0 R] /Count 2 >>',
    '<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 200] /Contents 4 0 R >>',
    streamObject(`/Length ${bomb.length} /Filter /FlateDecode`, bomb, '\n'),
    '<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 200] /Contents 6 0 R >>',
    streamObject(`/Length ${square.length}`, square, '\n'),
  ]);
}

test('a page whose content unpacks past the limit gets no thumbnail and stops the export; other pages get thumbnails', async () => {
  const bytes = contentBombPdf();
  expect(bytes.length).toBeLessThan(400 * 1024);
  expect(contentFaults(await loadPdf(bytes))).toEqual({ damaged: [], oversized: [1] });
  const file = new File([bytes], 'bomb.pdf', { type: 'application/pdf', lastModified: 1 });
  const thumbnail = (page: number) =>
    dispatchWorkerRequest({ id: String(page), mode: 'thumbnail', files: [file], options: {}, thumbnail: { page, width: 80 } }).then(
      () => 'drawn',
      (error: Error) => error.message,
    );
  expect(await thumbnail(1)).toBe('page 1 is too large to draw: its content unpacks to more than 256 MB');
  // Past the guard: this Node test has no canvas to draw on.
  expect(await thumbnail(2)).toBe(THUMBNAILS_UNSUPPORTED);
  const exported = await dispatchWorkerRequest({ id: 'x', mode: 'pdfToImages', files: [file], options: {} }).catch((error: Error) => error.message);
  expect(exported).toBe('Failed to convert PDF to images: bomb.pdf: page 1 is too large to draw: its content unpacks to more than 256 MB');
});
