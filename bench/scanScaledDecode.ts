// Per-page cost of re-encoding one scanned page, path by path, against
// Ghostscript on the same page (not a row of the table: it decides which
// codec the helpers use). For each 300 dpi page JPEG given, at 72 and 150 dpi:
//   full    full-size decode (libjpeg-turbo in @jsquash/jpeg), area average, MozJPEG encode
//   scaled  DCT-scaled decode to M/8 (libjpeg-turbo in @cwasm/jpeg-turbo), area average of the rest, MozJPEG encode
//   vips    wasm-vips thumbnail (shrink-on-load + Lanczos 3) and its JPEG save, when the package is
//           installed (`npm i --no-save wasm-vips@0.0.19`; it is not a dependency)
//   gs      `gs -sDEVICE=pdfwrite -dPDFSETTINGS=/ebook` on an img2pdf PDF of the same pages, per page
// Paths named "turbo encode" write with libjpeg-turbo's encoder (@cornerstonejs/codec-libjpeg-turbo-8bit)
// instead of MozJPEG; "lanczos" resamples with a Lanczos 3 filter instead of the area average;
// "to 1.5x" decodes at the smallest M/8 no smaller than 1.5 times the target.
// BENCH_LOAD=N runs N busy processes of our own (bounded to 30 minutes) through the run.
// CPU is user+sys (this process's, all threads; gs's rusage), per page over
// all pages of a kind (give ten or more: Ghostscript's start-up is spread over
// them), the median of BENCH_ROUNDS runs, interleaved path by path after one
// untimed pass. Size is the JPEG's bytes; the pixel
// difference is the mean absolute difference from the input page, both put on
// an A4 page by img2pdf and rendered by pdftoppm at the target dpi, beside the
// Lanczos + libjpeg reference (ImageMagick, same size and quality). Run from web/:
//   npx vite-node ../bench/scanScaledDecode.ts -- page.jpg [page.jpg...]
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, statSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { timeCommand } from './support/cpuTime';
import { startLoad } from './support/loadGenerator';
import { readPpm, meanAbsoluteDifference, type Raster } from './realInputs';
import { AreaScaler } from '../web/lib/engine/compress/resample';
import { readJpegInfo } from '../web/lib/engine/compress/jpegHeaders';
import { targetPixels } from '../web/lib/engine/compress/samples';
import { mozJpeg, type MozJpeg } from './support/mozJpeg';
import { scaledDecoder, type ScaledDecoder } from './support/scaledDecode';
import { lanczosResize } from './support/lanczos';
import { turboEncoder, type TurboEncoder } from './support/turboEncode';

const QUALITY = 82;
const ROUNDS = Number(process.env.BENCH_ROUNDS ?? 5);
const webDir = join(__dirname, '..', 'web');
const require = createRequire(join(webDir, 'package.json'));
const dir = mkdtempSync(join(tmpdir(), 'scan-scaled-'));

interface Path {
  name: string;
  run(input: Uint8Array, w: number, h: number, gray: boolean): Promise<Uint8Array>;
}

async function codecs(): Promise<{ moz: MozJpeg; turbo: ScaledDecoder; encoder: TurboEncoder }> {
  const compile = (file: string) => WebAssembly.compile(readFileSync(require.resolve(file)));
  const moz = await mozJpeg(webDir);
  const encoder = await turboEncoder(await compile('@cornerstonejs/codec-libjpeg-turbo-8bit/wasm'));
  return { moz, turbo: scaledDecoder(await compile('@cwasm/jpeg-turbo/jpeg-turbo.wasm')), encoder };
}

function average(data: Uint8ClampedArray, width: number, height: number, channels: 1 | 4, w: number, h: number, gray: boolean) {
  const scaler = new AreaScaler(width, height, w, h, gray);
  scaler.push(data, channels, height);
  return scaler.result();
}

/** RGBA to the encoder's packed samples (a copy the product's path does not make). */
function packed(rgba: Uint8ClampedArray, gray: boolean): Uint8ClampedArray {
  const keep = gray ? 1 : 3;
  const out = new Uint8ClampedArray((rgba.length / 4) * keep);
  for (let p = 0, q = 0; p < rgba.length; p += 4) for (let c = 0; c < keep; c++) out[q++] = rgba[p + c];
  return out;
}

