// Compression benchmark: three image-heavy PDFs (scans, photos, mixed) through
// our compressor in Chromium (the engine worker, the workspace's default
// options), Ghostscript's /ebook preset and qpdf's Flate recompression, all
// measured in this one run. Prints a Markdown table.
//
// Run from web/: npx vite-node ../bench/compress-vs-gs.bench.ts (builds the harness export when needed).
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { performance } from 'node:perf_hooks';
import {
  PDFDocument,
  StandardFonts,
  concatTransformationMatrix,
  drawObject,
  popGraphicsState,
  pushGraphicsState,
  rgb,
} from 'pdf-lib';
import type { Page } from 'playwright-core';
import setupHarness from '../web/e2e/support/harness-setup';
import { launchBrowser } from '../web/e2e/support/browser';
import { serveExport } from '../web/e2e/support/server';
import { HARNESS_OUT_DIR, openEngineHarness, processInHarness, runInHarness } from '../web/e2e/support/engineHarness';
import type { CompressionResult } from '../web/lib/engine/types';
import { median } from './fixtures';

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

type Kind = 'scan' | 'photo' | 'screen';

/**
 * Draws a test picture on a canvas in the page: a scanned text page (paper
 * tint, lines of text, grain), a photo (soft shapes, gradients, grain) or a
 * screenshot (flat panels and text). JPEG data for scans and photos, raw RGB
 * samples for screenshots (stored with Flate, as PNG-sourced images are).
 */
async function drawPicture(page: Page, kind: Kind, width: number, height: number, seed: number): Promise<Buffer> {
  return runInHarness<Buffer>(
    page,
    [],
    `async () => {
      const kind = ${JSON.stringify(kind)}, width = ${width}, height = ${height};
      let s = ${seed} >>> 0;
      const rand = () => ((s = (Math.imul(s, 1664525) + 1013904223) >>> 0) / 4294967296);
      const canvas = new OffscreenCanvas(width, height);
      const ctx = canvas.getContext('2d');
      const words = 'lorem ipsum dolor sit amet consectetur adipiscing elit sed do eiusmod tempor incididunt ut labore'.split(' ');
      const line = () => Array.from({ length: 12 }, () => words[Math.floor(rand() * words.length)]).join(' ');
      if (kind === 'scan') {
        ctx.fillStyle = '#f3efe4'; ctx.fillRect(0, 0, width, height);
        ctx.fillStyle = '#1d1d28'; ctx.font = Math.round(height / 90) + 'px serif';
        for (let y = height * 0.08; y < height * 0.92; y += height / 60) ctx.fillText(line(), width * 0.1, y);
        ctx.fillStyle = '#b03030'; ctx.fillRect(width * 0.1, height * 0.04, width * 0.3, height * 0.01);
      } else if (kind === 'photo') {
        const g = ctx.createLinearGradient(0, 0, width, height);
        g.addColorStop(0, 'hsl(' + Math.floor(rand() * 360) + ',60%,55%)');
        g.addColorStop(1, 'hsl(' + Math.floor(rand() * 360) + ',50%,35%)');
        ctx.fillStyle = g; ctx.fillRect(0, 0, width, height);
        for (let i = 0; i < 60; i++) {
          const x = rand() * width, y = rand() * height, r = (rand() * 0.25 + 0.05) * width;
          const spot = ctx.createRadialGradient(x, y, 0, x, y, r);
          spot.addColorStop(0, 'hsla(' + Math.floor(rand() * 360) + ',55%,' + Math.floor(25 + rand() * 50) + '%,0.7)');
          spot.addColorStop(1, 'hsla(0,0%,50%,0)');
          ctx.fillStyle = spot;
          ctx.fillRect(x - r, y - r, 2 * r, 2 * r);
        }
      } else {
        ctx.fillStyle = '#ffffff'; ctx.fillRect(0, 0, width, height);
        ctx.fillStyle = '#2b3a55'; ctx.fillRect(0, 0, width, height * 0.06);
        ctx.fillStyle = '#eef1f6'; ctx.fillRect(0, height * 0.06, width * 0.2, height);
        ctx.fillStyle = '#4a7bd0';
        for (let i = 0; i < 8; i++) ctx.fillRect(width * (0.25 + i * 0.09), height * (0.7 - rand() * 0.5), width * 0.06, height * 0.8);
        ctx.fillStyle = '#222'; ctx.font = Math.round(height / 45) + 'px sans-serif';
        for (let y = height * 0.1; y < height * 0.95; y += height / 30) ctx.fillText(line().slice(0, 30), width * 0.02, y);
      }
      const image = ctx.getImageData(0, 0, width, height);
      if (kind !== 'screen') {
        for (let i = 0; i < image.data.length; i += 4) {
          const n = (rand() - 0.5) * 18;
          image.data[i] += n; image.data[i + 1] += n; image.data[i + 2] += n;
        }
        ctx.putImageData(image, 0, 0);
        const blob = await canvas.convertToBlob({ type: 'image/jpeg', quality: 0.9 });
        return new Uint8Array(await blob.arrayBuffer());
      }
      const rgb = new Uint8Array(width * height * 3);
      for (let p = 0, q = 0; p < image.data.length; p += 4, q += 3) rgb.set(image.data.subarray(p, p + 3), q);
      return rgb;
    }`,
  );
}

interface Placed {
  kind: Kind;
  width: number;
  height: number;
  page: [number, number];
}

