// Builds small PDFs whose pages each show one image XObject made from a raw
// dictionary and data, and reads the images of a result back by their /Name.
import { deflateSync } from 'node:zlib';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import {
  PDFDict,
  PDFDocument,
  PDFName,
  PDFRawStream,
  PDFStream,
  concatTransformationMatrix,
  drawObject,
  popGraphicsState,
  pushGraphicsState,
  type PDFContext,
} from 'pdf-lib';

export type ImageBuilder = (context: PDFContext) => { dict: Record<string, unknown>; data: Uint8Array };

export interface PageImage {
  name: string;
  build: ImageBuilder;
}

/** One page per image, each drawn over the whole page; answers the saved bytes. */
export async function buildImagePdf(images: PageImage[]): Promise<Uint8Array> {
  const doc = await PDFDocument.create();
  const context = doc.context;
  for (const image of images) {
    const { dict, data } = image.build(context);
    const stream = PDFRawStream.of(
      context.obj({ Type: 'XObject', Subtype: 'Image', Name: image.name, ...dict } as never) as unknown as PDFDict,
      data,
    );
    const ref = context.register(stream);
    const page = doc.addPage([300, 200]);
    const name = page.node.newXObject('Im', ref);
    page.pushOperators(pushGraphicsState(), concatTransformationMatrix(300, 0, 0, 200, 0, 0), drawObject(name), popGraphicsState());
  }
  return doc.save({ useObjectStreams: true });
}

export interface StoredImage {
  dict: PDFDict;
  contents: Uint8Array;
  filter: string;
  width: number;
  height: number;
}

/** The image XObjects of a PDF, keyed by their /Name. */
export async function imagesByName(bytes: Uint8Array): Promise<Map<string, StoredImage>> {
  const doc = await PDFDocument.load(bytes, { updateMetadata: false });
  const images = new Map<string, StoredImage>();
  for (const [, object] of doc.context.enumerateIndirectObjects()) {
    if (!(object instanceof PDFRawStream)) continue;
    if (object.dict.get(PDFName.of('Subtype')) !== PDFName.of('Image')) continue;
    const name = object.dict.get(PDFName.of('Name'));
    if (!(name instanceof PDFName)) continue;
    images.set(name.decodeText(), {
      dict: object.dict,
      contents: object.contents,
      filter: String(object.dict.get(PDFName.of('Filter'))),
      width: Number(String(object.dict.get(PDFName.of('Width')))),
      height: Number(String(object.dict.get(PDFName.of('Height')))),
    });
  }
  return images;
}

export const deflate = (data: Uint8Array): Uint8Array => new Uint8Array(deflateSync(data));

/**
 * Samples of width × height pixels with `channels` bytes each: a smooth
 * gradient with grain, like a photo or a scan (Flate does not shrink it
 * below what JPEG makes of it).
 */
export function gradientSamples(width: number, height: number, channels: number): Uint8Array {
  const out = new Uint8Array(width * height * channels);
  let seed = 11;
  for (let y = 0; y < height; y++)
    for (let x = 0; x < width; x++)
      for (let c = 0; c < channels; c++) {
        seed = (Math.imul(seed, 1103515245) + 12345) & 0x7fffffff;
        const grain = ((seed >> 16) % 41) - 20;
        const smooth = 128 + 90 * Math.sin((x + c * 17) / 9) * Math.cos((y - c * 5) / 7);
        out[(y * width + x) * channels + c] = Math.max(0, Math.min(255, Math.round(smooth + grain)));
      }
  return out;
}

/** Grainy samples around one colour: the colour's mean survives JPEG, and JPEG is smaller than Flate. */
export function grainySamples(width: number, height: number, color: number[]): Uint8Array {
  const out = new Uint8Array(width * height * color.length);
  let seed = 5;
  for (let i = 0; i < out.length; i++) {
    seed = (Math.imul(seed, 1103515245) + 12345) & 0x7fffffff;
    const grain = ((seed >> 16) % 41) - 20;
    out[i] = Math.max(0, Math.min(255, color[i % color.length] + grain));
  }
  return out;
}

/** 8-bit samples with one colour everywhere. */
export function solidSamples(width: number, height: number, rgb: number[]): Uint8Array {
  const out = new Uint8Array(width * height * rgb.length);
  for (let i = 0; i < out.length; i++) out[i] = rgb[i % rgb.length];
  return out;
}

/** Flate RGB image dictionary entries and data. */
export function flateRgb(width: number, height: number, samples = gradientSamples(width, height, 3)): ImageBuilder {
  return () => ({
    dict: { Width: width, Height: height, ColorSpace: 'DeviceRGB', BitsPerComponent: 8, Filter: 'FlateDecode' },
    data: deflate(samples),
  });
}

/** An ICC-based colour space with `n` components (the profile body is never read here). */
export function iccSpace(context: PDFContext, n: number): unknown {
  const profile = context.register(context.stream(new Uint8Array(16), { N: n }));
  return [PDFName.of('ICCBased'), profile];
}

/** Runs `qpdf --check` on the bytes; answers its exit status and output. */
export function qpdfCheck(bytes: Uint8Array): { status: number; output: string } {
  const dir = mkdtempSync(join(tmpdir(), 'orvane-qpdf-'));
  try {
    const file = join(dir, 'out.pdf');
    writeFileSync(file, bytes);
    try {
      return { status: 0, output: execFileSync('qpdf', ['--check', file], { encoding: 'utf8' }) };
    } catch (error) {
      const e = error as { status?: number; stdout?: string; stderr?: string };
      return { status: e.status ?? -1, output: `${e.stdout ?? ''}${e.stderr ?? ''}` };
    }
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
}

export function isStream(value: unknown): value is PDFStream {
  return value instanceof PDFStream;
}
