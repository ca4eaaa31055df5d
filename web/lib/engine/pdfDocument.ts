// Helpers shared by every document operation of the engine: reading inputs,
// loading and saving with pdf-lib, failure wording, pauses, page numbers,
// rotation and document information. Nothing here touches window, document or
// Worker, so the module runs the same in the worker, on the page and in Node.
import { PDFArray, PDFDict, PDFDocument, PDFName, PDFNumber, ParseSpeeds, type PDFPage } from 'pdf-lib';
import { DAMAGED_PDF_REASON, PAGE_TREE_LOOP_REASON, PASSWORD_REASON, PlainError, checkInputSize, describeFailure } from './failures';
import type { DocumentMetadata, EngineInput } from './types';
import { releaseBytes } from './bytes';
import { isBlobInput, pdfInputRefusal, readInputBytes } from './input';
import { isCancelled } from './progress';
import './pdfLibTuning';

export { hasPdfHeader, isBlobInput, readInputBytes } from './input';

/**
 * Cause reported for an encrypted document, behind the operation's prefix: the
 * renderer's word for one it cannot open, so that every mode says the same.
 */
export const ENCRYPTED_PDF_CAUSE = PASSWORD_REASON;

/** Objects written between pauses while saving (the library's default). */
export const DEFAULT_OBJECTS_PER_TICK = 50;

/** The text of a failure: an error's message, or the text form of any other thrown value. */
export { rawMessage as errorMessage } from './failures';

export interface LoadPdfOptions {
  /** Stamp producer and dates on load (the library's default). */
  updateMetadata?: boolean;
  /**
   * Accept an encrypted document. Only for callers that read without writing
   * (page count, page size): pdf-lib cannot decrypt, so anything saved from an
   * encrypted document would carry enciphered content under a wrong structure.
   */
  allowEncrypted?: boolean;
}

/**
 * Walks the page tree without recursion and refuses one that loops (a node
 * among its own ancestors) or that is absurdly deep or shared, which the
 * library would follow until its stack overflows.
 */
export function assertPageTreeIsSound(doc: PDFDocument): void {
  const context = doc.context;
  const root = context.lookup(doc.catalog.get(PDFName.of('Pages')));
  if (!(root instanceof PDFDict)) throw new PlainError(DAMAGED_PDF_REASON);
  const Kids = PDFName.of('Kids');
  const budget = 2 * context.largestObjectNumber + 16;
  let visits = 0;
  const onPath = new Set<PDFDict>([root]);
  const stack: { node: PDFDict; kids: PDFArray | undefined; next: number }[] = [];
  const enter = (node: PDFDict) => {
    const kids = context.lookup(node.get(Kids));
    stack.push({ node, kids: kids instanceof PDFArray ? kids : undefined, next: 0 });
  };
  enter(root);
  while (stack.length > 0) {
    const top = stack[stack.length - 1];
    if (!top.kids || top.next >= top.kids.size()) {
      onPath.delete(top.node);
      stack.pop();
      continue;
    }
    const kid = context.lookup(top.kids.get(top.next++));
    if (!(kid instanceof PDFDict)) continue;
    if (onPath.has(kid)) throw new PlainError(PAGE_TREE_LOOP_REASON);
    if (++visits > budget || stack.length > 512) throw new PlainError(DAMAGED_PDF_REASON);
    if (kid.get(Kids) !== undefined) {
      onPath.add(kid);
      enter(kid);
    }
  }
}

/** Fails with the screen's reason when the library may not be handed this input (see pdfInputRefusal). */
async function screenInput(input: EngineInput): Promise<void> {
  const refusal = await pdfInputRefusal(input);
  if (refusal) throw new PlainError(refusal);
}

async function loadScreened(bytes: Uint8Array | ArrayBuffer, options: LoadPdfOptions): Promise<PDFDocument> {
  const doc = await PDFDocument.load(bytes, {
    ignoreEncryption: true,
    updateMetadata: options.updateMetadata ?? true,
    // The parser's own pause every 100 objects only slows loading: operations
    // pause between their items instead.
    parseSpeed: ParseSpeeds.Fastest,
  });
  if (doc.isEncrypted && !options.allowEncrypted) throw new PlainError(ENCRYPTED_PDF_CAUSE);
  assertPageTreeIsSound(doc);
  return doc;
}

/**
 * Loads a document with the library's encryption check off. An input the
 * renderer would not be handed either (no PDF header, a run of filler with no
 * usable index, see pdfInputRefusal) or a looping page tree is refused as
 * damaged before or after the library reads it; an encrypted document is
 * refused with ENCRYPTED_PDF_CAUSE unless `allowEncrypted` is set.
 */
