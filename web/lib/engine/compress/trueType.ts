// Embedded TrueType programs without the tables only text layout reads. A PDF
// places every glyph itself (the font's widths, the content's positions), so a
// renderer draws a TrueType program from its outlines, metrics, hinting and
// character map alone; the substitution, positioning, kerning and signature
// tables that word processors embed along with them (often half the program)
// are never read. Outlines, hinting, metrics, bitmaps and names stay byte for byte.

/** Tables that only shaping text or checking the file's signature reads. */
export const LAYOUT_ONLY_TABLES: ReadonlySet<string> = new Set([
  'DSIG',
  'GDEF',
  'GPOS',
  'GSUB',
  'BASE',
  'JSTF',
  'MATH',
  'kern',
  'kerx',
  'morx',
  'mort',
  'feat',
]);

const TRUETYPE_OUTLINES = 0x00010000;
const APPLE_TRUETYPE = 0x74727565; // 'true'
const HEAD_ADJUSTMENT_OFFSET = 8;
const CHECKSUM_MAGIC = 0xb1b0afba;

interface TableRecord {
  tag: string;
  offset: number;
  length: number;
}

/**
 * The program without its layout-only tables, or null when it has none or is
 * not a TrueType program this reads with certainty (a collection, CFF
 * outlines, a damaged table directory).
 */
export function withoutLayoutTables(font: Uint8Array): Uint8Array | null {
  const tables = tableDirectory(font);
  if (!tables) return null;
  const kept = tables.filter((table) => !LAYOUT_ONLY_TABLES.has(table.tag));
  if (kept.length === tables.length || !kept.some((table) => table.tag === 'head')) return null;
  return writeFont(font, kept);
}

function tableDirectory(font: Uint8Array): TableRecord[] | null {
  if (font.length < 12) return null;
  const view = new DataView(font.buffer, font.byteOffset, font.byteLength);
  const version = view.getUint32(0);
  if (version !== TRUETYPE_OUTLINES && version !== APPLE_TRUETYPE) return null;
  const count = view.getUint16(4);
  if (count === 0 || 12 + count * 16 > font.length) return null;
  const tables: TableRecord[] = [];
  for (let i = 0; i < count; i++) {
    const at = 12 + i * 16;
    const tag = String.fromCharCode(font[at], font[at + 1], font[at + 2], font[at + 3]);
    const offset = view.getUint32(at + 8);
    const length = view.getUint32(at + 12);
    if (offset + length > font.length) return null;
    if (tag === 'head' && length < HEAD_ADJUSTMENT_OFFSET + 4) return null;
    tables.push({ tag, offset, length });
  }
  return tables;
}

function writeFont(font: Uint8Array, tables: readonly TableRecord[]): Uint8Array {
  const headerLength = 12 + tables.length * 16;
  let total = headerLength;
  for (const table of tables) total += padded(table.length);
  const out = new Uint8Array(total);
  const view = new DataView(out.buffer);
  view.setUint32(0, new DataView(font.buffer, font.byteOffset, 4).getUint32(0));
  view.setUint16(4, tables.length);
  const power = 2 ** Math.floor(Math.log2(tables.length));
  view.setUint16(6, power * 16);
  view.setUint16(8, Math.log2(power));
  view.setUint16(10, tables.length * 16 - power * 16);
  // Directory entries keep the order they came in (sorted by tag in a well-made font).
  let offset = headerLength;
  let headOffset = -1;
  tables.forEach((table, i) => {
    out.set(font.subarray(table.offset, table.offset + table.length), offset);
    if (table.tag === 'head') {
      headOffset = offset;
      view.setUint32(offset + HEAD_ADJUSTMENT_OFFSET, 0);
    }
    const at = 12 + i * 16;
    for (let k = 0; k < 4; k++) out[at + k] = table.tag.charCodeAt(k);
    view.setUint32(at + 4, checksum(view, offset, table.length));
    view.setUint32(at + 8, offset);
    view.setUint32(at + 12, table.length);
    offset += padded(table.length);
  });
  view.setUint32(headOffset + HEAD_ADJUSTMENT_OFFSET, (CHECKSUM_MAGIC - checksum(view, 0, total)) >>> 0);
  return out;
}

function padded(length: number): number {
  return (length + 3) & ~3;
}

/** The sum of the big-endian 32-bit words of a table, its last word padded with zeros. */
export function checksum(view: DataView, offset: number, length: number): number {
  let sum = 0;
  const whole = offset + (length & ~3);
  for (let at = offset; at < whole; at += 4) sum = (sum + view.getUint32(at)) >>> 0;
  if (length & 3) {
    let last = 0;
    for (let k = 0; k < 4; k++) last = (last << 8) | (k < (length & 3) ? view.getUint8(whole + k) : 0);
    sum = (sum + (last >>> 0)) >>> 0;
  }
  return sum;
}
