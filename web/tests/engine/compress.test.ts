import { describe, expect, test, vi } from 'vitest';
import { readFileSync } from 'node:fs';
import { deflateSync } from 'node:zlib';
import { PDFArray, PDFDict, PDFDocument, PDFHexString, PDFName, type PDFContext } from 'pdf-lib';
import {
  AreaScaler,
  cmykToRgba,
  compressPdf,
  hashBytes,
  INFLATE_OUTPUT_LIMIT,
  InflateLimitError,
  inflateZlib,
  readJpegInfo,
  targetPixels,
  unfilterPngPredictor,
  withoutExif,
  type JpegCodec,
} from '@/lib/engine/compress';
import jpeg from 'jpeg-js';
import { meanRgb, nodeJpegCodec, solidJpeg } from './support/jpegCodec';
import {
  buildImagePdf,
  deflate,
  flateRgb,
  gradientSamples,
  grainySamples,
  iccSpace,
  imagesByName,
  qpdfCheck,
  solidSamples,
  type ImageBuilder,
} from './support/imagePdf';

const fixture = (name: string) => new Uint8Array(readFileSync(new URL(`../fixtures/${name}`, import.meta.url)));

const jpegRgb = (width: number, height: number, extra: Record<string, unknown> = {}): ImageBuilder => () => ({
  dict: { Width: width, Height: height, ColorSpace: 'DeviceRGB', BitsPerComponent: 8, Filter: 'DCTDecode', ...extra },
  data: solidJpeg(width, height, [30, 140, 220]),
});

/** The 700 × 60 four-component (CMYK) JPEG fixture under the given colour space. */
const cmykJpeg = (colorSpace: string): ImageBuilder => () => ({
  dict: { Width: 700, Height: 60, ColorSpace: colorSpace, BitsPerComponent: 8, Filter: 'DCTDecode' },
  data: fixture('cmyk-700x60.jpg'),
});

const flate = (
  width: number,
  height: number,
  dict: Record<string, unknown>,
  samples: Uint8Array,
): ImageBuilder => () => ({
  dict: { Width: width, Height: height, BitsPerComponent: 8, Filter: 'FlateDecode', ...dict },
  data: deflate(samples),
});

/** PNG-filtered rows: each row gets the given filter type (cycled). */
function pngFilter(samples: Uint8Array, width: number, height: number, c: number, types: number[]): Uint8Array {
  const rowLength = width * c;
  const out = new Uint8Array(height * (rowLength + 1));
  for (let y = 0; y < height; y++) {
    const type = types[y % types.length];
    out[y * (rowLength + 1)] = type;
    for (let i = 0; i < rowLength; i++) {
      const cur = samples[y * rowLength + i];
      const left = i >= c ? samples[y * rowLength + i - c] : 0;
      const up = y > 0 ? samples[(y - 1) * rowLength + i] : 0;
      const upLeft = y > 0 && i >= c ? samples[(y - 1) * rowLength + i - c] : 0;
      const p = left + up - upLeft;
      const [pa, pb, pc] = [Math.abs(p - left), Math.abs(p - up), Math.abs(p - upLeft)];
      const paeth = pa <= pb && pa <= pc ? left : pb <= pc ? up : upLeft;
      const predicted = [0, left, up, Math.floor((left + up) / 2), paeth][type] ?? 0;
      out[y * (rowLength + 1) + 1 + i] = (cur - predicted) & 0xff;
    }
  }
  return out;
}

async function compressWith(bytes: Uint8Array, dpi: number, codec: JpegCodec = nodeJpegCodec()) {
  return compressPdf(bytes, { downscaleImages: true, downscaleImagesDpi: dpi }, { codec });
}

