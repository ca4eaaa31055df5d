// Embedded Type 1 fonts written again as CFF: the page must render exactly as
// before (pdftoppm, pixel for pixel), and a font the converter cannot carry
// over faithfully must stay as it came.
import { describe, expect, test } from 'vitest';
import { execFileSync, spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { PDFDict, PDFDocument, PDFName } from 'pdf-lib';
import { compressPdf } from '@/lib/engine/compress';
import { checkPdf, fixture } from './helpers';
import { handMadeType1, handMadeType1Pdf } from './support/type1Font';

// Renders in two readers and whole-font conversions: only a hang should hit this, even on a loaded machine.
const RENDER_TIMEOUT = 180_000;

/** Every page rendered by pdftoppm at `dpi`, as raw PPM bytes, and what pdftoppm complained of. */
function rendered(bytes: Uint8Array, dpi = 72): { pages: Buffer[]; errors: string } {
  const dir = mkdtempSync(join(tmpdir(), 'fonts-test-'));
  try {
    writeFileSync(join(dir, 'in.pdf'), bytes);
    const run = spawnSync('pdftoppm', ['-r', String(dpi), join(dir, 'in.pdf'), join(dir, 'p')], { encoding: 'utf8' });
    expect(run.status).toBe(0);
    const pages = readdirSync(dir)
      .filter((f) => f.endsWith('.ppm'))
      .sort()
      .map((f) => readFileSync(join(dir, f)));
    return { pages, errors: run.stderr };
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
}

/** How many of a PPM page's pixels are not white. */
function inked(ppm: Buffer): number {
  // Header: "P6\n<w> <h>\n255\n"
  let at = 0;
  for (let lines = 0; lines < 3; at++) if (ppm[at] === 10) lines++;
  let count = 0;
  for (let i = at; i < ppm.length; i += 3) if (ppm[i] !== 255 || ppm[i + 1] !== 255 || ppm[i + 2] !== 255) count++;
  return count;
}

/** The font file keys of every font descriptor, e.g. ["FontFile3 Type1C"]. */
async function fontFiles(bytes: Uint8Array): Promise<string[]> {
  const doc = await PDFDocument.load(bytes, { updateMetadata: false });
  const found: string[] = [];
  for (const [, object] of doc.context.enumerateIndirectObjects()) {
    if (!(object instanceof PDFDict) || object.get(PDFName.of('Type')) !== PDFName.of('FontDescriptor')) continue;
    for (const key of ['FontFile', 'FontFile2', 'FontFile3']) {
      const file = object.get(PDFName.of(key));
      if (file === undefined) continue;
      const stream = doc.context.lookup(file);
      const subtype = stream && 'dict' in stream ? (stream.dict as PDFDict).get(PDFName.of('Subtype')) : undefined;
      found.push(subtype ? `${key} ${subtype.toString().slice(1)}` : key);
    }
  }
  return found.sort();
}

function pdffonts(bytes: Uint8Array): string {
  const dir = mkdtempSync(join(tmpdir(), 'fonts-test-'));
  try {
    writeFileSync(join(dir, 'in.pdf'), bytes);
    return execFileSync('pdffonts', [join(dir, 'in.pdf')], { encoding: 'utf8' });
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
}

describe('Type 1 fonts written as CFF', { timeout: RENDER_TIMEOUT }, () => {
  test.each([
    ['a hand-made font: side bearings, hint replacement, flex, div fractions, seac with its own accent bearing, two codes for one glyph', () => handMadeType1Pdf(), 1, [72, 150]],
    ['pdfTeX: a Computer Modern subset (flex and hint replacement throughout)', () => fixture('pdftex-hyperref-links.pdf'), 1, [72, 150]],
    ['groff (gropdf -e): a whole URW Times embedded, accented and ligature glyphs on the page', () => fixture('groff-embedded-times.pdf'), 1, [72, 300]],
  ])('%s', async (_what, make, fonts, resolutions) => {
    const input = make();
    const result = await compressPdf(input, {}, { codec: null });
    checkPdf(result.data);
    expect(await fontFiles(result.data)).toEqual(new Array(fonts).fill('FontFile3 Type1C'));
    expect(result.processedSize).toBeLessThan(input.byteLength);
    for (const dpi of resolutions) {
      const before = rendered(input, dpi);
      const after = rendered(result.data, dpi);
      expect(after.errors).toBe('');
      expect(after.pages.length).toBe(before.pages.length);
      after.pages.forEach((page, i) => expect(page.equals(before.pages[i]), `page ${i + 1} at ${dpi} dpi`).toBe(true));
      expect(inked(after.pages[0])).toBeGreaterThan(500);
    }
    expect(pdffonts(result.data)).toMatch(/Type 1C\s+(Builtin|Custom)\s+yes/);
  });

  test('the hand-made font converts to a fraction of its size; its page without the font is blank', async () => {
    const font = handMadeType1();
    const input = handMadeType1Pdf(font);
    const result = await compressPdf(input, {}, { codec: null });
    // The page draws only with the embedded font: what the test compares is the font's own drawing.
    const blank = handMadeType1Pdf({ ...font, program: new Uint8Array(0), length1: 0, length2: 0, length3: 0 });
    expect(rendered(blank).pages[0].equals(rendered(result.data).pages[0])).toBe(false);
    expect(result.processedSize).toBeLessThan(input.byteLength / 2);
  });

  test.each<[string, () => Uint8Array, number]>([
    ['a glyph calls an other-subroutine this converter does not know', () => handMadeType1Pdf(handMadeType1([0, 500, 'hsbw', 0, 14, 'callothersubr', 0, 0, 'rmoveto', 100, 'hlineto', 100, 'vlineto', 'endchar'])), 1],
    ['a glyph moves the pen with setcurrentpoint outside flex', () => handMadeType1Pdf(handMadeType1([0, 500, 'hsbw', 0, 0, 'rmoveto', 100, 'hlineto', 300, 300, 'setcurrentpoint', 100, 'vlineto', 'endchar'])), 1],
    ['the encrypted part is cut short', () => {
      const font = handMadeType1();
      const cut = font.length1 + Math.floor(font.length2 / 2);
      return handMadeType1Pdf({ ...font, program: font.program.slice(0, cut), length2: cut - font.length1, length3: 0 });
    }, 1],
    ['a second font, not marked as a font, has a descriptor of its own pointing at the same program', () => handMadeType1Pdf(handMadeType1(), { secondHolder: true }), 2],
  ])('left as it came: %s', async (_why, make, descriptors) => {
    const input = make();
    const result = await compressPdf(input, {}, { codec: null });
    checkPdf(result.data);
    expect(await fontFiles(result.data)).toEqual(new Array(descriptors).fill('FontFile'));
    const [before, after] = [rendered(input), rendered(result.data)];
    after.pages.forEach((page, i) => expect(page.equals(before.pages[i])).toBe(true));
  });
});
