import { describe, expect, test } from 'vitest';
import {
  COMPRESSION_RESULTS_BYTE_LIMIT,
  activeFile,
  boundCompressionResults,
  compressionCacheKey,
  createInitialState,
  executeDisabled,
  fileSignature,
  pageCountTotal,
  pickedPageCount,
  type WorkspaceAction,
} from '@/components/workspace/state';
import { pdf, run, withFiles } from './stateSupport';

describe('page selections and orders', () => {
  const [a, b] = [pdf('a.pdf'), pdf('b.pdf', 200)];

  test('picking a page in the panel of another file makes that file active', () => {
    const state = withFiles('extract', [a, b]);
    const { state: next, events } = run(state, { type: 'pageSelect', file: b, page: 4, selected: true });
    expect(next.activeFileIndex).toBe(1);
    expect(next.activeSelection).toEqual({ 4: true });
    expect(events).toEqual([{ action: 'page_selected', label: 'extract', params: { page_number: 4, file_index: 1 } }]);
  });

  test('deselecting the last page removes the entry: no stored map is empty', () => {
    const { state } = run(
      withFiles('rotate', [a]),
      { type: 'pageSelect', file: a, page: 1, selected: true },
      { type: 'pageSelect', file: a, page: 1, selected: false },
    );
    expect(state.pageSelections).toEqual({});
    expect(state.activeSelection).toEqual({});
    expect(executeDisabled(state)).toBe(true);
  });

  test('"Select all" reported page by page ends with every page picked', () => {
    const actions = Array.from({ length: 12 }, (_, i) => ({ type: 'pageSelect', file: a, page: i + 1, selected: true }) as const);
    const { state, events } = run(withFiles('extract', [a]), ...actions);
    expect(Object.keys(state.pageSelections[fileSignature(a)])).toHaveLength(12);
    expect(pickedPageCount(state)).toBe(12);
    expect(events.filter((e) => e.action === 'page_selected')).toHaveLength(12);
  });

  test('a file queued twice shares one selection and counts once', () => {
    const { state } = run(withFiles('extract', [a, a]), { type: 'pageSelect', file: a, page: 2, selected: true });
    expect(pickedPageCount(state)).toBe(1);
    expect(state.pageSelections[fileSignature(a)]).toEqual({ 2: true });
  });

  test('a file not in the queue is reported without an index and does not move the active file', () => {
    const stranger = pdf('stranger.pdf');
    const { events, state } = run(withFiles('extract', [a]), { type: 'pageSelect', file: stranger, page: 1, selected: true });
    expect(events[0].params).toEqual({ page_number: 1, file_index: undefined });
    expect(state.activeFileIndex).toBe(0);
    expect(state.pageSelections).toEqual({}); // pruned: not queued
  });

  test('picked pages count over all files, the active one from its working copy', () => {
    const { state } = run(
      withFiles('extract', [a, b]),
      { type: 'pageSelect', file: a, page: 1, selected: true },
      { type: 'pageSelect', file: a, page: 2, selected: true },
      { type: 'pageSelect', file: a, page: 3, selected: true },
      { type: 'pageSelect', file: b, page: 1, selected: true },
      { type: 'pageSelect', file: b, page: 9, selected: true },
    );
    expect(pickedPageCount(state)).toBe(5);
    expect(executeDisabled(state)).toBe(false);
  });

  test('selectActiveFile reports and loads the working copy', () => {
    let state = run(withFiles('crop', [a, b]), { type: 'pageSelect', file: b, page: 6, selected: true }).state;
    state = run(state, { type: 'selectActiveFile', index: 0 }).state;
    expect(state.activeSelection).toEqual({});
    const { state: next, events } = run(state, { type: 'selectActiveFile', index: 1 });
    expect(next.activeSelection).toEqual({ 6: true });
    expect(events[0].params).toEqual({ index: 1, has_target: true, changed: true });
    expect(run(next, { type: 'selectActiveFile', index: 5 }).events[0].params).toEqual({ index: 5, has_target: false, changed: true });
  });

  test('an index past the end leaves no active file but keeps the working copy on the first file', () => {
    const state = run(withFiles('extract', [a]), { type: 'pageSelect', file: a, page: 2, selected: true }).state;
    const next = run(state, { type: 'selectActiveFile', index: 3 }).state;
    expect(activeFile(next)).toBeNull();
    expect(next.activeSelection).toEqual({ 2: true });
  });

  test.each<[string, number[][], number[] | undefined]>([
    ['stores a copy of the order', [[3, 1, 2]], [3, 1, 2]],
    ['an empty order removes the entry', [[3, 1, 2], []], undefined],
    ['the last order wins', [[1, 2, 3], [2, 1, 3]], [2, 1, 3]],
  ])('orders: %s', (_name, orders, stored) => {
    const { state } = run(withFiles('reorder', [a]), ...orders.map((order) => ({ type: 'orderChange', file: a, order }) as const));
    expect(state.pageOrders[fileSignature(a)]).toEqual(stored);
    expect(state.activeOrder).toEqual(stored ?? []);
  });

  test('an equal order leaves the map untouched', () => {
    const order = [1, 2];
    const state = run(withFiles('reorder', [a]), { type: 'orderChange', file: a, order }).state;
    const next = run(state, { type: 'orderChange', file: a, order: [1, 2] }).state;
    expect(next.pageOrders).toBe(state.pageOrders);
  });

  test('an order reported for another file makes it active and is reported with its index', () => {
    const { state, events } = run(withFiles('reorder', [a, b]), { type: 'orderChange', file: b, order: [2, 1] });
    expect(state.activeFileIndex).toBe(1);
    expect(state.activeOrder).toEqual([2, 1]);
    expect(events[0]).toEqual({ action: 'page_order_updated', label: 'reorder', params: { file_index: 1, page_count: 2 } });
  });

  test('outside the page modes the working copies stay empty', () => {
    const { state } = run(withFiles('merge', [a]), { type: 'pageSelect', file: a, page: 1, selected: true });
    expect(state.activeSelection).toEqual({});
    expect(state.pageSelections[fileSignature(a)]).toEqual({ 1: true });
    expect(pickedPageCount(state)).toBe(1);
  });
});

