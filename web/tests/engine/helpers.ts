// Shared fixtures and independent checks for the engine tests: documents made
// with pdf-lib (distinct page widths make order checkable), and every output
// validated with qpdf and poppler's pdfinfo rather than with the library that wrote it.
import { execFileSync, spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { PDFDocument, PDFName, PDFNumber, StandardFonts } from 'pdf-lib';

export const FIXTURES = join(__dirname, '..', 'fixtures');
export const fixture = (name: string): Uint8Array => new Uint8Array(readFileSync(join(FIXTURES, name)));

export interface MakePdfOptions {
  height?: number;
  /** /Rotate on the page tree's root, inherited by every page. */
  inheritedRotate?: number;
  /** /Rotate on individual pages (index → angle). */
  pageRotate?: Record<number, number>;
  title?: string;
  author?: string;
  subject?: string;
}

/** A PDF with one page per width, each page showing its number. */
export async function makePdf(widths: number[], options: MakePdfOptions = {}): Promise<Uint8Array> {
  const doc = await PDFDocument.create();
  const font = await doc.embedFont(StandardFonts.Helvetica);
  widths.forEach((width, i) => {
    const page = doc.addPage([width, options.height ?? 500]);
    page.drawText(`Page ${i + 1}`, { x: 10, y: 10, size: 12, font });
    const angle = options.pageRotate?.[i];
    if (angle !== undefined) page.node.set(PDFName.of('Rotate'), PDFNumber.of(angle));
  });
  if (options.inheritedRotate !== undefined) {
    doc.catalog.Pages().set(PDFName.of('Rotate'), PDFNumber.of(options.inheritedRotate));
  }
  if (options.title) doc.setTitle(options.title);
  if (options.author) doc.setAuthor(options.author);
  if (options.subject) doc.setSubject(options.subject);
  return doc.save();
}

export interface PageInfo {
  /** Crop box size as pdfinfo reports it. */
  width: number;
  height: number;
  rotation: number;
  boxes: Record<'MediaBox' | 'CropBox' | 'BleedBox' | 'TrimBox' | 'ArtBox', number[]>;
}

export interface CheckedPdf {
  pages: PageInfo[];
  info: Record<string, string>;
}

/** Runs `qpdf --check` and `pdfinfo -box` on the bytes; fails the test when qpdf finds a fault. */
export function checkPdf(bytes: Uint8Array): CheckedPdf {
  const dir = mkdtempSync(join(tmpdir(), 'engine-test-'));
  const file = join(dir, 'out.pdf');
  try {
    writeFileSync(file, bytes);
    const qpdf = spawnSync('qpdf', ['--check', file], { encoding: 'utf8' });
    if (qpdf.status !== 0) throw new Error(`qpdf --check failed (${qpdf.status}): ${qpdf.stdout}${qpdf.stderr}`);
    const text = execFileSync('pdfinfo', ['-box', '-f', '1', '-l', '99999', file], { encoding: 'utf8' });
    return parsePdfInfo(text);
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
}

function parsePdfInfo(text: string): CheckedPdf {
  const info: Record<string, string> = {};
  const pages: PageInfo[] = [];
  const page = (n: number) =>
    (pages[n - 1] ??= { width: 0, height: 0, rotation: 0, boxes: {} as PageInfo['boxes'] });
  for (const line of text.split('\n')) {
    let m = /^Page\s+(\d+) size:\s+([\d.]+) x ([\d.]+) pts/.exec(line);
    if (m) {
      Object.assign(page(+m[1]), { width: +m[2], height: +m[3] });
      continue;
    }
    m = /^Page\s+(\d+) rot:\s+(-?\d+)/.exec(line);
    if (m) {
      page(+m[1]).rotation = +m[2];
      continue;
    }
    m = /^Page\s+(\d+) (MediaBox|CropBox|BleedBox|TrimBox|ArtBox):\s+(.*)$/.exec(line);
    if (m) {
      page(+m[1]).boxes[m[2] as keyof PageInfo['boxes']] = m[3].trim().split(/\s+/).map(Number);
      continue;
    }
    m = /^([A-Za-z ]+):\s+(.*)$/.exec(line);
    if (m) info[m[1]] = m[2];
  }
  const declared = Number(info.Pages);
  if (declared !== pages.length) throw new Error(`pdfinfo reported ${declared} pages but listed ${pages.length}`);
  return { pages, info };
}

/** Page widths of a checked document, rounded to whole points. */
export const widthsOf = (checked: CheckedPdf): number[] => checked.pages.map((p) => Math.round(p.width));

/** Captures console.error lines during a call. */
export async function captureConsole<T>(
  level: 'error' | 'warn',
  run: () => Promise<T>,
): Promise<{ lines: unknown[][]; result?: T; error?: Error }> {
  const lines: unknown[][] = [];
  const original = console[level];
  console[level] = (...args: unknown[]) => void lines.push(args);
  try {
    return { lines, result: await run() };
  } catch (error) {
    return { lines, error: error as Error };
  } finally {
    console[level] = original;
  }
}
