import { describe, expect, test } from 'vitest';
import { readFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { renderToStaticMarkup } from 'react-dom/server';
import { createElement } from 'react';
import { BrandMark } from '@/lib/i18n/brand';
// @ts-expect-error plain ES module script without types
import { faviconSvg, icoFromPngs } from '@/scripts/make-site-images.mjs';

const publicFile = (name: string) => readFileSync(fileURLToPath(new URL(`../../public/${name}`, import.meta.url)));

/** Each shape of an SVG text as "path | gradient line | stop colours", gradient ids left out. */
function facets(svg: string): string[] {
  const gradients = new Map<string, string>();
  for (const m of svg.matchAll(/<linearGradient id="([^"]+)"[^>]*x1="([^"]+)" y1="([^"]+)" x2="([^"]+)" y2="([^"]+)"[^>]*>([\s\S]*?)<\/linearGradient>/g)) {
    const stops = [...m[6].matchAll(/offset="([^"]+)" stop-color="([^"]+)"/g)].map((s) => `${s[1]} ${s[2]}`);
    gradients.set(m[1], `${m[2]},${m[3]} → ${m[4]},${m[5]} | ${stops.join(', ')}`);
  }
  return [...svg.matchAll(/<path d="([^"]+)" fill="url\(#([^)]+)\)"/g)].map((m) => `${m[1]} | ${gradients.get(m[2])}`);
}

describe('favicon drawing', () => {
  test('is the BrandMark drawing with the file gradient ids', () => {
    const inline = renderToStaticMarkup(createElement(BrandMark));
    const file = faviconSvg();
    expect(facets(file)).toHaveLength(5);
    expect(facets(file)).toEqual(facets(inline));
    expect([...file.matchAll(/linearGradient id="([^"]+)"/g)].map((m) => m[1]).sort()).toEqual(
      ['ov-bot', 'ov-diag', 'ov-fold1', 'ov-fold2', 'ov-top'],
    );
    expect(file).toMatch(/^<svg [^>]*width="32" height="32" viewBox="0 0 32 32"/);
  });

  test('the committed files are the script output', () => {
    expect(publicFile('favicon.svg').toString()).toBe(faviconSvg());
    expect(publicFile('nav-logo.svg').toString()).toBe(faviconSvg());
  });
});

test('ICO container: directory entries point at the PNG images', () => {
  const a = Buffer.from('first-image');
  const b = Buffer.from('second');
  const ico = icoFromPngs([
    { size: 16, data: a },
    { size: 256, data: b },
  ]);
  expect([ico.readUInt16LE(0), ico.readUInt16LE(2), ico.readUInt16LE(4)]).toEqual([0, 1, 2]);
  expect([ico[6], ico[7], ico.readUInt16LE(6 + 6), ico.readUInt32LE(6 + 8), ico.readUInt32LE(6 + 12)]).toEqual([16, 16, 32, a.length, 38]);
  // 256 pixels is written as 0 in the one-byte size fields.
  expect([ico[22], ico[23], ico.readUInt32LE(22 + 12)]).toEqual([0, 0, 38 + a.length]);
  expect(ico.subarray(38).toString()).toBe('first-imagesecond');
});