describe('page counts, processing and the dialog', () => {
  test('counts add per queue entry, images and unknown files add 0', () => {
    const a = pdf('a.pdf');
    let state = { ...createInitialState('merge'), files: [a, a, pdf('b.pdf')] };
    state = run(state, { type: 'pageCount', signature: fileSignature(a), count: 3 }).state;
    expect(pageCountTotal(state)).toBe(6);
    // A file marked unusable adds nothing, whatever count its inspection found.
    state = run(state, { type: 'pageCount', signature: fileSignature(state.files[2]), count: 5, problem: 'encrypted' }).state;
    expect(pageCountTotal(state)).toBe(6);
  });

  test('closing reports only an open dialog and keeps the content', () => {
    const content = { status: 'success' as const, title: 'Done', highlights: [], downloads: [{ blob: new Blob(['x']), fileName: 'x.pdf' }] };
    const open = run(createInitialState('merge'), { type: 'openDialog', content }).state;
    const { state, events } = run(open, { type: 'closeDialog' });
    expect(events).toEqual([{ action: 'status_dialog_close', label: 'merge', params: { status: 'success', download_count: 1 } }]);
    expect(state.dialog).toEqual({ ...content, isOpen: false });
    expect(run(state, { type: 'closeDialog' }).events).toEqual([]);
  });

  test('the run button is disabled while processing or without files', () => {
    const state = withFiles('merge', [pdf('a.pdf')]);
    expect(executeDisabled(createInitialState('merge'))).toBe(true);
    expect(executeDisabled(state)).toBe(false);
    expect(executeDisabled(run(state, { type: 'setProcessing', value: true }).state)).toBe(true);
  });

  test('compression statuses are kept only for queued files under the current options, in compress', () => {
    const a = pdf('a.pdf');
    let state = withFiles('compress', [a]);
    const live = compressionCacheKey(a, state.options);
    state = run(
      state,
      { type: 'compressionStatus', key: live, status: { status: 'running' } },
      { type: 'compressionStatus', key: 'compress_gone', status: { status: 'ready' } },
    ).state;
    expect(Object.keys(state.compressionStatus)).toEqual([live]);
    state = run(state, { type: 'optionsChange', next: { ...state.options, compressionLevel: 'high' } }).state;
    expect(state.compressionStatus).toEqual({});
  });
});

