import { describe, expect, test } from 'vitest';
import { messageCatalogs, supportedLocales, type Locale } from '@/lib/i18n';

type Leaf = string | ((...args: never[]) => string);

/** Every text and formatter of a catalogue, keyed by its dotted path (list items by index). */
function leaves(value: unknown, path = '', out = new Map<string, Leaf>()): Map<string, Leaf> {
  if (typeof value === 'string' || typeof value === 'function') out.set(path, value as Leaf);
  else if (Array.isArray(value)) value.forEach((item, i) => leaves(item, `${path}[${i}]`, out));
  else if (value && typeof value === 'object') {
    for (const [key, item] of Object.entries(value)) leaves(item, path ? `${path}.${key}` : key, out);
  }
  return out;
}

/** Distinctive counts: plural in every locale, never 0 or 1, and not part of each other. */
const sampleArgs = [37, 58];

/** Arguments a formatter is called with; the export line also takes an image format and a packing flag. */
function argsFor(path: string, arity: number): unknown[][] {
  if (path.endsWith('statusMessages.pdfToImages')) return [[37, 'png', true], [37, 'png', false]];
  return [sampleArgs.slice(0, arity)];
}

/** A formatter's output as a template ("{0} pages"), so it can be compared across locales. */
function render(path: string, leaf: Leaf): string {
  if (typeof leaf === 'string') return leaf;
  return argsFor(path, leaf.length)
    .map((args) => args.reduce<string>((text, arg, i) => text.split(String(arg)).join(`{${i}}`), leaf(...(args as never[]))))
    .join(' | ');
}

const english = leaves(messageCatalogs.en);
const others = supportedLocales.filter((l) => l !== 'en');

/** Paths whose value is the same in every catalogue by design: identifiers and the shared English site texts. */
const sharedPath = /(^|\.)(key|mode)$|^metadata\.site\.(title|description|openGraph\.(title|description|url|type|imageAlt))$|^brand\.name$/;

/** Texts that are rightly written the same as in English in the listed locales. */
const sameAsEnglish: Record<string, Locale[]> = {
  // product word, units, paper size and sample input
  'orvane pdf faq': ['de', 'fr', 'it'],
  'A4': ['es', 'pt', 'de', 'fr', 'hu', 'it', 'ro', 'ru'],
  '21, 25-30, 42': ['es', 'pt', 'de', 'fr', 'hu', 'it', 'ro', 'ru'],
  '≈ {0}s': ['es', 'pt', 'it', 'ro'],
  'FAQ': ['de', 'fr', 'it'],
  // words these languages share with English
  'Original': ['es', 'pt', 'de', 'fr', 'ro'],
  'Layout': ['pt', 'de'],
  'Error': ['es'],
  'Accept': ['ro'],
  'Compression': ['fr'],
  'Conversion': ['fr'],
  'Documents': ['fr'],
  'Orientation': ['fr'],
  'Portrait': ['fr'],
  'Page {0}': ['fr'],
  '{0} pages': ['fr'],
  'orvane_pages': ['fr'],
  // download word given for French
  'images_Orvane': ['fr'],
};

describe('every text is translated', () => {
  test.each(others)('%s has no English text left beyond the intended ones', (locale) => {
    const catalog = leaves(messageCatalogs[locale]);
    const same: string[] = [];
    for (const [path, leaf] of catalog) {
      const source = english.get(path);
      if (source === undefined || sharedPath.test(path)) continue;
      const text = render(path, leaf);
      if (text === render(path, source) && !sameAsEnglish[text]?.includes(locale)) same.push(`${path}: ${text}`);
    }
    expect(same).toEqual([]);
  });

  test('the allow-list holds nothing that is no longer needed', () => {
    const unused: string[] = [];
    for (const [text, locales] of Object.entries(sameAsEnglish)) {
      for (const locale of locales) {
        const catalog = leaves(messageCatalogs[locale]);
        const used = [...catalog].some(([path, leaf]) => {
          const source = english.get(path);
          return source !== undefined && render(path, leaf) === text && render(path, source) === text;
        });
        if (!used) unused.push(`${locale}: ${text}`);
      }
    }
    expect(unused).toEqual([]);
  });
});

describe('formatters keep every argument', () => {
  test.each(supportedLocales)('%s', (locale) => {
    const dropped: string[] = [];
    for (const [path, leaf] of leaves(messageCatalogs[locale])) {
      if (typeof leaf !== 'function') continue;
      for (const args of argsFor(path, leaf.length)) {
        const output = leaf(...(args as never[]));
        for (const arg of args) {
          if (typeof arg === 'boolean') continue;
          if (!output.toLowerCase().includes(String(arg).toLowerCase())) dropped.push(`${path}(${args.join(', ')}): ${output}`);
        }
      }
    }
    expect(dropped).toEqual([]);
  });

  test.each(supportedLocales)('%s: the export line tells packed from loose images', (locale) => {
    const line = messageCatalogs[locale].components.pdfProcessor.statusMessages.pdfToImages;
    expect(line(37, 'png', true)).not.toBe(line(37, 'png', false));
    expect(line(37, 'jpeg', false)).toContain('JPEG');
  });
});
