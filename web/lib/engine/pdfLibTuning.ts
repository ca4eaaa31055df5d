// One adjustment of pdf-lib's object model, applied once when the engine loads.
//
// Copying pages clones every number of the copied objects, and each new number
// formats its text form anew: on a 1,000-page split that was half the copying
// time (font width tables are copied into every part). Numbers never change
// after they are made and hold no tie to a document, so a copy can share the
// original.
import { PDFNumber } from 'pdf-lib';

PDFNumber.prototype.clone = function clone(this: PDFNumber): PDFNumber {
  return this;
};
