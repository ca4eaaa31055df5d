// Page operations: merge, split, extract, reorder, rotate, page count and page size.
import { PDFDocument, degrees as toDegrees, rgb } from 'pdf-lib';
import {
  applyDocumentMetadata,
  loadInput,
  loadPagesForEditing,
  loadPdf,
  normalizeAngle,
  normalizeRotation,
  pauseEvery,
  readInputBytes,
  readLoaded,
  readPageRotation,
  readVisibleBox,
  savePdf,
  toPageIndices,
  withFailurePrefix,
  yieldToEventLoop,
} from './pdfDocument';
import { releaseBytes } from './bytes';
import { HAND_OUT_BYTES, PARTS_PER_HAND_OUT } from './pdfBlobs';
import { PlainError, failureOfInput } from './failures';
import { isBlobInput } from './input';
import { sharedResourceTrimmer } from './pageResources';
import { PartWriter } from './partWriter';
import { reportProgress } from './progress';
import type { EngineInput, OperationOptions, PageSize, ProgressCallback } from './types';

/** The library's default page size, A4 portrait, used for divider pages. */
const DIVIDER_PAGE_SIZE: [number, number] = [595.28, 841.89];

export async function mergePdfs(
  inputs: readonly EngineInput[],
  options: OperationOptions = {},
  onProgress?: ProgressCallback,
): Promise<Uint8Array> {
  return withFailurePrefix('Failed to merge PDFs: ', 'Error merging PDFs:', async () => {
    if (!inputs || inputs.length === 0) throw new PlainError('No files to merge');
    if (inputs.length === 1) {
      // One input is answered as it is: not parsed, nothing applied.
      const bytes = await readInputBytes(inputs[0]);
      return inputs[0] instanceof Uint8Array || inputs[0] instanceof ArrayBuffer ? bytes.slice() : bytes;
    }
    const merged = await PDFDocument.create();
    const readInput = readingAhead(inputs);
    // The bytes read from files: the copied pages point into them until the output is written.
    const fromFiles: Uint8Array[] = [];
    for (let i = 0; i < inputs.length; i++) {
      await yieldToEventLoop();
      reportProgress(onProgress, 'file', i + 1, inputs.length);
      const pages = await readInput(i)
        .then((bytes) => {
          if (isBlobInput(inputs[i])) fromFiles.push(bytes);
          return loadPdf(bytes);
        })
        .then((source) => merged.copyPages(source, source.getPageIndices()))
        .catch((error: unknown) => {
          throw failureOfInput(error, inputs[i], i);
        });
      for (const page of pages) merged.addPage(page);
      if (options.addPageDividers === true && i < inputs.length - 1) {
        const divider = merged.addPage(DIVIDER_PAGE_SIZE);
        const { width, height } = divider.getSize();
        divider.drawRectangle({ x: 0, y: 0, width, height, color: rgb(1, 1, 1) });
      }
    }
    applyDocumentMetadata(merged, options.metadata);
    const output = await savePdf(merged);
    // Big inputs would otherwise stay in memory beside the output until a collection.
    fromFiles.forEach(releaseBytes);
    return output;
  }, inputs?.length === 1 ? inputs[0] : undefined);
}

/** Inputs being read while an earlier one is merged. */
const MERGE_READ_AHEAD = 4;

/**
 * Reads inputs a few at a time ahead of their turn: files are read outside this
 * thread, and with reads overlapping, merging ten files of 164 MB in all took
 * 0.65 of the time in WebKitGTK (0.94 in Chromium). Answers the reader of the
 * input at a 0-based index, asked in order; a failed read fails only its own
 * input's turn.
 */
function readingAhead(inputs: readonly EngineInput[]): (index: number) => Promise<Uint8Array> {
  const reads = new Map<number, Promise<Uint8Array>>();
  let next = 0;
  return (index) => {
    for (; next < Math.min(inputs.length, index + MERGE_READ_AHEAD); next++) {
      const read = readInputBytes(inputs[next]);
      // Awaited in its turn; until then a failure must not count as unhandled.
      read.catch(() => undefined);
      reads.set(next, read);
    }
    const read = reads.get(index) ?? readInputBytes(inputs[index]);
    reads.delete(index);
    return read;
  };
}

/** Pages per part: a whole number of at least 1 (absent, 0, NaN, negative or fractional values made safe). */
export function normalizePagesPerFile(value: unknown): number {
  if (typeof value !== 'number' || !Number.isFinite(value)) return 1;
  return Math.max(1, Math.floor(value));
}

/** The longest wait between two hand-outs of a split that streams its parts (see PARTS_PER_HAND_OUT). */
export const HAND_OUT_EVERY_MS = 50;
export { HAND_OUT_BYTES, PARTS_PER_HAND_OUT };

/**
 * Longest run of a split on the page between two pauses, about one frame. Where
 * a pause is cheap (Chromium) the page pauses before every part; where it costs
 * more than a part (WebKitGTK, 1-3 ms) a pause before every part more than
 * doubled the split, and it pauses about once a frame instead.
 */
export const PAGE_LONGEST_PAUSE_MS = 16;

/**
 * Splits into parts of `pagesPerFile` pages. With `onParts`, parts are handed
 * out as they are made, in order and in small batches (the first part of each
 * at 0-based index `from`), so the caller can take them in while the rest are
 * made; the answer is then empty. `pause` runs before each part (by default
 * pausing before every part while pauses are cheap and at least every
 * PAGE_LONGEST_PAUSE_MS, which keeps a page that runs the split responsive).
 */
