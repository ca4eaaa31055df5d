// A small Type 1 font program written from scratch, with the constructions a
// converter can get wrong: side bearings, hint replacement, flex, fractions
// made with div, an accented glyph built with seac whose accent's side bearing
// differs from the base's, and a glyph reached by two codes.
import { writePdf, streamObject } from './handMadePdf';

export type Token = number | string;

const OPS: Record<string, number[]> = {
  hstem: [1],
  vstem: [3],
  vmoveto: [4],
  rlineto: [5],
  hlineto: [6],
  vlineto: [7],
  rrcurveto: [8],
  closepath: [9],
  callsubr: [10],
  return: [11],
  hsbw: [13],
  endchar: [14],
  rmoveto: [21],
  hmoveto: [22],
  vhcurveto: [30],
  hvcurveto: [31],
  seac: [12, 6],
  div: [12, 12],
  callothersubr: [12, 16],
  pop: [12, 17],
  setcurrentpoint: [12, 33],
};

/** A Type 1 charstring (not yet encrypted). */
export function charstring(tokens: Token[]): number[] {
  const out: number[] = [];
  for (const t of tokens) {
    if (typeof t === 'string') {
      const op = OPS[t];
      if (!op) throw new Error(`unknown operator ${t}`);
      out.push(...op);
    } else if (t >= -107 && t <= 107) out.push(t + 139);
    else if (t >= 108 && t <= 1131) out.push(((t - 108) >> 8) + 247, (t - 108) & 255);
    else if (t >= -1131 && t <= -108) out.push(((-t - 108) >> 8) + 251, (-t - 108) & 255);
    else out.push(255, (t >>> 24) & 255, (t >>> 16) & 255, (t >>> 8) & 255, t & 255);
  }
  return out;
}

function encrypt(plain: number[], key: number, lead = 4): number[] {
  let r = key;
  const out: number[] = [];
  for (const p of [...new Array<number>(lead).fill(0x2a), ...plain]) {
    const c = p ^ (r >> 8);
    out.push(c);
    r = ((c + r) * 52845 + 22719) & 0xffff;
  }
  return out;
}

const latin1 = (text: string) => Array.from(text, (c) => c.charCodeAt(0));

export interface HandMadeType1 {
  program: Uint8Array;
  length1: number;
  length2: number;
  length3: number;
}

export interface Type1Spec {
  glyphs: [string, Token[]][];
  subrs?: Token[][];
  /** Code → glyph name, or the standard encoding. */
  encoding: [number, string][] | 'standard';
  fontMatrix?: number[];
  /** FontInfo entries written as they are, e.g. `/Notice (a \\(b\\)) readonly def`. */
  fontInfo?: string[];
}

/** The usual flex and hint replacement subroutines (0–4). */
export const STANDARD_SUBRS: Token[][] = [
  [3, 0, 'callothersubr', 'pop', 'pop', 'setcurrentpoint', 'return'],
  [0, 1, 'callothersubr', 'return'],
  [0, 2, 'callothersubr', 'return'],
  ['return'],
  [1, 3, 'callothersubr', 'pop', 'callsubr', 'return'],
];

/** A Type 1 font program (the three parts of a FontFile stream) from glyphs, subroutines and an encoding. */
export function type1Program(spec: Type1Spec): HandMadeType1 {
  const { glyphs, subrs = STANDARD_SUBRS, encoding, fontMatrix = [0.001, 0, 0, 0.001, 0, 0] } = spec;
  const info = spec.fontInfo ?? ['/FullName (Hand Made) readonly def'];
  const encodingText =
    encoding === 'standard'
      ? '/Encoding StandardEncoding def\n'
      : '/Encoding 256 array\n0 1 255 {1 index exch /.notdef put} for\n' + encoding.map(([code, name]) => `dup ${code} /${name} put\n`).join('') + 'readonly def\n';
  const clear =
    '%!PS-AdobeFont-1.0: HandMade 001\n' +
    `11 dict begin\n/FontInfo ${info.length + 2} dict dup begin\n${info.join('\n')}\n/ItalicAngle 0 def\n/isFixedPitch false def\nend readonly def\n` +
    `/FontName /HandMade def\n/PaintType 0 def\n/FontType 1 def\n/FontMatrix [${fontMatrix.join(' ')}] readonly def\n` +
    encodingText +
    '/FontBBox {0 -100 1000 900} readonly def\ncurrentdict end\ncurrentfile eexec\n';

  const priv: number[] = latin1(
    'dup /Private 9 dict dup begin\n/RD{string currentfile exch readstring pop}executeonly def\n/ND{noaccess def}executeonly def\n' +
      '/NP{noaccess put}executeonly def\n/BlueValues [-20 0 700 720] def\n/StdHW [60] def\n/StdVW [80] def\n/BlueScale 0.039625 def\n/lenIV 4 def\n' +
      `/Subrs ${subrs.length} array\n`,
  );
  subrs.forEach((tokens, i) => {
    const data = encrypt(charstring(tokens), 4330);
    priv.push(...latin1(`dup ${i} ${data.length} RD `), ...data, ...latin1(' NP\n'));
  });
  priv.push(...latin1(`ND\n2 index /CharStrings ${glyphs.length} dict dup begin\n`));
  for (const [name, tokens] of glyphs) {
    const data = encrypt(charstring(tokens), 4330);
    priv.push(...latin1(`/${name} ${data.length} RD `), ...data, ...latin1(' ND\n'));
  }
  priv.push(...latin1('end\nend\nreadonly put\nnoaccess put\ndup /FontName get exch definefont pop\nmark currentfile closefile\n'));

  const encrypted = encrypt(priv, 55665);
  const trailer = latin1(`${'0'.repeat(64)}\n`.repeat(8) + 'cleartomark\n');
  const program = Uint8Array.from([...latin1(clear), ...encrypted, ...trailer]);
  return { program, length1: clear.length, length2: encrypted.length, length3: trailer.length };
}

