// Batch runs in Chromium: every output reaches the download folder, a bad file
// never spoils the batch, unusable files are marked before the run, and the
// options that only apply in some cases say so. Outputs are checked outside
// the browser (qpdf, pdfinfo, file signatures).
import { execFileSync } from 'node:child_process';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { beforeAll, describe, expect, test } from 'vitest';
import JSZip from 'jszip';
import type { Page } from 'playwright-core';
import { operationRoute } from '@/lib/i18n/routes';
import { collectRunDownloads, workspaceSession, type SavedDownload } from './support/workspacePage';
import { PAGE_WAIT_MS } from './support/browser';

const session = workspaceSession();
const open = (mode: Parameters<typeof operationRoute>[1]) => session.open(`${operationRoute('en', mode)}/`);
const fixture = (name: string) => fileURLToPath(new URL(`../tests/fixtures/${name}`, import.meta.url));
const ENCRYPTED = fixture('owner-only-rc4-128-restricted.pdf');
const DAMAGED = fixture('truncated-60pct-classic-xref.pdf');
const SIX_PAGES = fixture('geometry-inherited-attrs.pdf');
const TEN_PAGES = fixture('geometry-mixed-sizes-rotate.pdf');
const eventually = <T,>(read: () => Promise<T>) => expect.poll(read, { timeout: PAGE_WAIT_MS, interval: 100 });

const PNG_SIGNATURE = Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);

/** The first 35 pages of a 69-page manual written by qpdf (object streams, cross-reference stream). */
let manual: string;
/** One blank 200 × 200 point page written by Ghostscript. */
let small: string;
beforeAll(() => {
  manual = join(session.dir, 'manual.pdf');
  execFileSync('qpdf', ['--empty', '--pages', fixture('variant-objstm-manpages.pdf'), '1-35', '--', manual]);
  small = join(session.dir, 'small.pdf');
  execFileSync('gs', ['-q', '-dNOPAUSE', '-dBATCH', '-sDEVICE=pdfwrite', '-dDEVICEWIDTHPOINTS=200', '-dDEVICEHEIGHTPOINTS=200', '-dFIXEDMEDIA', `-sOutputFile=${small}`, '-c', 'showpage']);
});

/** Waits until `count` queue rows carry a mark (the files have been inspected). */
const waitForMarks = (page: Page, count: number) =>
  eventually(() => page.locator('[data-testid=file-queue] li[data-problem]').count()).toBe(count);

function qpdfCheck(path: string): void {
  // Exits non-zero on errors and on warnings.
  execFileSync('qpdf', ['--check', path], { encoding: 'utf8' });
}

function pdfPages(path: string): number {
  const info = execFileSync('pdfinfo', [path], { encoding: 'utf8' });
  return Number(/^Pages:\s+(\d+)/m.exec(info)?.[1]);
}

const byName = (outputs: SavedDownload[]) => [...outputs].sort((a, b) => a.name.localeCompare(b.name, 'en', { numeric: true }));
const run = (page: Page) => collectRunDownloads(page, () => page.click('[data-testid=run-button]'));
const dialog = (page: Page) => page.locator('[role=dialog]');
const failedLines = (page: Page) =>
  page.locator('[data-testid=status-dialog-highlights] li[data-failed=true]').evaluateAll((items) =>
    items.map((item) => Array.from(item.querySelectorAll('span'), (span) => span.textContent ?? '')),
  );

