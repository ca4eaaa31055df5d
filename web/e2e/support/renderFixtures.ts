// Small PDFs for the rendering tests and the rendering benchmark, made on the fly.
import { readFileSync } from 'node:fs';
import { deflateSync } from 'node:zlib';
import { PDFDocument, PDFName, StandardFonts, rgb, type PDFPage, type PDFRef } from 'pdf-lib';

export const FIXTURES_DIR = new URL('../../tests/fixtures/', import.meta.url);

export function fixtureBytes(name: string): Uint8Array {
  return new Uint8Array(readFileSync(new URL(name, FIXTURES_DIR)));
}

/** `pageCount` pages (Letter unless told), each with its number in large type. */
export async function numberedPdf(pageCount: number, size: [number, number] = [612, 792]): Promise<Uint8Array> {
  const doc = await PDFDocument.create();
  const font = await doc.embedFont(StandardFonts.Helvetica);
  for (let i = 1; i <= pageCount; i++) {
    const page = doc.addPage(size);
    const type = Math.min(32, size[1] / 4);
    page.drawText(`Page ${i}`, { x: 4, y: size[1] / 2, size: type, font, color: rgb(0, 0, 0) });
  }
  return doc.save();
}

const LOREM =
  'Lorem ipsum dolor sit amet, consectetur adipiscing elit, sed do eiusmod tempor incididunt ut labore et dolore magna aliqua.';

/**
 * Letter pages with a title, a block of body text, coloured shapes and a photo
 * (a separate copy of the image per page, as a scanned or exported document has).
 */
export async function textAndImagePdf(pageCount: number): Promise<Uint8Array> {
  const photo = fixtureBytes('photo-exif-orientation-6.jpg');
  const doc = await PDFDocument.create();
  const font = await doc.embedFont(StandardFonts.TimesRoman);
  const bold = await doc.embedFont(StandardFonts.HelveticaBold);
  for (let i = 1; i <= pageCount; i++) {
    const page = doc.addPage([612, 792]);
    page.drawText(`Chapter ${i}`, { x: 72, y: 720, size: 28, font: bold, color: rgb(0.1, 0.2, 0.5) });
    for (let line = 0; line < 14; line++) {
      page.drawText(LOREM.slice(0, 60 + ((line * 7 + i) % 40)), { x: 72, y: 680 - line * 16, size: 11, font });
    }
    page.drawRectangle({ x: 72, y: 380, width: 180, height: 60, color: rgb(0.9, 0.3, 0.1) });
    page.drawEllipse({ x: 440, y: 410, xScale: 70, yScale: 30, color: rgb(0.2, 0.7, 0.3) });
    const image = await doc.embedJpg(photo);
    page.drawImage(image, { x: 72, y: 72, width: 200, height: 300 });
  }
  return doc.save();
}

function addContent(doc: PDFDocument, page: PDFPage, operators: string): void {
  const contents = doc.context.register(doc.context.stream(operators));
  page.node.set(PDFName.of('Contents'), contents);
}

/** Replaces a fresh page's resources, e.g. { ExtGState: { GS1: ref } }. */
function setResources(doc: PDFDocument, page: PDFPage, resources: Record<string, Record<string, PDFRef>>): void {
  page.node.set(PDFName.of('Resources'), doc.context.obj(resources));
}

export type MaskedPageKind = 'luminositySoftMask' | 'luminositySoftMaskWithTransfer' | 'transferFunction' | 'transferFunctionOnImage';

/**
 * One 200 × 200 page painted red through a graphics state:
 * - a luminosity soft mask painted on both halves, white on the left and 50 %
 *   grey on the right (red shows fully on the left, half on the right);
 * - the same mask with an inverting transfer function (the left hides, the right stays half);
 * - an inverting transfer function (red prints as cyan);
 * - an inverting transfer function over a red and blue image.
 */
