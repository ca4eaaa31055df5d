// @vitest-environment jsdom
import { act, cleanup, fireEvent, render, screen, waitFor, within } from '@testing-library/react';
import v8 from 'node:v8';
import { runInNewContext } from 'node:vm';
import { afterEach, beforeEach, expect, test, vi } from 'vitest';

vi.mock('next/navigation', () => ({
  usePathname: () => '/',
  useRouter: () => ({ push: vi.fn() }),
}));

const engine = vi.hoisted(() => ({
  countPages: vi.fn(async (_file: File) => 4),
  getThumbnail: vi.fn(async () => 'data:image/png;base64,'),
  processPdf: vi.fn(),
  inspectPdf: vi.fn(async (file: File) => ({ pageCount: await engine.countPages(file) })),
  toPdfBlob: (bytes: Uint8Array) => new Blob([bytes as Uint8Array<ArrayBuffer>], { type: 'application/pdf' }),
  releaseEngine: vi.fn(),
}));
vi.mock('@/lib/engine', () => engine);

const { PdfProcessor } = await import('@/components/workspace/PdfProcessor');
const { downloadQueue } = await import('@/components/workspace/run/delivery');

const pdf = (name: string) => new File([new Uint8Array(8)], name, { type: 'application/pdf', lastModified: 5 });
const png = (name: string) => new File([new Uint8Array(8)], name, { type: 'image/png', lastModified: 5 });

function addFiles(files: File[]) {
  const input = screen.getByTestId('file-input') as HTMLInputElement;
  fireEvent.change(input, { target: { files } });
}

const queueNames = () => Array.from(document.querySelectorAll('[data-testid=file-queue] li')).map((li) => li.getAttribute('title'));

beforeEach(() => {
  engine.countPages.mockClear();
  engine.processPdf.mockReset();
  URL.createObjectURL = vi.fn(() => 'blob:x');
  URL.revokeObjectURL = vi.fn();
});

afterEach(cleanup);

test('a chosen non-PDF raises the "Choose a valid file" toast and leaves the queue empty', async () => {
  render(<PdfProcessor initialMode="merge" />);
  addFiles([png('photo.png')]);
  expect(await screen.findByRole('alert')).toHaveProperty('textContent', 'ErrorChoose a valid file');
  expect(screen.getByTestId('drop-target').textContent).toContain('Drop PDFs here to merge');
});

test('files are queued, counted once per identity, and the inspector summarises them', async () => {
  render(<PdfProcessor initialMode="merge" />);
  const twin = pdf('a.pdf');
  addFiles([twin, twin, pdf('b.pdf')]);
  expect(queueNames()).toEqual(['a.pdf', 'a.pdf', 'b.pdf']);
  await waitFor(() => expect(within(screen.getByTestId('queue-summary')).getByText('12')).toBeTruthy());
  // One count per signature for the root and one for the queue's preview, however often the file is queued.
  const asked = engine.countPages.mock.calls.map(([file]) => file.name).sort();
  expect(asked).toEqual(['a.pdf', 'a.pdf', 'b.pdf', 'b.pdf']);
  expect(screen.getByTestId('run-button').textContent).toBe('Process 3 files');
});

test('the run button and "Total Pages" leave out a file marked password-protected', async () => {
  engine.inspectPdf.mockImplementation(async (file: File) =>
    file.name === 'locked.pdf' ? { pageCount: 9, problem: 'encrypted' } : { pageCount: 4 },
  );
  render(<PdfProcessor initialMode="compress" />);
  addFiles([pdf('a.pdf'), pdf('locked.pdf'), pdf('b.pdf')]);
  await waitFor(() => expect(within(screen.getByTestId('queue-summary')).getByText('8')).toBeTruthy());
  expect(screen.getByTestId('run-button').textContent).toBe('Process 2 files');
  engine.inspectPdf.mockImplementation(async (file: File) => ({ pageCount: await engine.countPages(file) }));
});

