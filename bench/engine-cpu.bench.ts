// Split by 1 and merge of the engine in Node against qpdf on documents from four
// producers whose pages each carry fonts and resources of their own or share a
// dictionary of them: a LaTeX book by pdfTeX, the system's manual sections 3, 5
// and 7 by groff and the same PostScript through Ghostscript's ps2pdf, and
// Debian's manpages manual by groff. Each row gives wall time and, as a row of
// its own, CPU time (user + sys: all of this process's threads for ours, the
// qpdf process's for the peer), both sides reading and writing files,
// interleaved after a warm-up pair. BENCH_LOAD=<n> runs the rows again with n
// processes of our own spinning (bounded in time), so the machine's load is at
// least n; the load average is given with every row.
// Run from web/: npx vite-node ../bench/engine-cpu.bench.ts
import { execFileSync } from 'node:child_process';
import { mkdirSync, mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { mergePdfs, splitPdf } from '../web/lib/engine/pageOperations';
import { median } from './fixtures';
import { ghostscriptSections, groffSections, latexBook, manpagesManual, pageCount } from './realInputs';
import { loadNow, timeCommand, timeHere, type Timing } from './support/cpuTime';
import { startLoad, waitForLoad } from './support/loadGenerator';
import { report } from './table';

const RUNS = Number(process.env.BENCH_RUNS ?? 3);
const PAGES = Number(process.env.BENCH_MANUAL_PAGES ?? 1100);
const LOAD = Number(process.env.BENCH_LOAD ?? 0);
const made = process.env.BENCH_INPUTS ?? join(tmpdir(), 'orvane-bench-inputs');
const work = mkdtempSync(join(tmpdir(), 'engine-cpu-'));

interface Input {
  name: string;
  file: string;
}

function inputs(): Input[] {
  mkdirSync(made, { recursive: true });
  const list: Input[] = [];
  const latex = latexBook(made, PAGES);
  if (latex) list.push({ name: 'LaTeX book (pdfTeX)', file: latex });
  else console.log('pdflatex is not installed: the pdfTeX rows are left out');
  list.push({ name: 'manual sections 3/5/7 (groff)', file: groffSections(made, PAGES) });
  list.push({ name: 'manual sections 3/5/7 (groff PostScript, ps2pdf)', file: ghostscriptSections(made, PAGES) });
  list.push({ name: "Debian's manpages manual (groff)", file: manpagesManual(made, PAGES) });
  return list;
}

/** Wall and CPU samples of both sides, in alternation after a warm-up pair; `before` runs untimed ahead of each side. */
async function pairs(ours: () => Promise<Timing>, theirs: () => Timing, before = (_side: 'ours' | 'peer') => {}): Promise<{ ours: Timing[]; theirs: Timing[]; load: number[] }> {
  const samples = { ours: [] as Timing[], theirs: [] as Timing[], load: [loadNow()] };
  for (let i = 0; i <= RUNS; i++) {
    before('ours');
    const mine = await ours();
    before('peer');
    const peer = theirs();
    if (i === 0) continue;
    samples.ours.push(mine);
    samples.theirs.push(peer);
  }
  samples.load.push(loadNow());
  return samples;
}

function fresh(dir: string): string {
  rmSync(dir, { recursive: true, force: true });
  mkdirSync(dir, { recursive: true });
  return dir;
}

/** Every part one page; every 25th passes qpdf --check (exit 0: no warnings either). */
function checkParts(dir: string, expected: number): string {
  const parts = readdirSync(dir).sort();
  if (parts.length !== expected) throw new Error(`${dir}: ${parts.length} parts for ${expected} pages`);
  parts.forEach((part, i) => {
    if (i % 25 !== 0) return;
    execFileSync('qpdf', ['--check', join(dir, part)], { stdio: 'ignore' });
    if (pageCount(join(dir, part)) !== 1) throw new Error(`${part}: not one page`);
  });
  return `${expected} parts; every 25th one page and qpdf --check exit 0`;
}

function totalBytes(dir: string): number {
  return readdirSync(dir).reduce((sum, name) => sum + readFileSync(join(dir, name)).length, 0);
}

function reportBoth(benchmark: string, input: string, peer: string, samples: Awaited<ReturnType<typeof pairs>>, checked: string): void {
  const load = `load ${samples.load.map((l) => l.toFixed(1)).join(' → ')}${LOAD ? ` (${LOAD} spinners of ours)` : ''}`;
  const runtime = `Node ${process.version}`;
  const wall = (t: Timing[]) => t.map((s) => s.wall);
  const cpu = (t: Timing[]) => t.map((s) => s.cpu);
  const cpuNote = `CPU ours ${median(cpu(samples.ours)).toFixed(0)} ms, qpdf ${median(cpu(samples.theirs)).toFixed(0)} ms`;
  report({ benchmark, input, runtime, peer, ours: wall(samples.ours), theirs: wall(samples.theirs), checked: `${checked}; ${cpuNote}; ${load}` });
  report({ benchmark: `${benchmark}, CPU user+sys`, input, runtime, peer, ours: cpu(samples.ours), theirs: cpu(samples.theirs), checked: load });
}

async function rowsFor({ name, file }: Input): Promise<void> {
  const pages = pageCount(file);
  const input = `${name}, ${pages} pages`;
  const oursDir = join(work, 'ours');
  const peerDir = join(work, 'qpdf');
  const split = await pairs(
    () =>
      timeHere(async () => {
        const parts = await splitPdf(readFileSync(file), { pagesPerFile: 1 });
        parts.forEach((part, i) => writeFileSync(join(oursDir, `p-${String(i + 1).padStart(5, '0')}.pdf`), part));
      }),
    () => timeCommand('qpdf', ['--split-pages', file, join(peerDir, 'p-%d.pdf')]),
    (side) => fresh(side === 'ours' ? oursDir : peerDir),
  );
  const sizes = `parts ${(totalBytes(oursDir) / 2 ** 20).toFixed(1)} MiB, qpdf's ${(totalBytes(peerDir) / 2 ** 20).toFixed(1)} MiB`;
  reportBoth('split by 1', input, 'qpdf --split-pages', split, `${checkParts(oursDir, pages)}; ${sizes}`);

  const merged = join(work, 'merged.pdf');
  const peerMerged = join(work, 'qpdf-merged.pdf');
  const merge = await pairs(
    () => timeHere(async () => writeFileSync(merged, await mergePdfs([readFileSync(file), readFileSync(file)]))),
    () => timeCommand('qpdf', ['--empty', '--pages', file, file, '--', peerMerged]),
  );
  execFileSync('qpdf', ['--check', merged], { stdio: 'ignore' });
  if (pageCount(merged) !== 2 * pages) throw new Error('merge: wrong page count');
  const mergeSizes = `${2 * pages} pages, qpdf --check exit 0; ${(readFileSync(merged).length / 2 ** 20).toFixed(1)} MiB, qpdf's ${(readFileSync(peerMerged).length / 2 ** 20).toFixed(1)} MiB`;
  reportBoth('merge, the document twice', input, 'qpdf --empty --pages', merge, mergeSizes);
}

async function main() {
  // BENCH_PRODUCERS: only the inputs whose name holds one of these words (comma-separated).
  const wanted = process.env.BENCH_PRODUCERS?.split(',').map((word) => word.trim().toLowerCase());
  const list = inputs().filter((input) => !wanted || wanted.some((word) => input.name.toLowerCase().includes(word)));
  const load = LOAD > 0 ? startLoad(LOAD, 1800) : undefined;
  try {
    if (load) console.log(`load generator: ${LOAD} spinners; load average now ${(await waitForLoad(LOAD, 90, loadNow)).toFixed(1)}`);
    for (const input of list) await rowsFor(input);
  } finally {
    load?.stop();
  }
}

main()
  .catch((error) => {
    console.error(error);
    process.exitCode = 1;
  })
  .finally(() => rmSync(work, { recursive: true, force: true }));