/** Glyphs of the test font; `extraGlyph` adds one more (used to plant a construction the converter must refuse). */
export function handMadeType1(extraGlyph?: Token[]): HandMadeType1 {
  const subrs: Token[][] = [
    ...STANDARD_SUBRS,
    // hint sets
    [0, 100, 'hstem', 0, 80, 'vstem', 'return'],
    [200, 60, 'hstem', 500, 80, 'vstem', 'return'],
  ];
  const glyphs: [string, Token[]][] = [
    ['.notdef', [0, 500, 'hsbw', 'endchar']],
    // A: hints set by replacement at the start and again before the bar
    [
      'A',
      [
        50, 700, 'hsbw', 5, 4, 'callsubr',
        0, 0, 'rmoveto', 300, 700, 'rlineto', 300, -700, 'rlineto', 'closepath',
        6, 4, 'callsubr',
        -450, 200, 'rmoveto', 300, 'hlineto', 60, 'vlineto', -300, 'hlineto', 'closepath',
        'endchar',
      ],
    ],
    // B: a flex in the top edge
    [
      'B',
      [
        30, 600, 'hsbw', 0, 40, 'hstem',
        0, 0, 'rmoveto', 500, 'hlineto', 300, 'vlineto',
        1, 'callsubr',
        -250, 0, 'rmoveto', 2, 'callsubr',
        150, 30, 'rmoveto', 2, 'callsubr',
        -100, 0, 'rmoveto', 2, 'callsubr',
        -50, 0, 'rmoveto', 2, 'callsubr',
        -50, 0, 'rmoveto', 2, 'callsubr',
        -100, 0, 'rmoveto', 2, 'callsubr',
        -100, -30, 'rmoveto', 2, 'callsubr',
        50, 30, 300, 0, 'callsubr',
        -300, 'vlineto', 'closepath',
        'endchar',
      ],
    ],
    // C: sides made of fractions, and curves of both short forms
    [
      'C',
      [
        40, 2000, 3, 'div', 'hsbw',
        0, 0, 'rmoveto', 2000, 3, 'div', 0, 'rlineto', 1001, 2, 'div', 'vlineto',
        -100, 0, -50, 50, 'hvcurveto', 100, -50, 0, -80, 'vhcurveto',
        -20000, 60, 'div', -420, 'rlineto', 'closepath',
        'endchar',
      ],
    ],
    ['ring', [100, 400, 'hsbw', 0, 750, 'rmoveto', 200, 'hlineto', 100, 'vlineto', -200, 'hlineto', 'closepath', 'endchar']],
    // Aring: A (code 65) with ring (standard code 202) whose side bearing is 100, not A's 50
    ['Aring', [50, 700, 'hsbw', 100, 250, 20, 65, 202, 'seac']],
  ];
  if (extraGlyph) glyphs.push(['D', extraGlyph]);
  const encoding: [number, string][] = [[65, 'A'], [66, 'B'], [67, 'C'], [68, 'D'], [97, 'A'], [197, 'Aring'], [202, 'ring']];
  return type1Program({ glyphs, subrs, encoding });
}

/**
 * One page showing "ABCaD" and Aring (code 197) at 120 pt in the hand-made
 * font, embedded as FontFile with the font's own encoding.
 */
