// Compression's lossless steps (streams deflated again, identical objects
// written once, unreferenced objects dropped, compact object writing) on files
// from real producers, and the rule that a file is never handed back larger.
import { describe, expect, test } from 'vitest';
import { deflateSync, inflateSync } from 'node:zlib';
import { PDFArray, PDFContext, PDFDict, PDFDocument, PDFHexString, PDFName, PDFObjectParser, PDFRawStream, PDFRef, PDFString } from 'pdf-lib';
import { compressPdf, tidyDocument, type TidyReport } from '@/lib/engine/compress';
import { compactText } from '@/lib/engine/compress/serialize';
import { checkPdf, fixture, renderedPages as rendered } from './helpers';
import { writePdf, streamObject } from './support/handMadePdf';
import { nodeJpegCodec, solidJpeg } from './support/jpegCodec';

const load = (bytes: Uint8Array) => PDFDocument.load(bytes, { updateMetadata: false });

describe('lossless steps on files from real producers', () => {
  test.each<[string, string, keyof TidyReport]>([
    ['groff-plain-content.pdf', 'groff (gropdf) writes its content stream without a filter', 'redeflated'],
    ['qpdf-merged-groff-fonts.pdf', 'two groff pages put together by qpdf carry the same fonts twice', 'merged'],
    ['qpdf-preserved-unreferenced.pdf', 'qpdf kept the objects of pages it left out', 'dropped'],
    ['pdftex-hyperref-links.pdf', 'pdfTeX embeds a Type 1 font, written again as CFF', 'fonts'],
  ])('%s: %s (%s)', async (name, _why, step) => {
    const input = fixture(name);
    const report = tidyDocument(await load(input));
    expect(report[step]).toBeGreaterThan(0);

    const result = await compressPdf(input, {}, { codec: null });
    expect(result.processedSize).toBeLessThan(input.byteLength);
    expect(result.notSmaller).toBeUndefined();
    checkPdf(result.data);
    const [before, after] = [rendered(input), rendered(result.data)];
    expect(after.length).toBe(before.length);
    after.forEach((page, i) => expect(page.equals(before[i])).toBe(true));
  });

  test('merged fonts: each of the three fonts and descriptors written once, their one encoding once', async () => {
    const input = fixture('qpdf-merged-groff-fonts.pdf');
    const ofType = (doc: PDFDocument, type: string) =>
      doc.context.enumerateIndirectObjects().filter(([, o]) => o instanceof PDFDict && o.get(PDFName.of('Type')) === PDFName.of(type)).length;
    const before = await load(input);
    const after = await load((await compressPdf(input, {}, { codec: null })).data);
    expect(['Font', 'FontDescriptor', 'Encoding'].map((t) => ofType(before, t))).toEqual([6, 6, 6]);
    expect(['Font', 'FontDescriptor', 'Encoding'].map((t) => ofType(after, t))).toEqual([3, 3, 1]);
  });

  test('annotation objects nothing refers to any more are dropped with the page lists', async () => {
    const input = fixture('annotations-links-outline-xmp.pdf');
    const result = await compressPdf(input, { stripAnnotations: true });
    const doc = await load(result.data);
    const annots = doc.context
      .enumerateIndirectObjects()
      .filter(([, o]) => o instanceof PDFDict && o.get(PDFName.of('Subtype')) === PDFName.of('Link'));
    expect(annots).toHaveLength(0);
    // The outline is still reachable from the catalog and kept.
    expect(doc.catalog.get(PDFName.of('Outlines'))).toBeInstanceOf(PDFRef);
    checkPdf(result.data);
  });
});

/**
 * Two pages sharing one JPEG image (referenced from both), each with an
 * identical link annotation; page 1's content is deflated weakly but carries
 * /DecodeParms, page 2's content holds an inline image and is stored plain.
 */
function mustNotFirePdf(): { bytes: Uint8Array; content1: Uint8Array; content2: string } {
  const content1 = new Uint8Array(deflateSync(Buffer.from('q 200 0 0 150 10 10 cm /Im0 Do Q\n'.repeat(20)), { level: 1 }));
  const content2 = 'q 200 0 0 150 10 10 cm /Im0 Do Q\nq 40 0 0 40 250 250 cm\nBI /W 2 /H 2 /CS /G /BPC 8 ID \x00\xff\xff\x00\nEI Q\n';
  const link = '<< /Type /Annot /Subtype /Link /Rect [10 10 60 30] /Border [0 0 0] /A << /S /URI /URI (https://example.org/) >> >>';
  const jpegBytes = solidJpeg(1400, 1000, [200, 40, 40]);
  const bytes = writePdf([
    '<< /Type /Catalog /Pages 2 0 R >>',
    '<< /Type /Pages /Kids [3 0 R 4 0 R] /Count 2 >>',
    '<< /Type /Page /Parent 2 0 R /MediaBox [0 0 300 300] /Contents 5 0 R /Resources << /XObject << /Im0 7 0 R >> >> /Annots [8 0 R] >>',
    '<< /Type /Page /Parent 2 0 R /MediaBox [0 0 300 300] /Contents 6 0 R /Resources << /XObject << /Im0 7 0 R >> >> /Annots [9 0 R] >>',
    streamObject(`/Length ${content1.length} /Filter /FlateDecode /DecodeParms << /Predictor 1 >>`, content1),
    streamObject(`/Length ${content2.length}`, Buffer.from(content2, 'latin1')),
    streamObject(
      `/Type /XObject /Subtype /Image /Width 1400 /Height 1000 /ColorSpace /DeviceRGB /BitsPerComponent 8 /Filter /DCTDecode /Length ${jpegBytes.length}`,
      jpegBytes,
    ),
    link,
    link,
  ]);
  return { bytes, content1, content2 };
}

