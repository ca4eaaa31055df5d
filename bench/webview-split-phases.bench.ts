// Where a split by 1 spends its time and CPU in WebKitGTK, phase by phase, against
// qpdf --split-pages of the same file in the same round: the engine's worker
// splitting into parts that reach the page; the streamed split as it was (one blob
// per part) and as the product runs it (one blob per batch, each part a slice),
// taking turns at going first; the page making one blob per part (each blob's
// bytes cross to the web view's network process), the same parts as one blob, as
// one blob per batch of 16 or 64 made on the page or in a worker of its own, and
// reading every part back into page memory (which the product never
// does; the other web view benches do it to check their outputs). Wall time is
// the page's own clock; CPU is summed per thread over the web view's processes
// (the X server left out) from /proc, and the busiest threads are printed. Blob
// phases wait 3 s after the last blob before the CPU reading, so the network
// process's share of taking the bytes is counted.
// Run from web/ after `npm run build:harness` and `make build`:
//   npx vite-node ../bench/webview-split-phases.bench.ts [file.pdf]
// BENCH_RUNS rounds (default 3); BENCH_READ_BACK=0 leaves the read-back out; without a file, the pdfTeX book of the producer benches.
import { mkdtempSync, readFileSync, readdirSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { latexBook } from './realInputs';
import { loadNow, timeCommand } from './support/cpuTime';
import { descendants } from './support/processMemory';
import { openWebView } from './webview';

const RUNS = Number(process.env.BENCH_RUNS ?? 3);
const TICK_MS = 10;
const log = (text: string) => process.stderr.write(`${text}\n`);

/** CPU ms by process and thread name (numbered threads folded together). */
function threadCpu(root: number): Map<string, number> {
  const out = new Map<string, number>();
  for (const pid of [root, ...descendants(root)]) {
    let comm: string;
    let tids: string[];
    try {
      comm = readFileSync(`/proc/${pid}/comm`, 'utf8').trim();
      tids = readdirSync(`/proc/${pid}/task`);
    } catch {
      continue;
    }
    if (comm === 'Xvfb') continue;
    for (const tid of tids) {
      try {
        const stat = readFileSync(`/proc/${pid}/task/${tid}/stat`, 'utf8');
        const name = stat.slice(stat.indexOf('(') + 1, stat.lastIndexOf(')')).replace(/\d+$/, '#');
        const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
        const key = `${comm}/${name}`;
        out.set(key, (out.get(key) ?? 0) + (Number(fields[11]) + Number(fields[12])) * TICK_MS);
      } catch {
        // the thread ended meanwhile
      }
    }
  }
  return out;
}

function spent(before: Map<string, number>, after: Map<string, number>): { total: number; top: string } {
  const rows = [...after].map(([key, ms]) => [key, ms - (before.get(key) ?? 0)] as const).filter(([, ms]) => ms > 0);
  rows.sort((a, b) => b[1] - a[1]);
  const total = rows.reduce((sum, [, ms]) => sum + ms, 0);
  return { total, top: rows.slice(0, 5).map(([key, ms]) => `${key} ${(ms / 1000).toFixed(1)}`).join(', ') };
}

const PHASES: [string, string][] = [
  ['worker: split into parts on the page', `async (engine, inputs) => {
    const files = [new File([inputs.doc], 'doc.pdf', { type: 'application/pdf' })];
    const t0 = performance.now();
    globalThis.__parts = await engine.pdfWorkerClient.run('split', files, { pagesPerFile: 1 });
    return { ms: performance.now() - t0, parts: globalThis.__parts.length };
  }`],
  ['streamed parts, one blob per part on the page (the hand-over before batches)', `async (engine, inputs) => {
    const files = [new File([inputs.doc], 'doc.pdf', { type: 'application/pdf' })];
    const t0 = performance.now();
    const blobs = [];
    await engine.pdfWorkerClient.run('split', files, { pagesPerFile: 1 }, undefined, {
      onParts: (from, parts) => parts.forEach((part, i) => (blobs[from + i] = engine.toPdfBlob(part))),
    });
    const ms = performance.now() - t0;
    await new Promise((resolve) => setTimeout(resolve, 3000));
    return { ms, parts: blobs.length };
  }`],
  ['streamed parts, one blob per batch made on the page, a slice per part (the split as the product runs it)', `async (engine, inputs) => {
    const files = [new File([inputs.doc], 'doc.pdf', { type: 'application/pdf' })];
    const t0 = performance.now();
    const blobs = await engine.processPdf('split', files, { pagesPerFile: 1 });
    const ms = performance.now() - t0;
    await new Promise((resolve) => setTimeout(resolve, 3000));
    return { ms, parts: blobs.length };
  }`],
  ['one blob per part', `async (engine) => {
    const t0 = performance.now();
    globalThis.__blobs = globalThis.__parts.map((part) => engine.toPdfBlob(part));
    const ms = performance.now() - t0;
    await new Promise((resolve) => setTimeout(resolve, 3000));
    return { ms };
  }`],
  ['the parts as one blob', `async () => {
    const t0 = performance.now();
    const one = new Blob(globalThis.__parts);
    const ms = performance.now() - t0;
    await new Promise((resolve) => setTimeout(resolve, 3000));
    return { ms, bytes: one.size };
  }`],
  ...[16, 64].flatMap((n): [string, string][] => [
    [`one blob per batch of ${n} parts, a slice per part`, `async () => {
    const t0 = performance.now();
    const parts = globalThis.__parts;
    const slices = [];
    for (let i = 0; i < parts.length; i += ${n}) {
      const batch = parts.slice(i, i + ${n});
      const one = new Blob(batch, { type: 'application/pdf' });
      let at = 0;
      for (const part of batch) slices.push(one.slice(at, (at += part.length), 'application/pdf'));
    }
    const ms = performance.now() - t0;
    await new Promise((resolve) => setTimeout(resolve, 3000));
    return { ms, slices: slices.length };
  }`],
    [`one blob per batch of ${n} made in a worker, a slice per part on the page`, `async () => {
    // The parts go back with the blob (moved, not copied), for the phases after this one.
    const code = 'onmessage = (e) => postMessage({ blob: new Blob(e.data, { type: "application/pdf" }), parts: e.data }, e.data.map((p) => p.buffer));';
    const url = URL.createObjectURL(new Blob([code], { type: 'text/javascript' }));
    // Kept to the next round: a thread that has ended drops out of /proc, and its CPU with it.
    globalThis.__blobWorker?.terminate();
    const worker = (globalThis.__blobWorker = new Worker(url));
    const t0 = performance.now();
    const parts = globalThis.__parts;
    const slices = [];
    for (let i = 0; i < parts.length; i += ${n}) {
      const batch = parts.slice(i, i + ${n});
      const sizes = batch.map((part) => part.length);
      const { blob: one, parts: back } = await new Promise((resolve) => {
        worker.onmessage = (e) => resolve(e.data);
        worker.postMessage(batch, batch.map((part) => part.buffer));
      });
      back.forEach((part, k) => (parts[i + k] = part));
      let at = 0;
      for (const size of sizes) slices.push(one.slice(at, (at += size), 'application/pdf'));
    }
    const ms = performance.now() - t0;
    URL.revokeObjectURL(url);
    await new Promise((resolve) => setTimeout(resolve, 3000));
    return { ms, slices: slices.length };
  }`],
  ]),
  ['reading every part back', `async () => {
    const t0 = performance.now();
    let bytes = 0;
    for (const blob of globalThis.__blobs) bytes += (await blob.arrayBuffer()).byteLength;
    globalThis.__parts = globalThis.__blobs = null;
    return { ms: performance.now() - t0, bytes };
  }`],
];

async function main(): Promise<void> {
  const made = join(tmpdir(), 'orvane-bench-inputs');
  const file = process.argv[2] ?? latexBook(made, 1100);
  if (!file) throw new Error('no input: pdfTeX is not installed and no file was given');
  const bytes = new Uint8Array(readFileSync(file));
  const view = await openWebView('WebKitGTK');
  try {
    await view.run(PHASES[0][1], [{ key: 'doc', bytes }]); // warm-up
    await view.run('async () => { globalThis.__parts = null; }');
    for (let round = 1; round <= RUNS; round++) {
      const dir = mkdtempSync(join(tmpdir(), 'orvane-split-phases-'));
      const loadBefore = loadNow();
      const qpdf = timeCommand('qpdf', ['--split-pages', file, join(dir, 'p.pdf')]);
      rmSync(dir, { recursive: true, force: true });
      log(`round ${round} (load ${loadBefore.toFixed(1)}–${loadNow().toFixed(1)}): qpdf ${(qpdf.wall / 1000).toFixed(2)} s wall, ${(qpdf.cpu / 1000).toFixed(2)} s CPU`);
      // The two streamed splits swap places every other round, so neither always runs first.
      const phases = [...PHASES];
      if (round % 2 === 0) [phases[1], phases[2]] = [phases[2], phases[1]];
      for (const [label, body] of phases) {
        if (process.env.BENCH_READ_BACK === '0' && label.startsWith('reading')) continue;
        const before = threadCpu(view.pid);
        const answer = await view.run<{ ms: number }>(body, [{ key: 'doc', bytes }]);
        const cpu = spent(before, threadCpu(view.pid));
        log(`  ${label}: ${(answer.ms / 1000).toFixed(2)} s wall (${(answer.ms / qpdf.wall).toFixed(2)}× qpdf), ` +
          `${(cpu.total / 1000).toFixed(2)} s CPU (${(cpu.total / qpdf.cpu).toFixed(2)}× qpdf); ${cpu.top}`);
      }
    }
  } finally {
    await view.close();
  }
}

main().then(() => process.exit(0), (error) => {
  log(String(error?.stack ?? error));
  process.exit(1);
});
