// End to end in the real window: the shell (its test build, which injects a page
// script) under xvfb-run, the workspace driven like a user (files added, Run
// pressed) and timed from the press to the dialog's "ready", which the page shows
// only once every output is saved in the download folder. Peers in the same run,
// interleaved: qpdf on the same files; for the hand-over, a fresh buffer written out
// (`dd` from /dev/zero) and `cp` of the same bytes. CPU (user+sys) of the shell, web and
// network processes from /proc beside the peers' own, and the web process's peak memory.
// Inputs made at bench time: a JPEG scan (img2pdf) and groff manuals.
// Settings: BENCH_RUNS (pairs, default 3), BENCH_SCAN_PAGES (default 100, about
// 150 MB: a 300 MB merge takes the web process past 3 GB), BENCH_HANDOVER_PAGES (the
// scan handed over alone, default 200, about 300 MB; BENCH_HANDOVER_PIECE_MB, the
// pieces its blob is made of, default 8 as the workspace makes them, 0 for one piece),
// BENCH_BIG_MANUAL_PAGES (default 2053), BENCH_SPLIT_PAGES (default 1115),
// BENCH_INPUTS (a folder that keeps the inputs for the next run), BENCH_MERGES (small,big:
// which of the two merges run), BENCH_COMPRESS_PAGES (pages of the long mixed scan the
// compress group also runs, default 300; 0 leaves it out), BENCH_LOAD (busy loops of the
// bench's own for a second, loaded round of the compress group; default 16, 0: none),
// BENCH_MEMORY_INPUT (chooser: the memory group's files are added through Add Files'
// own file chooser, typed in, so the page holds them as files on disk, as a user's;
// fetch: read from the bench server into page memory, as the other groups do; default
// chooser).
import { execFileSync, spawn, spawnSync } from 'node:child_process';
import { createReadStream, existsSync, mkdirSync, mkdtempSync, readFileSync, readdirSync, rmSync, statSync } from 'node:fs';
import { createServer, type IncomingMessage, type ServerResponse } from 'node:http';
import { tmpdir } from 'node:os';
import { basename, join, resolve } from 'node:path';
import { firstPages, groffManual, jpegScan, pageCount } from './realInputs';
import { colourScan, longMixedScan } from './compressInputs';
import { startLoad } from './support/scanMeasures';
import { median } from './fixtures';
import { failingOutputs } from './support/checkOutputs';
import { descendants, executableName, rollup } from './support/processMemory';
import { interleave, report } from './table';

