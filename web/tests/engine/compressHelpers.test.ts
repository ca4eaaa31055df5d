// Image re-encoding on helper workers, with a stand-in Worker that runs the
// helper's work in this process (Node has no OffscreenCanvas: the stand-in
// encodes with jpeg-js). Handing bytes over detaches them, as a real transfer does.
import { afterEach, beforeEach, describe, expect, test, vi } from 'vitest';
import { reencodeAsJpeg, type ReencodedImage } from '@/lib/engine/compress';
import type { ReencodeReply, ReencodeTask } from '@/lib/engine/compress/reencodePool';
import { meanRgb, nodeJpegCodec, solidJpeg } from './support/jpegCodec';
import { buildImagePdf, imagesByName, qpdfCheck, type ImageBuilder } from './support/imagePdf';

const jpegImage = (rgb: [number, number, number]): ImageBuilder => () => ({
  dict: { Width: 1400, Height: 1000, ColorSpace: 'DeviceRGB', BitsPerComponent: 8, Filter: 'DCTDecode' },
  data: solidJpeg(1400, 1000, rgb),
});

const COLOURS: [string, [number, number, number]][] = [
  ['a', [200, 30, 30]],
  ['b', [30, 200, 30]],
  ['c', [30, 30, 200]],
  ['d', [200, 200, 30]],
  ['e', [30, 200, 200]],
];

interface Stand {
  created: number;
  tasks: number;
  busy: number;
  mostBusy: number;
  /** Task numbers (1-based, in arrival order) the helper answers with null, as when an image stays. */
  answerNull: Set<number>;
  failOnMessage: boolean;
  /** Milliseconds before the helper answers task `number` (1-based): answers come back out of order. */
  delay?: (number: number) => number;
  /** Task numbers on which the helper fails (its worker reports an error). */
  failOn?: Set<number>;
}

function standInWorker(stand: Stand) {
  return class StandInWorker {
    onmessage: ((event: { data: ReencodeReply }) => void) | null = null;
    onerror: ((event: { preventDefault(): void }) => void) | null = null;
    constructor() {
      stand.created += 1;
    }
    postMessage(task: ReencodeTask, transfer: Transferable[]) {
      // The transfer detaches the sender's buffers, as a real worker's would.
      const own = structuredClone(task, { transfer });
      const number = ++stand.tasks;
      stand.busy += 1;
      stand.mostBusy = Math.max(stand.mostBusy, stand.busy);
      setTimeout(async () => {
        if (stand.failOnMessage || stand.failOn?.has(number)) {
          stand.busy -= 1;
          this.onerror?.({ preventDefault() {} });
          return;
        }
        let result: ReencodedImage | null = null;
        if (!stand.answerNull.has(number)) result = await reencodeAsJpeg(own.bytes, own.targetDpi, own.quality, own.layout, nodeJpegCodec());
        stand.busy -= 1;
        this.onmessage?.({ data: { id: own.id, result } });
      }, stand.delay?.(number) ?? 5);
    }
    terminate() {}
  };
}

describe('re-encoding on helper workers', { timeout: 120_000 }, () => {
  let stand: Stand;
  beforeEach(() => {
    vi.resetModules();
    stand = { created: 0, tasks: 0, busy: 0, mostBusy: 0, answerNull: new Set(), failOnMessage: false };
    vi.stubGlobal('OffscreenCanvas', class {});
    vi.stubGlobal('Worker', standInWorker(stand));
  });
  afterEach(() => vi.unstubAllGlobals());

  test('every image goes to a helper, at most three at once; an image a helper leaves keeps its stored data', async () => {
    const input = await buildImagePdf(COLOURS.map(([name, rgb]) => ({ name, build: jpegImage(rgb) })));
    const before = await imagesByName(input);
    stand.answerNull.add(2);
    const { compressPdf } = await import('@/lib/engine/compress');
    const result = await compressPdf(input, { downscaleImages: true });

    expect(stand.tasks).toBe(5);
    expect(stand.created).toBeLessThanOrEqual(3);
    expect(stand.mostBusy).toBeGreaterThan(1);
    expect(stand.mostBusy).toBeLessThanOrEqual(3);
    expect(qpdfCheck(result.data).status).toBe(0);
    const after = await imagesByName(result.data);
    for (const [name] of COLOURS) {
      if (name === 'b') {
        expect(Buffer.from(after.get(name)!.contents).equals(Buffer.from(before.get(name)!.contents))).toBe(true);
      } else {
        expect([after.get(name)!.width, after.get(name)!.height]).toEqual([1241, 886]);
      }
    }
  });

  test('a helper that fails: its images are done on the calling thread and no helper is started again', async () => {
    const input = await buildImagePdf(COLOURS.slice(0, 2).map(([name, rgb]) => ({ name, build: jpegImage(rgb) })));
    stand.failOnMessage = true;
    const { compressPdf } = await import('@/lib/engine/compress');
    // This thread has no decoder (no createImageBitmap in Node): the images stay as stored.
    const first = await compressPdf(input, { downscaleImages: true });
    const created = stand.created;
    const second = await compressPdf(input, { downscaleImages: true });
    expect(stand.created).toBe(created);
    for (const result of [first, second]) {
      expect(qpdfCheck(result.data).status).toBe(0);
      const images = await imagesByName(result.data);
      expect([...images.values()].map((image) => image.width)).toEqual([1400, 1400]);
    }
  });
});

