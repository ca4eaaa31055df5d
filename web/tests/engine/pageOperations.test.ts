import { describe, expect, test, vi } from 'vitest';
import { PDFDocument, PDFName } from 'pdf-lib';
import {
  extractPages,
  getPageCount,
  getPageDisplaySize,
  mergePdfs,
  normalizePagesPerFile,
  HAND_OUT_BYTES,
  HAND_OUT_EVERY_MS,
  PARTS_PER_HAND_OUT,
  reorderPages,
  rotatePages,
  splitPdf,
} from '@/lib/engine/pageOperations';
import { PAUSE_SHARE, normalizeRotation, pauseEvery, yieldToEventLoop } from '@/lib/engine/pdfDocument';
import { WORKER_LONGEST_PAUSE_MS, WORKER_PAUSE_MS } from '@/lib/engine/pdfEngine';
import { cropPages } from '@/lib/engine/crop';
import { captureConsole, checkPdf, fixture, makePdf, pageWidths, widthsOf } from './helpers';

const asFile = (bytes: Uint8Array, name = 'in.pdf') => new File([bytes as Uint8Array<ArrayBuffer>], name, { type: 'application/pdf' });
const emptyPdf = async () => (await PDFDocument.create()).save({ addDefaultPage: false });

describe('mergePdfs', () => {
  test('one input is answered unchanged, dividers and metadata not applied', async () => {
    const bytes = await makePdf([100, 200]);
    const options = { addPageDividers: true, metadata: { title: 'T' } };
    const fromFile = await mergePdfs([asFile(bytes)], options);
    expect(Buffer.from(fromFile).equals(Buffer.from(bytes))).toBe(true);
    const fromBytes = await mergePdfs([bytes], options);
    expect(Buffer.from(fromBytes).equals(Buffer.from(bytes))).toBe(true);
    expect(fromBytes.buffer).not.toBe(bytes.buffer); // a copy, not the caller's buffer
  });

  test('inputs in order with an A4 divider between inputs and none at the end', async () => {
    const out = await mergePdfs([await makePdf([100]), asFile(await makePdf([200, 210])), await makePdf([300])], {
      addPageDividers: true,
    });
    const checked = checkPdf(out);
    expect(widthsOf(checked)).toEqual([100, 595, 200, 210, 595, 300]);
    expect(checked.pages[1].boxes.MediaBox).toEqual([0, 0, 595.28, 841.89]);
    expect(checked.pages[4].height).toBeCloseTo(841.89, 2);
  });

  test('without dividers, pages follow the input order', async () => {
    const out = await mergePdfs([await makePdf([300, 310]), await makePdf([100])]);
    expect(widthsOf(checkPdf(out))).toEqual([300, 310, 100]);
  });

  test('metadata: only non-empty fields are written; keywords stored as given', async () => {
    const out = await mergePdfs([await makePdf([100]), await makePdf([200])], {
      metadata: { title: '', author: 'Ann Author', subject: 'Sub', keywords: 'alpha, beta' },
    });
    const { info } = checkPdf(out);
    expect(info.Author).toBe('Ann Author');
    expect(info.Subject).toBe('Sub');
    expect(info.Keywords).toBe('alpha, beta');
    expect(info.Title).toBeUndefined();
  });

  test('two documents without pages give one blank A4 page', async () => {
    const out = await mergePdfs([await emptyPdf(), await emptyPdf()]);
    const checked = checkPdf(out);
    expect(checked.pages).toHaveLength(1);
    expect(widthsOf(checked)).toEqual([595]);
  });

  describe('inputs are read ahead of their turn, failures still name the input in order', () => {
    /** A file whose reading fails, as a file removed after it was chosen. */
    const unreadable = (name: string) => {
      const file = asFile(new Uint8Array(16), name);
      Object.defineProperty(file, 'arrayBuffer', { value: () => Promise.reject(new Error('the file could not be read')) });
      return file;
    };
    const damaged = (name: string) => asFile(new Uint8Array(Buffer.from('not a PDF at all')), name);

    test.each([
      { inputs: () => [makePdf([100]), damaged('b.pdf'), unreadable('c.pdf')], named: 'b.pdf' },
      { inputs: () => [unreadable('a.pdf'), damaged('b.pdf')], named: 'a.pdf' },
      { inputs: () => [makePdf([100]), makePdf([200]), makePdf([300]), makePdf([400]), unreadable('e.pdf')], named: 'e.pdf' },
    ])('the failure names $named', async ({ inputs, named }) => {
      const files = await Promise.all(inputs());
      const { error } = await captureConsole('error', () => mergePdfs(files));
      expect(error?.message).toMatch(new RegExp(`^Failed to merge PDFs: ${named.replace('.', '\\.')}: `));
    });

    test('more inputs than are read ahead merge in order', async () => {
      const widths = [101, 102, 103, 104, 105, 106, 107, 108, 109];
      const out = await mergePdfs(await Promise.all(widths.map(async (w) => asFile(await makePdf([w])))));
      expect(widthsOf(checkPdf(out))).toEqual(widths);
    });
  });

  test('a document with object streams merges with one from another producer', async () => {
    const out = await mergePdfs([fixture('variant-objstm-manpages.pdf'), fixture('geometry-mixed-sizes-rotate.pdf')]);
    expect(checkPdf(out).pages).toHaveLength(79);
  });
});