// JPEG encoding in plain JavaScript is slow on a loaded machine: generous time limits.
describe('image re-encoding: which images qualify', () => {
  const grayMask = (context: PDFContext) =>
    context.register(
      context.flateStream(solidSamples(40, 30, [200]), {
        Type: 'XObject',
        Subtype: 'Image',
        Name: 'the-soft-mask',
        Width: 40,
        Height: 30,
        ColorSpace: 'DeviceGray',
        BitsPerComponent: 8,
      }),
    );
  const rgb60x40 = gradientSamples(60, 40, 3);

  // kept: stored data and filter unchanged; otherwise the new pixel size.
  // inspect: the image to look at when it is not the page's own.
  const cases: {
    name: string;
    dpi: number;
    build: ImageBuilder;
    expected: 'kept' | [number, number];
    counted?: boolean;
    inspect?: string;
    /** Images reported as left, when any. */
    left?: { reason: string; count: number }[];
    /** Colour space of the JPEG replacement, when it is not the stored one. */
    space?: string;
  }[] = [
    { name: 'JPEG 1300x900 at 150 dpi is small enough', dpi: 150, build: jpegRgb(1300, 900), expected: 'kept' },
    { name: 'JPEG 1400x1000 at 150 dpi', dpi: 150, build: jpegRgb(1400, 1000), expected: [1241, 886] },
    { name: 'JPEG 700x60 at 72 dpi', dpi: 72, build: jpegRgb(700, 60), expected: [595, 51] },
    { name: 'Flate RGB 300x200 at 72 dpi is never enlarged', dpi: 72, build: flateRgb(300, 200), expected: [300, 200], counted: true },
    { name: 'Flate RGB 1300x20 at 150 dpi', dpi: 150, build: flateRgb(1300, 20), expected: [1241, 19], counted: true },
    {
      name: 'Flate as a one-element filter array',
      dpi: 150,
      build: flate(60, 40, { ColorSpace: 'DeviceRGB', Filter: ['FlateDecode'] }, rgb60x40),
      expected: [60, 40],
      counted: true,
    },
    {
      name: 'Flate with a PNG predictor',
      dpi: 150,
      build: () => ({
        dict: { Width: 60, Height: 40, ColorSpace: 'DeviceRGB', BitsPerComponent: 8, Filter: 'FlateDecode', DecodeParms: { Predictor: 15, Colors: 3, Columns: 60 } },
        data: deflate(pngFilter(rgb60x40, 60, 40, 3, [0, 1, 2, 3, 4])),
      }),
      expected: [60, 40],
      counted: true,
    },
    {
      name: 'Flate in a three-component ICC space',
      dpi: 150,
      build: (context) => flate(60, 40, { ColorSpace: iccSpace(context, 3) }, rgb60x40)(context),
      expected: [60, 40],
      counted: true,
    },
    {
      name: 'Flate with a TIFF predictor (2)',
      dpi: 150,
      build: flate(60, 40, { ColorSpace: 'DeviceRGB', DecodeParms: { Predictor: 2, Colors: 3, Columns: 60 } }, rgb60x40),
      expected: 'kept',
    },
    {
      name: 'Flate 1-bit',
      dpi: 150,
      build: () => ({
        dict: { Width: 64, Height: 8, ColorSpace: 'DeviceGray', BitsPerComponent: 1, Filter: 'FlateDecode' },
        data: deflate(new Uint8Array(64)),
      }),
      expected: 'kept',
    },
    {
      name: 'Flate gray becomes an RGB JPEG',
      dpi: 150,
      build: flate(60, 40, { ColorSpace: 'DeviceGray' }, gradientSamples(60, 40, 1)),
      expected: [60, 40],
      counted: true,
      space: '/DeviceRGB',
    },
    {
      name: 'Flate gray 1300x20 at 150 dpi with a PNG predictor',
      dpi: 150,
      build: () => ({
        dict: { Width: 1300, Height: 20, ColorSpace: 'DeviceGray', BitsPerComponent: 8, Filter: 'FlateDecode', DecodeParms: { Predictor: 15, Columns: 1300 } },
        data: deflate(pngFilter(gradientSamples(1300, 20, 1), 1300, 20, 1, [1, 2, 4])),
      }),
      expected: [1241, 19],
      counted: true,
      space: '/DeviceRGB',
    },
    {
      name: 'Flate gray holding only black and white stays',
      dpi: 150,
      build: flate(60, 40, { ColorSpace: 'DeviceGray' }, gradientSamples(60, 40, 1).map((v) => (v > 128 ? 255 : 0))),
      expected: 'kept',
    },
    { name: 'Flate gray with a /Decode array', dpi: 150, build: flate(60, 40, { ColorSpace: 'DeviceGray', Decode: [1, 0] }, gradientSamples(60, 40, 1)), expected: 'kept' },
    {
      name: 'Flate gray as a stencil mask',
      dpi: 150,
      build: flate(60, 40, { ImageMask: true }, gradientSamples(60, 40, 1)),
      expected: 'kept',
    },
    {
      name: 'JPEG gray (one component) 700x420 at 36 dpi becomes an RGB JPEG',
      dpi: 36,
      build: () => ({
        dict: { Width: 700, Height: 420, ColorSpace: 'DeviceGray', BitsPerComponent: 8, Filter: 'DCTDecode' },
        data: fixture('gray-700x420.jpg'),
      }),
      expected: [298, 179],
      space: '/DeviceRGB',
    },
    {
      name: 'one-component JPEG data declared DeviceRGB',
      dpi: 72,
      build: () => ({
        dict: { Width: 700, Height: 420, ColorSpace: 'DeviceRGB', BitsPerComponent: 8, Filter: 'DCTDecode' },
        data: fixture('gray-700x420.jpg'),
      }),
      expected: 'kept',
    },
    {
      name: 'Flate DeviceCMYK becomes an RGB JPEG',
      dpi: 150,
      build: flate(60, 40, { ColorSpace: 'DeviceCMYK' }, gradientSamples(60, 40, 4)),
      expected: [60, 40],
      counted: true,
      space: '/DeviceRGB',
    },
    {
      name: 'Flate in a four-component ICC space is left and reported',
      dpi: 150,
      build: (context) => flate(60, 40, { ColorSpace: iccSpace(context, 4) }, gradientSamples(60, 40, 4))(context),
      expected: 'kept',
      left: [{ reason: 'cmykProfile', count: 1 }],
    },
    {
      name: 'Flate RGB whose JPEG would be larger than its stored data stays',
      dpi: 150,
      build: flateRgb(60, 40, solidSamples(60, 40, [10, 200, 30])),
      expected: 'kept',
    },
    {
      name: 'Flate image past the pixel limit is left unread and reported',
      dpi: 150,
      build: flate(20000, 6000, { ColorSpace: 'DeviceRGB' }, new Uint8Array(16)),
      expected: 'kept',
      left: [{ reason: 'tooLarge', count: 1 }],
    },
    {
      name: 'Flate indexed',
      dpi: 150,
      build: flate(60, 40, { ColorSpace: ['Indexed', 'DeviceRGB', 1, PDFHexString.of('FF000000FF00')] }, gradientSamples(60, 40, 1).map((v) => v & 1)),
      expected: 'kept',
    },
    { name: 'Flate with a /Decode array', dpi: 150, build: flate(60, 40, { ColorSpace: 'DeviceRGB', Decode: [1, 0, 1, 0, 1, 0] }, rgb60x40), expected: 'kept' },
    { name: 'Flate with a colour-key /Mask', dpi: 150, build: flate(60, 40, { ColorSpace: 'DeviceRGB', Mask: [0, 10, 0, 10, 0, 10] }, rgb60x40), expected: 'kept' },
    {
      name: 'Flate whose /DecodeParms is a reference',
      dpi: 150,
      build: (context) => flate(60, 40, { ColorSpace: 'DeviceRGB', DecodeParms: context.register(context.obj({ Predictor: 1 })) }, rgb60x40)(context),
      expected: 'kept',
    },
    {
      name: 'filter chain FlateDecode then DCTDecode',
      dpi: 150,
      build: () => ({
        dict: { Width: 1400, Height: 1000, ColorSpace: 'DeviceRGB', BitsPerComponent: 8, Filter: ['FlateDecode', 'DCTDecode'] },
        data: deflate(solidJpeg(1400, 1000, [10, 20, 30])),
      }),
      expected: 'kept',
    },
    { name: 'CMYK JPEG at 72 dpi is left and reported', dpi: 72, build: cmykJpeg('DeviceCMYK'), expected: 'kept', left: [{ reason: 'cmykJpeg', count: 1 }] },
    { name: 'four-component JPEG data declared DeviceRGB', dpi: 72, build: cmykJpeg('DeviceRGB'), expected: 'kept' },
    {
      name: 'an RGB image serving as another image\'s /SMask',
      dpi: 150,
      build: (context) =>
        flate(60, 40, {
          ColorSpace: 'DeviceRGB',
          SMask: context.register(
            context.flateStream(rgb60x40, { Type: 'XObject', Subtype: 'Image', Name: 'rgb-mask', Width: 60, Height: 40, ColorSpace: 'DeviceRGB', BitsPerComponent: 8 }),
          ),
        }, rgb60x40)(context),
      expected: 'kept',
      counted: true,
      inspect: 'rgb-mask',
    },
    {
      name: 'image whose soft mask has /Matte (sizes must stay equal)',
      dpi: 72,
      build: (context) =>
        flate(900, 10, {
          ColorSpace: 'DeviceRGB',
          SMask: context.register(
            context.flateStream(solidSamples(900, 10, [255]), { Type: 'XObject', Subtype: 'Image', Width: 900, Height: 10, ColorSpace: 'DeviceGray', BitsPerComponent: 8, Matte: [0, 0, 0] }),
          ),
        }, gradientSamples(900, 10, 3))(context),
      expected: 'kept',
    },
    { name: 'JPEG with /ColorTransform 0', dpi: 72, build: jpegRgb(700, 60, { DecodeParms: { ColorTransform: 0 } }), expected: 'kept' },
    { name: 'JPEG with a /Decode array', dpi: 72, build: jpegRgb(700, 60, { Decode: [1, 0, 1, 0, 1, 0] }), expected: 'kept' },
    {
      name: 'soft-masked image: the image is re-encoded, its gray mask is not',
      dpi: 150,
      build: (context) => flate(60, 40, { ColorSpace: 'DeviceRGB', SMask: grayMask(context) }, rgb60x40)(context),
      expected: [60, 40],
      counted: true,
    },
  ];

  test.each(cases)('$name', async ({ name, dpi, build, expected, counted, inspect, left, space }) => {
    const input = await buildImagePdf([{ name, build }]);
    const before = (await imagesByName(input)).get(inspect ?? name)!;
    const result = await compressWith(input, dpi);
    const images = await imagesByName(result.data);
    const image = images.get(inspect ?? name)!;
    expect(image).toBeDefined();
    expect(qpdfCheck(result.data).status).toBe(0);
    expect(result.universalOptimizedCount).toBe(counted ? 1 : 0);
    expect(result.imagesLeft).toEqual(left);
    expect(String(image.dict.get(PDFName.of('ColorSpace')))).toBe(space ?? String(before.dict.get(PDFName.of('ColorSpace'))));
    if (expected === 'kept') {
      expect(image.filter).toBe(before.filter);
      expect(Buffer.from(image.contents).equals(Buffer.from(before.contents))).toBe(true);
      return;
    }
    expect(image.filter).toBe('/DCTDecode');
    expect([image.width, image.height]).toEqual(expected);
    expect(image.dict.get(PDFName.of('DecodeParms'))).toBeUndefined();
    expect(String(image.dict.get(PDFName.of('BitsPerComponent')))).toBe('8');
    expect(readJpegInfo(image.contents)).toEqual({ width: expected[0], height: expected[1], components: 3 });
    const mask = images.get('the-soft-mask');
    if (mask) {
      expect(mask.filter).toBe('/FlateDecode');
      expect(image.dict.get(PDFName.of('SMask'))).toBeDefined();
    }
  });

  test('re-encoded Flate samples show the same picture, PNG predictor undone', async () => {
    const samples = grainySamples(60, 40, [200, 40, 90]);
    const input = await buildImagePdf([
      {
        name: 'predicted',
        build: () => ({
          dict: { Width: 60, Height: 40, ColorSpace: 'DeviceRGB', BitsPerComponent: 8, Filter: 'FlateDecode', DecodeParms: { Predictor: 15 } },
          data: deflate(pngFilter(samples, 60, 40, 3, [1, 2, 3, 4])),
        }),
      },
    ]);
    const result = await compressWith(input, 150);
    const mean = meanRgb((await imagesByName(result.data)).get('predicted')!.contents);
    mean.forEach((value, i) => expect(Math.abs(value - [200, 40, 90][i])).toBeLessThan(4));
  });

  test.each([
    { space: 'DeviceGray', color: [90], shown: [90, 90, 90] },
    // Multilinear in each ink, so independent grain averages out to the mean colour's RGB.
    { space: 'DeviceCMYK', color: [200, 30, 60, 20], shown: null },
  ])('re-encoded $space samples show the same colour in RGB', async ({ space, color, shown }) => {
    let expected = shown;
    if (!expected) {
      const rgba = new Uint8ClampedArray(4);
      cmykToRgba(new Uint8Array(color), rgba, 1);
      expected = [rgba[0], rgba[1], rgba[2]];
    }
    const input = await buildImagePdf([{ name: 'grainy', build: flate(60, 40, { ColorSpace: space }, grainySamples(60, 40, color)) }]);
    const result = await compressWith(input, 150);
    const image = (await imagesByName(result.data)).get('grainy')!;
    expect(image.filter).toBe('/DCTDecode');
    meanRgb(image.contents).forEach((value, i) => expect(Math.abs(value - expected[i])).toBeLessThan(4));
  });

  test('CMYK conversion follows the renderer at the corners and between them', () => {
    const cases: [number[], number[]][] = [
      [[0, 0, 0, 0], [255, 255, 255]],
      [[255, 0, 0, 0], [0, 172, 239]],
      [[0, 0, 0, 255], [35, 31, 32]],
      // Measured with pdftoppm on the same samples.
      [[83, 103, 47, 228], [39, 28, 33]],
      [[216, 91, 132, 6], [52, 130, 129]],
      [[155, 46, 155, 37], [90, 148, 102]],
    ];
    const samples = new Uint8Array(cases.flatMap(([cmyk]) => cmyk));
    const rgba = new Uint8ClampedArray(cases.length * 4);
    cmykToRgba(samples, rgba, cases.length);
    cases.forEach(([, rgb], p) => rgb.forEach((v, ch) => expect(Math.abs(rgba[p * 4 + ch] - v)).toBeLessThanOrEqual(1)));
  });

  test('without a canvas (plain Node) nothing is re-encoded and the call still succeeds', async () => {
    const input = await buildImagePdf([{ name: 'a', build: jpegRgb(1400, 1000) }, { name: 'b', build: flateRgb(30, 20) }]);
    const result = await compressPdf(input, { downscaleImages: true });
    expect(result.universalOptimizedCount).toBe(0);
    const images = await imagesByName(result.data);
    expect(images.get('a')!.filter).toBe('/DCTDecode');
    expect([images.get('a')!.width, images.get('b')!.filter]).toEqual([1400, '/FlateDecode']);
  });
});