test('switching to images to PDF in the header drops the PDFs; merge with one file is refused by a toast', async () => {
  render(<PdfProcessor initialMode="merge" />);
  addFiles([pdf('a.pdf')]);
  fireEvent.click(screen.getByTestId('run-button'));
  expect((await screen.findByRole('alert')).textContent).toBe('ErrorSelect at least two files to merge');
  expect(screen.queryByRole('dialog')).toBeNull();
  fireEvent.click(document.querySelector('[data-menu="conversion"]')!);
  fireEvent.click(screen.getByRole('menuitem', { name: 'Images to PDF' }));
  expect(screen.getByTestId('drop-target').textContent).toContain('Drop images here to convert to PDF');
});

test('a run opens the dialog; Escape closes it and "Download again" downloads every output', async () => {
  engine.processPdf.mockResolvedValue(new Blob(['merged']));
  const click = vi.spyOn(HTMLAnchorElement.prototype, 'click').mockImplementation(() => {});
  render(<PdfProcessor initialMode="merge" />);
  addFiles([pdf('a.pdf'), pdf('b.pdf')]);
  const opener = screen.getByTestId('run-button');
  opener.focus();
  fireEvent.click(opener);
  fireEvent.click(opener); // a second click before the first run is drawn starts nothing
  const dialog = await screen.findByRole('dialog');
  await waitFor(() => expect(dialog.getAttribute('data-status')).toBe('success'));
  expect(engine.processPdf).toHaveBeenCalledTimes(1);
  expect(click).toHaveBeenCalledTimes(1);
  fireEvent.click(screen.getByRole('button', { name: 'Download again' }));
  // Through the paced download queue: one more download, after the spacing.
  await waitFor(() => expect(click).toHaveBeenCalledTimes(2));
  expect(URL.revokeObjectURL).not.toHaveBeenCalled();
  act(() => {
    document.dispatchEvent(new KeyboardEvent('keydown', { key: 'Escape', bubbles: true, cancelable: true }));
  });
  expect(screen.queryByRole('dialog')).toBeNull();
  expect(document.body.style.overflow).toBe('');
  click.mockRestore();
});

test('"Download again" pressed twice quickly hands each output over once; Clear all lets go of the outputs', async () => {
  engine.processPdf.mockResolvedValue([new Blob(['1']), new Blob(['2']), new Blob(['3'])]);
  const click = vi.spyOn(HTMLAnchorElement.prototype, 'click').mockImplementation(() => {});
  render(<PdfProcessor initialMode="split" />);
  addFiles([pdf('a.pdf')]);
  fireEvent.click(screen.getByTestId('run-button'));
  await waitFor(() => expect(screen.getByRole('dialog').getAttribute('data-status')).toBe('success'));
  await waitFor(() => expect(click).toHaveBeenCalledTimes(3));
  const again = screen.getByRole('button', { name: 'Download again' });
  fireEvent.click(again);
  // The second press lands while the first one's files are still going out, one already handed over.
  await waitFor(() => expect(click).toHaveBeenCalledTimes(4));
  fireEvent.click(again);
  await waitFor(() => expect(downloadQueue().pending()).toBe(0));
  expect(click).toHaveBeenCalledTimes(6);
  // Once they are all out, a press downloads them all again.
  fireEvent.click(again);
  await waitFor(() => expect(click).toHaveBeenCalledTimes(9));

  fireEvent.click(screen.getAllByRole('button', { name: 'Close' })[0]);
  engine.releaseEngine.mockClear();
  fireEvent.click(screen.getByRole('button', { name: 'Clear all' }));
  expect(engine.releaseEngine).toHaveBeenCalledTimes(1);
  click.mockRestore();
});

