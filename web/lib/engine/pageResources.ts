// Resources a page never uses, left out when the page is copied on its own.
//
// Some producers give every page one resource dictionary holding everything the
// whole document uses (groff hangs all its fonts on the page tree's root, so a
// manual's page that sets three fonts inherits all seven or more). Copying such
// a page copies every font of the document into each part of a split, and the
// width tables and encodings of those fonts were most of what a part had to
// write and compress. Before a page of a shared dictionary is copied, it gets
// its own dictionary holding only the entries its content names.
//
// Conservative: every name token in the content counts as a use (names in
// strings or inline image data only keep more), and a page keeps its resources
// whole when its content cannot be read, or when something it keeps would draw
// with the page's resources itself (a form, Type 3 font or tiling pattern
// without resources of its own, a soft mask group of that kind).
import { PDFArray, PDFDict, PDFName, PDFNumber, PDFRawStream, PDFStream, decodePDFRawStream, type PDFContext, type PDFDocument, type PDFObject } from 'pdf-lib';
import { inflateInPieces } from './zlibStates';

/** Resource categories whose entries are looked up by the names in content. */
const NAMED_CATEGORIES = new Set(['Font', 'XObject', 'ExtGState', 'ColorSpace', 'Pattern', 'Shading', 'Properties'].map((n) => PDFName.of(n)));

/** Most decoded content read for one page; past it the page keeps its resources. */
export const CONTENT_SCAN_LIMIT = 32 << 20;

const SCAN_CHUNK = 64 << 10;

const RESOURCES = PDFName.of('Resources');

/** Bytes that end a name: white space and the delimiters of the PDF syntax. */
const ENDS_NAME = new Uint8Array(256);
for (const c of [0, 9, 10, 12, 13, 32, 0x28, 0x29, 0x3c, 0x3e, 0x5b, 0x5d, 0x7b, 0x7d, 0x2f, 0x25]) ENDS_NAME[c] = 1;

/** Collects the decoded text of every name token in content fed to it in pieces. */
export class NameScanner {
  readonly names = new Set<string>();
  private current: number[] | null = null;

  feed(bytes: ArrayLike<number>): void {
    for (let i = 0; i < bytes.length; i++) {
      const byte = bytes[i];
      if (this.current) {
        if (!ENDS_NAME[byte]) {
          this.current.push(byte);
          continue;
        }
        this.finishName();
      }
      if (byte === 0x2f) this.current = [];
    }
  }

  /** Ends the content: a name running to its end counts. */
  finish(): Set<string> {
    if (this.current) this.finishName();
    return this.names;
  }

