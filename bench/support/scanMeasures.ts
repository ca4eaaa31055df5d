// What the scan compression rows measure beside wall time: CPU time of our
// side (every process of the web view) and of Ghostscript (a child's rusage),
// a bounded load generator, the Lanczos + libjpeg reference at our target
// size, and mean pixel differences of whole documents rendered a few pages at
// a time (a 300-page scan at 150 dpi does not fit in memory at once).
import { execFile, execFileSync, spawn, type ChildProcess } from 'node:child_process';
import { mkdirSync, readdirSync, readFileSync, rmSync } from 'node:fs';
import { join } from 'node:path';
import { promisify } from 'node:util';
import { pageCount, readPpm } from '../realInputs';
import { descendants, executableName } from './processMemory';

const exec = promisify(execFile);
const TICK_MS = 1000 / Number(execFileSync('getconf', ['CLK_TCK']).toString().trim());

/** utime + stime of one process in ms (0 when it is gone). Fields 14 and 15 of /proc/<pid>/stat. */
function processCpuMs(pid: number): number {
  try {
    const stat = readFileSync(`/proc/${pid}/stat`, 'latin1');
    const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
    return (Number(fields[11]) + Number(fields[12])) * TICK_MS;
  } catch {
    return 0;
  }
}

/** CPU time of a web view's processes (the X server left out), by process id: take two and subtract. */
export function webViewCpu(root: number): Map<number, number> {
  const times = new Map<number, number>();
  for (const pid of [root, ...descendants(root)]) {
    if (executableName(pid) === 'Xvfb') continue;
    times.set(pid, processCpuMs(pid));
  }
  return times;
}

/** CPU ms spent between two readings (processes that started in between count from 0). */
export function cpuBetween(before: Map<number, number>, after: Map<number, number>): number {
  let sum = 0;
  for (const [pid, ms] of after) sum += ms - (before.get(pid) ?? 0);
  return sum;
}

/** CPU ms of this process's waited-for children so far (cutime + cstime, fields 16 and 17). */
export function childrenCpuMs(): number {
  const stat = readFileSync('/proc/self/stat', 'latin1');
  const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
  return (Number(fields[13]) + Number(fields[14])) * TICK_MS;
}

/**
 * `count` busy loops at normal priority that end by themselves after
 * `seconds` (coreutils timeout), or earlier with stop().
 */
export function startLoad(count: number, seconds: number): { stop: () => void } {
  const loops: ChildProcess[] = [];
  for (let i = 0; i < count; i++) {
    loops.push(spawn('timeout', [String(seconds), 'sh', '-c', 'while :; do :; done'], { stdio: 'ignore' }));
  }
  return {
    stop: () => {
      for (const loop of loops) if (loop.exitCode === null) loop.kill('SIGTERM');
    },
  };
}

export function loadAverage(): number {
  return Number(readFileSync('/proc/loadavg', 'latin1').split(' ')[0]);
}

/** Long side in pixels the engine scales to (8.27 in at `dpi`), never enlarging. */
function targetSize(width: number, height: number, dpi: number): [number, number] {
  const target = Math.round((827 * dpi) / 100);
  const scale = Math.min(1, target / Math.max(width, height));
  return [Math.max(1, Math.round(width * scale)), Math.max(1, Math.round(height * scale))];
}

/**
 * The reference for an img2pdf scan (one JPEG per A4 page): every page image
 * resized to our target size with ImageMagick's Lanczos filter and written by
 * libjpeg at `quality` (1-100), put together again by img2pdf.
 */
export async function lanczosReference(scan: string, dpi: number, quality: number, dir: string): Promise<string> {
  const work = join(dir, `ref-${dpi}`);
  rmSync(work, { recursive: true, force: true });
  mkdirSync(work, { recursive: true });
  execFileSync('pdfimages', ['-j', scan, join(work, 'i')]);
  const images = readdirSync(work).filter((f) => f.endsWith('.jpg')).sort();
  let next = 0;
  const worker = async () => {
    while (next < images.length) {
      const file = join(work, images[next++]);
      const [w, h] = (await exec('identify', ['-format', '%w %h', file])).stdout.trim().split(' ').map(Number);
      const [tw, th] = targetSize(w, h, dpi);
      await exec('convert', [file, '-filter', 'Lanczos', '-resize', `${tw}x${th}!`, '-quality', String(quality), file.replace(/\.jpg$/, '.r.jpeg')]);
    }
  };
  await Promise.all(Array.from({ length: 4 }, worker));
  const out = join(dir, `reference-${dpi}.pdf`);
  execFileSync('img2pdf', ['--pagesize', 'A4', '-o', out, ...images.map((f) => join(work, f.replace(/\.jpg$/, '.r.jpeg')))]);
  rmSync(work, { recursive: true, force: true });
  return out;
}

/**
 * Mean absolute difference per channel sample (0-255) of each document from
 * `base`, all rendered by pdftoppm at `dpi`, `chunk` pages at a time.
 */
export function documentDifferences(base: string, others: string[], dpi: number, dir: string, chunk = 10): number[] {
  const pages = pageCount(base);
  const sums = others.map(() => 0);
  let count = 0;
  const render = (file: string, first: number, last: number, prefix: string) => {
    execFileSync('pdftoppm', ['-r', String(dpi), '-f', String(first), '-l', String(last), file, join(dir, prefix)]);
    return readdirSync(dir).filter((f) => f.startsWith(`${prefix}-`)).sort().map((f) => readPpm(readFileSync(join(dir, f))));
  };
  for (let first = 1; first <= pages; first += chunk) {
    const last = Math.min(pages, first + chunk - 1);
    rmSync(dir, { recursive: true, force: true });
    mkdirSync(dir, { recursive: true });
    const a = render(base, first, last, 'base');
    others.forEach((file, o) => {
      const b = render(file, first, last, `o${o}`);
      let n = 0;
      for (let p = 0; p < a.length; p++) {
        const width = Math.min(a[p].width, b[p]?.width ?? 0);
        const height = Math.min(a[p].height, b[p]?.height ?? 0);
        for (let y = 0; y < height; y++) {
          const rowA = y * a[p].width * 3;
          const rowB = y * b[p].width * 3;
          for (let i = 0; i < width * 3; i++) sums[o] += Math.abs(a[p].data[rowA + i] - b[p].data[rowB + i]);
        }
        n += width * height * 3;
      }
      if (o === 0) count += n;
    });
  }
  rmSync(dir, { recursive: true, force: true });
  return sums.map((s) => s / count);
}
