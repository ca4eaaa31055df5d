import { describe, expect, test, vi } from 'vitest';
import type { EngineProgress, OperationMode, OperationOptions } from '@/lib/engine/types';
import { buildDownloadName } from '@/components/workspace/run/names';
import { runOperation } from '@/components/workspace/run/runOperation';
import { compressionCacheKey, fileSignature, type RunProgress } from '@/components/workspace/state';
import { blob, compression, harness, pdf, png, snapshot, texts } from './runSupport';
import { PreviewsUnderWay } from '@/components/workspace/compression/previewsUnderWay';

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
      { label: 'Latest result', value: 'book.pdf: Generated 3 files.' },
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
      description: 'Processed: 1 of 2.',
    });
    expect(h.dialog()?.highlights).toEqual([
      { label: 'Latest result', value: '40.0% smaller · 400 B saved' },
      { label: '1 file processed' },
      { label: 'Completed in 0.5s' },
      { label: 'b.pdf', value: 'Failed to compress PDF: broken', failed: true },
    ]);
    expect(report.retry).toBe(false);
    expect(h.events).toContainEqual(['file_processing_error', { mode: 'compress', file_name: 'b.pdf', error: 'Failed to compress PDF: broken' }]);
    expect(error).toHaveBeenCalledWith('Error compressing file b.pdf:', expect.any(Error));
    const summaries = h.actions.filter((a) => a.type === 'compressionSummaries');
    expect(summaries.map((a) => (a.type === 'compressionSummaries' ? a.summaries.length : -1))).toEqual([0, 1]);
    // A summary card keeps the figures and the output blob, not a second copy of the bytes.
    const [card] = summaries[1].type === 'compressionSummaries' ? summaries[1].summaries : [];
    expect(card.result).toEqual({ originalSize: 1000, processedSize: 600, compressionRatio: 0.6, processingTimeMs: 500, universalOptimizedCount: 0 });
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

  describe('compress while the file\'s preview is still computing', () => {
    const file = pdf('scan.pdf');
    const key = compressionCacheKey(file, {});

    test('the run takes the preview\'s result: no second compression, also for the file queued twice', async () => {
      const compress = vi.fn();
      const h = harness({ compress });
      const previewResult = vi.fn(async (asked: string) => (asked === key ? compression(1000, 400) : null));
      await runOperation(snapshot('compress', [file, file]), { ...h.deps, previewResult });
      expect(compress).not.toHaveBeenCalled();
      expect(previewResult).toHaveBeenCalledTimes(1);
      expect(h.downloads.map((d) => d.name)).toEqual(['scan_compressed_Orvane.pdf', 'scan_compressed_Orvane.pdf']);
      expect(h.dialog()?.status).toBe('success');
      expect(h.actions).toContainEqual({ type: 'compressionStatus', key, status: { status: 'ready' } });
    });

    test('a preview that failed or was dropped leaves the run to compress the file itself', async () => {
      const compress = vi.fn(async () => compression(1000, 500));
      const h = harness({ compress });
      await runOperation(snapshot('compress', [file]), { ...h.deps, previewResult: async () => null });
      expect(compress).toHaveBeenCalledTimes(1);
      expect(h.downloads).toHaveLength(1);
      expect(h.actions.some((a) => a.type === 'compressionResult' && a.key === key)).toBe(true);
    });

    test('Cancel while waiting for the preview ends the run as cancelled, with nothing compressed or saved', async () => {
      const compress = vi.fn();
      const h = harness({ compress });
      const controller = new AbortController();
      const previews = new PreviewsUnderWay();
      previews.add(key, new Promise(() => {}));
      const run = runOperation(snapshot('compress', [file]), {
        ...h.deps,
        signal: controller.signal,
        previewResult: (asked, signal) => previews.resultOf(asked, signal),
      });
      await new Promise((resolve) => setTimeout(resolve, 0));
      controller.abort();
      await run;
      expect(h.dialog()?.status).toBe('cancelled');
      expect(compress).not.toHaveBeenCalled();
      expect(h.downloads).toEqual([]);
    });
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
      // Then the outputs as they are handed over.
      { saving: { saved: 0, total: 2 } },
      { saving: { saved: 1, total: 2 } },
      { saving: { saved: 2, total: 2 } },
    ]);

    const c = harness({ compress: vi.fn(async () => compression(100, 40)) });
    const compressSeen: RunProgress[] = [];
    await runOperation(snapshot('compress', [pdf('x.pdf'), pdf('y.pdf', 11)]), { ...c.deps, progress: (p) => compressSeen.push(p) });
    expect(compressSeen.filter((p) => !p.saving)).toEqual([{ file: { current: 1, total: 2 } }, { file: { current: 2, total: 2 } }]);
  });

  test('an engine error ends the run in the error dialog with its message', async () => {
    const error = vi.spyOn(console, 'error').mockImplementation(() => {});
    const failure = new TypeError('Failed to merge PDFs: bad header');
    const h = harness({ merge: vi.fn().mockRejectedValue(failure) });
    await runOperation(snapshot('merge', [pdf('a.pdf'), pdf('b.pdf')]), h.deps);
    expect(h.dialog()).toEqual({ status: 'error', title: 'Processing failed', description: 'Failed to merge PDFs: bad header', highlights: [], downloads: [], retry: false });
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
