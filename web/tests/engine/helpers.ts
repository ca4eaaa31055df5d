// Shared fixtures and independent checks for the engine tests: documents made
// with pdf-lib (distinct page widths make order checkable), and every output
// validated with qpdf and poppler's pdfinfo rather than with the library that wrote it.
import { execFileSync, spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { crc32, deflateSync } from 'node:zlib';
import { PDFDocument, PDFName, PDFNumber, StandardFonts } from 'pdf-lib';

export const FIXTURES = join(__dirname, '..', 'fixtures');
export const fixture = (name: string): Uint8Array<ArrayBuffer> => new Uint8Array(readFileSync(join(FIXTURES, name)));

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

/**
 * Page widths read in this process, for tests whose subject is which pages went where (batching,
 * order) rather than whether a file is sound: qpdf and pdfinfo for every one of dozens of parts
 * cost seconds each on a busy machine. Soundness is checked with `checkPdf` where it is the subject.
 */
export async function pageWidths(bytes: Uint8Array): Promise<number[]> {
  const doc = await PDFDocument.load(bytes);
  return doc.getPages().map((page) => Math.round(page.getWidth()));
}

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

/** A solid-colour RGBA PNG of the given size, written with node's zlib. */
export function makePng(
  width: number,
  height: number,
  rgba: [number, number, number, number] = [200, 30, 30, 255],
): Uint8Array<ArrayBuffer> {
  const chunk = (type: string, data: Buffer) => {
    const length = Buffer.alloc(4);
    length.writeUInt32BE(data.length);
    const body = Buffer.concat([Buffer.from(type, 'latin1'), data]);
    const crc = Buffer.alloc(4);
    crc.writeUInt32BE(crc32(body) >>> 0);
    return Buffer.concat([length, body, crc]);
  };
  const header = Buffer.alloc(13);
  header.writeUInt32BE(width, 0);
  header.writeUInt32BE(height, 4);
  header.set([8, 6, 0, 0, 0], 8); // 8-bit RGBA, no interlace
  const row = Buffer.concat([Buffer.from([0]), Buffer.alloc(width * 4).fill(Buffer.from(rgba))]);
  const raw = Buffer.concat(Array.from({ length: height }, () => row));
  return new Uint8Array(
    Buffer.concat([
      Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]),
      chunk('IHDR', header),
      chunk('IDAT', deflateSync(raw)),
      chunk('IEND', Buffer.alloc(0)),
    ]),
  );
}

export interface ImagePlacement {
  /** The final transformation of each drawn image: width, height, x, y in points. */
  images: { width: number; height: number; x: number; y: number }[];
  /** Fill colours set with rg, as [r, g, b]. */
  fills: number[][];
}

/**
 * Reads each page's content with qpdf (uncompressed, no object streams) and
 * composes the cm operators in front of every image Do.
 */
export function imagePlacements(bytes: Uint8Array): ImagePlacement[] {
  const text = qdfText(bytes);
  const pages = text.split(/%% Page \d+\n/).slice(1);
  return pages.map((page) => {
    const contents = page.split(/%% Contents for page \d+\n/).slice(1).join('\n');
    const images: ImagePlacement['images'] = [];
    const fills: number[][] = [];
    const stack: number[][] = [];
    let m = [1, 0, 0, 1, 0, 0];
    const tokens = contents.split(/\s+/);
    for (let i = 0; i < tokens.length; i++) {
      const t = tokens[i];
      if (t === 'q') stack.push(m);
      else if (t === 'Q') m = stack.pop() ?? [1, 0, 0, 1, 0, 0];
      else if (t === 'cm') {
        const [a, b, c, d, e, f] = tokens.slice(i - 6, i).map(Number);
        m = [
          a * m[0] + b * m[2], a * m[1] + b * m[3],
          c * m[0] + d * m[2], c * m[1] + d * m[3],
          e * m[0] + f * m[2] + m[4], e * m[1] + f * m[3] + m[5],
        ];
      } else if (t === 'rg') fills.push(tokens.slice(i - 3, i).map(Number));
      else if (t === 'Do') images.push({ width: m[0], height: m[3], x: m[4], y: m[5] });
    }
    return { images, fills };
  });
}

/** The document as qpdf writes it out in its plain form: uncompressed, no object streams. */
export function qdfText(bytes: Uint8Array): string {
  const dir = mkdtempSync(join(tmpdir(), 'engine-qdf-'));
  try {
    writeFileSync(join(dir, 'in.pdf'), bytes);
    execFileSync('qpdf', ['--qdf', '--object-streams=disable', join(dir, 'in.pdf'), join(dir, 'out.pdf')]);
    return readFileSync(join(dir, 'out.pdf'), 'latin1');
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
}

/** Every page rendered by pdftoppm at `dpi`, as raw PPM bytes. */
export function renderedPages(bytes: Uint8Array, dpi = 72): Buffer[] {
  const dir = mkdtempSync(join(tmpdir(), 'rendered-'));
  try {
    writeFileSync(join(dir, 'in.pdf'), bytes);
    execFileSync('pdftoppm', ['-r', String(dpi), join(dir, 'in.pdf'), join(dir, 'p')]);
    return readdirSync(dir)
      .filter((f) => f.endsWith('.ppm'))
      .sort()
      .map((f) => readFileSync(join(dir, f)));
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
}
