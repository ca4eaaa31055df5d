// Embedded TrueType programs written again without the tables only text layout
// reads: the rest byte for byte, a valid table directory, and pages that render
// exactly as before.
import { describe, expect, test } from 'vitest';
import { readFileSync } from 'node:fs';
import { deflateSync, inflateSync } from 'node:zlib';
import { PDFDict, PDFDocument, PDFName, PDFNumber, PDFRawStream } from 'pdf-lib';
import { compressPdf } from '@/lib/engine/compress';
import { LAYOUT_ONLY_TABLES, checksum, withoutLayoutTables } from '@/lib/engine/compress/trueType';
import { checkPdf, renderedPages as rendered } from './helpers';
import { streamObject, writePdf } from './support/handMadePdf';

interface Table {
  tag: string;
  data: Uint8Array;
}

/** A font file made of `tables` in the order given, with version `version`. */
function sfnt(tables: Table[], version = 0x00010000): Uint8Array {
  let size = 12 + tables.length * 16;
  const offsets = tables.map((table) => {
    const at = size;
    size += (table.data.length + 3) & ~3;
    return at;
  });
  const out = new Uint8Array(size);
  const view = new DataView(out.buffer);
  view.setUint32(0, version);
  view.setUint16(4, tables.length);
  tables.forEach((table, i) => {
    for (let k = 0; k < 4; k++) out[12 + i * 16 + k] = table.tag.charCodeAt(k);
    view.setUint32(12 + i * 16 + 8, offsets[i]);
    view.setUint32(12 + i * 16 + 12, table.data.length);
    out.set(table.data, offsets[i]);
  });
  return out;
}

/** The tables of a font file, by tag, as stored. */
function readTables(font: Uint8Array): Map<string, { data: Uint8Array; checksum: number; offset: number }> {
  const view = new DataView(font.buffer, font.byteOffset, font.byteLength);
  const tables = new Map<string, { data: Uint8Array; checksum: number; offset: number }>();
  for (let i = 0; i < view.getUint16(4); i++) {
    const at = 12 + i * 16;
    const tag = String.fromCharCode(...font.subarray(at, at + 4));
    const offset = view.getUint32(at + 8);
    tables.set(tag, { data: font.subarray(offset, offset + view.getUint32(at + 12)), checksum: view.getUint32(at + 4), offset });
  }
  return tables;
}

const bytes = (length: number, seed: number) => Uint8Array.from({ length }, (_, i) => (i * 31 + seed) & 0xff);
const head = () => bytes(54, 7);

describe('a TrueType program without its layout tables', () => {
  test('drops exactly the layout tables and keeps every other byte, with valid checksums', () => {
    const tables: Table[] = [
      { tag: 'DSIG', data: bytes(8, 1) },
      { tag: 'GPOS', data: bytes(1001, 2) },
      { tag: 'GSUB', data: bytes(13, 3) },
      { tag: 'cmap', data: bytes(5, 4) },
      { tag: 'glyf', data: bytes(7, 5) },
      { tag: 'head', data: head() },
      { tag: 'kern', data: bytes(30, 6) },
      { tag: 'loca', data: bytes(12, 8) },
      { tag: 'name', data: bytes(21, 9) },
    ];
    const out = withoutLayoutTables(sfnt(tables))!;
    expect(out).not.toBeNull();
    const kept = readTables(out);
    expect([...kept.keys()]).toEqual(['cmap', 'glyf', 'head', 'loca', 'name']);
    const view = new DataView(out.buffer, out.byteOffset, out.byteLength);
    expect([view.getUint16(4), view.getUint16(6), view.getUint16(8), view.getUint16(10)]).toEqual([5, 64, 2, 16]);
    for (const table of tables.filter((t) => !LAYOUT_ONLY_TABLES.has(t.tag))) {
      const stored = kept.get(table.tag)!;
      expect(stored.offset % 4).toBe(0);
      if (table.tag === 'head') {
        // All but the whole-file adjustment, which is written anew.
        expect(stored.data.subarray(0, 8)).toEqual(table.data.subarray(0, 8));
        expect(stored.data.subarray(12)).toEqual(table.data.subarray(12));
      } else {
        expect(stored.data).toEqual(table.data);
      }
      const adjusted = new Uint8Array(stored.data);
      if (table.tag === 'head') adjusted.fill(0, 8, 12);
      expect(stored.checksum).toBe(checksum(new DataView(adjusted.buffer), 0, adjusted.length));
    }
    expect(checksum(view, 0, out.length)).toBe(0xb1b0afba);
  });

  test.each<[string, Uint8Array]>([
    ['no layout table', sfnt([{ tag: 'glyf', data: bytes(9, 1) }, { tag: 'head', data: head() }])],
    ['CFF outlines', sfnt([{ tag: 'CFF ', data: bytes(9, 1) }, { tag: 'GPOS', data: bytes(9, 2) }, { tag: 'head', data: head() }], 0x4f54544f)],
    ['a collection', sfnt([{ tag: 'GPOS', data: bytes(9, 2) }, { tag: 'head', data: head() }], 0x74746366)],
    ['no head table', sfnt([{ tag: 'GPOS', data: bytes(9, 2) }, { tag: 'glyf', data: bytes(9, 1) }])],
    ['a table past the end', sfnt([{ tag: 'GPOS', data: bytes(9, 2) }, { tag: 'head', data: head() }]).subarray(0, 60)],
    ['a directory past the end', sfnt([{ tag: 'GPOS', data: bytes(9, 2) }, { tag: 'head', data: head() }]).subarray(0, 30)],
    ['nothing', new Uint8Array(0)],
  ])('stays as it is: %s', (_name, font) => {
    expect(withoutLayoutTables(font)).toBeNull();
  });
});

