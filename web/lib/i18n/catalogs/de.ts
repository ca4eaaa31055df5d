import { buildCatalog } from './build';
import { oneOther } from './plural';
import { brandName, sharedSiteTexts } from './shared';
import type { ByOperation, OperationContent } from './types';

const pages = (n: number) => oneOther(n, 'Seite', 'Seiten');
const images = (n: number) => oneOther(n, 'Bild', 'Bilder');
const files = (n: number) => oneOther(n, 'Datei', 'Dateien');

const operations: ByOperation<OperationContent> = {
  merge: {
    key: 'merge',
    mode: 'merge',
    meta: {
      title: 'PDFs online zusammenführen | Kombinieren | Orvane PDF',
      description: 'Combine several PDF files into one document in the order you choose. Free, private merging directly in your browser.',
      keywords: [
        'merge pdf',
        'combine pdf',
        'join pdf files',
        'pdf merger',
        'merge pdf online',
      ],
      ogTitle: 'Merge PDFs into one document | Orvane PDF',
      ogDescription: 'Drop your PDFs, put them in the order you need, and download one combined file in seconds — completely secure with no server uploads.',
      ogImageAlt: 'Orvane PDF merge tool interface',
    },
    hero: {
      description: 'Combine reports, invoices or scanned chapters into a single PDF that is easy to share, archive or print.',
    },
    howTo: {
      title: 'How to merge PDFs with Orvane PDF',
      steps: [
        'Click “Upload your files” and add the PDFs you want to combine.',
        'Arrange the files in the order you need and optionally add blank divider pages, a title or an author.',
        'Press “Process” and download the merged document within seconds.',
      ],
    },
  },
  compress: {
    key: 'compress',
    mode: 'compress',
    meta: {
      title: 'Compress PDF Online for Free | Reduce Size | Orvane PDF',
      description: 'Shrink PDF file size efficiently without quality loss. Private, free compression directly in your browser.',
      keywords: [
        'compress pdf',
        'reduce pdf size',
        'optimize pdf',
        'pdf compressor',
        'lightweight pdf',
      ],
      ogTitle: 'Compress PDFs without losing quality | Orvane PDF',
      ogDescription: 'Drop your file, choose the optimal compression level, and download a significantly smaller PDF in seconds — completely secure with no server uploads.',
      ogImageAlt: 'Orvane PDF compression tool interface',
    },
    hero: {
      description: 'Reduce document size so it meets email limits, LMS platforms, or public procedures while keeping every page readable.',
    },
    howTo: {
      title: 'How to compress a PDF with Orvane PDF',
      steps: [
        'Click “Upload your files” and pick the PDF you want to optimize.',
        'Choose the compression level and tweak advanced options like keeping metadata.',
        'Press “Process” and download the compressed document within seconds.',
      ],
    },
  },
  split: {
    key: 'split',
    mode: 'split',
    meta: {
      title: 'Split PDF by Pages or Chapters | Free Tool | Orvane PDF',
      description: 'Split a PDF into several smaller files with a fixed number of pages each. Free and private, directly in your browser.',
      keywords: [
        'split pdf',
        'divide pdf',
        'separate pdf pages',
        'pdf splitter',
        'split pdf online',
      ],
      ogTitle: 'Split PDFs into smaller files | Orvane PDF',
      ogDescription: 'Choose how many pages each part should have and download the pieces in seconds — your document never leaves your device.',
      ogImageAlt: 'Orvane PDF split tool interface',
    },
    hero: {
      description: 'Break long documents into manageable parts for sending, reviewing or uploading to portals with page or size limits.',
    },
    howTo: {
      title: 'How to split a PDF with Orvane PDF',
      steps: [
        'Click “Upload your files” and pick the PDF you want to split.',
        'Set how many pages each new file should contain.',
        'Press “Process” and download the generated parts.',
      ],
    },
  },
  extract: {
    key: 'extract',
    mode: 'extract',
    meta: {
      title: 'Extract PDF Pages | Save Selected Pages | Orvane PDF',
      description: 'Pick the pages you need and save them as a new PDF. Free, private page extraction directly in your browser.',
      keywords: [
        'extract pdf pages',
        'save pdf pages',
        'select pdf pages',
        'pdf page extractor',
      ],
      ogTitle: 'Extract the pages you need from any PDF | Orvane PDF',
      ogDescription: 'Select pages with thumbnails or page numbers and download them as a new PDF — completely secure with no server uploads.',
      ogImageAlt: 'Orvane PDF page extraction tool interface',
    },
    hero: {
      description: 'Keep only the pages that matter, such as a signed page, a chapter or an annex, in a new document of their own.',
    },
    howTo: {
      title: 'How to extract pages from a PDF with Orvane PDF',
      steps: [
        'Click “Upload your files” and pick the PDF that holds the pages you need.',
        'Select the pages on the thumbnails or type their numbers.',
        'Press “Process” and download the new PDF with the selected pages.',
      ],
    },
  },
  crop: {
    key: 'crop',
    mode: 'crop',
    meta: {
      title: 'Crop PDF Pages Online | Trim PDF Margins | Orvane PDF',
      description: 'Trim the margins of selected PDF pages by exact amounts or by drawing on a preview. Free and private, directly in your browser.',
      keywords: [
        'crop pdf',
        'trim pdf margins',
        'cut pdf pages',
        'pdf cropper',
        'crop pdf online',
      ],
      ogTitle: 'Crop PDF pages precisely | Orvane PDF',
      ogDescription: 'Draw the visible area or enter margins in points and download the cropped PDF in seconds — completely secure with no server uploads.',
      ogImageAlt: 'Orvane PDF crop tool interface',
    },
    hero: {
      description: 'Remove white borders, scanner edges or printer marks so the content fills the page on screens and in print.',
    },
    howTo: {
      title: 'How to crop a PDF with Orvane PDF',
      steps: [
        'Click “Upload your files” and pick the PDF you want to crop.',
        'Select the pages and set the margins or drag on the preview to mark the visible area.',
        'Press “Process” and download the cropped document.',
      ],
    },
  },
  rotate: {
    key: 'rotate',
    mode: 'rotate',
    meta: {
      title: 'Rotate PDF Pages Online | Turn Selected Pages | Orvane PDF',
      description: 'Turn selected PDF pages by 90 or 180 degrees and save the result. Free, private rotation directly in your browser.',
      keywords: [
        'rotate pdf',
        'rotate pdf pages',
        'turn pdf pages',
        'pdf rotator',
        'rotate pdf online',
      ],
      ogTitle: 'Rotate PDF pages in seconds | Orvane PDF',
      ogDescription: 'Choose a direction, mark the pages to turn, and download the corrected PDF — completely secure with no server uploads.',
      ogImageAlt: 'Orvane PDF rotate tool interface',
    },
    hero: {
      description: 'Fix scanned pages that came out sideways or upside down so the whole document reads the right way up.',
    },
    howTo: {
      title: 'How to rotate PDF pages with Orvane PDF',
      steps: [
        'Click “Upload your files” and pick the PDF with the pages to turn.',
        'Choose the rotation direction and mark the pages you want to rotate.',
        'Press “Process” and download the rotated document.',
      ],
    },
  },
  reorder: {
    key: 'reorder',
    mode: 'reorder',
    meta: {
      title: 'Reorder PDF Pages | Change Page Order Fast | Orvane PDF',
      description: 'Drag page thumbnails into a new order and save the PDF. Free, private page sorting directly in your browser.',
      keywords: [
        'reorder pdf',
        'reorder pdf pages',
        'sort pdf pages',
        'rearrange pdf',
        'change pdf page order',
      ],
      ogTitle: 'Reorder PDF pages with drag and drop | Orvane PDF',
      ogDescription: 'Drag thumbnails or use the arrow buttons to set the page order and download the new PDF — completely secure with no server uploads.',
      ogImageAlt: 'Orvane PDF reorder tool interface',
    },
    hero: {
      description: 'Put scanned pages, appendices or slides in the right sequence without printing or rescanning anything.',
    },
    howTo: {
      title: 'How to reorder PDF pages with Orvane PDF',
      steps: [
        'Click “Upload your files” and pick the PDF you want to reorder.',
        'Drag the page thumbnails or use the arrow buttons to set the new order.',
        'Press “Save new order” and download the reordered document.',
      ],
    },
  },
  pdfToImages: {
    key: 'pdfToImages',
    mode: 'pdfToImages',
    meta: {
      title: 'Convert PDF pages to images | PNG or JPEG export | Orvane PDF',
      description: 'Turn every page of a PDF into a PNG or JPEG image at the resolution you choose. Free and private, directly in your browser.',
      keywords: [
        'pdf to images',
        'pdf to png',
        'pdf to jpg',
        'convert pdf to image',
        'pdf page to picture',
      ],
      ogTitle: 'Convert PDF pages to PNG or JPEG | Orvane PDF',
      ogDescription: 'Pick the format, quality and resolution, then download your page images one by one or in a ZIP archive — with no server uploads.',
      ogImageAlt: 'Orvane PDF image export tool interface',
    },
    hero: {
      description: 'Get sharp images of your pages for slides, websites, social posts or apps that do not accept PDF files.',
    },
    howTo: {
      title: 'How to convert a PDF to images with Orvane PDF',
      steps: [
        'Click “Upload your files” and pick the PDF you want to convert.',
        'Choose PNG or JPEG, the quality and the resolution, and whether to bundle the images in a ZIP.',
        'Press “Process” and download the exported images.',
      ],
    },
  },
  imagesToPdf: {
    key: 'imagesToPdf',
    mode: 'imagesToPdf',
    meta: {
      title: 'Create PDF from Images | JPG, PNG to PDF | Orvane PDF',
      description: 'Combine JPG, PNG and other images into one PDF with the page size and layout you choose. Free and private, directly in your browser.',
      keywords: [
        'images to pdf',
        'jpg to pdf',
        'png to pdf',
        'photos to pdf',
        'create pdf from images',
      ],
      ogTitle: 'Turn images into a PDF | Orvane PDF',
      ogDescription: 'Drop your photos or scans, choose page size, fit and margins, and download one tidy PDF — completely secure with no server uploads.',
      ogImageAlt: 'Orvane PDF images to PDF tool interface',
    },
    hero: {
      description: 'Turn photos of receipts, scanned sheets or screenshots into one document that is easy to send and print.',
    },
    howTo: {
      title: 'How to create a PDF from images with Orvane PDF',
      steps: [
        'Click “Upload your files” and add the images in the order you want them.',
        'Choose the page size, orientation, image fit, margins and background colour.',
        'Press “Process” and download your new PDF.',
      ],
    },
  },
};

