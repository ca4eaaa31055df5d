import { describe, expect, test, vi } from 'vitest';
import type { OperationMode, OperationOptions } from '@/lib/engine/types';
import { runOperation } from '@/components/workspace/run/runOperation';
import { takeSnapshot, type EngineCalls } from '@/components/workspace/run/snapshot';
import { createInitialState, fileSignature } from '@/components/workspace/state';
import { blob, harness, pdf, snapshot } from './runSupport';

describe('one bad file never spoils the batch', () => {
  const failOn = (bad: string) => async (file: File) => {
    if (file.name === bad) throw new Error(`${bad} is broken`);
  };
  const imagesResult = { kind: 'files' as const, files: [{ name: 'x_1.png', blob: new Blob(['i']) }], imageCount: 1, format: 'png' };
  const engines: [OperationMode, (bad: string) => Partial<EngineCalls>][] = [
    ['split', (bad) => ({ split: vi.fn(async (file: File) => (await failOn(bad)(file), [blob(file.name)])) })],
    ['extract', (bad) => ({ single: vi.fn(async (_mode, file: File) => (await failOn(bad)(file), blob(file.name))) })],
    ['crop', (bad) => ({ single: vi.fn(async (_mode, file: File) => (await failOn(bad)(file), blob(file.name))) })],
    ['rotate', (bad) => ({ single: vi.fn(async (_mode, file: File) => (await failOn(bad)(file), blob(file.name))) })],
    ['reorder', (bad) => ({ single: vi.fn(async (_mode, file: File) => (await failOn(bad)(file), blob(file.name))) })],
    ['pdfToImages', (bad) => ({ pdfToImages: vi.fn(async (file: File) => (await failOn(bad)(file), imagesResult)) })],
  ];

  test.each(engines)('%s goes on after a failing file and lists it with its reason', async (mode, engine) => {
    vi.spyOn(console, 'error').mockImplementation(() => {});
    const files = [pdf('a.pdf'), pdf('b.pdf', 20), pdf('c.pdf', 30)];
    const picks = Object.fromEntries(files.map((file) => [fileSignature(file), { 1: true as const }]));
    const h = harness(engine('b.pdf'));
    const report = await runOperation(
      snapshot(mode, files, { activeSignature: null, pageSelections: picks }),
      h.deps,
    );
    const content = h.dialog()!;
    expect(content.status).toBe('partial');
    expect(content.description).toBe('Processed: 2 of 3.');
    expect(content.highlights.filter((line) => line.failed)).toEqual([{ label: 'b.pdf', value: 'b.pdf is broken', failed: true }]);
    expect(content.highlights).toContainEqual({ label: '2 files processed' });
    // The outputs of a and c are delivered and kept for "Download again"; nothing of b.
    expect(h.downloads).toHaveLength(2);
    expect(content.downloads.map((d) => d.fileName)).toEqual(h.downloads.map((d) => d.name));
    expect(h.downloads.some((d) => d.name.startsWith('b'))).toBe(false);
    // A file the engine refused fails the same way again: no retry is offered.
    expect(report.retry).toBe(false);
    expect(content.retry).toBe(false);
    expect(report.failedFiles).toBeUndefined();
  });

  test('a cause that already names its file is listed under the name once', async () => {
    vi.spyOn(console, 'error').mockImplementation(() => {});
    const h = harness({
      split: vi.fn().mockResolvedValueOnce([blob('1')]).mockRejectedValueOnce(new Error('Failed to split PDF: b.pdf: The PDF is encrypted')),
    });
    await runOperation(snapshot('split', [pdf('a.pdf'), pdf('b.pdf', 20)]), h.deps);
    expect(h.dialog()?.highlights).toContainEqual({ label: 'b.pdf', value: 'Failed to split PDF: The PDF is encrypted', failed: true });
  });

  test('every file failing: the error dialog lists each one, and Retry is given all of them', async () => {
    vi.spyOn(console, 'error').mockImplementation(() => {});
    const h = harness({
      split: vi.fn(async (file: File) => Promise.reject(new Error(`Failed to split PDF: ${file.name}: the PDF engine stopped unexpectedly`))),
    });
    const files = [pdf('a.pdf'), pdf('b.pdf', 20)];
    const report = await runOperation(snapshot('split', files), h.deps);
    expect(h.dialog()).toEqual({
      status: 'error',
      title: 'Processing failed',
      description: 'No result produced',
      highlights: [
        { label: 'a.pdf', value: 'Failed to split PDF: the PDF engine stopped unexpectedly', failed: true },
        { label: 'b.pdf', value: 'Failed to split PDF: the PDF engine stopped unexpectedly', failed: true },
      ],
      downloads: [],
      retry: true,
    });
    expect(report.failedFiles).toEqual(files);
  });

  test('a split that yields nothing and PDF to images without images count as failures, not success', async () => {
    const empty = harness({ split: vi.fn(async () => []) });
    await runOperation(snapshot('split', [pdf('a.pdf')]), empty.deps);
    expect(empty.dialog()).toMatchObject({ status: 'error', description: 'a.pdf: No result produced' });
    const none = harness({ pdfToImages: vi.fn(async () => ({ kind: 'files' as const, files: [], imageCount: 0, format: 'png' })) });
    await runOperation(snapshot('pdfToImages', [pdf('a.pdf')]), none.deps);
    expect(none.dialog()).toMatchObject({ status: 'error', description: 'a.pdf: No result produced' });
  });

  test('files known to be encrypted or damaged are skipped and named, without an engine call', async () => {
    const [good, locked, broken] = [pdf('good.pdf'), pdf('locked.pdf', 20), pdf('broken.pdf', 30)];
    const problems = { [fileSignature(locked)]: 'encrypted' as const, [fileSignature(broken)]: 'damaged' as const };
    const h = harness({ split: vi.fn(async () => [blob('1')]) });
    const report = await runOperation(snapshot('split', [good, locked, broken], { fileProblems: problems }), h.deps);
    expect(vi.mocked(h.deps.engine.split).mock.calls.map(([file]) => file.name)).toEqual(['good.pdf']);
    expect(h.dialog()?.status).toBe('partial');
    expect(h.dialog()?.highlights.filter((line) => line.failed)).toEqual([
      { label: 'locked.pdf', value: 'Password-protected: cannot be processed', failed: true },
      { label: 'broken.pdf', value: 'Cannot be read: damaged or not a PDF', failed: true },
    ]);
    expect(report.retry).toBe(false);
  });

  test.each(['extract', 'crop', 'rotate'] as const)(
    '%s names the encrypted and damaged files of a mixed queue instead of calling the run ready',
    async (mode) => {
      const [good, locked, broken] = [pdf('good.pdf'), pdf('locked.pdf', 20), pdf('broken.pdf', 30)];
      const problems = { [fileSignature(locked)]: 'encrypted' as const, [fileSignature(broken)]: 'damaged' as const };
      const h = harness();
      const report = await runOperation(
        snapshot(mode, [good, locked, broken], { activeSignature: null, fileProblems: problems, pageSelections: { [fileSignature(good)]: { 1: true } } }),
        h.deps,
      );
      expect(vi.mocked(h.deps.engine.single).mock.calls.map(([, file]) => file.name)).toEqual(['good.pdf']);
      expect(h.dialog()).toMatchObject({ status: 'partial', description: 'Processed: 1 of 3.' });
      expect(h.dialog()?.highlights.filter((line) => line.failed).map((line) => line.label)).toEqual(['locked.pdf', 'broken.pdf']);
      expect(report.retry).toBe(false);
    },
  );

  test('PDF to images: Retry runs only the file the engine dropped, never delivers a ZIP again, and ends with every output', async () => {
    vi.spyOn(console, 'error').mockImplementation(() => {});
    const [a, b] = [pdf('a.pdf'), pdf('b.pdf', 20)];
    const zip = (file: File, failedPages: { page: number; message: string }[] = []) => ({
      kind: 'zip' as const, blob: new Blob([file.name]), imageCount: 2, format: 'png', suggestedName: `${file.name}.zip`, failedPages,
    });
    const first = harness({
      pdfToImages: vi.fn(async (file: File) => {
        if (file === b) throw new Error('the PDF engine stopped unexpectedly');
        return zip(file, [{ page: 2, message: 'page 2 could not be drawn' }]);
      }),
    });
    const report = await runOperation(snapshot('pdfToImages', [a, b]), first.deps);
    expect(first.downloads.map((d) => d.name)).toEqual(['a.pdf.zip']);
    expect(first.dialog()).toMatchObject({ status: 'partial', retry: true });
    // The page that could not be drawn fails the same way again: only b is tried again.
    expect(report.failedFiles).toEqual([b]);

    const second = harness({ pdfToImages: vi.fn(async (file: File) => zip(file)) });
    await runOperation(snapshot('pdfToImages', report.failedFiles!), { ...second.deps, carried: report.carried });
    expect(vi.mocked(second.deps.engine.pdfToImages).mock.calls.map(([file]) => file.name)).toEqual(['b.pdf']);
    expect(second.downloads.map((d) => d.name)).toEqual(['b.pdf.zip']);
    const content = second.dialog()!;
    // Still partial for a's undrawn page, which stays named; both archives are on offer again.
    expect(content).toMatchObject({ status: 'partial', description: 'Processed: 2 of 2.', retry: false });
    expect(content.downloads.map((d) => d.fileName)).toEqual(['a.pdf.zip', 'b.pdf.zip']);
    expect(content.highlights.filter((line) => line.failed)).toEqual([{ label: 'a.pdf', value: 'page 2 could not be drawn', failed: true }]);
  });

  test('merge with a file known to be encrypted names it and merges nothing', async () => {
    const [a, locked] = [pdf('a.pdf'), pdf('locked.pdf', 20)];
    const h = harness();
    const report = await runOperation(snapshot('merge', [a, locked], { fileProblems: { [fileSignature(locked)]: 'encrypted' } }), h.deps);
    expect(h.deps.engine.merge).not.toHaveBeenCalled();
    expect(h.dialog()).toMatchObject({ status: 'error', description: 'locked.pdf: Password-protected: cannot be processed' });
    // A merge is one call on the whole queue: Retry runs the whole queue again.
    expect(report.failedFiles).toBeUndefined();
  });

  test('a retry snapshot holds only the failed files still queued, in queue order', () => {
    const [a, b, c] = [pdf('a.pdf'), pdf('b.pdf', 20), pdf('c.pdf', 30)];
    const state = { ...createInitialState('split'), files: [a, b, c] };
    expect(takeSnapshot(state, null, [c, a]).files).toEqual([a, c]);
    expect(takeSnapshot({ ...state, files: [b] }, null, [c, a]).files).toEqual([]);
    expect(takeSnapshot(state, null).files).toEqual([a, b, c]);
  });
});

