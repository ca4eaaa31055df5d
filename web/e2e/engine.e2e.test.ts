// The engine facade in Chromium, against the real built worker chunk.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { afterAll, beforeAll, expect, test } from 'vitest';
import type { Browser, Page, Worker as PageWorker } from 'playwright-core';
import { launchBrowser } from './support/browser';
import { serveExport, type StaticServer } from './support/server';
import {
  HARNESS_OUT_DIR,
  openEngineHarness,
  processInHarness,
  runInHarness,
  type HarnessBlob,
} from './support/engineHarness';
import { checkPdf, makePdf, widthsOf } from '../tests/engine/helpers';

let server: StaticServer;
let browser: Browser;
let workerUrl = '';

beforeAll(async () => {
  server = await serveExport(HARNESS_OUT_DIR);
  browser = await launchBrowser();
});

afterAll(async () => {
  await browser?.close();
  await server?.close();
});

const pdfFile = async (widths: number[], name = 'in.pdf') => ({ name, type: 'application/pdf', bytes: await makePdf(widths) });

/** Starts the engine worker with a page count and records, inside it, each message it posts and what it transferred. */
async function startRecordedWorker(page: Page): Promise<PageWorker> {
  const started = page.waitForEvent('worker');
  const count = await runInHarness<number>(page, [await pdfFile([100, 100])], '(engine, files) => engine.countPages(files[0])');
  expect(count).toBe(2);
  const worker = await started;
  await worker.evaluate(() => {
    const scope = self as unknown as {
      postMessage: (message: unknown, transfer?: ArrayBuffer[]) => void;
      __answers: Recorded[];
    };
    type Recorded = { before: number[]; after: number[]; progress?: unknown; partsFrom?: number };
    const original = scope.postMessage.bind(scope);
    scope.__answers = [];
    scope.postMessage = (message, transfer = []) => {
      const before = transfer.map((b) => b.byteLength);
      const data = message as { progress?: unknown; from?: number; parts?: unknown[] };
      original(message, transfer);
      scope.__answers.push({ before, after: transfer.map((b) => b.byteLength), progress: data.progress, partsFrom: data.parts ? data.from : undefined });
    };
  });
  return worker;
}

interface RecordedMessage {
  before: number[];
  after: number[];
  progress?: { unit: string; current: number; total: number };
  /** For a message of streamed split parts: the index of its first part. */
  partsFrom?: number;
}

const answers = (worker: PageWorker) => worker.evaluate(() => (self as unknown as { __answers: RecordedMessage[] }).__answers);

test('the built worker chunk runs merge and split, reports their progress; result buffers (split parts as they are made) arrive transferred', async () => {
  const { page, consoleLines } = await openEngineHarness(browser, server.url);
  const worker = await startRecordedWorker(page);
  workerUrl = worker.url();
  expect(workerUrl).toMatch(/\/_next\/static\/chunks\/[^/]+\.js$/);

  const merged = await processInHarness<HarnessBlob>(page, 'merge', [await pdfFile([101, 102]), await pdfFile([201])], {
    addPageDividers: true,
  });
  expect(merged.type).toBe('application/pdf');
  expect(widthsOf(checkPdf(merged.bytes))).toEqual([101, 102, 595, 201]);

  const parts = await processInHarness<HarnessBlob[]>(page, 'split', [await pdfFile([1, 2, 3, 4, 5].map((n) => 100 + n))], {
    pagesPerFile: 2,
  });
  expect(parts.map((p) => widthsOf(checkPdf(p.bytes)))).toEqual([[101, 102], [103, 104], [105]]);

  const recorded = await answers(worker);
  // Parts go out in batches as they are made (how many per batch depends on the time
  // each takes), between the progress messages; the split's answer then holds none.
  const streamed = recorded.filter((m) => m.partsFrom !== undefined);
  expect(recorded.filter((m) => m.partsFrom === undefined).map((m) => m.progress ?? 'answer')).toEqual([
    { unit: 'file', current: 1, total: 2 },
    { unit: 'file', current: 2, total: 2 },
    'answer',
    { unit: 'part', current: 1, total: 3 },
    { unit: 'part', current: 2, total: 3 },
    { unit: 'part', current: 3, total: 3 },
    'answer',
  ]);
  expect(recorded.at(-2)!.partsFrom).toBeDefined();
  expect(streamed.map((m) => m.partsFrom)).toEqual(streamed.map((_, i) => streamed.slice(0, i).reduce((sum, m) => sum + m.before.length, 0)));
  expect(streamed.flatMap((m) => m.before)).toEqual(parts.map((p) => p.bytes.length));
  const [mergeAnswer, splitAnswer] = recorded.filter((m) => !m.progress && m.partsFrom === undefined);
  expect(mergeAnswer.before).toEqual([merged.bytes.length]);
  expect(splitAnswer.before).toEqual([]);
  for (const answer of recorded) expect(answer.after.every((length) => length === 0)).toBe(true); // detached: transferred
  expect(consoleLines.filter((line) => /falling back|PDF Worker error/.test(line))).toEqual([]);
  await page.close();
});

