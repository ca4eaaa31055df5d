// Does the page stay responsive? The workspace in Chromium, driven like a user:
//   1. compress: 20 scanned PDFs of ~3 MB queued at once (all live previews),
//      then the run that reuses the finished previews;
//   2. extract: 5 of those files queued at once, until every page grid is drawn.
// A PerformanceObserver for long tasks records every main-thread task over
// 50 ms; the renderer processes' resident memory is sampled every 250 ms.
// Printed per case: the longest task and the peak memory, against the goal
// (no task over 200 ms) and against the same cases on a peer export measured
// in the same run: BENCH_PEER_OUT names an export folder of an earlier build
// (e.g. main's web/out); without it the peer is this export's own page-drawn
// thumbnails and page-side blob copies, measured in the engine harness.
// Run from web/ after `npm run build`: npx vite-node ../bench/main-thread-long-tasks.bench.ts
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import jpeg from 'jpeg-js';
import { PDFDocument, StandardFonts, concatTransformationMatrix, drawObject, popGraphicsState, pushGraphicsState } from 'pdf-lib';
import type { CDPSession, Page } from 'playwright-core';
import setupHarness from '../web/e2e/support/harness-setup';
import { launchBrowser } from '../web/e2e/support/browser';
import { OUT_DIR, serveExport } from '../web/e2e/support/server';
import { HARNESS_OUT_DIR, openEngineHarness, runInHarness } from '../web/e2e/support/engineHarness';
import { operationRoute } from '../web/lib/i18n/routes';

const FILES = Number(process.env.BENCH_FILES ?? 20);
const GRID_FILES = 5;
const PAGES = Number(process.env.BENCH_PAGES ?? 12);
const GOAL_MS = 200;
const MB = 1024 * 1024;

// ---------------------------------------------------------------------------
// Inputs: scans of 12 pages, each page its own copy of a ~250 KB JPEG
// ---------------------------------------------------------------------------

function scanPixels(width: number, height: number, seed: number): Uint8Array {
  const data = new Uint8Array(width * height * 4);
  let s = seed;
  for (let y = 0; y < height; y++) {
    for (let x = 0; x < width; x++) {
      s = (s * 1103515245 + 12345) & 0x7fffffff;
      const grain = ((s >> 16) % 41) - 20;
      const line = (y % 28) < 3 && x > 120 && x < width - 120 && ((x >> 5) + seed) % 7 !== 0 ? -150 : 0;
      const i = (y * width + x) * 4;
      const paper = 238 + 10 * Math.sin((x + seed * 31) / 300) + grain + line;
      data[i] = Math.max(0, Math.min(255, paper));
      data[i + 1] = Math.max(0, Math.min(255, paper - 4));
      data[i + 2] = Math.max(0, Math.min(255, paper - 12 + 20 * Math.sin(y / 200)));
      data[i + 3] = 255;
    }
  }
  return data;
}

async function scanPdfs(count: number): Promise<Uint8Array[]> {
  const width = 1240;
  const height = 1754;
  const pictures = [1, 2, 3, 4].map((seed) => jpeg.encode({ data: scanPixels(width, height, seed), width, height }, 45).data);
  const out: Uint8Array[] = [];
  for (let f = 0; f < count; f++) {
    const doc = await PDFDocument.create();
    const font = await doc.embedFont(StandardFonts.Helvetica);
    for (let p = 0; p < PAGES; p++) {
      const page = doc.addPage([595, 842]);
      // A separate image object per page, as a scanner writes it.
      const image = await doc.embedJpg(pictures[(p + f) % pictures.length]);
      const name = page.node.newXObject('Scan', image.ref);
      page.pushOperators(pushGraphicsState(), concatTransformationMatrix(595, 0, 0, 842, 0, 0), drawObject(name), popGraphicsState());
      page.drawText(`File ${f + 1}, page ${p + 1}`, { x: 40, y: 40, size: 14, font });
    }
    out.push(await doc.save());
  }
  return out;
}

// ---------------------------------------------------------------------------
// Measuring
// ---------------------------------------------------------------------------

const LONG_TASK_OBSERVER = `
  window.__longTasks = [];
  try {
    new PerformanceObserver((list) => {
      for (const entry of list.getEntries()) window.__longTasks.push({ start: entry.startTime, duration: entry.duration });
    }).observe({ type: 'longtask', buffered: true });
  } catch (error) {}
`;

