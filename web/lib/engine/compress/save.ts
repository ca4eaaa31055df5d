// Saving a compressed document. The layout is the library's own (a
// cross-reference stream, every object that is not a stream packed into
// object streams), but the object streams hold 100 objects each instead of 50
// and are deflated at the best level instead of the default one. Producers
// that pack their objects themselves (pdfTeX: 100 objects per stream at level
// 9) otherwise came out larger than they went in, with nothing else changed.
import pako from 'pako';
import {
  PDFCrossRefStream,
  PDFHeader,
  PDFInvalidObject,
  PDFName,
  PDFNumber,
  PDFObjectStream,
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

/** Objects packed into one object stream. */
export const OBJECTS_PER_STREAM = 100;
const DEFLATE_LEVEL = 9;

type IndirectObject = [PDFRef, PDFObject];

/** Saves without adding a page, pausing every `objectsPerTick` objects. */
export async function saveCompact(doc: PDFDocument, objectsPerTick: number): Promise<Uint8Array> {
  await doc.flush();
  return new CompactStreamWriter(doc.context, objectsPerTick).serializeToBuffer();
}

class CompactStreamWriter extends PDFWriter {
  constructor(context: PDFContext, objectsPerTick: number) {
    super(context, objectsPerTick);
  }

  /** The library's serialisation, pausing with channel messages instead of clamped timers. */
  override async serializeToBuffer(): Promise<Uint8Array> {
    const { size, header, indirectObjects, trailer } = await this.computeBufferSize();
    const buffer = new Uint8Array(size);
    let offset = header.copyBytesInto(buffer, 0);
    offset = writeText(buffer, offset, '\n\n');
    for (const [ref, object] of indirectObjects) {
      offset = writeText(buffer, offset, `${ref.objectNumber} ${ref.generationNumber} obj\n`);
      offset += object.copyBytesInto(buffer, offset);
      offset = writeText(buffer, offset, '\nendobj\n\n');
      if (this.shouldWaitForTick(1)) await yieldToEventLoop();
    }
    trailer.copyBytesInto(buffer, offset);
    return buffer;
  }

  protected override async computeBufferSize() {
    const context = this.context;
    let objectNumber = context.largestObjectNumber + 1;
    const header = PDFHeader.forVersion(1, 7);
    let size = header.sizeInBytes() + 2;
    const xrefStream = PDFCrossRefStream.create(this.createTrailerDict(), true);
    const written: IndirectObject[] = [];
    const chunks: IndirectObject[][] = [];
    const chunkRefs: PDFRef[] = [];

    for (const indirect of context.enumerateIndirectObjects()) {
      const [ref, object] = indirect;
      const standalone =
        ref === context.trailerInfo.Encrypt ||
        object instanceof PDFStream ||
        object instanceof PDFInvalidObject ||
        ref.generationNumber !== 0;
      if (standalone) {
        written.push(indirect);
        xrefStream.addUncompressedEntry(ref, size);
        size += this.computeIndirectObjectSize(indirect);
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
      const entry: IndirectObject = [chunkRefs[i], packObjects(context, chunks[i])];
      xrefStream.addUncompressedEntry(entry[0], size);
      size += this.computeIndirectObjectSize(entry);
      written.push(entry);
      if (this.shouldWaitForTick(chunks[i].length)) await yieldToEventLoop();
    }

    const xrefRef = PDFRef.of(objectNumber++);
    xrefStream.dict.set(PDFName.of('Size'), PDFNumber.of(objectNumber));
    xrefStream.addUncompressedEntry(xrefRef, size);
    const xrefOffset = size;
    size += this.computeIndirectObjectSize([xrefRef, xrefStream]);
    written.push([xrefRef, xrefStream]);
    const trailer = PDFTrailer.forLastCrossRefSectionOffset(xrefOffset);
    size += trailer.sizeInBytes();
    return { size, header, indirectObjects: written, trailer };
  }
}

/** One object stream of the given objects, deflated at the best level. */
function packObjects(context: PDFContext, objects: IndirectObject[]): PDFRawStream {
  const plain = PDFObjectStream.withContextAndObjects(context, objects, false);
  const dict = plain.dict.clone(context);
  dict.set(PDFName.of('Filter'), PDFName.of('FlateDecode'));
  return PDFRawStream.of(dict, pako.deflate(plain.getUnencodedContents(), { level: DEFLATE_LEVEL }));
}

function writeText(buffer: Uint8Array, offset: number, text: string): number {
  for (let i = 0; i < text.length; i++) buffer[offset + i] = text.charCodeAt(i);
  return offset + text.length;
}
