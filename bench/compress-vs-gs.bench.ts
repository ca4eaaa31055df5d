// Compression benchmark: our compressor in Chromium (the engine worker, the
// workspace's default options) against Ghostscript's /ebook preset, on
// documents made at bench time by real producers: a JPEG scan (img2pdf, gray
// and colour pages), a gray Flate scan (img2pdf from PNG), a manual with
// DeviceCMYK pictures (groff + img2pdf), TeX text (pdfTeX when installed,
// else groff) and a report printed to PDF by Chromium. The two sides run in
// alternation after one warm-up each; every pair gives a time ratio, printed
// as min / median / max. Beside size and time: the mean absolute pixel
// difference of each output against the input, both rendered by pdftoppm at
// 72 dpi (0–255 per channel). Every output of ours passes qpdf --check.
//
// Run from web/: npx vite-node ../bench/compress-vs-gs.bench.ts (builds the harness export when needed).
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { performance } from 'node:perf_hooks';
import type { Browser, Page } from 'playwright-core';
import setupHarness from '../web/e2e/support/harness-setup';
import { launchBrowser } from '../web/e2e/support/browser';
import { serveExport } from '../web/e2e/support/server';
import { HARNESS_OUT_DIR, openEngineHarness, runInHarness } from '../web/e2e/support/engineHarness';
import type { CompressionResult } from '../web/lib/engine/types';
import { median } from './fixtures';
import {
  cmykManual,
  firstPages,
  flateScan,
  groffManual,
  jpegScan,
  meanAbsoluteDifference,
  pageCount,
  renderPages,
  spread,
  texText,
} from './realInputs';

const RUNS = Number(process.env.BENCH_RUNS ?? 3);
const log = (text: string) => process.stderr.write(`${text}\n`);
/** The workspace's default compress options. */
const DEFAULT_OPTIONS = {
  compressionLevel: 'medium' as const,
  preserveMetadata: false,
  stripAnnotations: false,
  downscaleImages: true,
  downscaleImagesDpi: 150,
};

/** A report as a browser prints it: headings, paragraphs and JPEG photos drawn on a canvas, 35 pages. */
async function browserReport(browser: Browser, out: string): Promise<string> {
  const page = await browser.newPage();
  try {
    await page.setContent('<html><body></body></html>');
    await page.evaluate(async () => {
      let s = 17;
      const rand = () => (s = (Math.imul(s, 1664525) + 1013904223) >>> 0) / 4294967296;
      const photo = async () => {
        const canvas = new OffscreenCanvas(1600, 1000);
        const ctx = canvas.getContext('2d')!;
        const g = ctx.createLinearGradient(0, 0, 1600, 1000);
        g.addColorStop(0, `hsl(${Math.floor(rand() * 360)},60%,55%)`);
        g.addColorStop(1, `hsl(${Math.floor(rand() * 360)},50%,35%)`);
        ctx.fillStyle = g;
        ctx.fillRect(0, 0, 1600, 1000);
        for (let i = 0; i < 40; i++) {
          const x = rand() * 1600, y = rand() * 1000, r = (rand() * 0.25 + 0.05) * 1600;
          const spot = ctx.createRadialGradient(x, y, 0, x, y, r);
          spot.addColorStop(0, `hsla(${Math.floor(rand() * 360)},55%,50%,0.7)`);
          spot.addColorStop(1, 'hsla(0,0%,50%,0)');
          ctx.fillStyle = spot;
          ctx.fillRect(x - r, y - r, 2 * r, 2 * r);
        }
        const image = ctx.getImageData(0, 0, 1600, 1000);
        for (let i = 0; i < image.data.length; i += 4) {
          const n = (rand() - 0.5) * 16;
          image.data[i] += n; image.data[i + 1] += n; image.data[i + 2] += n;
        }
        ctx.putImageData(image, 0, 0);
        const blob = await canvas.convertToBlob({ type: 'image/jpeg', quality: 0.9 });
        return new Promise<string>((resolve) => {
          const reader = new FileReader();
          reader.onload = () => resolve(reader.result as string);
          reader.readAsDataURL(blob);
        });
      };
      const words = 'quarterly revenue growth region market share forecast results customer segment retention'.split(' ');
      const para = () => Array.from({ length: 90 }, () => words[Math.floor(rand() * words.length)]).join(' ');
      const photos = await Promise.all(Array.from({ length: 12 }, photo));
      const parts: string[] = ['<style>body{font:11pt sans-serif;margin:0} section{page-break-after:always} img{width:100%}</style>'];
      for (let p = 0; p < 35; p++) {
        parts.push(`<section><h2>Section ${p + 1}</h2><p>${para()}</p>${p % 3 === 0 ? `<img src="${photos[p % photos.length]}">` : `<p>${para()}</p><p>${para()}</p>`}<p>${para()}</p></section>`);
      }
      document.body.innerHTML = parts.join('');
      await Promise.all(Array.from(document.images).map((img) => img.decode()));
    });
    writeFileSync(out, await page.pdf({ format: 'A4', printBackground: true }));
    return out;
  } finally {
    await page.close();
  }
}