/**
 * Samples whose columns alternate between two levels, with a little grain (so
 * that Flate does not store them in less than a JPEG): a scaler that skips
 * columns shows one of the levels.
 */
function stripedSamples(width: number, height: number, channels: number, levels: [number, number]): Uint8Array {
  const out = new Uint8Array(width * height * channels);
  let seed = 7;
  for (let p = 0; p < width * height; p++) {
    seed = (seed * 1103515245 + 12345) & 0x7fffffff;
    out.fill(levels[(p % width) & 1] + (seed % 9) - 4, p * channels, (p + 1) * channels);
  }
  return out;
}

/**
 * Area averaging by brute force: each source pixel cut into outWidth × outHeight
 * equal parts, each output pixel the plain mean of the parts it covers.
 */
function supersampled(samples: Uint8Array, w: number, h: number, c: number, ow: number, oh: number): number[] {
  const out: number[] = [];
  for (let y = 0; y < oh; y++)
    for (let x = 0; x < ow; x++)
      for (let ch = 0; ch < 3; ch++) {
        let sum = 0;
        for (let sy = y * h; sy < (y + 1) * h; sy++)
          for (let sx = x * w; sx < (x + 1) * w; sx++) sum += samples[(Math.floor(sy / oh) * w + Math.floor(sx / ow)) * c + (c === 1 ? 0 : ch)];
        out.push(sum / (w * h));
      }
  return out;
}

