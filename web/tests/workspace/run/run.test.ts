import { describe, expect, test, vi } from 'vitest';
import type { CompressionResult, EngineProgress, OperationMode, OperationOptions } from '@/lib/engine/types';
import { messageCatalogs } from '@/lib/i18n/catalogs';
import { buildDownloadName } from '@/components/workspace/run/names';
import { runOperation } from '@/components/workspace/run/runOperation';
import { takeSnapshot, type EngineCalls, type RunDeps, type RunSnapshot } from '@/components/workspace/run/snapshot';
import { compressionCacheKey, createInitialState, fileSignature, type RunProgress, type WorkspaceAction } from '@/components/workspace/state';

const texts = messageCatalogs.en.components.pdfProcessor;
const naming = (options: OperationOptions = {}) => ({ options, downloadNames: texts.downloadNames });

describe('buildDownloadName', () => {
  test.each<[string, OperationMode, OperationOptions, string | undefined, number | undefined, string]>([
    ['merge title with a full stop', 'merge', { metadata: { title: 'Q3 Report.pdf' } }, undefined, undefined, 'Q3 Reportpdf.pdf'],
    ['merge title of punctuation only', 'merge', { metadata: { title: '?!.' } }, undefined, undefined, 'merged_Orvane.pdf'],
    ['merge blank title', 'merge', { metadata: { title: '   ' } }, undefined, undefined, 'merged_Orvane.pdf'],
    ['merge Cyrillic and accents kept', 'merge', { metadata: { title: ' Отчёт & Año (1) ' } }, undefined, undefined, 'Отчёт & Año (1).pdf'],
    ['merge without a title', 'merge', {}, undefined, undefined, 'merged_Orvane.pdf'],
    ['compress upper-case extension', 'compress', {}, 'Annual.PDF', undefined, 'Annual_compressed_Orvane.pdf'],
    ['rotate double extension', 'rotate', {}, 'scan.pdf.pdf', undefined, 'scan.pdf_rotated_Orvane.pdf'],
    ['images to PDF keeps inner dots', 'imagesToPdf', {}, 'photo.final.jpeg', undefined, 'photo.final_images_to_pdf_Orvane.pdf'],
    ['images to PDF without extension', 'imagesToPdf', {}, 'scan', undefined, 'scan_images_to_pdf_Orvane.pdf'],
    ['split part 1', 'split', {}, 'book.pdf', 0, 'book_1.pdf'],
    ['split part 3', 'split', {}, 'book.pdf', 2, 'book_3.pdf'],
    ['split without a file name', 'split', {}, undefined, 1, 'part_Orvane_2.pdf'],
    ['extract', 'extract', {}, 'a.pdf', undefined, 'a_extracted_Orvane.pdf'],
    ['crop', 'crop', {}, 'a.pdf', undefined, 'a_cropped_Orvane.pdf'],
    ['reorder', 'reorder', {}, 'a.pdf', undefined, 'a_reordered_Orvane.pdf'],
  ])('%s', (_name, mode, options, fileName, part, expected) => {
    expect(buildDownloadName(mode, naming(options), fileName, part)).toBe(expected);
  });

  test('a catalogue without the word falls back to orvane_ and the mode', () => {
    expect(buildDownloadName('crop', { options: {}, downloadNames: {} }, 'a.pdf')).toBe('a_orvane_crop.pdf');
  });
});

const pdf = (name: string, size = 10) => new File([new Uint8Array(size)], name, { type: 'application/pdf', lastModified: 1 });
const png = (name: string) => new File([new Uint8Array(4)], name, { type: 'image/png', lastModified: 1 });
const blob = (label: string) => new Blob([label], { type: 'application/pdf' });

function compression(originalSize: number, processedSize: number, processingTimeMs = 500): CompressionResult {
  return { data: new Uint8Array(processedSize), originalSize, processedSize, compressionRatio: processedSize / originalSize, processingTimeMs, universalOptimizedCount: 0 };
}

