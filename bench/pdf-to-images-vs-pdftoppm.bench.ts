// PDF to PNG at 144 dpi: the engine's export (pdf.js in the engine worker, in
// Chromium, through processPdf) against poppler's `pdftoppm -r 144 -png` on the
// same 50-page text-and-image document, in the same run. Our side ends with the
// image blobs in the page (separate files, and the ZIP); pdftoppm's with the
// PNG files on disk.
// Run from web/ after `npm run build`: npx vite-node ../bench/pdf-to-images-vs-pdftoppm.bench.ts
import { execFileSync } from 'node:child_process';
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import setupHarness from '../web/e2e/support/harness-setup';
import { launchBrowser } from '../web/e2e/support/browser';
import { serveExport } from '../web/e2e/support/server';
import { HARNESS_OUT_DIR, openEngineHarness, runInHarness } from '../web/e2e/support/engineHarness';
import { textAndImagePdf } from '../web/e2e/support/renderFixtures';
import { median, printTable } from './fixtures';

const RUNS = Number(process.env.BENCH_RUNS ?? 3);
const PAGES = 50;

function timePdftoppm(pdfPath: string, outDir: string): number {
  const samples: number[] = [];
  for (let i = 0; i <= RUNS; i++) {
    rmSync(outDir, { recursive: true, force: true });
    mkdirSync(outDir);
    const start = performance.now();
    execFileSync('pdftoppm', ['-r', '144', '-png', pdfPath, join(outDir, 'page')], { stdio: 'ignore' });
    if (i > 0) samples.push(performance.now() - start); // the first run warms the caches
  }
  return median(samples);
}

async function main() {
  setupHarness();
  const bytes = await textAndImagePdf(PAGES);
  const dir = mkdtempSync(join(tmpdir(), 'orvane-bench-'));
  const server = await serveExport(HARNESS_OUT_DIR);
  const browser = await launchBrowser();
  try {
    const pdfPath = join(dir, 'in.pdf');
    writeFileSync(pdfPath, bytes);
    const { page } = await openEngineHarness(browser, server.url);
    const ours = await runInHarness<{ files: number; zip: number; count: number }>(
      page,
      [{ name: 'bench.pdf', type: 'application/pdf', bytes }],
      `async (engine, files) => {
        const median = (v) => { const s = [...v].sort((a, b) => a - b); const m = s.length >> 1; return s.length % 2 ? s[m] : (s[m - 1] + s[m]) / 2; };
        const time = async (options) => {
          let count = 0;
          const samples = [];
          for (let i = 0; i <= ${RUNS}; i++) {
            const t = performance.now();
            const result = await engine.processPdf('pdfToImages', files, options);
            if (i > 0) samples.push(performance.now() - t);
            count = result.imageCount;
          }
          return { ms: median(samples), count };
        };
        const separate = await time({ imageRenderDpi: 144, imageOutputFormat: 'png', bundleAsZip: false });
        const zipped = await time({ imageRenderDpi: 144, imageOutputFormat: 'png' });
        return { files: separate.ms, zip: zipped.ms, count: separate.count };
      }`,
    );
    if (ours.count !== PAGES) throw new Error(`expected ${PAGES} images, got ${ours.count}`);
    const peer = timePdftoppm(pdfPath, join(dir, 'out'));
    printTable(
      `PDF to PNG at 144 dpi, ${PAGES} text-and-image pages (${(bytes.length / 1e6).toFixed(1)} MB): engine worker in Chromium vs pdftoppm, median of ${RUNS}`,
      'engine',
      'pdftoppm',
      [
        { name: 'separate PNG files', ours: ours.files, theirs: peer },
        { name: 'PNG files in one ZIP', ours: ours.zip, theirs: peer },
      ],
    );
  } finally {
    await browser.close();
    await server.close();
    rmSync(dir, { recursive: true, force: true });
  }
}

main().catch((error) => {
  console.error(error);
  process.exitCode = 1;
});