describe('where the steps must not fire', () => {
  test('parameters, a shared image, inline image data and page-bound objects stay as they are', async () => {
    const { bytes, content1, content2 } = mustNotFirePdf();
    const codec = nodeJpegCodec();
    const result = await compressPdf(bytes, { downscaleImages: true }, { codec });
    checkPdf(result.data);
    const doc = await load(result.data);
    const [page1, page2] = doc.getPages();

    // The stream with /DecodeParms keeps its stored data and its parameters.
    const stream1 = doc.context.lookup(page1.node.get(PDFName.of('Contents'))) as PDFRawStream;
    expect(Buffer.from(stream1.contents).equals(Buffer.from(content1))).toBe(true);
    expect(stream1.dict.get(PDFName.of('DecodeParms'))).toBeInstanceOf(PDFDict);

    // The inline image's samples are still in the content, byte for byte.
    const stream2 = doc.context.lookup(page2.node.get(PDFName.of('Contents'))) as PDFRawStream;
    const filter = stream2.dict.get(PDFName.of('Filter'));
    const plain = filter ? inflateSync(stream2.contents) : Buffer.from(stream2.contents);
    expect(plain.toString('latin1')).toBe(content2);

    // The shared image: re-encoded once, still one object used by both pages.
    const image = (page: typeof page1) =>
      ((page.node.get(PDFName.of('Resources')) as PDFDict).get(PDFName.of('XObject')) as PDFDict).get(PDFName.of('Im0'));
    expect(image(page1)).toBeInstanceOf(PDFRef);
    expect(image(page1)).toBe(image(page2));
    expect((doc.context.lookup(image(page1)) as PDFRawStream).dict.get(PDFName.of('Width'))?.toString()).toBe('1241');

    // Identical annotations on two pages stay two annotations.
    const annot = (page: typeof page1) => (page.node.get(PDFName.of('Annots')) as PDFArray).get(0);
    expect(annot(page1)).not.toBe(annot(page2));
    expect(rendered(result.data)).toHaveLength(2);
  });
});

describe('never larger than the input', () => {
  const tiny = (extra = '') =>
    new Uint8Array(
      Buffer.from(
        '%PDF-1.4\n1 0 obj<</Type/Catalog/Pages 2 0 R>>endobj 2 0 obj<</Type/Pages/Kids[3 0 R]/Count 1>>endobj ' +
          `3 0 obj<</Type/Page/Parent 2 0 R/MediaBox[0 0 9 9]>>endobj ${extra}\ntrailer<</Root 1 0 R/Size 5${extra ? '/Info 4 0 R' : ''}>>\n%%EOF\n`,
        'latin1',
      ),
    );

  test.each([
    ['every flag off', {}],
    ['images asked for, none in the file', { downscaleImages: true }],
    ['metadata removal asked for, none in the file', { preserveMetadata: false }],
    ['annotation removal asked for, none in the file', { stripAnnotations: true }],
  ])('not smaller (%s): the input comes back byte for byte', async (_name, options) => {
    const input = tiny();
    const result = await compressPdf(input, options, { codec: null });
    expect(Buffer.from(result.data).equals(Buffer.from(input))).toBe(true);
    expect(result.data).not.toBe(input);
    expect(result).toMatchObject({ processedSize: input.length, compressionRatio: 1, notSmaller: true, universalOptimizedCount: 0 });
  });

  test('when the requested metadata removal changed the file, the larger result is answered', async () => {
    const input = tiny('4 0 obj<</Title(x)>>endobj');
    const result = await compressPdf(input, { preserveMetadata: false }, { codec: null });
    expect(result.processedSize).toBeGreaterThan(input.length);
    expect(result.compressionRatio).toBeGreaterThan(1);
    expect(result.notSmaller).toBe(true);
    const doc = await load(result.data);
    expect(doc.context.trailerInfo.Info).toBeUndefined();
    checkPdf(result.data);
  });
});

describe('compact writing', () => {
  test('objects written without padding read back as the same objects', () => {
    const context = PDFContext.create();
    const samples = [
      context.obj({ Type: 'Page', Kids: [PDFRef.of(3), PDFRef.of(4, 1)], Count: 2, Flag: true, Nothing: null }),
      context.obj([0, -1.5, PDFName.of('A#B c'), PDFHexString.of('0aff'), PDFString.of('a (b) \\ c'), [1, [2]], {}]),
      context.obj({ '': PDFName.of(''), Empty: [], Next: PDFName.of('') }),
      context.obj([PDFName.of(''), 12, PDFName.of(''), PDFName.of('x')]),
    ];
    for (const object of samples) {
      const text = compactText(object);
      const parsed = PDFObjectParser.forBytes(Buffer.from(text, 'latin1'), context).parseObject();
      expect(parsed.toString()).toBe(object.toString());
      expect(text.length).toBeLessThan(object.toString().length);
    }
  });
});
