import { describe, expect, test } from 'vitest';
import { localizeEngineMessage } from '@/components/workspace/run/engineTexts';
import { ENCRYPTED_PDF_CAUSE } from '@/lib/engine/pdfDocument';
import { messageCatalogs } from '@/lib/i18n/catalogs';

const de = messageCatalogs.de.components.pdfProcessor.engineMessages;
const fr = messageCatalogs.fr.components.pdfProcessor.engineMessages;
const en = messageCatalogs.en.components.pdfProcessor.engineMessages;

describe('engine messages in the page language', () => {
  test.each([
    ['Failed to compress PDF: a.pdf: the PDF is password-protected', de, 'PDF konnte nicht komprimiert werden: a.pdf: das PDF ist passwortgeschützt'],
    ['page 2 could not be drawn', de, 'Seite 2 konnte nicht gezeichnet werden'],
    ['Failed to split PDF: x: y.pdf: the file is damaged or is not a PDF', fr, 'Impossible de diviser le PDF: x: y.pdf: le fichier est endommagé ou n’est pas un PDF'],
    ['Failed to merge PDFs: b.pdf: the PDF is password-protected', fr, 'Impossible de fusionner les PDF: b.pdf: le PDF est protégé par mot de passe'],
    ['Failed to convert PDF to images: c.pdf: page 2 could not be drawn', de, 'PDF konnte nicht in Bilder umgewandelt werden: c.pdf: Seite 2 konnte nicht gezeichnet werden'],
    ['Failed to convert images to PDF: a.png: the image is damaged or its format cannot be read', fr, 'Impossible de convertir les images en PDF: a.png: l’image est endommagée ou son format est illisible'],
    ['a.png: the image is damaged or its format cannot be read; file 2: the file is larger than the 512 MB limit for one file', de,
      'a.png: das Bild ist beschädigt oder sein Format kann nicht gelesen werden; file 2: die Datei ist größer als die Grenze von 512 MB für eine Datei'],
    ['Failed to convert images to PDF: page.png: the file is not a PNG image; b.jpg: the file is not a JPEG image', de,
      'Bilder konnten nicht in ein PDF umgewandelt werden: page.png: die Datei ist kein PNG-Bild; b.jpg: die Datei ist kein JPEG-Bild'],
    ['Failed to extract pages: No valid page numbers provided', de, 'Seiten konnten nicht extrahiert werden: Keine gültigen Seitenzahlen angegeben'],
    // Unknown reasons stay as they are; a file named like a reason is not translated.
    ['Failed to rotate pages: Invalid rotation angle: 45', de, 'Seiten konnten nicht gedreht werden: Invalid rotation angle: 45'],
    ['the PDF is password-protected.pdf: page 3 could not be drawn', de, 'the PDF is password-protected.pdf: Seite 3 konnte nicht gezeichnet werden'],
  ])('%s', (message, texts, expected) => {
    expect(localizeEngineMessage(message, texts)).toBe(expected);
  });

  test("the engine's cause for an encrypted document is translated", () => {
    expect(localizeEngineMessage(`Failed to crop pages: a.pdf: ${ENCRYPTED_PDF_CAUSE}`, de)).toBe(
      'Seiten konnten nicht zugeschnitten werden: a.pdf: das PDF ist passwortgeschützt',
    );
  });

  test('English comes back unchanged', () => {
    for (const message of ['Failed to compress PDF: a.pdf: the PDF is password-protected', 'page 12 could not be drawn', 'Failed to crop pages: the PDF engine stopped unexpectedly']) {
      expect(localizeEngineMessage(message, en)).toBe(message);
    }
  });
});
