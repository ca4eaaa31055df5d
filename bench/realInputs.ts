// Benchmark inputs made at bench time by real producers: groff (gropdf) for
// manuals and text, img2pdf for scans (JPEG pages embedded as they are, PNG
// pages as Flate with a PNG predictor, CMYK TIFF as Flate DeviceCMYK),
// ImageMagick for the scan raster (paper grain) and CMYK pictures, qpdf to
// put documents together, pdfTeX for TeX text when it is installed.
import { execFileSync } from 'node:child_process';
import { existsSync, lstatSync, mkdirSync, readFileSync, readdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';

const run = (command: string, args: string[], options: { input?: Buffer | string; cwd?: string } = {}) =>
  execFileSync(command, args, { stdio: ['pipe', 'pipe', 'ignore'], maxBuffer: 1 << 30, ...options });

export function has(command: string): boolean {
  try {
    execFileSync('sh', ['-c', `command -v ${command}`], { stdio: 'ignore' });
    return true;
  } catch {
    return false;
  }
}

export function pageCount(file: string): number {
  return Number(run('qpdf', ['--show-npages', file]).toString().trim());
}

/**
 * A manual of at least `minPages` A4 pages: the system's section-1 manual
 * pages, typeset one after the other by groff into one PDF.
 */
export function groffManual(dir: string, minPages: number): string {
  mkdirSync(dir, { recursive: true });
  const out = join(dir, `manual-${minPages}.pdf`);
  if (existsSync(out)) return out;
  const sources = readdirSync('/usr/share/man/man1')
    .filter((name) => name.endsWith('.1.gz'))
    .sort()
    .map((name) => join('/usr/share/man/man1', name));
  let take = Math.min(sources.length, Math.ceil(minPages / 2.2));
  for (;;) {
    const source = join(dir, 'manual.man');
    writeFileSync(source, Buffer.concat(sources.slice(0, take).map((file) => run('zcat', [file]))));
    writeFileSync(out, typeset(['-man', '-Tpdf', '-P-pa4', source]));
    if (pageCount(out) >= minPages || take >= sources.length) return out;
    take = Math.min(sources.length, Math.ceil(take * 1.5));
  }
}

/** groff's output; groff exits with 1 over warnings about some manual pages, the output is whole all the same. */
function typeset(args: string[], header = '%PDF-'): Buffer {
  try {
    return run('groff', args);
  } catch (error) {
    const stdout = (error as { stdout?: Buffer }).stdout;
    if (stdout && stdout.subarray(0, header.length).toString('latin1') === header && stdout.includes('%%EOF')) return stdout;
    throw error;
  }
}

/** The first `pages` pages of a document, as a PDF of their own. */
export function firstPages(source: string, pages: number, out: string): string {
  run('qpdf', ['--empty', '--pages', source, `1-${pages}`, '--', out]);
  return out;
}

/** Pages of a text document rendered as gray 8-bit rasters at `dpi` (PGM files). */
function rasterPages(source: string, pages: number, dpi: number, dir: string): string[] {
  mkdirSync(dir, { recursive: true });
  run('pdftoppm', ['-gray', '-r', String(dpi), '-f', '1', '-l', String(pages), source, join(dir, 'p')]);
  return readdirSync(dir)
    .filter((f) => f.startsWith('p-') && f.endsWith('.pgm'))
    .sort()
    .map((f) => join(dir, f));
}

/** Paper grain and a softened edge, as a scanner gives them. */
export const SCAN_LOOK = ['-blur', '0x0.6', '-attenuate', '0.35', '+noise', 'Gaussian', '-depth', '8'];

/**
 * A scanned document of `pages` A4 pages at 300 dpi stored as JPEG: gray
 * JPEGs, with every `colourEvery`-th page a colour JPEG (tinted paper).
 */
export function jpegScan(text: string, dir: string, pages: number, colourEvery: number): string {
  const out = join(dir, 'scan-jpeg.pdf');
  if (existsSync(out)) return out;
  const rasters = rasterPages(text, pages, 300, join(dir, 'jpeg-raster'));
  const jpegs = rasters.map((pgm, i) => {
    const jpg = pgm.replace(/\.pgm$/, '.jpg');
    const colour = colourEvery > 0 && i % colourEvery === colourEvery - 1;
    // A gray raster stays gray through +level-colors unless it is made true colour first.
    const look = colour ? ['-type', 'TrueColor', '+level-colors', '#1d1d38,#f4eedc', ...SCAN_LOOK] : [...SCAN_LOOK, '-colorspace', 'Gray'];
    run('convert', [pgm, ...look, '-density', '300', '-quality', '85', jpg]);
    return jpg;
  });
  run('img2pdf', ['--pagesize', 'A4', '-o', out, ...jpegs]);
  return out;
}

/** A gray scan of `pages` A4 pages at 300 dpi stored losslessly (PNG pages: Flate with a PNG predictor). */
export function flateScan(text: string, dir: string, pages: number): string {
  const out = join(dir, 'scan-flate.pdf');
  if (existsSync(out)) return out;
  const rasters = rasterPages(text, pages, 300, join(dir, 'flate-raster'));
  const pngs = rasters.map((pgm) => {
    const png = pgm.replace(/\.pgm$/, '.png');
    run('convert', [pgm, ...SCAN_LOOK, '-colorspace', 'Gray', '-density', '300', png]);
    return png;
  });
  run('img2pdf', ['--pagesize', 'A4', '-o', out, ...pngs]);
  return out;
}

/**
 * A manual with CMYK pictures: `textPages` pages of groff text, then
 * `pictures` pages each holding a 1800 × 1200 DeviceCMYK Flate image.
 */
export function cmykManual(text: string, dir: string, textPages: number, pictures: number): string {
  const out = join(dir, 'cmyk-manual.pdf');
  if (existsSync(out)) return out;
  const tiffs = Array.from({ length: pictures }, (_, i) => {
    const tif = join(dir, `cmyk-${i}.tif`);
    run('convert', ['-seed', String(i + 1), '-size', '1800x1200', 'plasma:fractal', '-blur', '0x2', '-depth', '8', '-colorspace', 'CMYK', '-compress', 'None', '-density', '200', tif]);
    return tif;
  });
  const images = join(dir, 'cmyk-images.pdf');
  run('img2pdf', ['-o', images, ...tiffs]);
  run('qpdf', ['--empty', '--pages', text, `1-${textPages}`, images, '--', out]);
  return out;
}

/**
 * Text typeset by pdfTeX (object streams, Type 1 fonts, links) when pdflatex
 * is installed; otherwise groff text of the same length. Answers the file and
 * its producer.
 */
export function texText(manual: string, dir: string): { file: string; producer: string } {
  const out = join(dir, 'tex-text.pdf');
  if (has('pdflatex')) {
    const words = 'lorem ipsum dolor sit amet consectetur adipiscing elit sed do eiusmod tempor incididunt ut labore et dolore magna aliqua'.split(' ');
    let seed = 3;
    const word = () => words[(seed = (seed * 1103515245 + 12345) & 0x7fffffff) % words.length];
    const sections = Array.from({ length: 40 }, (_, s) =>
      [
        `\\section{Section ${s + 1}}\\label{s${s}}`,
        ...Array.from({ length: 5 }, () => `${Array.from({ length: 110 }, word).join(' ')} $\\sum_{i=1}^{n} x_i^2 = \\int_0^1 f(t)\\,dt$.\n`),
        `See section~\\ref{s${(s * 7) % 40}} and \\url{https://example.org/${s}}.`,
      ].join('\n'),
    );
    const source = `\\documentclass{article}\n\\usepackage{amsmath}\n\\usepackage{hyperref}\n\\begin{document}\n\\tableofcontents\n${sections.join('\n\n')}\n\\end{document}\n`;
    const texDir = join(dir, 'tex');
    mkdirSync(texDir, { recursive: true });
    writeFileSync(join(texDir, 'text.tex'), source);
    for (let pass = 0; pass < 2; pass++) run('pdflatex', ['-interaction=batchmode', 'text.tex'], { cwd: texDir });
    writeFileSync(out, readFileSync(join(texDir, 'text.pdf')));
    return { file: out, producer: 'pdfTeX' };
  }
  firstPages(manual, 60, out);
  return { file: out, producer: 'groff (pdfTeX not installed)' };
}

export interface Raster {
  width: number;
  height: number;
  data: Buffer;
}

/** Every page of a PDF rendered by pdftoppm at `dpi`, as RGB rasters. */
export function renderPages(file: string, dpi: number, dir: string, prefix: string): Raster[] {
  mkdirSync(dir, { recursive: true });
  run('pdftoppm', ['-r', String(dpi), file, join(dir, prefix)]);
  return readdirSync(dir)
    .filter((f) => f.startsWith(`${prefix}-`) && f.endsWith('.ppm'))
    .sort()
    .map((f) => readPpm(readFileSync(join(dir, f))));
}

/** A binary PPM (P6, 8 bits) as a raster. */
export function readPpm(buffer: Buffer): Raster {
  // P6 <width> <height> 255\n, each separated by one whitespace.
  let at = 0;
  const fields: string[] = [];
  while (fields.length < 4) {
    while (/\s/.test(String.fromCharCode(buffer[at]))) at++;
    const start = at;
    while (!/\s/.test(String.fromCharCode(buffer[at]))) at++;
    fields.push(buffer.subarray(start, at).toString('latin1'));
  }
  return { width: Number(fields[1]), height: Number(fields[2]), data: buffer.subarray(at + 1) };
}

/**
 * Mean absolute difference per channel sample (0–255) over every page; pages
 * whose sizes differ by a pixel are compared over their common area.
 */
export function meanAbsoluteDifference(a: Raster[], b: Raster[]): number {
  if (a.length !== b.length) return Number.NaN;
  let sum = 0;
  let count = 0;
  for (let p = 0; p < a.length; p++) {
    const width = Math.min(a[p].width, b[p].width);
    const height = Math.min(a[p].height, b[p].height);
    for (let y = 0; y < height; y++) {
      const rowA = y * a[p].width * 3;
      const rowB = y * b[p].width * 3;
      for (let i = 0; i < width * 3; i++) sum += Math.abs(a[p].data[rowA + i] - b[p].data[rowB + i]);
    }
    count += width * height * 3;
  }
  return sum / count;
}

/** Compressed manual pages among `files` (links left out), by path. */
function manualPageSources(files: string[]): string[] {
  return files.filter((file) => file.endsWith('.gz') && !lstatSync(file).isSymbolicLink()).sort();
}

/**
 * Typesets the first manual pages of `sources` (pages that only include
 * another, ".so", left out), more each time, until the PDF has `minPages`.
 */
function typesetUntil(out: string, sources: string[], minPages: number, typesetOne: (source: string) => Buffer, perPage: number): string {
  if (existsSync(out)) return out;
  let take = Math.min(sources.length, Math.ceil(minPages / perPage));
  for (;;) {
    const source = `${out}.man`;
    const pages = sources.slice(0, take).map((file) => run('zcat', [file]));
    writeFileSync(source, Buffer.concat(pages.filter((page) => !page.subarray(0, 4).equals(Buffer.from('.so ')))));
    writeFileSync(out, typesetOne(source));
    if (pageCount(out) >= minPages || take >= sources.length) return out;
    take = Math.min(sources.length, Math.ceil(take * 1.5));
  }
}

/**
 * Debian's own manual (the manpages and manpages-dev packages: files, devices,
 * overviews, system calls and library functions), typeset by groff with its
 * tables until it has `minPages` A4 pages. groff gives every page one resource
 * dictionary holding all fonts the manual uses.
 */
export function manpagesManual(dir: string, minPages: number): string {
  mkdirSync(dir, { recursive: true });
  const listed = run('dpkg', ['-L', 'manpages', 'manpages-dev']).toString().split('\n');
  const sources = manualPageSources(listed.filter((file) => file.startsWith('/usr/share/man/man')));
  return typesetUntil(join(dir, `manpages-${minPages}.pdf`), sources, minPages, (source) => typeset(['-t', '-mandoc', '-Tpdf', '-P-pa4', source]), 2.5);
}

/**
 * The manual of groffManual written by Ghostscript instead: its text typeset by
 * groff as PostScript, then ps2pdf (fonts embedded as subsets, each page with
 * resources of its own).
 */
export function ghostscriptManual(dir: string, minPages: number): string {
  const out = join(dir, `ghostscript-manual-${minPages}.pdf`);
  if (existsSync(out)) return out;
  groffManual(dir, minPages); // leaves its text in manual.man
  const postscript = join(dir, 'manual.ps');
  writeFileSync(postscript, typeset(['-man', '-Tps', '-P-pa4', join(dir, 'manual.man')], '%!PS'));
  run('ps2pdf', ['-sPAPERSIZE=a4', postscript, out]);
  return out;
}

/**
 * The system's manual pages of sections 3, 5 and 7 (library functions, file
 * formats, overviews), typeset by groff until the PDF has `minPages` A4 pages;
 * the same source is kept beside it for ghostscriptSections.
 */
export function groffSections(dir: string, minPages: number): string {
  mkdirSync(dir, { recursive: true });
  const sources = ['man3', 'man5', 'man7'].flatMap((section) => {
    const folder = join('/usr/share/man', section);
    return existsSync(folder) ? manualPageSources(readdirSync(folder).map((name) => join(folder, name))) : [];
  });
  return typesetUntil(join(dir, `sections-${minPages}.pdf`), sources, minPages, (source) => typeset(['-t', '-mandoc', '-Tpdf', '-P-pa4', source]), 2.5);
}

/** groffSections' text as groff PostScript through ps2pdf (subset fonts, resources per page). */
export function ghostscriptSections(dir: string, minPages: number): string {
  const out = join(dir, `sections-gs-${minPages}.pdf`);
  if (existsSync(out)) return out;
  const source = `${groffSections(dir, minPages)}.man`;
  const postscript = join(dir, 'sections.ps');
  writeFileSync(postscript, typeset(['-t', '-mandoc', '-Tps', '-P-pa4', source], '%!PS'));
  run('ps2pdf', ['-sPAPERSIZE=a4', postscript, out]);
  return out;
}

/**
 * A LaTeX book of at least `minPages` pages typeset by pdfTeX (Type 1 fonts,
 * each page's resources of its own, outlines and links by hyperref), or
 * undefined when pdflatex is not installed.
 */
export function latexBook(dir: string, minPages: number): string | undefined {
  const out = join(dir, `latex-book-${minPages}.pdf`);
  if (existsSync(out)) return out;
  if (!has('pdflatex')) return undefined;
  const words = 'lorem ipsum dolor sit amet consectetur adipiscing elit sed do eiusmod tempor incididunt ut labore et dolore magna aliqua'.split(' ');
  let seed = 7;
  const word = () => words[(seed = (seed * 1103515245 + 12345) & 0x7fffffff) % words.length];
  const chapters = Math.ceil(minPages / 5.5);
  const body = Array.from({ length: chapters }, (_, c) =>
    [
      `\\chapter{Chapter ${c + 1}}\\label{c${c}}`,
      ...Array.from({ length: 3 }, (_, s) => [
        `\\section{Part ${s + 1}}`,
        ...Array.from({ length: 5 }, () => `${Array.from({ length: 120 }, word).join(' ')} \\textbf{${word()}} \\emph{${word()}} \\texttt{${word()}} $\\sum_{i=1}^{n} x_i^2 = \\int_0^1 f(t)\\,dt$.\n`),
        `\\begin{equation}\\mathcal{F}(\\omega)=\\int_{-\\infty}^{\\infty} f(t)e^{-i\\omega t}\\,dt\\end{equation}`,
        `See chapter~\\ref{c${(c * 7) % chapters}} and \\url{https://example.org/${c}/${s}}.`,
      ].join('\n')),
    ].join('\n'),
  );
  const source = `\\documentclass{book}\n\\usepackage{amsmath}\n\\usepackage{hyperref}\n\\begin{document}\n\\tableofcontents\n${body.join('\n\n')}\n\\end{document}\n`;
  const texDir = join(dir, 'latex-book');
  mkdirSync(texDir, { recursive: true });
  writeFileSync(join(texDir, 'book.tex'), source);
  for (let pass = 0; pass < 2; pass++) run('pdflatex', ['-interaction=batchmode', 'book.tex'], { cwd: texDir });
  writeFileSync(out, readFileSync(join(texDir, 'book.pdf')));
  return out;
}
