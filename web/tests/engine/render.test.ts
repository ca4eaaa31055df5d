import { describe, expect, test } from 'vitest';
import { pageImageName, sanitizeBaseName, stripFileExtension } from '@/lib/engine/pdfToImages';
import { canvasFactory, pixelsCut, pixelsToHold, thumbnailKey } from '@/lib/engine/render';
import { NO_OFFSCREEN_CANVAS, installWorkerDomShim } from '@/lib/engine/workerDomShim';

describe('image file names', () => {
  test.each([
    ['My Report (Final)', 'My Report (Final)'],
    ['Über Straße', 'Über Straße'],
    ['***', 'orvane'],
    ['', 'orvane'],
    ['   ', 'orvane'],
    ['  a\tb  c ', 'a b c'],
    ['Annual.Report', 'Annual.Report'],
    ['x--y__z', 'x--y__z'],
    ['-lead and trail-', 'lead and trail'],
    ['.hidden.', 'hidden'],
    ['报告 2024', '报告 2024'],
    ['a/b\\c:d', 'a-b-c-d'],
    ['q?<"3">|\u0000', 'q---3'],
  ])('sanitizeBaseName(%j) is %j', (text, expected) => {
    expect(sanitizeBaseName(text)).toBe(expected);
  });

  test.each([
    ['Annual.Report.pdf', 'Annual.Report'],
    ['report.pdf', 'report'],
    ['report', 'report'],
    ['.hidden', '.hidden'],
    ['trailing.', 'trailing'],
  ])('stripFileExtension(%j) is %j', (name, expected) => {
    expect(stripFileExtension(name)).toBe(expected);
  });

  test.each([
    [1, 9, 'report_1.png'],
    [9, 9, 'report_9.png'],
    [1, 12, 'report_01.png'],
    [12, 12, 'report_12.png'],
    [7, 100, 'report_007.png'],
    [100, 100, 'report_100.png'],
  ])('page %i of %i is %s', (page, count, expected) => {
    expect(pageImageName('report', page, count, 'png')).toBe(expected);
  });
});

describe('sizes and keys', () => {
  test.each([
    [612 * (144 / 72), 1224],
    [792 * (300 / 72), 3300],
    [612 * (300 / 72), 2550],
    [100.2, 101],
    [0.5, 1],
  ])('%d pixels of viewport need %i canvas pixels', (length, expected) => {
    expect(pixelsToHold(length)).toBe(expected);
  });

  test.each([
    [119.48, 119],
    [0.3 * 3 * 100, 90],
  ])('a %d pixel thumbnail length is cut to %i', (length, expected) => {
    expect(pixelsCut(length)).toBe(expected);
  });

  test.each([
    [1, 160, '1_160'],
    [2, 159.6, '2_160'],
    [3, 960.4, '3_960'],
    [1, 0, '1_1'],
  ])('thumbnail of page %i at width %d is cached as %s', (page, width, key) => {
    expect(thumbnailKey(page, width)).toBe(key);
  });
});

describe('canvasFactory', () => {
  test.each([
    [0, 10, 'Invalid canvas size'],
    [10, -1, 'Invalid canvas size'],
    [Number.NaN, 10, 'Invalid canvas size'],
    // Node has neither OffscreenCanvas nor a document.
    [10, 10, 'Canvas not supported'],
  ])('create(%d, %d) fails with %j', (width, height, message) => {
    expect(() => canvasFactory.create(width, height)).toThrow(message);
  });

  test('reset resizes the canvas and destroy clears the entry', () => {
    const canvas = { width: 1, height: 1 };
    const entry = { canvas, context: {} } as unknown as Parameters<typeof canvasFactory.reset>[0];
    canvasFactory.reset(entry, 30, 40);
    expect(canvas).toEqual({ width: 30, height: 40 });
    canvasFactory.destroy(entry);
    expect(entry).toEqual({ canvas: null, context: null });
  });
});

describe('the worker DOM substitute', () => {
  test('names window, installs a document whose canvas needs OffscreenCanvas, elements inert', () => {
    const scope: Record<string, unknown> = { location: { href: 'http://x/_next/static/chunks/w.js' } };
    installWorkerDomShim(scope);
    expect(scope.window).toBe(scope);
    const doc = scope.document as {
      baseURI: string;
      createElement(tag: string): { getContext(): unknown; style: object };
      head: { appendChild(): void };
    };
    expect(doc.baseURI).toBe('http://x/_next/static/chunks/w.js');
    // Node has no OffscreenCanvas: the canvas path reports it.
    expect(() => doc.createElement('canvas')).toThrow(NO_OFFSCREEN_CANVAS);
    const div = doc.createElement('div');
    expect(div.getContext()).toBeNull();
    expect(div.style).toEqual({});
    expect(() => doc.head.appendChild()).not.toThrow();
  });

  test('leaves an existing window and document alone', () => {
    const window = {};
    const document = {};
    const scope: Record<string, unknown> = { window, document };
    installWorkerDomShim(scope);
    expect(scope.window).toBe(window);
    expect(scope.document).toBe(document);
  });
});
