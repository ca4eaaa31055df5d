import { describe, expect, test } from 'vitest';
import { PDFDocument, PDFName } from 'pdf-lib';
import { cropPages, mapDisplayedMargins } from '@/lib/engine/crop';
import { captureConsole, checkPdf, fixture, makePdf } from './helpers';

const BOXES = ['MediaBox', 'CropBox', 'BleedBox', 'TrimBox', 'ArtBox'] as const;
const margins = { top: 10, right: 20, bottom: 30, left: 40 };

/** A 612 × 792 page (plus a plain second page) with /Rotate as given. */
const letterPage = (rotate: number) => makePdf([612, 300], { height: 792, pageRotate: { 0: rotate } });

async function cropFails(run: () => Promise<unknown>): Promise<string | undefined> {
  const { error, lines } = await captureConsole('error', run);
  expect(lines.map((l) => l[0])).toEqual(['Error cropping pages:']);
  return error?.message;
}

describe('cropPages', () => {
  test.each([
    { rotate: 0, box: [40, 30, 592, 782] },
    { rotate: 90, box: [10, 40, 582, 772] },
    { rotate: 180, box: [20, 10, 572, 762] },
    { rotate: 270, box: [30, 20, 602, 752] },
    { rotate: -90, box: [30, 20, 602, 752] },
    { rotate: 450, box: [10, 40, 582, 772] },
  ])('displayed margins on /Rotate $rotate land on the matching edges: $box', async ({ rotate, box }) => {
    const checked = checkPdf(await cropPages(await letterPage(rotate), [1], { cropMargins: margins }));
    const page = checked.pages[0];
    for (const name of BOXES) expect(page.boxes[name]).toEqual(box);
    // As displayed, the page lost left + right across and top + bottom down.
    const turned = page.rotation % 180 !== 0;
    const [shownW, shownH] = turned ? [page.height, page.width] : [page.width, page.height];
    const [fullW, fullH] = turned ? [792, 612] : [612, 792];
    expect([shownW, shownH]).toEqual([fullW - margins.left - margins.right, fullH - margins.top - margins.bottom]);
    expect(checked.pages[1].boxes.MediaBox).toEqual([0, 0, 300, 792]); // page not picked: unchanged
  });

  test('mapping table', () => {
    const v = { top: 1, right: 2, bottom: 3, left: 4 };
    expect([0, 90, 180, 270, 45].map((s) => Object.values(mapDisplayedMargins(v, s)))).toEqual([
      [1, 2, 3, 4],
      [2, 3, 4, 1],
      [3, 4, 1, 2],
      [4, 1, 2, 3],
      [1, 2, 3, 4],
    ]);
  });

  test('margins are measured from the visible box (crop box in the media box), offsets and /Rotate 90 kept', async () => {
    const margins = { top: 10, right: 20, bottom: 30, left: 40 };
    const out = await cropPages(fixture('geometry-cropbox-offset.pdf'), [1, 2, 4], { cropMargins: margins });
    const { pages } = checkPdf(out);
    for (const name of BOXES) {
      expect(pages[0].boxes[name]).toEqual([190, 280, 642, 932]); // crop box [150 250 662 942]
      expect(pages[1].boxes[name]).toEqual([-210, -310, 230, 330]); // crop box [-250 -340 250 340]
      expect(pages[3].boxes[name]).toEqual([260, 420, 565, 822]); // crop box [250 380 595 842], /Rotate 90
    }
    // As displayed, each page lost left + right across and top + bottom down.
    expect([pages[0].width, pages[0].height]).toEqual([512 - 60, 692 - 40]);
    expect([pages[3].height, pages[3].width]).toEqual([462 - 60, 345 - 40]);
  });

  test('a crop never shows more than the page showed', async () => {
    const source = fixture('geometry-cropbox-offset.pdf');
    const before = checkPdf(source).pages;
    for (const cropMargins of [{ top: 18, right: 18, bottom: 18, left: 18 }, {}, { left: 1 }]) {
      const after = checkPdf(await cropPages(source, [1, 2, 3, 4], { cropMargins })).pages;
      after.forEach((page, i) => {
        const [ox1, oy1, ox2, oy2] = before[i].boxes.CropBox;
        const [nx1, ny1, nx2, ny2] = page.boxes.CropBox;
        expect(nx1 >= ox1 && ny1 >= oy1 && nx2 <= ox2 && ny2 <= oy2).toBe(true);
        expect(page.width * page.height).toBeLessThanOrEqual(before[i].width * before[i].height);
      });
    }
  });

  test('picked pages only, repeats once, out-of-range ignored', async () => {
    const source = await makePdf([300, 400, 500]);
    const { pages } = checkPdf(await cropPages(source, [2, 2, 9, 2.5], { cropMargins: { top: 100 } }));
    expect(pages.map((p) => p.boxes.MediaBox)).toEqual([
      [0, 0, 300, 500],
      [0, 0, 400, 400],
      [0, 0, 500, 500],
    ]);
  });

  test('18 on every side of a letter page; negative and absent margins count as 0', async () => {
    const a = checkPdf(await cropPages(await letterPage(0), [1], { cropMargins: { top: 18, right: 18, bottom: 18, left: 18 } }));
    expect(a.pages[0].boxes.ArtBox).toEqual([18, 18, 594, 774]);
    const b = checkPdf(await cropPages(await letterPage(0), [1], { cropMargins: { top: -50, left: 12 } }));
    expect(b.pages[0].boxes.TrimBox).toEqual([12, 0, 612, 792]);
  });

  test('an empty margins record still writes all five boxes on the page itself', async () => {
    const out = await cropPages(await letterPage(0), [1], { cropMargins: {} });
    const page = (await PDFDocument.load(out)).getPage(0);
    for (const name of BOXES) expect(page.node.get(PDFName.of(name))?.toString()).toBe('[ 0 0 612 792 ]');
  });

  test('preserveMetadata false leaves the document information as stored; metadata is applied', async () => {
    const source = fixture('geometry-cropbox-offset.pdf');
    const before = checkPdf(source).info;
    const kept = checkPdf(await cropPages(source, [1], { cropMargins: { top: 1 }, preserveMetadata: false })).info;
    expect(kept.Producer).toBe(before.Producer);
    expect(kept.ModDate).toBe(before.ModDate);
    const stamped = checkPdf(await cropPages(source, [1], { cropMargins: { top: 1 }, metadata: { title: 'Cut' } })).info;
    expect(stamped.Producer).toMatch(/pdf-lib/);
    expect(stamped.Title).toBe('Cut');
  });

  test.each([
    {
      name: 'left + right = width',
      source: () => letterPage(0),
      pages: [1],
      cropMargins: { left: 300, right: 312 } as Record<string, number>,
      message:
        'Failed to crop pages: Crop margins exceed page bounds on page 1. Details: visibleBox=(612x792), rotation=0, normalized=0, visual=(T:0,R:312,B:0,L:300), logical=(T:0,R:312,B:0,L:300), next=(0x792)',
    },
    {
      name: 'page 3 with /Rotate 90',
      source: () => makePdf([100, 100, 612], { height: 792, pageRotate: { 2: 90 } }),
      pages: [3, 1],
      cropMargins: { top: 10, right: 800, bottom: 10, left: 10 },
      message:
        'Failed to crop pages: Crop margins exceed page bounds on page 3. Details: visibleBox=(612x792), rotation=90, normalized=90, visual=(T:10,R:800,B:10,L:10), logical=(T:800,R:10,B:10,L:10), next=(592x-18)',
    },
    {
      name: '/Rotate -90 and rounding halves upward',
      source: () => letterPage(-90),
      pages: [1],
      cropMargins: { top: 0.5, right: 400.4, bottom: 0.5, left: 400.5 },
      message:
        'Failed to crop pages: Crop margins exceed page bounds on page 1. Details: visibleBox=(612x792), rotation=-90, normalized=270, visual=(T:1,R:400,B:1,L:401), logical=(T:401,R:1,B:400,L:1), next=(611x-9)',
    },
    { name: 'no pages', source: () => letterPage(0), pages: [], cropMargins: {}, message: 'Failed to crop pages: No pages to crop' },
    { name: 'no margins', source: () => letterPage(0), pages: [1], cropMargins: undefined, message: 'Failed to crop pages: No crop margins provided' },
    { name: 'pages [9]', source: () => letterPage(0), pages: [9], cropMargins: {}, message: 'Failed to crop pages: No valid page numbers provided' },
  ])('$name fails with the exact text', async ({ source, pages, cropMargins, message }) => {
    const bytes = await source();
    expect(await cropFails(() => cropPages(bytes, pages, { cropMargins }))).toBe(message);
  });
});