function harness(engine: Partial<EngineCalls> = {}) {
  const actions: WorkspaceAction[] = [];
  const events: [string, Record<string, unknown> | undefined][] = [];
  const toasts: string[] = [];
  const downloads: { name: string }[] = [];
  const waits: number[] = [];
  const deps: RunDeps = {
    engine: {
      compress: vi.fn(),
      merge: vi.fn(async () => blob('merged')),
      split: vi.fn(),
      single: vi.fn(async (mode, file) => blob(`${mode}:${file.name}`)),
      pdfToImages: vi.fn(),
      imagesToPdf: vi.fn(async () => ({ blob: blob('images'), failedImages: [] })),
      countPages: vi.fn(async () => 3),
      toPdfBlob: (bytes) => new Blob([bytes as Uint8Array<ArrayBuffer>], { type: 'application/pdf' }),
      ...engine,
    },
    texts,
    dispatch: (action) => actions.push(action),
    track: (action, params) => events.push([action, params]),
    toastError: (message) => toasts.push(message),
    deliver: (entries) => downloads.push(...entries.map((entry) => ({ name: entry.fileName }))),
    wait: async (ms) => {
      waits.push(ms);
    },
    now: () => 0,
  };
  const dialog = () => {
    const opened = actions.filter((a): a is Extract<WorkspaceAction, { type: 'openDialog' }> => a.type === 'openDialog');
    return opened[opened.length - 1]?.content;
  };
  return { deps, actions, events, toasts, downloads, waits, dialog };
}

function snapshot(mode: OperationMode, files: File[], extra: Partial<RunSnapshot> = {}): RunSnapshot {
  return {
    files,
    mode,
    options: {},
    activeSignature: files[0] ? fileSignature(files[0]) : null,
    activeSelection: {},
    pageSelections: {},
    pageOrders: {},
    compressionResults: {},
    fileProblems: {},
    ...extra,
  };
}

describe('checks before a run', () => {
  test.each<[string, OperationMode, File[], string | null, string, Record<string, unknown>]>([
    ['empty queue: event only', 'merge', [], null, 'no_files', {}],
    ['merge with one file', 'merge', [pdf('a.pdf')], 'Select at least two files to merge', 'merge_requires_two', { file_count: 1 }],
    ['extract without picks', 'extract', [pdf('a.pdf')], 'Pick at least one page', 'extract_no_pages', {}],
    ['crop without picks', 'crop', [pdf('a.pdf')], 'Pick at least one page', 'crop_no_pages', {}],
    ['rotate without picks', 'rotate', [pdf('a.pdf')], 'Pick at least one page', 'rotate_no_pages', {}],
    ['PDF to images with an image', 'pdfToImages', [pdf('a.pdf'), png('b.png')], 'Choose a valid file', 'pdf_to_images_invalid_source', {}],
    ['images to PDF with a PDF', 'imagesToPdf', [png('b.png'), pdf('a.pdf')], 'Choose a valid file', 'images_to_pdf_invalid_source', {}],
  ])('%s', async (_name, mode, files, toast, reason, params) => {
    const h = harness();
    await runOperation(snapshot(mode, files), h.deps);
    expect(h.events).toEqual([['operation_blocked', { reason, ...params }]]);
    expect(h.toasts).toEqual(toast ? [toast] : []);
    expect(h.actions).toEqual([]);
  });
});

