// Diagnostic (not a benchmark row): the engine's split by 1, timed phase by phase
// on the page it runs on, so two web views can be compared phase against phase.
import { PDFArray, PDFName, PDFRawStream, PDFContext, PDFCrossRefStream, PDFDocument, PDFObjectCopier, PDFObjectStream, PDFStreamWriter } from 'pdf-lib';
import pako from 'pako';
import { loadInput, savePdf } from '../web/lib/engine/pdfDocument';
import { namesInContent, sharedResourceTrimmer } from '../web/lib/engine/pageResources';
import { inflateInPieces } from '../web/lib/engine/zlibStates';

const totals = new Map<string, number>();
const counts = new Map<string, number>();
const add = (label: string, ms: number) => {
  totals.set(label, (totals.get(label) ?? 0) + ms);
  counts.set(label, (counts.get(label) ?? 0) + 1);
};

/** Wraps `owner[name]` so its time (until its promise settles, for an async one) adds to `label`. */
function timeMethod(owner: any, name: string, label: string): void {
  const original = owner[name];
  owner[name] = function (this: unknown, ...args: unknown[]) {
    const start = performance.now();
    const result = original.apply(this, args);
    if (result && typeof result.then === 'function') {
      return result.then((value: unknown) => {
        add(label, performance.now() - start);
        return value;
      });
    }
    add(label, performance.now() - start);
    return result;
  };
}

let installed = false;
function install(): void {
  if (installed) return;
  installed = true;
  timeMethod(PDFDocument, 'create', 'create');
  timeMethod(PDFDocument.prototype, 'copyPages', 'copyPages');
  timeMethod(PDFObjectCopier.prototype, 'copy', 'copyPages/copier.copy');
  timeMethod(PDFDocument.prototype, 'addPage', 'addPage');
  timeMethod(PDFDocument.prototype, 'flush', 'save/flush');
  timeMethod(PDFStreamWriter.prototype, 'computeBufferSize', 'save/computeBufferSize');
  timeMethod(PDFContext.prototype, 'enumerateIndirectObjects', 'save/computeBufferSize/enumerate');
  timeMethod(PDFObjectStream.prototype, 'getUnencodedContents', 'save/computeBufferSize/objstm bytes');
  timeMethod(PDFCrossRefStream.prototype, 'getUnencodedContents', 'save/computeBufferSize/xref bytes');
  timeMethod(pako, 'deflate', 'save/computeBufferSize/deflate');
}

async function timed<T>(label: string, body: () => Promise<T> | T): Promise<T> {
  const start = performance.now();
  const value = await body();
  add(label, performance.now() - start);
  return value;
}

/** Splits `input` by 1 as splitPdf does (no pauses, no hand-out), timing each phase. */
export async function splitPhases(input: Blob): Promise<Record<string, number>> {
  install();
  totals.clear();
  counts.clear();
  const started = performance.now();
  const source = await timed('load', () => loadInput(input));
  const trim = await timed('trimmer set-up', () => sharedResourceTrimmer(source));
  const count = source.getPageCount();
  let bytes = 0;
  for (let i = 0; i < count; i++) {
    const part = await PDFDocument.create();
    await timed('trim', () => trim([i]));
    const [page] = await part.copyPages(source, [i]);
    part.addPage(page);
    bytes += (await timed('save', () => savePdf(part))).length;
  }
  add('total', performance.now() - started);
  // The content reading alone, once more over every page: inflating, then inflating and scanning.
  const pages = source.getPages();
  await timed('extra: inflate every page (no scan)', () => {
    for (const page of pages) {
      const contents = source.context.lookup(page.node.get(PDFName.of('Contents')));
      const items = contents instanceof PDFArray ? contents.asArray().map((c) => source.context.lookup(c)) : [contents];
      for (const item of items) if (item instanceof PDFRawStream) inflateInPieces(item.contents, 64 << 10, () => undefined);
    }
  });
  await timed('extra: names of every page (inflate + scan)', () => {
    for (const page of pages) namesInContent(source.context, page.node);
  });
  const out: Record<string, number> = {};
  for (const [label, ms] of [...totals].sort()) out[`${label} (${counts.get(label)})`] = Math.round(ms * 10) / 10;
  out.bytes = bytes;
  return out;
}

