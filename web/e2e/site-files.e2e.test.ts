// File checks on the site files and images of the static export in out/.
import { describe, expect, test } from 'vitest';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { searchEngineKey, siteBaseUrl } from '@/lib/build-settings';
import { messageCatalogs } from '@/lib/i18n';
import { llmsTxt, robotsTxt, sitemapXml, webManifest } from '@/components/site/files/siteFiles';
import { OUT_DIR } from './support/server';

const bytes = (path: string) => readFileSync(join(OUT_DIR, path));
const text = (path: string) => bytes(path).toString('utf8');

/** Width, height, bit depth and colour type from a PNG's header chunk. */
function pngHeader(data: Buffer) {
  expect(data.subarray(0, 8).toString('hex')).toBe('89504e470d0a1a0a');
  expect(data.subarray(12, 16).toString('latin1')).toBe('IHDR');
  return { width: data.readUInt32BE(16), height: data.readUInt32BE(20), depth: data[24], colourType: data[25] };
}

describe('text files', () => {
  test('sitemap: the exact text, one build time on every entry', () => {
    const xml = text('sitemap.xml');
    const stamps = new Set([...xml.matchAll(/<lastmod>([^<]+)<\/lastmod>/g)].map((m) => m[1]));
    expect(stamps.size).toBe(1);
    const [stamp] = stamps;
    expect(stamp).toMatch(/^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z$/);
    expect(xml).toBe(sitemapXml(siteBaseUrl, stamp));
    const urls = [...xml.matchAll(/<url>\n<loc>([^<]+)<\/loc>\n<lastmod>[^<]+<\/lastmod>\n<changefreq>(\w+)<\/changefreq>\n<priority>([\d.]+)<\/priority>\n<\/url>/g)];
    expect(urls).toHaveLength(99);
    expect(urls[0][1]).toBe(`${siteBaseUrl}/`);
    expect(urls[98][1]).toBe(`${siteBaseUrl}/hu/kepek-pdf-be/`);
    const count = (priority: string) => urls.filter((m) => m[3] === priority).length;
    expect([count('1'), count('0.7'), count('0.8')]).toEqual([9, 9, 81]);
  });

  test('robots, llms and manifest', () => {
    expect(text('robots.txt')).toBe(robotsTxt(siteBaseUrl));
    expect(text('robots.txt').trimEnd().split('\n').at(-1)).toBe(`Sitemap: ${siteBaseUrl}/sitemap.xml`);
    expect(text('llms.txt')).toBe(llmsTxt(siteBaseUrl));
    const manifest = text('site.webmanifest');
    expect(manifest).toBe(webManifest(messageCatalogs.en.metadata.site.description));
    const icons = JSON.parse(manifest).icons as { purpose?: string }[];
    expect(icons.map((icon) => icon.purpose)).toEqual([undefined, undefined, 'any maskable']);
  });

  test('search-engine key file: 32 bytes, the key itself', () => {
    const key = bytes(`${searchEngineKey}.txt`);
    expect(key.length).toBe(32);
    expect(key.toString('latin1')).toBe(searchEngineKey);
    expect(key.toString('latin1')).toMatch(/^[0-9a-f]{32}$/);
  });
});

describe('images', () => {
  const og = ['de', 'en', 'es', 'fr', 'hu', 'it', 'pt', 'ro', 'ru'].map((code) => `og-images/og-image-${code}.png`);

  test.each([
    ['icon.png', 512],
    ['icon-512.png', 512],
    ['nav-logo.png', 512],
    ['icon-192.png', 192],
    ['apple-touch-icon.png', 180],
  ])('%s is %i pixels square', (file, size) => {
    expect(pngHeader(bytes(file))).toMatchObject({ width: size, height: size });
  });

  test('social-preview images are 1200 × 630 and differ per locale', () => {
    for (const file of ['og-image.png', ...og]) {
      expect(pngHeader(bytes(file)), file).toMatchObject({ width: 1200, height: 630 });
    }
    expect(new Set(og.map((file) => bytes(file).toString('base64'))).size).toBe(og.length);
  });

  test('copies are byte-identical', () => {
    for (const [a, b] of [
      ['icon.png', 'icon-512.png'],
      ['icon.png', 'nav-logo.png'],
      ['og-image.png', 'og-images/og-image-en.png'],
      ['favicon.svg', 'nav-logo.svg'],
    ]) {
      expect(bytes(a).equals(bytes(b)), `${a} = ${b}`).toBe(true);
    }
    expect(bytes('icon.png').equals(bytes('icon-192.png'))).toBe(false);
  });

  test('favicon.ico holds 16, 32 and 48 pixel PNG images of 32 bits per pixel', () => {
    const ico = bytes('favicon.ico');
    expect([ico.readUInt16LE(0), ico.readUInt16LE(2), ico.readUInt16LE(4)]).toEqual([0, 1, 3]);
    const frames = [0, 1, 2].map((i) => {
      const entry = 6 + 16 * i;
      const size = ico.readUInt32LE(entry + 8);
      const offset = ico.readUInt32LE(entry + 12);
      const png = pngHeader(ico.subarray(offset, offset + size));
      expect(ico.readUInt16LE(entry + 6)).toBe(32);
      expect([ico[entry], ico[entry + 1]]).toEqual([png.width, png.height]);
      // 8 bits per channel, colour type 6: red, green, blue and alpha.
      expect([png.depth, png.colourType]).toEqual([8, 6]);
      return png.width;
    });
    expect(frames).toEqual([16, 32, 48]);
  });
});

describe('not-found file', () => {
  test('link groups: nine English tools, seven Spanish tools, five locale homes', () => {
    const html = text('404.html');
    expect(html).toMatch(/<a [^>]*href="\/"[^>]*><img [^>]*src="\/nav-logo.png"/);
    const links = [...html.matchAll(/<a ([^>]*)href="([^"]+)"[^>]*>([^<]+)<\/a>/g)].map((m) => ({
      tool: m[1].includes('tool-card'),
      href: m[2],
      text: m[3],
    }));
    const tools = links.filter((l) => l.tool);
    expect(tools.filter((l) => l.href.startsWith('/en/'))).toHaveLength(9);
    expect(tools.filter((l) => !l.href.startsWith('/en/')).map((l) => l.href)).toEqual([
      '/unir/',
      '/comprimir/',
      '/dividir/',
      '/extraer/',
      '/reordenar/',
      '/girar/',
      '/recortar/',
    ]);
    expect(links.filter((l) => !l.tool).map((l) => `${l.text} ${l.href}`)).toEqual([
      'Deutsch /de/',
      'Français /fr/',
      'Italiano /it/',
      'Português /pt/',
      'Română /ro/',
    ]);
    expect(html).not.toContain('rel="manifest"');
  });
});
