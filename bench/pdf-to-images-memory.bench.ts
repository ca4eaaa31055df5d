// Peak memory of PDF to images: the engine's export (pdf.js in the engine
// worker, through processPdf) of a long text-and-image document into one ZIP
// archive and into separate files, in each web view the engine runs in
// (WebKitGTK, the shell's, and Chromium; BENCH_RUNTIMES), against poppler's
// `pdftoppm -png` on the same file in the same run. Every export runs in a
// fresh web view on the harness page of the bench server (bench/webview.ts).
// Memory is the proportional set size (PSS) summed over the web view's
// processes, sampled every 50 ms: for WebKitGTK the driver program and the
// WebKit processes it starts (not Xvfb nor xvfb-run's shell), for Chromium
// every Chromium process. The figure judged is its part not backed by files
// (anonymous and shared memory): the share of library code in PSS moves as
// other programs on the machine map the same libraries or stop, by tens of MiB
// while another web view starts or ends; the whole PSS is printed beside it.
// Ours is reported over the idle baseline of the harness page, split by process kind, next to the size of what the export
// produced, with each export's time and what grew in each process by kind of
// mapping (shared memory, heap, other anonymous memory) at about the peak and
// after the export. Goal: peak over baseline at most the output's own size
// plus a few pages.
// Run from web/ after `npm run build:harness` (and `make build` for the WebKitGTK
// driver; BUILD_DIR selects another desktop build):
//   npx vite-node ../bench/pdf-to-images-memory.bench.ts
// BENCH_PAGES (default 80) and BENCH_DPI (default 200) set the document and resolution.
import { spawn } from 'node:child_process';
import { mkdirSync, mkdtempSync, readdirSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { textAndImagePdf } from '../web/e2e/support/renderFixtures';
import {
  chromiumKind,
  descendants,
  executableName,
  regionPss,
  sampler,
  type RegionKind,
} from './support/processMemory';
import { openWebView, wantedRuntimes, type RuntimeName, type WebView } from './webview';

const PAGES = Number(process.env.BENCH_PAGES ?? 80);
const DPI = Number(process.env.BENCH_DPI ?? 200);
const MiB = 2 ** 20;
const log = (text: string) => process.stderr.write(`${text}\n`);
const mib = (bytes: number) => `${(bytes / MiB).toFixed(1)} MiB`;

/** The processes of a web view and the kind of each, as its row splits the peak. */
interface ViewProcesses {
  pids(): number[];
  kindOf(pid: number): string;
}

/**
 * WebKitGTK: the driver program and everything below it (web, network and any
 * other WebKit process), by executable name; xvfb-run's shell and Xvfb are left out.
 * Chromium: every process, by its --type.
 */
function viewProcesses(view: WebView): ViewProcesses {
  if (view.name === 'Chromium') return { pids: () => [view.pid, ...descendants(view.pid)], kindOf: chromiumKind };
  return {
    pids: () => {
      const driver = descendants(view.pid).find((pid) => executableName(pid) === 'orvane-bench-webview');
      return driver ? [driver, ...descendants(driver)] : [];
    },
    kindOf: (pid) => (executableName(pid) === 'orvane-bench-webview' ? 'driver' : executableName(pid)),
  };
}

type Regions = Record<string, Record<RegionKind, number>>;

/** PSS by process kind and kind of mapping. */
function regionsByKind(processes: ViewProcesses): Regions {
  const out: Regions = {};
  for (const pid of processes.pids()) {
    const kind = processes.kindOf(pid);
    const regions = regionPss(pid);
    const into = (out[kind] ??= { shared: 0, heap: 0, anonymous: 0, file: 0 });
    for (const [region, bytes] of Object.entries(regions) as [RegionKind, number][]) into[region] += bytes;
  }
  return out;
}

const total = (regions: Regions) => Object.values(regions).reduce((sum, r) => sum + r.shared + r.heap + r.anonymous + r.file, 0);

/** `after` over `before`, per process kind and mapping, leaving out what moved by less than 1 MiB. */
function regionsOver(after: Regions, before: Regions): string {
  const parts: string[] = [];
  for (const [kind, regions] of Object.entries(after)) {
    const grown = (Object.entries(regions) as [RegionKind, number][])
      .map(([region, bytes]) => [region, bytes - (before[kind]?.[region] ?? 0)] as const)
      .filter(([, bytes]) => Math.abs(bytes) >= MiB)
      .map(([region, bytes]) => `${region} ${mib(bytes)}`);
    if (grown.length > 0) parts.push(`${kind}: ${grown.join(', ')}`);
  }
  return parts.join('; ') || 'nothing';
}

/**
 * The mappings of the web view's processes read every 250 ms (a full smaps read
 * is too slow for the 50 ms sampler); the reading with the largest sum is kept,
 * a picture of what holds the memory near the peak.
 */
function regionWatch(processes: ViewProcesses): { stop: () => Regions } {
  let best: Regions = {};
  let bestTotal = -1;
  const read = () => {
    const regions = regionsByKind(processes);
    const sum = total(regions);
    if (sum > bestTotal) {
      bestTotal = sum;
      best = regions;
    }
  };
  const timer = setInterval(read, 250);
  return {
    stop: () => {
      clearInterval(timer);
      return best;
    },
  };
}

async function pdftoppmPeak(pdfPath: string, outDir: string): Promise<{ peak: number; pss: number; bytes: number }> {
  rmSync(outDir, { recursive: true, force: true });
  mkdirSync(outDir);
  const child = spawn('pdftoppm', ['-r', String(DPI), '-png', pdfPath, join(outDir, 'page')], { stdio: 'ignore' });
  const watch = sampler(() => (child.pid ? [child.pid] : []), () => 'pdftoppm');
  await new Promise<void>((resolve, reject) => {
    child.on('exit', (code) => (code === 0 ? resolve() : reject(new Error(`pdftoppm exited with ${code}`))));
  });
  const { own, pss } = watch.stop();
  const bytes = readdirSync(outDir).reduce((sum, name) => sum + statSync(join(outDir, name)).size, 0);
  return { peak: own.peak, pss: pss.peak, bytes };
}

interface Measured {
  output: number;
  largestPage: number;
  /** The peak over idle of the memory not backed by files, split by process kind. */
  peakOver: number;
  byKind: Record<string, number>;
  /** The peak over idle of all PSS, library code included. */
  pssOver: number;
  seconds: number;
  nearPeak: string;
  after: string;
}

/** One export in a fresh web view: the peak over the idle harness page, and what was made. */
async function measureExport(runtime: RuntimeName, bytes: Uint8Array, bundleAsZip: boolean): Promise<Measured> {
  const view = await openWebView(runtime);
  try {
    const processes = viewProcesses(view);
    // The document reaches the page once, outside the measurement, and stays there as a file.
    await view.run(`async (engine, inputs) => { window.__benchFile = new File([inputs.bench], 'bench.pdf', { type: 'application/pdf' }); }`, [
      { key: 'bench', bytes },
    ]);
    // A warm-up export loads the renderer and the ZIP library; the page is then idle.
    await view.run(`(engine) => engine.processPdf('pdfToImages', [window.__benchFile], { imageRenderDpi: 36, bundleAsZip: ${bundleAsZip} }).then(() => null)`);
    await new Promise((resolve) => setTimeout(resolve, 2000));
    const idle = sampler(processes.pids, processes.kindOf).stop();
    const idleRegions = regionsByKind(processes);
    const watch = sampler(processes.pids, processes.kindOf);
    const regions = regionWatch(processes);
    const sizes = await view.run<{ output: number; largestPage: number; count: number; ms: number }>(
      `async (engine) => {
        const started = performance.now();
        const result = await engine.processPdf('pdfToImages', [window.__benchFile], { imageRenderDpi: ${DPI}, bundleAsZip: ${bundleAsZip} });
        const ms = performance.now() - started;
        window.__benchResult = result; // kept, as the workspace keeps it for "Download again"
        const files = result.kind === 'zip' ? [] : result.files;
        const output = result.kind === 'zip' ? result.blob.size : files.reduce((sum, f) => sum + f.blob.size, 0);
        return { output, largestPage: Math.max(0, ...files.map((f) => f.blob.size)), count: result.imageCount, ms };
      }`,
    );
    const peaks = watch.stop();
    const byKind = peaks.own.byKind;
    const nearPeak = regionsOver(regions.stop(), idleRegions);
    const after = regionsOver(regionsByKind(processes), idleRegions);
    if (sizes.count !== PAGES) throw new Error(`${runtime}: expected ${PAGES} images, got ${sizes.count}`);
    if (!(sizes.output > 0)) throw new Error(`${runtime}: the export made no bytes`);
    for (const [kind, value] of Object.entries(idle.own.byKind)) byKind[kind] = (byKind[kind] ?? 0) - value;
    return {
      output: sizes.output,
      largestPage: sizes.largestPage,
      peakOver: peaks.own.peak - idle.own.peak,
      byKind,
      pssOver: peaks.pss.peak - idle.pss.peak,
      seconds: sizes.ms / 1000,
      nearPeak,
      after,
    };
  } finally {
    await view.close();
  }
}

async function main() {
  const bytes = await textAndImagePdf(PAGES);
  const dir = mkdtempSync(join(tmpdir(), 'orvane-bench-mem-'));
  try {
    const pdfPath = join(dir, 'in.pdf');
    writeFileSync(pdfPath, bytes);
    const rows: ({ runtime: RuntimeName; name: string } & Measured)[] = [];
    for (const runtime of wantedRuntimes()) {
      for (const bundleAsZip of [false, true]) {
        const name = bundleAsZip ? 'one ZIP archive' : 'separate files';
        log(`${runtime}: ${name} …`);
        rows.push({ runtime, name, ...(await measureExport(runtime, bytes, bundleAsZip)) });
      }
    }
    const peer = await pdftoppmPeak(pdfPath, join(dir, 'out'));
    console.log(
      `\nPDF to PNG at ${DPI} dpi, ${PAGES} text-and-image pages (${(bytes.length / 1e6).toFixed(1)} MB): peak memory over the idle page, PSS summed over the web view's processes`,
    );
    console.log('(own: anonymous and shared memory, the part not backed by files; all: with library code, whose share moves with other programs)');
    console.log(
      `${'web view'.padEnd(11)}${'export'.padEnd(17)}${'output'.padStart(11)}${'own over idle'.padStart(15)}${'÷ output'.padStart(10)}${'goal'.padStart(11)}${'all over idle'.padStart(15)}${'pdftoppm own'.padStart(14)}${'ours ÷ peer'.padStart(13)}`,
    );
    for (const row of rows) {
      // A few pages: the largest page image of the same view's separate-files export.
      const largestPage = Math.max(...rows.filter((r) => r.runtime === row.runtime).map((r) => r.largestPage));
      const goal = row.output + 4 * largestPage;
      console.log(
        `${row.runtime.padEnd(11)}${row.name.padEnd(17)}${mib(row.output).padStart(11)}${mib(row.peakOver).padStart(15)}${(row.peakOver / row.output).toFixed(2).padStart(9)}x${mib(goal).padStart(11)}${mib(row.pssOver).padStart(15)}${mib(peer.peak).padStart(14)}${(row.peakOver / peer.peak).toFixed(1).padStart(12)}x`,
      );
      console.log(`  own at the peak, over idle: ${Object.entries(row.byKind).map(([kind, value]) => `${kind} ${mib(value)}`).join(', ')}`);
      console.log(`  export ${row.seconds.toFixed(1)} s; ${row.peakOver <= goal ? 'within' : 'over'} the goal (output + 4 largest pages)`);
      console.log(`  grown by mapping near the peak: ${row.nearPeak}`);
      console.log(`  grown by mapping after the export: ${row.after}`);
    }
    const canvas = Math.ceil((612 * DPI) / 72) * Math.ceil((792 * DPI) / 72) * 4;
    console.log(`one page's canvas ${mib(canvas)}; pdftoppm wrote ${mib(peer.bytes)} of PNG files (its peak PSS in all ${mib(peer.pss)})`);
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
}

main().catch((error) => {
  console.error(error);
  process.exitCode = 1;
});
