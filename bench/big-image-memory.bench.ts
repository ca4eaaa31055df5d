// Memory of one very large image, in each web view the engine runs in
// (WebKitGTK and Chromium; BENCH_RUNTIMES): PDF to images at 72 dpi of a
// one-page PDF whose page holds a 12000 × 12000 RGB Flate image (144 million
// pixels in a few hundred KB), and images to PDF of a 12000 × 12000 Deflate
// TIFF. Each case runs in a fresh web view on the harness page, after a small
// warm-up of the same operation; figures are the PSS not backed by files,
// summed over the web view's processes (see pdf-to-images-memory.bench.ts),
// over the idle page: the peak during the run and what is still held 10 s
// after it. Peers in the same run: pdftoppm at the same resolution (peak and
// the mean difference of our picture from its picture, 0–255) and img2pdf of
// the same TIFF.
// Run from web/ after `npm run build:harness` (and `make build` for the WebKitGTK driver):
//   npx vite-node ../bench/big-image-memory.bench.ts
// BENCH_SIDE (default 12000) sets the image's side, BENCH_DPI (default 72) the export's resolution;
// BENCH_ONLY=pdf or tiff runs one case.
import { execFileSync, spawn } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { deflateSync } from 'node:zlib';
import { writeDeflateTiff } from './support/deflateTiff';
import { chromiumKind, descendants, executableName, sampler } from './support/processMemory';
import { openWebView, wantedRuntimes, type RuntimeName, type WebView } from './webview';

const SIDE = Number(process.env.BENCH_SIDE ?? 12000);
const DPI = Number(process.env.BENCH_DPI ?? 72);
const HELD_AFTER_MS = 10_000;
const ONLY = process.env.BENCH_ONLY ?? '';
const MiB = 2 ** 20;
const log = (text: string) => process.stderr.write(`${text}\n`);
const mib = (bytes: number) => `${(bytes / MiB).toFixed(0)} MiB`;

/** A one-page PDF (a 600 × 600 pt page) filled by one side × side RGB Flate image of 12 × 12 coloured blocks. */
function bigImagePdf(side: number): Buffer {
  const row = Buffer.alloc(side * 3);
  const samples = Buffer.alloc(side * side * 3);
  const block = Math.ceil(side / 12);
  for (let y = 0; y < side; y++) {
    const by = Math.floor(y / block);
    for (let x = 0; x < side; x++) {
      const bx = Math.floor(x / block);
      row[x * 3] = bx * 21;
      row[x * 3 + 1] = by * 21;
      row[x * 3 + 2] = ((bx + by) & 1) * 200;
    }
    row.copy(samples, y * side * 3);
  }
  const image = deflateSync(samples, { level: 9 });
  const content = Buffer.from('q 600 0 0 600 0 0 cm /Im0 Do Q\n', 'latin1');
  const objects: Buffer[] = [
    Buffer.from('<< /Type /Catalog /Pages 2 0 R >>'),
    Buffer.from('<< /Type /Pages /Kids [3 0 R] /Count 1 >>'),
    Buffer.from('<< /Type /Page /Parent 2 0 R /MediaBox [0 0 600 600] /Resources << /XObject << /Im0 5 0 R >> >> /Contents 4 0 R >>'),
    Buffer.concat([Buffer.from(`<< /Length ${content.length} >>\nstream\n`), content, Buffer.from('\nendstream')]),
    Buffer.concat([
      Buffer.from(`<< /Type /XObject /Subtype /Image /Width ${side} /Height ${side} /ColorSpace /DeviceRGB /BitsPerComponent 8 /Filter /FlateDecode /Length ${image.length} >>\nstream\n`),
      image,
      Buffer.from('\nendstream'),
    ]),
  ];
  const parts: Buffer[] = [Buffer.from('%PDF-1.7\n')];
  let at = parts[0].length;
  const offsets: number[] = [];
  objects.forEach((body, i) => {
    const object = Buffer.concat([Buffer.from(`${i + 1} 0 obj\n`), body, Buffer.from('\nendobj\n')]);
    offsets.push(at);
    at += object.length;
    parts.push(object);
  });
  const xref = ['xref', `0 ${objects.length + 1}`, '0000000000 65535 f ', ...offsets.map((o) => `${String(o).padStart(10, '0')} 00000 n `)];
  parts.push(Buffer.from(`${xref.join('\n')}\ntrailer\n<< /Size ${objects.length + 1} /Root 1 0 R >>\nstartxref\n${at}\n%%EOF\n`));
  return Buffer.concat(parts);
}