/** Resident memory of the renderer processes (the page and its workers), in bytes. */
async function rendererMemory(cdp: CDPSession): Promise<number> {
  let processInfo: { type: string; id: number }[];
  try {
    ({ processInfo } = (await cdp.send('SystemInfo.getProcessInfo')) as { processInfo: { type: string; id: number }[] });
  } catch (error) {
    console.warn('memory sample failed:', error instanceof Error ? error.message.split('\n')[0] : error);
    return 0;
  }
  let total = 0;
  for (const info of processInfo) {
    if (info.type !== 'renderer') continue;
    try {
      const status = readFileSync(`/proc/${info.id}/status`, 'utf8');
      const kb = Number(/VmRSS:\s+(\d+)/.exec(status)?.[1] ?? 0);
      total += kb * 1024;
    } catch {
      // the process ended meanwhile
    }
  }
  return total;
}

interface Measured {
  longestMs: number;
  tasksOverGoal: number;
  peakBytes: number;
  seconds: number;
}

/** Runs `act` until `done` holds; answers the longest main-thread task in that window and the peak memory. */
async function measure(label: string, page: Page, cdp: CDPSession, act: () => Promise<void>, done: () => Promise<void>): Promise<Measured> {
  const start = await page.evaluate(() => performance.now());
  let peak = await rendererMemory(cdp);
  let sampling = true;
  const sampler = (async () => {
    while (sampling) {
      peak = Math.max(peak, await rendererMemory(cdp));
      await new Promise((resolve) => setTimeout(resolve, 250));
    }
  })();
  const t0 = Date.now();
  console.log(`  ${label}…`);
  await act();
  await done();
  const seconds = (Date.now() - t0) / 1000;
  sampling = false;
  await sampler;
  const end = await page.evaluate(() => performance.now());
  const tasks = await page.evaluate(
    ([from, to]) =>
      ((window as unknown as { __longTasks: { start: number; duration: number }[] }).__longTasks ?? []).filter(
        (task) => task.start >= from && task.start <= to,
      ),
    [start, end],
  );
  for (const task of tasks.filter((t) => t.duration > GOAL_MS)) {
    console.log(`    task of ${task.duration.toFixed(0)} ms, ${((task.start - start) / 1000).toFixed(1)} s into ${label}`);
  }
  return {
    longestMs: tasks.reduce((max, task) => Math.max(max, task.duration), 0),
    tasksOverGoal: tasks.filter((task) => task.duration > GOAL_MS).length,
    peakBytes: peak,
    seconds,
  };
}

// The inputs as files on disk (the browser takes at most 50 MB of files from memory).
let scratch = '';
const asFiles = (bytes: Uint8Array[], prefix: string) =>
  bytes.map((b, i) => {
    const path = join(scratch, `${prefix}-${String(i + 1).padStart(2, '0')}.pdf`);
    writeFileSync(path, b);
    return path;
  });

/**
 * Starts a browser of its own for one case, so the memory of one case is not
 * counted in the next, and opens the workspace page of `path` there.
 */
async function withWorkspace<T>(url: string, body: (page: Page, cdp: CDPSession) => Promise<T>): Promise<T> {
  const browser = await launchBrowser();
  try {
    const context = await browser.newContext({ acceptDownloads: true, viewport: { width: 1280, height: 900 } });
    const page = await context.newPage();
    await page.addInitScript(LONG_TASK_OBSERVER);
    await page.goto(url);
    await page.waitForFunction(() => document.documentElement.dataset.ready === 'true', undefined, { timeout: 120_000 });
    await page.waitForSelector('#pdf-processor');
    return await body(page, await browser.newBrowserCDPSession());
  } finally {
    await browser.close();
  }
}

type Cases = { previews: Measured; run: Measured; grids: Measured };

const allImagesShown = (page: Page, count: number) =>
  page
    .waitForFunction(
      (n) => Array.from(document.querySelectorAll('img')).filter((img) => img.src.startsWith('data:image/png') && img.complete).length >= n,
      count,
      { timeout: 0, polling: 500 },
    )
    .then(() => undefined);

/** The three cases on one export. */
async function workspaceCases(root: string, scans: Uint8Array[], all: Uint8Array[]): Promise<Cases> {
  console.log(`export ${root}`);
  const server = await serveExport(root);
  try {
    // Compress: every preview, then the run reusing them.
    const { previews, run } = await withWorkspace(`${server.url}${operationRoute('en', 'compress')}/`, async (page, cdp) => {
      const previews = await measure(
        'previews',
        page,
        cdp,
        () => page.setInputFiles('[data-testid=file-input]', asFiles(scans, 'scan')),
        () =>
          page
            .waitForFunction(
              (n) =>
                document.querySelectorAll(
                  '[data-testid=compression-preview][data-status=ready],[data-testid=compression-preview][data-status=error]',
                ).length === n,
              scans.length,
              { timeout: 0, polling: 500 },
            )
            .then(() => undefined),
      );
      const run = await measure(
        'run',
        page,
        cdp,
        () => page.click('[data-testid=run-button]'),
        () => page.waitForSelector('[role=dialog][data-status=success],[role=dialog][data-status=error]', { timeout: 0 }).then(() => undefined),
      );
      return { previews, run };
    });

    // Page grids of five files: a grid of up to 20 pages per file and each file's picture in the queue.
    const gridFiles = all.slice(0, GRID_FILES);
    const grids = await withWorkspace(`${server.url}${operationRoute('en', 'extract')}/`, (page, cdp) =>
      measure(
        'page grids',
        page,
        cdp,
        () => page.setInputFiles('[data-testid=file-input]', asFiles(gridFiles, 'grid')),
        () => allImagesShown(page, gridFiles.length * (Math.min(PAGES, 20) + 1)),
      ),
    );
    return { previews, run, grids };
  } finally {
    await server.close();
  }
}

