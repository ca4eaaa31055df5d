// @vitest-environment jsdom
// A queued PDF with pages that cannot be read in full is marked in its row,
// in the page's language, and stays usable.
import { cleanup, fireEvent, render, screen, waitFor } from '@testing-library/react';
import { afterEach, expect, test, vi } from 'vitest';
import { LocaleProvider } from '@/lib/i18n/LocaleProvider';

const path = vi.hoisted(() => ({ current: '/' }));
vi.mock('next/navigation', () => ({ usePathname: () => path.current, useRouter: () => ({ push: vi.fn() }) }));

const engine = vi.hoisted(() => ({
  countPages: vi.fn(async () => 3),
  getThumbnail: vi.fn(async () => 'data:image/png;base64,'),
  processPdf: vi.fn(),
  inspectPdf: vi.fn(async (file: File) => (file.name === 'scan.pdf' ? { pageCount: 3, damagedPages: [2] } : { pageCount: 3 })),
  toPdfBlob: (bytes: Uint8Array) => new Blob([bytes as Uint8Array<ArrayBuffer>], { type: 'application/pdf' }),
}));
vi.mock('@/lib/engine', () => engine);

const { PdfProcessor } = await import('@/components/workspace/PdfProcessor');

afterEach(cleanup);

test.each([
  ['en', 'Page 2 is damaged: it will be copied as it is'],
  ['de', 'Seite 2 ist beschädigt: Sie wird unverändert übernommen'],
])('in %s the row of a file with a damaged page names it; other rows say nothing', async (locale, text) => {
  URL.createObjectURL = vi.fn(() => 'blob:x');
  path.current = `/${locale}/`;
  render(
    <LocaleProvider locale={locale as 'en' | 'de'}>
      <PdfProcessor initialMode="split" />
    </LocaleProvider>,
  );
  const files = [new File([new Uint8Array(8)], 'scan.pdf', { type: 'application/pdf' }), new File([new Uint8Array(9)], 'clean.pdf', { type: 'application/pdf' })];
  fireEvent.change(screen.getByTestId('file-input'), { target: { files } });
  await waitFor(() => expect(screen.getByTestId('file-damaged-pages').textContent).toBe(text));
  expect(screen.getAllByTestId('file-damaged-pages')).toHaveLength(1);
  expect(document.querySelector('li[title="scan.pdf"]')?.getAttribute('data-problem')).toBeNull();
});
