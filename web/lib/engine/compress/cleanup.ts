// Clean-up steps of compression: document information, XMP and page annotations.
import { PDFDict, PDFName, PDFRef, type PDFDocument } from 'pdf-lib';

/** Removes the document information dictionary and the catalog's XMP stream. */
export function stripDocumentMetadata(doc: PDFDocument): void {
  const context = doc.context;
  const info = context.trailerInfo.Info;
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
  }
}

/** Removes every page's /Annots; the annotation objects themselves stay. */
export function stripPageAnnotations(doc: PDFDocument): void {
  for (const page of doc.getPages()) page.node.delete(PDFName.of('Annots'));
}

function clearDict(dict: PDFDict): void {
  for (const key of dict.keys()) dict.delete(key);
}