describe('area scaling', () => {
  test.each([
    { w: 4, h: 4, ow: 2, oh: 2, c: 1 },
    { w: 5, h: 3, ow: 3, oh: 2, c: 3 },
    { w: 7, h: 9, ow: 4, oh: 5, c: 4 },
    // Just short of half, as an A4 scan at 300 dpi brought to 150 dpi (2480 to 1241).
    { w: 41, h: 23, ow: 21, oh: 12, c: 1 },
    { w: 6, h: 6, ow: 6, oh: 6, c: 3 },
    { w: 9, h: 1, ow: 2, oh: 1, c: 3 },
  ])('$w×$h to $ow×$oh from $c channels is the mean of the covered area', ({ w, h, ow, oh, c }) => {
    const samples = grainySamples(w, h, Array.from({ length: c }, (_, i) => 60 + 50 * i));
    const gray = c === 1;
    const scaler = new AreaScaler(w, h, ow, oh, gray);
    scaler.push(samples, c as 1 | 3 | 4, h);
    const out = scaler.result();
    const expected = supersampled(samples, w, h, c, ow, oh);
    for (let p = 0; p < ow * oh; p++) {
      for (let ch = 0; ch < 3; ch++) expect(Math.abs(out[p * 4 + ch] - expected[p * 3 + ch])).toBeLessThanOrEqual(0.5 + 1e-3);
      expect(out[p * 4 + 3]).toBe(255);
    }
  });

  test('rows pushed in strips of any size give the same pixels', () => {
    const samples = grainySamples(37, 29, [90, 160, 30, 255]);
    const scaled = (strip: number) => {
      const scaler = new AreaScaler(37, 29, 15, 11);
      for (let y = 0; y < 29; y += strip) scaler.push(samples.subarray(y * 37 * 4), 4, Math.min(strip, 29 - y));
      return Array.from(scaler.result());
    };
    const whole = scaled(29);
    for (const strip of [1, 3, 8]) expect(scaled(strip)).toEqual(whole);
  });

  test('gray reads the first channel only; one sample per pixel is refused for colour; enlarging is refused', () => {
    const rgba = new Uint8Array([10, 200, 200, 255, 30, 0, 0, 255]);
    const gray = new AreaScaler(2, 1, 1, 1, true);
    gray.push(rgba, 4, 1);
    expect(Array.from(gray.result())).toEqual([20, 20, 20, 255]);
    expect(() => new AreaScaler(2, 1, 1, 1).push(new Uint8Array(2), 1, 1)).toThrow(RangeError);
    expect(() => new AreaScaler(2, 2, 3, 2)).toThrow(RangeError);
  });
});

