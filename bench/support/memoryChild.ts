// One side of bench/input-memory.bench.ts, in a process of its own. Prints the
// process's peak resident memory and what became of the input, as JSON.
// Sides: "idle" (modules loaded, file read); "renderer-ours" / "renderer-peer":
// the file handed to pdf.js after the renderer's input screen / as the renderer
// used to; "png-ours" / "png-peer": a PNG made into a one-page PDF by images to
// PDF / by the PDF library's own PNG embedding, which images to PDF used before;
// "tiff-ours" / "tiff-peer": an 8-bit RGB TIFF made into a PDF by images to PDF / by
// decoding it to RGBA first and splitting the planes, as images to PDF did before;
// "tiff-decoded": a Deflate TIFF decoded whole and its samples deflated again,
// as images to PDF did before it carried Deflate strips over compressed.
import { readFileSync } from 'node:fs';
import { PDFDocument } from 'pdf-lib';
import * as UTIF from 'utif2';
import { createPdfFromImages } from '../../web/lib/engine/imagesToPdf';
import { planesFromRgba } from '../../web/lib/engine/tiff';
import { pdfInputRefusal } from '../../web/lib/engine/input';

const [side, path] = process.argv.slice(-2);

async function openInRenderer(bytes: Uint8Array, screened: boolean): Promise<string> {
  const pdfjs = await import('pdfjs-dist/legacy/build/pdf.mjs');
  const refusal = screened ? await pdfInputRefusal(bytes) : null;
  if (refusal) return `refused: ${refusal}`;
  try {
    const document = await pdfjs.getDocument({ data: bytes, verbosity: 0 }).promise;
    const pages = document.numPages;
    await document.destroy();
    return `opened, ${pages} pages`;
  } catch (error) {
    return `renderer failed: ${(error as Error).message}`;
  }
}

async function pngWithLibrary(bytes: Uint8Array): Promise<string> {
  const doc = await PDFDocument.create();
  const image = await doc.embedPng(bytes);
  doc.addPage([image.width, image.height]).drawImage(image, { x: 0, y: 0, width: image.width, height: image.height });
  return `PDF of ${(await doc.save({ useObjectStreams: true })).length} bytes`;
}

async function tiffThroughRgba(bytes: Uint8Array): Promise<string> {
  const buffer = bytes.slice().buffer;
  const [ifd] = UTIF.decode(buffer);
  UTIF.decodeImage(buffer, ifd);
  const planes = planesFromRgba(UTIF.toRGBA8(ifd), ifd.width * ifd.height);
  const doc = await PDFDocument.create();
  const image = doc.context.register(
    doc.context.flateStream(planes.samples, { Type: 'XObject', Subtype: 'Image', Width: ifd.width, Height: ifd.height, BitsPerComponent: 8, ColorSpace: planes.colorSpace }),
  );
  doc.addPage([ifd.width, ifd.height]).node.newXObject('Image', image);
  return `PDF of ${(await doc.save({ useObjectStreams: true })).length} bytes`;
}

async function tiffDecodedWhole(bytes: Uint8Array): Promise<string> {
  const buffer = bytes.slice().buffer;
  const [ifd] = UTIF.decode(buffer);
  UTIF.decodeImage(buffer, ifd);
  const samples = (ifd.data as Uint8Array).subarray(0, ifd.width * ifd.height * 3);
  const doc = await PDFDocument.create();
  const image = doc.context.register(
    doc.context.flateStream(samples, { Type: 'XObject', Subtype: 'Image', Width: ifd.width, Height: ifd.height, BitsPerComponent: 8, ColorSpace: 'DeviceRGB' }),
  );
  doc.addPage([ifd.width, ifd.height]).node.newXObject('Image', image);
  return `PDF of ${(await doc.save({ useObjectStreams: true })).length} bytes`;
}

async function main(): Promise<string> {
  const bytes = new Uint8Array(readFileSync(path));
  switch (side) {
    case 'renderer-ours':
    case 'renderer-peer':
      return openInRenderer(bytes, side === 'renderer-ours');
    case 'png-ours':
    case 'tiff-ours':
      return `PDF of ${(await createPdfFromImages([bytes])).data.length} bytes`;
    case 'tiff-peer':
      return tiffThroughRgba(bytes);
    case 'tiff-decoded':
      return tiffDecodedWhole(bytes);
    case 'png-peer':
      return pngWithLibrary(bytes);
    default:
      await import('pdfjs-dist/legacy/build/pdf.mjs');
      return 'idle';
  }
}

main().then((outcome) => {
  console.log(JSON.stringify({ outcome, maxRssKiB: process.resourceUsage().maxRSS }));
});