describe('stored compression results are bounded by bytes', () => {
  const MB = 1024 * 1024;
  const stored = (megabytes: number) => ({
    result: {
      data: new Uint8Array(megabytes * MB),
      originalSize: 2 * megabytes * MB,
      processedSize: megabytes * MB,
      compressionRatio: 0.5,
      processingTimeMs: 1,
      universalOptimizedCount: 0,
    },
    fileSignature: 's',
    optionsSignature: 'o',
    generatedAt: 0,
  });

  test('boundCompressionResults drops the least recently used first and never a kept key', () => {
    const results = { a: stored(3), b: stored(3), c: stored(3), d: stored(3) };
    expect(boundCompressionResults(results, new Set(), 12 * MB)).toBe(results);
    expect(Object.keys(boundCompressionResults(results, new Set(), 7 * MB))).toEqual(['c', 'd']);
    expect(Object.keys(boundCompressionResults(results, new Set(['a']), 7 * MB))).toEqual(['a', 'd']);
    // Kept keys stay even when they alone are over the limit.
    expect(Object.keys(boundCompressionResults(results, new Set(['a', 'b', 'c']), 1 * MB))).toEqual(['a', 'b', 'c']);
    expect(COMPRESSION_RESULTS_BYTE_LIMIT).toBe(256 * MB);
  });

  test('storing past 256 MB evicts the results of earlier options, oldest use first; the queue\'s stay', () => {
    const files = [pdf('a.pdf'), pdf('b.pdf', 200)];
    let state = withFiles('compress', files);
    const keysAt = (level: 'low' | 'medium' | 'high') => files.map((file) => compressionCacheKey(file, { ...state.options, compressionLevel: level }));
    const store = (key: string, megabytes: number): WorkspaceAction => ({ type: 'compressionResult', key, entry: stored(megabytes) });
    const setLevel = (level: 'low' | 'medium' | 'high'): WorkspaceAction => ({
      type: 'optionsChange',
      next: { ...state.options, compressionLevel: level },
    });
    const [lowA, lowB] = keysAt('low');
    const [mediumA, mediumB] = keysAt('medium');
    const [highA, highB] = keysAt('high');
    state = run(state, setLevel('low'), store(lowA, 60), store(lowB, 60)).state;
    state = run(state, setLevel('medium'), store(mediumA, 60), store(mediumB, 60)).state;
    // Back to low: its results are shown again, which counts as a use.
    state = run(state, setLevel('low'), { type: 'compressionStatus', key: lowA, status: { status: 'ready' } }).state;
    state = run(state, setLevel('high'), store(highA, 60)).state;
    // 300 MB asked for: the oldest use (low b) goes; low a was used after the medium ones.
    expect(Object.keys(state.compressionResults)).toEqual([mediumA, mediumB, lowA, highA]);
    state = run(state, store(highB, 60)).state;
    expect(Object.keys(state.compressionResults)).toEqual([mediumB, lowA, highA, highB]);
  });

  test('"Clear all" releases every stored result, status and summary', () => {
    const a = pdf('a.pdf');
    let state = withFiles('compress', [a]);
    const key = compressionCacheKey(a, state.options);
    state = run(state, { type: 'compressionResult', key, entry: stored(1) }, { type: 'compressionResult', key: 'compress_old', entry: stored(1) }).state;
    state = run(state, { type: 'clearFiles' }).state;
    expect(state.compressionResults).toEqual({});
    expect(state.compressionStatus).toEqual({});
    expect(state.compressionSummaries).toEqual([]);
  });
});
