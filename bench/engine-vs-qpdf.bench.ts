// Page operations of the engine in Node against qpdf on the same inputs, in the
// same run: merge 10 × 100 pages, split 500 pages by 1, rotate and extract on
// the 500-page document (made with pdf-lib), and split into single pages of a
// manual of more than 1,000 pages typeset by groff at bench time. Both sides
// read their input from disk and write their output to disk and run in
// alternation after a warm-up; the figures are medians, and each pair's ratio
// is printed as min / median / max. The groff split's parts are checked: page
// counts, and qpdf --check on a sample of them.
// Run from web/: npx vite-node ../bench/engine-vs-qpdf.bench.ts
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { extractPages, mergePdfs, rotatePages, splitPdf } from '../web/lib/engine/pageOperations';
import { makeTextPdf } from './fixtures';
import { groffManual, pageCount } from './realInputs';
import { interleave, report } from './table';

const RUNS = Number(process.env.BENCH_RUNS ?? 5);
const dir = mkdtempSync(join(tmpdir(), 'engine-bench-'));

/** Wall time of one run, in ms. */
function timed(run: () => unknown | Promise<unknown>): () => Promise<number> {
  return async () => {
    const start = performance.now();
    await run();
    return performance.now() - start;
  };
}

/** Both sides in alternation after a warm-up pair (so load drift hits both alike). */
const timePair = (ours: () => unknown | Promise<unknown>, theirs: () => unknown | Promise<unknown>) =>
  interleave(RUNS, timed(ours), timed(theirs));

/** Each part has one page; every 50th part passes qpdf --check. */
function checkSinglePageParts(parts: string[]): void {
  parts.forEach((part, i) => {
    if (pageCount(part) !== 1) throw new Error(`${part}: not one page`);
    if (i % 50 === 0) execFileSync('qpdf', ['--check', part], { stdio: 'ignore' });
  });
}

async function main() {
  const tens = await Promise.all(Array.from({ length: 10 }, (_, i) => makeTextPdf(100, `Doc ${i + 1}`)));
  const tenPaths = tens.map((bytes, i) => {
    const path = join(dir, `ten-${i}.pdf`);
    writeFileSync(path, bytes);
    return path;
  });
  const big = join(dir, 'big.pdf');
  writeFileSync(big, await makeTextPdf(500, 'Big'));
  const all = Array.from({ length: 500 }, (_, i) => i + 1);
  const odd = all.filter((n) => n % 2 === 1);
  const manual = groffManual(dir, 1000);
  const manualPages = pageCount(manual);
  const out = (name: string) => join(dir, name);
  const qpdf = (...args: string[]) => execFileSync('qpdf', args, { stdio: 'ignore' });

  const rows = [
    {
      name: 'merge',
      input: 'pdf-lib text, 10 × 100 pages',
      peer: 'qpdf --empty --pages',
      ...(await timePair(
        async () => writeFileSync(out('m.pdf'), await mergePdfs(tenPaths.map((p) => readFileSync(p)))),
        () => qpdf('--empty', '--pages', ...tenPaths, '--', out('qm.pdf')),
      )),
    },
    {
      name: 'split by 1',
      input: 'pdf-lib text, 500 pages',
      peer: 'qpdf --split-pages',
      ...(await timePair(
        async () => {
          const parts = await splitPdf(readFileSync(big), { pagesPerFile: 1 });
          parts.forEach((part, i) => writeFileSync(out(`s-${i + 1}.pdf`), part));
        },
        () => qpdf('--split-pages', big, out('qs-%d.pdf')),
      )),
    },
    {
      name: 'rotate all by 90',
      input: 'pdf-lib text, 500 pages',
      peer: 'qpdf --rotate=+90',
      ...(await timePair(
        async () => writeFileSync(out('r.pdf'), await rotatePages(readFileSync(big), all, 90)),
        () => qpdf(big, '--rotate=+90', out('qr.pdf')),
      )),
    },
    {
      name: 'extract odd pages',
      input: 'pdf-lib text, 500 pages',
      peer: 'qpdf --pages 1-z:odd',
      ...(await timePair(
        async () => writeFileSync(out('e.pdf'), await extractPages(readFileSync(big), odd)),
        () => qpdf('--empty', '--pages', big, '1-z:odd', '--', out('qe.pdf')),
      )),
    },
    {
      name: 'split by 1',
      input: `groff manual, ${manualPages} pages`,
      peer: 'qpdf --split-pages',
      ...(await timePair(
        async () => {
          const parts = await splitPdf(readFileSync(manual), { pagesPerFile: 1 });
          parts.forEach((part, i) => writeFileSync(out(`g-${i + 1}.pdf`), part));
        },
        () => qpdf('--split-pages', manual, out('qg-%d.pdf')),
      )),
    },
  ];
  checkSinglePageParts(Array.from({ length: manualPages }, (_, i) => out(`g-${i + 1}.pdf`)));
  for (const { name, peer, input, ...samples } of rows) {
    const checked = name.startsWith('split') && input.startsWith('groff') ? `${manualPages} parts of one page each, every 50th passes qpdf --check` : 'none';
    report({ benchmark: name, input, runtime: `Node ${process.version}`, peer, ...samples, checked });
  }
}

main()
  .catch((error) => {
    console.error(error);
    process.exitCode = 1;
  })
  .finally(() => rmSync(dir, { recursive: true, force: true }));
