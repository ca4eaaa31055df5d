import { describe, expect, test } from 'vitest';
import { messageCatalogs, type Locale } from '@/lib/i18n';

const counts = [0, 1, 2, 5, 21] as const;

describe('page counts follow each locale rule', () => {
  const expected: Record<Locale, string[]> = {
    en: ['0 pages', '1 page', '2 pages', '5 pages', '21 pages'],
    es: ['0 páginas', '1 página', '2 páginas', '5 páginas', '21 páginas'],
    pt: ['0 páginas', '1 página', '2 páginas', '5 páginas', '21 páginas'],
    de: ['0 Seiten', '1 Seite', '2 Seiten', '5 Seiten', '21 Seiten'],
    it: ['0 pagine', '1 pagina', '2 pagine', '5 pagine', '21 pagine'],
    fr: ['0 page', '1 page', '2 pages', '5 pages', '21 pages'],
    ro: ['0 pagină', '1 pagină', '2 pagini', '5 pagini', '21 pagini'],
    ru: ['0 страницы', '1 страница', '2 страницы', '5 страниц', '21 страниц'],
    hu: ['0 oldal', '1 oldal', '2 oldal', '5 oldal', '21 oldal'],
  };
  test.each(Object.entries(expected))('%s fileList.pagesLabel', (locale, texts) => {
    const format = messageCatalogs[locale as Locale].components.fileList.pagesLabel;
    expect(counts.map((n) => format(n))).toEqual(texts);
  });

  test('Russian three forms and Hungarian invariance', () => {
    const ru = messageCatalogs.ru.components.fileList.pagesLabel;
    expect([1, 3, 4, 5].map(ru)).toEqual(['1 страница', '3 страницы', '4 страницы', '5 страниц']);
    expect(messageCatalogs.hu.components.fileList.pagesLabel(7)).toBe('7 oldal');
  });

  test('counted run-button labels switch form in every locale', () => {
    const forms: Record<Locale, [string, string, string]> = {
      en: ['Extract 0 pages', 'Extract 1 page', 'Extract 2 pages'],
      es: ['Extraer 0 páginas', 'Extraer 1 página', 'Extraer 2 páginas'],
      pt: ['Extrair 0 páginas', 'Extrair 1 página', 'Extrair 2 páginas'],
      de: ['0 Seiten extrahieren', '1 Seite extrahieren', '2 Seiten extrahieren'],
      it: ['Estrai 0 pagine', 'Estrai 1 pagina', 'Estrai 2 pagine'],
      fr: ['Extraire 0 page', 'Extraire 1 page', 'Extraire 2 pages'],
      ro: ['Extrage 0 pagină', 'Extrage 1 pagină', 'Extrage 2 pagini'],
      ru: ['Извлечь 0 страницы', 'Извлечь 1 страницу', 'Извлечь 2 страницы'],
      hu: ['0 oldal kinyerése', '1 oldal kinyerése', '2 oldal kinyerése'],
    };
    for (const [locale, texts] of Object.entries(forms)) {
      const extract = messageCatalogs[locale as Locale].components.pdfProcessor.processButton.extract;
      expect([0, 1, 2].map(extract)).toEqual(texts);
    }
  });
});

describe('English formatters', () => {
  const p = messageCatalogs.en.components.pdfProcessor;
  const c = messageCatalogs.en.components;
  const cases: [string, string, string][] = [
    ['crop 0', p.processButton.crop(0), 'Crop PDF'],
    ['crop 1', p.processButton.crop(1), 'Crop 1 page'],
    ['crop 3', p.processButton.crop(3), 'Crop 3 pages'],
    ['rotate 0', p.processButton.rotate(0), 'Rotate PDF'],
    ['rotate 2', p.processButton.rotate(2), 'Rotate 2 pages'],
    ['idleMultiple', p.processButton.idleMultiple(4), 'Process 4 files'],
    ['export PDFs', p.processButton.pdfToImages.multiple(2), 'Export 2 PDFs'],
    ['create from images', p.processButton.imagesToPdf.multiple(3), 'Create PDF from 3 images'],
    ['info', p.statusMessages.info('Merge PDFs'), 'Processing (Merge PDFs)...'],
    ['split 1', p.statusMessages.split(1), 'Split complete'],
    ['split 4', p.statusMessages.split(4), 'Generated 4 files.'],
    ['extracted 1', p.statusMessages.extracted(1), 'Extracted 1 page'],
    ['cropped 2', p.statusMessages.cropped(2), 'Cropped 2 pages'],
    ['rotated 0', p.statusMessages.rotated(0), 'Rotated 0 pages'],
    ['images zip', p.statusMessages.pdfToImages(1, 'jpeg', true), 'Exported 1 JPEG image inside a ZIP archive'],
    ['images files', p.statusMessages.pdfToImages(3, 'png', false), 'Downloaded 3 PNG images'],
    ['images other format', p.statusMessages.pdfToImages(2, 'webp', false), 'Downloaded 2 JPEG images'],
    ['imagesToPdf 1', p.statusMessages.imagesToPdf(1), 'Created a PDF from 1 image'],
    ['ratio', p.compressionPreview.ratio('42.5'), '42.5% smaller'],
    ['saved', p.compressionSummary.saved('1.2 MB'), '1.2 MB saved'],
    ['time', p.compressionPreview.time('0.8'), '≈ 0.8s'],
    ['duration', p.compressionSummary.duration('2.0'), 'Completed in 2.0s'],
    ['files processed 1', p.statusDialog.filesProcessedLabel(1), '1 file processed'],
    ['files processed 2', p.statusDialog.filesProcessedLabel(2), '2 files processed'],
    ['total savings', p.compressionTotal.savings('3 MB'), '3 MB saved in total'],
    ['total count', p.compressionTotal.count(5), '5 files optimized'],
    ['selector summary', c.pageSelector.summary(10, 3), '10 pages detected — 3 selected'],
    ['extra pages', c.pageSelector.extraPages(20, 45), 'Showing 20 of 45 pages. To extract additional pages, enter their numbers below.'],
    ['limit', c.pageOrderer.limitReached(300), 'This PDF has 300 pages. For performance reasons you can reorder up to 120 pages at a time.'],
    ['orderer summary', c.pageOrderer.summary(8), '8 pages ready to reorder'],
    ['original', c.pageOrderer.originalLabel(4), 'Original: Page 4'],
    ['preview', c.processingOptions.crop.manual.pagePreview(2), 'Preview page 2'],
  ];
  test.each(cases)('%s', (_name, actual, wanted) => {
    expect(actual).toBe(wanted);
  });

  test('German selector summary names the selected pages first', () => {
    const summary = messageCatalogs.de.components.pageSelector.summary;
    expect(summary(1, 1)).toBe('1 von 1 Seite ausgewählt');
    expect(summary(12, 3)).toBe('3 von 12 Seiten ausgewählt');
  });
});
