// @vitest-environment jsdom
// Once the workspace lets go of documents, one more render: React keeps the state it
// last drew, and with it the bytes, until it draws again.
import { act, renderHook } from '@testing-library/react';
import { describe, expect, test } from 'vitest';
import type { CompressionSummary, DownloadEntry, WorkspaceAction, WorkspaceState } from '@/components/workspace/state';
import { createInitialState } from '@/components/workspace/state';
import { droppedDocuments, useWorkspace } from '@/components/workspace/useWorkspace';
import { pdf, run, withFiles } from './stateSupport';

const output = (size: number, fileName = 'out.pdf'): DownloadEntry => ({ blob: new Blob([new Uint8Array(size)]), fileName });
const summary = (id: string, size: number): CompressionSummary => ({
  id,
  fileName: `${id}.pdf`,
  result: { originalSize: 2 * size, processedSize: size, compressionRatio: 0.5, processingTimeMs: 1, universalOptimizedCount: 0 },
  blob: new Blob([new Uint8Array(size)]),
  elapsedSeconds: 1,
  originalFile: pdf(`${id}.pdf`),
});
const finished = (downloads: DownloadEntry[]): WorkspaceAction => ({
  type: 'openDialog',
  content: { status: 'success', title: 'Done', highlights: [], downloads },
});

describe('droppedDocuments', () => {
  const ran = run(withFiles('merge', [pdf('a.pdf'), pdf('b.pdf')]), finished([output(300), output(200)])).state;
  const compressed = run(withFiles('compress', [pdf('a.pdf')]), {
    type: 'compressionSummaries',
    summaries: [summary('s1', 70), summary('s2', 30)],
  }).state;

  test.each<{ name: string; before: WorkspaceState; action: WorkspaceAction; dropped: boolean }>([
    { name: 'releasing the outputs', before: ran, action: { type: 'releaseResults' }, dropped: true },
    { name: 'clearing the files keeps the outputs', before: ran, action: { type: 'clearFiles' }, dropped: false },
    { name: 'Clear all drops the summaries', before: compressed, action: { type: 'clearFiles' }, dropped: true },
    { name: 'one summary of two removed', before: compressed, action: { type: 'removeCompressionSummary', id: 's1' }, dropped: false },
    { name: 'nothing held', before: createInitialState('merge'), action: { type: 'clearFiles' }, dropped: false },
  ])('$name: $dropped', ({ before, action, dropped }) => {
    expect(droppedDocuments(before, run(before, action).state)).toBe(dropped);
  });
});

test('Clear all after a run draws once more, a little later; changes that drop nothing do not', async () => {
  let renders = 0;
  const { result } = renderHook(() => {
    renders++;
    return useWorkspace('merge', () => {});
  });
  const later = () => act(() => new Promise<void>((resolve) => setTimeout(resolve, 20)));
  // No files: nothing the workspace asks the engine about draws meanwhile.
  act(() => result.current.dispatch(finished([output(4096), output(1024)])));
  await later();
  const drawn = renders;
  act(() => {
    // As the workspace's Clear all does: the files, then the finished run's outputs.
    result.current.dispatch({ type: 'clearFiles' });
    result.current.dispatch({ type: 'releaseResults' });
  });
  expect(renders).toBe(drawn + 1);
  await later();
  expect(renders).toBe(drawn + 2);
  expect(result.current.state.dialog.downloads).toEqual([]);

  act(() => result.current.dispatch({ type: 'setOptions', next: { ...result.current.state.options, compressionLevel: 'high' } }));
  await later();
  expect(renders).toBe(drawn + 3);
});
