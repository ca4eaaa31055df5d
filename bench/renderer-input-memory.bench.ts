// Peak memory of handing a file to the renderer (pdf.js), with and without
// the renderer's input screen (web/lib/engine/input.ts), on files of zeros
// behind a PDF header (scaled down from the hundreds of MB that exhausted
// the web process) and on real documents. Each side runs in a fresh Node
// process (bench/support/rendererInputChild.ts) with a bounded heap,
// interleaved ours / peer; figures are peak resident memory over an idle process
// that loads the same modules. The peer is pdf.js as the renderer used it before
// the screen. Memory, not time: it prints its own table.
// Run from web/: npx vite-node ../bench/renderer-input-memory.bench.ts   (BENCH_MB: sizes, default "10,40")
import { spawnSync } from 'node:child_process';
import { copyFileSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

const SIZES = (process.env.BENCH_MB ?? '10,40').split(',').map(Number);
const RUNS = Number(process.env.BENCH_RUNS ?? 2);
const CHILD = join(__dirname, 'support', 'rendererInputChild.ts');
const WEB = join(__dirname, '..', 'web');
const MiB = 2 ** 20;

function measure(side: string, file: string): { outcome: string; peakMiB: number } {
  // A bounded heap: a run-away side fails instead of taking the machine.
  const run = spawnSync('npx', ['vite-node', CHILD, '--', side, file], {
    cwd: WEB,
    encoding: 'utf8',
    env: { ...process.env, NODE_OPTIONS: '--max-old-space-size=2500' },
  });
  const line = run.stdout.trim().split('\n').pop() ?? '';
  try {
    const { outcome, maxRssKiB } = JSON.parse(line) as { outcome: string; maxRssKiB: number };
    return { outcome, peakMiB: maxRssKiB / 1024 };
  } catch {
    return { outcome: `process ended (${run.status ?? run.signal}): out of memory?`, peakMiB: NaN };
  }
}

const median = (values: number[]) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

const dir = mkdtempSync(join(tmpdir(), 'renderer-input-'));
try {
  const inputs: [string, string][] = [];
  for (const mb of SIZES) {
    const path = join(dir, `zeros-${mb}.pdf`);
    const bytes = new Uint8Array(mb * MiB);
    bytes.set(new TextEncoder().encode('%PDF-1.4\n'));
    writeFileSync(path, bytes);
    inputs.push([`"%PDF-1.4" then ${mb} MB of zeros`, path]);
  }
  for (const name of ['variant-objstm-manpages.pdf', 'groff-two-pages.pdf']) {
    copyFileSync(join(WEB, 'tests', 'fixtures', name), join(dir, name));
    inputs.push([`${name} (real document)`, join(dir, name)]);
  }
  const idle = median(Array.from({ length: RUNS }, () => measure('idle', inputs[0][1]).peakMiB));
  console.log(`idle process (modules loaded, file read): ${idle.toFixed(0)} MiB`);
  console.log('| input | ours: peak over idle (MiB) | ours: outcome | peer (pdf.js alone): peak over idle (MiB) | peer: outcome | ours ÷ peer |');
  console.log('|---|---:|---|---:|---|---:|');
  for (const [label, path] of inputs) {
    const ours: number[] = [];
    const peer: number[] = [];
    let oursOutcome = '';
    let peerOutcome = '';
    for (let i = 0; i < RUNS; i++) {
      const a = measure('ours', path);
      const b = measure('peer', path);
      ours.push(a.peakMiB - idle);
      peer.push(b.peakMiB - idle);
      oursOutcome = a.outcome;
      peerOutcome = b.outcome;
    }
    const o = median(ours);
    const p = median(peer);
    console.log(`| ${label} | ${o.toFixed(0)} | ${oursOutcome} | ${p.toFixed(0)} | ${peerOutcome} | ${(Math.max(o, 1) / Math.max(p, 1)).toFixed(2)} |`);
  }
} finally {
  rmSync(dir, { recursive: true, force: true });
}