describe('splitPdf', () => {
  test.each([
    { pagesPerFile: 2, parts: [2, 2, 1] },
    { pagesPerFile: undefined, parts: [1, 1, 1, 1, 1] },
    { pagesPerFile: 0, parts: [1, 1, 1, 1, 1] },
    { pagesPerFile: Number.NaN, parts: [1, 1, 1, 1, 1] },
    { pagesPerFile: -3, parts: [1, 1, 1, 1, 1] },
    { pagesPerFile: 2.7, parts: [2, 2, 1] },
    { pagesPerFile: 5, parts: [5] },
    { pagesPerFile: 99, parts: [5] },
  ])('pagesPerFile $pagesPerFile gives parts of $parts pages', async ({ pagesPerFile, parts }) => {
    const out = await splitPdf(asFile(await makePdf([101, 102, 103, 104, 105])), { pagesPerFile });
    const checked = out.map(checkPdf);
    expect(checked.map((c) => c.pages.length)).toEqual(parts);
    expect(checked.flatMap(widthsOf)).toEqual([101, 102, 103, 104, 105]);
  });

  test.each([
    { pages: 3, perFile: 1, clockStep: 0, batches: [3] },
    { pages: 2 * PARTS_PER_HAND_OUT + 5, perFile: 1, clockStep: 0, batches: [PARTS_PER_HAND_OUT, PARTS_PER_HAND_OUT, 5] },
    { pages: 2 * PARTS_PER_HAND_OUT + 1, perFile: 2, clockStep: 0, batches: [PARTS_PER_HAND_OUT, 1] },
    // Slow parts go out on their own, without waiting for a full batch.
    { pages: 4, perFile: 1, clockStep: HAND_OUT_EVERY_MS, batches: [1, 1, 1, 1] },
  ])('with a parts listener, $pages pages by $perFile (clock step $clockStep ms) come in batches of $batches and nothing is answered', async ({ pages, perFile, clockStep, batches }) => {
    const widths = Array.from({ length: pages }, (_, i) => 100 + i);
    const heard: { from: number; parts: Uint8Array[] }[] = [];
    let clock = 0;
    const now = vi.spyOn(Date, 'now').mockImplementation(() => (clock += clockStep));
    try {
      const answer = await splitPdf(await makePdf(widths), { pagesPerFile: perFile }, undefined, (from, parts) => heard.push({ from, parts }));
      expect(answer).toEqual([]);
    } finally {
      now.mockRestore();
    }
    expect(heard.map((b) => b.parts.length)).toEqual(batches);
    expect(heard.map((b) => b.from)).toEqual(batches.map((_, i) => batches.slice(0, i).reduce((a, b) => a + b, 0)));
    expect(await Promise.all(heard.flatMap((b) => b.parts).map(pageWidths))).toEqual(
      Array.from({ length: Math.ceil(pages / perFile) }, (_, i) => widths.slice(i * perFile, (i + 1) * perFile)),
    );
  });

  test('with a parts listener, big parts go out once a batch holds HAND_OUT_BYTES, before it has PARTS_PER_HAND_OUT', async () => {
    // Four pages whose content is a little over a third of the bound each: three parts pass it.
    const doc = await PDFDocument.create();
    const filler = new Uint8Array(Math.ceil(HAND_OUT_BYTES / 3)).fill(0x20);
    for (let i = 0; i < 4; i++) {
      const page = doc.addPage([100 + i, 100]);
      page.node.set(PDFName.of('Contents'), doc.context.register(doc.context.stream(filler)));
    }
    const heard: Uint8Array[][] = [];
    const now = vi.spyOn(Date, 'now').mockImplementation(() => 0);
    try {
      await splitPdf(await doc.save({ useObjectStreams: false }), { pagesPerFile: 1 }, undefined, (_from, parts) => heard.push(parts));
    } finally {
      now.mockRestore();
    }
    expect(heard.map((batch) => batch.length)).toEqual([3, 1]);
    expect(await Promise.all(heard.flat().map(pageWidths))).toEqual([[100], [101], [102], [103]]);
  });

  test('a document without pages gives an empty list', async () => {
    await expect(splitPdf(await emptyPdf())).resolves.toEqual([]);
  });

  test('a document with object streams splits into valid parts', async () => {
    const out = await splitPdf(fixture('variant-objstm-manpages.pdf'), { pagesPerFile: 30 });
    expect(out.map((part) => checkPdf(part).pages.length)).toEqual([30, 30, 9]);
  });

  test('normalizePagesPerFile makes any value a whole number of at least 1', () => {
    expect([undefined, 0, -1, 0.5, 1.9, 3, Infinity, Number.NaN, '4'].map(normalizePagesPerFile)).toEqual([
      1, 1, 1, 1, 1, 3, 1, 1, 1,
    ]);
  });
});