describe('re-encoded images are averaged, not sampled', () => {
  // Columns alternating 40 and 220, halved at 36 dpi (596 → 298): every output pixel covers one of each.
  const cases: { name: string; build: ImageBuilder }[] = [
    { name: 'Flate gray', build: flate(596, 40, { ColorSpace: 'DeviceGray' }, stripedSamples(596, 40, 1, [40, 220])) },
    {
      name: 'JPEG RGB',
      build: () => ({
        dict: { Width: 596, Height: 40, ColorSpace: 'DeviceRGB', BitsPerComponent: 8, Filter: 'DCTDecode' },
        data: new Uint8Array(jpeg.encode({ data: stripedSamples(596, 40, 4, [40, 220]), width: 596, height: 40 }, 100).data),
      }),
    },
  ];

  test.each(cases)('$name: fine stripes come out as their mean gray', async ({ name, build }) => {
    const result = await compressWith(await buildImagePdf([{ name, build }]), 36);
    const image = (await imagesByName(result.data)).get(name)!;
    expect([image.width, image.height]).toEqual([298, 20]);
    const pixels = jpeg.decode(image.contents, { useTArray: true, formatAsRGBA: true }).data;
    let worst = 0;
    for (let i = 0; i < pixels.length; i += 4) worst = Math.max(worst, Math.abs(pixels[i] - 130));
    expect(worst).toBeLessThan(12);
  });
});