export async function loadPdf(bytes: Uint8Array | ArrayBuffer, options: LoadPdfOptions = {}): Promise<PDFDocument> {
  await screenInput(bytes);
  return loadScreened(bytes, options);
}

/** Screens an input, reading a file in pieces, then reads it whole and loads it (see loadPdf). */
export async function loadInput(input: EngineInput, options: LoadPdfOptions = {}): Promise<PDFDocument> {
  await screenInput(input);
  return loadScreened(await readInputBytes(input), options);
}

/**
 * Loads an input for one reading (`read` must not keep the document), then gives
 * the bytes back at once when they were read from a file here: a page count or an
 * inspection of a big file would otherwise leave a copy of it in memory until a
 * collection, beside the run that follows. The caller's own bytes are left alone.
 */
export async function readLoaded<T>(input: EngineInput, options: LoadPdfOptions, read: (doc: PDFDocument) => T): Promise<T> {
  await screenInput(input);
  const bytes = await readInputBytes(input);
  try {
    return read(await loadScreened(bytes, options));
  } finally {
    if (isBlobInput(input)) releaseBytes(bytes);
  }
}

export interface SavePdfOptions {
  /** Add one blank page when the document has none (the library's default). */
  addDefaultPage?: boolean;
  /** Objects written between pauses. */
  objectsPerTick?: number;
}

/** Saves with object streams (a cross-reference stream, objects packed). */
export function savePdf(doc: PDFDocument, options: SavePdfOptions = {}): Promise<Uint8Array> {
  return doc.save({
    useObjectStreams: true,
    addDefaultPage: options.addDefaultPage ?? true,
    objectsPerTick: options.objectsPerTick ?? DEFAULT_OBJECTS_PER_TICK,
  });
}

/**
 * Runs an operation's body; on failure logs `consoleLine` with the error at
 * error level and fails with `prefix` followed by the input's name (when it
 * has one) and the plain reason (see describeFailure).
 */
export async function withFailurePrefix<T>(
  prefix: string,
  consoleLine: string,
  body: () => Promise<T>,
  input?: EngineInput,
): Promise<T> {
  try {
    return await body();
  } catch (error) {
    if (isCancelled(error)) throw error;
    console.error(consoleLine, error);
    throw new PlainError(`${prefix}${describeFailure(error, input)}`, { cause: error });
  }
}

/**
 * Lets other requests and page work run, then continues: a message on a fresh
 * channel, queued behind the tasks already waiting. A zero-delay timer would do
 * the same but browsers clamp nested timers to 4 ms, which made a long split
 * spend most of its time waiting.
 */
export function yieldToEventLoop(): Promise<void> {
  if (typeof MessageChannel !== 'function') return new Promise((resolve) => setTimeout(resolve, 0));
  return new Promise((resolve) => {
    const channel = new MessageChannel();
    channel.port1.onmessage = () => {
      channel.port1.close();
      resolve();
    };
    channel.port2.postMessage(null);
  });
}

/** Most of the time between two pauses that pausing itself may take (see pauseEvery). */
export const PAUSE_SHARE = 1 / 20;

/**
 * A pause for work that only has to hear messages now and then (the engine
 * worker, between parts: a cancel, another request): it pauses as
 * yieldToEventLoop does once `intervalMs` have passed since its last pause, and
 * otherwise goes on at once. The interval then grows with what the last pause
 * took, so that pausing takes at most PAUSE_SHARE of the time, up to
 * `longestMs`: a pause costs WebKitGTK 1-3 ms on the page and in a worker alike
 * (its message ports pass every message through the port registry), against
 * 0.02-0.3 ms in Chromium, and at a pause every 10 ms that was a sixth of a
 * 1,000-part split in WebKitGTK.
 */
export function pauseEvery(intervalMs: number, longestMs = intervalMs): () => Promise<void> {
  let last = Number.NEGATIVE_INFINITY;
  let interval = intervalMs;
  return async () => {
    if (Date.now() - last < interval) return;
    const started = Date.now();
    await yieldToEventLoop();
    last = Date.now();
    interval = Math.min(longestMs, Math.max(intervalMs, (last - started) / PAUSE_SHARE));
  };
}

/**
 * Turns 1-based page numbers into 0-based indices of a document with `pageCount`
 * pages. Numbers that are not whole, or lie outside the document, are dropped.
 * `unique` drops repeats (first occurrence kept); `sort` sorts ascending.
 */
export function toPageIndices(
  pages: readonly unknown[] | null | undefined,
  pageCount: number,
  options: { unique?: boolean; sort?: boolean } = {},
): number[] {
  const seen = new Set<number>();
  const indices: number[] = [];
  for (const page of pages ?? []) {
    if (typeof page !== 'number' || !Number.isInteger(page)) continue;
    const index = page - 1;
    if (index < 0 || index >= pageCount) continue;
    if (options.unique) {
      if (seen.has(index)) continue;
      seen.add(index);
    }
    indices.push(index);
  }
  if (options.sort) indices.sort((a, b) => a - b);
  return indices;
}

