// Compact serialisation of PDF objects: the library writes every dictionary
// entry on a line of its own and pads arrays with blanks; here a blank is
// written only where two tokens would otherwise run together. The result
// parses to the same objects and deflates smaller.
import {
  PDFArray,
  PDFBool,
  PDFDict,
  PDFHexString,
  PDFName,
  PDFNull,
  PDFNumber,
  PDFRef,
  PDFString,
  type PDFObject,
} from 'pdf-lib';

/** Characters that end a token by themselves: no blank is needed next to them. */
const DELIMITERS = new Set(['(', ')', '<', '>', '[', ']', '{', '}', '/', '%']);

/** Appends `token` to `out`, with a blank only where the two would run together. */
function push(out: string[], token: string): void {
  if (out.length > 0 && token.length > 0) {
    const last = out[out.length - 1];
    // The empty name "/" takes whatever follows it as its own characters.
    const open = last === '/' || !DELIMITERS.has(last[last.length - 1]);
    if (open && (last === '/' || !DELIMITERS.has(token[0]))) out.push(' ');
  }
  out.push(token);
}

function write(object: PDFObject, out: string[]): void {
  if (object instanceof PDFDict) {
    out.push('<<');
    for (const [key, value] of object.entries()) {
      if (value === undefined) continue;
      push(out, key.toString());
      write(value, out);
    }
    out.push('>>');
  } else if (object instanceof PDFArray) {
    push(out, '[');
    for (const item of object.asArray()) write(item, out);
    out.push(']');
  } else if (
    object instanceof PDFName ||
    object instanceof PDFNumber ||
    object instanceof PDFRef ||
    object instanceof PDFString ||
    object instanceof PDFHexString ||
    object instanceof PDFBool ||
    object === PDFNull
  ) {
    push(out, object.toString());
  } else {
    push(out, libraryText(object));
  }
}

/** The library's own bytes of an object this writer does not know, as text. */
function libraryText(object: PDFObject): string {
  const bytes = new Uint8Array(object.sizeInBytes());
  object.copyBytesInto(bytes, 0);
  return latin1(bytes);
}

function latin1(bytes: Uint8Array): string {
  let text = '';
  for (let at = 0; at < bytes.length; at += 8192) {
    text += String.fromCharCode(...bytes.subarray(at, at + 8192));
  }
  return text;
}

/** The object's text, one character per byte. */
export function compactText(object: PDFObject): string {
  const out: string[] = [];
  write(object, out);
  return out.join('');
}

/** Writes one-byte characters into `buffer` at `offset`; answers the offset after them. */
export function writeText(buffer: Uint8Array, offset: number, text: string): number {
  for (let i = 0; i < text.length; i++) buffer[offset + i] = text.charCodeAt(i);
  return offset + text.length;
}

/** The text as bytes, one per character. */
export function textBytes(text: string): Uint8Array {
  const bytes = new Uint8Array(text.length);
  writeText(bytes, 0, text);
  return bytes;
}
