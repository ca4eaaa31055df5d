// Outputs as blobs of type application/pdf, and the parts of a split as one blob
// per batch. In a web view every blob made from bytes costs a copy and a message
// to the process that keeps blob data; a blob per part made a split of 1,200
// parts spend more CPU there than on the split itself. A batch's parts go into
// one blob, and each part is a slice of it, which copies nothing. (Making the
// batch's blob in the engine worker instead cost less CPU still, but held the
// worker up for the web view's answer each batch and lengthened the split.)
import { releaseBytes } from './bytes';

export const PDF_TYPE = 'application/pdf';

/** Parts a split hands out together at most (one blob each batch), and the bytes after which it hands out sooner. */
export const PARTS_PER_HAND_OUT = 16;
export const HAND_OUT_BYTES = 8 << 20;

/** A batch of parts as one blob: their bytes one after another, and each part's size in order. */
export interface PackedParts {
  blob: Blob;
  sizes: number[];
}

/** A view that is the whole of a plain (not shared) buffer: its memory may be given back once copied. */
function ownsWholeBuffer(bytes: Uint8Array): boolean {
  return bytes.buffer instanceof ArrayBuffer && bytes.byteOffset === 0 && bytes.byteLength === bytes.buffer.byteLength;
}

/** Blobs cannot be built over shared memory: such a view is copied into a plain buffer first. */
function plain(view: Uint8Array): Uint8Array<ArrayBuffer> {
  if (typeof SharedArrayBuffer !== 'undefined' && view.buffer instanceof SharedArrayBuffer) return new Uint8Array(view);
  return view as Uint8Array<ArrayBuffer>;
}

/** Bytes that go into one blob made from memory at most; bigger ones are made of several. */
export const BLOB_PIECE_BYTES = 8 << 20;

/**
 * A blob of the given views' bytes one after another. More bytes than `pieceBytes`
 * go in as blobs of at most that size, which the blob returned refers to: the
 * web view sends each blob's bytes to the process that keeps blob data in one
 * message, copied on the way through fresh memory each time, and a 297 MB output
 * made whole took 2.9 s to reach its file against 1.5 s made of 8 MB pieces.
 */
export function piecewiseBlob(views: readonly Uint8Array[], type: string, pieceBytes = BLOB_PIECE_BYTES): Blob {
  const limit = Math.max(1, pieceBytes);
  const pieces: Blob[] = [];
  let group: Uint8Array<ArrayBuffer>[] = [];
  let grouped = 0;
  const close = () => {
    if (group.length > 0) pieces.push(new Blob(group));
    group = [];
    grouped = 0;
  };
  let total = 0;
  for (const view of views) total += view.byteLength;
  if (total <= limit) return new Blob(views.map(plain), { type });
  for (const view of views) {
    const bytes = plain(view);
    for (let at = 0; at < bytes.byteLength; ) {
      const take = Math.min(bytes.byteLength - at, limit - grouped);
      group.push(at === 0 && take === bytes.byteLength ? bytes : bytes.subarray(at, at + take));
      grouped += take;
      at += take;
      if (grouped === limit) close();
    }
  }
  close();
  return new Blob(pieces, { type });
}

/** A blob of type application/pdf holding exactly the bytes of the given view. */
export function toPdfBlob(bytes: Uint8Array | ArrayBuffer): Blob {
  const view: Uint8Array = bytes instanceof Uint8Array ? bytes : new Uint8Array(bytes);
  return piecewiseBlob([view], PDF_TYPE);
}

/**
 * The blob of an output this page alone holds (handed over by the worker, or
 * written here): a buffer it owns whole is let go of as soon as the blob has the
 * bytes, so a big output is not held twice until the next collection.
 */
export function ownedPdfBlob(bytes: Uint8Array): Blob {
  const blob = toPdfBlob(bytes);
  if (ownsWholeBuffer(bytes)) releaseBytes(bytes);
  return blob;
}

/**
 * One blob holding `parts` one after another. Parts that own their whole buffer
 * are emptied once the blob has their bytes (their memory goes back at once);
 * the caller must not read them again.
 */
export function packParts(parts: readonly Uint8Array[]): PackedParts {
  const sizes = parts.map((part) => part.byteLength);
  const blob = piecewiseBlob(parts, PDF_TYPE);
  for (const part of parts) if (ownsWholeBuffer(part)) releaseBytes(part);
  return { blob, sizes };
}

/**
 * The parts of a batch as PDF blobs, in order: slices of the batch's one blob.
 * A batch whose sizes do not add up to its blob is refused: its parts would come
 * out cut in the wrong places.
 */
export function unpackParts({ blob, sizes }: PackedParts): Blob[] {
  const total = sizes.reduce((sum, size) => sum + size, 0);
  if (!sizes.every((size) => Number.isSafeInteger(size) && size >= 0) || total !== blob.size) {
    throw new Error(`a batch of ${sizes.length} parts holds ${blob.size} bytes, not ${total}`);
  }
  let at = 0;
  return sizes.map((size) => blob.slice(at, (at += size), PDF_TYPE));
}

/**
 * Parts as PDF blobs, at most `perBlob` parts packed into each blob (a streamed
 * batch whole, or all the parts of a split made on this thread).
 */
export function pdfBlobsOf(parts: readonly Uint8Array[], perBlob: number): Blob[] {
  const blobs: Blob[] = [];
  const step = Math.max(1, perBlob);
  for (let start = 0; start < parts.length; start += step) blobs.push(...unpackParts(packParts(parts.slice(start, start + step))));
  return blobs;
}