export async function maskedPagePdf(kind: MaskedPageKind): Promise<Uint8Array> {
  const doc = await PDFDocument.create();
  const page = doc.addPage([200, 200]);
  const { context } = doc;
  const inverse = () => context.obj({ FunctionType: 2, Domain: [0, 1], C0: [1], C1: [0], N: 1 });
  let state;
  let resources: Record<string, Record<string, PDFRef>> = {};
  let content = '/GS1 gs 1 0 0 rg 0 0 200 200 re f';
  if (kind === 'luminositySoftMask' || kind === 'luminositySoftMaskWithTransfer') {
    const mask = context.register(
      context.stream('1 g 0 0 100 200 re f 0.5 g 100 0 100 200 re f', {
        Type: 'XObject',
        Subtype: 'Form',
        BBox: [0, 0, 200, 200],
        Group: { S: 'Transparency', CS: 'DeviceGray' },
      }),
    );
    const smask =
      kind === 'luminositySoftMask'
        ? { Type: 'Mask', S: 'Luminosity', G: mask }
        : { Type: 'Mask', S: 'Luminosity', G: mask, TR: inverse() };
    state = context.obj({ Type: 'ExtGState', SMask: smask });
  } else {
    state = context.obj({ Type: 'ExtGState', TR: inverse() });
    if (kind === 'transferFunctionOnImage') {
      // 2 × 1 pixels: red, blue.
      const image = context.register(
        context.stream(new Uint8Array([255, 0, 0, 0, 0, 255]), {
          Type: 'XObject',
          Subtype: 'Image',
          Width: 2,
          Height: 1,
          ColorSpace: 'DeviceRGB',
          BitsPerComponent: 8,
        }),
      );
      resources = { XObject: { Im1: image } };
      content = '/GS1 gs q 200 0 0 200 0 0 cm /Im1 Do Q';
    }
  }
  setResources(doc, page, { ...resources, ExtGState: { GS1: context.register(state) } });
  addContent(doc, page, content);
  return doc.save();
}

/**
 * Three Letter pages whose second page's content stream cannot be decoded (its
 * Flate data begins with a block of a kind that does not exist).
 */
export async function damagedPagePdf(): Promise<Uint8Array> {
  const bytes = await numberedPdf(3);
  const doc = await PDFDocument.load(bytes);
  const page = doc.getPage(1);
  const { context } = doc;
  const contents = new Uint8Array([0x78, 0x9c, 0xff, 0x13, 0x37, 0x42, 0x00, 0x99, 0x12, 0x34]);
  const broken = context.register(context.stream(contents, { Filter: 'FlateDecode' }));
  page.node.set(PDFName.of('Contents'), broken);
  return doc.save();
}

/** One page of `points` × `points` with an image whose header claims `pixels` × `pixels` (a few bytes of data). */
export async function claimedImagePdf(points: number, pixels: number): Promise<Uint8Array> {
  const doc = await PDFDocument.create();
  const page = doc.addPage([points, points]);
  const { context } = doc;
  const image = context.register(
    context.flateStream(new Uint8Array(1024), {
      Type: 'XObject',
      Subtype: 'Image',
      Width: pixels,
      Height: pixels,
      ColorSpace: 'DeviceGray',
      BitsPerComponent: 8,
    }),
  );
  setResources(doc, page, { XObject: { Im1: image } });
  addContent(doc, page, `q ${points} 0 0 ${points} 0 0 cm /Im1 Do Q`);
  return doc.save();
}

/** One 200 × 200 page filled by a red JPEG 2000 image. */
export async function jpxPagePdf(): Promise<Uint8Array> {
  const doc = await PDFDocument.create();
  const page = doc.addPage([200, 200]);
  const { context } = doc;
  const image = context.register(
    context.stream(fixtureBytes('red-16.jp2'), {
      Type: 'XObject',
      Subtype: 'Image',
      Width: 16,
      Height: 16,
      Filter: 'JPXDecode',
    }),
  );
  setResources(doc, page, { XObject: { Im1: image } });
  addContent(doc, page, 'q 200 0 0 200 0 0 cm /Im1 Do Q');
  return doc.save();
}

/**
 * One `points` × `points` page filled by a red `pixels` × `pixels` RGB image:
 * its samples deflated twice (Flate over Flate), so tens of millions of
 * pixels of one colour take a few KB.
 */
export async function solidImagePdf(points: number, pixels: number): Promise<Uint8Array> {
  const samples = Buffer.alloc(pixels * pixels * 3);
  for (let at = 0; at < samples.length; at += 3) samples[at] = 255;
  const twice = new Uint8Array(deflateSync(deflateSync(samples, { level: 9 }), { level: 9 }));
  const doc = await PDFDocument.create();
  const page = doc.addPage([points, points]);
  const { context } = doc;
  const image = context.register(
    context.stream(twice, {
      Type: 'XObject',
      Subtype: 'Image',
      Width: pixels,
      Height: pixels,
      ColorSpace: 'DeviceRGB',
      BitsPerComponent: 8,
      Filter: ['FlateDecode', 'FlateDecode'],
    }),
  );
  setResources(doc, page, { XObject: { Im1: image } });
  addContent(doc, page, `q ${points} 0 0 ${points} 0 0 cm /Im1 Do Q`);
  return doc.save();
}