// Eight images of distinct colours at 72 dpi (700 × 500 → 595 × 425).
const HANDOFF: [string, [number, number, number]][] = Array.from({ length: 8 }, (_, i) => [
  `h${i}`,
  [40 + ((i * 97) % 180), 40 + ((i * 53) % 180), 40 + ((i * 151) % 180)],
]);

describe('the hand-off between helpers loses and swaps no image', { timeout: 120_000 }, () => {
  afterEach(() => vi.unstubAllGlobals());

  // delay: when a helper answers task n; nulls: tasks answered "stays"; failOn: tasks whose helper fails.
  const cases: { name: string; delay: (n: number) => number; nulls?: number[]; failOn?: number[]; repeat?: boolean }[] = [
    { name: 'answers in order', delay: () => 1 },
    { name: 'answers in reverse order', delay: (n) => 80 - n * 10 },
    { name: 'answers interleaved', delay: (n) => [30, 5, 60, 1, 45, 10, 25, 2][(n - 1) % 8] },
    { name: 'some images stay', delay: (n) => 40 - n * 5, nulls: [1, 4, 8] },
    { name: 'a helper fails half-way', delay: (n) => 20 - n, failOn: [5] },
    { name: 'the same image twice, answered late', delay: (n) => (n === 1 ? 90 : 1), repeat: true },
  ];

  test.each(cases)('$name', async ({ delay, nulls = [], failOn = [], repeat = false }) => {
    vi.resetModules();
    const stand: Stand = { created: 0, tasks: 0, busy: 0, mostBusy: 0, answerNull: new Set(nulls), failOnMessage: false, delay, failOn: new Set(failOn) };
    vi.stubGlobal('OffscreenCanvas', class {});
    vi.stubGlobal('Worker', standInWorker(stand));
    // A repeated image: the first colour again under another name, after all the others.
    const images = repeat ? [...HANDOFF, ['again', HANDOFF[0][1]] as (typeof HANDOFF)[number]] : HANDOFF;
    const input = await buildImagePdf(
      images.map(([name, rgb]) => ({
        name,
        build: () => ({
          dict: { Width: 700, Height: 500, ColorSpace: 'DeviceRGB', BitsPerComponent: 8, Filter: 'DCTDecode' },
          data: solidJpeg(700, 500, rgb),
        }),
      })),
    );
    const before = await imagesByName(input);
    const { compressPdf } = await import('@/lib/engine/compress');
    const result = await compressPdf(input, { downscaleImages: true, downscaleImagesDpi: 72 });
    expect(qpdfCheck(result.data).status).toBe(0);
    const after = await imagesByName(result.data);
    expect([...after.keys()].sort()).toEqual(images.map(([name]) => name).sort());

    // Tasks in arrival order are the images in object order (the repeat is not sent again).
    images.forEach(([name, rgb], index) => {
      const image = after.get(name)!;
      const task = repeat && name === 'again' ? 1 : index + 1;
      const kept = Buffer.from(image.contents).equals(Buffer.from(before.get(name)!.contents));
      // An image answered "stays", and one whose helper failed (redone on this thread, which has no decoder in Node), keeps its data.
      if (nulls.includes(task) || failOn.includes(task)) expect(kept, name).toBe(true);
      // Without a failure every other image is replaced; after one, those not yet sent may stay as well.
      else if (failOn.length === 0) expect(kept, name).toBe(false);
      if (kept) return;
      // A replaced image shows its own picture, never another's.
      expect([image.width, image.height], name).toEqual([595, 425]);
      const mean = meanRgb(image.contents);
      for (let c = 0; c < 3; c++) expect(Math.abs(mean[c] - rgb[c]), `${name} channel ${c}`).toBeLessThan(6);
    });
  });
});