describe('every output reaches the user', () => {
  test('split of a 35-page file by 1: 35 one-page PDFs, and "Download again" gives the same 35', async () => {
    const page = await open('split');
    await page.setInputFiles('[data-testid=file-input]', [manual]);
    const outputs = byName(await run(page));
    expect(outputs.map((o) => o.name)).toEqual(Array.from({ length: 35 }, (_, i) => `manual_${i + 1}.pdf`));
    for (const output of outputs) {
      qpdfCheck(output.path);
      expect(pdfPages(output.path)).toBe(1);
    }
    expect(await dialog(page).getAttribute('data-status')).toBe('success');

    const again = byName(await collectRunDownloads(page, () => page.getByRole('button', { name: 'Download again' }).click()));
    expect(again.map((o) => o.name)).toEqual(outputs.map((o) => o.name));
    again.forEach((output, i) => expect(output.bytes.equals(outputs[i].bytes)).toBe(true));
    await page.close();
  });

  test('PDF to images without ZIP on 35 pages: 35 PNG files', async () => {
    const page = await open('pdfToImages');
    await page.setInputFiles('[data-testid=file-input]', [manual]);
    await page.getByLabel('Package pages as a single .ZIP download').uncheck();
    await page.getByText('72 DPI · Screen').click();
    const outputs = byName(await run(page));
    expect(outputs.map((o) => o.name)).toEqual(
      Array.from({ length: 35 }, (_, i) => `manual_images_Orvane_${String(i + 1).padStart(2, '0')}.png`),
    );
    for (const output of outputs) {
      expect(output.bytes.subarray(0, 8).equals(PNG_SIGNATURE)).toBe(true);
      expect(output.bytes.length).toBeGreaterThan(1000);
    }
    expect(await dialog(page).innerText()).toContain('Downloaded 35 PNG images');
    await page.close();
  });
});

/** The failure lines of the dialog: the encrypted and the damaged file, each with its plain reason. */
async function expectFailures(page: Page) {
  expect(await failedLines(page)).toEqual([
    ['owner-only-rc4-128-restricted.pdf', 'Password-protected: cannot be processed'],
    ['truncated-60pct-classic-xref.pdf', 'Cannot be read: damaged or not a PDF'],
  ]);
}

