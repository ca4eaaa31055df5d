// The scan compression rows: our compression in each web view against
// Ghostscript /ebook, interleaved, quiet and then under a load generator of
// the bench's own; wall and CPU time (user + sys of every process of the web
// view, Ghostscript's from its rusage), sizes, and mean pixel differences
// from the input at 72 and 150 dpi beside those of Ghostscript and of the
// Lanczos + libjpeg reference at our target size and quality.
import { execFileSync } from 'node:child_process';
import { copyFileSync, statSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { performance } from 'node:perf_hooks';
import { childrenCpuMs, cpuBetween, documentDifferences, lanczosReference, loadAverage, startLoad, webViewCpu } from './support/scanMeasures';
import { report } from './table';
import type { WebView } from './webview';

export interface ScanDoc {
  key: string;
  file: string;
  label: string;
  pages: number;
  bytes: Uint8Array;
}

/** Runs the compression in the page: its time in ms and, with `keep`, the output. */
export type PageCompress = (view: WebView, set: ScanDoc, keep: boolean) => Promise<{ ms: number; out: Buffer[] }>;

const RUNS = Number(process.env.BENCH_RUNS ?? 3);
/** Busy loops of the load generator (0: no loaded round). */
const LOAD = Number(process.env.BENCH_LOAD ?? 16);
const QUALITY = 82;
const log = (text: string) => process.stderr.write(`${text}\n`);
const kib = (bytes: number) => `${(bytes / 1024).toFixed(0)} KiB`;
const median = (values: number[]) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

export async function scanRows(views: WebView[], work: string, sets: ScanDoc[], compress: PageCompress): Promise<void> {
  const gsOut = join(work, 'gs-scan.pdf');
  const ghostscript = (input: string) => {
    const cpu = childrenCpuMs();
    const start = performance.now();
    execFileSync('gs', ['-q', '-dNOPAUSE', '-dBATCH', '-dSAFER', '-sDEVICE=pdfwrite', '-dPDFSETTINGS=/ebook', `-sOutputFile=${gsOut}`, input], { stdio: 'ignore' });
    return { ms: performance.now() - start, cpu: childrenCpuMs() - cpu };
  };
  for (const set of sets) {
    log(`reference and quality of ${set.label} …`);
    const reference = await lanczosReference(set.file, 150, QUALITY, work);
    const reference72 = await lanczosReference(set.file, 72, QUALITY, work);
    ghostscript(set.file);
    const gsSize = statSync(gsOut).size;
    const gsCopy = join(work, 'gs-kept.pdf');
    copyFileSync(gsOut, gsCopy);
    const quality = new Map<string, string>();
    for (const view of views) {
      const ours = join(work, `ours-${view.name}.pdf`);
      writeFileSync(ours, Buffer.concat((await compress(view, set, true)).out));
      const at72 = documentDifferences(set.file, [ours, gsCopy, reference72], 72, join(work, 'diff'));
      const at150 = documentDifferences(set.file, [ours, gsCopy, reference], 150, join(work, 'diff'));
      const size = statSync(ours).size;
      quality.set(
        view.name,
        `size ${kib(size)} = ${(size / gsSize).toFixed(2)}× gs, ${(size / statSync(reference).size).toFixed(2)}× reference (gs ${kib(gsSize)}, reference ${kib(statSync(reference).size)}); ` +
          `pixel diff vs input, ours / gs / reference: 72 dpi ${at72.map((d) => d.toFixed(2)).join(' / ')}, 150 dpi ${at150.map((d) => d.toFixed(2)).join(' / ')}`,
      );
    }
    for (const loaded of LOAD > 0 ? [false, true] : [false]) {
      const load = loaded ? startLoad(LOAD, 3600) : null;
      try {
        for (const view of views) {
          log(`${view.name}: compress ${set.label}${loaded ? ` under ${LOAD} busy loops` : ''}`);
          const ours: number[] = [];
          const theirs: number[] = [];
          const ourCpu: number[] = [];
          const theirCpu: number[] = [];
          const loads: number[] = [];
          const oursOnce = async () => {
            const before = webViewCpu(view.pid);
            const { ms } = await compress(view, set, false);
            return { ms, cpu: cpuBetween(before, webViewCpu(view.pid)) };
          };
          await oursOnce();
          ghostscript(set.file);
          for (let i = 0; i < RUNS; i++) {
            const a = await oursOnce();
            ours.push(a.ms);
            ourCpu.push(a.cpu);
            const b = ghostscript(set.file);
            theirs.push(b.ms);
            theirCpu.push(b.cpu);
            loads.push(loadAverage());
          }
          const cpuRatio = median(ourCpu) / median(theirCpu);
          report({
            benchmark: `compress (medium, 150 dpi)${loaded ? `, ${LOAD} busy loops` : ''}`,
            input: `${set.label}, ${kib(set.bytes.length)}`,
            runtime: view.name,
            peer: 'gs -dPDFSETTINGS=/ebook',
            ours,
            theirs,
            checked: `CPU ${(median(ourCpu) / 1000).toFixed(1)} s vs gs ${(median(theirCpu) / 1000).toFixed(1)} s (${cpuRatio.toFixed(2)}×); load average ${Math.min(...loads).toFixed(0)}-${Math.max(...loads).toFixed(0)}; ${quality.get(view.name)}`,
          });
        }
      } finally {
        load?.stop();
      }
    }
  }
}