test('every page operation is reachable through the facade and runs in the worker', async () => {
  const { page, consoleLines } = await openEngineHarness(browser, server.url);
  const three = await pdfFile([101, 102, 103]);
  const cases = [
    { mode: 'extract', options: { pagesToExtract: [3, 1, 3] }, widths: [101, 103, 103], rotation: [0, 0, 0] },
    { mode: 'reorder', options: { pageOrder: [3, 1] }, widths: [103, 101], rotation: [0, 0] },
    { mode: 'rotate', options: { pagesToRotate: [2], rotationDegrees: -90 }, widths: [101, 102, 103], rotation: [0, 270, 0] },
    { mode: 'crop', options: { pagesToCrop: [1], cropMargins: { left: 11, right: 10 } }, widths: [80, 102, 103], rotation: [0, 0, 0] },
  ];
  for (const { mode, options, widths, rotation } of cases) {
    const result = await processInHarness<HarnessBlob>(page, mode, [three], options);
    const checked = checkPdf(result.bytes);
    expect([mode, widthsOf(checked), checked.pages.map((p) => p.rotation)]).toEqual([mode, widths, rotation]);
  }
  expect(consoleLines.filter((line) => /falling back|PDF Worker error/.test(line))).toEqual([]);
  await page.close();
});

test('a worker script that fails to load: every run completes on the main thread, later runs try a new worker', async () => {
  expect(workerUrl).not.toBe('');
  const { page, consoleLines } = await openEngineHarness(browser, server.url);
  let workerLoads = 0;
  await page.route(workerUrl, (route) => {
    workerLoads += 1;
    return route.fulfill({ status: 404, body: 'missing' });
  });
  const merged = await processInHarness<HarnessBlob>(page, 'merge', [await pdfFile([101]), await pdfFile([202])]);
  expect(widthsOf(checkPdf(merged.bytes))).toEqual([101, 202]);
  const count = await runInHarness<number>(page, [await pdfFile([1, 2, 3])], '(engine, files) => engine.countPages(files[0])');
  expect(count).toBe(3);
  const rotated = await processInHarness<HarnessBlob>(page, 'rotate', [await pdfFile([101, 102])], { pagesToRotate: [2] });
  expect(checkPdf(rotated.bytes).pages.map((p) => p.rotation)).toEqual([0, 90]);
  expect(consoleLines.filter((l) => l.includes('Worker merge failed, falling back to main thread'))).toHaveLength(1);
  expect(consoleLines.filter((l) => l.includes('Worker rotate failed, falling back to main thread'))).toHaveLength(1);
  expect(consoleLines.some((l) => l.startsWith('error: PDF Worker error:'))).toBe(true);
  expect(workerLoads).toBe(3);
  await page.close();
});

test('images to PDF in the worker: a WebP is converted; a damaged TIFF fails with its name and reason', async () => {
  const { page, consoleLines } = await openEngineHarness(browser, server.url);
  const made = await runInHarness<{ pdf: HarnessBlob; tiffError: string }>(
    page,
    [],
    `async (engine) => {
      const canvas = new OffscreenCanvas(40, 30);
      const ctx = canvas.getContext('2d');
      ctx.fillStyle = '#00ff00';
      ctx.fillRect(0, 0, 40, 30);
      const webpBlob = await canvas.convertToBlob({ type: 'image/webp' });
      if (webpBlob.type !== 'image/webp') throw new Error('this browser cannot encode WebP');
      const webp = new File([webpBlob], 'green.webp', { type: 'image/webp' });
      const pdf = (await engine.processPdf('imagesToPdf', [webp], { pageSize: 'auto' })).blob;
      const tiffBytes = new Uint8Array([0x49, 0x49, 0x2a, 0x00, 8, 0, 0, 0, 0, 0]);
      const tiff = new File([tiffBytes], 'scan.tif', { type: 'image/tiff' });
      const tiffError = await engine.processPdf('imagesToPdf', [tiff]).then(() => 'no error', (e) => e.message);
      return { pdf, tiffError };
    }`,
  );
  const checked = checkPdf(made.pdf.bytes);
  expect(checked.pages.map((p) => [p.width, p.height])).toEqual([[40, 30]]);
  expect(made.tiffError).toBe('Failed to convert images to PDF: scan.tif: the TIFF image is damaged');
  // The engine in the worker answered the TIFF's failure: final, no second run on the main thread.
  expect(consoleLines.filter((l) => l.includes('Worker imagesToPdf failed'))).toHaveLength(0);
  await page.close();
});