  private finishName(): void {
    const raw = String.fromCharCode(...(this.current as number[]));
    this.current = null;
    // "#xx" writes a byte by its hexadecimal code.
    this.names.add(raw.includes('#') ? raw.replace(/#([0-9a-fA-F]{2})/g, (_, hex: string) => String.fromCharCode(parseInt(hex, 16))) : raw);
  }
}

/**
 * The page's content streams, or undefined when one is not a stream as read
 * from a file, or has decode parameters: the library's decoder ignores them (a
 * predictor would be left in the bytes and break names apart).
 */
function contentStreams(context: PDFContext, page: PDFDict): PDFRawStream[] | undefined {
  const contents = context.lookup(page.get(PDFName.of('Contents')));
  if (contents === undefined) return [];
  const items = contents instanceof PDFArray ? contents.asArray().map((item) => context.lookup(item)) : [contents];
  const readable = (item: unknown) => {
    if (!(item instanceof PDFRawStream)) return false;
    const parms = item.dict.lookup(PDFName.of('DecodeParms'));
    if (parms instanceof PDFArray) return parms.asArray().every((entry) => !(context.lookup(entry) instanceof PDFDict));
    return !(parms instanceof PDFDict);
  };
  return items.every(readable) ? (items as PDFRawStream[]) : undefined;
}

/** Names in the page's content, or undefined when it cannot all be read within the limit. */
export function namesInContent(context: PDFContext, page: PDFDict): Set<string> | undefined {
  const streams = contentStreams(context, page);
  if (!streams) return undefined;
  const scanner = new NameScanner();
  let total = 0;
  const take = (chunk: ArrayLike<number>) => {
    total += chunk.length;
    if (total > CONTENT_SCAN_LIMIT) throw new Error('content over the scan limit');
    scanner.feed(chunk);
  };
  try {
    for (const stream of streams) {
      if (stream.dict.lookup(PDFName.of('Filter')) === PDFName.of('FlateDecode')) inflateInPieces(stream.contents, SCAN_CHUNK, take);
      else {
        const decoded = decodePDFRawStream(stream);
        for (let chunk = decoded.getBytes(SCAN_CHUNK); chunk.length > 0; chunk = decoded.getBytes(SCAN_CHUNK)) take(chunk);
      }
      // Content streams are read as one: a name cannot run across two.
      scanner.feed([0x20]);
    }
  } catch {
    return undefined;
  }
  return scanner.finish();
}

/** True when a resource kept for the page would itself draw with the page's resources. */
function drawsWithPageResources(context: PDFContext, category: string, entry: PDFObject | undefined): boolean {
  const value = entry === undefined ? undefined : context.lookup(entry);
  const dict = value instanceof PDFStream ? value.dict : value instanceof PDFDict ? value : undefined;
  if (!dict) return false;
  if (category === 'ExtGState') {
    // A soft mask's group is a form of its own.
    const mask = dict.lookup(PDFName.of('SMask'));
    return mask instanceof PDFDict && drawsWithPageResources(context, 'XObject', mask.get(PDFName.of('G')));
  }
  if (dict.get(RESOURCES) !== undefined) return false;
  const subtype = dict.lookup(PDFName.of('Subtype'));
  if (category === 'XObject') return subtype === PDFName.of('Form');
  if (category === 'Font') return subtype === PDFName.of('Type3');
  if (category === 'Pattern') {
    const kind = dict.lookup(PDFName.of('PatternType'));
    return kind instanceof PDFNumber && kind.asNumber() === 1;
  }
  return false;
}

/**
 * The page's resources without the named entries its content never names, as a
 * new dictionary (the shared one is left as it is), or undefined when nothing
 * can be dropped or the page must keep them all.
 */
export function resourcesInUse(context: PDFContext, page: PDFDict, resources: PDFDict): PDFDict | undefined {
  const names = namesInContent(context, page);
  if (!names) return undefined;
  const trimmed = PDFDict.withContext(context);
  let dropped = false;
  for (const [key, value] of resources.entries()) {
    const category = context.lookup(value);
    if (!NAMED_CATEGORIES.has(key) || !(category instanceof PDFDict)) {
      trimmed.set(key, value);
      continue;
    }
    const kept = PDFDict.withContext(context);
    let droppedHere = false;
    for (const [name, entry] of category.entries()) {
      if (!names.has(name.decodeText())) {
        droppedHere = true;
        continue;
      }
      if (drawsWithPageResources(context, key.decodeText(), entry)) return undefined;
      kept.set(name, entry);
    }
    trimmed.set(key, droppedHere ? kept : value);
    dropped ||= droppedHere;
  }
  return dropped ? trimmed : undefined;
}

/**
 * Prepares `doc`'s pages to be copied one part at a time: answers a function
 * that gives each page of a part whose resource dictionary is shared (inherited
 * from the page tree, or the same dictionary as another page's) its own
 * dictionary of the resources it uses. It changes the pages of `doc`, so it is
 * only for a document read to copy from and never saved.
 */
export function sharedResourceTrimmer(doc: PDFDocument): (indices: readonly number[]) => void {
  const pages = doc.getPages();
  const uses = new Map<PDFDict, number>();
  const inherits = pages.map((page) => {
    const resources = page.node.Resources();
    if (resources) uses.set(resources, (uses.get(resources) ?? 0) + 1);
    return page.node.get(RESOURCES) === undefined;
  });
  return (indices) => {
    for (const index of indices) {
      const node = pages[index].node;
      const resources = node.Resources();
      if (!resources || (!inherits[index] && (uses.get(resources) ?? 0) < 2)) continue;
      const trimmed = resourcesInUse(doc.context, node, resources);
      if (trimmed) node.set(RESOURCES, trimmed);
    }
  };
}
