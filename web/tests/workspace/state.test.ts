import { describe, expect, test, vi } from 'vitest';
import type { OperationMode } from '@/lib/engine/types';
import { defaultOptions } from '@/components/workspace/options/defaults';
import {
  fileProblem,
  compressionCacheKey,
  createId,
  createInitialState,
  cropPreviewPage,
  fileSignature,
  formatFileSize,
  isImageFile,
  isPdfFile,
  optionsSignature,
  pageCountTotal,
  pickedPageCount,
  samePageOrder,
  samePageSelection,
  transition,
} from '@/components/workspace/state';
import { png, pdf, run, withFiles } from './stateSupport';

describe('identities', () => {
  test('fileSignature joins name, size and time', () => {
    expect(fileSignature(pdf('a.pdf', 12, 1700000000000))).toBe('a.pdf_12_1700000000000');
  });

  test('optionsSignature ignores key order and undefined values, keeps nested order', () => {
    const a = optionsSignature({ pagesPerFile: 2, addPageDividers: true, metadata: { title: 'T', author: 'A' } });
    const b = optionsSignature({ metadata: { title: 'T', author: 'A' }, addPageDividers: true, pagesPerFile: 2, imageFit: undefined });
    expect(a).toBe(b);
    expect(a).toBe('[["addPageDividers",true],["metadata",{"title":"T","author":"A"}],["pagesPerFile",2]]');
    expect(optionsSignature({ metadata: { author: 'A', title: 'T' } })).not.toBe(optionsSignature({ metadata: { title: 'T', author: 'A' } }));
  });

  test('compressionCacheKey', () => {
    const file = pdf('x.pdf', 3, 9);
    expect(compressionCacheKey(file, { compressionLevel: 'high' })).toBe('compress_x.pdf_3_9_[["compressionLevel","high"]]');
  });

  test('createId uses randomUUID, else a base-36 random text', () => {
    expect(createId()).toMatch(/^[0-9a-f-]{36}$/);
    vi.stubGlobal('crypto', {});
    try {
      const id = createId();
      expect(id).toMatch(/^[0-9a-z]+$/);
      expect(id.startsWith('0.')).toBe(false);
    } finally {
      vi.unstubAllGlobals();
    }
  });

  test.each([
    [{ name: 'a.pdf', type: '' }, true, false],
    [{ name: 'REPORT.PDF', type: '' }, true, false],
    [{ name: 'noext', type: 'application/pdf' }, true, false],
    [{ name: 'scan.tif', type: '' }, false, true],
    [{ name: 'x.heic', type: 'image/heic' }, false, true],
    [{ name: 'Photo.JPEG', type: '' }, false, true],
    [{ name: 'notes.txt', type: 'text/plain' }, false, false],
  ])('file kinds %o', (file, isPdf, isImage) => {
    expect(isPdfFile(file)).toBe(isPdf);
    expect(isImageFile(file)).toBe(isImage);
  });

  test.each([
    [0, '0 B'],
    [1023, '1023 B'],
    [1536, '1.5 KB'],
    [1048575, '1024.0 KB'],
    [3407872, '3.3 MB'],
  ])('formatFileSize(%i) = %s', (bytes, text) => {
    expect(formatFileSize(bytes)).toBe(text);
  });

  test('samePageSelection and samePageOrder', () => {
    expect(samePageSelection({ 1: true, 3: true }, { 3: true, 1: true })).toBe(true);
    expect(samePageSelection({ 1: true }, { 2: true })).toBe(false);
    expect(samePageSelection({ 1: true }, { 1: true, 2: true })).toBe(false);
    expect(samePageOrder([1, 2, 3], [1, 2, 3])).toBe(true);
    expect(samePageOrder([1, 3, 2], [1, 2, 3])).toBe(false);
    expect(samePageOrder([1, 2], [1, 2, 3])).toBe(false);
  });
});