/** Puts the input into the page once; later runs compress it from there. */
async function stageInput(page: Page, bytes: Uint8Array): Promise<void> {
  await runInHarness(page, [{ name: 'input.pdf', type: 'application/pdf', bytes }], `(engine, files) => { window.__benchInput = files[0]; return true; }`);
}

async function compressStaged(page: Page): Promise<CompressionResult & { data: Buffer }> {
  return runInHarness(page, [], `(engine) => engine.processPdf('compress', [window.__benchInput], ${JSON.stringify(DEFAULT_OPTIONS)})`);
}

function ghostscript(input: string, output: string): number {
  const start = performance.now();
  execFileSync('gs', ['-q', '-dNOPAUSE', '-dBATCH', '-dSAFER', '-sDEVICE=pdfwrite', '-dPDFSETTINGS=/ebook', `-sOutputFile=${output}`, input], {
    stdio: 'ignore',
  });
  return performance.now() - start;
}

const kib = (bytes: number) => `${(bytes / 1024).toFixed(0)} KiB`;

async function main(): Promise<void> {
  setupHarness();
  const work = mkdtempSync(join(tmpdir(), 'orvane-bench-compress-'));
  const server = await serveExport(HARNESS_OUT_DIR);
  const browser = await launchBrowser();
  try {
    log('making inputs (groff, img2pdf, ImageMagick, qpdf, pdfTeX) …');
    const manual = groffManual(work, 60);
    const text = firstPages(manual, 12, join(work, 'text.pdf'));
    const tex = texText(manual, work);
    const sets = [
      { name: 'JPEG scan, 10 A4 pages at 300 dpi (7 gray, 3 colour; img2pdf)', file: jpegScan(text, work, 10, 3) },
      { name: 'gray Flate scan, 6 A4 pages at 300 dpi (img2pdf from PNG)', file: flateScan(text, work, 6) },
      { name: 'manual with CMYK pictures (12 groff pages, 6 DeviceCMYK Flate images)', file: cmykManual(manual, work, 12, 6) },
      { name: 'report printed by Chromium (35 pages, JPEG photos)', file: await browserReport(browser, join(work, 'report.pdf')) },
      { name: `TeX text (${tex.producer})`, file: tex.file },
    ];
    const { page } = await openEngineHarness(browser, server.url);

    const rows: string[] = [];
    for (const set of sets) {
      const input = new Uint8Array(readFileSync(set.file));
      log(`${set.name}: ${kib(input.length)}, ${pageCount(set.file)} pages`);
      await stageInput(page, input);
      const oursFile = join(work, 'ours.pdf');
      const gsFile = join(work, 'gs.pdf');
      // Warm-up of each side, not counted.
      await compressStaged(page);
      ghostscript(set.file, gsFile);
      const oursMs: number[] = [];
      const gsMs: number[] = [];
      let result: (CompressionResult & { data: Buffer }) | undefined;
      for (let i = 0; i < RUNS; i++) {
        result = await compressStaged(page);
        oursMs.push(result.processingTimeMs);
        gsMs.push(ghostscript(set.file, gsFile));
      }
      writeFileSync(oursFile, result!.data);
      execFileSync('qpdf', ['--check', oursFile], { stdio: 'ignore' });
      const gsSize = statSync(gsFile).size;
      const reference = renderPages(set.file, 72, join(work, 'render'), `in${rows.length}`);
      const madOurs = meanAbsoluteDifference(reference, renderPages(oursFile, 72, join(work, 'render'), `ours${rows.length}`));
      const madGs = meanAbsoluteDifference(reference, renderPages(gsFile, 72, join(work, 'render'), `gs${rows.length}`));
      const notes = [
        result!.notSmaller ? 'not smaller' : '',
        ...(result!.imagesLeft ?? []).map((left) => `${left.count} left: ${left.reason}`),
      ].filter(Boolean);
      rows.push(
        `| ${set.name} | ${kib(input.length)} | ${kib(result!.processedSize)}, ${median(oursMs).toFixed(0)} ms | ${kib(gsSize)}, ${median(gsMs).toFixed(0)} ms | ${(result!.processedSize / gsSize).toFixed(2)}× | ${spread(oursMs.map((ms, i) => ms / gsMs[i]))} | ${madOurs.toFixed(2)} | ${madGs.toFixed(2)} | ${notes.join('; ') || '–'} |`,
      );
      log(rows[rows.length - 1]);
    }

    console.log(`\nCompression, ${RUNS} interleaved runs after a warm-up; ours = Chromium engine worker (processingTimeMs) with the workspace defaults (150 dpi, metadata removed), Ghostscript = pdfwrite /ebook process wall time`);
    console.log('Pixel difference: mean absolute difference per channel (0–255) against the input, all rendered by pdftoppm at 72 dpi.\n');
    console.log('| input | input size | ours | Ghostscript /ebook | size vs gs | time vs gs (min / median / max) | pixel diff ours | pixel diff gs | notes |');
    console.log('|---|---|---|---|---|---|---|---|---|');
    for (const row of rows) console.log(row);
  } finally {
    await browser.close();
    await server.close();
    rmSync(work, { recursive: true, force: true });
  }
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