describe('PDF to images names', () => {
  test.each<[string, string | undefined, number, string]>([
    ['no base filename: the PDF name and the download word', undefined, 1, 'Report_images_Orvane'],
    ['a blank base filename counts as none', '   ', 1, 'Report_images_Orvane'],
    ['a typed base filename is the prefix, capitals and blanks kept', ' Holiday Trip ', 1, 'Holiday Trip'],
    ['with several PDFs the typed prefix is followed by " - " and the PDF name', 'Quarterly report', 2, 'Quarterly report - Report'],
    ['separators typed at the end are not doubled', 'Quarterly report -_ ', 2, 'Quarterly report - Report'],
  ])('%s', async (_name, typed, count, base) => {
    const pdfToImages = vi.fn(async (_file: File, options: OperationOptions) => ({
      kind: 'zip' as const,
      blob: new Blob(['z']),
      imageCount: 1,
      format: 'png',
      suggestedName: `${options.imageBaseName}.zip`,
    }));
    const h = harness({ pdfToImages });
    const files = Array.from({ length: count }, (_, i) => pdf('Report.PDF', 10 + i));
    await runOperation(snapshot('pdfToImages', files, { options: { imageBaseName: typed } }), h.deps);
    expect(pdfToImages.mock.calls[0][1].imageBaseName).toBe(base);
  });
});
