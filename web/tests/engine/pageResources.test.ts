import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { deflateSync } from 'node:zlib';
import { describe, expect, test } from 'vitest';
import { PDFDict, PDFDocument } from 'pdf-lib';
import { splitPdf } from '@/lib/engine/pageOperations';
import { NameScanner } from '@/lib/engine/pageResources';
import { checkPdf, fixture } from './helpers';
import { streamObject, writePdf } from './support/handMadePdf';

const FONTS = '/F1 10 0 R /F2 11 0 R /F#20x 12 0 R';
const fontObjects = ['Helvetica', 'Courier', 'Times-Roman'].map((name) => `<< /Type /Font /Subtype /Type1 /BaseFont /${name} >>`);

interface PageSpec {
  content: string;
  /** The page's own /Resources entry (otherwise it inherits the page tree's). */
  resources?: string;
  /** Flate with a PNG predictor over rows of this many bytes. */
  predictorColumns?: number;
}

/** Content bytes as a Flate stream, optionally behind a PNG predictor (filter type None on every row). */
function flateContent(plain: Buffer, columns?: number): { dict: string; data: Buffer } {
  if (!columns) return { dict: '/Filter /FlateDecode', data: deflateSync(plain) };
  const rows: Buffer[] = [];
  for (let at = 0; at < plain.length; at += columns) {
    const row = Buffer.alloc(columns, 0x20);
    plain.copy(row, 0, at, Math.min(at + columns, plain.length));
    rows.push(Buffer.from([0]), row);
  }
  return { dict: `/Filter /FlateDecode /DecodeParms << /Predictor 12 /Columns ${columns} >>`, data: deflateSync(Buffer.concat(rows)) };
}

/**
 * Pages under one page tree whose /Resources (the fonts F1, F2 and "F x", a
 * form Fm and an ExtGState G0) every page inherits unless it has its own.
 * `form` is the body of object 13, the form Fm.
 */
function sharedResourcesPdf(pages: PageSpec[], form = '<< /Type /XObject /Subtype /Form /BBox [0 0 10 10] /Resources << >> /Length 0 >>\nstream\n\nendstream'): Uint8Array<ArrayBuffer> {
  const first = 20;
  const kids = pages.map((_, i) => `${first + 2 * i} 0 R`).join(' ');
  const bodies: (string | Uint8Array)[] = Array.from({ length: first + 2 * pages.length - 1 }, () => 'null');
  bodies[0] = '<< /Type /Catalog /Pages 2 0 R >>';
  bodies[1] = `<< /Type /Pages /Kids [${kids}] /Count ${pages.length} /MediaBox [0 0 200 200] /Resources << /Font << ${FONTS} >> /XObject << /Fm 13 0 R >> /ExtGState << /G0 14 0 R >> /ProcSet [/PDF /Text] >> >>`;
  fontObjects.forEach((font, i) => (bodies[9 + i] = font));
  bodies[12] = form;
  bodies[13] = '<< /Type /ExtGState /CA 0.5 >>';
  pages.forEach((page, i) => {
    const own = page.resources ? ` /Resources ${page.resources}` : '';
    bodies[first - 1 + 2 * i] = `<< /Type /Page /Parent 2 0 R /Contents ${first + 2 * i + 1} 0 R${own} >>`;
    const { dict, data } = flateContent(Buffer.from(page.content, 'latin1'), page.predictorColumns);
    bodies[first + 2 * i] = streamObject(`/Length ${data.length} ${dict}`, data, '\n');
  });
  return writePdf(bodies);
}

/** For each page of a part, the names in each resource category, as pdf-lib reads the part back. */
async function resourceNames(part: Uint8Array): Promise<Record<string, string[]>[]> {
  checkPdf(part);
  const doc = await PDFDocument.load(part);
  return doc.getPages().map((page) => {
    const out: Record<string, string[]> = {};
    for (const [key, value] of (page.node.Resources() as PDFDict).entries()) {
      const category = doc.context.lookup(value);
      if (category instanceof PDFDict) out[key.decodeText()] = category.keys().map((k) => k.decodeText()).sort();
    }
    return out;
  });
}