/** The web view's processes: WebKitGTK's driver and what it starts, or every Chromium process. */
function viewPids(view: WebView): { pids: () => number[]; kindOf: (pid: number) => string } {
  if (view.name === 'Chromium') return { pids: () => [view.pid, ...descendants(view.pid)], kindOf: chromiumKind };
  return {
    pids: () => {
      const driver = descendants(view.pid).find((pid) => executableName(pid) === 'orvane-bench-webview');
      return driver ? [driver, ...descendants(driver)] : [];
    },
    kindOf: (pid) => executableName(pid),
  };
}

interface Run {
  peak: number;
  held: number;
  seconds: number;
  /** PDF to images: the exported PNG. */
  png?: { bytes: Buffer };
}

/** Runs `job` (page source, returns { ms, png? }) in a fresh view after `warmUp`; peak and held memory over idle. */
async function measure(runtime: RuntimeName, input: Buffer, name: string, type: string, warmUp: string, warmUpInput: Buffer, job: string): Promise<Run> {
  const view = await openWebView(runtime);
  try {
    const { pids, kindOf } = viewPids(view);
    await view.run(`async (engine, inputs) => { window.__benchFile = new File([inputs.bench], ${JSON.stringify(name)}, { type: '${type}' }); }`, [
      { key: 'bench', bytes: input },
    ]);
    await view.run(warmUp, [{ key: 'small', bytes: warmUpInput }]);
    await new Promise((resolve) => setTimeout(resolve, 2000));
    const idle = sampler(pids, kindOf).stop().own.peak;
    const watch = sampler(pids, kindOf);
    const result = await view.run<{ ms: number; png?: { bytes: Buffer } }>(job);
    const peak = watch.stop().own.peak;
    await new Promise((resolve) => setTimeout(resolve, HELD_AFTER_MS));
    const held = sampler(pids, kindOf).stop().own.peak;
    return { peak: peak - idle, held: held - idle, seconds: result.ms / 1000, png: result.png };
  } finally {
    await view.close();
  }
}

const exportJob = (dpi: number) => `async (engine) => {
  const started = performance.now();
  const result = await engine.processPdf('pdfToImages', [window.__benchFile], { imageRenderDpi: ${dpi}, bundleAsZip: false });
  const ms = performance.now() - started;
  return { ms, png: result.files[0].blob };
}`;

const imagesJob = `async (engine) => {
  const started = performance.now();
  const result = await engine.processPdf('imagesToPdf', [window.__benchFile], {});
  const ms = performance.now() - started;
  return { ms, size: (result.blob ?? result).size };
}`;
// Warm-ups load the renderer, the codecs and the ZIP library with a small input of the same kind.
const exportWarmUp = `async (engine, inputs) => {
  await engine.processPdf('pdfToImages', [new File([inputs.small], 'small.pdf', { type: 'application/pdf' })], { imageRenderDpi: ${DPI}, bundleAsZip: false });
  return null;
}`;
const imagesWarmUp = `async (engine, inputs) => {
  await engine.processPdf('imagesToPdf', [new File([inputs.small], 'small.tif', { type: 'image/tiff' })], {});
  return null;
}`;

/** A peer's peak PSS not backed by files, sampled as ours is. */
async function peerPeak(command: string, args: string[]): Promise<number> {
  const child = spawn(command, args, { stdio: 'ignore' });
  const watch = sampler(() => (child.pid ? [child.pid] : []), () => command);
  await new Promise<void>((resolve, reject) => child.on('exit', (code) => (code === 0 ? resolve() : reject(new Error(`${command} exited with ${code}`)))));
  return watch.stop().own.peak;
}

