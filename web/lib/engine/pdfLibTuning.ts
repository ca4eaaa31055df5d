// Adjustments of pdf-lib, applied once when the engine loads.
//
// Copying pages clones every number of the copied objects, and each new number
// formats its text form anew: on a 1,000-page split that was half the copying
// time (font width tables are copied into every part). Numbers never change
// after they are made and hold no tie to a document, so a copy can share the
// original.
import { PDFNumber } from 'pdf-lib';
import { installReusedDeflate } from './zlibStates';

PDFNumber.prototype.clone = function clone(this: PDFNumber): PDFNumber {
  return this;
};

// The library deflates every object stream and cross-reference stream through
// pako.deflate with a new state each time; in a web view that set-up cost more
// than the deflating (see zlibStates.ts).
installReusedDeflate();