describe('a split part keeps only the shared resources its page names', () => {
  test.each([
    { why: 'a page setting one font gets that font only', content: 'BT /F1 12 Tf 10 10 Td (a) Tj ET', kept: { Font: ['F1'], XObject: [], ExtGState: [] } },
    { why: 'an escaped name in the content matches its key', content: 'BT /F#20x 12 Tf (a) Tj ET', kept: { Font: ['F x'], XObject: [], ExtGState: [] } },
    { why: 'a form with resources of its own is kept alone', content: '/G0 gs /Fm Do', kept: { Font: [], XObject: ['Fm'], ExtGState: ['G0'] } },
  ])('$why', async ({ content, kept }) => {
    const [part] = await splitPdf(sharedResourcesPdf([{ content }, { content: 'BT /F2 9 Tf (b) Tj ET' }]));
    expect(await resourceNames(part)).toEqual([kept]);
  });

  test('each part gets its own fonts: the shared dictionary is not changed by an earlier part', async () => {
    const pdf = sharedResourcesPdf([{ content: 'BT /F1 12 Tf (a) Tj ET' }, { content: 'BT /F2 12 Tf (b) Tj ET' }, { content: 'BT /F1 9 Tf (c) Tj /F2 9 Tf (d) Tj ET' }]);
    const fonts = async (parts: Uint8Array[]) => (await Promise.all(parts.map(resourceNames))).flat().map((page) => page.Font);
    expect(await fonts(await splitPdf(pdf))).toEqual([['F1'], ['F2'], ['F1', 'F2']]);
    expect(await fonts(await splitPdf(pdf, { pagesPerFile: 3 }))).toEqual([['F1'], ['F2'], ['F1', 'F2']]);
  });

  test.each([
    {
      why: 'a form without resources of its own draws with the page\'s',
      pages: [{ content: '/Fm Do' }],
      form: '<< /Type /XObject /Subtype /Form /BBox [0 0 10 10] /Length 0 >>\nstream\n\nendstream',
    },
    { why: 'content behind a predictor, which the decoder does not undo', pages: [{ content: 'BT /F1 12 Tf (a) Tj ET', predictorColumns: 4 }] },
    { why: 'resources of the page\'s own, shared with no other page', pages: [{ content: 'BT /F1 12 Tf (a) Tj ET', resources: `<< /Font << ${FONTS} >> >>` }] },
  ])('the page keeps every resource: $why', async ({ pages, form }) => {
    const [part] = await splitPdf(sharedResourcesPdf(pages, form));
    expect((await resourceNames(part))[0].Font).toEqual(['F x', 'F1', 'F2']);
  });
});

test('groff: split parts carry only the fonts their page sets and draw exactly as the source pages', async () => {
  // Three pages typeset by groff -man -Tpdf; the page tree's resources hold all five
  // fonts: roman and bold on page 1, bold, Courier and a symbol on page 2, roman and italic on page 3.
  const source = fixture('groff-shared-fonts.pdf');
  const parts = await splitPdf(source);
  const dir = mkdtempSync(join(tmpdir(), 'page-resources-'));
  try {
    writeFileSync(join(dir, 'source.pdf'), source);
    const fontsOf = (file: string) =>
      execFileSync('pdffonts', [file], { encoding: 'utf8' }).split('\n').slice(2).filter(Boolean).map((line) => line.split(/\s+/)[0]).sort();
    const render = (file: string, page: number) => execFileSync('pdftoppm', ['-r', '40', '-gray', '-f', String(page), '-l', String(page), file]);
    const seen = parts.map((part, i) => {
      const file = join(dir, `part-${i + 1}.pdf`);
      writeFileSync(file, part);
      checkPdf(part);
      expect(render(file, 1).equals(render(join(dir, 'source.pdf'), i + 1))).toBe(true);
      return fontsOf(file);
    });
    expect(fontsOf(join(dir, 'source.pdf'))).toHaveLength(5);
    expect(seen).toEqual([
      ['Times-Bold', 'Times-Roman'],
      ['Courier', 'Symbol', 'Times-Bold', 'Times-Roman'],
      ['Times-Italic', 'Times-Roman'],
    ]);
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
});

test('the name scanner reads names across pieces and decodes escapes', () => {
  const scanner = new NameScanner();
  for (const piece of ['BT /F', '1 12 Tf (x) Tj /F#41b', '[/A/B]/C<</D 1>>/E']) scanner.feed(Buffer.from(piece, 'latin1'));
  expect([...scanner.finish()].sort()).toEqual(['A', 'B', 'C', 'D', 'E', 'F1', 'FAb']);
});