test('after Clear all nothing on the page holds the last run\'s output: a collection takes it at once', async () => {
  // A handle that does not keep the output alive, and a full collection on demand.
  v8.setFlagsFromString('--expose_gc');
  const collect = runInNewContext('gc') as () => void;
  const tick = () => act(() => new Promise<void>((resolve) => setTimeout(resolve, 0)));
  let output: WeakRef<Blob> | undefined;
  engine.processPdf.mockImplementation(async () => {
    const blob = new Blob(['merged'], { type: 'application/pdf' });
    output = new WeakRef(blob);
    return blob;
  });
  const click = vi.spyOn(HTMLAnchorElement.prototype, 'click').mockImplementation(() => {});
  render(<PdfProcessor initialMode="merge" />);
  addFiles([pdf('a.pdf'), pdf('b.pdf')]);
  fireEvent.click(screen.getByTestId('run-button'));
  await waitFor(() => expect(screen.getByRole('dialog').getAttribute('data-status')).toBe('success'));
  await waitFor(() => expect(downloadQueue().pending()).toBe(0));
  fireEvent.click(screen.getAllByRole('button', { name: 'Close' })[0]);
  await tick();
  // The test's own records of the output go first: the mocks keep their calls' arguments and results.
  engine.processPdf.mockReset();
  vi.mocked(URL.createObjectURL).mockClear();
  click.mockRestore();
  collect();
  await tick();
  expect(output?.deref()).toBeInstanceOf(Blob); // "Download again" still has it

  fireEvent.click(screen.getByRole('button', { name: 'Clear all' }));
  // Nothing else happens on the page: no click, no new file, no render of its own.
  await tick();
  await tick();
  collect();
  await tick();
  collect();
  expect(output?.deref()).toBeUndefined();
});

test.each([
  { cause: 'the PDF engine stopped unexpectedly', retry: true },
  { cause: 'b.pdf: the PDF is password-protected', retry: false },
  { cause: 'b.pdf: the file is damaged or is not a PDF', retry: false },
])('a merge failing with "$cause" offers Retry: $retry', async ({ cause, retry }) => {
  vi.spyOn(console, 'error').mockImplementation(() => {});
  engine.processPdf.mockRejectedValueOnce(new Error(`Failed to merge PDFs: ${cause}`)).mockResolvedValueOnce(new Blob(['ok']));
  vi.spyOn(HTMLAnchorElement.prototype, 'click').mockImplementation(() => {});
  render(<PdfProcessor initialMode="merge" />);
  addFiles([pdf('a.pdf'), pdf('b.pdf')]);
  fireEvent.click(screen.getByTestId('run-button'));
  await waitFor(() => expect(screen.getByRole('dialog').getAttribute('data-status')).toBe('error'));
  expect(screen.getByRole('dialog').textContent).toContain(`Failed to merge PDFs: ${cause}`);
  const button = screen.queryByRole('button', { name: 'Retry' });
  expect(button !== null).toBe(retry);
  if (!button) return;
  expect(button.className).toContain('btn-primary');
  fireEvent.click(button);
  await waitFor(() => expect(screen.getByRole('dialog').getAttribute('data-status')).toBe('success'));
  expect(engine.processPdf).toHaveBeenCalledTimes(2);
});

test('Retry of a split runs only the failed file, and failing again keeps the good results and "Download again"', async () => {
  vi.spyOn(console, 'error').mockImplementation(() => {});
  const click = vi.spyOn(HTMLAnchorElement.prototype, 'click').mockImplementation(() => {});
  engine.processPdf.mockImplementation(async (_mode: string, [file]: File[]) => {
    if (file.name === 'bad.pdf') throw new Error('Failed to split PDF: the PDF engine stopped unexpectedly');
    return [new Blob([file.name])];
  });
  render(<PdfProcessor initialMode="split" />);
  addFiles([pdf('a.pdf'), pdf('bad.pdf'), pdf('c.pdf')]);
  fireEvent.click(screen.getByTestId('run-button'));
  await waitFor(() => expect(screen.getByRole('dialog').getAttribute('data-status')).toBe('partial'));
  const dialog = screen.getByRole('dialog');
  expect(dialog.textContent).toContain('Some files could not be processed');
  expect(dialog.querySelector('li[data-failed=true]')?.textContent).toBe('bad.pdfFailed to split PDF: the PDF engine stopped unexpectedly');
  expect(engine.processPdf.mock.calls.map(([, [file]]) => file.name)).toEqual(['a.pdf', 'bad.pdf', 'c.pdf']);
  await waitFor(() => expect(click).toHaveBeenCalledTimes(2));

  fireEvent.click(within(dialog).getByRole('button', { name: 'Retry' }));
  await waitFor(() => expect(engine.processPdf).toHaveBeenCalledTimes(4));
  await waitFor(() => expect(screen.getByRole('dialog').getAttribute('data-status')).toBe('partial'));
  expect(engine.processPdf.mock.calls.map(([, [file]]) => file.name)).toEqual(['a.pdf', 'bad.pdf', 'c.pdf', 'bad.pdf']);
  const again = screen.getByRole('dialog');
  expect(again.textContent).toContain('Processed: 2 of 3.');
  fireEvent.click(within(again).getByRole('button', { name: 'Download again' }));
  await waitFor(() => expect(click).toHaveBeenCalledTimes(4));

  // Once the file goes through, the dialog holds all three outputs.
  engine.processPdf.mockImplementation(async (_mode: string, [file]: File[]) => [new Blob([file.name])]);
  fireEvent.click(within(again).getByRole('button', { name: 'Retry' }));
  await waitFor(() => expect(screen.getByRole('dialog').getAttribute('data-status')).toBe('success'));
  fireEvent.click(screen.getByRole('button', { name: 'Download again' }));
  await waitFor(() => expect(click).toHaveBeenCalledTimes(8));
});

