// @vitest-environment jsdom
import { act, cleanup, fireEvent, render, screen, waitFor } from '@testing-library/react';
import { afterEach, expect, onTestFinished, test, vi } from 'vitest';
import type { CompressionResult, OperationOptions } from '@/lib/engine/types';

vi.mock('next/navigation', () => ({
  usePathname: () => '/',
  useRouter: () => ({ push: vi.fn() }),
}));

type Call = { name: string; options: OperationOptions; finish: (result: CompressionResult | Error) => void };
const calls: Call[] = [];

const engine = vi.hoisted(() => ({
  countPages: vi.fn(async () => 2),
  getThumbnail: vi.fn(async () => 'data:image/png;base64,'),
  processPdf: vi.fn(),
  inspectPdf: vi.fn(async () => ({ pageCount: 2 })),
  toPdfBlob: (bytes: Uint8Array) => new Blob([bytes as Uint8Array<ArrayBuffer>], { type: 'application/pdf' }),
}));
vi.mock('@/lib/engine', () => engine);

const { PdfProcessor } = await import('@/components/workspace/PdfProcessor');

const pdf = (name: string) => new File([new Uint8Array(8)], name, { type: 'application/pdf', lastModified: 5 });
const result = (processedSize: number): CompressionResult => ({
  data: new Uint8Array(processedSize),
  originalSize: 1000,
  processedSize,
  compressionRatio: processedSize / 1000,
  processingTimeMs: 500,
  universalOptimizedCount: 0,
});

/** Every compression the engine is asked for waits in `calls` until the test finishes it. */
function compressionsWaitForTheTest() {
  engine.processPdf.mockImplementation(
    (_mode: string, files: File[], options: OperationOptions) =>
      new Promise<CompressionResult>((resolve, reject) => {
        calls.push({
          name: files[0].name,
          options: { ...options },
          finish: (outcome) => (outcome instanceof Error ? reject(outcome) : resolve(outcome)),
        });
      }),
  );
}

afterEach(() => {
  cleanup();
  calls.length = 0;
});