async function paths(): Promise<Path[]> {
  const { moz, turbo, encoder } = await codecs();
  const list: Path[] = [
    {
      name: 'full',
      async run(input, w, h, gray) {
        const d = (await moz.decode(input))!;
        return moz.encode({ width: w, height: h, data: average(d.data, d.width, d.height, 4, w, h, gray) }, QUALITY, gray);
      },
    },
    ...[1, 1.5].map((margin): Path => ({
      name: margin === 1 ? 'scaled' : `scaled to ${margin}x`,
      async run(input, w, h, gray) {
        const t0 = cpuNow();
        const d = (await turbo.decode(input, Math.ceil(w * margin), Math.ceil(h * margin)))!;
        const t1 = cpuNow();
        const data = average(d.data, d.width, d.height, d.channels, w, h, gray);
        const t2 = cpuNow();
        const out = await moz.encode({ width: w, height: h, data }, QUALITY, gray);
        phase(this.name, [t1 - t0, t2 - t1, cpuNow() - t2]);
        return out;
      },
    })),
    ...([['area', 1], ['lanczos', 1], ['lanczos', 1.4]] as const).map(([filter, margin]): Path => ({
      name: `scaled${margin === 1 ? '' : ` to ${margin}x`}, ${filter}, turbo encode`,
      async run(input, w, h, gray) {
        const t0 = cpuNow();
        const d = (await turbo.decode(input, Math.ceil(w * margin), Math.ceil(h * margin)))!;
        const t1 = cpuNow();
        let data: Uint8ClampedArray;
        if (filter === 'lanczos') data = lanczosResize(d.data, d.channels, d.width, d.height, w, h, gray);
        else data = packed(average(d.data, d.width, d.height, d.channels, w, h, gray), gray);
        const t2 = cpuNow();
        const out = encoder.encode(data, w, h, gray ? 1 : 3, QUALITY);
        phase(this.name, [t1 - t0, t2 - t1, cpuNow() - t2]);
        return out;
      },
    })),
  ];
  const vips = await loadVips();
  if (vips) list.push(vips);
  return list;
}

async function loadVips(): Promise<Path | null> {
  let factory: (options?: object) => Promise<any>;
  try {
    factory = require('wasm-vips');
  } catch {
    return null;
  }
  const vips = await factory({ dynamicLibraries: [] });
  return {
    name: `vips (${vips.concurrency()} threads)`,
    async run(input, w, h) {
      const image = vips.Image.thumbnailBuffer(input, w, { height: h, size: 'force' });
      const out = image.writeToBuffer('.jpg', { Q: QUALITY, optimize_coding: true });
      image.delete();
      return new Uint8Array(out);
    },
  };
}

function render(jpg: string, dpi: number): Raster[] {
  const pdf = jpg.replace(/\.jpg$/, '.pdf');
  execFileSync('img2pdf', ['--pagesize', 'A4', '-o', pdf, jpg]);
  return [readPpm(execFileSync('pdftoppm', ['-r', String(dpi), '-singlefile', pdf], { maxBuffer: 1 << 30 }))];
}

function cpuNow(): number {
  const { user, system } = process.cpuUsage();
  return (user + system) / 1000;
}

/** CPU ms of decode, average and encode, summed per path since the last report. */
const phases = new Map<string, number[]>();
function phase(name: string, ms: number[]): void {
  const sum = phases.get(name) ?? [0, 0, 0, 0];
  ms.forEach((m, i) => (sum[i] += m));
  sum[3] += 1;
  phases.set(name, sum);
}

const median = (xs: number[]) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const load = () => readFileSync('/proc/loadavg', 'latin1').split(' ')[0];

/** Ghostscript's CPU per page on a PDF of all the pages (distinct pages: it finds duplicate images). */
function ghostscriptPerPage(files: string[]): number {
  const pdf = join(dir, 'pages.pdf');
  execFileSync('img2pdf', ['--pagesize', 'A4', '-o', pdf, ...files]);
  const out = join(dir, 'gs.pdf');
  const args = ['-q', '-dNOPAUSE', '-dBATCH', '-dSAFER', '-sDEVICE=pdfwrite', '-dPDFSETTINGS=/ebook', `-sOutputFile=${out}`, pdf];
  return timeCommand('gs', args).cpu / files.length;
}

interface Page {
  file: string;
  input: Uint8Array;
  w: number;
  h: number;
  gray: boolean;
}

function pagesAt(files: string[], dpi: number): Page[] {
  return files.map((file) => {
    const input = new Uint8Array(readFileSync(file));
    const info = readJpegInfo(input)!;
    const scale = Math.min(1, targetPixels(dpi) / Math.max(info.width, info.height));
    return { file, input, w: Math.round(info.width * scale), h: Math.round(info.height * scale), gray: info.components === 1 };
  });
}