test('Cancel stops the run and says what was saved; a closed dialog leaves "Show progress"', async () => {
  const click = vi.spyOn(HTMLAnchorElement.prototype, 'click').mockImplementation(() => {});
  engine.processPdf.mockImplementation(
    (_mode: string, [file]: File[], _options: unknown, _onProgress: unknown, signal: AbortSignal) =>
      file.name === 'a.pdf'
        ? Promise.resolve([new Blob(['a'])])
        : new Promise((_resolve, reject) =>
            signal.addEventListener('abort', () => reject(Object.assign(new Error('cancelled'), { name: 'OperationCancelled' }))),
          ),
  );
  render(<PdfProcessor initialMode="split" />);
  addFiles([pdf('a.pdf'), pdf('b.pdf'), pdf('c.pdf')]);
  fireEvent.click(screen.getByTestId('run-button'));
  await waitFor(() => expect(engine.processPdf).toHaveBeenCalledTimes(2));
  await waitFor(() => expect(click).toHaveBeenCalledTimes(1));
  fireEvent.click(screen.getAllByRole('button', { name: 'Close' })[0]);
  expect(screen.queryByRole('dialog')).toBeNull();
  // The way back sits in the run bar, above the run button, never over it.
  const bar = screen.getByTestId('run-bar');
  expect(bar.contains(screen.getByTestId('run-indicator'))).toBe(true);
  expect(screen.getByTestId('run-indicator').compareDocumentPosition(screen.getByTestId('run-button'))).toBe(
    Node.DOCUMENT_POSITION_FOLLOWING,
  );
  fireEvent.click(screen.getByRole('button', { name: 'Show progress' }));
  expect(screen.getByRole('dialog').getAttribute('data-status')).toBe('processing');
  fireEvent.click(screen.getByRole('button', { name: 'Cancel' }));
  await waitFor(() => expect(screen.getByRole('dialog').getAttribute('data-status')).toBe('cancelled'));
  expect(screen.getByRole('dialog').textContent).toContain('Cancelled: 1 of 1 saved');
  expect(screen.queryByRole('button', { name: 'Retry' })).toBeNull();
  expect(screen.getByRole('button', { name: 'Download again' })).toBeTruthy();
  // c.pdf was never started, and nothing waits to show progress.
  expect(engine.processPdf).toHaveBeenCalledTimes(2);
  expect(screen.queryByTestId('run-indicator')).toBeNull();
});

test('an image the web view cannot show (a TIFF) gets a picture icon in its row, not a broken image', async () => {
  URL.createObjectURL = vi.fn((file: Blob) => `blob:${(file as File).name}`);
  render(<PdfProcessor initialMode="imagesToPdf" />);
  const tiff = new File([new Uint8Array(8)], 'scan.tiff', { type: 'image/tiff', lastModified: 5 });
  addFiles([png('photo.png'), tiff]);
  await waitFor(() => expect(document.querySelectorAll('[data-testid=file-queue] img')).toHaveLength(2));
  const [photo, scan] = Array.from(document.querySelectorAll('[data-testid=file-queue] img'));
  fireEvent.error(scan);
  const rows = document.querySelectorAll('[data-testid=file-queue] li');
  expect(rows[1].querySelector('img')).toBeNull();
  expect(rows[1].querySelector('[data-testid=row-picture-unshown]')).not.toBeNull();
  expect(rows[0].querySelector('img')).toBe(photo);
});
