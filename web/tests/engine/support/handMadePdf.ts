// Small PDFs written byte by byte, the way other producers write them: stream
// lengths as indirect objects after the stream, data followed directly by
// "endstream", wrong lengths, broken page trees. pdf-lib never wrote these.
import { deflateSync } from 'node:zlib';

type Body = string | Uint8Array;

/** A classic-xref PDF whose object n (1-based) is bodies[n - 1]; object 1 is the catalog. */
export function writePdf(bodies: Body[]): Uint8Array<ArrayBuffer> {
  const parts: Buffer[] = [Buffer.from('%PDF-1.4\n%\xe2\xe3\xcf\xd3\n', 'latin1')];
  let size = parts[0].length;
  const offsets: number[] = [];
  bodies.forEach((body, i) => {
    offsets.push(size);
    const chunk = Buffer.concat([
      Buffer.from(`${i + 1} 0 obj\n`, 'latin1'),
      typeof body === 'string' ? Buffer.from(body, 'latin1') : Buffer.from(body),
      Buffer.from('\nendobj\n', 'latin1'),
    ]);
    parts.push(chunk);
    size += chunk.length;
  });
  const xref = [`xref\n0 ${bodies.length + 1}\n0000000000 65535 f \n`];
  for (const offset of offsets) xref.push(`${String(offset).padStart(10, '0')} 00000 n \n`);
  xref.push(`trailer\n<< /Size ${bodies.length + 1} /Root 1 0 R >>\nstartxref\n${size}\n%%EOF\n`);
  parts.push(Buffer.from(xref.join(''), 'latin1'));
  return new Uint8Array(Buffer.concat(parts));
}

/** A stream object: dictionary entries, the word "stream", the data and "endstream" with `gap` between. */
export function streamObject(dict: string, data: Uint8Array, gap = ''): Uint8Array {
  return Buffer.concat([
    Buffer.from(`<< ${dict} >>\nstream\n`, 'latin1'),
    Buffer.from(data),
    Buffer.from(`${gap}endstream`, 'latin1'),
  ]);
}

/** A page content stream (a filled square) whose Flate data end in `lastByte`. */
export function flateContentEndingIn(lastByte: number): { plain: string; data: Uint8Array } {
  for (let i = 0; i < 2000; i++) {
    const plain = `0.2 0.4 0.8 rg 20 20 ${100 + (i % 7)} 100 re f\n%${'x'.repeat(i)}\n`;
    const data = deflateSync(Buffer.from(plain, 'latin1'));
    if (data[data.length - 1] === lastByte) return { plain, data: new Uint8Array(data) };
  }
  throw new Error(`no content found ending in ${lastByte}`);
}

/**
 * One or two pages whose content stream has an indirect /Length written after
 * the stream, its Flate data ending in `lastByte` and followed directly by
 * "endstream" (as Ghostscript writes it).
 */
export function indirectLengthPdf(lastByte: number, pages = 2): { bytes: Uint8Array<ArrayBuffer>; data: Uint8Array } {
  const { data } = flateContentEndingIn(lastByte);
  const kids: string[] = [];
  const bodies: Body[] = ['<< /Type /Catalog /Pages 2 0 R >>', ''];
  for (let p = 0; p < pages; p++) {
    const pageNumber = bodies.length + 1;
    kids.push(`${pageNumber} 0 R`);
    bodies.push(`<< /Type /Page /Parent 2 0 R /MediaBox [0 0 ${300 + p * 10} 400] /Contents ${pageNumber + 1} 0 R >>`);
    bodies.push(streamObject(`/Length ${pageNumber + 2} 0 R /Filter /FlateDecode`, data));
    bodies.push(String(data.length));
  }
  bodies[1] = `<< /Type /Pages /Kids [${kids.join(' ')}] /Count ${pages} >>`;
  return { bytes: writePdf(bodies), data };
}

/**
 * A page whose content stream has a direct /Length shorter than its data:
 * Flate data, or plain content that shows the word "upstream".
 */
