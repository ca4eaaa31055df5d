// Type 1 fonts written as CFF, checked against independent readers: each
// small crafted program (one construction each) is shown on a page with every
// code 0–255 through the font's own encoding, rendered by pdftoppm and
// Ghostscript before and after; a program the converter cannot carry over
// exactly must stay as it came. Hints, which renders barely show, are read
// back from the CFF as a renderer reads them.
import { describe, expect, test } from 'vitest';
import { spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { inflateSync } from 'node:zlib';
import { PDFArray, PDFDict, PDFDocument, PDFName, PDFRawStream, PDFStream, type PDFObject } from 'pdf-lib';
import { compressPdf } from '@/lib/engine/compress';
import { checkPdf } from './helpers';
import { readCff, readHints } from './support/cffReader';
import { codesPdf, handMadeType1, STANDARD_SUBRS, type1Program, type Token, type Type1Spec } from './support/type1Font';

// Renders in two readers and whole-font conversions: only a hang should hit this, even on a loaded machine.
const RENDER_TIMEOUT = 180_000;

const DPI = 150;

/** The page rendered by pdftoppm and by Ghostscript (gray), and what pdftoppm complained of. */
function renders(bytes: Uint8Array): { poppler: Buffer; ghostscript: Buffer; warnings: string } {
  const dir = mkdtempSync(join(tmpdir(), 'fonts-oracle-'));
  try {
    const pdf = join(dir, 'in.pdf');
    writeFileSync(pdf, bytes);
    const pp = spawnSync('pdftoppm', ['-r', String(DPI), '-gray', '-singlefile', pdf, join(dir, 'pp')], { encoding: 'utf8' });
    expect(pp.status, pp.stderr).toBe(0);
    const gs = spawnSync('gs', ['-q', '-dNOPAUSE', '-dBATCH', '-dSAFER', '-sDEVICE=pgmraw', `-r${DPI}`, `-sOutputFile=${join(dir, 'gs.pgm')}`, pdf], { encoding: 'utf8' });
    expect(gs.status, gs.stderr).toBe(0);
    return { poppler: readFileSync(join(dir, 'pp.pgm')), ghostscript: readFileSync(join(dir, 'gs.pgm')), warnings: pp.stderr + gs.stdout + gs.stderr };
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
}

/** Every font file key of every descriptor, direct ones included, with the program's Subtype: e.g. "FontFile3 Type1C". */
async function fontFiles(bytes: Uint8Array): Promise<{ files: string[]; cff: Uint8Array[] }> {
  const doc = await PDFDocument.load(bytes, { updateMetadata: false });
  const files: string[] = [];
  const cff: Uint8Array[] = [];
  const visit = (object: PDFObject | undefined): void => {
    if (object instanceof PDFArray) object.asArray().forEach(visit);
    if (!(object instanceof PDFDict)) return;
    for (const key of ['FontFile', 'FontFile3']) {
      const stream = doc.context.lookup(object.get(PDFName.of(key)));
      if (!(stream instanceof PDFStream)) continue;
      const subtype = stream.dict.get(PDFName.of('Subtype'));
      files.push(subtype ? `${key} ${subtype.toString().slice(1)}` : key);
      if (key === 'FontFile3' && stream instanceof PDFRawStream) cff.push(new Uint8Array(inflateSync(stream.contents)));
    }
    for (const [, value] of object.entries()) visit(value);
  };
  for (const [, object] of doc.context.enumerateIndirectObjects()) visit(object instanceof PDFStream ? object.dict : object);
  return { files: files.sort(), cff };
}

// Glyphs: boxes of different sizes, so that a glyph drawn at the wrong code shows.
const box = (w: number, h: number, sbx = 50): Token[] => [sbx, 700, 'hsbw', 0, 0, 'rmoveto', w, 'hlineto', h, 'vlineto', -w, 'hlineto', 'closepath', 'endchar'];
const notdef: [string, Token[]] = ['.notdef', [0, 500, 'hsbw', 'endchar']];
const A: [string, Token[]] = ['A', box(300, 300)];

type Expect = 'converted' | 'left as it came';
const CONSTRUCTIONS: [string, Type1Spec, Expect][] = [
  ['code 0 names a glyph; the last glyph has no code', { glyphs: [notdef, ['Gamma', box(500, 600)], A, ['zcaron', box(100, 600)]], encoding: [[0, 'Gamma'], [65, 'A']] }, 'converted'],
  ['code 0 is empty; a glyph has no code', { glyphs: [notdef, A, ['zcaron', box(100, 600)]], encoding: [[65, 'A']] }, 'converted'],
  ['a glyph with two codes, another with none', { glyphs: [notdef, A, ['zcaron', box(100, 600)], ['B', box(200, 500)]], encoding: [[3, 'A'], [97, 'A'], [66, 'B']] }, 'converted'],
  [
    'empty codes whose standard names are glyphs of the font',
    { glyphs: [notdef, A, ['dotlessi', box(100, 400)], ['B', box(400, 100)]], encoding: [[97, 'A'], [98, 'B']] },
    'converted',
  ],
  ['the standard encoding, a glyph outside it', { glyphs: [notdef, A, ['Gamma', box(100, 600)]], encoding: 'standard' }, 'converted'],
  [
    'closepath, then lines or a curve without a move: new contours',
    {
      glyphs: [
        notdef,
        ['A', [50, 700, 'hsbw', 0, 0, 'rmoveto', 400, 'hlineto', 400, 'vlineto', -400, 'hlineto', 'closepath', 100, 100, 'rlineto', 200, 'hlineto', 200, 'vlineto', -200, 'hlineto', 'closepath', 'endchar']],
        ['B', [50, 700, 'hsbw', 0, 0, 'rmoveto', 300, 'hlineto', 300, 'vlineto', 'closepath', 100, 100, 200, 0, 100, -100, 'rrcurveto', -200, 'vlineto', 'closepath', 'endchar']],
      ],
      encoding: [[65, 'A'], [66, 'B']],
    },
    'converted',
  ],
  ['a scaled FontMatrix', { glyphs: [notdef, ['A', box(600, 600)]], encoding: [[65, 'A']], fontMatrix: [0.0005, 0, 0, 0.0005, 0, 0] }, 'converted'],
  ['lines before the first move', { glyphs: [notdef, ['A', [50, 700, 'hsbw', 300, 'hlineto', 300, 'vlineto', -300, 'hlineto', 'closepath', 'endchar']]], encoding: [[65, 'A']] }, 'left as it came'],
  [
    'a flex before the first move',
    {
      glyphs: [notdef, ['A', [50, 700, 'hsbw', 1, 'callsubr', 100, 0, 'rmoveto', 2, 'callsubr', 100, 20, 'rmoveto', 2, 'callsubr', 100, 0, 'rmoveto', 2, 'callsubr', 100, 0, 'rmoveto', 2, 'callsubr', 100, 0, 'rmoveto', 2, 'callsubr', 100, -20, 'rmoveto', 2, 'callsubr', 100, 0, 'rmoveto', 2, 'callsubr', 50, 750, 0, 0, 'callsubr', 300, 'vlineto', -700, 'hlineto', 'closepath', 'endchar']]],
      encoding: [[65, 'A']],
    },
    'left as it came',
  ],
  ['a FontMatrix that skews and offsets', { glyphs: [notdef, ['A', box(300, 300)]], encoding: [[65, 'A']], fontMatrix: [0.001, 0, 0.0003, 0.001, 0.02, 0.01] }, 'left as it came'],
];

describe('Type 1 to CFF against independent readers', { timeout: RENDER_TIMEOUT }, () => {
  test.each<[string, () => Uint8Array, Expect]>([
    ...CONSTRUCTIONS.map(([what, spec, expected]): [string, () => Uint8Array, Expect] => [what, () => codesPdf(type1Program(spec)), expected]),
    ['the hand-made font: hint replacement, flex, div, seac', () => codesPdf(handMadeType1()), 'converted'],
    ['a font whose program a direct and an indirect descriptor share', () => codesPdf(handMadeType1(), { descriptors: 'shared' }), 'converted'],
  ])('%s', async (_what, make, expected) => {
    const input = make();
    const result = await compressPdf(input, {}, { codec: null });
    checkPdf(result.data);
    const { files } = await fontFiles(result.data);
    expect(new Set(files)).toEqual(new Set([expected === 'converted' ? 'FontFile3 Type1C' : 'FontFile']));
    const before = renders(input);
    const after = renders(result.data);
    expect(after.warnings).toBe('');
    expect(after.poppler.equals(before.poppler), 'pdftoppm').toBe(true);
    expect(after.ghostscript.equals(before.ghostscript), 'Ghostscript').toBe(true);
  });
});

describe('hints read back from the CFF', { timeout: RENDER_TIMEOUT }, () => {
  const converted = async (glyph: Token[], subrs = STANDARD_SUBRS) => {
    const result = await compressPdf(codesPdf(type1Program({ glyphs: [notdef, ['A', glyph]], subrs, encoding: [[65, 'A']] })), {}, { codec: null });
    const { cff } = await fontFiles(result.data);
    expect(cff.length).toBe(1);
    return readHints(readCff(cff[0]).glyphs.get('A')!);
  };

  test('30 vertical stems, more than one operator holds: every stem at its own place', async () => {
    const stems: Token[] = [];
    const expected: [number, number][] = [];
    for (let k = 0; k < 30; k++) {
      stems.push(k * 30, 20, 'vstem');
      expected.push([40 + k * 30, 40 + k * 30 + 20]);
    }
    const hints = await converted([40, 1000, 'hsbw', ...stems, 0, 0, 'rmoveto', 900, 'hlineto', 100, 'vlineto', -900, 'hlineto', 'closepath', 'endchar']);
    expect(hints.v).toEqual(expected);
  });

  test('hint replacement before the first drawing: only the replacing stems are in force there', async () => {
    const subrs = [...STANDARD_SUBRS, [0, 100, 'hstem', 'return'], [300, 50, 'hstem', 10, 60, 'vstem', 'return']];
    // stems of subroutine 5 first, replaced by those of subroutine 6 before anything is drawn
    const hints = await converted([50, 700, 'hsbw', 5, 4, 'callsubr', 6, 4, 'callsubr', 0, 0, 'rmoveto', 400, 'hlineto', 400, 'vlineto', -400, 'hlineto', 'closepath', 'endchar'], subrs);
    expect(hints.h).toEqual([[0, 100], [300, 350]]);
    expect(hints.v).toEqual([[60, 120]]);
    expect(hints.firstMask).toEqual([1, 2]);
  });
});

describe('font information strings', { timeout: RENDER_TIMEOUT }, () => {
  test('strings with balanced parentheses, escapes and octal codes are kept as the program says', async () => {
    const fontInfo = [
      String.raw`/Notice (Copyright \(URW\)++,Copyright 1999 by (URW)++ Design \050c\051 \\ \101\12 end) readonly def`,
      String.raw`/Copyright (Copyright (c) 2000 (nested (twice)) \
continued) readonly def`,
      '/FullName (Hand Made (Bold)) readonly def',
      '/FamilyName (Hand Made) readonly def',
      String.raw`/Weight (Bo\154d) readonly def`,
    ];
    const result = await compressPdf(codesPdf(type1Program({ glyphs: [notdef, A], encoding: [[65, 'A']], fontInfo })), {}, { codec: null });
    const { cff } = await fontFiles(result.data);
    expect(readCff(cff[0]).strings).toEqual({
      Notice: 'Copyright (URW)++,Copyright 1999 by (URW)++ Design (c) \\ A\n end',
      Copyright: 'Copyright (c) 2000 (nested (twice)) continued',
      FullName: 'Hand Made (Bold)',
      FamilyName: 'Hand Made',
      Weight: 'Bold',
    });
  });
});
