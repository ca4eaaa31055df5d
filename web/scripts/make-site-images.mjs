#!/usr/bin/env node
// Draws the site's icons and social-preview images from the brand mark into public/.
// Run by hand when the artwork changes (node scripts/make-site-images.mjs) and commit
// the outputs with it: the build itself needs no image tool.
// Needs rsvg-convert (librsvg2-bin) and ImageMagick's convert; fonts come from the
// geist package (its Sans family covers Latin and Cyrillic).
import { execFileSync } from 'node:child_process';
import { copyFileSync, mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const publicDir = join(dirname(fileURLToPath(import.meta.url)), '..', 'public');
const fontDir = join(dirname(fileURLToPath(import.meta.url)), '..', 'node_modules', 'geist', 'dist', 'fonts', 'geist-sans');
const fonts = { bold: join(fontDir, 'Geist-Bold.ttf'), regular: join(fontDir, 'Geist-Regular.ttf') };

// The brand mark: five facets of a folded ribbon, drawn back to front. Gradient lines
// are in the 32 × 32 user space of the drawing.
const facets = [
  { id: 'ov-diag', d: 'M 4 12 L 12 12 L 28 20 L 20 20 Z', line: [8, 12, 24, 20], from: '#059669', to: '#047857' },
  { id: 'ov-top', d: 'M 12 4 L 24 4 A 4 4 0 0 1 24 12 L 12 12 Z', line: [12, 4, 28, 12], from: '#059669', to: '#10B981' },
  { id: 'ov-fold1', d: 'M 4 12 L 12 4 L 12 12 Z', line: [4, 4, 12, 12], from: '#6EE7B7', to: '#34D399' },
  { id: 'ov-bot', d: 'M 20 28 L 8 28 A 4 4 0 0 1 8 20 L 20 20 Z', line: [4, 20, 20, 28], from: '#10B981', to: '#047857' },
  { id: 'ov-fold2', d: 'M 28 20 L 20 28 L 20 20 Z', line: [20, 20, 28, 28], from: '#047857', to: '#064E3B' },
];

function markDefs() {
  return facets
    .map(
      ({ id, line: [x1, y1, x2, y2], from, to }) =>
        `    <linearGradient id="${id}" gradientUnits="userSpaceOnUse" x1="${x1}" y1="${y1}" x2="${x2}" y2="${y2}">\n` +
        `      <stop offset="0%" stop-color="${from}"/>\n      <stop offset="100%" stop-color="${to}"/>\n    </linearGradient>`,
    )
    .join('\n');
}

function markPaths(indent = '  ') {
  return facets.map(({ id, d }) => `${indent}<path d="${d}" fill="url(#${id})"/>`).join('\n');
}

/** The 32 × 32 logo mark as a file of its own ("/favicon.svg", "/nav-logo.svg"). */
export function faviconSvg() {
  return (
    '<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32" fill="none">\n' +
    `  <defs>\n${markDefs()}\n  </defs>\n${markPaths()}\n</svg>\n`
  );
}

/** The application icon: the mark centred on a white square (full bleed, so it masks well). */
function iconSvg(size) {
  const scale = (size * 0.62) / 32;
  const offset = (size - 32 * scale) / 2;
  return (
    `<svg xmlns="http://www.w3.org/2000/svg" width="${size}" height="${size}" viewBox="0 0 ${size} ${size}">\n` +
    `  <defs>\n${markDefs()}\n  </defs>\n  <rect width="${size}" height="${size}" fill="#FFFFFF"/>\n` +
    `  <g transform="translate(${offset} ${offset}) scale(${scale})">\n${markPaths('    ')}\n  </g>\n</svg>\n`
  );
}

// Tagline of each locale's social-preview image.
const taglines = {
  en: ['Fast, private PDF tools.', 'Zero uploads. 100% in your browser.'],
  es: ['Herramientas PDF rápidas y privadas.', 'Sin subidas. 100% en tu navegador.'],
  pt: ['Ferramentas PDF rápidas e privadas.', 'Sem uploads. 100% no seu navegador.'],
  de: ['Schnelle, private PDF-Werkzeuge.', 'Kein Upload. 100 % in Ihrem Browser.'],
  fr: ['Outils PDF rapides et privés.', 'Aucun envoi. 100 % dans votre navigateur.'],
  it: ['Strumenti PDF veloci e privati.', 'Nessun caricamento. 100% nel tuo browser.'],
  ro: ['Instrumente PDF rapide și private.', 'Fără încărcări. 100% în browserul tău.'],
  ru: ['Быстрые и приватные PDF-инструменты.', 'Без загрузок. 100% в вашем браузере.'],
  hu: ['Gyors, privát PDF-eszközök.', 'Nincs feltöltés. 100%-ban a böngészőben.'],
};

function ogBackgroundSvg() {
  const mark = 168 / 32;
  return (
    '<svg xmlns="http://www.w3.org/2000/svg" width="1200" height="630" viewBox="0 0 1200 630">\n' +
    `  <defs>\n${markDefs()}\n` +
    '    <linearGradient id="bg" x1="0" y1="0" x2="1" y2="1">\n' +
    '      <stop offset="0%" stop-color="#F8FAFC"/>\n      <stop offset="100%" stop-color="#ECFDF5"/>\n    </linearGradient>\n' +
    '  </defs>\n  <rect width="1200" height="630" fill="url(#bg)"/>\n' +
    '  <rect x="0" y="598" width="1200" height="32" fill="#059669"/>\n' +
    '  <rect x="96" y="96" width="216" height="216" rx="48" fill="#FFFFFF" stroke="#E2E8F0" stroke-width="2"/>\n' +
    `  <g transform="translate(120 120) scale(${mark})">\n${markPaths('    ')}\n  </g>\n</svg>\n`
  );
}

// convert reads "%" in annotation text as the start of an image property.
function escapeText(text) {
  return text.replace(/%/g, '%%');
}

function run(command, args) {
  execFileSync(command, args, { stdio: ['ignore', 'ignore', 'inherit'] });
}

// PNG output without time stamps, so that a second run writes the same bytes.
const pngOut = ['-strip', '-define', 'png:exclude-chunks=date,time', '-define', 'png:color-type=6'];

function rasterise(svgText, size, out, work) {
  const svg = join(work, `r-${size}.svg`);
  writeFileSync(svg, svgText);
  const raw = join(work, `r-${size}.png`);
  run('rsvg-convert', ['-w', String(size), '-h', String(size), '-o', raw, svg]);
  run('convert', [raw, ...pngOut, `PNG32:${out}`]);
}

/** An ICO file holding the given PNG images (each 32 bits per pixel) as they are. */
export function icoFromPngs(images) {
  const header = Buffer.alloc(6 + 16 * images.length);
  header.writeUInt16LE(0, 0);
  header.writeUInt16LE(1, 2);
  header.writeUInt16LE(images.length, 4);
  let offset = header.length;
  images.forEach(({ size, data }, i) => {
    const entry = 6 + 16 * i;
    header.writeUInt8(size >= 256 ? 0 : size, entry);
    header.writeUInt8(size >= 256 ? 0 : size, entry + 1);
    header.writeUInt8(0, entry + 2);
    header.writeUInt8(0, entry + 3);
    header.writeUInt16LE(1, entry + 4);
    header.writeUInt16LE(32, entry + 6);
    header.writeUInt32LE(data.length, entry + 8);
    header.writeUInt32LE(offset, entry + 12);
    offset += data.length;
  });
  return Buffer.concat([header, ...images.map((image) => image.data)]);
}

function main() {
  const work = mkdtempSync(join(tmpdir(), 'site-images-'));
  try {
    mkdirSync(join(publicDir, 'og-images'), { recursive: true });
    const favicon = faviconSvg();
    writeFileSync(join(publicDir, 'favicon.svg'), favicon);
    writeFileSync(join(publicDir, 'nav-logo.svg'), favicon);

    const frames = [16, 32, 48].map((size) => {
      const out = join(work, `favicon-${size}.png`);
      rasterise(favicon, size, out, work);
      return { size, data: readFileSync(out) };
    });
    writeFileSync(join(publicDir, 'favicon.ico'), icoFromPngs(frames));

    rasterise(iconSvg(512), 512, join(publicDir, 'icon.png'), work);
    copyFileSync(join(publicDir, 'icon.png'), join(publicDir, 'icon-512.png'));
    copyFileSync(join(publicDir, 'icon.png'), join(publicDir, 'nav-logo.png'));
    rasterise(iconSvg(192), 192, join(publicDir, 'icon-192.png'), work);
    rasterise(iconSvg(180), 180, join(publicDir, 'apple-touch-icon.png'), work);

    const background = join(work, 'og-background.png');
    writeFileSync(join(work, 'og.svg'), ogBackgroundSvg());
    run('rsvg-convert', ['-w', '1200', '-h', '630', '-o', background, join(work, 'og.svg')]);
    for (const [code, [line1, line2]] of Object.entries(taglines)) {
      const out = join(publicDir, 'og-images', `og-image-${code}.png`);
      run('convert', [
        background,
        '-font', fonts.bold, '-fill', '#0F172A', '-pointsize', '96', '-annotate', '+360+236', 'Orvane',
        '-font', fonts.bold, '-fill', '#059669', '-pointsize', '96', '-annotate', '+720+236', 'PDF',
        '-font', fonts.bold, '-fill', '#0F172A', '-pointsize', '46', '-annotate', '+96+440', escapeText(line1),
        '-font', fonts.regular, '-fill', '#475569', '-pointsize', '40', '-annotate', '+96+510', escapeText(line2),
        ...pngOut,
        `PNG32:${out}`,
      ]);
    }
    copyFileSync(join(publicDir, 'og-images', 'og-image-en.png'), join(publicDir, 'og-image.png'));
  } finally {
    rmSync(work, { recursive: true, force: true });
  }
}

if (process.argv[1] && fileURLToPath(import.meta.url) === process.argv[1]) main();