export const de = buildCatalog('de', {
  metadata: {
    site: {
      title: sharedSiteTexts.title,
      description: sharedSiteTexts.description,
      keywords: [
        'pdf zusammenführen',
        'pdf komprimieren',
        'pdf teilen',
        'pdf seiten extrahieren',
        'pdf seiten drehen',
        'pdf seiten sortieren',
        'pdf in bilder',
        'bilder zu pdf',
        'pdf umwandeln',
        'pdf online umwandeln',
        'pdf in png',
        'jpg zu pdf',
        'pdf offline bearbeiten',
        'pdf werkzeuge',
        'datenschutzfreundliches pdf',
      ],
      openGraph: {
        title: sharedSiteTexts.ogTitle,
        description: sharedSiteTexts.ogDescription,
        locale: 'de_DE',
        type: 'website',
        imageUrl: '/og-images/og-image-de.png',
        imageAlt: sharedSiteTexts.ogImageAlt,
      },
    },
    faq: {
      title: 'Häufige Fragen | Orvane PDF – Kostenlose PDF-Werkzeuge',
      description: 'Antworten auf häufige Fragen zu Orvane PDF. Erfahren Sie, wie Sie PDFs zusammenführen, komprimieren, teilen, extrahieren, drehen und neu ordnen, ohne Dateien hochzuladen.',
      keywords: [
        'orvane pdf faq',
        'pdf fragen',
        'pdf hilfe',
        'pdf zusammenführen hilfe',
        'pdf komprimieren hilfe',
        'pdf teilen hilfe',
        'pdf seiten drehen',
        'pdf seiten sortieren',
      ],
    },
  },
  brand: {
    name: brandName,
  },
  components: {
    footer: {
      operations: {
        merge: 'PDFs zusammenführen',
        compress: 'PDF komprimieren',
        split: 'PDF teilen',
        extract: 'Seiten extrahieren',
        crop: 'Seiten zuschneiden',
        rotate: 'Seiten drehen',
        reorder: 'Seiten neu ordnen',
        pdfToImages: 'PDF in Bilder',
        imagesToPdf: 'Bilder zu PDF',
      },
      links: {
        faq: 'FAQ',
      },
    },
    notifications: {
      labels: {
        success: 'Erfolg',
        error: 'Fehler',
        info: 'Hinweis',
        warning: 'Warnung',
      },
      closeLabel: 'Schließen',
    },
    feedback: {
      question: 'War das hilfreich?',
      thanks: 'Danke für Ihr Feedback!',
      whatWrong: 'Sagen Sie uns, was schiefgelaufen ist',
      emailSubject: 'Feedback zu Orvane PDF',
    },
    pdfProcessor: {
      modes: {
        merge: {
          label: 'PDFs zusammenführen',
        },
        compress: {
          label: 'PDF komprimieren',
        },
        split: {
          label: 'PDF teilen',
        },
        extract: {
          label: 'Seiten extrahieren',
        },
        crop: {
          label: 'Seiten zuschneiden',
        },
        rotate: {
          label: 'Seiten drehen',
        },
        reorder: {
          label: 'Seiten neu ordnen',
        },
        pdfToImages: {
          label: 'PDF in Bilder',
        },
        imagesToPdf: {
          label: 'Bilder zu PDF',
        },
      },
      upload: {
        clearAll: 'Alle entfernen',
      },
      downloadNames: {
        merge: 'zusammengefuegt_Orvane',
        compress: 'komprimiert_Orvane',
        split: 'teil_Orvane',
        extract: 'extrahiert_Orvane',
        crop: 'zugeschnitten_Orvane',
        rotate: 'gedreht_Orvane',
        reorder: 'neu_geordnet_Orvane',
        pdfToImages: 'bilder_Orvane',
        imagesToPdf: 'bilder_zu_pdf_Orvane',
      },
      processButton: {
        idleSingle: '1 Datei verarbeiten',
        idleMultiple: (n) => `${n} Dateien verarbeiten`,
        extract: (n) => `${n} ${pages(n)} extrahieren`,
        crop: (n) => (n > 0 ? `${n} ${pages(n)} zuschneiden` : 'PDF zuschneiden'),
        rotate: (n) => (n > 0 ? `${n} ${pages(n)} drehen` : 'PDF drehen'),
        reorder: 'Neue Reihenfolge speichern',
        pdfToImages: {
          single: 'Bilder exportieren',
          multiple: (n) => `${n} PDFs exportieren`,
        },
        imagesToPdf: {
          single: 'PDF erstellen',
          multiple: (n) => `PDF aus ${n} Bildern erstellen`,
        },
      },
      statusMessages: {
        info: (name) => `Verarbeitung (${name})...`,
        merged: 'Zusammenführen abgeschlossen',
        reordered: 'Neuordnung abgeschlossen',
        split: (n) => (n > 1 ? `${n} Dateien erstellt. Die erste wird heruntergeladen...` : 'Teilen abgeschlossen'),
        extracted: (n) => `${n} ${pages(n)} extrahiert`,
        cropped: (n) => `${n} ${pages(n)} zugeschnitten`,
        rotated: (n) => `${n} ${pages(n)} gedreht`,
        pdfToImages: (n, format, packed) => {
          const formatName = format === 'png' ? 'PNG' : 'JPEG';
          return packed
            ? `${n} ${formatName}-${images(n)} als ZIP-Archiv exportiert`
            : `${n} ${formatName}-${images(n)} heruntergeladen`;
        },
        imagesToPdf: (n) => `PDF aus ${n} ${oneOther(n, 'Bild', 'Bildern')} erstellt`,
      },
      errors: {
        noFiles: 'Kein Ergebnis erzeugt',
        mergeRequiresTwo: 'Wählen Sie mindestens zwei Dateien zum Zusammenführen',
        noPagesSelected: 'Wählen Sie mindestens eine Seite',
        invalidFile: 'Wählen Sie eine gültige Datei',
        unknown: 'Unbekannter Fehler',
        modeNotSupported: 'Nicht unterstützter Modus',
      },
      labels: {
        pagesToExtract: 'Wählen Sie die zu extrahierenden Seiten:',
        pagesToCrop: 'Wählen Sie die zuzuschneidenden Seiten:',
        pagesToRotate: 'Wählen Sie die zu drehenden Seiten:',
        reorderPages: 'Ziehen Sie die Seiten in die neue Reihenfolge:',
      },
      compressionPreview: {
        title: 'Komprimierungsvorschau',
        description: 'Passen Sie die Einstellungen an, um die Ausgabegröße vor dem Komprimieren abzuschätzen.',
        running: 'Vorschau wird berechnet…',
        readyLabel: 'Geschätztes Ergebnis',
        ratio: (percentage) => `${percentage} % kleiner`,
        saved: (size) => `${size} gespart`,
        time: (seconds) => `≈ ${seconds} s`,
        original: 'Original',
        result: 'Geschätzt',
        notice: 'Die Vorschau läuft lokal. Wenn Sie auf Verarbeiten klicken, verwenden wir dieses Ergebnis, es wird also nichts hochgeladen.',
        error: 'Die Vorschau konnte nicht erstellt werden.',
        retry: 'Vorschau erneut versuchen',
        universalBadge: 'Universelle Optimierung',
      },
      compressionSummary: {
        title: 'Letzte Komprimierung',
        ratio: (percentage) => `${percentage} % kleiner`,
        saved: (size) => `${size} gespart`,
        original: 'Original',
        result: 'Komprimiert',
        duration: (seconds) => `Fertig in ${seconds} s`,
        download: 'Erneut herunterladen',
        clear: 'Zusammenfassung löschen',
      },
      statusDialog: {
        processingTitle: 'Lokale Verarbeitung',
        successTitle: 'Ihre Dateien sind fertig',
        successDescription: 'Downloads starten automatisch. Sie können sie erneut herunterladen.',
        resultsLabel: 'Letztes Ergebnis',
        filesProcessedLabel: (n) => `${n} ${files(n)} verarbeitet`,
        downloadAgainLabel: 'Erneut herunterladen',
        errorTitle: 'Verarbeitung fehlgeschlagen',
        errorDescription: 'Wir konnten diesen Vorgang nicht abschließen. Prüfen Sie die Dateien und versuchen Sie es erneut.',
        retryLabel: 'Erneut versuchen',
        closeLabel: 'Schließen',
        sharePrompt: {
          dialogMessage: 'Orvane PDF ist völlig kostenlos und respektiert Ihre Privatsphäre. Helfen Sie uns, dass es so bleibt, und teilen Sie es mit einer Kollegin oder einem Kollegen.',
          shareText: 'Ich habe gerade Orvane PDF für meine PDFs benutzt. Ein kostenloses, schnelles und völlig privates Werkzeug, um PDFs direkt im Browser zu teilen, zu komprimieren, zusammenzuführen und umzuwandeln. Ideal für vertrauliche Dokumente!',
          actionLabel: 'Teilen',
          copiedLabel: 'Kopiert!',
        },
      },
      compressionTotal: {
        title: 'Gesamtersparnis (alle Dateien)',
        savings: (size) => `Insgesamt ${size} gespart`,
        count: (n) => `${n} ${files(n)} optimiert`,
      },
    },
    fileList: {
      moveUp: 'Nach oben',
      moveDown: 'Nach unten',
      remove: 'Entfernen',
      selected: 'Ausgewählt',
      pagesLabel: (n) => `${n} ${pages(n)}`,
    },
    pageSelector: {
      loading: 'PDF-Seiten werden geladen...',
      error: 'Die PDF-Informationen konnten nicht geladen werden',
      summary: (count, selected) => `${selected} von ${count} ${pages(count)} ausgewählt`,
      selectAll: 'Alle auswählen',
      deselectAll: 'Auswahl aufheben',
      pageLabel: (page) => `Seite ${page}`,
      extraPages: (shown, count) => `${shown} von ${count} Seiten werden angezeigt. Weitere Seiten können Sie unten über ihre Nummern angeben.`,
      manualLabel: 'Weitere Seitenzahlen eingeben (z. B. 21, 25-30, 42)',
      manualPlaceholder: '21, 25-30, 42',
    },
    pageOrderer: {
      loading: 'PDF-Seiten werden geladen...',
      error: 'Die PDF-Informationen konnten nicht geladen werden',
      limitReached: (count) => `Dieses PDF hat ${count} Seiten. Aus Leistungsgründen lassen sich höchstens 120 Seiten auf einmal neu ordnen.`,
      limitHint: 'Teilen Sie das PDF zuerst in kleinere Teile und ordnen Sie dann jeden Teil neu.',
      summary: (count) => `${count} ${pages(count)} bereit zum Neuordnen`,
      reset: 'Ursprüngliche Reihenfolge wiederherstellen',
      pageLabel: (page) => `Seite ${page}`,
      originalLabel: (page) => `Original: Seite ${page}`,
      instructions: 'Ziehen Sie die Seiten oder nutzen Sie die Pfeiltasten. Klicken Sie danach auf "Neue Reihenfolge speichern", um die Änderungen zu übernehmen.',
    },
    processingOptions: {
      compress: {
        title: 'Komprimierung',
        level: 'Stufe',
        levels: {
          low: 'Niedrig',
          medium: 'Mittel',
          high: 'Hoch',
        },
        removeMetadata: 'Metadaten entfernen',
        removeMetadataHint: 'Löscht versteckte Angaben wie Autor, Betreff und Bearbeitungsverlauf.',
        stripAnnotations: 'Anmerkungen und Kommentare entfernen',
        stripAnnotationsHint: 'Entfernt Notizen, Formularfelder, Signaturen und Dokumentaktionen.',
        downscaleImages: 'Eingebettete Bilder verkleinern',
        downscaleHint: 'Ideal für gescannte Dokumente und fotoreiche PDFs. Text bleibt scharf, Fotos werden kleiner.',
        advancedTitle: 'Erweiterte Bereinigung',
        advancedDescription: 'Bleiben Sie beim Einfachen oder aktivieren Sie nur die Extras, die Sie brauchen.',
        activeLabel: 'Aktiviert:',
      },
      merge: {
        title: 'Zusammenführen',
        pageDivider: 'Leere Seite zwischen Dokumenten',
        metadataTitle: 'Titel des zusammengeführten Dokuments (optional)',
        metadataAuthor: 'Autor des zusammengeführten Dokuments (optional)',
        metadataHint: 'Legen Sie eigene Metadaten für das zusammengeführte PDF fest. Leer lassen, um die Standardwerte zu behalten.',
      },
      split: {
        title: 'Teilen',
        pagesPerFile: 'Seiten pro Datei',
        pagesPerFileHint: 'Nach jeweils N Seiten erstellen wir ein neues PDF.',
      },
      extract: {
        title: 'Extrahieren',
        preserveMetadata: 'Ursprüngliche Metadaten beibehalten',
        preserveMetadataHint: 'Behält Titel, Autor und weitere Dokumentangaben in der extrahierten Datei.',
      },
      crop: {
        title: 'Zuschneiden',
        hint: 'Wählen Sie die zuzuschneidenden Seiten und legen Sie fest, wie viele Punkte an jeder Seite entfernt werden.',
        marginsTitle: 'Ränder',
        marginLabels: {
          top: 'Oberer Rand (pt)',
          right: 'Rechter Rand (pt)',
          bottom: 'Unterer Rand (pt)',
          left: 'Linker Rand (pt)',
        },
        marginHint: '72 pt entsprechen etwa 1 Zoll. Beginnen Sie mit kleinen Werten, um keinen Inhalt abzuschneiden.',
        preserveMetadata: 'Ursprüngliche Metadaten beibehalten',
        preserveMetadataHint: 'Behält Titel, Autor und weitere Dokumentangaben in der zugeschnittenen Datei.',
        manual: {
          title: 'Manuelle Zuschnittauswahl',
          hint: 'Ziehen Sie in der Vorschau, um den sichtbaren Bereich festzulegen. Wir rechnen die Auswahl in dieselben Randwerte um, die der Zuschnitt verwendet.',
          loading: 'Zuschnittvorschau wird geladen...',
          error: 'Die Zuschnittvorschau konnte nicht geladen werden.',
          reset: 'Auswahl zurücksetzen',
          pagePreview: (page) => `Vorschau Seite ${page}`,
        },
      },
      rotate: {
        title: 'Drehen',
        hint: 'Wählen Sie die Richtung und markieren Sie dann die Seiten, die gedreht werden sollen.',
        rotateRight90: 'Um 90 Grad nach rechts drehen',
        rotate180: 'Um 180 Grad drehen',
        rotateLeft90: 'Um 90 Grad nach links drehen',
      },
      reorder: {
        title: 'Neu ordnen',
        hint: 'Ziehen Sie die Miniaturen, um die Reihenfolge zu ändern.',
      },
      pdfToImages: {
        title: 'Bildexport',
        formatLabel: 'Bildformat',
        formatHint: 'Wählen Sie PNG für verlustfreie Qualität oder JPEG für kleinere Dateien.',
        pngLabel: 'PNG (verlustfrei)',
        jpegLabel: 'JPEG (kleinere Datei)',
        qualityLabel: 'JPEG-Qualität',
        qualityHint: 'Höhere Qualität bewahrt mehr Details, ergibt aber größere Bilder.',
        dpiLabel: 'Render-DPI',
        dpiHint: 'Mehr DPI erhöht Schärfe und Dateigröße. 144 DPI eignen sich für Folien und Bildschirme.',
        dpiPresets: {
          screen: '72 DPI · Bildschirm',
          balanced: '144 DPI · Ausgewogen',
          print: '300 DPI · Druck',
        },
        zipLabel: 'Bilder als ZIP bündeln',
        zipHint: 'Ein einziges Archiv herunterladen statt einer Datei pro Seite.',
        baseNameLabel: 'Basis-Dateiname',
        baseNamePlaceholder: 'orvane_seiten',
        baseNameHint: 'Wir verwenden ihn als Präfix der exportierten Dateien. Leer lassen, um den PDF-Namen zu verwenden.',
      },
      imagesToPdf: {
        title: 'Layout',
        layoutTitle: 'Seitenlayout',
        fitLabel: 'Bildanpassung',
        fitOptions: {
          contain: 'Einpassen (ganzes Bild)',
          cover: 'Füllen (ganze Seite)',
        },
        sizeLabel: 'Seitengröße',
        sizeOptions: {
          auto: 'Automatisch (wie Bild)',
          a4: 'A4',
          letter: 'Letter',
        },
        orientationLabel: 'Ausrichtung',
        orientationOptions: {
          auto: 'Automatisch',
          portrait: 'Hochformat',
          landscape: 'Querformat',
        },
        marginLabel: 'Ränder (pt)',
        marginHint: 'Fügt weißen Rand um das Bild hinzu. 72 pt ≈ 1 Zoll.',
        backgroundLabel: 'Hintergrundfarbe',
        backgroundHint: 'Wird hinter den Bildern und überall dort angewendet, wo die Seite frei bleibt.',
      },
    },
    cookieBanner: {
      message: 'Wir nutzen nur den nötigsten Speicher, um Ihre Einstellungen zu merken. Ihre Dateien verlassen nie Ihr Gerät.',
      accept: 'Akzeptieren',
      decline: 'Ablehnen',
    },
  },
  pages: {
    faq: {
      title: 'Häufig gestellte Fragen',
      intro: 'Antworten auf die häufigsten Fragen zu Orvane PDF',
      cta: {
        title: 'Orvane PDF jetzt ausprobieren',
        description: 'PDFs zusammenführen, komprimieren, teilen, extrahieren, drehen und neu ordnen – mit voller Privatsphäre. Ohne Anmeldung, ohne Upload.',
        ctaLabel: 'Zum Toolkit',
      },
    },
  },
  faqs: {
    common: [
      {
        question: 'How does Orvane PDF work without uploading my documents to servers?',
        answer: 'Every operation runs inside your browser or the desktop app on your own computer. Your files are read into memory, processed there and handed back to you as downloads, so they never travel to a server.',
      },
      {
        question: 'Is Orvane PDF safe for confidential documents?',
        answer: 'Yes. Because nothing is uploaded, contracts, medical records or payslips stay on your device the whole time. Closing the page clears the files from memory.',
      },
      {
        question: 'Is there a limit to the size or number of PDFs I can process?',
        answer: 'There are no fixed limits or quotas. The practical limit is your device’s memory: very large documents take longer and may need more RAM, but nothing is ever blocked by a plan or a counter.',
      },
      {
        question: 'Does Orvane PDF work on mobile devices?',
        answer: 'Yes. The tools run in modern mobile browsers on phones and tablets. Large files are processed faster on a computer, but every operation is available on mobile too.',
      },
    ],
    regional: [
      {
        question: 'Does Orvane PDF help me comply with data protection rules?',
        answer: 'Since your documents are never uploaded or stored by us, no third party processes their contents. That makes it easier to handle personal data in line with data protection laws such as the GDPR.',
      },
      {
        question: 'Can I use Orvane PDF for official forms or invoices?',
        answer: 'Yes. You can merge supporting documents, compress files to meet portal size limits or extract the pages an authority asks for, all without sharing sensitive information with an online service.',
      },
      {
        question: 'Will compression affect the legal validity of my documents?',
        answer: 'Compression changes how images are stored, not the text you see. Digitally signed PDFs, however, lose their signature’s validity when modified, so compress signed documents only if the signature is no longer needed.',
      },
    ],
    tech: [
      {
        question: 'What technology powers Orvane PDF?',
        answer: 'Orvane PDF is built on open web technologies: pdf-lib edits and saves documents, PDF.js renders pages and thumbnails, and the heavy work runs in a background worker so the interface stays responsive.',
      },
      {
        question: 'Do interactive elements get lost when I compress a PDF?',
        answer: 'Only if you ask for it. Links, form fields and comments are kept by default; the “Strip annotations and comments” option removes them when you want the smallest, flattest file.',
      },
      {
        question: 'Which browsers are compatible with Orvane PDF?',
        answer: 'Current versions of Chrome, Edge, Firefox and Safari on desktop and mobile are supported. The desktop app includes everything it needs and works without a separate browser.',
      },
      {
        question: 'Can I convert a PDF to other formats?',
        answer: 'You can export every page of a PDF as a PNG or JPEG image, one file per page or bundled in a ZIP archive, and you can build a PDF from JPG, PNG and other images.',
      },
    ],
  },
  operations: operations,
  landing: {
    navbar: {
      tools: 'Werkzeuge',
      whyPrivate: 'Warum privat',
      comparison: 'Vergleich',
      openStudio: 'Studio öffnen',
    },
    footer: {
      coreUtilities: 'Grundfunktionen',
      conversion: 'Konvertierung',
    },
    canvas: {
      addFiles: 'Dateien hinzufügen',
      activeQueue: 'Aktive Warteschlange',
    },
    sidebar: {
      documents: 'Dokumente',
      totalPages: 'Seiten gesamt',
      size: 'Größe',
      processingLabel: 'Dokumente werden verarbeitet...',
    },
  },
});