describe('pauses between items', () => {
  test('a pause is not a timer and lets a message queued before it run first', async () => {
    vi.useFakeTimers();
    try {
      const order: string[] = [];
      const channel = new MessageChannel();
      channel.port1.onmessage = () => order.push('other request');
      channel.port2.postMessage(null);
      // With fake timers a timer-based pause would never end.
      await yieldToEventLoop().then(() => order.push('pause over'));
      channel.port1.close();
      expect(order).toEqual(['other request', 'pause over']);
    } finally {
      vi.useRealTimers();
    }
  });

  test('a pause every so often pauses the first time, goes straight on within the interval, and pauses again after it', async () => {
    let clock = 1000;
    const now = vi.spyOn(Date, 'now').mockImplementation(() => clock);
    try {
      const pause = pauseEvery(10);
      const order: string[] = [];
      // Whether a message queued just before the pause ran before the pause was over.
      const pausedFor = async () => {
        order.length = 0;
        const channel = new MessageChannel();
        channel.port1.onmessage = () => order.push('message');
        channel.port2.postMessage(null);
        await pause();
        order.push('pause over');
        await new Promise((resolve) => setTimeout(resolve, 5));
        channel.port1.close();
        return order[0] === 'message';
      };
      expect(await pausedFor()).toBe(true);
      clock += 9;
      expect(await pausedFor()).toBe(false);
      clock += 10;
      expect(await pausedFor()).toBe(true);
    } finally {
      now.mockRestore();
    }
  });

  test.each([
    // A pause that takes `took` ms sets the next interval to took / PAUSE_SHARE, within [interval, longest].
    { interval: 10, longest: 100, took: 2, next: 2 / PAUSE_SHARE },
    { interval: 10, longest: 100, took: 0, next: 10 },
    { interval: 10, longest: 100, took: 30, next: 100 },
    { interval: 10, longest: undefined, took: 5, next: 10 },
    { interval: 0, longest: 16, took: 0, next: 0 },
    { interval: 0, longest: 16, took: 2, next: 16 },
  ])('pauseEvery($interval, $longest) after a pause of $took ms pauses again after $next ms', async ({ interval, longest, took, next }) => {
    let clock = 1000;
    const now = vi.spyOn(Date, 'now').mockImplementation(() => clock);
    try {
      const pause = pauseEvery(interval, longest);
      // Whether the pause let a message queued before it run; that message takes `cost` ms of the clock.
      const paused = async (cost: number) => {
        let ran = false;
        const channel = new MessageChannel();
        channel.port1.onmessage = () => {
          ran = true;
          clock += cost;
        };
        channel.port2.postMessage(null);
        await pause();
        const pausedNow = ran;
        await new Promise((resolve) => setTimeout(resolve, 5));
        channel.port1.close();
        return pausedNow;
      };
      // The message that ran during the first pause is what the pause took; the second one ran
      // after it (no pause) and must not move the clock.
      expect(await paused(took)).toBe(true);
      if (next > 0) {
        clock += next - 1;
        let ranInside = false;
        const channel = new MessageChannel();
        channel.port1.onmessage = () => {
          ranInside = true;
        };
        channel.port2.postMessage(null);
        await pause();
        const pausedEarly = ranInside;
        await new Promise((resolve) => setTimeout(resolve, 5));
        channel.port1.close();
        expect(pausedEarly).toBe(false);
        clock += 1;
      }
      expect(await paused(0)).toBe(true);
    } finally {
      now.mockRestore();
    }
  });

  test('split runs its pause before each part; the worker\'s split pauses at most every WORKER_PAUSE_MS', async () => {
    let pauses = 0;
    const parts = await splitPdf(await makePdf([101, 102, 103, 104]), { pagesPerFile: 1 }, undefined, undefined, async () => {
      pauses++;
    });
    expect(parts).toHaveLength(4);
    expect(pauses).toBe(4);
    expect(WORKER_PAUSE_MS).toBeGreaterThan(0);
    expect(WORKER_PAUSE_MS).toBeLessThanOrEqual(50);
    // However long a pause takes, a cancel is heard within a fraction of a second.
    expect(WORKER_LONGEST_PAUSE_MS).toBeGreaterThanOrEqual(WORKER_PAUSE_MS);
    expect(WORKER_LONGEST_PAUSE_MS).toBeLessThanOrEqual(200);
  });

  test('split still pauses before each part: other work runs while it goes on', async () => {
    const bytes = await makePdf([101, 102, 103, 104, 105, 106]);
    let ticks = 0;
    let running = true;
    const channel = new MessageChannel();
    channel.port1.onmessage = () => {
      ticks += 1;
      if (running) channel.port2.postMessage(null);
    };
    channel.port2.postMessage(null);
    const parts = await splitPdf(bytes, { pagesPerFile: 1 });
    running = false;
    channel.port1.close();
    expect(parts).toHaveLength(6);
    expect(ticks).toBeGreaterThanOrEqual(5);
  });
});

