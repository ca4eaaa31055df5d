import { describe, expect, test } from 'vitest';
import { PreviewsUnderWay } from '@/components/workspace/compression/previewsUnderWay';
import { isCancelled } from '@/lib/engine/progress';
import type { CompressionResult } from '@/lib/engine/types';

const result = (processedSize: number): CompressionResult => ({
  data: new Uint8Array([1]),
  originalSize: 1000,
  processedSize,
  compressionRatio: processedSize / 1000,
  processingTimeMs: 5,
  universalOptimizedCount: 0,
});

function deferred<T>() {
  let resolve!: (value: T) => void;
  let reject!: (error: unknown) => void;
  const promise = new Promise<T>((res, rej) => ([resolve, reject] = [res, rej]));
  return { promise, resolve, reject };
}

describe('PreviewsUnderWay', () => {
  test('answers what the preview of the key comes to, null for a key with none', async () => {
    const previews = new PreviewsUnderWay();
    const a = deferred<CompressionResult | null>();
    previews.add('a', a.promise);
    const waiting = previews.resultOf('a');
    expect(await previews.resultOf('b')).toBeNull();
    a.resolve(result(400));
    expect((await waiting)?.processedSize).toBe(400);
  });

  test.each<[string, (d: ReturnType<typeof deferred<CompressionResult | null>>) => void]>([
    ['fails', (d) => d.reject(new Error('Failed to compress PDF: broken'))],
    ['is dropped by the workspace', (d) => d.resolve(null)],
  ])('a preview that %s gives null, and is forgotten once settled', async (_name, settle) => {
    const previews = new PreviewsUnderWay();
    const d = deferred<CompressionResult | null>();
    previews.add('k', d.promise);
    const waiting = previews.resultOf('k');
    settle(d);
    expect(await waiting).toBeNull();
    await Promise.resolve();
    const later = deferred<CompressionResult | null>();
    // A settled preview is not waited for again; a new one under the same key is.
    previews.add('k', later.promise);
    later.resolve(result(300));
    expect((await previews.resultOf('k'))?.processedSize).toBe(300);
  });

  test('an older preview settling late does not forget a newer one under the same key', async () => {
    const previews = new PreviewsUnderWay();
    const older = deferred<CompressionResult | null>();
    const newer = deferred<CompressionResult | null>();
    previews.add('k', older.promise);
    previews.add('k', newer.promise);
    older.resolve(result(900));
    await older.promise;
    await Promise.resolve();
    const waiting = previews.resultOf('k');
    newer.resolve(result(200));
    expect((await waiting)?.processedSize).toBe(200);
  });

  test('a cancelled wait ends with the cancel error at once; the preview goes on for others', async () => {
    const previews = new PreviewsUnderWay();
    const d = deferred<CompressionResult | null>();
    previews.add('k', d.promise);
    const controller = new AbortController();
    const waiting = previews.resultOf('k', controller.signal);
    controller.abort();
    await expect(waiting).rejects.toSatisfy(isCancelled);
    await expect(previews.resultOf('k', controller.signal)).rejects.toSatisfy(isCancelled);
    const other = previews.resultOf('k');
    d.resolve(result(500));
    expect((await other)?.processedSize).toBe(500);
  });
});