// A font of Debian's fonts-dejavu-core (installed with the build's dependencies); it
// carries GDEF, GPOS and GSUB tables.
const DEJAVU_MONO = '/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf';

/** One page of text in a whole embedded TrueType program, as a word processor embeds it. */
function pageWithTrueType(font: Uint8Array): Uint8Array {
  const content = Buffer.from('BT /F1 18 Tf 20 60 Td (Hamburgefonstiv 0123 {fi}) Tj ET\nBT /F1 9 Tf 20 30 Td (AVAWAY Te To kern pairs) Tj ET\n', 'latin1');
  const widths = Array.from({ length: 95 }, () => 602).join(' ');
  return writePdf([
    '<< /Type /Catalog /Pages 2 0 R >>',
    '<< /Type /Pages /Kids [3 0 R] /Count 1 >>',
    '<< /Type /Page /Parent 2 0 R /MediaBox [0 0 300 100] /Resources << /Font << /F1 5 0 R >> >> /Contents 4 0 R >>',
    streamObject(`/Length ${content.length}`, content),
    `<< /Type /Font /Subtype /TrueType /BaseFont /DejaVuSansMono /FirstChar 32 /LastChar 126 /Widths [${widths}] /Encoding /WinAnsiEncoding /FontDescriptor 6 0 R >>`,
    '<< /Type /FontDescriptor /FontName /DejaVuSansMono /Flags 33 /FontBBox [-558 -375 718 1028] /ItalicAngle 0 /Ascent 928 /Descent -236 /CapHeight 729 /StemV 80 /FontFile2 7 0 R >>',
    streamObject(`/Length ${deflateSync(font).length} /Length1 ${font.length} /Filter /FlateDecode`, deflateSync(font)),
  ]);
}

describe('compression of a document embedding a whole TrueType font', () => {
  test('the program loses its layout tables, and the page renders exactly as before', async () => {
    const font = new Uint8Array(readFileSync(DEJAVU_MONO));
    const input = pageWithTrueType(font);
    const result = await compressPdf(input, {}, { codec: null });
    checkPdf(result.data);
    expect(result.processedSize).toBeLessThan(input.length);

    const doc = await PDFDocument.load(result.data, { updateMetadata: false });
    const descriptors = doc.context
      .enumerateIndirectObjects()
      .map(([, object]) => object)
      .filter((object): object is PDFDict => object instanceof PDFDict && object.get(PDFName.of('FontFile2')) !== undefined);
    expect(descriptors).toHaveLength(1);
    const stream = doc.context.lookup(descriptors[0].get(PDFName.of('FontFile2'))) as PDFRawStream;
    const program = new Uint8Array(inflateSync(stream.contents));
    expect((stream.dict.get(PDFName.of('Length1')) as PDFNumber).asNumber()).toBe(program.length);

    const before = readTables(font);
    const after = readTables(program);
    expect([...before.keys()].filter((tag) => !after.has(tag)).sort()).toEqual(['GDEF', 'GPOS', 'GSUB']);
    for (const [tag, table] of after) if (tag !== 'head') expect(table.data).toEqual(before.get(tag)!.data);

    for (const dpi of [72, 150]) expect(rendered(result.data, dpi)).toEqual(rendered(input, dpi));
  });
});