describe('extractPages and reorderPages', () => {
  test.each([
    { run: extractPages, pages: [3, 1, 3], widths: [101, 103, 103] },
    { run: extractPages, pages: [2, 1.5, 2.0001, 4], widths: [102] },
    { run: reorderPages, pages: [3, 1], widths: [103, 101] },
    { run: reorderPages, pages: [2, 2, 0, 9, 1], widths: [102, 102, 101] },
  ])('$run.name $pages gives widths $widths', async ({ run, pages, widths }) => {
    const out = await run(asFile(await makePdf([101, 102, 103])), pages);
    expect(widthsOf(checkPdf(out))).toEqual(widths);
  });

  test.each([
    { run: extractPages, preserve: undefined, title: 'Report' },
    { run: reorderPages, preserve: true, title: 'Report' },
    { run: extractPages, preserve: false, title: undefined },
    { run: reorderPages, preserve: false, title: undefined },
  ])('$run.name with preserveMetadata $preserve copies title $title', async ({ run, preserve, title }) => {
    const source = await makePdf([101, 102], { title: 'Report', author: 'Ann', subject: 'S' });
    const { info } = checkPdf(await run(source, [2, 1], { preserveMetadata: preserve }));
    expect(info.Title).toBe(title);
    expect(info.Author).toBe(title ? 'Ann' : undefined);
    expect(info.Subject).toBe(title ? 'S' : undefined);
  });
});

