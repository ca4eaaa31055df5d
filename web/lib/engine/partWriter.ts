// Parts of a split written straight from the source document.
//
// Copying each part's pages into a new document and saving it cost a split of
// a 1,200-page pdfTeX book several times qpdf's CPU: every part copies and
// writes again the same fonts, widths, encodings and descriptors, and deflates
// them in an object stream of its own. Here each source object is written to
// bytes once, under its own object number, and every part that uses it takes
// those bytes as they are: a part is its pages' dictionaries, the bytes of the
// objects they reach, a catalog, a page tree and an information dictionary,
// and a cross-reference table that lists only the numbers the part holds (in
// subsections, so the gaps cost nothing). Stream data is not copied until a
// part is put together.
//
// A part whose objects reach another page or the page tree (a link whose
// destination is a page object, a form's /P), or two objects of one number,
// is answered undefined: the caller copies it with the library instead.
import {
  PDFArray,
  PDFDict,
  PDFDocument,
  PDFHeader,
  PDFName,
  PDFNull,
  PDFPageLeaf,
  PDFPageTree,
  PDFRef,
  PDFStream,
  type PDFContext,
  type PDFObject,
} from 'pdf-lib';

/** An object written once: its bytes in pieces (stream data kept where it is) and the objects it refers to. */
interface Written {
  ref: PDFRef;
  pieces: Uint8Array[];
  size: number;
  refs: PDFRef[];
}

const PARENT = PDFName.of('Parent');
const TYPE = PDFName.of('Type');
const INHERITED = PDFPageLeaf.InheritableEntries.map((key) => PDFName.of(key));
const encoder = new TextEncoder();

/** Bytes of `object` as the library writes it. */
function bytesOf(object: PDFObject): Uint8Array {
  const bytes = new Uint8Array(object.sizeInBytes());
  object.copyBytesInto(bytes, 0);
  return bytes;
}

/** Indirect references held anywhere inside `object` (not following them). */
function refsIn(object: PDFObject | undefined, into: PDFRef[]): PDFRef[] {
  if (object instanceof PDFRef) into.push(object);
  else if (object instanceof PDFDict) for (const [, value] of object.entries()) refsIn(value, into);
  else if (object instanceof PDFArray) for (let i = 0, n = object.size(); i < n; i++) refsIn(object.get(i), into);
  else if (object instanceof PDFStream) refsIn(object.dict, into);
  return into;
}

/** "N G obj" … "endobj" around `object`; a stream's data stays a piece of its own. */
function writeIndirect(ref: PDFRef, object: PDFObject): Written {
  const head = encoder.encode(`${ref.objectNumber} ${ref.generationNumber} obj\n`);
  let pieces: Uint8Array[];
  if (object instanceof PDFStream) {
    // Sets /Length to the data's length, as the library's writer does.
    object.updateDict();
    const dict = bytesOf(object.dict);
    pieces = [head, dict, encoder.encode('\nstream\n'), object.getContents(), encoder.encode('\nendstream\nendobj\n\n')];
  } else {
    pieces = [head, bytesOf(object), encoder.encode('\nendobj\n\n')];
  }
  let size = 0;
  for (const piece of pieces) size += piece.length;
  return { ref, pieces, size, refs: refsIn(object, []) };
}

function isPageTreeNode(object: PDFObject | undefined): boolean {
  if (object instanceof PDFPageLeaf || object instanceof PDFPageTree) return true;
  if (!(object instanceof PDFDict)) return false;
  const type = object.get(TYPE);
  return type === PDFName.of('Page') || type === PDFName.of('Pages');
}

/**
 * Writes parts of `doc` holding the pages at given 0-based indices. The
 * document is only read (its pages may have been given trimmed resources
 * before); objects are written the first time a part needs them and kept for
 * the rest of the split.
 */
export class PartWriter {
  private readonly context: PDFContext;
  private readonly written = new Map<PDFRef, Written>();
  private readonly catalogRef: PDFRef;
  private readonly pagesRef: PDFRef;
  private readonly infoRef: PDFRef;
  private readonly catalog: Written;
  private readonly info: Written;
  private readonly header: Uint8Array;

  private constructor(private readonly doc: PDFDocument, info: PDFObject) {
    this.context = doc.context;
    const next = this.context.largestObjectNumber + 1;
    this.catalogRef = PDFRef.of(next);
    this.pagesRef = PDFRef.of(next + 1);
    this.infoRef = PDFRef.of(next + 2);
    const catalog = this.context.obj({ Type: 'Catalog', Pages: this.pagesRef });
    this.catalog = writeIndirect(this.catalogRef, catalog);
    this.info = writeIndirect(this.infoRef, info);
    const header = PDFHeader.forVersion(1, 7);
    this.header = new Uint8Array(header.sizeInBytes() + 2);
    header.copyBytesInto(this.header, 0);
    this.header.fill(0x0a, this.header.length - 2);
  }

