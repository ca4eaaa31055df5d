// Saving a compressed document. The layout is the library's own (a
// cross-reference stream, every object that is not a stream packed into
// object streams), but objects are written compactly (serialize.ts), the
// object streams hold 100 objects each instead of 50 and are deflated at the
// best level instead of the default one. Producers that pack their objects
// themselves (pdfTeX: 100 objects per stream at level 9) otherwise came out
// larger than they went in, with nothing else changed.
import pako from 'pako';
import {
  PDFCrossRefStream,
  PDFDict,
  PDFHeader,
  PDFInvalidObject,
  PDFName,
  PDFNumber,
  PDFRawStream,
  PDFRef,
  PDFStream,
  PDFTrailer,
  PDFWriter,
  type PDFContext,
  type PDFDocument,
  type PDFObject,
} from 'pdf-lib';
import { yieldToEventLoop } from '../pdfDocument';
import { compactText, textBytes, writeText } from './serialize';

/** Objects packed into one object stream. */
export const OBJECTS_PER_STREAM = 100;
const DEFLATE_LEVEL = 9;

type IndirectObject = [PDFRef, PDFObject];

/** One indirect object as written: its text, and a stream's data between `head` and `tail`. */
interface WrittenObject {
  head: string;
  contents?: Uint8Array;
  tail: string;
}

/** Saves without adding a page, pausing every `objectsPerTick` objects. */
export async function saveCompact(doc: PDFDocument, objectsPerTick: number): Promise<Uint8Array> {
  await doc.flush();
  return new CompactStreamWriter(doc.context, objectsPerTick).serializeToBuffer();
}

function writtenSize(object: WrittenObject): number {
  return object.head.length + (object.contents?.length ?? 0) + object.tail.length;
}

/** An indirect object in compact form; streams keep their data as they are. */
function written([ref, object]: IndirectObject): WrittenObject {
  const head = `${ref.objectNumber} ${ref.generationNumber} obj\n`;
  if (object instanceof PDFStream) {
    object.updateDict();
    return { head: `${head}${compactText(object.dict)}\nstream\n`, contents: object.getContents(), tail: '\nendstream\nendobj\n' };
  }
  return { head: head + compactText(object), tail: '\nendobj\n' };
}

class CompactStreamWriter extends PDFWriter {
  constructor(context: PDFContext, objectsPerTick: number) {
    super(context, objectsPerTick);
  }

  /** Compact objects, pausing with channel messages instead of clamped timers. */
  override async serializeToBuffer(): Promise<Uint8Array> {
    const { size, header, objects, trailer } = await this.layOut();
    const buffer = new Uint8Array(size);
    let offset = header.copyBytesInto(buffer, 0);
    offset = writeText(buffer, offset, '\n\n');
    for (const object of objects) {
      offset = writeText(buffer, offset, object.head);
      if (object.contents) {
        buffer.set(object.contents, offset);
        offset += object.contents.length;
      }
      offset = writeText(buffer, offset, object.tail);
      if (this.shouldWaitForTick(1)) await yieldToEventLoop();
    }
    trailer.copyBytesInto(buffer, offset);
    return buffer;
  }

  private async layOut() {
    const context = this.context;
    let objectNumber = context.largestObjectNumber + 1;
    const header = PDFHeader.forVersion(1, 7);
    let size = header.sizeInBytes() + 2;
    const xrefStream = PDFCrossRefStream.create(this.createTrailerDict(), true);
    const objects: WrittenObject[] = [];
    const chunks: IndirectObject[][] = [];
    const chunkRefs: PDFRef[] = [];
    const add = (indirect: IndirectObject) => {
      const object = written(indirect);
      xrefStream.addUncompressedEntry(indirect[0], size);
      size += writtenSize(object);
      objects.push(object);
    };

    for (const indirect of context.enumerateIndirectObjects()) {
      const [ref, object] = indirect;
      const standalone =
        ref === context.trailerInfo.Encrypt ||
        object instanceof PDFStream ||
        object instanceof PDFInvalidObject ||
        ref.generationNumber !== 0;
      if (standalone) {
        add(indirect);
        if (this.shouldWaitForTick(1)) await yieldToEventLoop();
        continue;
      }
      let chunk = chunks[chunks.length - 1];
      if (!chunk || chunk.length === OBJECTS_PER_STREAM) {
        chunk = [];
        chunks.push(chunk);
        chunkRefs.push(PDFRef.of(objectNumber++));
      }
      xrefStream.addCompressedEntry(ref, chunkRefs[chunkRefs.length - 1], chunk.length);
      chunk.push(indirect);
    }

    for (let i = 0; i < chunks.length; i++) {
      add([chunkRefs[i], packObjects(context, chunks[i])]);
      if (this.shouldWaitForTick(chunks[i].length)) await yieldToEventLoop();
    }

    const xrefRef = PDFRef.of(objectNumber++);
    xrefStream.dict.set(PDFName.of('Size'), PDFNumber.of(objectNumber));
    xrefStream.addUncompressedEntry(xrefRef, size);
    const xrefOffset = size;
    const xref = written([xrefRef, xrefStream]);
    size += writtenSize(xref);
    objects.push(xref);
    const trailer = PDFTrailer.forLastCrossRefSectionOffset(xrefOffset);
    size += trailer.sizeInBytes();
    return { size, header, objects, trailer };
  }
}

/** One object stream of the given objects, written compactly and deflated at the best level. */
function packObjects(context: PDFContext, objects: IndirectObject[]): PDFRawStream {
  const offsets: string[] = [];
  const bodies: string[] = [];
  let at = 0;
  for (const [ref, object] of objects) {
    const text = compactText(object);
    offsets.push(`${ref.objectNumber} ${at}`);
    bodies.push(text);
    at += text.length + 1;
  }
  const index = `${offsets.join(' ')}\n`;
  const data = textBytes(index + bodies.join('\n'));
  const dict = PDFDict.withContext(context);
  dict.set(PDFName.of('Type'), PDFName.of('ObjStm'));
  dict.set(PDFName.of('N'), PDFNumber.of(objects.length));
  dict.set(PDFName.of('First'), PDFNumber.of(index.length));
  dict.set(PDFName.of('Filter'), PDFName.of('FlateDecode'));
  return PDFRawStream.of(dict, pako.deflate(data, { level: DEFLATE_LEVEL }));
}
