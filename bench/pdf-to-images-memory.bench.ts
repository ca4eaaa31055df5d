// Peak memory of PDF to images: the engine's export (pdf.js in the engine
// worker, in Chromium, through processPdf) of a long text-and-image document
// into one ZIP archive and into separate files, against poppler's
// `pdftoppm -png` on the same file in the same run. Memory is the proportional
// set size (PSS) summed over every Chromium process, sampled every 50 ms; ours
// is reported over the idle baseline of the harness page, next to the size of
// what the export produced, with each export's time and the renderer's
// shared-memory regions after it (where Chromium keeps copies of the pictures
// drawn on canvases). Goal: peak over baseline at most the output's own size
// plus a few pages.
// Run from web/ after `npm run build`: npx vite-node ../bench/pdf-to-images-memory.bench.ts
// BENCH_PAGES (default 80) and BENCH_DPI (default 200) set the document and resolution.
import { spawn } from 'node:child_process';
import { mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import setupHarness from '../web/e2e/support/harness-setup';
import { launchBrowser } from '../web/e2e/support/browser';
import { serveExport } from '../web/e2e/support/server';
import { HARNESS_OUT_DIR, openEngineHarness, runInHarness } from '../web/e2e/support/engineHarness';
import { textAndImagePdf } from '../web/e2e/support/renderFixtures';

const PAGES = Number(process.env.BENCH_PAGES ?? 80);
const DPI = Number(process.env.BENCH_DPI ?? 200);
const MiB = 2 ** 20;

/** Every process below `root` (children, grandchildren, ...). */
function descendants(root: number): number[] {
  const children = new Map<number, number[]>();
  for (const entry of readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      const stat = readFileSync(`/proc/${entry}/stat`, 'utf8');
      const ppid = Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]);
      const list = children.get(ppid) ?? [];
      list.push(Number(entry));
      children.set(ppid, list);
    } catch {
      // the process ended meanwhile
    }
  }
  const found: number[] = [];
  const walk = (pid: number) => {
    for (const child of children.get(pid) ?? []) {
      found.push(child);
      walk(child);
    }
  };
  walk(root);
  return found;
}

/** Proportional set size of a process in bytes; 0 once it has ended. */
function pss(pid: number): number {
  try {
    const match = /^Pss:\s+(\d+) kB/m.exec(readFileSync(`/proc/${pid}/smaps_rollup`, 'utf8'));
    return match ? Number(match[1]) * 1024 : 0;
  } catch {
    return 0;
  }
}

/** Chromium's process kind from its command line: browser, renderer, gpu-process, utility... */
function kindOf(pid: number): string {
  try {
    const cmdline = readFileSync(`/proc/${pid}/cmdline`, 'utf8');
    return /--type=([a-z-]+)/.exec(cmdline)?.[1] ?? 'browser';
  } catch {
    return 'gone';
  }
}

/**
 * PSS of a process's shared-memory regions (memfd mappings). In the renderer
 * these are not script memory: Chromium keeps copies of the images drawn on
 * canvases there, up to a cap of its own.
 */
function sharedRegionPss(pid: number): number {
  let text: string;
  try {
    text = readFileSync(`/proc/${pid}/smaps`, 'utf8');
  } catch {
    return 0;
  }
  let shared = false;
  let total = 0;
  for (const line of text.split('\n')) {
    if (/^[0-9a-f]+-[0-9a-f]+ /.test(line)) shared = line.includes('/memfd:');
    else if (shared) {
      const match = /^Pss:\s+(\d+) kB/.exec(line);
      if (match) total += Number(match[1]) * 1024;
    }
  }
  return total;
}

/** Samples the summed PSS of a set of processes until stopped; answers the peak and its split by process kind. */
function sampler(pids: () => number[]): { stop: () => { peak: number; byKind: Record<string, number> } } {
  let peak = 0;
  let byKind: Record<string, number> = {};
  const sample = () => {
    const kinds: Record<string, number> = {};
    let total = 0;
    for (const pid of pids()) {
      const bytes = pss(pid);
      total += bytes;
      const kind = kindOf(pid);
      kinds[kind] = (kinds[kind] ?? 0) + bytes;
    }
    if (total > peak) {
      peak = total;
      byKind = kinds;
    }
  };
  sample();
  const timer = setInterval(sample, 50);
  return {
    stop: () => {
      clearInterval(timer);
      sample();
      return { peak, byKind };
    },
  };
}

async function pdftoppmPeak(pdfPath: string, outDir: string): Promise<{ peak: number; bytes: number }> {
  rmSync(outDir, { recursive: true, force: true });
  mkdirSync(outDir);
  const child = spawn('pdftoppm', ['-r', String(DPI), '-png', pdfPath, join(outDir, 'page')], { stdio: 'ignore' });
  const watch = sampler(() => (child.pid ? [child.pid] : []));
  await new Promise<void>((resolve, reject) => {
    child.on('exit', (code) => (code === 0 ? resolve() : reject(new Error(`pdftoppm exited with ${code}`))));
  });
  const { peak } = watch.stop();
  const bytes = readdirSync(outDir).reduce((sum, name) => sum + statSync(join(outDir, name)).size, 0);
  return { peak, bytes };
}

const mib = (bytes: number) => `${(bytes / MiB).toFixed(1)} MiB`;