  /** A writer for `doc`; parts carry the information dictionary a new document of the library gets. */
  static async for(doc: PDFDocument): Promise<PartWriter> {
    const blank = await PDFDocument.create();
    const info = blank.context.lookup(blank.context.trailerInfo.Info) ?? blank.context.obj({});
    return new PartWriter(doc, info);
  }

  /** The part holding the pages at `indices`, or undefined when it must be copied with the library. */
  write(indices: readonly number[]): Uint8Array | undefined {
    const pages = indices.map((index) => this.doc.getPage(index));
    const pageRefs = pages.map((page) => page.ref);
    const own = new Set(pageRefs);
    const objects: Written[] = [this.catalog];
    const pagesNode = this.context.obj({ Type: 'Pages', Kids: pageRefs, Count: pageRefs.length });
    objects.push(writeIndirect(this.pagesRef, pagesNode));
    const pending: PDFRef[] = [];
    pages.forEach((page, i) => {
      const entry = writeIndirect(pageRefs[i], this.standalonePage(page.node));
      objects.push(entry);
      pending.push(...entry.refs);
    });
    objects.push(this.info);
    const seen = new Set<PDFRef>([...own, this.pagesRef]);
    const numbers = new Set(objects.map((entry) => entry.ref.objectNumber));
    while (pending.length > 0) {
      const ref = pending.pop() as PDFRef;
      if (seen.has(ref)) continue;
      seen.add(ref);
      const entry = this.writtenFor(ref);
      if (entry === undefined) return undefined;
      if (numbers.has(ref.objectNumber)) return undefined;
      numbers.add(ref.objectNumber);
      objects.push(entry);
      for (const next of entry.refs) if (!seen.has(next)) pending.push(next);
    }
    return this.assemble(objects);
  }

  /**
   * The object behind `ref` written once, or undefined when it is part of the
   * page tree. A reference to a missing object stands for null, and a null is
   * written for it (readers look numbers up within /Size, and /Size must be one
   * more than the largest number written).
   */
  private writtenFor(ref: PDFRef): Written | undefined {
    const known = this.written.get(ref);
    if (known) return known;
    const object = this.context.lookup(ref) ?? PDFNull;
    if (isPageTreeNode(object)) return undefined;
    const entry = writeIndirect(ref, object);
    this.written.set(ref, entry);
    return entry;
  }

  /** The page's entries without its parent, with what it inherits from the page tree made its own. */
  private standalonePage(leaf: PDFPageLeaf): PDFDict {
    const page = PDFDict.withContext(this.context);
    for (const [key, value] of leaf.entries()) if (key !== PARENT) page.set(key, value);
    for (const key of INHERITED) {
      if (page.get(key) !== undefined) continue;
      const value = leaf.getInheritableAttribute(key);
      if (value !== undefined) page.set(key, value);
    }
    page.set(PARENT, this.pagesRef);
    return page;
  }

  /** Header, objects, cross-reference table and trailer in one buffer. */
  private assemble(objects: Written[]): Uint8Array {
    objects.sort((a, b) => a.ref.objectNumber - b.ref.objectNumber);
    const size = objects[objects.length - 1].ref.objectNumber + 1;
    const offsets: number[] = [];
    let offset = this.header.length;
    for (const entry of objects) {
      offsets.push(offset);
      offset += entry.size;
    }
    const xref = encoder.encode(this.crossReference(objects, offsets, offset, size));
    const bytes = new Uint8Array(offset + xref.length);
    bytes.set(this.header, 0);
    let at = this.header.length;
    for (const entry of objects) {
      for (const piece of entry.pieces) {
        bytes.set(piece, at);
        at += piece.length;
      }
    }
    bytes.set(xref, at);
    return bytes;
  }

  /** The cross-reference table (a subsection per run of consecutive numbers), trailer and end. */
  private crossReference(objects: Written[], offsets: number[], start: number, size: number): string {
    const lines: string[] = ['xref', '0 1', '0000000000 65535 f '];
    for (let i = 0; i < objects.length; ) {
      let end = i + 1;
      while (end < objects.length && objects[end].ref.objectNumber === objects[end - 1].ref.objectNumber + 1) end++;
      lines.push(`${objects[i].ref.objectNumber} ${end - i}`);
      for (let k = i; k < end; k++) {
        const generation = String(objects[k].ref.generationNumber).padStart(5, '0');
        lines.push(`${String(offsets[k]).padStart(10, '0')} ${generation} n `);
      }
      i = end;
    }
    const trailer = `<<\n/Size ${size}\n/Root ${this.catalogRef.objectNumber} 0 R\n/Info ${this.infoRef.objectNumber} 0 R\n>>`;
    return `${lines.join('\n')}\ntrailer\n${trailer}\nstartxref\n${start}\n%%EOF`;
  }
}
