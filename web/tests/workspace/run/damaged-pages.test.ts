// Pages that cannot be read in full are copied as they are: the run's result
// names those its outputs carry, per file.
import { describe, expect, test, vi } from 'vitest';
import type { OperationMode } from '@/lib/engine/types';
import { runOperation } from '@/components/workspace/run/runOperation';
import { fileDamagedPages, fileSignature } from '@/components/workspace/state';
import { run as transitions, withFiles } from '../stateSupport';
import { blob, harness, pdf, snapshot } from './runSupport';

const a = pdf('a.pdf');
const b = pdf('b.pdf', 20);
const damaged = { [fileSignature(a)]: [2, 4] };
const lineFor = (value: string) => ({ label: 'a.pdf', value });
const bothCopied = lineFor('Pages 2, 4 are damaged: they were copied as they are');
const copiedLine = (line: { value?: string }) => /(was|were) copied as/.test(line.value ?? '');

describe('the run names the damaged pages its outputs carry', () => {
  test.each<[string, OperationMode, Record<string, unknown>, ReturnType<typeof lineFor> | null]>([
    ['split carries every page', 'split', {}, bothCopied],
    ['compress carries every page', 'compress', {}, bothCopied],
    ['rotate saves the whole document', 'rotate', { activeSelection: { 1: true } }, bothCopied],
    ['extract of pages 2 and 3 carries page 2', 'extract', { activeSelection: { 2: true, 3: true } }, lineFor('Page 2 is damaged: it was copied as it is')],
    ['extract of pages 1 and 3 carries none', 'extract', { activeSelection: { 1: true, 3: true } }, null],
    ['reorder carries the pages of its order', 'reorder', { pageOrders: { [fileSignature(a)]: [4, 1, 3] } }, lineFor('Page 4 is damaged: it was copied as it is')],
    ['PDF to images names undrawn pages itself', 'pdfToImages', {}, null],
  ])('%s', async (_name, mode, extra, expected) => {
    const h = harness({
      split: vi.fn(async () => [blob('1'), blob('2')]),
      compress: vi.fn(async () => ({ data: new Uint8Array(5), originalSize: 10, processedSize: 5, compressionRatio: 0.5, processingTimeMs: 1, universalOptimizedCount: 0 })),
      pdfToImages: vi.fn(async () => ({ kind: 'zip' as const, blob: blob('zip'), imageCount: 4, format: 'png', suggestedName: 'a_png.zip', failedPages: [] })),
    });
    await runOperation(snapshot(mode, [a], { damagedPages: damaged, ...extra }), h.deps);
    const lines = h.dialog()?.highlights.filter((line) => line.label === 'a.pdf') ?? [];
    expect(h.dialog()?.status).toBe('success');
    expect(lines).toEqual(expected ? [expected] : []);
  });

  test('merge names each damaged input once; a failed file is not named', async () => {
    const merged = harness();
    await runOperation(snapshot('merge', [a, b, a], { damagedPages: { ...damaged, [fileSignature(b)]: [1] } }), merged.deps);
    expect(merged.dialog()?.highlights.filter(copiedLine)).toEqual([
      bothCopied,
      { label: 'b.pdf', value: 'Page 1 is damaged: it was copied as it is' },
    ]);

    const split = harness({ split: vi.fn().mockRejectedValueOnce(new Error('Failed to split PDF: a.pdf: the file is damaged or is not a PDF')).mockResolvedValue([blob('1')]) });
    await runOperation(snapshot('split', [a, b], { damagedPages: { ...damaged, [fileSignature(b)]: [1] } }), split.deps);
    expect(split.dialog()?.status).toBe('partial');
    expect(split.dialog()?.highlights.filter(copiedLine)).toEqual([
      { label: 'b.pdf', value: 'Page 1 is damaged: it was copied as it is' },
    ]);
  });
});

test('the inspection answer keeps the damaged pages with the count; a clean answer drops them', () => {
  let state = withFiles('split', [a]);
  state = transitions(state, { type: 'pageCount', signature: fileSignature(a), count: 5, damagedPages: [2] }).state;
  expect(fileDamagedPages(state, a)).toEqual([2]);
  const same = transitions(state, { type: 'pageCount', signature: fileSignature(a), count: 5, damagedPages: [2] }).state;
  expect(same).toBe(state);
  state = transitions(state, { type: 'pageCount', signature: fileSignature(a), count: 5 }).state;
  expect(fileDamagedPages(state, a)).toEqual([]);
});