/** One export in a fresh browser: the peak over the idle harness page, and what was made. */
async function measureExport(
  serverUrl: string,
  bytes: Uint8Array,
  bundleAsZip: boolean,
): Promise<{ output: number; largestPage: number; peakOver: number; byKind: Record<string, number>; seconds: number; sharedAfter: number }> {
  const browser = await launchBrowser();
  try {
    const { page } = await openEngineHarness(browser, serverUrl);
    const chromium = () => descendants(process.pid).filter((pid) => kindOf(pid) !== 'gone' && !readFileSync(`/proc/${pid}/cmdline`, 'utf8').startsWith('pdftoppm'));
    // Hand the document to the page once, outside the measurement.
    await runInHarness(page, [{ name: 'bench.pdf', type: 'application/pdf', bytes }], `async (engine, files) => { window.__benchFile = files[0]; }`);
    // A warm-up export loads the renderer and the ZIP library; the page is then idle.
    await runInHarness(page, [], `(engine) => engine.processPdf('pdfToImages', [window.__benchFile], { imageRenderDpi: 36, bundleAsZip: ${bundleAsZip} }).then(() => null)`);
    await new Promise((resolve) => setTimeout(resolve, 2000));
    const idle = sampler(chromium).stop();
    const renderers = () => chromium().filter((pid) => kindOf(pid) === 'renderer');
    const sharedIdle = renderers().reduce((sum, pid) => sum + sharedRegionPss(pid), 0);
    const started = Date.now();
    const watch = sampler(chromium);
    const sizes = await runInHarness<{ output: number; largestPage: number; count: number }>(
      page,
      [],
      `async (engine) => {
        const result = await engine.processPdf('pdfToImages', [window.__benchFile], { imageRenderDpi: ${DPI}, bundleAsZip: ${bundleAsZip} });
        window.__benchResult = result; // kept, as the workspace keeps it for "Download again"
        const files = result.kind === 'zip' ? [] : result.files;
        const output = result.kind === 'zip' ? result.blob.size : files.reduce((sum, f) => sum + f.blob.size, 0);
        return { output, largestPage: Math.max(0, ...files.map((f) => f.blob.size)), count: result.imageCount };
      }`,
    );
    const seconds = (Date.now() - started) / 1000;
    const { peak, byKind } = watch.stop();
    const sharedAfter = renderers().reduce((sum, pid) => sum + sharedRegionPss(pid), 0) - sharedIdle;
    if (sizes.count !== PAGES) throw new Error(`expected ${PAGES} images, got ${sizes.count}`);
    for (const [kind, value] of Object.entries(idle.byKind)) byKind[kind] = (byKind[kind] ?? 0) - value;
    return { output: sizes.output, largestPage: sizes.largestPage, peakOver: peak - idle.peak, byKind, seconds, sharedAfter };
  } finally {
    await browser.close();
  }
}

async function main() {
  setupHarness();
  const bytes = await textAndImagePdf(PAGES);
  const dir = mkdtempSync(join(tmpdir(), 'orvane-bench-mem-'));
  const server = await serveExport(HARNESS_OUT_DIR);
  try {
    const pdfPath = join(dir, 'in.pdf');
    writeFileSync(pdfPath, bytes);
    const files = await measureExport(server.url, bytes, false);
    const zip = await measureExport(server.url, bytes, true);
    const peer = await pdftoppmPeak(pdfPath, join(dir, 'out'));
    const rows = [
      { name: 'one ZIP archive', ...zip },
      { name: 'separate files', ...files },
    ];
    const largestPage = files.largestPage;
    console.log(`\nPDF to PNG at ${DPI} dpi, ${PAGES} text-and-image pages (${(bytes.length / 1e6).toFixed(1)} MB): peak memory (PSS, all Chromium processes)`);
    console.log(`${'export'.padEnd(18)}${'output'.padStart(12)}${'peak over idle'.padStart(18)}${'÷ output'.padStart(10)}${'pdftoppm peak'.padStart(16)}${'ours ÷ peer'.padStart(13)}`);
    for (const row of rows) {
      console.log(
        `${row.name.padEnd(18)}${mib(row.output).padStart(12)}${mib(row.peakOver).padStart(18)}${(row.peakOver / row.output).toFixed(2).padStart(9)}x${mib(peer.peak).padStart(16)}${(row.peakOver / peer.peak).toFixed(1).padStart(12)}x`,
      );
      console.log(`  at the peak, over idle: ${Object.entries(row.byKind).map(([kind, value]) => `${kind} ${mib(value)}`).join(', ')}`);
      console.log(`  export ${row.seconds.toFixed(1)} s; renderer's shared-memory regions after it: ${mib(row.sharedAfter)} over idle`);
    }
    const canvas = Math.ceil((612 * DPI) / 72) * Math.ceil((792 * DPI) / 72) * 4;
    console.log(`largest page image ${mib(largestPage)}; one page's canvas ${mib(canvas)}; pdftoppm wrote ${mib(peer.bytes)} of PNG files`);
    console.log(`goal: peak over idle ≤ output + a few pages (output + 4 × largest page = ${mib(zip.output + 4 * largestPage)})`);
  } finally {
    await server.close();
    rmSync(dir, { recursive: true, force: true });
  }
}

main().catch((error) => {
  console.error(error);
  process.exitCode = 1;
});
