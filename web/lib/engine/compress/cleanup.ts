// Clean-up steps of compression: document information, XMP and page annotations.
import { PDFDict, PDFName, PDFRef, type PDFDocument } from 'pdf-lib';

/** Removes the document information dictionary and the catalog's XMP stream; answers whether there was any. */
export function stripDocumentMetadata(doc: PDFDocument): boolean {
  const context = doc.context;
  const info = context.trailerInfo.Info;
  let changed = info !== undefined;
  if (info instanceof PDFRef) {
    const dict = context.lookup(info);
    if (dict instanceof PDFDict) clearDict(dict);
    context.delete(info);
  } else if (info instanceof PDFDict) {
    clearDict(info);
    const ref = context.getObjectRef(info);
    if (ref) context.delete(ref);
  }
  context.trailerInfo.Info = undefined;

  const catalog = doc.catalog;
  const metadata = catalog.get(PDFName.of('Metadata'));
  if (metadata !== undefined) {
    if (metadata instanceof PDFRef) context.delete(metadata);
    catalog.delete(PDFName.of('Metadata'));
    changed = true;
  }
  return changed;
}

/**
 * Removes every page's /Annots; answers whether any page had one. The
 * annotation objects stay until saving drops what nothing refers to.
 */
export function stripPageAnnotations(doc: PDFDocument): boolean {
  let changed = false;
  for (const page of doc.getPages()) {
    if (page.node.get(PDFName.of('Annots')) === undefined) continue;
    page.node.delete(PDFName.of('Annots'));
    changed = true;
  }
  return changed;
}

function clearDict(dict: PDFDict): void {
  for (const key of dict.keys()) dict.delete(key);
}
