// @vitest-environment jsdom
// Files the shell announces as pasted show a row with their name and size at once,
// before their bytes arrive; the row becomes the file's own row, or goes once the
// paste ends without it. Files the mode does not take get no row.
import { act, cleanup, render, screen } from '@testing-library/react';
import { afterEach, expect, test, vi } from 'vitest';
import { LocaleProvider } from '@/lib/i18n/LocaleProvider';
import { PASTE_PENDING_EVENT, PASTE_SETTLED_EVENT } from '@/components/workspace/intake/useFileIntake';

vi.mock('next/navigation', () => ({ usePathname: () => '/', useRouter: () => ({ push: vi.fn() }) }));
const engine = vi.hoisted(() => ({
  countPages: vi.fn(async () => 3),
  getThumbnail: vi.fn(async () => 'data:image/png;base64,'),
  processPdf: vi.fn(),
  inspectPdf: vi.fn(async () => ({ pageCount: 3 })),
  toPdfBlob: (bytes: Uint8Array) => new Blob([bytes as Uint8Array<ArrayBuffer>], { type: 'application/pdf' }),
}));
vi.mock('@/lib/engine', () => engine);

const { PdfProcessor } = await import('@/components/workspace/PdfProcessor');

afterEach(cleanup);

const announce = (id: string, files: { name: string; type: string; size: number }[]) =>
  act(() => {
    document.dispatchEvent(new CustomEvent(PASTE_PENDING_EVENT, { detail: { id, files } }));
  });
const settle = (id: string, pasted: File[]) =>
  act(() => {
    if (pasted.length > 0) {
      // jsdom has no DataTransfer: the listener reads only the items' kind and file.
      const items = pasted.map((file) => ({ kind: 'file', getAsFile: () => file }));
      const event = new Event('paste', { bubbles: true }) as Event & { clipboardData: unknown };
      event.clipboardData = { items };
      document.dispatchEvent(event);
    }
    document.dispatchEvent(new CustomEvent(PASTE_SETTLED_EVENT, { detail: { id } }));
  });
const rows = () => screen.queryAllByTestId('pending-row').map((row) => row.textContent);

test.each([
  ['merge', ['report.pdf', 'notes.txt', 'photo.png'], ['report.pdf46.00 MB • Pasting…']],
  ['imagesToPdf', ['report.pdf', 'notes.txt', 'photo.png'], ['report.pdf46.00 MB • Pasting…', 'photo.png1.0 KB • Pasting…']],
])('in %s, announced files the mode takes show a row at once', async (mode, names, shown) => {
  URL.createObjectURL = vi.fn(() => 'blob:x');
  render(
    <LocaleProvider locale="en">
      <PdfProcessor initialMode={mode as 'merge'} />
    </LocaleProvider>,
  );
  expect(screen.queryByTestId('drop-target')).not.toBeNull();
  const sizes: Record<string, [string, number]> = {
    'report.pdf': ['application/pdf', 46 * 1024 * 1024],
    'notes.txt': ['text/plain', 6],
    'photo.png': ['image/png', 1024],
  };
  announce('a1', names.map((name) => ({ name, type: sizes[name][0], size: sizes[name][1] })));
  expect(rows()).toEqual(shown);
  expect(screen.queryByTestId('drop-target')).toBeNull();
});

test('the row becomes the file once its bytes arrive; a file that never arrives loses its row', async () => {
  URL.createObjectURL = vi.fn(() => 'blob:x');
  render(
    <LocaleProvider locale="en">
      <PdfProcessor initialMode="merge" />
    </LocaleProvider>,
  );
  announce('p1', [{ name: 'one.pdf', type: 'application/pdf', size: 9 }]);
  announce('p2', [
    { name: 'two.pdf', type: 'application/pdf', size: 7 },
    { name: 'gone.pdf', type: 'application/pdf', size: 5 },
  ]);
  expect(rows()).toHaveLength(3);
  settle('p2', [new File([new Uint8Array(7)], 'two.pdf', { type: 'application/pdf' })]);
  expect(rows()).toEqual(['one.pdf9 B • Pasting…']);
  expect(document.querySelector('li[title="two.pdf"]:not([data-testid=pending-row])')).not.toBeNull();
  expect(document.querySelector('li[title="gone.pdf"]')).toBeNull();
  settle('p1', []);
  expect(rows()).toEqual([]);
  expect(screen.getByTestId('queue-count').textContent).toBe('1 file');
});

test('the rows are in the document as soon as the announcement returns, before any bytes can arrive', async () => {
  URL.createObjectURL = vi.fn(() => 'blob:x');
  render(
    <LocaleProvider locale="en">
      <PdfProcessor initialMode="merge" />
    </LocaleProvider>,
  );
  // Not wrapped in act: what the shell's script sees, which goes on to fetch at once.
  const detail = { id: 's1', files: [{ name: 'now.pdf', type: 'application/pdf', size: 2048 }] };
  document.dispatchEvent(new CustomEvent(PASTE_PENDING_EVENT, { detail }));
  expect(rows()).toEqual(['now.pdf2.0 KB • Pasting…']);
  await act(async () => {});
});