const RUNS = Number(process.env.BENCH_RUNS ?? 3);
const SCAN_PAGES = Number(process.env.BENCH_SCAN_PAGES ?? 100);
const HANDOVER_PAGES = Number(process.env.BENCH_HANDOVER_PAGES ?? 200);
const HANDOVER_PIECE_MB = Number(process.env.BENCH_HANDOVER_PIECE_MB ?? 8);
const BIG_MANUAL_PAGES = Number(process.env.BENCH_BIG_MANUAL_PAGES ?? 2053);
const SPLIT_PAGES = Number(process.env.BENCH_SPLIT_PAGES ?? 1115);
// The memory group measures 5 s after Clear all and again this long after it.
const LATE_SETTLE_MS = Math.max(5000, Number(process.env.BENCH_LATE_SETTLE_MS ?? 30_000));
const COMPRESS_PAGES = Number(process.env.BENCH_COMPRESS_PAGES ?? 300);
const LOAD = Number(process.env.BENCH_LOAD ?? 16);
const MEMORY_INPUT = process.env.BENCH_MEMORY_INPUT ?? 'chooser';
// BENCH_ONLY: the groups to run, any of merge,split,handover,memory,compress (default all);
// BENCH_ONLY=handover or compress alone needs fewer inputs.
const GROUPS = (process.env.BENCH_ONLY ?? 'merge,split,handover,memory,compress').split(',').map((g) => g.trim());
const ONLY = GROUPS.every((g) => g === 'handover' || g === 'compress');
const wants = (group: string) => GROUPS.includes(group);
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
  /** 'add-run': timed from the files added (previews included), Run pressed once the preview computes.
   * 'choose-run': the page asks for each file in turn (event 'choose'), which the bench picks in
   * the file chooser F6 opens, and runs the files added. */
  action: 'run' | 'add-run' | 'choose-run' | 'save' | 'clear';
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
  // The page's warnings and errors reach the bench's log: a failed run says why.
  for (const level of ['error', 'warn']) {
    const original = console[level].bind(console);
    console[level] = (...args) => {
      original(...args);
      tell({ id: 0, event: 'console', message: level + ': ' + args.map((a) => (a instanceof Error ? a.name + ': ' + a.message : a && a.type ? 'event ' + a.type + ' ' + (a.message || '') : String(a))).join(' ') }).catch(() => {});
    };
  }
  const fetchFile = async (name) => {
    const response = await fetch(server + '/file/' + name);
    if (!response.ok) throw new Error('the bench server has no file ' + name + ' (' + response.status + ')');
    return new File([await response.blob()], name, { type: 'application/pdf' });
  };
  const runJob = async (job) => {
    if (job.action === 'save') {
      // From bytes in page memory, as the engine's finished buffer arrives, to the named file.
      let bytes = new Uint8Array(await (await fetch(server + '/file/' + job.files[0])).arrayBuffer());
      await tell({ id: job.id, event: 'fetched' });
      const t0 = performance.now();
      // Made as the workspace makes an output's blob: of blobs of at most 8 MB
      // (BENCH_HANDOVER_PIECE_MB; 0: one blob of all the bytes, as before).
      const chunk = ${HANDOVER_PIECE_MB} * 1048576;
      let blob;
      if (chunk > 0 && bytes.length > chunk) {
        const parts = [];
        for (let at = 0; at < bytes.length; at += chunk) parts.push(new Blob([bytes.subarray(at, at + chunk)]));
        blob = new Blob(parts, { type: 'application/pdf' });
      } else {
        blob = new Blob([bytes], { type: 'application/pdf' });
      }
      bytes = null;
      await window.orvaneDownloads.save(blob, 'handover.pdf');
      return tell({ id: job.id, event: 'saved', ms: performance.now() - t0 });
    }
    if (job.action === 'clear') {
      const button = [...document.querySelectorAll('button')].find((b) => b.textContent.trim() === 'Clear all');
      if (button) button.click();
      return tell({ id: job.id, event: 'cleared' });
    }
    const chosen = job.action === 'choose-run';
    const files = chosen ? job.files : await Promise.all(job.files.map(fetchFile));
    const clear = [...document.querySelectorAll('button')].find((b) => b.textContent.trim() === 'Clear all');
    if (clear) clear.click();
    await until(() => !document.querySelector('[data-testid=file-queue] li'));
    const rows = () => document.querySelectorAll('[data-testid=file-queue] li:not([data-testid=pending-row])').length;
    if (chosen) {
      // One file at a time: the bench presses F6 (a key, so the page may open the chooser) and types its path.
      for (let i = 0; i < files.length; i++) {
        await tell({ id: job.id, event: 'choose' });
        await until(() => rows() === i + 1);
      }
    } else {
      const input = document.querySelector('[data-testid=file-input]');
      const list = new DataTransfer();
      for (const f of files) list.items.add(f);
      input.files = list.files;
      if (job.action === 'add-run') await tell({ id: job.id, event: 'clicking' });
      input.dispatchEvent(new Event('change', { bubbles: true }));
    }
    const run = () => document.querySelector('[data-testid=run-button]');
    await until(() => run() && !run().disabled && rows() === files.length);
    if (job.action === 'run' || chosen) {
      await new Promise((resolve) => setTimeout(resolve, 1500));  // thumbnails and page counts settle
      await tell({ id: job.id, event: 'clicking' });
    } else {
      // Run pressed once the compression preview is under way, as a user who sees it computing.
      await until(() => document.querySelector('[data-testid=compression-preview][data-status=running], [data-testid=compression-preview][data-status=ready]'));
    }
    run().click();
    await until(() => status() === 'success' || status() === 'error' || status() === 'partial');
    const outcome = status();
    const dialog = document.querySelector('[role=dialog][data-status]');
    await tell({ id: job.id, event: outcome, message: outcome === 'success' ? undefined : outcome + ': ' + (dialog?.innerText ?? '').replace(/\\s+/g, ' ').slice(0, 600) });
    document.querySelector('[data-testid=status-dialog-backdrop]')?.click();
  };
  window.addEventListener('keyup', (e) => { if (e.key === 'F6') document.querySelector('[data-testid=file-input]').click(); });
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
  const parked = new Set<ServerResponse>();
  const waiters: ((event: { id: number; event: string; at: bigint; ms?: number; message?: string }) => void)[] = [];
  const server = createServer((req: IncomingMessage, res: ServerResponse) => {
    res.setHeader('Access-Control-Allow-Origin', '*');
    const url = req.url ?? '/';
    if (url === '/job') {
      res.setHeader('Content-Type', 'application/json');
      if (job) return void res.end(JSON.stringify(job));
      // Held until there is a job: a page that asked every few milliseconds would keep
      // allocating, and an idle page's collector would never run (the memory group measures it).
      parked.add(res);
      const giveUp = setTimeout(() => parked.delete(res) && res.end('null'), 20_000);
      res.on('close', () => {
        clearTimeout(giveUp);
        parked.delete(res);
      });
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
        if (event.event === 'console') log(`page ${event.message}`);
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
    async run(route: string, action: Job['action'], names: string[], until: string, heard?: (event: string) => void) {
      job = { id: ++ids, route, action, files: names };
      for (const res of [...parked]) {
        parked.delete(res);
        res.end(JSON.stringify(job));
      }
      const events: Record<string, { at: bigint; ms?: number }> = {};
      for (;;) {
        const event = await next();
        if (event.id !== ids) continue;
        heard?.(event.event);
        if (event.event === 'error' || event.event === 'partial') throw new Error(`the page failed: ${event.message ?? event.event}`);
        events[event.event] = event;
        if (event.event === until) return events;
      }
    },
  };
}

/** CPU time (user+sys, ms) of the product's processes below `root`: the shell, the web and network processes. */
const TICK_MS = 1000 / Number(execFileSync('getconf', ['CLK_TCK']).toString().trim() || 100);
const PRODUCT = new Set(['orvane-pdf-driver', 'WebKitWebProcess', 'WebKitNetworkProcess']);
function productPids(root: number): number[] {
  return descendants(root).filter((pid) => PRODUCT.has(executableName(pid)));
}
function productCpu(root: number): number {
  let total = 0;
  for (const pid of productPids(root)) {
    try {
      const fields = readFileSync(`/proc/${pid}/stat`, 'utf8').split(') ')[1].split(' ');
      total += (Number(fields[11]) + Number(fields[12])) * TICK_MS;
    } catch {
      // ended meanwhile
    }
  }
  return total;
}
/** PSS (MB) of the product's processes, all, the web process alone and the network process alone. */
function productPss(root: number): { all: number; web: number; network: number } {
  let all = 0;
  let web = 0;
  let network = 0;
  for (const pid of productPids(root)) {
    const { pss } = rollup(pid);
    all += pss / 1e6;
    if (executableName(pid) === 'WebKitWebProcess') web = Math.max(web, pss / 1e6);
    if (executableName(pid) === 'WebKitNetworkProcess') network = Math.max(network, pss / 1e6);
  }
  return { all, web, network };
}
/** Samples the product's memory every 250 ms until stopped; answers the peaks. */
function memorySampler(root: number) {
  let peak = { all: 0, web: 0, network: 0 };
  const sample = () => {
    const now = productPss(root);
    peak = { all: Math.max(peak.all, now.all), web: Math.max(peak.web, now.web), network: Math.max(peak.network, now.network) };
  };
  const timer = setInterval(sample, 250);
  sample();
  return () => (clearInterval(timer), sample(), peak);
}
/** A peer's wall time and its children's CPU (user+sys, ms), through the shell's `times`. */
function timedPeer(command: string): { wall: number; cpu: number } {
  const t0 = process.hrtime.bigint();
  const out = execFileSync('bash', ['-c', `${command} > /dev/null 2>&1; times`]).toString().trim().split('\n');
  const wall = ms(t0);
  const seconds = (text: string) => {
    const [, m, s] = /(\d+)m([\d.]+)s/.exec(text) ?? [];
    return (Number(m) * 60 + Number(s)) * 1000;
  };
  const [user, sys] = (out.at(-1) ?? '').split(/\s+/);
  return { wall, cpu: seconds(user) + seconds(sys) };
}
const cpuText = (ours: number[], theirs: number[]) =>
  `CPU user+sys median ours ${(median(ours) / 1000).toFixed(2)} s (shell, web and network processes), peer ${(median(theirs) / 1000).toFixed(2)} s`;
const loadNow = () => readFileSync('/proc/loadavg', 'utf8').split(' ').slice(0, 3).join(' ');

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
    if (!ONLY && !existsSync(big)) {
      const rest = Math.max(1, BIG_MANUAL_PAGES - manualPages);
      execFileSync('qpdf', ['--empty', '--pages', manualFile, manualFile, `1-${Math.min(rest, manualPages)}`, '--', big]);
    }
    const text = existsSync(join(made, 'text.pdf')) ? join(made, 'text.pdf') : firstPages(manualFile, 12, join(made, 'text.pdf'));
    const handoverFile = bigScan(text, made, HANDOVER_PAGES);
    const scan = ONLY ? handoverFile : bigScan(text, made, SCAN_PAGES);
    const manual = ONLY ? manualFile : join(made, `split-${SPLIT_PAGES}.pdf`);
    if (!existsSync(manual)) firstPages(manualFile, Math.min(SPLIT_PAGES, manualPages), manual);
    const splitPages = pageCount(manual);
    // The scans of the compression rows of the engine bench, made the same way.
    const grayDir = join(made, 'scan-gray');
    mkdirSync(grayDir, { recursive: true });
    const compressDocs = !wants('compress')
      ? []
      : [
          { file: await colourScan(manualFile, made, 10), label: 'JPEG scan, 10 A4 colour pages at 300 dpi (img2pdf)' },
          { file: jpegScan(manualFile, grayDir, 10, 0), label: 'JPEG scan, 10 A4 gray pages at 300 dpi (img2pdf)' },
          ...(COMPRESS_PAGES > 0
            ? [{ file: await longMixedScan(manualFile, made, COMPRESS_PAGES), label: `JPEG scan, ${COMPRESS_PAGES} A4 pages at 300 dpi (gray, every third colour; img2pdf)` }]
            : []),
        ];
    const sizeMb = (f: string) => (statSync(f).size / 1e6).toFixed(0);
    log(`scan ${pageCount(scan)} pages ${sizeMb(scan)} MB; split input ${splitPages} pages; hand-over ${sizeMb(handoverFile)} MB`);

    // Every input under its own name (the big merge asks for the hand-over's scan by name).
    const files = new Map([[basename(scan), scan], [basename(handoverFile), handoverFile], [basename(big), big], [basename(manual), manual], ['handover.pdf', handoverFile]]);
    for (const { file } of compressDocs) files.set(basename(file), file);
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
    // The display xvfb-run picked is written down: the memory group types into the window.
    const displayFile = join(work, 'display');
    app = spawn('xvfb-run', ['-a', '-s', '-screen 0 1600x1000x24', 'sh', '-c', 'printf "%s\\n%s\\n" "$DISPLAY" "$XAUTHORITY" > "$0"; exec "$1"', displayFile, join(build, 'orvane-pdf-driver')], {
      env: { ...process.env, HOME: home, XDG_CONFIG_HOME: join(home, '.config'), XDG_DATA_HOME: join(home, '.local/share'), XDG_CACHE_HOME: join(home, '.cache'), XDG_RUNTIME_DIR: runtime, ORVANE_TEST_SCRIPT: script },
      stdio: ['ignore', process.env.BENCH_VERBOSE ? 'inherit' : 'ignore', process.env.BENCH_VERBOSE ? 'inherit' : 'ignore'],
      detached: true,
    });

    const root = app.pid!;
    const cpu = { ours: [] as number[], theirs: [] as number[] };
    let webPeak = 0;
    // Picks the file `name` in the web view's own chooser: F6 in the window opens it (see the
    // page script), its path typed in. (A paste would refuse files this big.)
    const choose = async (name: string) => {
      const [display, xauthority] = readFileSync(displayFile, 'utf8').split('\n');
      const env = { ...process.env, DISPLAY: display, XAUTHORITY: xauthority };
      const sendKeys = (...args: string[]) => execFileSync(join(build, 'orvane-send-keys'), args, { env, stdio: ['ignore', 'ignore', 'inherit'] });
      const path = files.get(name) ?? name;
      const named: Record<string, string> = { '/': 'slash', '.': 'period', '-': 'minus', '_': 'underscore' };
      const typed = [...path].map((c) => named[c] ?? c);
      if (typed.some((k) => !/^([a-z0-9]|slash|period|minus|underscore)$/.test(k))) throw new Error(`cannot type the path ${path}`);
      sendKeys('Orvane PDF', 'F6');
      const chooser = ['Select Files', 'Select File'];
      let title = '';
      for (let waited = 0; !title; waited += 100) {
        if (waited > 60_000) throw new Error('the file chooser did not open');
        await new Promise((r) => setTimeout(r, 100));
        title = chooser.find((t) => spawnSync(join(build, 'orvane-send-keys'), ['--exists', t], { env }).status === 0) ?? '';
      }
      sendKeys(title, 'ctrl+l', ...typed);
      sendKeys(title, 'Return');
    };
    // Run pressed to the dialog's "ready"; CPU of the product's processes over the same span.
    const windowRun = async (route: string, names: string[], expected: number, action: 'run' | 'add-run' | 'choose-run' = 'run') => {
      emptyFolder(downloads);
      let cpuAtClick = 0;
      let chosenSoFar = 0;
      const stop = memorySampler(root);
      const events = await bench.run(route, action, names, 'success', (event) => {
        if (event === 'clicking') cpuAtClick = productCpu(root);
        if (event === 'choose') {
          // The page would wait for the file for ever: a failed pick ends the bench.
          choose(names[chosenSoFar++]).catch((error) => {
            log(`choosing a file failed: ${error}`);
            if (app?.pid) process.kill(-app.pid, 'SIGTERM');
            process.exit(1);
          });
        }
      });
      cpu.ours.push(productCpu(root) - cpuAtClick);
      webPeak = Math.max(webPeak, stop().web);
      const time = Number(events.success.at - events.clicking.at) / 1e6;
      const saved = readdirSync(downloads).filter((f) => f.endsWith('.pdf'));
      if (saved.length !== expected) throw new Error(`expected ${expected} files, found ${saved.length}`);
      return time;
    };
    const peer = (command: string) => {
      const { wall, cpu: used } = timedPeer(command);
      cpu.theirs.push(used);
      return wall;
    };
    /** Interleaved samples with their CPU; the warm-up pair's CPU is dropped with it. */
    const measured = async (ours: () => Promise<number>, theirs: () => number) => {
      cpu.ours = [];
      cpu.theirs = [];
      webPeak = 0;
      const samples = await interleave(RUNS, ours, theirs);
      return { samples, cpu: cpuText(cpu.ours.slice(1), cpu.theirs.slice(1)), webPeak };
    };
    const q = (path: string) => `'${path.replace(/'/g, "'\\''")}'`;

    // Merges of the scan and the big manual, about 150 MB, and of the bigger scan and the manual, about 300 MB.
    const mergeSizes = (process.env.BENCH_MERGES ?? 'small,big').split(',').map((m) => m.trim());
    const merges = ([[scan, 'merge', 'small'], [handoverFile, 'merge (big)', 'big']] as const).filter(([, , size]) => mergeSizes.includes(size));
    for (const [input, label] of !wants('merge') ? [] : merges) {
      const load = loadNow();
      const merge = await measured(
        () => windowRun('/en/', [basename(input), basename(big)], 1),
        () => peer(`qpdf --empty --pages ${q(input)} ${q(big)} -- ${q(join(work, 'peer-merged.pdf'))}`),
      );
      const mergedOut = join(downloads, readdirSync(downloads).find((f) => f.endsWith('.pdf'))!);
      execFileSync('qpdf', ['--check', mergedOut], { stdio: 'ignore' });
      report({
        benchmark: `${label}, end to end in the window (Run pressed to every file saved)`,
        input: `JPEG scan (img2pdf), ${pageCount(input)} pages, and groff text, ${pageCount(big)} pages; ${sizeMb(mergedOut)} MB out; load ${load} → ${loadNow()}`,
        runtime: 'WebKitGTK',
        peer: 'qpdf --empty --pages',
        ...merge.samples,
        checked: `1 file, ${pageCount(mergedOut)} pages, qpdf --check ok; web process peak ${merge.webPeak.toFixed(0)} MB PSS; ${merge.cpu}`,
      });
    }

    // Split of the manual into single pages.
    const peerOut = join(work, 'peer');
    const splitLoad = loadNow();
    if (wants('split')) {
    const split = await measured(
      () => windowRun('/en/split/', [basename(manual)], splitPages),
      () => {
        emptyFolder(peerOut);
        return peer(`qpdf --split-pages ${q(manual)} ${q(join(peerOut, 'part-%d.pdf'))}`);
      },
    );
    const parts = readdirSync(downloads).filter((f) => f.endsWith('.pdf')).sort();
    const failed = await failingOutputs(downloads, 1);
    if (failed.length) throw new Error(`parts failing qpdf --check or not one page: ${failed.slice(0, 5).join(', ')}`);
    report({
      benchmark: 'split by 1, end to end in the window (Run pressed to every file saved)',
      input: `groff manual, ${splitPages} pages; load ${splitLoad} → ${loadNow()}`,
      runtime: 'WebKitGTK',
      peer: 'qpdf --split-pages',
      ...split.samples,
      checked: `${parts.length} files, every one qpdf --check exit 0 and one page; ${split.cpu}`,
    });
    }

    // Hand-over alone: the output's bytes in page memory (as the engine hands them over)
    // to a named file; making the blob is included. Peers: a fresh buffer written out
    // (dd from /dev/zero in one block of the same size) and cp of the same file.
    if (wants('handover')) {
      const bytes = statSync(handoverFile).size;
      const handLoad = loadNow();
      const samples = { ours: [] as number[], dd: [] as number[], cp: [] as number[] };
      const cpus = { ours: [] as number[], dd: [] as number[], cp: [] as number[] };
      for (let i = 0; i <= RUNS; i++) {
        emptyFolder(downloads);
        // CPU from the moment the input is in page memory (its fetch left out).
        let before = 0;
        const events = await bench.run('/en/', 'save', ['handover.pdf'], 'saved', (event) => {
          if (event === 'fetched') before = productCpu(root);
        });
        const used = productCpu(root) - before;
        if (statSync(join(downloads, 'handover.pdf')).size !== bytes) throw new Error('the saved file differs in size');
        emptyFolder(downloads);
        const dd = timedPeer(`dd if=/dev/zero of=${q(join(downloads, 'x'))} bs=${bytes} count=1`);
        emptyFolder(downloads);
        const cp = timedPeer(`cp ${q(handoverFile)} ${q(join(downloads, 'copy.pdf'))}`);
        if (i === 0) continue;  // warm-up
        samples.ours.push(events.saved.ms!);
        samples.dd.push(dd.wall);
        samples.cp.push(cp.wall);
        cpus.ours.push(used);
        cpus.dd.push(dd.cpu);
        cpus.cp.push(cp.cpu);
      }
      for (const [peerName, key] of [[`dd if=/dev/zero bs=${bytes} count=1 (a fresh buffer written)`, 'dd'], ['cp of the same bytes into the same folder', 'cp']] as const) {
        report({
          benchmark: 'hand-over of one output (bytes in page memory to a named file, blob making included)',
          input: `${sizeMb(handoverFile)} MB PDF (JPEG scan, ${pageCount(handoverFile)} pages); load ${handLoad} → ${loadNow()}`,
          runtime: 'WebKitGTK',
          peer: peerName,
          ours: samples.ours,
          theirs: samples[key],
          checked: `the saved file has the output's size in every run; ${cpuText(cpus.ours, cpus[key])}`,
        });
      }
    }

    // Compression of scans with the workspace's default options (medium, images at
    // 150 dpi) against Ghostscript's /ebook, quiet and then beside busy loops of our own.
    // Timed from the file added: the workspace compresses it as a preview from then on;
    // Run is pressed while that preview computes, and the run hands over its result.
    if (wants('compress')) {
      const gsOut = join(work, 'gs-out.pdf');
      for (const doc of compressDocs) {
        const pages = pageCount(doc.file);
        for (const loaded of LOAD > 0 ? [false, true] : [false]) {
          const load = loaded ? startLoad(LOAD, 3600) : null;
          try {
            const before = loadNow();
            const run = await measured(
              () => windowRun('/en/compress/', [basename(doc.file)], 1, 'add-run'),
              () => peer(`gs -q -dNOPAUSE -dBATCH -dSAFER -sDEVICE=pdfwrite -dPDFSETTINGS=/ebook -sOutputFile=${q(gsOut)} ${q(doc.file)}`),
            );
            const [saved] = readdirSync(downloads).filter((f) => f.endsWith('.pdf'));
            const out = join(downloads, saved);
            const failed = await failingOutputs(downloads, pages);
            if (failed.length) throw new Error(`${saved} fails qpdf --check or lacks pages`);
            const size = statSync(out).size;
            const gsSize = statSync(gsOut).size;
            report({
              benchmark: `compress (medium, 150 dpi), end to end in the window (file added, Run pressed while its preview computes, to the file saved)${loaded ? `, ${LOAD} busy loops` : ''}`,
              input: `${doc.label}, ${(statSync(doc.file).size / 1024).toFixed(0)} KiB; load ${before} → ${loadNow()}`,
              runtime: 'WebKitGTK',
              peer: 'gs -dPDFSETTINGS=/ebook',
              ...run.samples,
              checked: `1 file, ${pages} pages, qpdf --check ok; size ${(size / 1024).toFixed(0)} KiB = ${(size / gsSize).toFixed(2)}× gs (${(gsSize / 1024).toFixed(0)} KiB); web process peak ${run.webPeak.toFixed(0)} MB PSS; ${run.cpu}`,
            });
          } finally {
            load?.stop();
          }
        }
      }
    }

    // Memory between runs: four merges of about 150 MB in one window, Clear all after
    // each; the product's processes should come back to within ~100 MB of idle.
    if (!wants('memory')) return;
    const settle = () => new Promise((r) => setTimeout(r, 5000));
    await settle();
    const idle = productPss(root);
    const memoryLoad = loadNow();
    const after: string[] = [];
    for (let i = 0; i < 4; i++) {
      const stop = memorySampler(root);
      await windowRun('/en/', [basename(scan), basename(big)], 1, MEMORY_INPUT === 'chooser' ? 'choose-run' : 'run');
      const peak = stop();
      await bench.run('/en/', 'clear', [], 'cleared');
      await settle();
      const now = productPss(root);
      // Again later: what a collection or the allocators give back after the first seconds.
      await new Promise((r) => setTimeout(r, LATE_SETTLE_MS - 5000));
      const later = productPss(root);
      const over = (value: number) => (value >= 0 ? '+' : '') + value.toFixed(0);
      const held = (m: typeof now) => `${m.all.toFixed(0)} MB (${over(m.all - idle.all)}; web ${over(m.web - idle.web)}, network ${over(m.network - idle.network)})`;
      after.push(
        `run ${i + 1}: peak ${peak.all.toFixed(0)} MB (web ${peak.web.toFixed(0)}, network ${peak.network.toFixed(0)}), ` +
          `5 s after Clear all ${held(now)}, ${LATE_SETTLE_MS / 1000} s after ${held(later)}, load ${loadNow()}`,
      );
    }
    log(`memory, four merges with Clear all between (inputs ${MEMORY_INPUT === 'chooser' ? 'added through the file chooser: files on disk' : 'fetched into page memory'}; PSS of shell, web and network processes; idle ${idle.all.toFixed(0)} MB: web ${idle.web.toFixed(0)}, network ${idle.network.toFixed(0)}; load ${memoryLoad} → ${loadNow()}): ${after.join('; ')}`);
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
