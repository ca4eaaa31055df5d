// End to end in the real window: the shell (its test build, which injects a page
// script) under xvfb-run, the workspace driven like a user (files added, Run
// pressed) and timed from the press to the dialog's "ready", which the page shows
// only once every output is saved in the download folder. Peers in the same run,
// interleaved: qpdf on the same files, and `cp` of the same bytes for the hand-over.
// Inputs made at bench time: a JPEG scan (img2pdf) and groff manuals.
// Settings: BENCH_RUNS (pairs, default 3), BENCH_SCAN_PAGES (default 100, about
// 150 MB: a 300 MB merge takes the web process past 3 GB), BENCH_HANDOVER_PAGES (the
// scan handed over alone, default 200, about 300 MB),
// BENCH_BIG_MANUAL_PAGES (default 2053), BENCH_SPLIT_PAGES (default 1115),
// BENCH_INPUTS (a folder that keeps the inputs for the next run).
import { execFileSync, spawn } from 'node:child_process';
import { createReadStream, existsSync, mkdirSync, mkdtempSync, readdirSync, rmSync, statSync } from 'node:fs';
import { createServer, type IncomingMessage, type ServerResponse } from 'node:http';
import { tmpdir } from 'node:os';
import { basename, join, resolve } from 'node:path';
import { firstPages, groffManual, jpegScan, pageCount } from './realInputs';
import { interleave, report } from './table';

const RUNS = Number(process.env.BENCH_RUNS ?? 3);
const SCAN_PAGES = Number(process.env.BENCH_SCAN_PAGES ?? 100);
const HANDOVER_PAGES = Number(process.env.BENCH_HANDOVER_PAGES ?? 200);
const BIG_MANUAL_PAGES = Number(process.env.BENCH_BIG_MANUAL_PAGES ?? 2053);
const SPLIT_PAGES = Number(process.env.BENCH_SPLIT_PAGES ?? 1115);
const build = resolve(process.env.BUILD_DIR ?? '../desktop/build');  // run from web/, as every bench
const log = (text: string) => console.log(`[window-delivery] ${text}`);
const ms = (start: bigint) => Number(process.hrtime.bigint() - start) / 1e6;

/** A scan of `pages` pages: the JPEG pages of a 10-page img2pdf scan, repeated. */
function bigScan(text: string, dir: string, pages: number): string {
  const out = join(dir, `scan-${pages}.pdf`);
  if (existsSync(out)) return out;
  jpegScan(text, dir, 10, 3);
  const raster = join(dir, 'jpeg-raster');
  const jpegs = readdirSync(raster).filter((f) => f.endsWith('.jpg')).sort().map((f) => join(raster, f));
  const list = Array.from({ length: pages }, (_, i) => jpegs[i % jpegs.length]);
  execFileSync('img2pdf', ['--pagesize', 'A4', '-o', out, ...list]);
  return out;
}

interface Job {
  id: number;
  route: string;
  action: 'run' | 'save';
  files: string[];
}

/** The page's side: fetches jobs from the bench server and reports back. */
function pageScript(origin: string): string {
  return `(() => {
  if (window.top !== window || !location.href.startsWith('orvane://localhost/')) return;
  const server = ${JSON.stringify(origin)};
  const tell = (event) => fetch(server + '/event', { method: 'POST', body: JSON.stringify(event) });
  const until = (test) => new Promise((resolve) => { const poll = () => (test() ? resolve() : setTimeout(poll, 20)); poll(); });
  const status = () => document.querySelector('[role=dialog][data-status]')?.dataset.status;
  const fetchFile = async (name) => new File([await (await fetch(server + '/file/' + name)).blob()], name, { type: 'application/pdf' });
  const runJob = async (job) => {
    const files = await Promise.all(job.files.map(fetchFile));
    if (job.action === 'save') {
      const t0 = performance.now();
      await window.orvaneDownloads.save(files[0], 'handover.pdf');
      return tell({ id: job.id, event: 'saved', ms: performance.now() - t0 });
    }
    const clear = [...document.querySelectorAll('button')].find((b) => b.textContent.trim() === 'Clear all');
    if (clear) clear.click();
    await until(() => !document.querySelector('[data-testid=file-queue] li'));
    const input = document.querySelector('[data-testid=file-input]');
    const list = new DataTransfer();
    for (const f of files) list.items.add(f);
    input.files = list.files;
    input.dispatchEvent(new Event('change', { bubbles: true }));
    const run = () => document.querySelector('[data-testid=run-button]');
    await until(() => run() && !run().disabled && document.querySelectorAll('[data-testid=file-queue] li').length === files.length);
    await new Promise((resolve) => setTimeout(resolve, 1500));  // thumbnails and page counts settle
    await tell({ id: job.id, event: 'clicking' });
    run().click();
    await until(() => status() === 'success' || status() === 'error' || status() === 'partial');
    const outcome = status();
    await tell({ id: job.id, event: outcome });
    document.querySelector('[data-testid=status-dialog-backdrop]')?.click();
  };
  const loop = async () => {
    await until(() => document.documentElement.dataset.ready === 'true');
    for (;;) {
      const job = await (await fetch(server + '/job')).json();
      if (!job) { await new Promise((resolve) => setTimeout(resolve, 50)); continue; }
      if (location.pathname !== job.route) { location.href = job.route; return; }
      await tell({ id: job.id, event: 'started' });
      try { await runJob(job); } catch (error) { await tell({ id: job.id, event: 'error', message: String(error) }); }
    }
  };
  loop();
})();`;
}

