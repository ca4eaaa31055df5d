import { buildCatalog } from './build';

import { brandName, sharedSiteTexts } from './shared';
import type { ByOperation, OperationContent } from './types';

const operations: ByOperation<OperationContent> = {
  merge: {
    key: 'merge',
    mode: 'merge',
    meta: {
      title: 'Merge PDF Online | Combine Multiple PDFs Free | Orvane PDF',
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

export const hu = buildCatalog('hu', {
  metadata: {
    site: {
      title: sharedSiteTexts.title,
      description: sharedSiteTexts.description,
      keywords: [
        'pdf összefűzése',
        'pdf tömörítése',
        'pdf szétbontása',
        'pdf oldalak kinyerése',
        'pdf oldalak forgatása',
        'pdf átrendezése',
        'pdf képekbe',
        'képek pdf-be',
        'pdf konvertálása',
        'pdf konvertálás online',
        'pdf png-be',
        'jpg pdf-be',
        'pdf szerkesztése offline',
        'pdf eszközök',
        'privát pdf',
      ],
      openGraph: {
        title: sharedSiteTexts.ogTitle,
        description: sharedSiteTexts.ogDescription,
        locale: 'hu_HU',
        type: 'website',
        imageUrl: '/og-images/og-image-hu.png',
        imageAlt: sharedSiteTexts.ogImageAlt,
      },
    },
    faq: {
      title: 'Gyakori kérdések | Orvane PDF – Ingyenes PDF-eszközök',
      description: 'Válaszok az Orvane PDF-fel kapcsolatos gyakori kérdésekre. Tudd meg, hogyan fűzhetsz össze, tömöríthetsz, bonthatsz szét, nyerhetsz ki, forgathatsz és rendezhetsz át PDF-eket feltöltés nélkül.',
      keywords: [
        'orvane pdf gyik',
        'pdf kérdések',
        'pdf súgó',
        'pdf összefűzés súgó',
        'pdf tömörítés súgó',
        'pdf szétbontás súgó',
        'pdf oldalak forgatása',
        'pdf átrendezése',
      ],
    },
  },
  brand: {
    name: brandName,
  },
  components: {
    footer: {
      operations: {
        merge: 'PDF összefűzése',
        compress: 'PDF tömörítése',
        split: 'PDF szétbontása',
        extract: 'Oldalak kinyerése',
        crop: 'Oldalak vágása',
        rotate: 'Forgatás',
        reorder: 'Átrendezés',
        pdfToImages: 'PDF képekbe',
        imagesToPdf: 'Képek PDF-be',
      },
      links: {
        faq: 'GYIK',
      },
    },
    notifications: {
      labels: {
        success: 'Sikeres',
        error: 'Hiba',
        info: 'Értesítés',
        warning: 'Figyelmeztetés',
      },
      closeLabel: 'Bezárás',
    },
    feedback: {
      question: 'Hasznos volt?',
      thanks: 'Köszönjük a visszajelzést!',
      whatWrong: 'Írd meg, mi nem sikerült',
      emailSubject: 'Visszajelzés az Orvane PDF-ről',
    },
    pdfProcessor: {
      modes: {
        merge: {
          label: 'PDF összefűzése',
        },
        compress: {
          label: 'PDF tömörítése',
        },
        split: {
          label: 'PDF szétbontása',
        },
        extract: {
          label: 'Oldalak kinyerése',
        },
        crop: {
          label: 'Oldalak vágása',
        },
        rotate: {
          label: 'Oldalak forgatása',
        },
        reorder: {
          label: 'Átrendezés',
        },
        pdfToImages: {
          label: 'PDF képekbe',
        },
        imagesToPdf: {
          label: 'Képek PDF-be',
        },
      },
      upload: {
        clearAll: 'Összes törlése',
      },
      downloadNames: {
        merge: 'osszefuzott_Orvane',
        compress: 'tomoritett_Orvane',
        split: 'resz_Orvane',
        extract: 'kinyert_Orvane',
        crop: 'vagott_Orvane',
        rotate: 'forgatott_Orvane',
        reorder: 'atrendezett_Orvane',
        pdfToImages: 'kepek_Orvane',
        imagesToPdf: 'kepek_pdf_Orvane',
      },
      processButton: {
        idleSingle: '1 fájl feldolgozása',
        idleMultiple: (n) => `${n} fájl feldolgozása`,
        extract: (n) => `${n} oldal kinyerése`,
        crop: (n) => (n > 0 ? `${n} oldal vágása` : 'PDF vágása'),
        rotate: (n) => (n > 0 ? `${n} oldal forgatása` : 'PDF forgatása'),
        reorder: 'Új sorrend mentése',
        pdfToImages: {
          single: 'Képek exportálása',
          multiple: (n) => `${n} PDF exportálása`,
        },
        imagesToPdf: {
          single: 'PDF készítése',
          multiple: (n) => `PDF készítése ${n} képből`,
        },
      },
      statusMessages: {
        info: (name) => `Feldolgozás (${name})...`,
        merged: 'Az összefűzés kész',
        reordered: 'Az átrendezés kész',
        split: (n) => (n > 1 ? `${n} fájl készült. Az első letöltése...` : 'A szétbontás kész'),
        extracted: (n) => `${n} oldal kinyerve`,
        cropped: (n) => `${n} oldal levágva`,
        rotated: (n) => `${n} oldal elforgatva`,
        pdfToImages: (n, format, packed) => {
          const formatName = format === 'png' ? 'PNG' : 'JPEG';
          return packed ? `${n} ${formatName} kép exportálva ZIP-archívumban` : `${n} ${formatName} kép letöltve`;
        },
        imagesToPdf: (n) => `PDF elkészült ${n} képből`,
      },
      errors: {
        noFiles: 'Nem készült eredmény',
        mergeRequiresTwo: 'Válassz ki legalább két fájlt az összefűzéshez',
        noPagesSelected: 'Válassz ki legalább egy oldalt',
        invalidFile: 'Válassz érvényes fájlt',
        unknown: 'Ismeretlen hiba',
        modeNotSupported: 'Nem támogatott mód',
      },
      labels: {
        pagesToExtract: 'Válaszd ki a kinyerendő oldalakat:',
        pagesToCrop: 'Válaszd ki a vágandó oldalakat:',
        pagesToRotate: 'Válaszd ki a forgatandó oldalakat:',
        reorderPages: 'Húzd az oldalakat az átrendezéshez:',
      },
      compressionPreview: {
        title: 'Tömörítés előnézete',
        description: 'Állítsd be a beállításokat, hogy a tömörítés előtt lásd a várható méretet.',
        running: 'Előnézet számítása…',
        readyLabel: 'Várható eredmény',
        ratio: (percentage) => `${percentage}%-kal kisebb`,
        saved: (size) => `${size} megtakarítás`,
        time: (seconds) => `≈ ${seconds} mp`,
        original: 'Eredeti',
        result: 'Becsült',
        notice: 'Az előnézet a saját eszközödön készül. A Feldolgozás gombra kattintva ezt az eredményt használjuk, így semmi sem kerül feltöltésre.',
        error: 'Az előnézet nem készíthető el.',
        retry: 'Előnézet újra',
        universalBadge: 'Univerzális optimalizálás',
      },
      compressionSummary: {
        title: 'Legutóbbi tömörítés',
        ratio: (percentage) => `${percentage}%-kal kisebb`,
        saved: (size) => `${size} megtakarítás`,
        original: 'Eredeti',
        result: 'Tömörített',
        duration: (seconds) => `Elkészült ${seconds} mp alatt`,
        download: 'Letöltés újra',
        clear: 'Összegzés törlése',
      },
      statusDialog: {
        processingTitle: 'Helyi feldolgozás',
        successTitle: 'Elkészültek a fájljaid',
        successDescription: 'A letöltés automatikusan indul. Újra le is töltheted őket.',
        resultsLabel: 'Legutóbbi eredmény',
        filesProcessedLabel: (n) => `${n} fájl feldolgozva`,
        downloadAgainLabel: 'Letöltés újra',
        errorTitle: 'A feldolgozás nem sikerült',
        errorDescription: 'Nem sikerült befejezni a műveletet. Ellenőrizd a fájlokat, és próbáld újra.',
        retryLabel: 'Újra',
        closeLabel: 'Bezárás',
        sharePrompt: {
          dialogMessage: 'Az Orvane PDF teljesen ingyenes, és tiszteli a magánszférádat. Segíts, hogy így maradjon: oszd meg egy kollégáddal!',
          shareText: 'Az Orvane PDF-fel kezeltem a PDF-jeimet. Ingyenes, gyors és teljesen privát eszköz PDF-ek szétbontására, tömörítésére, összefűzésére és átalakítására közvetlenül a böngészőben. Tökéletes bizalmas dokumentumokhoz!',
          actionLabel: 'Megosztás',
          copiedLabel: 'Másolva!',
        },
      },
      compressionTotal: {
        title: 'Teljes megtakarítás (összes fájl)',
        savings: (size) => `Összesen ${size} megtakarítás`,
        count: (n) => `${n} fájl optimalizálva`,
      },
    },
    fileList: {
      moveUp: 'Feljebb',
      moveDown: 'Lejjebb',
      remove: 'Eltávolítás',
      selected: 'Kiválasztva',
      pagesLabel: (n) => `${n} oldal`,
    },
    pageSelector: {
      loading: 'PDF-oldalak betöltése...',
      error: 'A PDF adatai nem tölthetők be',
      summary: (count, selected) => `${count} oldal észlelve — ${selected} kiválasztva`,
      selectAll: 'Összes kijelölése',
      deselectAll: 'Kijelölés megszüntetése',
      pageLabel: (page) => `${page}. oldal`,
      extraPages: (shown, count) => `${count} oldalból ${shown} látható. További oldalak kinyeréséhez add meg a számukat lent.`,
      manualLabel: 'Adj meg további oldalszámokat (pl. 21, 25-30, 42)',
      manualPlaceholder: '21, 25-30, 42',
    },
    pageOrderer: {
      loading: 'PDF-oldalak betöltése...',
      error: 'A PDF adatai nem tölthetők be',
      limitReached: (count) => `Ez a PDF ${count} oldalas. A teljesítmény miatt egyszerre legfeljebb 120 oldalt rendezhetsz át.`,
      limitHint: 'Először bontsd kisebb részekre a PDF-et, majd rendezd át egyenként a részeket.',
      summary: (count) => `${count} oldal átrendezésre kész`,
      reset: 'Eredeti sorrend visszaállítása',
      pageLabel: (page) => `${page}. oldal`,
      originalLabel: (page) => `Eredeti: ${page}. oldal`,
      instructions: 'Húzd az oldalakat, vagy használd a nyilakat. Ha végeztél, kattints az "Új sorrend mentése" gombra a módosítások alkalmazásához.',
    },
    processingOptions: {
      compress: {
        title: 'Tömörítés',
        level: 'Szint',
        levels: {
          low: 'Alacsony',
          medium: 'Közepes',
          high: 'Magas',
        },
        removeMetadata: 'Metaadatok eltávolítása',
        removeMetadataHint: 'Törli a rejtett adatokat, például a szerzőt, a tárgyat és a szerkesztési előzményeket.',
        stripAnnotations: 'Megjegyzések és jegyzetek eltávolítása',
        stripAnnotationsHint: 'Eltávolítja a jegyzeteket, űrlapmezőket, aláírásokat és dokumentumműveleteket.',
        downscaleImages: 'Beágyazott képek kicsinyítése',
        downscaleHint: 'Szkennelt dokumentumokhoz és sok fotót tartalmazó PDF-ekhez ideális. A szöveg éles marad, a fotók kisebbek lesznek.',
        advancedTitle: 'Haladó tisztítás',
        advancedDescription: 'Maradj az egyszerűnél, vagy kapcsold be csak a szükséges extrákat.',
        activeLabel: 'Bekapcsolva:',
      },
      merge: {
        title: 'Összefűzés',
        pageDivider: 'Üres oldal a dokumentumok között',
        metadataTitle: 'Az összefűzött dokumentum címe (nem kötelező)',
        metadataAuthor: 'Az összefűzött dokumentum szerzője (nem kötelező)',
        metadataHint: 'Adj meg saját metaadatokat az összefűzött PDF-hez. Hagyd üresen az alapértékekhez.',
      },
      split: {
        title: 'Szétbontás',
        pagesPerFile: 'Oldal fájlonként',
        pagesPerFileHint: 'Minden N oldal után új PDF-et készítünk.',
      },
      extract: {
        title: 'Kinyerés',
        preserveMetadata: 'Eredeti metaadatok megtartása',
        preserveMetadataHint: 'Megtartja a címet, a szerzőt és a dokumentum egyéb adatait a kinyert fájlban.',
      },
      crop: {
        title: 'Vágás',
        hint: 'Válaszd ki a vágandó oldalakat, és add meg, hány pontot vágjunk le az egyes oldalakról.',
        marginsTitle: 'Margók',
        marginLabels: {
          top: 'Felső margó (pt)',
          right: 'Jobb margó (pt)',
          bottom: 'Alsó margó (pt)',
          left: 'Bal margó (pt)',
        },
        marginHint: '72 pt nagyjából 1 hüvelyk. Kezdd kis értékekkel, hogy ne vágj le tartalmat.',
        preserveMetadata: 'Eredeti metaadatok megtartása',
        preserveMetadataHint: 'Megtartja a címet, a szerzőt és a dokumentum egyéb adatait a vágott fájlban.',
        manual: {
          title: 'Kézi vágási kijelölés',
          hint: 'Húzással jelöld ki az előnézeten a látható területet. A kijelölést ugyanazokká a margóértékekké alakítjuk, amelyeket a vágás használ.',
          loading: 'Vágási előnézet betöltése...',
          error: 'A vágási előnézet nem tölthető be.',
          reset: 'Kijelölés visszaállítása',
          pagePreview: (page) => `${page}. oldal előnézete`,
        },
      },
      rotate: {
        title: 'Forgatás',
        hint: 'Válaszd ki az irányt, majd jelöld be a forgatandó oldalakat.',
        rotateRight90: 'Forgatás jobbra 90 fokkal',
        rotate180: 'Forgatás 180 fokkal',
        rotateLeft90: 'Forgatás balra 90 fokkal',
      },
      reorder: {
        title: 'Átrendezés',
        hint: 'Húzd a bélyegképeket a sorrend módosításához.',
      },
      pdfToImages: {
        title: 'Képexportálás',
        formatLabel: 'Képformátum',
        formatHint: 'Válaszd a PNG-t veszteségmentes minőséghez, vagy a JPEG-et kisebb fájlokhoz.',
        pngLabel: 'PNG (veszteségmentes)',
        jpegLabel: 'JPEG (kisebb fájl)',
        qualityLabel: 'JPEG-minőség',
        qualityHint: 'A jobb minőség több részletet őriz meg, de nagyobbak lesznek a képek.',
        dpiLabel: 'Renderelési DPI',
        dpiHint: 'A nagyobb DPI élesebb képet és nagyobb fájlt ad. A 144 DPI diákhoz és képernyőhöz megfelelő.',
        dpiPresets: {
          screen: '72 DPI · Képernyő',
          balanced: '144 DPI · Kiegyensúlyozott',
          print: '300 DPI · Nyomtatás',
        },
        zipLabel: 'Képek csomagolása ZIP-be',
        zipHint: 'Egyetlen archívum letöltése oldalanként egy-egy fájl helyett.',
        baseNameLabel: 'Alap fájlnév',
        baseNamePlaceholder: 'orvane_oldalak',
        baseNameHint: 'Ezt használjuk az exportált fájlok előtagjaként. Hagyd üresen a PDF nevének használatához.',
      },
      imagesToPdf: {
        title: 'Elrendezés',
        layoutTitle: 'Oldalelrendezés',
        fitLabel: 'Kép illesztése',
        fitOptions: {
          contain: 'Beleférés (teljes kép)',
          cover: 'Kitöltés (teljes oldal)',
        },
        sizeLabel: 'Oldalméret',
        sizeOptions: {
          auto: 'Automatikus (a képhez igazodik)',
          a4: 'A4',
          letter: 'Letter',
        },
        orientationLabel: 'Tájolás',
        orientationOptions: {
          auto: 'Automatikus',
          portrait: 'Álló',
          landscape: 'Fekvő',
        },
        marginLabel: 'Margók (pt)',
        marginHint: 'Fehér keretet ad a kép köré. 72 pt ≈ 1 hüvelyk.',
        backgroundLabel: 'Háttérszín',
        backgroundHint: 'A képek mögött és mindenhol, ahol az oldal fedetlen marad.',
      },
    },
    cookieBanner: {
      message: 'Csak a szükséges tárhelyet használjuk a beállításaid megjegyzéséhez. A fájljaid soha nem hagyják el az eszközödet.',
      accept: 'Elfogadom',
      decline: 'Elutasítom',
    },
  },
  pages: {
    faq: {
      title: 'Gyakori kérdések',
      intro: 'Válaszok az Orvane PDF-fel kapcsolatos leggyakoribb kérdésekre',
      cta: {
        title: 'Próbáld ki most az Orvane PDF-et',
        description: 'Fűzz össze, tömöríts, bonts szét, nyerj ki, forgass és rendezz át PDF-eket teljes adatvédelemmel. Regisztráció és feltöltés nélkül.',
        ctaLabel: 'Ugrás az eszközökhöz',
      },
    },
  },
  faqs: {
    common: [
      {
        question: 'Hogyan csökkenthetem egy PDF méretét?',
        answer: 'Nyisd meg a „PDF tömörítése” eszközt, add hozzá a fájlt, válaszd ki a tömörítés szintjét, és kattints a feldolgozásra. A képeket a saját eszközöd tömöríti újra, az eredmény pedig automatikusan letöltődik.',
      },
      {
        question: 'Hogyan fűzhetek össze több PDF-et egyetlen fájlba?',
        answer: 'Nyisd meg a „PDF összefűzése” eszközt, add hozzá a fájlokat, rendezd őket a kívánt sorrendbe, és kattints a feldolgozásra. Egyetlen dokumentumot kapsz, benne minden oldallal.',
      },
      {
        question: 'How does Orvane PDF work without uploading my documents to servers?',
        answer: 'Every operation runs inside your browser or the desktop app on your own computer. Your files are read into memory, processed there and handed back to you as downloads, so they never travel to a server.',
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
      tools: 'Eszközök',
      whyPrivate: 'Miért privát',
      comparison: 'Összehasonlítás',
      openStudio: 'Stúdió megnyitása',
    },
    footer: {
      coreUtilities: 'Alapeszközök',
      conversion: 'Átalakítás',
    },
    canvas: {
      addFiles: 'Fájlok hozzáadása',
      activeQueue: 'Aktív munkasor',
    },
    sidebar: {
      documents: 'Dokumentumok',
      totalPages: 'Összes oldal',
      size: 'Méret',
      processingLabel: 'Dokumentumok feldolgozása...',
    },
  },
});
