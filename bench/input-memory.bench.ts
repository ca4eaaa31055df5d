// Peak memory of hostile and large inputs, ours against a peer measured in the
// same run, each side in a fresh Node process (bench/support/memoryChild.ts)
// with a bounded heap, interleaved ours / peer; figures are peak resident
// memory over an idle process that loads the same modules. Memory, not time:
// it prints its own table.
// - The renderer (pdf.js) handed files of zeros behind a PDF header (scaled
//   down from the hundreds of MB that exhausted the web process) and real
//   documents: ours after the renderer's input screen, the peer pdf.js alone.
// - Images to PDF on a large opaque PNG (made by ImageMagick): ours against the
//   PDF library's own PNG embedding, which images to PDF used before; and on the
//   same picture as an 8-bit RGB TIFF: ours against decoding it to RGBA and
//   splitting the planes, as images to PDF did before; and as a Deflate TIFF
//   with a predictor (BENCH_DEFLATE_TIFF sets its size, default 12000x12000,
//   144 million pixels): ours against decoding it whole and deflating the
//   samples again, as images to PDF did before.
// Run from web/: npx vite-node ../bench/input-memory.bench.ts
// BENCH_MB: sizes of the zero files (default "10,40"); BENCH_PNG: PNG size (default 6000x6000);
// BENCH_ONLY: run only the rows whose label holds this text.
import { execFileSync, spawnSync } from 'node:child_process';
import { copyFileSync, mkdtempSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { writeDeflateTiff } from './support/deflateTiff';

const SIZES = (process.env.BENCH_MB ?? '10,40').split(',').map(Number);
const PNG_SIZE = process.env.BENCH_PNG ?? '6000x6000';
const DEFLATE_TIFF_SIZE = process.env.BENCH_DEFLATE_TIFF ?? '12000x12000';
const RUNS = Number(process.env.BENCH_RUNS ?? 2);
const CHILD = join(__dirname, 'support', 'memoryChild.ts');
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

interface Case {
  label: string;
  path: string;
  ours: string;
  peer: string;
  peerName: string;
}

const dir = mkdtempSync(join(tmpdir(), 'input-memory-'));
try {
  const cases: Case[] = [];
  const renderer = (label: string, path: string): Case => ({ label, path, ours: 'renderer-ours', peer: 'renderer-peer', peerName: 'pdf.js alone' });
  for (const mb of SIZES) {
    const path = join(dir, `zeros-${mb}.pdf`);
    const bytes = new Uint8Array(mb * MiB);
    bytes.set(new TextEncoder().encode('%PDF-1.4\n'));
    writeFileSync(path, bytes);
    cases.push(renderer(`"%PDF-1.4" then ${mb} MB of zeros`, path));
  }
  for (const name of ['variant-objstm-manpages.pdf', 'groff-two-pages.pdf']) {
    copyFileSync(join(WEB, 'tests', 'fixtures', name), join(dir, name));
    cases.push(renderer(`${name} (real document)`, join(dir, name)));
  }
  const png = join(dir, 'photo.png');
  execFileSync('convert', ['-size', PNG_SIZE, 'plasma:fractal', '-depth', '8', '-define', 'png:color-type=2', png]);
  cases.push({ label: `${PNG_SIZE} RGB PNG (ImageMagick, ${(statSync(png).size / MiB).toFixed(0)} MB) to PDF`, path: png, ours: 'png-ours', peer: 'png-peer', peerName: 'pdf-lib embedPng' });
  const tiff = join(dir, 'scan.tif');
  execFileSync('convert', [png, '-compress', 'LZW', tiff]);
  cases.push({ label: `${PNG_SIZE} RGB TIFF, LZW (ImageMagick, ${(statSync(tiff).size / MiB).toFixed(0)} MB) to PDF`, path: tiff, ours: 'tiff-ours', peer: 'tiff-peer', peerName: 'decoded to RGBA, planes split' });
  const deflated = join(dir, 'scan-deflate.tif');
  const [tiffWidth, tiffHeight] = DEFLATE_TIFF_SIZE.split('x').map(Number);
  writeDeflateTiff(deflated, tiffWidth, tiffHeight);
  cases.push({ label: `${DEFLATE_TIFF_SIZE} RGB TIFF, Deflate strips with a predictor (${(statSync(deflated).size / MiB).toFixed(0)} MB) to PDF`, path: deflated, ours: 'tiff-ours', peer: 'tiff-decoded', peerName: 'decoded whole, deflated again' });

  const only = process.env.BENCH_ONLY;
  if (only) cases.splice(0, cases.length, ...cases.filter((c) => c.label.includes(only)));
  const idle = median(Array.from({ length: RUNS }, () => measure('idle', cases[0].path).peakMiB));
  console.log(`idle process (modules loaded): ${idle.toFixed(0)} MiB`);
  console.log('| input | ours: peak over idle (MiB) | ours: outcome | peer | peer: peak over idle (MiB) | peer: outcome | ours ÷ peer |');
  console.log('|---|---:|---|---|---:|---|---:|');
  for (const c of cases) {
    const ours: number[] = [];
    const peer: number[] = [];
    let oursOutcome = '';
    let peerOutcome = '';
    for (let i = 0; i < RUNS; i++) {
      const a = measure(c.ours, c.path);
      const b = measure(c.peer, c.path);
      ours.push(a.peakMiB - idle);
      peer.push(b.peakMiB - idle);
      oursOutcome = a.outcome;
      peerOutcome = b.outcome;
    }
    const o = median(ours);
    const p = median(peer);
    console.log(`| ${c.label} | ${o.toFixed(0)} | ${oursOutcome} | ${c.peerName} | ${p.toFixed(0)} | ${peerOutcome} | ${(Math.max(o, 1) / Math.max(p, 1)).toFixed(2)} |`);
  }
} finally {
  rmSync(dir, { recursive: true, force: true });
}