describe('one bad file never spoils the batch', () => {
  test('split of good, encrypted, good and damaged files: both good files done, the others named, no Retry for them', async () => {
    const page = await open('split');
    await page.setInputFiles('[data-testid=file-input]', [SIX_PAGES, ENCRYPTED, TEN_PAGES, DAMAGED]);
    await page.fill('#split-pages-per-file', '5');
    await page.locator('#split-pages-per-file').blur();
    await waitForMarks(page, 2);
    const outputs = byName(await run(page));
    expect(outputs.map((o) => o.name)).toEqual([
      'geometry-inherited-attrs_1.pdf',
      'geometry-inherited-attrs_2.pdf',
      'geometry-mixed-sizes-rotate_1.pdf',
      'geometry-mixed-sizes-rotate_2.pdf',
    ]);
    for (const output of outputs) qpdfCheck(output.path);
    expect(outputs.map((o) => pdfPages(o.path))).toEqual([5, 1, 5, 5]);

    // A mixed result: neither the green "ready" header nor a plain failure.
    expect(await dialog(page).getAttribute('data-status')).toBe('partial');
    const text = await dialog(page).innerText();
    expect(text).toContain('Some files could not be processed');
    expect(text).not.toContain('Your files are ready');
    expect(text).toContain('Processed: 2 of 4');
    await expectFailures(page);

    // A second try cannot open these files: no Retry, and the good results stay on offer.
    expect(await dialog(page).getByRole('button', { name: 'Retry' }).count()).toBe(0);
    expect(await dialog(page).getByRole('button', { name: 'Download again' }).count()).toBe(1);
    await page.close();
  });

  test.each(['extract', 'crop', 'rotate'] as const)(
    '%s of good, encrypted and damaged files names the two bad ones instead of calling the run ready',
    async (mode) => {
      const page = await open(mode);
      await page.setInputFiles('[data-testid=file-input]', [ENCRYPTED, SIX_PAGES, DAMAGED]);
      await waitForMarks(page, 2);
      await page.locator('[data-testid=page-panel][data-file="geometry-inherited-attrs.pdf"] button[data-page="1"]').click();
      const outputs = await run(page);
      expect(outputs).toHaveLength(1);
      qpdfCheck(outputs[0].path);
      expect(await dialog(page).getAttribute('data-status')).toBe('partial');
      expect(await dialog(page).innerText()).toContain('Processed: 1 of 3');
      await expectFailures(page);
      expect(await dialog(page).getByRole('button', { name: 'Retry' }).count()).toBe(0);
      await page.close();
    },
  );

  test('PDF to images goes on past the damaged file: one archive, the failure named', async () => {
    const page = await open('pdfToImages');
    await page.setInputFiles('[data-testid=file-input]', [DAMAGED, SIX_PAGES]);
    await waitForMarks(page, 1);
    const outputs = await run(page);
    expect(outputs.map((o) => o.name)).toEqual(['geometry-inherited-attrs_images_Orvane_png.zip']);
    expect(Object.keys((await JSZip.loadAsync(outputs[0].bytes)).files)).toHaveLength(6);
    expect(await dialog(page).getAttribute('data-status')).toBe('partial');
    expect(await failedLines(page)).toEqual([['truncated-60pct-classic-xref.pdf', 'Cannot be read: damaged or not a PDF']]);
    await page.close();
  });

  test('crop goes on after the engine refuses one file; the same margins would fail again, so no Retry', async () => {
    const page = await open('crop');
    await page.setInputFiles('[data-testid=file-input]', [small, SIX_PAGES]);
    const panel = (name: string) => page.locator(`[data-testid=page-panel][data-file="${name}"]`);
    await panel('small.pdf').locator('button[data-page="1"]').click();
    await panel('geometry-inherited-attrs.pdf').locator('button[data-page="1"]').click();
    // 150 points off the top and the bottom: more than the 200-point page of small.pdf has.
    for (const side of ['#crop-top', '#crop-bottom']) {
      await page.fill(side, '150');
      await page.locator(side).blur();
    }
    const outputs = await run(page);
    expect(outputs.map((o) => o.name)).toEqual(['geometry-inherited-attrs_cropped_Orvane.pdf']);
    qpdfCheck(outputs[0].path);
    expect(await dialog(page).getAttribute('data-status')).toBe('partial');
    const lines = await failedLines(page);
    expect(lines.map(([name]) => name)).toEqual(['small.pdf']);
    expect(lines[0][1]).toMatch(/Crop margins exceed page bounds on page 1/);
    expect(await dialog(page).getByRole('button', { name: 'Retry' }).count()).toBe(0);
    expect(await dialog(page).getByRole('button', { name: 'Download again' }).count()).toBe(1);
    await page.close();
  });
});