describe('identical-image cache', () => {
  test('two objects with the same JPEG data are encoded once and stay two objects', async () => {
    const jpeg = solidJpeg(1400, 1000, [120, 60, 30]);
    const same: ImageBuilder = () => ({
      dict: { Width: 1400, Height: 1000, ColorSpace: 'DeviceRGB', BitsPerComponent: 8, Filter: 'DCTDecode' },
      data: jpeg,
    });
    const codec = nodeJpegCodec();
    const result = await compressWith(await buildImagePdf([{ name: 'one', build: same }, { name: 'two', build: same }]), 150, codec);
    expect(codec.encodes).toHaveLength(1);
    const images = await imagesByName(result.data);
    expect(images.size).toBe(2);
    expect(Buffer.from(images.get('one')!.contents).equals(Buffer.from(images.get('two')!.contents))).toBe(true);
    expect([images.get('two')!.width, images.get('two')!.height]).toEqual([1241, 886]);
    expect(result.universalOptimizedCount).toBe(0);
  });

  test('identical samples of a different shape are not taken from the cache', async () => {
    const samples = gradientSamples(60, 20, 3);
    const codec = nodeJpegCodec();
    const result = await compressWith(
      await buildImagePdf([
        { name: 'wide', build: flateRgb(60, 20, samples) },
        { name: 'tall', build: flateRgb(20, 60, samples) },
        { name: 'wide-again', build: flateRgb(60, 20, samples) },
      ]),
      150,
      codec,
    );
    const images = await imagesByName(result.data);
    expect(codec.encodes).toHaveLength(2);
    expect([images.get('tall')!.width, images.get('tall')!.height]).toEqual([20, 60]);
    expect([images.get('wide-again')!.width, images.get('wide-again')!.height]).toEqual([60, 20]);
    expect(result.universalOptimizedCount).toBe(3);
  });

  test('the same samples stored with different compression are encoded once', async () => {
    const samples = gradientSamples(40, 30, 3);
    const stored = (level: number): ImageBuilder => () => ({
      dict: { Width: 40, Height: 30, ColorSpace: 'DeviceRGB', BitsPerComponent: 8, Filter: 'FlateDecode' },
      data: new Uint8Array(deflateSync(samples, { level })),
    });
    expect(Buffer.from(stored(1)(null as never).data).equals(Buffer.from(stored(9)(null as never).data))).toBe(false);
    const codec = nodeJpegCodec();
    const result = await compressWith(await buildImagePdf([{ name: 'fast', build: stored(1) }, { name: 'best', build: stored(9) }]), 150, codec);
    expect(codec.encodes).toHaveLength(1);
    expect(result.universalOptimizedCount).toBe(2);
  });

  test('a hash collision is confirmed byte for byte', async () => {
    const a = solidSamples(20, 10, [128, 128, 128]);
    const b = a.slice();
    // 0·31 + 31 and 1·31 + 0 reach the same hash state.
    a.set([0, 31], 0);
    b.set([1, 0], 0);
    expect(hashBytes(a)).toBe(hashBytes(b));
    const codec = nodeJpegCodec();
    await compressWith(await buildImagePdf([{ name: 'a', build: flateRgb(20, 10, a) }, { name: 'b', build: flateRgb(20, 10, b) }]), 150, codec);
    expect(codec.encodes).toHaveLength(2);
  });
});