async function buildPdf(page: Page, pictures: Placed[], textPages = 0): Promise<Uint8Array> {
  const doc = await PDFDocument.create();
  let seed = 1;
  for (const picture of pictures) {
    const started = performance.now();
    const data = await drawPicture(page, picture.kind, picture.width, picture.height, seed++);
    log(`drew ${picture.kind} ${picture.width}x${picture.height} in ${(performance.now() - started).toFixed(0)} ms`);
    const ref =
      picture.kind === 'screen'
        ? doc.context.register(
            doc.context.flateStream(data, {
              Type: 'XObject',
              Subtype: 'Image',
              Width: picture.width,
              Height: picture.height,
              ColorSpace: 'DeviceRGB',
              BitsPerComponent: 8,
            }),
          )
        : (await doc.embedJpg(data)).ref;
    const [w, h] = picture.page;
    const p = doc.addPage([w, h]);
    const name = p.node.newXObject('Im', ref);
    p.pushOperators(pushGraphicsState(), concatTransformationMatrix(w, 0, 0, h, 0, 0), drawObject(name), popGraphicsState());
  }
  const font = await doc.embedFont(StandardFonts.Helvetica);
  for (let i = 0; i < textPages; i++) {
    const p = doc.addPage([595, 842]);
    for (let y = 800; y > 40; y -= 14) p.drawText(`Line ${y} of a plain text page written with a standard font.`, { x: 50, y, size: 10, font, color: rgb(0.1, 0.1, 0.1) });
  }
  return doc.save({ useObjectStreams: true });
}

const A4: [number, number] = [595, 842];

function timeTool(command: string, args: string[], output: string): { ms: number; size: number } {
  const times: number[] = [];
  for (let i = 0; i < RUNS; i++) {
    const start = performance.now();
    execFileSync(command, args, { stdio: 'ignore' });
    times.push(performance.now() - start);
  }
  return { ms: median(times), size: statSync(output).size };
}

function kb(bytes: number): string {
  return `${(bytes / 1024).toFixed(0)} KiB`;
}

async function main(): Promise<void> {
  setupHarness();
  const work = mkdtempSync(join(tmpdir(), 'orvane-bench-compress-'));
  const server = await serveExport(HARNESS_OUT_DIR);
  const browser = await launchBrowser();
  try {
    const { page } = await openEngineHarness(browser, server.url);
    const sets: { name: string; pdf: Uint8Array }[] = [
      {
        name: 'scans (6 colour A4 pages, 300 dpi JPEG)',
        pdf: await buildPdf(page, Array.from({ length: 6 }, () => ({ kind: 'scan' as const, width: 2480, height: 3508, page: A4 }))),
      },
      {
        name: 'photos (6 JPEG photos, 4000 x 3000)',
        pdf: await buildPdf(page, Array.from({ length: 6 }, () => ({ kind: 'photo' as const, width: 4000, height: 3000, page: [842, 631] as [number, number] }))),
      },
      {
        name: 'mixed (2 text pages, 3 Flate screenshots, 3 photos)',
        pdf: await buildPdf(
          page,
          [
            { kind: 'screen', width: 1920, height: 1080, page: [842, 474] },
            { kind: 'photo', width: 3000, height: 2000, page: [842, 561] },
            { kind: 'screen', width: 1920, height: 1080, page: [842, 474] },
            { kind: 'photo', width: 3000, height: 2000, page: [842, 561] },
            { kind: 'screen', width: 2560, height: 1440, page: [842, 474] },
            { kind: 'photo', width: 3000, height: 2000, page: [842, 561] },
          ],
          2,
        ),
      },
    ];

    const rows: string[] = [];
    for (const set of sets) {
      const input = join(work, `${set.name.split(' ')[0]}.pdf`);
      writeFileSync(input, set.pdf);

      const ours: { ms: number; size: number }[] = [];
      for (let i = 0; i < RUNS; i++) {
        const result = await processInHarness<CompressionResult & { data: Buffer }>(
          page,
          'compress',
          [{ name: 'in.pdf', type: 'application/pdf', bytes: set.pdf }],
          DEFAULT_OPTIONS,
        );
        ours.push({ ms: result.processingTimeMs, size: result.processedSize });
        if (i === 0) writeFileSync(join(work, 'ours.pdf'), result.data);
      }
      execFileSync('qpdf', ['--check', join(work, 'ours.pdf')], { stdio: 'ignore' });
      const oursMs = median(ours.map((r) => r.ms));
      const oursSize = ours[0].size;

      const gsOut = join(work, 'gs.pdf');
      const gs = timeTool(
        'gs',
        ['-q', '-dNOPAUSE', '-dBATCH', '-dSAFER', '-sDEVICE=pdfwrite', '-dPDFSETTINGS=/ebook', `-sOutputFile=${gsOut}`, input],
        gsOut,
      );
      const qpdfOut = join(work, 'qpdf.pdf');
      const qpdf = timeTool('qpdf', ['--recompress-flate', '--compression-level=9', input, qpdfOut], qpdfOut);

      rows.push(
        `| ${set.name} | ${kb(set.pdf.length)} | ${kb(oursSize)} (${oursMs.toFixed(0)} ms) | ${kb(gs.size)} (${gs.ms.toFixed(0)} ms) | ${kb(qpdf.size)} (${qpdf.ms.toFixed(0)} ms) | ${(oursSize / gs.size).toFixed(2)} | ${(oursMs / gs.ms).toFixed(2)} | ${(oursSize / qpdf.size).toFixed(2)} |`,
      );
    }

    console.log(`\nCompression, median of ${RUNS} runs; ours = Chromium engine worker with the workspace defaults (150 dpi, metadata removed)\n`);
    console.log('| input | input size | ours | Ghostscript /ebook | qpdf --recompress-flate -9 | size vs gs | time vs gs | size vs qpdf |');
    console.log('|---|---|---|---|---|---|---|---|');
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