/** Runs every path on every page, ROUNDS times, interleaved with Ghostscript; CPU per page. */
async function timeAll(list: Path[], pages: Page[]): Promise<{ cpu: Map<string, number>; gsMs: number; outputs: Map<string, Uint8Array[]> }> {
  const cpu = new Map<string, number[]>(list.map((p) => [p.name, []]));
  const outputs = new Map<string, Uint8Array[]>(list.map((p) => [p.name, []]));
  const gsCpu: number[] = [];
  // One untimed pass on the first page: the engine compiles the modules' hot code on first use.
  for (const path of list) await path.run(pages[0].input, pages[0].w, pages[0].h, pages[0].gray);
  phases.clear();
  for (let round = 0; round < ROUNDS; round++) {
    for (const path of list) {
      const before = cpuNow();
      const out: Uint8Array[] = [];
      for (const page of pages) out.push(await path.run(page.input, page.w, page.h, page.gray));
      cpu.get(path.name)!.push((cpuNow() - before) / pages.length);
      outputs.set(path.name, out);
    }
    gsCpu.push(ghostscriptPerPage(pages.map((p) => p.file)));
  }
  return { cpu: new Map([...cpu].map(([k, v]) => [k, median(v)])), gsMs: median(gsCpu), outputs };
}

/** Mean over the pages of the mean pixel difference from the input, and the mean size. */
function fidelity(pages: Page[], outputs: Uint8Array[] | string[], dpi: number): { diff: number; bytes: number } {
  let diff = 0;
  let bytes = 0;
  pages.forEach((page, i) => {
    const out = outputs[i];
    let file: string;
    if (typeof out === 'string') file = out;
    else {
      file = join(dir, `out-${i}.jpg`);
      writeFileSync(file, out);
    }
    bytes += statSync(file).size;
    diff += meanAbsoluteDifference(render(page.file, dpi), render(file, dpi));
  });
  return { diff: diff / pages.length, bytes: bytes / pages.length };
}

async function main(): Promise<void> {
  const spinners = Number(process.env.BENCH_LOAD ?? 0);
  const loadGenerator = spinners > 0 ? startLoad(spinners, 1800) : null;
  try {
    await measure();
  } finally {
    loadGenerator?.stop();
  }
}

async function measure(): Promise<void> {
  const list = await paths();
  const files = process.argv.slice(2).filter((a) => a !== '--');
  const groups = new Map<string, string[]>();
  for (const file of files) {
    const kind = readJpegInfo(new Uint8Array(readFileSync(file)))!.components === 1 ? 'gray' : 'colour';
    groups.set(kind, [...(groups.get(kind) ?? []), file]);
  }
  for (const [kind, group] of groups) {
    for (const dpi of [72, 150]) {
      const pages = pagesAt(group, dpi);
      const loads = [load()];
      const { cpu, gsMs, outputs } = await timeAll(list, pages);
      loads.push(load());
      const refs = pages.map((page, i) => {
        const ref = join(dir, `ref-${i}.jpg`);
        execFileSync('convert', [page.file, '-filter', 'Lanczos', '-resize', `${page.w}x${page.h}!`, '-quality', String(QUALITY), ref]);
        return ref;
      });
      const ref = fidelity(pages, refs, dpi);
      // The same reference from libjpeg's reduced decode (ImageMagick's jpeg:size hint picks 1/2, 1/4 or 1/8):
      // what a reduced decode alone costs in fidelity, with a native resampler after it.
      const scaledRefs = pages.map((page, i) => {
        const out = join(dir, `ref-scaled-${i}.jpg`);
        const hint = `jpeg:size=${page.w}x${page.h}`;
        execFileSync('convert', ['-define', hint, page.file, '-filter', 'Lanczos', '-resize', `${page.w}x${page.h}!`, '-quality', String(QUALITY), out]);
        return out;
      });
      const scaledRef = fidelity(pages, scaledRefs, dpi);
      const rows = [`reference (Lanczos + libjpeg): ${(ref.bytes / 1024).toFixed(1)} KiB, diff ${ref.diff.toFixed(2)}`];
      rows.push(`reference from libjpeg's reduced decode: ${(scaledRef.bytes / 1024).toFixed(1)} KiB, diff ${scaledRef.diff.toFixed(2)}`);
      rows.push(`gs /ebook: ${gsMs.toFixed(0)} ms CPU per page`);
      for (const path of list) {
        const ms = cpu.get(path.name)!;
        const ours = fidelity(pages, outputs.get(path.name)!, dpi);
        const split = phases.get(path.name);
        const detail = split ? ` [decode ${(split[0] / split[3]).toFixed(0)}, average ${(split[1] / split[3]).toFixed(0)}, encode ${(split[2] / split[3]).toFixed(0)}]` : '';
        rows.push(`${path.name}: ${ms.toFixed(0)} ms CPU${detail} (${(ms / gsMs).toFixed(2)}x gs), ${(ours.bytes / 1024).toFixed(1)} KiB, diff ${ours.diff.toFixed(2)}`);
      }
      console.log(`${pages.length} ${kind} pages at ${dpi} dpi (${pages[0].w} x ${pages[0].h}), per page, load average ${loads.join(' -> ')}:\n  ${rows.join('\n  ')}`);
    }
  }
}

void main();