describe('start and options memory', () => {
  test('a workspace in rotate starts with the rotate defaults', () => {
    const state = createInitialState('rotate');
    expect(state.options).toEqual({ preserveMetadata: true, rotationDegrees: 90 });
    expect(createInitialState().mode).toBe('merge');
  });

  test('options records are copies of the defaults', () => {
    const state = createInitialState('crop');
    expect(state.options.cropMargins).toEqual(defaultOptions.crop.cropMargins);
    expect(state.options.cropMargins).not.toBe(defaultOptions.crop.cropMargins);
    expect(state.optionsByMode.crop.cropMargins).not.toBe(state.options.cropMargins);
  });

  test('options survive a switch away and back; an unvisited mode shows its defaults', () => {
    const { state } = run(
      createInitialState('compress'),
      { type: 'optionsChange', next: { ...defaultOptions.compress, compressionLevel: 'high' } },
      { type: 'selectMode', mode: 'merge' },
    );
    expect(state.options).toEqual(defaultOptions.merge);
    const back = run(state, { type: 'selectMode', mode: 'compress' }).state;
    expect(back.options.compressionLevel).toBe('high');
    expect(run(back, { type: 'selectMode', mode: 'split' }).state.options).toEqual({ pagesPerFile: 1 });
  });

  test('direct option changes (rotate buttons, crop editor) are remembered but not reported', () => {
    const { state, events } = run(createInitialState('rotate'), { type: 'setOptions', next: { preserveMetadata: true, rotationDegrees: 180 } });
    expect(events).toEqual([]);
    expect(state.optionsByMode.rotate.rotationDegrees).toBe(180);
  });

  test.each([
    ['one key', { pagesPerFile: 1 }, { pagesPerFile: 3 }, 'pagesPerFile', 1],
    ['added and removed keys', { pagesPerFile: 1, imageFit: 'contain' }, { pagesPerFile: 1, pageSize: 'a4' }, 'imageFit,pageSize', 2],
    ['nested record', { metadata: { title: 'a' } }, { metadata: { title: 'b' } }, 'metadata', 1],
  ])('options_change reports %s', (_name, before, after, keys, count) => {
    const start = run(createInitialState('split'), { type: 'setOptions', next: before }).state;
    const { state, events } = run(start, { type: 'optionsChange', next: after });
    expect(events).toEqual([{ action: 'options_change', label: 'split', params: { changed_keys: keys, changed_count: count } }]);
    expect(state.options).toBe(after);
  });

  test('an unchanged options record reports nothing but is stored', () => {
    const start = createInitialState('split');
    const next = { pagesPerFile: 1 };
    const { state, events } = run(start, { type: 'optionsChange', next });
    expect(events).toEqual([]);
    expect(state.options).toBe(next);
  });
});

describe('mode switch', () => {
  const a = pdf('a.pdf');
  const b = png('b.png');
  const c = png('c.jpg');

  test.each<[string, OperationMode, File[], OperationMode, File[]]>([
    ['images to merge keeps only the PDF', 'imagesToPdf', [b, c, a], 'merge', [a]],
    ['merge to images removes all PDFs', 'merge', [a], 'imagesToPdf', []],
    ['pdf modes keep PDFs in order', 'merge', [a, pdf('z.pdf')], 'split', [a, pdf('z.pdf')]],
  ])('%s', (_name, from, queue, to, kept) => {
    let state = createInitialState(from);
    state = { ...state, files: queue };
    const { state: next, events } = run(state, { type: 'selectMode', mode: to });
    expect(next.files.map((f) => f.name)).toEqual(kept.map((f) => f.name));
    expect(events).toEqual([{ action: 'mode_change', label: to, params: { previous_mode: from, file_count: queue.length } }]);
    expect(next.activeFileIndex).toBe(0);
  });

  test('selecting the current mode changes nothing and reports nothing', () => {
    const state = createInitialState('split');
    const step = transition(state, { type: 'selectMode', mode: 'split' });
    expect(step.state).toBe(state);
    expect(step.events).toEqual([]);
  });

  test('picks survive a switch from extract to crop; the crop preview takes the lowest page', () => {
    const first = pdf('first.pdf');
    const { state } = run(
      withFiles('extract', [first, pdf('second.pdf', 7)]),
      { type: 'pageSelect', file: first, page: 5, selected: true },
      { type: 'pageSelect', file: first, page: 2, selected: true },
      { type: 'selectMode', mode: 'crop' },
    );
    expect(state.activeSelection).toEqual({ 2: true, 5: true });
    expect(cropPreviewPage(state)).toBe(2);
    expect(pickedPageCount(state)).toBe(2);
  });

  test('a switch empties the compression maps and the working copies of other modes', () => {
    const file = pdf('a.pdf');
    let state = withFiles('reorder', [file]);
    state = run(state, { type: 'orderChange', file, order: [2, 1] }).state;
    expect(state.activeOrder).toEqual([2, 1]);
    state = {
      ...state,
      compressionResults: { k: {} as never },
      compressionSummaries: [{} as never],
    };
    const next = run(state, { type: 'selectMode', mode: 'merge' }).state;
    expect(next.activeOrder).toEqual([]);
    expect(next.pageOrders).toEqual({ [fileSignature(file)]: [2, 1] });
    expect(next.compressionResults).toEqual({});
    expect(next.compressionSummaries).toEqual([]);
  });
});