export function wrongDirectLengthPdf(kind: 'flate' | 'plain'): { bytes: Uint8Array<ArrayBuffer>; data: Uint8Array } {
  const data =
    kind === 'flate'
      ? flateContentEndingIn(0x0a).data
      : new Uint8Array(Buffer.from('BT /F1 18 Tf 20 200 Td (upstream and downstream) Tj ET\n0 0 1 rg 20 20 50 50 re f', 'latin1'));
  const filter = kind === 'flate' ? ' /Filter /FlateDecode' : '';
  return {
    data,
    bytes: writePdf([
      '<< /Type /Catalog /Pages 2 0 R >>',
      '<< /Type /Pages /Kids [3 0 R] /Count 1 >>',
      '<< /Type /Page /Parent 2 0 R /MediaBox [0 0 300 400] /Contents 4 0 R ' +
        '/Resources << /Font << /F1 5 0 R >> >> >>',
      streamObject(`/Length ${data.length - 7}${filter}`, data, '\n'),
      '<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>',
    ]),
  };
}

/** A page tree whose inner node lists the root among its kids. */
export function pageTreeLoopPdf(): Uint8Array<ArrayBuffer> {
  return writePdf([
    '<< /Type /Catalog /Pages 2 0 R >>',
    '<< /Type /Pages /Kids [3 0 R 4 0 R] /Count 2 >>',
    '<< /Type /Page /Parent 2 0 R /MediaBox [0 0 300 400] >>',
    '<< /Type /Pages /Parent 2 0 R /Kids [2 0 R] /Count 1 >>',
  ]);
}

/**
 * A PDF 1.5 page whose content stream's /Length is an object packed in an
 * object stream written after it (cross-reference stream, no "n 0 obj" for
 * the length anywhere), its Flate data ending in `lastByte` and followed
 * directly by "endstream".
 */
export function lengthInObjectStreamPdf(lastByte: number): { bytes: Uint8Array<ArrayBuffer>; data: Uint8Array } {
  const { data } = flateContentEndingIn(lastByte);
  const packed = `6 0 ${data.length}`;
  const objStmHead = '6 0 ';
  const bodies: Body[] = [
    '<< /Type /Catalog /Pages 2 0 R >>',
    '<< /Type /Pages /Kids [3 0 R] /Count 1 >>',
    '<< /Type /Page /Parent 2 0 R /MediaBox [0 0 300 400] /Contents 4 0 R >>',
    streamObject('/Length 6 0 R /Filter /FlateDecode', data),
    streamObject(`/Type /ObjStm /N 1 /First ${objStmHead.length} /Length ${packed.length}`, Buffer.from(packed, 'latin1'), '\n'),
  ];
  const parts: Buffer[] = [Buffer.from('%PDF-1.5\n%\xe2\xe3\xcf\xd3\n', 'latin1')];
  let size = parts[0].length;
  const offsets: number[] = [];
  const add = (number: number, body: Body) => {
    offsets[number] = size;
    const chunk = Buffer.concat([Buffer.from(`${number} 0 obj\n`, 'latin1'), Buffer.from(body as Uint8Array), Buffer.from('\nendobj\n', 'latin1')]);
    parts.push(chunk);
    size += chunk.length;
  };
  bodies.forEach((body, i) => add(i + 1, typeof body === 'string' ? Buffer.from(body, 'latin1') : body));
  // Cross-reference stream: type (1 byte), offset or object stream (4), generation or index (2).
  const entry = (type: number, field: number, index: number) => [type, (field >>> 24) & 255, (field >>> 16) & 255, (field >>> 8) & 255, field & 255, index >> 8, index & 255];
  const xrefAt = size;
  const rows = [entry(0, 0, 65535), ...[1, 2, 3, 4, 5].map((n) => entry(1, offsets[n], 0)), entry(2, 5, 0), entry(1, xrefAt, 0)];
  const xrefData = Buffer.from(rows.flat());
  add(7, streamObject(`/Type /XRef /Size 8 /W [1 4 2] /Root 1 0 R /Length ${xrefData.length}`, xrefData, '\n'));
  parts.push(Buffer.from(`startxref\n${xrefAt}\n%%EOF\n`, 'latin1'));
  return { bytes: new Uint8Array(Buffer.concat(parts)), data };
}