describe('metadata and annotations', () => {
  test('preserveMetadata false leaves no /Info in the trailer and no /Metadata in the catalog', async () => {
    const result = await compressPdf(fixture('annotations-links-outline-xmp.pdf'), { preserveMetadata: false });
    const doc = await PDFDocument.load(result.data, { updateMetadata: false });
    expect(doc.context.trailerInfo.Info).toBeUndefined();
    expect(doc.catalog.get(PDFName.of('Metadata'))).toBeUndefined();
    const text = Buffer.from(result.data).toString('latin1');
    expect(text).not.toContain('/Info');
    const xmp = doc.context
      .enumerateIndirectObjects()
      .filter(([, o]) => 'dict' in o && (o as { dict: PDFDict }).dict.get(PDFName.of('Type')) === PDFName.of('Metadata'));
    expect(xmp).toHaveLength(0);
    expect(result.universalOptimizedCount).toBe(0);
    expect(qpdfCheck(result.data).status).toBe(0);
  });

  test('with every flag off the document is saved anew and stamped by the library', async () => {
    const input = fixture('annotations-links-outline-xmp.pdf');
    const result = await compressPdf(input, {});
    const doc = await PDFDocument.load(result.data, { updateMetadata: false });
    expect(doc.getProducer()).toMatch(/pdf-lib/);
    expect(doc.catalog.get(PDFName.of('Metadata'))).toBeDefined();
    expect(doc.getPages()[0].node.get(PDFName.of('Annots'))).toBeInstanceOf(PDFArray);
    expect(result).toMatchObject({ originalSize: input.byteLength, processedSize: result.data.byteLength, universalOptimizedCount: 0 });
    expect(result.compressionRatio).toBeCloseTo(result.data.byteLength / input.byteLength, 12);
    expect(result.processingTimeMs).toBeGreaterThan(0);
    expect(Buffer.from(result.data).toString('latin1')).toContain('/ObjStm');
  });

  test('stripAnnotations removes every page\'s /Annots', async () => {
    const result = await compressPdf(fixture('annotations-links-outline-xmp.pdf'), { stripAnnotations: true });
    const doc = await PDFDocument.load(result.data, { updateMetadata: false });
    expect(doc.getPageCount()).toBe(4);
    for (const page of doc.getPages()) expect(page.node.get(PDFName.of('Annots'))).toBeUndefined();
    expect(qpdfCheck(result.data).status).toBe(0);
  });

  test('levels "high" and "low" write the same bytes', async () => {
    const input = fixture('annotations-links-outline-xmp.pdf');
    const options = { preserveMetadata: false, stripAnnotations: true };
    const high = await compressPdf(input, { ...options, compressionLevel: 'high' });
    const low = await compressPdf(input, { ...options, compressionLevel: 'low' });
    expect(Buffer.from(high.data).equals(Buffer.from(low.data))).toBe(true);
  });
});

describe('the compression result and failures', () => {
  test('a pdfTeX file (objects packed 100 to a stream at level 9) comes out smaller with the default options', async () => {
    const input = fixture('pdftex-hyperref-links.pdf');
    const result = await compressPdf(input, { compressionLevel: 'medium', preserveMetadata: false, downscaleImages: true }, { codec: null });
    expect(result.processedSize).toBeLessThan(result.originalSize);
    expect(result.notSmaller).toBeUndefined();
    expect(qpdfCheck(result.data).status).toBe(0);
    const [before, after] = await Promise.all([input, result.data].map((b) => PDFDocument.load(b, { updateMetadata: false })));
    expect(after.getPageCount()).toBe(before.getPageCount());
    // Links survive: the same number of annotations on every page.
    const annots = (doc: PDFDocument) => doc.getPages().map((p) => (p.node.Annots()?.size() ?? 0));
    expect(annots(after)).toEqual(annots(before));
  });

  test.each([
    ['empty input', new Uint8Array(0)],
    ['not a PDF', new TextEncoder().encode('hello, not a pdf')],
  ])('%s fails with the compress prefix after its console line', async (_label, bytes) => {
    const log = vi.spyOn(console, 'error').mockImplementation(() => {});
    await expect(compressPdf(bytes, {})).rejects.toThrow(/^Failed to compress PDF: ./);
    expect(log).toHaveBeenCalledWith('Error compressing PDF:', expect.anything());
    log.mockRestore();
  });

  test('a blob input is read like a file', async () => {
    const bytes = fixture('annotations-links-outline-xmp.pdf');
    const result = await compressPdf(new Blob([bytes]), {});
    expect(result.originalSize).toBe(bytes.byteLength);
  });
});