describe('runs', () => {
  test('merge: processing dialog, one download, success with the count line', async () => {
    const h = harness();
    const files = [pdf('a.pdf'), pdf('b.pdf')];
    await runOperation(snapshot('merge', files, { options: { metadata: { title: 'Q3' } } }), h.deps);
    expect(h.actions[0]).toEqual({ type: 'setProcessing', value: true });
    expect(h.actions[1]).toMatchObject({
      type: 'openDialog',
      content: { status: 'processing', title: 'Processing locally', description: 'Processing (Merge PDFs)...' },
    });
    expect(h.downloads).toEqual([{ name: 'Q3.pdf' }]);
    expect(h.dialog()).toMatchObject({
      status: 'success',
      title: 'Your files are ready',
      description: 'Downloads start automatically. You can download them again.',
      highlights: [{ label: 'Latest result', value: 'Merge complete' }, { label: '2 files processed' }],
    });
    expect(h.dialog()?.downloads.map((d) => d.fileName)).toEqual(['Q3.pdf']);
    expect(h.events.map((e) => e[0])).toEqual(['operation_start', 'operation_success']);
    expect(h.actions[h.actions.length - 1]).toEqual({ type: 'setProcessing', value: false });
  });

  test('split of 7 pages by 3: every part handed to the download queue in order as it exists', async () => {
    const h = harness({ split: vi.fn(async () => [blob('1'), blob('2'), blob('3')]) });
    await runOperation(snapshot('split', [pdf('book.pdf')], { options: { pagesPerFile: 3 } }), h.deps);
    expect(h.downloads.map((d) => d.name)).toEqual(['book_1.pdf', 'book_2.pdf', 'book_3.pdf']);
    expect(h.dialog()?.downloads.map((d) => d.fileName)).toEqual(['book_1.pdf', 'book_2.pdf', 'book_3.pdf']);
    expect(h.dialog()?.highlights).toEqual([
      { label: 'Latest result', value: 'book.pdf: Generated 3 files. Downloading the first one...' },
    ]);
    expect(h.events[1]).toEqual(['operation_success', { file_count: 1, output_count: 3 }]);
  });

  test('split of two files shows the second file and a count line of 2', async () => {
    const h = harness({ split: vi.fn(async () => [blob('1')]) });
    await runOperation(snapshot('split', [pdf('a.pdf'), pdf('b.pdf')]), h.deps);
    expect(h.dialog()?.highlights).toEqual([
      { label: 'Latest result', value: 'b.pdf: Split complete' },
      { label: '2 files processed' },
    ]);
  });

  test('compress: a failing second file gives a mixed result, not a success', async () => {
    const error = vi.spyOn(console, 'error').mockImplementation(() => {});
    const compress = vi
      .fn()
      .mockResolvedValueOnce(compression(1000, 600))
      .mockRejectedValueOnce(new Error('Failed to compress PDF: broken'));
    const h = harness({ compress });
    const report = await runOperation(snapshot('compress', [pdf('a.pdf'), pdf('b.pdf')]), h.deps);
    expect(h.downloads.map((d) => d.name)).toEqual(['a_compressed_Orvane.pdf']);
    expect(h.dialog()).toMatchObject({
      status: 'partial',
      title: 'Some files could not be processed',
      description: 'Processed: 1 of 2. Retrying processes only the files that failed.',
    });
    expect(h.dialog()?.highlights).toEqual([
      { label: 'Latest result', value: '40.0% smaller · 400 B saved' },
      { label: '1 file processed' },
      { label: 'Completed in 0.5s' },
      { label: 'b.pdf', value: 'Failed to compress PDF: broken', failed: true },
    ]);
    expect(report.failedFiles?.map((f) => f.name)).toEqual(['b.pdf']);
    expect(h.events).toContainEqual(['file_processing_error', { mode: 'compress', file_name: 'b.pdf', error: 'Failed to compress PDF: broken' }]);
    expect(error).toHaveBeenCalledWith('Error compressing file b.pdf:', expect.any(Error));
    const summaries = h.actions.filter((a) => a.type === 'compressionSummaries');
    expect(summaries.map((a) => (a.type === 'compressionSummaries' ? a.summaries.length : -1))).toEqual([0, 1]);
    expect(h.waits).toEqual([0, 0]);
    error.mockRestore();
  });

  test('compress reuses a stored result and a file queued twice is compressed once', async () => {
    const file = pdf('a.pdf');
    const stored = compression(1000, 1200, 0);
    const key = compressionCacheKey(file, {});
    const compress = vi.fn();
    const h = harness({ compress });
    await runOperation(
      snapshot('compress', [file, file], {
        compressionResults: { [key]: { result: stored, fileSignature: fileSignature(file), optionsSignature: '[]', generatedAt: 0 } },
      }),
      h.deps,
    );
    expect(compress).not.toHaveBeenCalled();
    expect(h.downloads).toHaveLength(2);
    // Larger than the input: said plainly, never a negative reduction.
    expect(h.dialog()?.highlights[0]).toEqual({ label: 'Latest result', value: 'Not smaller than the original' });
    expect(h.events[1]).toEqual(['operation_success', { file_count: 2, saved_bytes: 0, reduction_percent: -20, duration_seconds: 0 }]);
  });

  test('compress with every file failing keeps each file\'s cause, naming each file once', async () => {
    vi.spyOn(console, 'error').mockImplementation(() => {});
    const one = harness({ compress: vi.fn().mockRejectedValue(new Error('Failed to compress PDF: a.pdf: the PDF is password-protected')) });
    await runOperation(snapshot('compress', [pdf('a.pdf')]), one.deps);
    expect(one.dialog()).toMatchObject({
      status: 'error',
      title: 'Processing failed',
      description: 'Failed to compress PDF: a.pdf: the PDF is password-protected',
    });
    expect(one.events).toContainEqual(['operation_error', { reason: 'compress_no_results', failed_count: 1 }]);

    const compress = vi
      .fn()
      .mockRejectedValueOnce(new Error('Failed to compress PDF: a.pdf: The PDF is encrypted'))
      .mockRejectedValueOnce(new Error('x'));
    const two = harness({ compress });
    await runOperation(snapshot('compress', [pdf('a.pdf'), pdf('b.pdf')]), two.deps);
    expect(two.dialog()).toMatchObject({
      status: 'error',
      description: 'No result produced',
      highlights: [
        { label: 'a.pdf', value: 'Failed to compress PDF: The PDF is encrypted', failed: true },
        { label: 'b.pdf', value: 'x', failed: true },
      ],
    });
  });

  test('extract with picks in two of three files: two calls with ascending pages', async () => {
    const [a, b, c] = [pdf('a.pdf'), pdf('b.pdf', 20), pdf('c.pdf', 30)];
    const h = harness();
    await runOperation(
      snapshot('extract', [a, b, c], {
        activeSignature: fileSignature(a),
        activeSelection: { 5: true, 2: true },
        pageSelections: { [fileSignature(a)]: { 9: true }, [fileSignature(c)]: { 1: true } },
      }),
      h.deps,
    );
    const calls = vi.mocked(h.deps.engine.single).mock.calls;
    expect(calls.map(([mode, file, options]) => [mode, file.name, options.pagesToExtract])).toEqual([
      ['extract', 'a.pdf', [2, 5]],
      ['extract', 'c.pdf', [1]],
    ]);
    expect(h.dialog()?.highlights).toEqual([{ label: 'Latest result', value: 'c.pdf: Extracted 1 page' }, { label: '2 files processed' }]);
    expect(h.events[1]).toEqual(['operation_success', { file_count: 2, total_pages: 3 }]);
  });

  test('rotate sends the rotation, 90 when unset', async () => {
    const a = pdf('a.pdf');
    const h = harness();
    await runOperation(snapshot('rotate', [a], { activeSelection: { 1: true } }), h.deps);
    expect(vi.mocked(h.deps.engine.single).mock.calls[0][2]).toMatchObject({ pagesToRotate: [1], rotationDegrees: 90 });
    expect(h.events[1][1]).toMatchObject({ rotation_degrees: 90 });
  });

  test('reorder without a stored order counts the pages, sends and stores the identity order', async () => {
    const a = pdf('a.pdf');
    const h = harness();
    await runOperation(snapshot('reorder', [a]), h.deps);
    expect(vi.mocked(h.deps.engine.single).mock.calls[0][2]).toMatchObject({ pageOrder: [1, 2, 3] });
    expect(h.actions).toContainEqual({ type: 'storeOrder', file: a, order: [1, 2, 3] });
    expect(h.downloads.map((d) => d.name)).toEqual(['a_reordered_Orvane.pdf']);
  });

  test('reorder of an unreadable file alone ends in the error dialog, naming the file', async () => {
    vi.spyOn(console, 'error').mockImplementation(() => {});
    const h = harness({ countPages: vi.fn(async () => 0) });
    await runOperation(snapshot('reorder', [pdf('bad.pdf')]), h.deps);
    expect(h.dialog()).toMatchObject({ status: 'error', description: 'bad.pdf: Cannot be read: damaged or not a PDF', highlights: [] });
    expect(h.events).toContainEqual(['operation_error', { reason: 'reorder_no_results', failed_count: 1 }]);
  });

  test('PDF to images of three PDFs with ZIP bundling: three archives, a pause after each', async () => {
    const pdfToImages = vi.fn(async (file: File, options: OperationOptions) => ({
      kind: 'zip' as const,
      blob: new Blob(['z']),
      imageCount: 2,
      format: 'png',
      suggestedName: `${options.imageBaseName}_png.zip`,
    }));
    const h = harness({ pdfToImages });
    await runOperation(snapshot('pdfToImages', [pdf('a.PDF'), pdf('b.pdf'), pdf('c.pdf')]), h.deps);
    expect(h.downloads.map((d) => d.name)).toEqual(['a_images_Orvane_png.zip', 'b_images_Orvane_png.zip', 'c_images_Orvane_png.zip']);
    expect(h.waits).toEqual([500, 500, 500]);
    expect(h.dialog()?.highlights).toEqual([
      { label: 'Latest result', value: 'Exported 6 PNG images inside a ZIP archive' },
      { label: '3 files processed' },
    ]);
    expect(h.events[1]).toEqual(['operation_success', { file_count: 3, image_count: 6, zipped: 3 }]);
  });

  test('progress: the file of a batch, with the page the engine is at inside it', async () => {
    const pdfToImages = vi.fn(async (file: File, _options: OperationOptions, onProgress?: (p: EngineProgress) => void) => {
      onProgress?.({ unit: 'page', current: 1, total: 2 });
      onProgress?.({ unit: 'page', current: 2, total: 2 });
      return { kind: 'zip' as const, blob: new Blob(['z']), imageCount: 2, format: 'png', suggestedName: `${file.name}.zip` };
    });
    const seen: RunProgress[] = [];
    const h = harness({ pdfToImages });
    await runOperation(snapshot('pdfToImages', [pdf('a.pdf'), pdf('b.pdf')]), { ...h.deps, progress: (p) => seen.push(p) });
    expect(seen).toEqual([
      { file: { current: 1, total: 2 } },
      { file: { current: 1, total: 2 }, step: { unit: 'page', current: 1, total: 2 } },
      { file: { current: 1, total: 2 }, step: { unit: 'page', current: 2, total: 2 } },
      { file: { current: 2, total: 2 } },
      { file: { current: 2, total: 2 }, step: { unit: 'page', current: 1, total: 2 } },
      { file: { current: 2, total: 2 }, step: { unit: 'page', current: 2, total: 2 } },
    ]);

    const c = harness({ compress: vi.fn(async () => compression(100, 40)) });
    const compressSeen: RunProgress[] = [];
    await runOperation(snapshot('compress', [pdf('x.pdf'), pdf('y.pdf', 11)]), { ...c.deps, progress: (p) => compressSeen.push(p) });
    expect(compressSeen).toEqual([{ file: { current: 1, total: 2 } }, { file: { current: 2, total: 2 } }]);
  });

  test('an engine error ends the run in the error dialog with its message', async () => {
    const error = vi.spyOn(console, 'error').mockImplementation(() => {});
    const failure = new TypeError('Failed to merge PDFs: bad header');
    const h = harness({ merge: vi.fn().mockRejectedValue(failure) });
    await runOperation(snapshot('merge', [pdf('a.pdf'), pdf('b.pdf')]), h.deps);
    expect(h.dialog()).toEqual({ status: 'error', title: 'Processing failed', description: 'Failed to merge PDFs: bad header', highlights: [], downloads: [] });
    expect(h.events).toContainEqual(['operation_error', { reason: 'exception', error_name: 'TypeError' }]);
    expect(error).toHaveBeenCalledWith('Error processing PDF', failure);
    expect(h.actions[h.actions.length - 1]).toEqual({ type: 'setProcessing', value: false });
    error.mockRestore();
  });

  test('an error without a message is listed as "Unknown error" under the file name', async () => {
    vi.spyOn(console, 'error').mockImplementation(() => {});
    const h = harness({ single: vi.fn().mockResolvedValueOnce(blob('ok')).mockRejectedValueOnce(new Error('')) });
    await runOperation(snapshot('reorder', [pdf('a.pdf'), pdf('b.pdf')]), h.deps);
    expect(h.dialog()?.status).toBe('partial');
    expect(h.dialog()?.highlights).toContainEqual({ label: 'b.pdf', value: 'Unknown error', failed: true });
    expect(h.downloads.map((d) => d.name)).toEqual(['a_reordered_Orvane.pdf']);
  });

  test('images to PDF is named from the first image', async () => {
    const h = harness();
    await runOperation(snapshot('imagesToPdf', [png('photo.final.jpeg'), png('b.png')]), h.deps);
    expect(h.downloads.map((d) => d.name)).toEqual(['photo.final_images_to_pdf_Orvane.pdf']);
    expect(h.dialog()?.highlights).toEqual([{ label: 'Latest result', value: 'Created a PDF from 2 images' }]);
  });

  test('images and pages the engine left out are named in the result', async () => {
    const imagesToPdf = vi.fn(async () => ({
      blob: blob('images'),
      failedImages: [{ index: 1, name: 'scan.heic', reason: 'this image format cannot be read' }],
    }));
    const pdfToImages = vi.fn(async () => ({
      kind: 'files' as const,
      files: [{ name: 'r_1.png', blob: blob('1') }, { name: 'r_2.png', blob: blob('2') }],
      imageCount: 2,
      format: 'png',
      failedPages: [{ page: 2, message: 'page 2 could not be drawn' }],
    }));
    const h = harness({ imagesToPdf, pdfToImages });
    await runOperation(snapshot('imagesToPdf', [png('a.png'), png('scan.heic'), png('c.png')]), h.deps);
    expect(h.downloads.map((d) => d.name)).toEqual(['a_images_to_pdf_Orvane.pdf']);
    expect(h.dialog()?.status).toBe('partial');
    expect(h.dialog()?.highlights).toEqual([
      { label: 'Latest result', value: 'Created a PDF from 2 images' },
      { label: 'scan.heic', value: 'this image format cannot be read', failed: true },
    ]);
    await runOperation(snapshot('pdfToImages', [pdf('report.pdf')]), h.deps);
    expect(h.dialog()?.status).toBe('partial');
    expect(h.dialog()?.highlights).toContainEqual({ label: 'report.pdf', value: 'page 2 could not be drawn', failed: true });
  });
});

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
    expect(content.description).toBe('Processed: 2 of 3. Retrying processes only the files that failed.');
    expect(content.highlights.filter((line) => line.failed)).toEqual([{ label: 'b.pdf', value: 'b.pdf is broken', failed: true }]);
    expect(content.highlights).toContainEqual({ label: '2 files processed' });
    // The outputs of a and c are delivered and kept for "Download again"; nothing of b.
    expect(h.downloads).toHaveLength(2);
    expect(content.downloads.map((d) => d.fileName)).toEqual(h.downloads.map((d) => d.name));
    expect(h.downloads.some((d) => d.name.startsWith('b'))).toBe(false);
    expect(report.failedFiles).toEqual([files[1]]);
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
    const h = harness({ split: vi.fn(async (file: File) => Promise.reject(new Error(`cannot read ${file.name}`))) });
    const files = [pdf('a.pdf'), pdf('b.pdf', 20)];
    const report = await runOperation(snapshot('split', files), h.deps);
    expect(h.dialog()).toEqual({
      status: 'error',
      title: 'Processing failed',
      description: 'No result produced',
      highlights: [
        { label: 'a.pdf', value: 'cannot read a.pdf', failed: true },
        { label: 'b.pdf', value: 'cannot read b.pdf', failed: true },
      ],
      downloads: [],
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
    expect(report.failedFiles).toEqual([locked, broken]);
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
    ['a typed base filename is the prefix', ' holiday ', 1, 'holiday'],
    ['with several PDFs the typed prefix is followed by the PDF name', 'holiday', 2, 'holiday_Report'],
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
