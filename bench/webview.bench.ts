// The engine in the web views it runs in (WebKitGTK, the shell's; Chromium as a
// second column) against native peers, on inputs made at bench time by real
// producers (groff, img2pdf, ImageMagick, pdfTeX, qpdf): page operations against
// qpdf, the facade and its worker against direct calls on the page, compression
// against Ghostscript /ebook and PDF to PNG against pdftoppm. Both sides are timed
// as whole work from bytes in to bytes out: ours from the input bytes handed to the
// engine in the page to every output byte read back (worker transfer included), the
// peer as the process's wall time from a file to files. The sides alternate after
// one warm-up pair; every pair gives a ratio. Outputs are checked: page counts and
// `qpdf --check` for page operations, the mean pixel difference against the input
// (compression, both rendered at 72 dpi by pdftoppm) or against pdftoppm's own
// images (PDF to PNG), beside the sizes.
// Run from web/: npx vite-node ../bench/webview.bench.ts (needs `make build` for the WebKitGTK driver).
import { execFileSync } from 'node:child_process';
import { existsSync, mkdirSync, mkdtempSync, readFileSync, readdirSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { performance } from 'node:perf_hooks';
import { colourScan, debianManuals, longMixedScan } from './compressInputs';
import { scanRows } from './scanRows';
import { interleave, report } from './table';
import { openWebViews, type PageInput, type WebView } from './webview';
import {
  cmykManual,
  firstPages,
  flateScan,
  ghostscriptManual,
  groffManual,
  jpegScan,
  manpagesManual,
  meanAbsoluteDifference,
  pageCount,
  readPpm,
  renderPages,
  texText,
  type Raster,
} from './realInputs';

const RUNS = Number(process.env.BENCH_RUNS ?? 3);
const MANUAL_PAGES = Number(process.env.BENCH_MANUAL_PAGES ?? 1000);
const SCAN_PAGES = Number(process.env.BENCH_SCAN_PAGES ?? 300);
const log = (text: string) => process.stderr.write(`${text}\n`);
const kib = (bytes: number) => `${(bytes / 1024).toFixed(0)} KiB`;

/** The workspace's default compress options. */
const COMPRESS_OPTIONS = {
  compressionLevel: 'medium',
  preserveMetadata: false,
  stripAnnotations: false,
  downscaleImages: true,
  downscaleImagesDpi: 150,
};

interface Doc {
  key: string;
  file: string;
  label: string;
  pages: number;
  bytes: Uint8Array;
}

function doc(key: string, file: string, label: string): Doc {
  return { key, file, label, pages: pageCount(file), bytes: new Uint8Array(readFileSync(file)) };
}

interface PageAnswer {
  ms: number;
  count: number;
  size: number;
  out: Buffer[];
}

/**
 * Times `call` (source using `engine`, `direct` and `files`) in the page from the
 * input bytes to every output byte; with `keep` the outputs come back too.
 */
function timeInPage(view: WebView, docs: Doc[], call: string, keep = false): Promise<PageAnswer> {
  const inputs: PageInput[] = docs.map((d) => ({ key: d.key, bytes: d.bytes }));
  return view.run<PageAnswer>(
    `async (engine, inputs, direct) => {
      // Many outputs are read four at a time, as the desktop window's shell saves them
      // (SHELL_SAVES_AT_ONCE): one at a time, each read is a round trip to the web view's
      // blob store, 1–3 ms in Chromium, which no user path waits for in a row.
      const outBytes = async (r) => {
        if (r instanceof Blob) return [new Uint8Array(await r.arrayBuffer())];
        if (r instanceof Uint8Array) return [r];
        if (Array.isArray(r)) {
          const read = new Array(r.length);
          let next = 0;
          const reader = async () => { while (next < r.length) { const i = next++; read[i] = await outBytes(r[i]); } };
          await Promise.all([reader(), reader(), reader(), reader()]);
          return read.flat();
        }
        if (r && r.data instanceof Uint8Array) return [r.data];
        if (r && r.kind === 'files') return outBytes(r.files.map((f) => f.blob));
        if (r && r.kind === 'zip') return outBytes(r.blob);
        throw new Error('unexpected result');
      };
      const keys = ${JSON.stringify(docs.map((d) => d.key))};
      const started = performance.now();
      const files = keys.map((k) => new File([inputs[k]], k + '.pdf', { type: 'application/pdf' }));
      const out = await outBytes(await (${call}));
      const ms = performance.now() - started;
      return { ms, count: out.length, size: out.reduce((s, b) => s + b.length, 0), out: ${keep} ? out : [] };
    }`,
    inputs,
  );
}

function wall(command: string, args: string[]): number {
  const start = performance.now();
  execFileSync(command, args, { stdio: 'ignore' });
  return performance.now() - start;
}

function fresh(dir: string): string {
  rmSync(dir, { recursive: true, force: true });
  mkdirSync(dir, { recursive: true });
  return dir;
}

function qpdfCheck(file: string): boolean {
  try {
    execFileSync('qpdf', ['--check', file], { stdio: 'ignore' });
    return true;
  } catch {
    return false;
  }
}

/**
 * Writes our outputs and checks them: their number, and page counts against `expected`
 * and qpdf --check for each (for many outputs, 20 spread over them, first and last included).
 */
function checkPdfs(out: Buffer[], dir: string, expected: number[]): string {
  fresh(dir);
  if (out.length !== expected.length) return `FAILED: ${out.length} outputs, expected ${expected.length}`;
  const picks = out.length <= 20 ? out.map((_, i) => i) : [...new Set(Array.from({ length: 20 }, (_, k) => Math.round((k * (out.length - 1)) / 19)))];
  let bad = 0;
  let wrongPages = 0;
  for (const i of picks) {
    const file = join(dir, `o-${i}.pdf`);
    writeFileSync(file, out[i]);
    if (!qpdfCheck(file)) bad++;
    else if (pageCount(file) !== expected[i]) wrongPages++;
  }
  const total = expected.reduce((a, b) => a + b, 0);
  const which = picks.length < out.length ? `${picks.length} of them checked` : 'each checked';
  if (bad || wrongPages) return `FAILED: ${bad} of ${picks.length} fail qpdf --check, ${wrongPages} with wrong page counts`;
  return `${out.length} file${out.length > 1 ? 's' : ''}, ${total} pages, ${which}: page count and qpdf --check ok`;
}

async function pageOperations(views: WebView[], work: string, manual: Doc, mergeDocs: Doc[]): Promise<void> {
  const all = Array.from({ length: manual.pages }, (_, i) => i + 1);
  const odd = all.filter((n) => n % 2 === 1);
  const qdir = join(work, 'qpdf-out');
  const mergeLabel = `10 documents, ${mergeDocs.reduce((s, d) => s + d.pages, 0)} pages (pdfTeX, img2pdf JPEG and Flate scans, groff with CMYK pictures, groff text)`;
  const manualLabel = `groff manual, ${manual.pages} pages, ${kib(manual.bytes.length)}`;
  const cases = [
    {
      benchmark: 'merge',
      input: mergeLabel,
      docs: mergeDocs,
      facade: `engine.processPdf('merge', files)`,
      direct: `direct.mergePdfs(files).then(engine.toPdfBlob)`,
      peer: 'qpdf --empty --pages',
      run: () => wall('qpdf', ['--empty', '--pages', ...mergeDocs.map((d) => d.file), '--', join(fresh(qdir), 'm.pdf')]),
      expected: [mergeDocs.reduce((s, d) => s + d.pages, 0)],
    },
    {
      benchmark: 'split by 1',
      input: manualLabel,
      docs: [manual],
      facade: `engine.processPdf('split', files, { pagesPerFile: 1 })`,
      direct: `direct.splitPdf(files[0], { pagesPerFile: 1 }).then((parts) => parts.map(engine.toPdfBlob))`,
      peer: 'qpdf --split-pages',
      run: () => wall('qpdf', ['--split-pages', manual.file, join(fresh(qdir), 's-%d.pdf')]),
      expected: all.map(() => 1),
    },
    {
      benchmark: 'rotate all by 90',
      input: manualLabel,
      docs: [manual],
      facade: `engine.processPdf('rotate', files, { pagesToRotate: ${JSON.stringify(all)} })`,
      direct: `direct.rotatePages(files[0], ${JSON.stringify(all)}, 90).then(engine.toPdfBlob)`,
      peer: 'qpdf --rotate=+90',
      run: () => wall('qpdf', [manual.file, '--rotate=+90', join(fresh(qdir), 'r.pdf')]),
      expected: [manual.pages],
    },
    {
      benchmark: 'extract odd pages',
      input: manualLabel,
      docs: [manual],
      facade: `engine.processPdf('extract', files, { pagesToExtract: ${JSON.stringify(odd)} })`,
      direct: `direct.extractPages(files[0], ${JSON.stringify(odd)}).then(engine.toPdfBlob)`,
      peer: 'qpdf --pages 1-z:odd',
      run: () => wall('qpdf', ['--empty', '--pages', manual.file, '1-z:odd', '--', join(fresh(qdir), 'e.pdf')]),
      expected: [odd.length],
    },
  ];
  // BENCH_PAGE_OPS=split (names, comma-separated, matched by their start) runs only those rows.
  const wanted = process.env.BENCH_PAGE_OPS?.split(',').map((s) => s.trim()).filter(Boolean);
  const chosen = wanted ? cases.filter((c) => wanted.some((w) => c.benchmark.startsWith(w))) : cases;
  for (const view of views) {
    for (const c of chosen) {
      log(`${view.name}: ${c.benchmark} against ${c.peer}`);
      const samples = await interleave(RUNS, async () => (await timeInPage(view, c.docs, c.facade)).ms, c.run);
      const kept = await timeInPage(view, c.docs, c.facade, true);
      const checked = checkPdfs(kept.out, join(work, 'ours-out'), c.expected);
      report({ benchmark: c.benchmark, input: c.input, runtime: view.name, peer: c.peer, ...samples, checked });
    }
    for (const c of chosen) {
      log(`${view.name}: ${c.benchmark}, facade and worker against direct calls`);
      const samples = await interleave(
        RUNS,
        async () => (await timeInPage(view, c.docs, c.facade)).ms,
        async () => (await timeInPage(view, c.docs, c.direct)).ms,
      );
      const kept = await timeInPage(view, c.docs, c.direct, true);
      report({
        benchmark: `${c.benchmark}: facade + worker`,
        input: c.input,
        runtime: view.name,
        peer: `direct calls on the page, results wrapped in blobs as by the facade (${view.name})`,
        ...samples,
        checked: `direct: ${checkPdfs(kept.out, join(work, 'ours-out'), c.expected)}`,
      });
    }
  }
}

/** Split by 1 of large manuals from other producers than the page operations' one, against qpdf. */
async function manualSplits(views: WebView[], work: string, manuals: Doc[]): Promise<void> {
  const qdir = join(work, 'qpdf-out');
  for (const view of views) {
    for (const manual of manuals) {
      log(`${view.name}: split by 1 of the ${manual.label} against qpdf --split-pages`);
      const call = `engine.processPdf('split', files, { pagesPerFile: 1 })`;
      const peer = () => wall('qpdf', ['--split-pages', manual.file, join(fresh(qdir), 's-%d.pdf')]);
      const samples = await interleave(RUNS, async () => (await timeInPage(view, [manual], call)).ms, peer);
      const kept = await timeInPage(view, [manual], call, true);
      const checked = checkPdfs(kept.out, join(work, 'ours-out'), Array.from({ length: manual.pages }, () => 1));
      const sizes = `; parts ${kib(kept.size)} in all, qpdf's ${kib(readdirSync(qdir).reduce((sum, f) => sum + statSync(join(qdir, f)).size, 0))}`;
      report({ benchmark: 'split by 1', input: `${manual.label}, ${manual.pages} pages, ${kib(manual.bytes.length)}`, runtime: view.name, peer: 'qpdf --split-pages', ...samples, checked: checked + sizes });
    }
  }
}

async function compression(views: WebView[], work: string, sets: Doc[]): Promise<void> {
  const gsOut = join(work, 'gs.pdf');
  const ghostscript = (input: string) =>
    wall('gs', ['-q', '-dNOPAUSE', '-dBATCH', '-dSAFER', '-sDEVICE=pdfwrite', '-dPDFSETTINGS=/ebook', `-sOutputFile=${gsOut}`, input]);
  for (const set of sets) {
    const original = renderPages(set.file, 72, join(work, `r-${set.key}`), 'in');
    ghostscript(set.file);
    const gsDiff = meanAbsoluteDifference(original, renderPages(gsOut, 72, fresh(join(work, 'r-gs')), 'gs'));
    const gsSize = statSync(gsOut).size;
    for (const view of views) {
      log(`${view.name}: compress ${set.label}`);
      const call = `engine.processPdf('compress', files, ${JSON.stringify(COMPRESS_OPTIONS)})`;
      const samples = await interleave(RUNS, async () => (await timeInPage(view, [set], call)).ms, () => ghostscript(set.file));
      const kept = await timeInPage(view, [set], call, true);
      const ours = join(work, 'ours.pdf');
      writeFileSync(ours, kept.out[0]);
      const ok = qpdfCheck(ours) && pageCount(ours) === set.pages;
      const vsInput = `${kib(kept.size)} = ${(kept.size / set.bytes.length).toFixed(3)}× input`;
      const diff = ok ? meanAbsoluteDifference(original, renderPages(ours, 72, fresh(join(work, 'r-ours')), 'o')) : Number.NaN;
      report({
        benchmark: 'compress (medium, 150 dpi)',
        input: `${set.label}, ${kib(set.bytes.length)}`,
        runtime: view.name,
        peer: 'gs -dPDFSETTINGS=/ebook',
        ...samples,
        checked: `${ok ? `qpdf --check ok, ${set.pages} pages` : 'FAILED qpdf --check or page count'}; size ${vsInput} vs gs ${kib(gsSize)} (${(kept.size / gsSize).toFixed(2)}×); pixel diff vs input at 72 dpi ${diff.toFixed(2)} vs gs ${gsDiff.toFixed(2)}`,
      });
    }
  }
}

/** RGB rasters of PNG files, through ImageMagick. */
function readPngs(files: string[]): Raster[] {
  return files.map((file) =>
    readPpm(execFileSync('convert', [file, '-depth', '8', 'ppm:-'], { maxBuffer: 1 << 30 })),
  );
}

async function pdfToImages(views: WebView[], work: string, sets: Doc[]): Promise<void> {
  const pdir = join(work, 'pdftoppm');
  for (const set of sets) {
    const peer = () => wall('pdftoppm', ['-r', '144', '-png', set.file, join(fresh(pdir), 'p')]);
    peer();
    const theirFiles = readdirSync(pdir).sort().map((f) => join(pdir, f));
    const theirSize = theirFiles.reduce((s, f) => s + statSync(f).size, 0);
    const theirs = readPngs(theirFiles);
    for (const view of views) {
      log(`${view.name}: PDF to PNG ${set.label}`);
      const call = `engine.processPdf('pdfToImages', files, { imageRenderDpi: 144, imageOutputFormat: 'png', bundleAsZip: false })`;
      const samples = await interleave(RUNS, async () => (await timeInPage(view, [set], call)).ms, peer);
      const kept = await timeInPage(view, [set], call, true);
      const odir = fresh(join(work, 'ours-png'));
      const ours = kept.out.map((bytes, i) => {
        const file = join(odir, `o-${String(i).padStart(5, '0')}.png`);
        writeFileSync(file, bytes);
        return file;
      });
      const diff = ours.length === theirs.length ? meanAbsoluteDifference(readPngs(ours), theirs) : Number.NaN;
      report({
        benchmark: 'PDF to PNG, 144 dpi, separate files',
        input: `${set.label}, ${set.pages} pages`,
        runtime: view.name,
        peer: 'pdftoppm -r 144 -png',
        ...samples,
        checked: `${kept.count} images (pdftoppm ${theirs.length}); size ${kib(kept.size)} vs ${kib(theirSize)} (${(kept.size / theirSize).toFixed(2)}×); pixel diff vs pdftoppm ${diff.toFixed(2)}`,
      });
    }
  }
}

async function main(): Promise<void> {
  const work = mkdtempSync(join(tmpdir(), 'orvane-bench-webview-'));
  const only = (process.env.BENCH_ONLY ?? 'pages,manuals,compress,images').split(',');
  try {
    log('making inputs (groff, img2pdf, ImageMagick, qpdf, pdfTeX) …');
    // BENCH_INPUTS keeps the inputs in a folder of one's choice for the next run.
    const made = process.env.BENCH_INPUTS ?? work;
    // Kept inputs are made once (another run may be reading them).
    const slice = (pages: number, name: string) => (existsSync(join(made, name)) ? join(made, name) : firstPages(manualFile, pages, join(made, name)));
    const manualFile = groffManual(made, MANUAL_PAGES);
    const text = slice(12, 'text.pdf');
    const tex = texText(manualFile, made);
    const manual = doc('manual', manualFile, 'groff manual');
    const jpeg = doc('jpeg', jpegScan(text, made, 10, 3), 'JPEG scan, 10 A4 pages at 300 dpi (7 gray, 3 colour; img2pdf)');
    const flate = doc('flate', flateScan(text, made, 6), 'gray Flate scan, 6 A4 pages at 300 dpi (img2pdf from PNG)');
    const cmyk = doc('cmyk', cmykManual(manualFile, made, 12, 6), 'groff text with 6 DeviceCMYK pictures (img2pdf)');
    const texDoc = doc('tex', tex.file, `TeX text (${tex.producer})`);
    const hundred = doc('hundred', slice(100, 'hundred.pdf'), 'groff text, 100 pages');
    const mergeDocs = [texDoc, jpeg, flate, cmyk, hundred, texDoc, jpeg, flate, cmyk, hundred].map((d, i) => ({ ...d, key: i < 5 ? d.key : `${d.key}-2` }));

    const { views, close } = await openWebViews();
    try {
      if (only.includes('pages')) await pageOperations(views, work, manual, mergeDocs);
      if (only.includes('manuals')) {
        const manpages = doc('manpages', manpagesManual(made, MANUAL_PAGES + 100), "groff manual of Debian's manpages and manpages-dev");
        await manualSplits(views, work, [manpages, doc('gs-manual', ghostscriptManual(made, MANUAL_PAGES), 'Ghostscript manual (groff PostScript through ps2pdf)')]);
      }
      if (only.includes('compress') || only.includes('compress-small')) await compression(views, work, [jpeg, flate, cmyk, texDoc]);
      if (only.includes('compress') || only.includes('compress-manuals')) {
        const { manuals, skipped } = debianManuals(join(work, 'manuals'));
        for (const reason of skipped) log(`skipped: ${reason}`);
        await compression(views, work, manuals.map((m) => doc(m.key, m.file, m.label)));
      }
      if (only.includes('compress') || only.includes('compress-scan')) {
        log(`making the scans and a ${SCAN_PAGES}-page one (pdftoppm, ImageMagick, img2pdf) …`);
        const colour = doc('scan-colour', await colourScan(manualFile, made, 10), 'JPEG scan, 10 A4 colour pages at 300 dpi (img2pdf)');
        const grayDir = join(made, 'scan-gray');
        mkdirSync(grayDir, { recursive: true });
        const gray = doc('scan-gray', jpegScan(manualFile, grayDir, 10, 0), 'JPEG scan, 10 A4 gray pages at 300 dpi (img2pdf)');
        const scanFile = await longMixedScan(manualFile, made, SCAN_PAGES);
        const scan = doc('scan-long', scanFile, `JPEG scan, ${SCAN_PAGES} A4 pages at 300 dpi (gray, every third colour; img2pdf)`);
        const call = `engine.processPdf('compress', files, ${JSON.stringify(COMPRESS_OPTIONS)})`;
        await scanRows(views, work, [colour, gray, scan], async (view, set, keep) => timeInPage(view, [set], call, keep));
      }
      if (only.includes('images')) await pdfToImages(views, work, [doc('text50', slice(50, 'text50.pdf'), 'groff text'), jpeg]);
    } finally {
      await close();
    }
  } finally {
    rmSync(work, { recursive: true, force: true });
  }
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