test('a file marked password-protected is never compressed for a preview and shows no "Retry preview"', async () => {
  engine.inspectPdf.mockImplementation((async (file: File) =>
    file.name === 'locked.pdf' ? { pageCount: 2, problem: 'encrypted' } : { pageCount: 2 }) as never);
  const asked: string[] = [];
  engine.processPdf.mockImplementation(async (_mode: string, [file]: File[]) => {
    asked.push(file.name);
    return result(500);
  });
  render(<PdfProcessor initialMode="compress" />);
  fireEvent.change(screen.getByTestId('file-input'), { target: { files: [pdf('locked.pdf'), pdf('a.pdf')] } });
  await waitFor(() => expect(asked).toEqual(['a.pdf']));
  await act(async () => {});
  expect(screen.queryAllByText(/Compression preview #/).map((node) => node.textContent)).toEqual(['Compression preview #2']);
  expect(screen.queryByText('Retry preview')).toBeNull();
  engine.inspectPdf.mockImplementation(async () => ({ pageCount: 2 }));
  engine.processPdf.mockReset();
});

test('previews run two at a time, each with the options of its own key, and a failure can be retried', async () => {
  compressionsWaitForTheTest();
  render(<PdfProcessor initialMode="compress" />);
  fireEvent.change(screen.getByTestId('file-input'), { target: { files: [pdf('a.pdf'), pdf('b.pdf'), pdf('c.pdf')] } });

  await waitFor(() => expect(calls).toHaveLength(2));
  const cards = () => Array.from(document.querySelectorAll('[data-testid=compression-preview]'));
  // Two compute; the third says it waits its turn.
  expect(cards().map((card) => card.getAttribute('data-status'))).toEqual(['running', 'running', 'waiting']);
  expect(cards()[0].textContent).toContain('Calculating preview…');
  expect(cards()[2].textContent).toContain('Waiting…');
  expect(cards()[2].textContent).not.toContain('Calculating preview…');

  // The level changes while c.pdf still waits for a slot: its preview keeps the options it was asked with.
  fireEvent.click(screen.getByText('High'));
  await act(async () => calls[0].finish(result(400)));
  await waitFor(() => expect(calls).toHaveLength(3));
  expect(calls[2].name).toBe('c.pdf');
  await waitFor(() => expect(cards().map((card) => card.getAttribute('data-status'))).toEqual(['waiting', 'waiting', 'waiting']));
  expect(calls[2].options.compressionLevel).toBe('medium');
  expect(calls.slice(0, 3).every((call) => call.options.compressionLevel === 'medium')).toBe(true);

  // Never more than two at a time: the high previews wait until slots free up.
  await act(async () => calls[1].finish(new Error('broken stream')));
  await act(async () => calls[2].finish(result(300)));
  await waitFor(() => expect(calls).toHaveLength(5));
  expect(calls.slice(3).map((call) => [call.name, call.options.compressionLevel])).toEqual([
    ['a.pdf', 'high'],
    ['b.pdf', 'high'],
  ]);
  await act(async () => calls[3].finish(result(200)));
  await waitFor(() => expect(calls).toHaveLength(6));
  expect([calls[5].name, calls[5].options.compressionLevel]).toEqual(['c.pdf', 'high']);
  const statuses = () => cards().map((card) => card.getAttribute('data-status'));

  // A preview that failed where a second try may help shows its message and computes again on "Retry preview".
  await act(async () => calls[4].finish(new Error('Failed to compress PDF: the PDF engine stopped unexpectedly')));
  await act(async () => calls[5].finish(result(250)));
  await waitFor(() => expect(statuses()).toEqual(['ready', 'error', 'ready']));
  expect(cards()[1].textContent).toContain('the PDF engine stopped unexpectedly');
  fireEvent.click(screen.getByText('Retry preview'));
  await waitFor(() => expect(calls).toHaveLength(7));
  expect([calls[6].name, calls[6].options.compressionLevel]).toEqual(['b.pdf', 'high']);
  await act(async () => calls[6].finish(result(350)));
  await waitFor(() => expect(statuses()).toEqual(['ready', 'ready', 'ready']));
  expect(screen.getByTestId('compression-total').textContent).toContain('3 files optimized');

  // Away to "Low" and back to "High": the high figures return without asking the engine again.
  fireEvent.click(screen.getByText('Low'));
  await waitFor(() => expect(calls).toHaveLength(9));
  fireEvent.click(screen.getByText('High'));
  await waitFor(() => expect(statuses()).toEqual(['ready', 'ready', 'ready']));
  await act(async () => new Promise((resolve) => setTimeout(resolve, 20)));
  expect(calls).toHaveLength(9);
});

test('Run pressed while a file\'s preview computes hands over that preview\'s result: the file is compressed once', async () => {
  compressionsWaitForTheTest();
  const { createObjectURL, revokeObjectURL } = URL;
  onTestFinished(() => void Object.assign(URL, { createObjectURL, revokeObjectURL }));
  Object.assign(URL, { createObjectURL: vi.fn(() => 'blob:x'), revokeObjectURL: vi.fn() });
  render(<PdfProcessor initialMode="compress" />);
  fireEvent.change(screen.getByTestId('file-input'), { target: { files: [pdf('scan.pdf')] } });
  await waitFor(() => expect(calls).toHaveLength(1));
  await waitFor(() => expect((screen.getByTestId('run-button') as HTMLButtonElement).disabled).toBe(false));
  fireEvent.click(screen.getByTestId('run-button'));
  await waitFor(() => expect(screen.getByRole('dialog').getAttribute('data-status')).toBe('processing'));
  await act(async () => new Promise((resolve) => setTimeout(resolve, 20)));
  expect(calls).toHaveLength(1);
  await act(async () => calls[0].finish(result(400)));
  await waitFor(() => expect(screen.getByRole('dialog').getAttribute('data-status')).toBe('success'));
  expect(calls).toHaveLength(1);
  expect(screen.getByRole('dialog').textContent).toContain('60.0% smaller');
});