/** Without an earlier export: this build's page-side paths (thumbnails drawn on the page, blobs copied there). */
async function pagePathPeer(scans: Uint8Array[]): Promise<Partial<Cases>> {
  setupHarness();
  const server = await serveExport(HARNESS_OUT_DIR);
  const browser = await launchBrowser();
  try {
    const { page } = await openEngineHarness(browser, server.url);
    await page.evaluate(LONG_TASK_OBSERVER);
    const cdp = await page.context().browser()!.newBrowserCDPSession();
    const files = scans.slice(0, GRID_FILES).map((bytes, i) => ({ name: `grid-${i + 1}.pdf`, type: 'application/pdf', bytes }));
    const drawn = await measure(
      'page grids drawn on the page',
      page,
      cdp,
      () =>
        runInHarness(
          page,
          files,
          `async (engine, files) => {
            for (const file of files) for (let p = 1; p <= ${Math.min(PAGES, 20)}; p++) await window.orvanePageRender.renderPageThumbnail(file, p, 160);
            return true;
          }`,
        ).then(() => undefined),
      async () => undefined,
    );
    return { grids: drawn };
  } finally {
    await browser.close();
    await server.close();
  }
}

function row(name: string, ours: Measured, peer?: Measured) {
  const ms = (m?: Measured) => (m ? `${m.longestMs.toFixed(0)} ms` : '—');
  const mem = (m?: Measured) => (m ? `${(m.peakBytes / MB).toFixed(0)} MB` : '—');
  const verdict = ours.longestMs <= GOAL_MS ? 'meets' : 'misses';
  const ratio = peer && peer.longestMs > 0 ? `${(ours.longestMs / peer.longestMs).toFixed(2)}x` : '—';
  console.log(
    `${name.padEnd(30)}${ms(ours).padStart(10)}${String(ours.tasksOverGoal).padStart(8)}${mem(ours).padStart(10)}${ours.seconds.toFixed(1).padStart(8)}s` +
      `${ms(peer).padStart(10)}${(peer ? String(peer.tasksOverGoal) : '—').padStart(8)}${mem(peer).padStart(10)}${(peer ? `${peer.seconds.toFixed(1)}s` : '—').padStart(9)}` +
      `${ratio.padStart(9)}  ${verdict} ${GOAL_MS} ms`,
  );
}

async function main() {
  const scans = await scanPdfs(Math.max(FILES, GRID_FILES));
  const sizes = scans.map((s) => s.length / MB);
  console.log(`${FILES} scans of ${PAGES} pages, ${Math.min(...sizes).toFixed(1)}–${Math.max(...sizes).toFixed(1)} MB each`);
  scratch = mkdtempSync(join(tmpdir(), 'orvane-long-tasks-'));
  try {
    const ours = await workspaceCases(OUT_DIR, scans.slice(0, FILES), scans);
    const peerOut = process.env.BENCH_PEER_OUT;
    const peer: Partial<Cases> = peerOut ? await workspaceCases(peerOut, scans.slice(0, FILES), scans) : await pagePathPeer(scans);
    console.log(
      `\nLongest main-thread task, tasks over ${GOAL_MS} ms, peak renderer memory (RSS) and wall time; ` +
        `peer: ${peerOut ? `the export in ${peerOut}` : 'thumbnails drawn on the page (engine harness)'}`,
    );
    console.log(
      `${'case'.padEnd(30)}${'longest'.padStart(10)}${'>goal'.padStart(8)}${'peak'.padStart(10)}${'time'.padStart(9)}` +
        `${'peer'.padStart(10)}${'>goal'.padStart(8)}${'peak'.padStart(10)}${'time'.padStart(9)}${'ratio'.padStart(9)}`,
    );
    row(`previews of ${FILES} files`, ours.previews, peer.previews);
    row(`run reusing ${FILES} previews`, ours.run, peer.run);
    row(`page grids of ${GRID_FILES} files`, ours.grids, peer.grids);
  } finally {
    rmSync(scratch, { recursive: true, force: true });
  }
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
