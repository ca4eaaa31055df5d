// The facade and its engine worker in Chromium against calling the same
// engine functions (pdf-lib) directly on the page, in the same run: merge
// 10 × 100 pages, split 500 pages by 1, rotate and extract on the 500-page
// document. Both sides start from File objects and end with PDF blobs.
// Run from web/ after `npm run build`: npx vite-node ../bench/facade-vs-direct.bench.ts
import setupHarness from '../web/e2e/support/harness-setup';
import { launchBrowser } from '../web/e2e/support/browser';
import { serveExport } from '../web/e2e/support/server';
import { HARNESS_OUT_DIR, openEngineHarness, runInHarness } from '../web/e2e/support/engineHarness';
import { makeTextPdf, printTable } from './fixtures';

const RUNS = Number(process.env.BENCH_RUNS ?? 5);

async function main() {
  setupHarness();
  const server = await serveExport(HARNESS_OUT_DIR);
  const browser = await launchBrowser();
  try {
    const { page } = await openEngineHarness(browser, server.url);
    const tens = await Promise.all(Array.from({ length: 10 }, (_, i) => makeTextPdf(100, `Doc ${i + 1}`)));
    const files = [
      ...tens.map((bytes, i) => ({ name: `ten-${i}.pdf`, type: 'application/pdf', bytes })),
      { name: 'big.pdf', type: 'application/pdf', bytes: await makeTextPdf(500, 'Big') },
    ];
    const rows = await runInHarness<{ name: string; ours: number; theirs: number }[]>(
      page,
      files,
      `async (engine, files) => {
        const direct = window.orvaneEngineDirect;
        const ten = files.slice(0, 10);
        const big = files[10];
        const all = Array.from({ length: 500 }, (_, i) => i + 1);
        const odd = all.filter((n) => n % 2 === 1);
        const median = (v) => { const s = [...v].sort((a, b) => a - b); const m = s.length >> 1; return s.length % 2 ? s[m] : (s[m - 1] + s[m]) / 2; };
        // The two sides alternate, sample by sample, so drift in the machine's load hits both alike.
        const timePair = async (a, b) => {
          await a();
          await b();
          const samples = [[], []];
          for (let i = 0; i < ${RUNS}; i++) {
            for (const [k, run] of [a, b].entries()) { const t = performance.now(); await run(); samples[k].push(performance.now() - t); }
          }
          return samples.map(median);
        };
        const cases = [
          ['merge 10 x 100 pages', () => engine.processPdf('merge', ten), async () => engine.toPdfBlob(await direct.mergePdfs(ten))],
          ['split 500 pages by 1', () => engine.processPdf('split', [big], { pagesPerFile: 1 }), async () => (await direct.splitPdf(big, { pagesPerFile: 1 })).map(engine.toPdfBlob)],
          ['rotate 500 pages by 90', () => engine.processPdf('rotate', [big], { pagesToRotate: all }), async () => engine.toPdfBlob(await direct.rotatePages(big, all, 90))],
          ['extract 250 of 500 pages', () => engine.processPdf('extract', [big], { pagesToExtract: odd }), async () => engine.toPdfBlob(await direct.extractPages(big, odd))],
        ];
        const rows = [];
        for (const [name, viaFacade, viaDirect] of cases) {
          const [ours, theirs] = await timePair(viaFacade, viaDirect);
          rows.push({ name, ours, theirs });
        }
        return rows;
      }`,
    );
    printTable(`Facade + engine worker vs direct calls on the page (Chromium), median of ${RUNS} runs`, 'facade', 'direct', rows);
  } finally {
    await browser.close();
    await server.close();
  }
}

main().catch((error) => {
  console.error(error);
  process.exitCode = 1;
});
