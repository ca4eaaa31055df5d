// Compression inputs beside those of realInputs.ts: a long scan made at bench
// time (ImageMagick JPEG pages put together by img2pdf) and the text manuals
// that Debian's documentation packages ship as PDF (DocBook and Texinfo
// sources typeset by pdfTeX), read from where the packages put them.
import { execFile, execFileSync } from 'node:child_process';
import { existsSync, mkdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { gunzipSync } from 'node:zlib';
import { SCAN_LOOK } from './realInputs';

/** Runs up to `limit` of the jobs at once. */
async function inParallel(jobs: (() => Promise<void>)[], limit: number): Promise<void> {
  let next = 0;
  const lanes = Array.from({ length: Math.min(limit, jobs.length) }, async () => {
    while (next < jobs.length) await jobs[next++]();
  });
  await Promise.all(lanes);
}

function exec(command: string, args: string[]): Promise<void> {
  return new Promise((resolve, reject) => {
    execFile(command, args, { maxBuffer: 1 << 26 }, (error) => (error ? reject(error) : resolve()));
  });
}

/**
 * A scan of `pages` A4 pages at 300 dpi, each a JPEG (quality 85) of one page
 * of `text` with paper grain: gray pages, every third one a colour page on
 * tinted paper, put together by img2pdf. Pages are made four at a time, each
 * raster deleted once its JPEG exists.
 */
export async function longMixedScan(text: string, dir: string, pages: number): Promise<string> {
  const out = join(dir, `scan-mixed-${pages}.pdf`);
  if (existsSync(out)) return out;
  const work = join(dir, `scan-mixed-${pages}`);
  mkdirSync(work, { recursive: true });
  const jpegs = Array.from({ length: pages }, (_, i) => join(work, `p-${String(i + 1).padStart(4, '0')}.jpg`));
  await inParallel(
    jpegs.map((jpg, i) => async () => {
      const base = join(work, `r-${i + 1}`);
      await exec('pdftoppm', ['-gray', '-r', '300', '-f', String(i + 1), '-l', String(i + 1), '-singlefile', text, base]);
      const colour = i % 3 === 2;
      const look = colour ? ['-type', 'TrueColor', '+level-colors', '#1d1d38,#f4eedc', ...SCAN_LOOK] : [...SCAN_LOOK, '-colorspace', 'Gray'];
      await exec('convert', [`${base}.pgm`, ...look, '-density', '300', '-quality', '85', jpg]);
      rmSync(`${base}.pgm`);
    }),
    4,
  );
  execFileSync('img2pdf', ['--pagesize', 'A4', '-o', out, ...jpegs], { stdio: 'ignore' });
  rmSync(work, { recursive: true, force: true });
  return out;
}

export interface DebianManual {
  key: string;
  file: string;
  label: string;
}

/** The text manuals and the Debian packages that ship them (see scripts/install-deps.sh). */
const MANUALS = [
  { key: 'fc-user', path: '/usr/share/doc/fontconfig/fontconfig-user.pdf.gz', label: 'fontconfig user guide (DocBook; fontconfig)' },
  { key: 'mime-spec', path: '/usr/share/doc/shared-mime-info/shared-mime-info-spec.pdf', label: 'shared-mime-info spec (DocBook; shared-mime-info)' },
  { key: 'tasn1', path: '/usr/share/doc/libtasn1-doc/libtasn1.pdf', label: 'libtasn1 manual (Texinfo; libtasn1-doc)' },
  { key: 'fc-devel', path: '/usr/share/doc/libfontconfig-dev/fontconfig-devel.pdf.gz', label: 'fontconfig developer reference (DocBook; libfontconfig-doc)' },
  { key: 'gcrypt', path: '/usr/share/doc/libgcrypt20-doc/gcrypt.pdf.gz', label: 'libgcrypt manual (Texinfo; libgcrypt20-doc)' },
  { key: 'idn2', path: '/usr/share/doc/libidn2-doc/libidn2.pdf', label: 'libidn2 manual (Texinfo; libidn2-doc)' },
  { key: 'crc-doc', path: '/usr/share/doc/zlib1g-dev/crc-doc.1.0.pdf.gz', label: 'zlib CRC paper (MiKTeX pdfTeX, figures with embedded TrueType; zlib1g-dev)' },
];

/**
 * The manuals found on this machine, copied (unpacked) into `dir`; a missing
 * one is named in `skipped` with the reason.
 */
export function debianManuals(dir: string): { manuals: DebianManual[]; skipped: string[] } {
  mkdirSync(dir, { recursive: true });
  const manuals: DebianManual[] = [];
  const skipped: string[] = [];
  for (const manual of MANUALS) {
    if (!existsSync(manual.path)) {
      skipped.push(`${manual.label}: ${manual.path} is not installed (scripts/install-deps.sh installs it)`);
      continue;
    }
    const file = join(dir, `${manual.key}.pdf`);
    const bytes = readFileSync(manual.path);
    writeFileSync(file, manual.path.endsWith('.gz') ? gunzipSync(bytes) : bytes);
    manuals.push({ key: manual.key, file, label: manual.label });
  }
  return { manuals, skipped };
}

/**
 * An all-colour scan of `pages` A4 pages at 300 dpi: each page of `text`
 * printed over a colour picture (an ImageMagick plasma, its own per page) with
 * paper grain, a JPEG at quality 85; put together by img2pdf.
 */
export async function colourScan(text: string, dir: string, pages: number): Promise<string> {
  const out = join(dir, `scan-colour-${pages}.pdf`);
  if (existsSync(out)) return out;
  const work = join(dir, `scan-colour-${pages}`);
  mkdirSync(work, { recursive: true });
  const jpegs = Array.from({ length: pages }, (_, i) => join(work, `p-${String(i + 1).padStart(4, '0')}.jpg`));
  await inParallel(
    jpegs.map((jpg, i) => async () => {
      const base = join(work, `r-${i + 1}`);
      await exec('pdftoppm', ['-r', '300', '-scale-to-x', '2480', '-scale-to-y', '3508', '-f', String(i + 1), '-l', String(i + 1), '-singlefile', text, base]);
      await exec('convert', ['-seed', String(i + 1), '-size', '2480x3508', 'plasma:fractal', '-blur', '0x12', '-modulate', '100,160', `${base}.bg.png`]);
      await exec('convert', [`${base}.ppm`, `${base}.bg.png`, '-compose', 'Multiply', '-composite', ...SCAN_LOOK, '-density', '300', '-quality', '85', jpg]);
      rmSync(`${base}.ppm`);
      rmSync(`${base}.bg.png`);
    }),
    4,
  );
  execFileSync('img2pdf', ['--pagesize', 'A4', '-o', out, ...jpegs], { stdio: 'ignore' });
  rmSync(work, { recursive: true, force: true });
  return out;
}
