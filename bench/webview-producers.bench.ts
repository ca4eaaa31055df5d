// Split by 1 and merge (the document twice) of the engine in the web views it runs
// in (WebKitGTK, the shell's; Chromium as a second column) against qpdf, on the
// four producers' documents of engine-cpu.bench.ts: a LaTeX book by pdfTeX, the
// system's manual sections 3, 5 and 7 by groff, the same PostScript through
// Ghostscript's ps2pdf, and Debian's manpages manual by groff. Wall time and CPU
// time (user + sys) of both sides: ours summed over every process of the web
// view from /proc (the X server left out) across the page's job, qpdf's from its
// rusage. The sides alternate after one warm-up pair. A first round runs on the
// machine as it is; a second under a load generator of the bench's own
// (BENCH_LOAD busy loops, default 16; 0 leaves the round out), whose start waits
// for the load average to reach that number. The load average is printed with
// every row. Outputs are checked once per web view and document: every part of a
// split and the merged file pass `qpdf --check` with exit 0, and every part has
// one page (the merged file twice the document's).
// Settings: BENCH_RUNS (pairs, default 3), BENCH_MANUAL_PAGES (default 1100),
// BENCH_INPUTS (a folder that keeps the inputs for the next run), BENCH_RUNTIMES,
// BENCH_PRODUCERS (words of the inputs' names, comma-separated), BENCH_ROUNDS
// (quiet, loaded or both, default both).
// Run from web/: npx vite-node ../bench/webview-producers.bench.ts
import { mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { basename, join } from 'node:path';
import { median } from './fixtures';
import { ghostscriptSections, groffSections, latexBook, manpagesManual, pageCount } from './realInputs';
import { failingOutputs } from './support/checkOutputs';
import { loadNow, timeCommand, type Timing } from './support/cpuTime';
import { startLoad, waitForLoad } from './support/loadGenerator';
import { cpuBetween, webViewCpu } from './support/scanMeasures';
import { report } from './table';
import { openWebViews, type WebView } from './webview';

const RUNS = Number(process.env.BENCH_RUNS ?? 3);
const PAGES = Number(process.env.BENCH_MANUAL_PAGES ?? 1100);
const LOAD = Number(process.env.BENCH_LOAD ?? 16);
// BENCH_ROUNDS: quiet (the machine as it is), loaded (under the load generator), or both.
const ROUNDS = (process.env.BENCH_ROUNDS ?? 'quiet,loaded').split(',').map((r) => r.trim());
const made = process.env.BENCH_INPUTS ?? join(tmpdir(), 'orvane-bench-inputs');
const log = (text: string) => process.stderr.write(`${text}\n`);

interface Doc {
  name: string;
  file: string;
  pages: number;
  bytes: Uint8Array;
}

function inputs(): Doc[] {
  mkdirSync(made, { recursive: true });
  const list: [string, string | undefined][] = [
    ['LaTeX book (pdfTeX)', latexBook(made, PAGES)],
    ['manual sections 3/5/7 (groff)', groffSections(made, PAGES)],
    ['manual sections 3/5/7 (groff PostScript, ps2pdf)', ghostscriptSections(made, PAGES)],
    ["Debian's manpages manual (groff)", manpagesManual(made, PAGES)],
  ];
  const wanted = process.env.BENCH_PRODUCERS?.split(',').map((word) => word.trim().toLowerCase());
  return list
    .filter(([name, file]) => (file ? true : (log(`${name}: its producer is not installed, left out`), false)))
    .filter(([name]) => !wanted || wanted.some((word) => name.toLowerCase().includes(word)))
    .map(([name, file]) => ({ name, file: file!, pages: pageCount(file!), bytes: new Uint8Array(readFileSync(file!)) }));
}

interface Operation {
  label: string;
  peer: string;
  /** The engine call on the page (`files` are the inputs as File objects). */
  call: string;
  /** How many copies of the document go in. */
  copies: number;
  qpdf: (doc: Doc, dir: string) => Timing;
  /** Page count of each output. */
  expected: (doc: Doc) => number[];
}

const OPERATIONS: Operation[] = [
  {
    label: 'split by 1',
    peer: 'qpdf --split-pages',
    call: `engine.processPdf('split', files, { pagesPerFile: 1 })`,
    copies: 1,
    qpdf: (doc, dir) => timeCommand('qpdf', ['--split-pages', doc.file, join(dir, 'p-%d.pdf')]),
    expected: (doc) => Array.from({ length: doc.pages }, () => 1),
  },
  {
    label: 'merge, the document twice',
    peer: 'qpdf --empty --pages',
    call: `engine.processPdf('merge', files)`,
    copies: 2,
    qpdf: (doc, dir) => timeCommand('qpdf', ['--empty', '--pages', doc.file, doc.file, '--', join(dir, 'm.pdf')]),
    expected: (doc) => [2 * doc.pages],
  },
];

/**
 * Runs `call` on the page from the input bytes to every output byte read back (four
 * at a time, as the shell saves them); CPU of the web view's processes over the whole
 * job, which also holds fetching the inputs from the bench server (a few MB).
 */
async function inPage(view: WebView, doc: Doc, op: Operation, keep: boolean): Promise<Timing & { out: Buffer[] }> {
  // The page keeps inputs by key: each document's copies get keys of their own.
  const keys = Array.from({ length: op.copies }, (_, i) => `${basename(doc.file, '.pdf')}-${i}`);
  const before = webViewCpu(view.pid);
  const answer = await view.run<{ ms: number; out: Buffer[] }>(
    `async (engine, inputs) => {
      const outBytes = async (r) => {
        if (r instanceof Blob) return [new Uint8Array(await r.arrayBuffer())];
        if (Array.isArray(r)) {
          const read = new Array(r.length);
          let next = 0;
          const reader = async () => { while (next < r.length) { const i = next++; read[i] = await outBytes(r[i]); } };
          await Promise.all([reader(), reader(), reader(), reader()]);
          return read.flat();
        }
        if (r && r.kind === 'files') return outBytes(r.files.map((f) => f.blob));
        if (r && r.data instanceof Uint8Array) return [r.data];
        throw new Error('unexpected result');
      };
      const started = performance.now();
      const files = ${JSON.stringify(keys)}.map((k) => new File([inputs[k]], k + '.pdf', { type: 'application/pdf' }));
      const out = await outBytes(await (${op.call}));
      return { ms: performance.now() - started, out: ${keep} ? out : [] };
    }`,
    keys.map((key) => ({ key, bytes: doc.bytes })),
  );
  return { wall: answer.ms, cpu: cpuBetween(before, webViewCpu(view.pid)), out: answer.out };
}

function fresh(dir: string): string {
  rmSync(dir, { recursive: true, force: true });
  mkdirSync(dir, { recursive: true });
  return dir;
}

/** Every output: qpdf --check exit 0 and the expected page count. */
async function checkAll(out: Buffer[], expected: number[], dir: string): Promise<string> {
  if (out.length !== expected.length) throw new Error(`${out.length} outputs, expected ${expected.length}`);
  fresh(dir);
  out.forEach((bytes, i) => writeFileSync(join(dir, `${i}-${expected[i]}.pdf`), bytes));
  const failed = await failingOutputs(dir);
  if (failed.length) throw new Error(`outputs failing qpdf --check or their page count: ${failed.slice(0, 5).join(', ')}`);
  const total = expected.reduce((a, b) => a + b, 0);
  return `${out.length} file${out.length > 1 ? 's' : ''}, ${total} pages; every one qpdf --check exit 0 and its page count${out.length > 1 ? ' (one each)' : ''}`;
}

const spread = (values: number[]) => {
  const sorted = [...values].sort((a, b) => a - b);
  return `${sorted[0].toFixed(2)} / ${median(sorted).toFixed(2)} / ${sorted.at(-1)!.toFixed(2)}`;
};

async function row(view: WebView, doc: Doc, op: Operation, work: string, checked: Map<string, string>, round: string): Promise<void> {
  log(`${view.name}${round}: ${op.label} of the ${doc.name} against ${op.peer}`);
  const peerDir = join(work, 'qpdf');
  const ours: Timing[] = [];
  const theirs: Timing[] = [];
  const loads = [loadNow()];
  for (let i = 0; i <= RUNS; i++) {
    const a = await inPage(view, doc, op, false);
    const b = op.qpdf(doc, fresh(peerDir));
    if (i === 0) continue;  // warm-up pair
    ours.push(a);
    theirs.push(b);
    loads.push(loadNow());
  }
  const key = `${view.name}|${doc.name}|${op.label}`;
  if (!checked.has(key)) checked.set(key, await checkAll((await inPage(view, doc, op, true)).out, op.expected(doc), join(work, 'ours')));
  const input = `${doc.name}, ${doc.pages} pages, ${(doc.bytes.length / 2 ** 20).toFixed(1)} MiB`;
  const load = `load average ${Math.min(...loads).toFixed(1)}–${Math.max(...loads).toFixed(1)}${round}`;
  const cpuOurs = ours.map((t) => t.cpu);
  const cpuTheirs = theirs.map((t) => t.cpu);
  const cpuNote = `CPU user+sys ours ${(median(cpuOurs) / 1000).toFixed(2)} s (web view's processes), qpdf ${(median(cpuTheirs) / 1000).toFixed(2)} s, ratio ${spread(cpuOurs.map((c, i) => c / theirs[i].cpu))}`;
  report({ benchmark: op.label, input, runtime: view.name, peer: op.peer, ours: ours.map((t) => t.wall), theirs: theirs.map((t) => t.wall), checked: `${checked.get(key)}; ${cpuNote}; ${load}` });
  report({ benchmark: `${op.label}, CPU user+sys`, input, runtime: view.name, peer: op.peer, ours: cpuOurs, theirs: cpuTheirs, checked: load });
}

async function main(): Promise<void> {
  const work = mkdtempSync(join(tmpdir(), 'orvane-bench-producers-'));
  try {
    log('making inputs (pdfTeX, groff, ps2pdf) …');
    const docs = inputs();
    const { views, close } = await openWebViews();
    const checked = new Map<string, string>();
    try {
      const rounds = [...(ROUNDS.includes('quiet') ? [false] : []), ...(LOAD > 0 && ROUNDS.includes('loaded') ? [true] : [])];
      for (const loaded of rounds) {
        const load = loaded ? startLoad(LOAD, 3600) : undefined;
        try {
          if (load) log(`load generator: ${LOAD} busy loops; load average now ${(await waitForLoad(LOAD, 120, loadNow)).toFixed(1)}`);
          const round = loaded ? `, under ${LOAD} busy loops of ours` : '';
          for (const view of views) for (const doc of docs) for (const op of OPERATIONS) await row(view, doc, op, work, checked, round);
        } finally {
          load?.stop();
        }
      }
    } finally {
      await close();
    }
  } finally {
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