describe('rotatePages', () => {
  test.each([
    { name: 'inherited 270 + 180 on page 2 only', opts: { inheritedRotate: 270 }, pages: [2], deg: 180, rot: [270, 90, 270] },
    { name: 'repeated page rotates once', opts: {}, pages: [2, 2], deg: 90, rot: [0, 90, 0] },
    { name: '-90 without /Rotate gives 270', opts: {}, pages: [1], deg: -90, rot: [270, 0, 0] },
    { name: 'own /Rotate -90 + 90 gives 0', opts: { pageRotate: { 0: -90 } }, pages: [1, 3], deg: 90, rot: [0, 0, 90] },
    { name: 'out-of-range and fractional pages ignored', opts: {}, pages: [0, 1.5, 3, 7], deg: 450, rot: [0, 0, 90] },
  ])('$name', async ({ opts, pages, deg, rot }) => {
    const out = await rotatePages(await makePdf([101, 102, 103], opts), pages, deg);
    const checked = checkPdf(out);
    expect(checked.pages.map((p) => p.rotation)).toEqual(rot);
    expect(widthsOf(checked)).toEqual([101, 102, 103]);
  });

  test('the rotated page gets its own /Rotate; the others still inherit', async () => {
    const out = await rotatePages(await makePdf([101, 102], { inheritedRotate: 270 }), [1], 90);
    const doc = await PDFDocument.load(out);
    const own = doc.getPages().map((p) => p.node.get(doc.context.obj('Rotate') as never));
    expect(own[0]?.toString()).toBe('0');
    expect(own[1]).toBeUndefined();
  });

  test('real inherited attributes: only the chosen page changes', async () => {
    const out = await rotatePages(fixture('geometry-inherited-attrs.pdf'), [4], 90);
    const checked = checkPdf(out);
    expect(checked.pages.map((p) => p.rotation)).toEqual([90, 0, 90, 270, 180, 270]);
    expect(widthsOf(checked)).toEqual([612, 612, 595, 523, 380, 523]);
  });

  test.each([
    { preserveMetadata: undefined, producer: /pdf-lib/ },
    { preserveMetadata: false, producer: /^make-corpus/ },
  ])('preserveMetadata $preserveMetadata: producer $producer', async ({ preserveMetadata, producer }) => {
    const out = await rotatePages(fixture('geometry-mixed-sizes-rotate.pdf'), [1], 90, { preserveMetadata });
    expect(checkPdf(out).info.Producer).toMatch(producer);
  });

  test('metadata is applied', async () => {
    const out = await rotatePages(await makePdf([101]), [1], 90, { metadata: { title: 'Turned', author: '' } });
    expect(checkPdf(out).info.Title).toBe('Turned');
  });

  test('normalizeRotation', () => {
    expect([0, 90, 450, -90, -450, 360, 270 + 180].map(normalizeRotation)).toEqual([0, 90, 90, 270, 270, 0, 90]);
    expect(() => normalizeRotation(45 + 90)).toThrow('Invalid rotation angle: 135');
    expect(() => normalizeRotation(22.5)).toThrow('Invalid rotation angle: 22.5');
  });
});

describe('failures: prefix, cause and console line', () => {
  const three = () => makePdf([101, 102, 103]);
  test.each([
    { name: 'merge nothing', run: async () => mergePdfs([]), message: 'Failed to merge PDFs: No files to merge', line: 'Error merging PDFs:' },
    { name: 'extract nothing', run: async () => extractPages(await three(), []), message: 'Failed to extract pages: No pages to extract', line: 'Error extracting pages:' },
    { name: 'extract [0, 7]', run: async () => extractPages(await three(), [0, 7]), message: 'Failed to extract pages: No valid page numbers provided', line: 'Error extracting pages:' },
    { name: 'reorder nothing', run: async () => reorderPages(await three(), []), message: 'Failed to reorder pages: No page order provided', line: 'Error reordering pages:' },
    { name: 'reorder [9]', run: async () => reorderPages(await three(), [9]), message: 'Failed to reorder pages: No valid page numbers in order', line: 'Error reordering pages:' },
    { name: 'rotate nothing', run: async () => rotatePages(await three(), []), message: 'Failed to rotate pages: No pages to rotate', line: 'Error rotating pages:' },
    { name: 'rotate [9]', run: async () => rotatePages(await three(), [9]), message: 'Failed to rotate pages: No valid page numbers provided', line: 'Error rotating pages:' },
    { name: 'rotate by 45', run: async () => rotatePages(await three(), [1], 45), message: 'Failed to rotate pages: Invalid rotation angle: 45', line: 'Error rotating pages:' },
    { name: 'rotate 45 + 90', run: async () => rotatePages(await makePdf([101], { pageRotate: { 0: 45 } }), [1], 90), message: 'Failed to rotate pages: Invalid rotation angle: 135', line: 'Error rotating pages:' },
  ])('$name', async ({ run, message, line }) => {
    const { lines, error } = await captureConsole('error', run);
    expect(error?.message).toBe(message);
    expect(lines).toHaveLength(1);
    expect(lines[0][0]).toBe(line);
  });

  const operations: { op: string; run: (input: File) => Promise<unknown>; prefix: string }[] = [
    { op: 'merge', run: async (input) => mergePdfs([await makePdf([100]), input]), prefix: 'Failed to merge PDFs: ' },
    { op: 'split', run: (input) => splitPdf(input), prefix: 'Failed to split PDF: ' },
    { op: 'extract', run: (input) => extractPages(input, [1]), prefix: 'Failed to extract pages: ' },
    { op: 'reorder', run: (input) => reorderPages(input, [1]), prefix: 'Failed to reorder pages: ' },
    { op: 'rotate', run: (input) => rotatePages(input, [1]), prefix: 'Failed to rotate pages: ' },
    { op: 'crop', run: (input) => cropPages(input, [1], { cropMargins: { top: 5 } }), prefix: 'Failed to crop pages: ' },
  ];

  test.each(operations)('$op refuses an encrypted document, naming the file, and writes nothing', async ({ run, prefix }) => {
    const input = asFile(fixture('owner-only-rc4-128-restricted.pdf'), 'contract.pdf');
    const { error, result } = await captureConsole('error', () => run(input));
    expect(result).toBeUndefined();
    expect(error?.message).toBe(`${prefix}contract.pdf: the PDF is password-protected`);
  });

  test.each(operations)('$op fails on damaged, empty and non-PDF files with a plain reason', async ({ run, prefix }) => {
    const inputs: [string, Uint8Array][] = [
      ['truncated-60pct-classic-xref.pdf', fixture('truncated-60pct-classic-xref.pdf')],
      ['empty-0-bytes.pdf', fixture('empty-0-bytes.pdf')],
      ['photo.pdf', fixture('photo-exif-orientation-6.jpg')],
    ];
    for (const [name, bytes] of inputs) {
      const { error, lines } = await captureConsole('error', () => run(asFile(bytes, name)));
      expect(error?.message).toBe(`${prefix}${name}: the file is damaged or is not a PDF`);
      expect(lines).toHaveLength(1); // the raw cause goes to the console
    }
  });
});