test('failures name the file with a plain reason, once: encrypted merge input, password-protected and damaged PDFs to images', async () => {
  const { page, consoleLines } = await openEngineHarness(browser, server.url);
  const dir = mkdtempSync(join(tmpdir(), 'engine-e2e-'));
  let locked: Uint8Array;
  try {
    writeFileSync(join(dir, 'in.pdf'), await makePdf([101, 102]));
    execFileSync('qpdf', ['--encrypt', 'user', 'owner', '256', '--', join(dir, 'in.pdf'), join(dir, 'locked.pdf')]);
    locked = new Uint8Array(readFileSync(join(dir, 'locked.pdf')));
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
  const lockedFile = { name: 'contract.pdf', type: 'application/pdf', bytes: locked };
  const failure = (mode: string, files: { name: string; type: string; bytes: Uint8Array }[]) =>
    processInHarness(page, mode, files).then(
      () => 'no error',
      (error: Error) => error.message,
    );
  expect(await failure('merge', [await pdfFile([100]), lockedFile])).toBe('Failed to merge PDFs: contract.pdf: the PDF is password-protected');
  expect(await failure('pdfToImages', [lockedFile])).toBe('Failed to convert PDF to images: contract.pdf: the PDF is password-protected');
  // Encrypted with an owner password only: the renderer could draw it, but it is refused like everywhere else.
  const ownerOnly = { name: 'contract.pdf', type: 'application/pdf', bytes: new Uint8Array(readFileSync(new URL('../tests/fixtures/owner-only-rc4-128-restricted.pdf', import.meta.url))) };
  expect(await failure('pdfToImages', [ownerOnly])).toBe('Failed to convert PDF to images: contract.pdf: the PDF is password-protected');
  expect(await failure('split', [ownerOnly])).toBe('Failed to split PDF: contract.pdf: the PDF is password-protected');
  const notes = { name: 'notes.pdf', type: 'application/pdf', bytes: new TextEncoder().encode('just some notes, not a PDF') };
  expect(await failure('pdfToImages', [notes])).toBe('Failed to convert PDF to images: notes.pdf: the file is damaged or is not a PDF');
  expect(await failure('compress', [notes])).toBe('Failed to compress PDF: notes.pdf: the file is damaged or is not a PDF');
  expect(consoleLines.filter((line) => /falling back|PDF Worker error/.test(line))).toEqual([]);
  await page.close();
});

test('re-saved Ghostscript files keep whole Flate data: Chromium inflates their content streams', async () => {
  const { page } = await openEngineHarness(browser, server.url);
  const dir = mkdtempSync(join(tmpdir(), 'engine-e2e-'));
  try {
    for (const name of ['ghostscript-flate-ends-0a.pdf', 'ghostscript-flate-ends-0d.pdf']) {
      const bytes = new Uint8Array(readFileSync(new URL(`../tests/fixtures/${name}`, import.meta.url)));
      const out = await processInHarness<HarnessBlob>(page, 'rotate', [{ name, type: 'application/pdf', bytes }], {
        pagesToRotate: [1],
      });
      const file = join(dir, name);
      writeFileSync(file, out.bytes);
      const pages = execFileSync('qpdf', ['--show-pages', file], { encoding: 'utf8' });
      const content = /content:\s+(\d+) 0 R/.exec(pages)![1];
      const raw = execFileSync('qpdf', [`--show-object=${content}`, '--raw-stream-data', file]);
      const inflated = await runInHarness<string>(
        page,
        [{ name: 'stream.bin', bytes: new Uint8Array(raw) }],
        `async (engine, files) => {
          const stream = files[0].stream().pipeThrough(new DecompressionStream('deflate'));
          return new TextDecoder().decode(await new Response(stream).arrayBuffer());
        }`,
      );
      expect(inflated).toContain('Orvane test page');
    }
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
  await page.close();
});
