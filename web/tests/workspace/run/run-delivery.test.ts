import { describe, expect, test, vi } from 'vitest';
import { runOperation } from '@/components/workspace/run/runOperation';
import type { Delivery } from '@/components/workspace/run/downloadQueue';
import type { RunProgress } from '@/components/workspace/state';
import { blob, harness, pdf, snapshot } from './runSupport';

/** Run dependencies whose deliveries settle only when the test says so. */
function delayedDelivery(engineParts: number) {
  const h = harness({ split: vi.fn(async () => Array.from({ length: engineParts }, (_, i) => blob(`part ${i}`))) });
  const settle: ((error?: string) => void)[] = [];
  const progress: RunProgress[] = [];
  h.deps.deliver = (entries) =>
    new Promise<Delivery[]>((resolve) => {
      settle.push((error) => resolve(entries.map((entry) => (error ? { entry, error } : { entry }))));
    });
  h.deps.progress = (p) => progress.push(p);
  return { h, settle, progress };
}

const flush = () => new Promise((resolve) => setTimeout(resolve, 0));

describe('a run is ready only once its outputs are handed over', () => {
  test('the dialog stays on "processing" and counts the saved outputs until the last is saved', async () => {
    const { h, settle, progress } = delayedDelivery(3);
    let finished = false;
    const run = runOperation(snapshot('split', [pdf('doc.pdf')]), h.deps).then(() => (finished = true));
    await flush();
    expect(settle).toHaveLength(3);
    expect(h.dialog()?.status).toBe('processing');
    settle[0]();
    settle[1]();
    await flush();
    expect(finished).toBe(false);
    expect(h.dialog()?.status).toBe('processing');
    expect(progress.at(-1)).toEqual({ saving: { saved: 2, total: 3 } });
    expect(h.actions.some((a) => a.type === 'setProcessing' && !a.value)).toBe(false);
    settle[2]();
    await run;
    expect(h.dialog()?.status).toBe('success');
    expect(h.dialog()?.title).toBe('Your files are ready');
    expect(progress.filter((p) => p.saving).map((p) => p.saving!.saved)).toEqual([0, 1, 2, 3]);
  });

  test('outputs the shell could not save are named with the reason; none saved is still not "ready"', async () => {
    vi.spyOn(console, 'error').mockImplementation(() => {});
    const { h, settle } = delayedDelivery(2);
    const run = runOperation(snapshot('split', [pdf('doc.pdf')]), h.deps);
    await flush();
    settle[0]();
    settle[1]('No space left on device');
    await run;
    const content = h.dialog()!;
    expect(content.status).toBe('partial');
    expect(content.description).toBe('1 of 2 files could not be saved.');
    expect(content.highlights.filter((l) => l.failed)).toEqual([{ label: 'doc_2.pdf', value: 'No space left on device', failed: true }]);
    expect(content.downloads.map((d) => d.fileName)).toEqual(['doc_1.pdf', 'doc_2.pdf']);
  });
});
