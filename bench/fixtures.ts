// Benchmark inputs, made with pdf-lib: text pages of distinct widths.
import { PDFDocument, StandardFonts } from 'pdf-lib';

export async function makeTextPdf(pages: number, label: string): Promise<Uint8Array> {
  const doc = await PDFDocument.create();
  const font = await doc.embedFont(StandardFonts.Helvetica);
  for (let i = 0; i < pages; i++) {
    const page = doc.addPage([400 + (i % 50), 600]);
    page.drawText(`${label} page ${i + 1}`, { x: 40, y: 540, size: 18, font });
    for (let line = 0; line < 20; line++) {
      page.drawText(`Line ${line + 1} of some ordinary body text on page ${i + 1}.`, { x: 40, y: 500 - line * 20, size: 10, font });
    }
  }
  return doc.save();
}

export function median(values: number[]): number {
  const sorted = [...values].sort((a, b) => a - b);
  const mid = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[mid] : (sorted[mid - 1] + sorted[mid]) / 2;
}