describe('queue actions', () => {
  const [f0, f1, f2] = [pdf('0.pdf'), pdf('1.pdf'), pdf('2.pdf')];

  test('files are filtered for the mode; none fitting raises a toast and keeps the queue', () => {
    const start = createInitialState('imagesToPdf');
    const rejected = run(start, { type: 'filesSelected', files: [f0] });
    expect(rejected.state.files).toEqual([]);
    expect(rejected.toasts).toEqual(['invalidFile']);
    expect(rejected.events.map((e) => [e.action, e.params])).toEqual([
      ['files_selected', { selection_count: 1 }],
      ['file_rejected', { reason: 'invalid_image', selection_count: 1 }],
    ]);
    const mixed = run(createInitialState('merge'), { type: 'filesSelected', files: [png('x.png'), f0] });
    expect(mixed.toasts).toEqual([]);
    expect(mixed.state.files).toEqual([f0]);
    expect(mixed.events[1]).toEqual({
      action: 'files_added',
      label: 'merge',
      params: { accepted_count: 1, previous_total: 0, new_total: 1 },
    });
    expect(transition(start, { type: 'filesSelected', files: [] }).events).toEqual([]);
  });

  test('adding files empties the compression summaries', () => {
    const state = { ...createInitialState('compress'), compressionSummaries: [{} as never] };
    expect(run(state, { type: 'filesSelected', files: [f0] }).state.compressionSummaries).toEqual([]);
  });

  test.each<[OperationMode, number, number, number]>([
    ['extract', 1, 1, 0], // removing the active file makes the first active
    ['extract', 2, 0, 1], // removing a file above the active one keeps the same file
    ['reorder', 1, 2, 1], // removing below the active one leaves it
    ['rotate', 2, 2, 0],
    ['merge', 2, 0, 2], // modes without an active file leave the index
    ['compress', 1, 1, 1],
  ])('in %s with active %i, removing %i leaves active %i', (mode, active, removed, expected) => {
    const state = { ...withFiles(mode, [f0, f1, f2]), activeFileIndex: active };
    const { state: next, events } = run(state, { type: 'removeFile', index: removed });
    expect(next.activeFileIndex).toBe(expected);
    expect(next.files).toHaveLength(2);
    expect(events).toEqual([{ action: 'file_removed', label: mode, params: { index: removed, previous_total: 3, new_total: 2 } }]);
  });

  test('removing one of two entries of the same file drops the picks both shared', () => {
    const twin = pdf('twin.pdf');
    let state = withFiles('extract', [twin, twin]);
    state = run(state, { type: 'pageSelect', file: twin, page: 3, selected: true }).state;
    expect(state.pageSelections).toEqual({ [fileSignature(twin)]: { 3: true } });
    state = run(state, { type: 'removeFile', index: 1 }).state;
    expect(state.pageSelections).toEqual({});
    expect(state.activeSelection).toEqual({});
  });

  test('removing a file drops its compression status and result under the current options', () => {
    let state = withFiles('compress', [f0, f1]);
    const key0 = compressionCacheKey(f0, state.options);
    const key1 = compressionCacheKey(f1, state.options);
    state = {
      ...state,
      compressionStatus: { [key0]: { status: 'ready' }, [key1]: { status: 'ready' } },
      compressionResults: { [key0]: {} as never, [key1]: {} as never, other: {} as never },
    };
    const next = run(state, { type: 'removeFile', index: 0 }).state;
    expect(Object.keys(next.compressionStatus)).toEqual([key1]);
    expect(Object.keys(next.compressionResults).sort()).toEqual([key1, 'other'].sort());
  });

  test.each<[number, 'up' | 'down', string[] | null]>([
    [1, 'up', ['1.pdf', '0.pdf', '2.pdf']],
    [1, 'down', ['0.pdf', '2.pdf', '1.pdf']],
    [0, 'up', null],
    [2, 'down', null],
  ])('moving %i %s', (index, direction, order) => {
    const state = withFiles('merge', [f0, f1, f2]);
    const step = transition(state, { type: 'moveFile', index, direction });
    if (order === null) {
      expect(step.state).toBe(state);
      expect(step.events).toEqual([]);
    } else {
      expect(step.state.files.map((f) => f.name)).toEqual(order);
      expect(step.events[0].params).toEqual({ direction, from_index: index, to_index: direction === 'up' ? index - 1 : index + 1 });
    }
  });

  test('clear all empties the queue and selections but keeps the page counts', () => {
    let state = withFiles('extract', [f0, f1]);
    state = run(
      state,
      { type: 'pageCount', signature: fileSignature(f0), count: 4 },
      { type: 'selectActiveFile', index: 1 },
      { type: 'pageSelect', file: f1, page: 1, selected: true },
    ).state;
    const { state: cleared, events } = run(state, { type: 'clearFiles' });
    expect(events).toEqual([{ action: 'files_cleared', label: 'extract', params: { previous_total: 2 } }]);
    expect(cleared).toMatchObject({ files: [], activeFileIndex: 0, pageSelections: {}, activeSelection: {} });
    expect(cleared.pageCounts).toEqual({ [fileSignature(f0)]: 4 });
    const again = run(cleared, { type: 'filesSelected', files: [f0] }).state;
    expect(pageCountTotal(again)).toBe(4);
    expect(run(cleared, { type: 'clearFiles' }).events).toEqual([]);
  });
});