/** The bench server: input files, one job at a time, and the page's events as they arrive. */
function benchServer(files: Map<string, string>) {
  let job: Job | null = null;
  const waiters: ((event: { id: number; event: string; at: bigint; ms?: number; message?: string }) => void)[] = [];
  const server = createServer((req: IncomingMessage, res: ServerResponse) => {
    res.setHeader('Access-Control-Allow-Origin', '*');
    const url = req.url ?? '/';
    if (url === '/job') {
      res.setHeader('Content-Type', 'application/json');
      res.end(JSON.stringify(job));
    } else if (url.startsWith('/file/')) {
      const path = files.get(decodeURIComponent(url.slice(6)));
      if (!path) return void res.writeHead(404).end();
      res.setHeader('Content-Length', statSync(path).size);
      createReadStream(path).pipe(res);
    } else if (url === '/event') {
      const at = process.hrtime.bigint();
      let body = '';
      req.on('data', (chunk) => (body += chunk));
      req.on('end', () => {
        const event = { ...JSON.parse(body), at };
        if (event.event === 'started') job = null;
        res.end();
        waiters.splice(0).forEach((w) => w(event));
      });
    } else {
      res.writeHead(404).end();
    }
  });
  const next = () => new Promise<{ id: number; event: string; at: bigint; ms?: number; message?: string }>((r) => waiters.push(r));
  let ids = 0;
  return {
    server,
    /** Hands the page a job and waits for the event named `until` (or a failure). */
    async run(route: string, action: Job['action'], names: string[], until: string) {
      job = { id: ++ids, route, action, files: names };
      const events: Record<string, { at: bigint; ms?: number }> = {};
      for (;;) {
        const event = await next();
        if (event.id !== ids) continue;
        if (event.event === 'error' || event.event === 'partial') throw new Error(`the page failed: ${event.message ?? event.event}`);
        events[event.event] = event;
        if (event.event === until) return events;
      }
    },
  };
}

function emptyFolder(dir: string): void {
  rmSync(dir, { recursive: true, force: true });
  mkdirSync(dir, { recursive: true });
}

