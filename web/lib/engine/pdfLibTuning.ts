// Adjustments of pdf-lib, applied once when the engine loads.
//
// Copying pages clones every number of the copied objects, and each new number
// formats its text form anew: on a 1,000-page split that was half the copying
// time (font width tables are copied into every part). Numbers never change
// after they are made and hold no tie to a document, so a copy can share the
// original.
import { PDFArray, PDFName, PDFNumber, PDFObjectCopier, type PDFContext, type PDFObject } from 'pdf-lib';
import { installReusedDeflate } from './zlibStates';

PDFNumber.prototype.clone = function clone(this: PDFNumber): PDFNumber {
  return this;
};

/** The copier's own members that copyArraysOfLeaves stands in for. */
interface CopierInternals {
  traversedObjects: Map<PDFObject, PDFObject>;
  copy: <T extends PDFObject>(object: T) => T;
  copyPDFArray: (array: PDFArray) => PDFArray;
}

/**
 * Arrays are copied as the library copies them (each array once, in order),
 * except that numbers and names, which are their own copies, are taken as
 * they are: the library sends every element through its general copy, five
 * type checks and a clone each, and a split copies font width tables and
 * encoding differences (256 numbers or names each) into every part.
 */
function copyArraysOfLeaves(copier: PDFObjectCopier, dest: PDFContext): void {
  const own = copier as unknown as CopierInternals;
  const traversed = own.traversedObjects;
  const copy = own.copy;
  own.copyPDFArray = (original) => {
    const known = traversed.get(original);
    if (known) return known as PDFArray;
    const cloned = PDFArray.withContext(dest);
    traversed.set(original, cloned);
    for (let i = 0, n = original.size(); i < n; i++) {
      const item = original.get(i);
      cloned.push(item instanceof PDFNumber || item instanceof PDFName ? item : copy(item));
    }
    return cloned;
  };
}

const makeCopier = PDFObjectCopier.for;
PDFObjectCopier.for = (src: PDFContext, dest: PDFContext): PDFObjectCopier => {
  const copier = makeCopier(src, dest);
  copyArraysOfLeaves(copier, dest);
  return copier;
};

// The library deflates every object stream and cross-reference stream through
// pako.deflate with a new state each time; in a web view that set-up cost more
// than the deflating (see zlibStates.ts).
installReusedDeflate();