describe('file problems', () => {
  test('an inspection answer stores the problem with the count; a later clean answer drops it', () => {
    const [a, b] = [pdf('a.pdf'), pdf('b.pdf', 200)];
    let state = withFiles('split', [a, b]);
    state = run(
      state,
      { type: 'pageCount', signature: fileSignature(a), count: 12, problem: 'encrypted' },
      { type: 'pageCount', signature: fileSignature(b), count: 0, problem: 'damaged' },
    ).state;
    expect(fileProblem(state, a)).toBe('encrypted');
    expect(fileProblem(state, b)).toBe('damaged');
    expect(state.pageCounts).toEqual({ [fileSignature(a)]: 12, [fileSignature(b)]: 0 });
    const same = run(state, { type: 'pageCount', signature: fileSignature(a), count: 12, problem: 'encrypted' }).state;
    expect(same).toBe(state);
    state = run(state, { type: 'pageCount', signature: fileSignature(a), count: 12 }).state;
    expect(fileProblem(state, a)).toBeUndefined();
    expect(fileProblem(state, b)).toBe('damaged');
  });
});

describe('releasing results', () => {
  const output = { blob: new Blob(['part']), fileName: 'a_1.pdf' };
  const finished = (processing: boolean) =>
    run(
      withFiles('split', [pdf('a.pdf')]),
      { type: 'openDialog', content: { status: 'success', title: 'Done', highlights: [], downloads: [output] } },
      { type: 'setProcessing', value: processing },
    ).state;

  test.each([
    { when: 'after a finished run', processing: false, kept: 0 },
    { when: 'while a run is under way', processing: true, kept: 1 },
  ])('the outputs kept for "Download again" go $when: $kept left', ({ processing, kept }) => {
    const { state } = run(finished(processing), { type: 'releaseResults' });
    expect(state.dialog.downloads).toHaveLength(kept);
    expect(state.dialog.status).toBe('success');
  });
});