describe('bad files are visible before the run', () => {
  test('encrypted and damaged files are marked in the queue and their panels, with no page picker', async () => {
    const page = await open('extract');
    await page.setInputFiles('[data-testid=file-input]', [ENCRYPTED, DAMAGED, SIX_PAGES]);
    const row = (name: string) => page.locator(`[data-testid=file-queue] li[title="${name}"]`);
    const panel = (name: string) => page.locator(`[data-testid=page-panel][data-file="${name}"]`);

    await eventually(() => row('owner-only-rc4-128-restricted.pdf').getAttribute('data-problem')).toBe('encrypted');
    await eventually(() => row('truncated-60pct-classic-xref.pdf').getAttribute('data-problem')).toBe('damaged');
    expect(await row('owner-only-rc4-128-restricted.pdf').innerText()).toContain('Password-protected: cannot be processed');
    expect(await row('truncated-60pct-classic-xref.pdf').innerText()).toContain('Cannot be read: damaged or not a PDF');
    // The marked rows tell no page count.
    expect(await row('truncated-60pct-classic-xref.pdf').innerText()).not.toMatch(/\d+ pages?/);

    expect(await panel('owner-only-rc4-128-restricted.pdf').getByTestId('panel-status').innerText()).toBe(
      'Password-protected: cannot be processed',
    );
    expect(await panel('truncated-60pct-classic-xref.pdf').getByTestId('panel-status').innerText()).toBe(
      'Cannot be read: damaged or not a PDF',
    );
    for (const name of ['owner-only-rc4-128-restricted.pdf', 'truncated-60pct-classic-xref.pdf']) {
      expect(await panel(name).locator('[data-page]').count()).toBe(0);
      expect(await panel(name).getByTestId('pages-loading').count()).toBe(0);
    }
    // The good file keeps its picker.
    await eventually(() => panel('geometry-inherited-attrs.pdf').locator('[data-page]').count()).toBe(6);
    await page.close();
  });

  test('in reorder a damaged file is marked instead of loading forever', async () => {
    const page = await open('reorder');
    await page.setInputFiles('[data-testid=file-input]', [DAMAGED]);
    const panel = page.locator('[data-testid=page-panel][data-file="truncated-60pct-classic-xref.pdf"]');
    await eventually(() => panel.getByTestId('panel-status').innerText()).toBe('Cannot be read: damaged or not a PDF');
    expect(await panel.getByText('Loading PDF pages...').count()).toBe(0);
    await page.close();
  });

  test('the marks are in the page language', async () => {
    const page = await session.open(`${operationRoute('de', 'split')}/`);
    await page.setInputFiles('[data-testid=file-input]', [ENCRYPTED]);
    await eventually(() => page.getByTestId('file-problem').innerText()).toBe('Passwortgeschützt: kann nicht verarbeitet werden');
    await page.close();
  });
});

describe('options that only apply in some cases', () => {
  test('PDF to images: a typed base filename is the prefix of the archive and of every image', async () => {
    const page = await open('pdfToImages');
    await page.setInputFiles('[data-testid=file-input]', [SIX_PAGES]);
    await page.fill('#base-name', 'Holiday Trip');
    const [zip] = await run(page);
    expect(zip.name).toBe('Holiday Trip_png.zip');
    const entries = Object.keys((await JSZip.loadAsync(zip.bytes)).files).sort();
    expect(entries).toEqual(Array.from({ length: 6 }, (_, i) => `Holiday Trip_${i + 1}.png`));
    await page.close();
  });

  test('images to PDF: with page size Auto, fit, orientation and margins are disabled with a hint', async () => {
    const page = await open('imagesToPdf');
    const png = Buffer.from(
      'iVBORw0KGgoAAAANSUhEUgAAAAIAAAACCAIAAAD91JpzAAAAEElEQVR4nGP4z8AARAwQCgAf7gP9i18U1AAAAABJRU5ErkJggg==',
      'base64',
    );
    await page.setInputFiles('[data-testid=file-input]', [{ name: 'dot.png', mimeType: 'image/png', buffer: png }]);
    const disabled = () =>
      Promise.all(['#page-orientation', '#page-margin', 'input[name=image-fit][value=cover]'].map((s) => page.locator(s).isDisabled()));
    const quickFit = page.getByRole('button', { name: 'Fill Page', exact: true });

    await page.waitForSelector('#page-size');
    expect(await page.inputValue('#page-size')).toBe('auto');
    expect(await disabled()).toEqual([true, true, true]);
    expect(await quickFit.isDisabled()).toBe(true);
    expect(await page.getByTestId('auto-size-hint').innerText()).toBe(
      'With page size Auto each page takes the size of its image, so margins, orientation and fit do not apply.',
    );
    // The background still shows through transparent images, so it stays available.
    expect(await page.locator('#background-color').isDisabled()).toBe(false);

    await page.selectOption('#page-size', 'a4');
    expect(await disabled()).toEqual([false, false, false]);
    expect(await quickFit.isDisabled()).toBe(false);
    expect(await page.getByTestId('auto-size-hint').count()).toBe(0);
    await page.close();
  });
});