/** An angle brought into 0..359 (mod keeps the sign of the dividend, hence the +360). */
export function normalizeAngle(angle: number): number {
  return ((angle % 360) + 360) % 360;
}

/** The normalised quarter turn, or the "Invalid rotation angle" cause. */
export function normalizeRotation(angle: number): number {
  const r = normalizeAngle(angle);
  if (r === 0 || r === 90 || r === 180 || r === 270) return r;
  throw new PlainError(`Invalid rotation angle: ${String(angle)}`);
}

/** A page's /Rotate, own or inherited, as stored; 0 when none. */
export function readPageRotation(page: PDFPage): number {
  const angle = page.getRotation().angle;
  return typeof angle === 'number' && Number.isFinite(angle) ? angle : 0;
}

/** A rectangle in points: lower-left corner, width and height. */
export interface PageBox {
  x: number;
  y: number;
  width: number;
  height: number;
}

/** A box array's rectangle with its corners in any order; undefined when it is not four numbers. */
function boxOf(value: unknown, context: PDFDocument['context']): PageBox | undefined {
  const array = context.lookup(value as PDFArray | undefined);
  if (!(array instanceof PDFArray) || array.size() !== 4) return undefined;
  const n = [0, 1, 2, 3].map((i) => context.lookup(array.get(i)));
  if (!n.every((v) => v instanceof PDFNumber)) return undefined;
  const [x1, y1, x2, y2] = n.map((v) => (v as PDFNumber).asNumber());
  return { x: Math.min(x1, x2), y: Math.min(y1, y2), width: Math.abs(x2 - x1), height: Math.abs(y2 - y1) };
}

/**
 * The part of a page that is shown: its crop box (own or inherited) clipped to
 * its media box; the media box when there is no crop box or the two do not
 * overlap, as viewers show it.
 */
export function readVisibleBox(page: PDFPage): PageBox {
  const context = page.doc.context;
  const media = boxOf(page.node.MediaBox(), context) ?? page.getMediaBox();
  const crop = boxOf(page.node.CropBox(), context);
  if (!crop) return media;
  const x = Math.max(media.x, crop.x);
  const y = Math.max(media.y, crop.y);
  const right = Math.min(media.x + media.width, crop.x + crop.width);
  const top = Math.min(media.y + media.height, crop.y + crop.height);
  return right > x && top > y ? { x, y, width: right - x, height: top - y } : media;
}

/**
 * Loads a document that is edited in place and saved again (rotate, crop):
 * stamping on load only when `preserveMetadata` is not false. Answers the
 * chosen pages with their 1-based numbers, each once in the given order, or fails with
 * "No valid page numbers provided" when none is in the document.
 */
export async function loadPagesForEditing(
  input: EngineInput,
  pages: readonly number[],
  options: { preserveMetadata?: boolean },
): Promise<{ doc: PDFDocument; pages: { page: PDFPage; number: number }[] }> {
  const doc = await loadInput(input, { updateMetadata: options.preserveMetadata !== false });
  const indices = toPageIndices(pages, doc.getPageCount(), { unique: true });
  if (indices.length === 0) throw new PlainError('No valid page numbers provided');
  const all = doc.getPages();
  return { doc, pages: indices.map((index) => ({ page: all[index], number: index + 1 })) };
}

/** Writes title, author, subject and keywords, each only when not empty. */
export function applyDocumentMetadata(doc: PDFDocument, metadata: DocumentMetadata | null | undefined): void {
  if (!metadata) return;
  if (metadata.title) doc.setTitle(metadata.title);
  if (metadata.author) doc.setAuthor(metadata.author);
  if (metadata.subject) doc.setSubject(metadata.subject);
  if (metadata.keywords) doc.setKeywords([metadata.keywords]);
}

/**
 * Decodes a blob through an image element and a temporary object URL (page
 * thread only). Fails with the error event's error or "Failed to load image".
 */
export function loadImageElement(blob: Blob): Promise<HTMLImageElement> {
  return new Promise((resolve, reject) => {
    const url = URL.createObjectURL(blob);
    const image = new Image();
    image.onload = () => {
      URL.revokeObjectURL(url);
      resolve(image);
    };
    image.onerror = (event) => {
      URL.revokeObjectURL(url);
      const error = (event as ErrorEvent | undefined)?.error;
      reject(error instanceof Error ? error : new Error('Failed to load image'));
    };
    image.src = url;
  });
}