/** Mean absolute difference of two pictures of one size, 0–255, over their RGB samples (read through pnmtopng's kin). */
function meanDifference(ours: string, theirs: string): number {
  const read = (path: string) => execFileSync('convert', [path, '-depth', '8', 'rgb:-'], { maxBuffer: 1 << 30 });
  const a = read(ours);
  const b = read(theirs);
  if (a.length !== b.length) return Number.NaN;
  let sum = 0;
  for (let i = 0; i < a.length; i++) sum += Math.abs(a[i] - b[i]);
  return sum / a.length;
}

interface Inputs {
  dir: string;
  pdf: Buffer;
  small: Buffer;
  tiff: Buffer;
  smallTiff: Buffer;
}

async function pdfRow(runtime: RuntimeName, { dir, pdf, small }: Inputs): Promise<string> {
  log(`${runtime}: PDF to images …`);
  const ours = await measure(runtime, pdf, 'big.pdf', 'application/pdf', exportWarmUp, small, exportJob(DPI));
  const peer = await peerPeak('pdftoppm', ['-r', String(DPI), '-png', '-singlefile', join(dir, 'big.pdf'), join(dir, 'peer')]);
  writeFileSync(join(dir, 'ours.png'), ours.png?.bytes ?? Buffer.alloc(0));
  const diff = meanDifference(join(dir, 'ours.png'), join(dir, 'peer.png'));
  return `| ${runtime} | PDF to PNG at ${DPI} dpi (${(pdf.length / 1e3).toFixed(0)} KB PDF) | ${mib(ours.peak)} | ${mib(ours.held)} | ${ours.seconds.toFixed(1)} s | pdftoppm | ${mib(peer)} | ${(ours.peak / peer).toFixed(1)} | ${diff.toFixed(2)} |`;
}

async function tiffRow(runtime: RuntimeName, { dir, tiff, smallTiff }: Inputs): Promise<string> {
  log(`${runtime}: images to PDF …`);
  const ours = await measure(runtime, tiff, 'big.tif', 'image/tiff', imagesWarmUp, smallTiff, imagesJob);
  const peer = await peerPeak('img2pdf', ['-o', join(dir, 'peer.pdf'), join(dir, 'big.tif')]);
  return `| ${runtime} | Deflate TIFF to PDF (${(tiff.length / 1e6).toFixed(1)} MB) | ${mib(ours.peak)} | ${mib(ours.held)} | ${ours.seconds.toFixed(1)} s | img2pdf | ${mib(peer)} | ${(ours.peak / peer).toFixed(1)} | |`;
}

async function main() {
  const dir = mkdtempSync(join(tmpdir(), 'orvane-bench-big-'));
  try {
    const pdf = bigImagePdf(SIDE);
    writeFileSync(join(dir, 'big.pdf'), pdf);
    writeDeflateTiff(join(dir, 'big.tif'), SIDE, SIDE);
    writeDeflateTiff(join(dir, 'small.tif'), 64, 64);
    const inputs: Inputs = { dir, pdf, small: bigImagePdf(64), tiff: readFileSync(join(dir, 'big.tif')), smallTiff: readFileSync(join(dir, 'small.tif')) };
    const load = () => readFileSync('/proc/loadavg', 'latin1').split(' ').slice(0, 3).join(' ');
    console.log(`\nOne ${SIDE} × ${SIDE} image: memory not backed by files over the idle page (PSS, all the view's processes); load ${load()}`);
    console.log('| web view | case | peak over idle | held 10 s after | time | peer | peer peak | ours ÷ peer (peak) | picture vs pdftoppm (mean diff) |');
    console.log('|---|---|---:|---:|---:|---|---:|---:|---:|');
    for (const runtime of wantedRuntimes()) {
      if (ONLY !== 'tiff') console.log(await pdfRow(runtime, inputs));
      if (ONLY !== 'pdf') console.log(await tiffRow(runtime, inputs));
    }
    console.log(`load at the end ${load()}`);
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
}

main().catch((error) => {
  console.error(error);
  process.exitCode = 1;
});