export function handMadeType1Pdf(font: HandMadeType1 = handMadeType1(), { secondHolder = false } = {}): Uint8Array<ArrayBuffer> {
  const widths = Array.from({ length: 197 - 65 + 1 }, (_, i) => ([65, 66, 67, 68, 97, 197].includes(65 + i) ? 700 : 0));
  const content = `BT /F1 120 Tf 20 60 Td (ABCaD\\305) Tj${secondHolder ? ' /F2 60 Tf (ABC) Tj' : ''} ET`;
  // secondHolder: a second font, written without /Type, whose own descriptor points at the same program.
  const fonts = secondHolder ? '/F1 5 0 R /F2 8 0 R' : '/F1 5 0 R';
  const extra = secondHolder
    ? [
        `<< /Subtype /Type1 /BaseFont /HandMade /FirstChar 65 /LastChar 197 /Widths [${widths.join(' ')}] /FontDescriptor 9 0 R >>`,
        '<< /Type /FontDescriptor /FontName /HandMade /Flags 4 /FontBBox [0 -100 1000 900] /ItalicAngle 0 /Ascent 900 /Descent -100 /CapHeight 700 /StemV 90 /FontFile 7 0 R >>',
      ]
    : [];
  return writePdf([
    '<< /Type /Catalog /Pages 2 0 R >>',
    '<< /Type /Pages /Kids [3 0 R] /Count 1 >>',
    `<< /Type /Page /Parent 2 0 R /MediaBox [0 0 1000 300] /Contents 4 0 R /Resources << /Font << ${fonts} >> >> >>`,
    streamObject(`/Length ${content.length}`, Uint8Array.from(latin1(content))),
    `<< /Type /Font /Subtype /Type1 /BaseFont /HandMade /FirstChar 65 /LastChar 197 /Widths [${widths.join(' ')}] /FontDescriptor 6 0 R >>`,
    '<< /Type /FontDescriptor /FontName /HandMade /Flags 4 /FontBBox [0 -100 1000 900] /ItalicAngle 0 /Ascent 900 /Descent -100 /CapHeight 700 /StemV 80 /FontFile 7 0 R >>',
    streamObject(`/Length ${font.program.length} /Length1 ${font.length1} /Length2 ${font.length2} /Length3 ${font.length3}`, font.program),
    ...extra,
  ]);
}

export interface CodesPdfOptions {
  /**
   * 'indirect': one font, its descriptor an object of its own. 'shared': a
   * second font, written directly in the page's resources with its descriptor
   * inside it, uses the same program.
   */
  descriptors?: 'indirect' | 'shared';
  /** The font dictionary's /Encoding, written as it is. */
  encoding?: string;
}

/**
 * One page that shows every code 0–255 in the font, 16 to a row, through the
 * font's own encoding (no /Encoding in the font dictionary unless given).
 */
export function codesPdf(font: HandMadeType1, { descriptors = 'indirect', encoding }: CodesPdfOptions = {}): Uint8Array<ArrayBuffer> {
  const rows: string[] = [];
  for (let row = 0; row < 16; row++) {
    const hex = Array.from({ length: 16 }, (_, i) => (row * 16 + i).toString(16).padStart(2, '0')).join('');
    rows.push(`BT /F1 36 Tf 20 ${1000 - 60 * row} Td <${hex}> Tj ET`);
    if (descriptors === 'shared') rows.push(`BT /F2 12 Tf 20 ${1040 - 60 * row} Td <${hex}> Tj ET`);
  }
  const content = rows.join('\n');
  const widths = new Array(256).fill(1600).join(' ');
  const fontDict = (descriptor: string) =>
    `<< /Type /Font /Subtype /Type1 /BaseFont /HandMade /FirstChar 0 /LastChar 255 /Widths [${widths}]${encoding ? ` /Encoding ${encoding}` : ''} /FontDescriptor ${descriptor} >>`;
  const descriptor = '<< /Type /FontDescriptor /FontName /HandMade /Flags 4 /FontBBox [0 -100 1000 900] /ItalicAngle 0 /Ascent 900 /Descent -100 /CapHeight 700 /StemV 80 /FontFile 7 0 R >>';
  const fonts = descriptors === 'shared' ? `/F1 5 0 R /F2 ${fontDict(descriptor)}` : '/F1 5 0 R';
  return writePdf([
    '<< /Type /Catalog /Pages 2 0 R >>',
    '<< /Type /Pages /Kids [3 0 R] /Count 1 >>',
    `<< /Type /Page /Parent 2 0 R /MediaBox [0 0 1000 1080] /Contents 4 0 R /Resources << /Font << ${fonts} >> >> >>`,
    streamObject(`/Length ${content.length}`, Uint8Array.from(latin1(content))),
    fontDict('6 0 R'),
    descriptor,
    streamObject(`/Length ${font.program.length} /Length1 ${font.length1} /Length2 ${font.length2} /Length3 ${font.length3}`, font.program),
  ]);
}
