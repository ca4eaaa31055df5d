// Parts written straight from the source: each must stand alone (qpdf finds no
// fault, not even a warning), keep what its page inherits, carry the objects its
// page reaches under their own numbers and generations, and draw its own text.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { describe, expect, test, vi } from 'vitest';
import { loadPdf } from '@/lib/engine/pdfDocument';
import { splitPdf } from '@/lib/engine/pageOperations';
import { PartWriter } from '@/lib/engine/partWriter';
import { checkPdf } from './helpers';

// Each check starts qpdf, pdfinfo or pdftotext: generous on a busy machine, still catching a hang.
vi.setConfig({ testTimeout: 120_000 });

const text = (word: string) => `BT /F1 24 Tf 20 80 Td (${word}) Tj ET`;

/** A classic PDF from numbered objects ("N G" → body), its cross-reference table made to match. */
function pdfOf(objects: [string, string][], root: string): Uint8Array {
  let out = '%PDF-1.4\n';
  const offsets: [number, number, number][] = [];
  for (const [id, body] of objects) {
    const [number, generation] = id.split(' ').map(Number);
    offsets.push([number, generation, out.length]);
    out += `${id} obj\n${body}\nendobj\n`;
  }
  const xrefAt = out.length;
  const size = Math.max(...offsets.map(([n]) => n)) + 1;
  const rows = Array.from({ length: size }, (_, n) => {
    const found = offsets.find(([number]) => number === n);
    return found ? `${String(found[2]).padStart(10, '0')} ${String(found[1]).padStart(5, '0')} n \n` : '0000000000 65535 f \n';
  });
  out += `xref\n0 ${size}\n${rows.join('')}trailer\n<< /Size ${size} /Root ${root} >>\nstartxref\n${xrefAt}\n%%EOF\n`;
  return new TextEncoder().encode(out);
}

const stream = (data: string, length = String(data.length)) => `<< /Length ${length} >>\nstream\n${data}\nendstream`;

/**
 * Three pages inheriting resources, box and rotation from the tree. Page 1
 * links to page 2 by its object; page 2's content is an object of generation 2
 * and it refers to an object that does not exist; page 3's content gives its
 * length as an object of its own.
 */
const source = pdfOf(
  [
    ['1 0', '<< /Type /Catalog /Pages 2 0 R >>'],
    ['2 0', '<< /Type /Pages /Kids [3 0 R 4 0 R 5 0 R] /Count 3 /Resources << /Font << /F1 6 0 R >> >> /MediaBox [0 0 300 200] /Rotate 90 >>'],
    ['3 0', '<< /Type /Page /Parent 2 0 R /Contents 7 0 R /Annots [<< /Type /Annot /Subtype /Link /Rect [0 0 50 50] /Dest [4 0 R /Fit] >>] >>'],
    ['4 0', '<< /Type /Page /Parent 2 0 R /Contents 8 2 R /PieceInfo 40 0 R >>'],
    ['5 0', '<< /Type /Page /Parent 2 0 R /Contents 10 0 R >>'],
    ['6 0', '<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>'],
    ['7 0', stream(text('Alpha'))],
    ['8 2', stream(text('Bravo'))],
    ['10 0', stream(text('Charlie'), '11 0 R')],
    ['11 0', String(text('Charlie').length)],
  ],
  '1 0 R',
);

function pageText(bytes: Uint8Array): string {
  const dir = mkdtempSync(join(tmpdir(), 'part-writer-'));
  try {
    writeFileSync(join(dir, 'p.pdf'), bytes);
    return execFileSync('pdftotext', [join(dir, 'p.pdf'), '-'], { encoding: 'utf8' }).trim();
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
}

describe('parts of a split', () => {
  test('each part is one whole page: its text, inherited box and rotation, no fault found', async () => {
    const parts = await splitPdf(source, { pagesPerFile: 1 });
    expect(parts.map(pageText)).toEqual(['Alpha', 'Bravo', 'Charlie']);
    for (const part of parts) {
      const { pages } = checkPdf(part);
      expect(pages).toHaveLength(1);
      expect(pages[0]).toMatchObject({ width: 300, height: 200, rotation: 90 });
    }
  });

  test('are written directly unless the page reaches another page; two pages together keep their order', async () => {
    const doc = await loadPdf(source);
    const writer = await PartWriter.for(doc);
    // Page 1 links to page 2's object: that part is left to the library's copy.
    expect(writer.write([0])).toBeUndefined();
    const second = writer.write([1]);
    const both = writer.write([1, 2]);
    expect(second).toBeInstanceOf(Uint8Array);
    expect(pageText(second as Uint8Array)).toBe('Bravo');
    expect(pageText(both as Uint8Array).split(/\s+/)).toEqual(['Bravo', 'Charlie']);
    expect(checkPdf(both as Uint8Array).pages).toHaveLength(2);
    // The content object keeps its number and generation.
    expect(new TextDecoder('latin1').decode(second)).toMatch(/\n8 2 obj\n/);
  });
});