describe('sample helpers', () => {
  test('hashBytes: "abc" is 22ci; a negative state keeps its sign', () => {
    expect(hashBytes(new TextEncoder().encode('abc'))).toBe('22ci');
    expect(hashBytes(new Uint8Array(0))).toBe('0');
    const negative = hashBytes(new Uint8Array(8).fill(255));
    expect(negative.startsWith('-')).toBe(true);
  });

  test('inflate reads into one buffer: the whole stream, or only the bytes asked for', async () => {
    const data = gradientSamples(300, 200, 3);
    expect(await inflateZlib(deflate(data))).toEqual(data);
    // An image needs width × height × channels bytes: reading stops there, however much more the stream holds.
    const bomb = deflate(new Uint8Array(64 * 1024 * 1024));
    const needed = await inflateZlib(bomb, { expectedSize: 1000 });
    expect(needed).toEqual(new Uint8Array(1000));
    // Data that end early answer what there is.
    expect(await inflateZlib(deflate(data.subarray(0, 500)), { expectedSize: 1000 })).toEqual(data.subarray(0, 500));
    expect(await inflateZlib(new Uint8Array([1, 2, 3, 4]))).toBeNull();
  });

  test('inflate without a known size fails plainly past its limit', async () => {
    const bomb = deflate(new Uint8Array(4 * 1024 * 1024));
    await expect(inflateZlib(bomb, { limit: 2 * 1024 * 1024 })).rejects.toThrow(
      new InflateLimitError(2 * 1024 * 1024),
    );
    expect(new InflateLimitError(INFLATE_OUTPUT_LIMIT).message).toBe(
      'a compressed stream unpacks to more than 512 MB, the most one stream may take',
    );
  });

  test('target size is round(8.27 × dpi)', () => {
    expect([targetPixels(150), targetPixels(72), targetPixels(300), targetPixels(0)]).toEqual([1241, 595, 2481, 0]);
  });

  test.each([0, 1, 2, 3, 4, 9])('PNG filter type %i is undone', (type) => {
    const samples = gradientSamples(17, 6, 3);
    expect(unfilterPngPredictor(pngFilter(samples, 17, 6, 3, [type === 9 ? 0 : type]), 17, 6, 3)).toEqual(samples);
  });

  test('PNG rows missing from the data come out black', () => {
    const samples = solidSamples(5, 4, [9, 8, 7]);
    const filtered = pngFilter(samples, 5, 4, 3, [0]);
    const out = unfilterPngPredictor(filtered.subarray(0, 2 * 16 + 7), 5, 4, 3);
    expect(Array.from(out.subarray(0, 30))).toEqual(Array.from(samples.subarray(0, 30)));
    expect(out.subarray(30).every((v) => v === 0)).toBe(true);
  });

  test('EXIF segments are removed before decoding and the frame header still reads', () => {
    const photo = fixture('photo-exif-orientation-6.jpg');
    const stripped = withoutExif(photo);
    expect(stripped.length).toBeLessThan(photo.length);
    expect(Buffer.from(stripped).includes(Buffer.from('Exif\0\0', 'latin1'))).toBe(false);
    expect(readJpegInfo(stripped)).toEqual(readJpegInfo(photo));
    expect(readJpegInfo(photo)).toEqual({ width: 800, height: 1200, components: 3 });
    expect(readJpegInfo(new Uint8Array([1, 2, 3, 4]))).toBeNull();
  });

  test('a decoder that still turns the photo is caught: the image is left as stored', async () => {
    const turning: JpegCodec = {
      ...nodeJpegCodec(),
      async decodeJpeg(bytes) {
        const info = readJpegInfo(bytes)!;
        return { width: info.height, height: info.width, async readRows() {} };
      },
    };
    const photo = fixture('photo-exif-orientation-6.jpg');
    const input = await buildImagePdf([
      { name: 'photo', build: () => ({ dict: { Width: 800, Height: 1200, ColorSpace: 'DeviceRGB', BitsPerComponent: 8, Filter: 'DCTDecode' }, data: photo }) },
    ]);
    const result = await compressWith(input, 72, turning);
    const image = (await imagesByName(result.data)).get('photo')!;
    expect(Buffer.from(image.contents).equals(Buffer.from(photo))).toBe(true);
    const reencoded = (await imagesByName((await compressWith(input, 72)).data)).get('photo')!;
    expect([reencoded.width, reencoded.height]).toEqual([397, 595]);
  });

  test('a codec that scales JPEG data itself gets them without EXIF and the target size; its failure leaves the image', async () => {
    const photo = fixture('photo-exif-orientation-6.jpg');
    const input = await buildImagePdf([
      { name: 'photo', build: () => ({ dict: { Width: 800, Height: 1200, ColorSpace: 'DeviceRGB', BitsPerComponent: 8, Filter: 'DCTDecode' }, data: photo }) },
    ]);
    const asked: { exif: boolean; source: unknown; width: number; height: number; quality: number }[] = [];
    const scaling = (fail: boolean): JpegCodec => ({
      ...nodeJpegCodec(),
      async decodeJpeg() {
        throw new Error('pixels must not be read when the codec scales');
      },
      async scaleJpeg(bytes, source, width, height, quality) {
        asked.push({ exif: Buffer.from(bytes).includes(Buffer.from('Exif\0\0', 'latin1')), source, width, height, quality });
        if (fail) throw new Error('decoder gave up');
        return solidJpeg(width, height, [200, 40, 40]);
      },
    });

    const scaled = (await imagesByName((await compressWith(input, 72, scaling(false))).data)).get('photo')!;
    expect([scaled.width, scaled.height]).toEqual([397, 595]);
    expect(Buffer.from(scaled.contents).equals(Buffer.from(solidJpeg(397, 595, [200, 40, 40])))).toBe(true);
    const kept = (await imagesByName((await compressWith(input, 72, scaling(true))).data)).get('photo')!;
    expect(Buffer.from(kept.contents).equals(Buffer.from(photo))).toBe(true);
    expect(asked).toHaveLength(2);
    for (const call of asked) expect(call).toMatchObject({ exif: false, source: { width: 800, height: 1200 }, width: 397, height: 595 });
  });
});