describe('getPageCount and getPageDisplaySize', () => {
  test.each([
    { name: 'object streams', bytes: () => fixture('variant-objstm-manpages.pdf'), count: 69, logged: false },
    { name: 'encrypted (counted, not written)', bytes: () => fixture('owner-only-rc4-128-restricted.pdf'), count: 12, logged: false },
    { name: 'an image', bytes: () => fixture('photo-exif-orientation-6.jpg'), count: 0, logged: true },
    { name: 'empty file', bytes: () => fixture('empty-0-bytes.pdf'), count: 0, logged: true },
    { name: 'truncated', bytes: () => fixture('truncated-60pct-classic-xref.pdf'), count: 0, logged: true },
  ])('page count of $name is $count', async ({ bytes, count, logged }) => {
    const { lines, result } = await captureConsole('error', () => getPageCount(asFile(bytes())));
    expect(result).toBe(count);
    expect(lines.map((l) => l[0])).toEqual(logged ? ['Error getting page count:'] : []);
  });

  test.each([
    { page: 1, size: { width: 792, height: 612 } },
    { page: 0, size: { width: 792, height: 612 } },
    { page: 2, size: { width: 200, height: 500 } },
    { page: 3, size: { width: 500, height: 300 } },
    { page: 99, size: { width: 500, height: 300 } },
  ])('display size of page $page', async ({ page, size }) => {
    const doc = await PDFDocument.create();
    doc.addPage([612, 792]).setRotation({ type: 'degrees', angle: 90 } as never);
    doc.addPage([200, 500]).setRotation({ type: 'degrees', angle: 180 } as never);
    doc.addPage([300, 500]).setRotation({ type: 'degrees', angle: -90 } as never);
    await expect(getPageDisplaySize(await doc.save(), page)).resolves.toEqual(size);
  });

  test('display size reads an inherited media box and rotation', async () => {
    await expect(getPageDisplaySize(fixture('geometry-inherited-attrs.pdf'), 1)).resolves.toEqual({ width: 792, height: 612 });
  });

  test.each([
    { name: 'offset crop box', page: 1, crop: null, size: { width: 512, height: 692 } },
    { name: 'offset crop box with /Rotate 90', page: 4, crop: null, size: { width: 462, height: 345 } },
    { name: 'crop box reaching outside the media box', page: 1, crop: [-50, -50, 200, 300], size: { width: 200, height: 300 } },
    { name: 'crop box with its corners swapped', page: 1, crop: [250, 350, 50, 50], size: { width: 200, height: 300 } },
    { name: 'crop box beside the media box', page: 1, crop: [400, 0, 500, 100], size: { width: 300, height: 400 } },
  ])('display size is the visible box: $name', async ({ page, crop, size }) => {
    let bytes: Uint8Array = fixture('geometry-cropbox-offset.pdf');
    if (crop) {
      const doc = await PDFDocument.create();
      doc.addPage([300, 400]).node.set(PDFName.of('CropBox'), doc.context.obj(crop));
      bytes = await doc.save();
    }
    await expect(getPageDisplaySize(bytes, page)).resolves.toEqual(size);
  });

  test('display size lets the library error through', async () => {
    await expect(getPageDisplaySize(fixture('empty-0-bytes.pdf'), 1)).rejects.toThrow();
  });
});