export async function splitPdf(
  input: EngineInput,
  options: OperationOptions = {},
  onProgress?: ProgressCallback,
  onParts?: (from: number, parts: Uint8Array[]) => void,
  pause: () => Promise<void> = pauseEvery(0, PAGE_LONGEST_PAUSE_MS),
): Promise<Uint8Array[]> {
  return withFailurePrefix('Failed to split PDF: ', 'Error splitting PDF:', async () => {
    const source = await loadInput(input);
    const count = source.getPageCount();
    const perFile = normalizePagesPerFile(options.pagesPerFile);
    const parts: Uint8Array[] = [];
    const partCount = Math.ceil(count / perFile);
    const trimSharedResources = sharedResourceTrimmer(source);
    const writer = await PartWriter.for(source);
    let handedOut = 0;
    let lastHandOut = Date.now();
    let batchBytes = 0;
    const handOut = () => {
      if (!onParts || parts.length === 0) return;
      const batch = parts.splice(0);
      onParts(handedOut, batch);
      handedOut += batch.length;
      lastHandOut = Date.now();
      batchBytes = 0;
    };
    for (let start = 0; start < count; start += perFile) {
      await pause();
      reportProgress(onProgress, 'part', start / perFile + 1, partCount);
      const indices: number[] = [];
      for (let i = start; i < Math.min(start + perFile, count); i++) indices.push(i);
      trimSharedResources(indices);
      const part = writer.write(indices) ?? (await copiedPart(source, indices));
      parts.push(part);
      batchBytes += part.byteLength;
      if (parts.length >= PARTS_PER_HAND_OUT || batchBytes >= HAND_OUT_BYTES || Date.now() - lastHandOut >= HAND_OUT_EVERY_MS) handOut();
    }
    handOut();
    return parts;
  }, input);
}

/** A new document of the pages of `source` at `indices`, copied by the library. */
async function copiedPart(source: PDFDocument, indices: number[]): Promise<Uint8Array> {
  const part = await PDFDocument.create();
  const pages = await part.copyPages(source, indices);
  for (const page of pages) part.addPage(page);
  return savePdf(part);
}

/** Copies title, author and subject of `source` into `target`, each when not empty. */
function copyDocumentInfo(source: PDFDocument, target: PDFDocument): void {
  const title = source.getTitle();
  const author = source.getAuthor();
  const subject = source.getSubject();
  if (title) target.setTitle(title);
  if (author) target.setAuthor(author);
  if (subject) target.setSubject(subject);
}

async function copySelectedPages(
  input: EngineInput,
  pages: readonly number[] | undefined,
  options: OperationOptions,
  rule: { empty: string; none: string; sort: boolean },
): Promise<Uint8Array> {
  if (!pages || pages.length === 0) throw new PlainError(rule.empty);
  const source = await loadInput(input);
  const indices = toPageIndices(pages, source.getPageCount(), { sort: rule.sort });
  if (indices.length === 0) throw new PlainError(rule.none);
  const target = await PDFDocument.create();
  const copied = await target.copyPages(source, indices);
  for (const page of copied) target.addPage(page);
  if (options.preserveMetadata !== false) copyDocumentInfo(source, target);
  return savePdf(target);
}

export async function extractPages(
  input: EngineInput,
  pages: readonly number[],
  options: OperationOptions = {},
): Promise<Uint8Array> {
  return withFailurePrefix('Failed to extract pages: ', 'Error extracting pages:', () =>
    copySelectedPages(input, pages, options, {
      empty: 'No pages to extract',
      none: 'No valid page numbers provided',
      sort: true,
    }),
    input,
  );
}

export async function reorderPages(
  input: EngineInput,
  order: readonly number[],
  options: OperationOptions = {},
): Promise<Uint8Array> {
  return withFailurePrefix('Failed to reorder pages: ', 'Error reordering pages:', () =>
    copySelectedPages(input, order, options, {
      empty: 'No page order provided',
      none: 'No valid page numbers in order',
      sort: false,
    }),
    input,
  );
}

export async function rotatePages(
  input: EngineInput,
  pages: readonly number[],
  degrees = 90,
  options: OperationOptions = {},
): Promise<Uint8Array> {
  return withFailurePrefix('Failed to rotate pages: ', 'Error rotating pages:', async () => {
    if (!pages || pages.length === 0) throw new PlainError('No pages to rotate');
    const { doc, pages: chosen } = await loadPagesForEditing(input, pages, options);
    for (const { page } of chosen) {
      const next = normalizeRotation(readPageRotation(page) + degrees);
      // Written as the page's own /Rotate, so an inherited value stays for the others.
      page.setRotation(toDegrees(next));
    }
    applyDocumentMetadata(doc, options.metadata);
    return savePdf(doc, { addDefaultPage: false });
  }, input);
}

export async function getPageCount(input: EngineInput): Promise<number> {
  try {
    return await readLoaded(input, { allowEncrypted: true }, (doc) => doc.getPageCount());
  } catch (error) {
    console.error('Error getting page count:', error);
    return 0;
  }
}

/** Displayed size of a 1-based page (clamped into the document): the visible box turned by the rotation. */
export async function getPageDisplaySize(input: EngineInput, page: number): Promise<PageSize> {
  const doc = await loadInput(input, { allowEncrypted: true });
  const count = doc.getPageCount();
  const requested = Number.isFinite(page) ? Math.trunc(page) - 1 : 0;
  const index = Math.min(Math.max(requested, 0), Math.max(count - 1, 0));
  const target = doc.getPage(index);
  const box = readVisibleBox(target);
  const r = normalizeAngle(readPageRotation(target));
  return r === 90 || r === 270 ? { width: box.height, height: box.width } : { width: box.width, height: box.height };
}