async function main(): Promise<void> {
  const work = mkdtempSync(join(tmpdir(), 'orvane-bench-delivery-'));
  const made = process.env.BENCH_INPUTS ?? join(work, 'inputs');
  mkdirSync(made, { recursive: true });
  let app: ReturnType<typeof spawn> | null = null;
  try {
    log('making inputs (groff, img2pdf, ImageMagick, qpdf) …');
    // The system's manual pages may typeset to fewer pages than asked: the big document
    // is then the manual followed by its own first pages again.
    const manualFile = groffManual(made, Math.min(BIG_MANUAL_PAGES, SPLIT_PAGES));
    const manualPages = pageCount(manualFile);
    const big = join(made, `document-${BIG_MANUAL_PAGES}.pdf`);
    if (!existsSync(big)) {
      const rest = Math.max(1, BIG_MANUAL_PAGES - manualPages);
      execFileSync('qpdf', ['--empty', '--pages', manualFile, manualFile, `1-${Math.min(rest, manualPages)}`, '--', big]);
    }
    const text = existsSync(join(made, 'text.pdf')) ? join(made, 'text.pdf') : firstPages(manualFile, 12, join(made, 'text.pdf'));
    const scan = bigScan(text, made, SCAN_PAGES);
    const manual = join(made, `split-${SPLIT_PAGES}.pdf`);
    if (!existsSync(manual)) firstPages(manualFile, Math.min(SPLIT_PAGES, manualPages), manual);
    const splitPages = pageCount(manual);
    const handoverFile = bigScan(text, made, HANDOVER_PAGES);
    const sizeMb = (f: string) => (statSync(f).size / 1e6).toFixed(0);
    log(`scan ${pageCount(scan)} pages ${sizeMb(scan)} MB; text ${pageCount(big)} pages; split input ${splitPages} pages; hand-over ${sizeMb(handoverFile)} MB`);

    const files = new Map([[basename(scan), scan], [basename(big), big], [basename(manual), manual], ['handover.pdf', handoverFile]]);
    const bench = benchServer(files);
    await new Promise<void>((r) => bench.server.listen(0, '127.0.0.1', r));
    const port = (bench.server.address() as { port: number }).port;

    const home = join(work, 'home');
    const downloads = join(home, 'Downloads');
    mkdirSync(join(home, '.config'), { recursive: true });
    execFileSync('sh', ['-c', `echo 'XDG_DOWNLOAD_DIR="${downloads}"' > "${home}/.config/user-dirs.dirs"`]);
    const script = join(work, 'page.js');
    execFileSync('sh', ['-c', `cat > "${script}"`], { input: pageScript(`http://127.0.0.1:${port}`) });
    const runtime = join(work, 'run');
    mkdirSync(runtime, { mode: 0o700 });
    app = spawn('xvfb-run', ['-a', '-s', '-screen 0 1600x1000x24', join(build, 'orvane-pdf-driver')], {
      env: { ...process.env, HOME: home, XDG_CONFIG_HOME: join(home, '.config'), XDG_DATA_HOME: join(home, '.local/share'), XDG_CACHE_HOME: join(home, '.cache'), XDG_RUNTIME_DIR: runtime, ORVANE_TEST_SCRIPT: script },
      stdio: ['ignore', 'ignore', process.env.BENCH_VERBOSE ? 'inherit' : 'ignore'],
      detached: true,
    });

    const windowRun = async (route: string, names: string[], expected: number) => {
      emptyFolder(downloads);
      const events = await bench.run(route, 'run', names, 'success');
      const time = Number(events.success.at - events.clicking.at) / 1e6;
      const saved = readdirSync(downloads).filter((f) => f.endsWith('.pdf'));
      if (saved.length !== expected) throw new Error(`expected ${expected} files, found ${saved.length}`);
      return time;
    };
    const timed = (command: string, args: string[]) => {
      const t0 = process.hrtime.bigint();
      execFileSync(command, args, { stdio: 'ignore' });
      return ms(t0);
    };

    // Merge of the scan and the big manual.
    const peerOut = join(work, 'peer');
    const mergeSamples = await interleave(
      RUNS,
      () => windowRun('/en/', [basename(scan), basename(big)], 1),
      () => timed('qpdf', ['--empty', '--pages', scan, big, '--', join(work, 'peer-merged.pdf')]),
    );
    const mergedOut = join(downloads, readdirSync(downloads).find((f) => f.endsWith('.pdf'))!);
    execFileSync('qpdf', ['--check', mergedOut], { stdio: 'ignore' });
    report({
      benchmark: 'merge, end to end in the window (Run pressed to every file saved)',
      input: `JPEG scan (img2pdf), ${pageCount(scan)} pages, and groff text, ${pageCount(big)} pages; ${sizeMb(mergedOut)} MB out`,
      runtime: 'WebKitGTK',
      peer: 'qpdf --empty --pages',
      ...mergeSamples,
      checked: `1 file, ${pageCount(mergedOut)} pages, qpdf --check ok`,
    });

    // Split of the manual into single pages.
    const splitSamples = await interleave(
      RUNS,
      () => windowRun('/en/split/', [basename(manual)], splitPages),
      () => {
        emptyFolder(peerOut);
        return timed('qpdf', ['--split-pages', manual, join(peerOut, 'part-%d.pdf')]);
      },
    );
    const parts = readdirSync(downloads).filter((f) => f.endsWith('.pdf')).sort();
    for (const part of parts.filter((_, i) => i % Math.ceil(parts.length / 20) === 0)) {
      execFileSync('qpdf', ['--check', join(downloads, part)], { stdio: 'ignore' });
      if (pageCount(join(downloads, part)) !== 1) throw new Error(`${part} is not one page`);
    }
    report({
      benchmark: 'split by 1, end to end in the window (Run pressed to every file saved)',
      input: `groff manual, ${splitPages} pages`,
      runtime: 'WebKitGTK',
      peer: 'qpdf --split-pages',
      ...splitSamples,
      checked: `${parts.length} files, 20 of them checked: one page and qpdf --check ok`,
    });

    // Hand-over alone: a scan's bytes, as a blob of the page, into the download folder.
    const handover = await interleave(
      RUNS,
      async () => {
        emptyFolder(downloads);
        const events = await bench.run('/en/', 'save', ['handover.pdf'], 'saved');
        if (statSync(join(downloads, 'handover.pdf')).size !== statSync(handoverFile).size) throw new Error('the saved file differs in size');
        return events.saved.ms!;
      },
      () => {
        emptyFolder(downloads);
        return timed('cp', [handoverFile, join(downloads, 'copy.pdf')]);
      },
    );
    report({
      benchmark: 'hand-over of one output (page blob to a named file in the download folder)',
      input: `${sizeMb(handoverFile)} MB PDF (JPEG scan, ${pageCount(handoverFile)} pages)`,
      runtime: 'WebKitGTK',
      peer: 'cp of the same bytes into the same folder',
      ...handover,
      checked: 'the saved file has the output\'s size in every run',
    });
  } finally {
    if (app?.pid) {
      try {
        process.kill(-app.pid, 'SIGTERM');
      } catch {
        // already gone
      }
    }
    rmSync(work, { recursive: true, force: true });
  }
}

main().then(
  () => process.exit(0),
  (error) => {
    console.error(error);
    process.exit(1);
  },
);
