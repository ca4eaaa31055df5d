// @vitest-environment jsdom
// The object URLs of queued images: one per file while it is queued. An object URL
// keeps its file's bytes alive, so one whose file left the queue (Clear all, removed)
// must be revoked, and every one when the view goes.
import { cleanup, renderHook } from '@testing-library/react';
import { afterEach, expect, test, vi } from 'vitest';

vi.mock('@/lib/engine', () => ({ countPages: vi.fn(), getThumbnail: vi.fn() }));
const { useImageUrls } = await import('@/components/workspace/intake/useFilePreviews');

const { createObjectURL, revokeObjectURL } = URL;
afterEach(() => {
  cleanup();
  Object.assign(URL, { createObjectURL, revokeObjectURL });
});

test('a file leaving the queue has its URL revoked; the files that stay keep theirs; unmounting revokes the rest', () => {
  let made = 0;
  const live = new Set<string>();
  URL.createObjectURL = () => {
    const url = `blob:orvane://localhost/${++made}`;
    live.add(url);
    return url;
  };
  URL.revokeObjectURL = (url: string) => {
    if (!live.delete(url)) throw new Error(`revoked twice or never made: ${url}`);
  };
  const photo = new File([new Uint8Array(8)], 'photo.jpg', { type: 'image/jpeg' });
  const scan = new File([new Uint8Array(8)], 'scan.png', { type: 'image/png' });
  const doc = new File([new Uint8Array(8)], 'doc.pdf', { type: 'application/pdf' });

  const { result, rerender, unmount } = renderHook(({ files }) => useImageUrls(files), { initialProps: { files: [photo, doc, scan] } });
  expect(result.current.get(doc)).toBeUndefined();
  const scanUrl = result.current.get(scan);
  expect([...live].sort()).toEqual([result.current.get(photo), scanUrl].sort());

  rerender({ files: [scan] });
  expect(result.current.get(photo)).toBeUndefined();
  expect(result.current.get(scan)).toBe(scanUrl);
  expect([...live]).toEqual([scanUrl]);

  // Clear all, then the same file added again: a new URL, the old one stays revoked.
  rerender({ files: [] });
  expect(live.size).toBe(0);
  rerender({ files: [scan] });
  expect(result.current.get(scan)).not.toBe(scanUrl);
  expect(live.size).toBe(1);

  unmount();
  expect(live.size).toBe(0);
});
