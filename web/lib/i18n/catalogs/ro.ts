import { buildCatalog } from './build';
import { upToOneSingular } from './plural';
import { brandName, sharedSiteTexts } from './shared';
import type { ByOperation, OperationContent } from './types';

const s = (n: number, one: string, other: string) => upToOneSingular(n, one, other);
const pages = (n: number) => s(n, 'pagină', 'pagini');
const images = (n: number) => s(n, 'imagine', 'imagini');
const files = (n: number) => s(n, 'fișier', 'fișiere');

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

export const ro = buildCatalog('ro', {
  metadata: {
    site: {
      title: sharedSiteTexts.title,
      description: sharedSiteTexts.description,
      keywords: [
        'unire pdf',
        'comprimare pdf',
        'împărțire pdf',
        'extragere pagini pdf',
        'rotire pagini pdf',
        'reordonare pdf',
        'pdf în imagini',
        'imagini în pdf',
        'conversie pdf',
        'conversie pdf online',
        'pdf în png',
        'jpg în pdf',
        'editare pdf offline',
        'instrumente pdf',
        'pdf privat',
      ],
      openGraph: {
        title: sharedSiteTexts.ogTitle,
        description: sharedSiteTexts.ogDescription,
        locale: 'ro_RO',
        type: 'website',
        imageUrl: '/og-images/og-image-ro.png',
        imageAlt: sharedSiteTexts.ogImageAlt,
      },
    },
    faq: {
      title: 'Întrebări frecvente | Orvane PDF – Instrumente PDF gratuite',
      description: 'Răspunsuri la întrebările frecvente despre Orvane PDF. Află cum să unești, comprimi, împarți, extragi, rotești și reordonezi PDF-uri fără să îți încarci fișierele.',
      keywords: [
        'orvane pdf întrebări',
        'întrebări pdf',
        'ajutor pdf',
        'ajutor unire pdf',
        'ajutor comprimare pdf',
        'ajutor împărțire pdf',
        'rotire pagini pdf',
        'reordonare pdf',
      ],
    },
  },
  brand: {
    name: brandName,
  },
  components: {
    footer: {
      operations: {
        merge: 'Unește PDF-uri',
        compress: 'Comprimă un PDF',
        split: 'Divide un PDF',
        extract: 'Extrage pagini',
        crop: 'Decupează pagini',
        rotate: 'Rotește',
        reorder: 'Reordonează',
        pdfToImages: 'PDF în Imagini',
        imagesToPdf: 'Imagini în PDF',
      },
      links: {
        faq: 'Întrebări frecvente',
      },
    },
    notifications: {
      labels: {
        success: 'Succes',
        error: 'Eroare',
        info: 'Informare',
        warning: 'Avertisment',
      },
      closeLabel: 'Închide',
    },
    feedback: {
      question: 'Ți-a fost util?',
      thanks: 'Mulțumim pentru feedback!',
      whatWrong: 'Spune-ne ce nu a mers',
      emailSubject: 'Feedback despre Orvane PDF',
    },
    pdfProcessor: {
      modes: {
        merge: {
          label: 'Unește PDF-uri',
        },
        compress: {
          label: 'Comprimă un PDF',
        },
        split: {
          label: 'Divide un PDF',
        },
        extract: {
          label: 'Extrage pagini',
        },
        crop: {
          label: 'Decupează pagini',
        },
        rotate: {
          label: 'Rotește',
        },
        reorder: {
          label: 'Reordonează',
        },
        pdfToImages: {
          label: 'PDF în Imagini',
        },
        imagesToPdf: {
          label: 'Imagini în PDF',
        },
      },
      upload: {
        clearAll: 'Șterge tot',
      },
      downloadNames: {
        merge: 'unit_Orvane',
        compress: 'comprimat_Orvane',
        split: 'parte_Orvane',
        extract: 'extras_Orvane',
        crop: 'decupat_Orvane',
        rotate: 'rotit_Orvane',
        reorder: 'reordonat_Orvane',
        pdfToImages: 'imagini_Orvane',
        imagesToPdf: 'imagini_in_pdf_Orvane',
      },
      processButton: {
        idleSingle: 'Procesează 1 fișier',
        idleMultiple: (n) => `Procesează ${n} ${files(n)}`,
        extract: (n) => `Extrage ${n} ${pages(n)}`,
        crop: (n) => (n > 0 ? `Decupează ${n} ${pages(n)}` : 'Decupează PDF-ul'),
        rotate: (n) => (n > 0 ? `Rotește ${n} ${pages(n)}` : 'Rotește PDF-ul'),
        reorder: 'Salvează noua ordine',
        pdfToImages: {
          single: 'Exportă imaginile',
          multiple: (n) => `Exportă ${n} PDF-uri`,
        },
        imagesToPdf: {
          single: 'Creează PDF',
          multiple: (n) => `Creează PDF din ${n} ${images(n)}`,
        },
      },
      statusMessages: {
        info: (name) => `Se procesează (${name})...`,
        merged: 'Unire finalizată',
        reordered: 'Reordonare finalizată',
        split: (n) => (n > 1 ? `Au fost generate ${n} fișiere. Se descarcă primul...` : 'Împărțire finalizată'),
        extracted: (n) => `Pagini extrase: ${n}`,
        cropped: (n) => `Pagini decupate: ${n}`,
        rotated: (n) => `Pagini rotite: ${n}`,
        pdfToImages: (n, format, packed) => {
          const formatName = format === 'png' ? 'PNG' : 'JPEG';
          return packed
            ? `${s(n, 'A fost exportată', 'Au fost exportate')} ${n} ${images(n)} ${formatName} într-o arhivă ZIP`
            : `${s(n, 'A fost descărcată', 'Au fost descărcate')} ${n} ${images(n)} ${formatName}`;
        },
        imagesToPdf: (n) => `PDF creat din ${n} ${images(n)}`,
      },
      errors: {
        noFiles: 'Nu s-a produs niciun rezultat',
        mergeRequiresTwo: 'Selectează cel puțin două fișiere pentru unire',
        noPagesSelected: 'Alege cel puțin o pagină',
        invalidFile: 'Alege un fișier valid',
        unknown: 'Eroare necunoscută',
        modeNotSupported: 'Mod neacceptat',
      },
      labels: {
        pagesToExtract: 'Selectează paginile de extras:',
        pagesToCrop: 'Selectează paginile de decupat:',
        pagesToRotate: 'Selectează paginile de rotit:',
        reorderPages: 'Trage paginile pentru a le reordona:',
      },
      compressionPreview: {
        title: 'Previzualizarea compresiei',
        description: 'Ajustează setările pentru a estima dimensiunea finală înainte de comprimare.',
        running: 'Se calculează previzualizarea…',
        readyLabel: 'Rezultat estimat',
        ratio: (percentage) => `Cu ${percentage}% mai mic`,
        saved: (size) => `${size} economisiți`,
        time: (seconds) => `≈ ${seconds}s`,
        original: 'Original',
        result: 'Estimat',
        notice: 'Previzualizarea rulează local. Când apeși Procesează, refolosim acest rezultat, deci nu se încarcă nimic.',
        error: 'Previzualizarea nu a putut fi generată.',
        retry: 'Reîncearcă previzualizarea',
        universalBadge: 'Optimizare universală',
      },
      compressionSummary: {
        title: 'Ultima comprimare',
        ratio: (percentage) => `Cu ${percentage}% mai mic`,
        saved: (size) => `${size} economisiți`,
        original: 'Original',
        result: 'Comprimat',
        duration: (seconds) => `Finalizat în ${seconds}s`,
        download: 'Descarcă din nou',
        clear: 'Șterge rezumatul',
      },
      statusDialog: {
        processingTitle: 'Procesare locală',
        successTitle: 'Fișierele tale sunt gata',
        successDescription: 'Descărcările pornesc automat. Le poți descărca din nou.',
        resultsLabel: 'Ultimul rezultat',
        filesProcessedLabel: (n) => `${n} ${s(n, 'fișier procesat', 'fișiere procesate')}`,
        downloadAgainLabel: 'Descarcă din nou',
        errorTitle: 'Procesarea a eșuat',
        errorDescription: 'Nu am putut finaliza această operațiune. Verifică fișierele și încearcă din nou.',
        retryLabel: 'Reîncearcă',
        closeLabel: 'Închide',
        sharePrompt: {
          dialogMessage: 'Orvane PDF este complet gratuit și îți respectă confidențialitatea. Ajută-ne să rămână așa distribuindu-l unui coleg.',
          shareText: 'Tocmai am folosit Orvane PDF pentru PDF-urile mele. Este un instrument gratuit, rapid și complet privat pentru a împărți, comprima, uni și converti PDF-uri direct în browser. Perfect pentru documente sensibile!',
          actionLabel: 'Distribuie',
          copiedLabel: 'Copiat!',
        },
      },
      compressionTotal: {
        title: 'Economii totale (toate fișierele)',
        savings: (size) => `${size} economisiți în total`,
        count: (n) => `${n} ${s(n, 'fișier optimizat', 'fișiere optimizate')}`,
      },
    },
    fileList: {
      moveUp: 'Mută în sus',
      moveDown: 'Mută în jos',
      remove: 'Elimină',
      selected: 'Selectat',
      pagesLabel: (n) => `${n} ${pages(n)}`,
    },
    pageSelector: {
      loading: 'Se încarcă paginile PDF...',
      error: 'Informațiile PDF nu au putut fi încărcate',
      summary: (count, selected) => `${count} ${pages(count)} ${s(count, 'detectată', 'detectate')} — ${selected} ${s(selected, 'selectată', 'selectate')}`,
      selectAll: 'Selectează tot',
      deselectAll: 'Deselectează tot',
      pageLabel: (page) => `Pagina ${page}`,
      extraPages: (shown, count) => `Se afișează ${shown} din ${count} pagini. Pentru a extrage alte pagini, introdu numerele lor mai jos.`,
      manualLabel: 'Introdu numere de pagină suplimentare (ex. 21, 25-30, 42)',
      manualPlaceholder: '21, 25-30, 42',
    },
    pageOrderer: {
      loading: 'Se încarcă paginile PDF...',
      error: 'Informațiile PDF nu au putut fi încărcate',
      limitReached: (count) => `Acest PDF are ${count} pagini. Din motive de performanță poți reordona cel mult 120 de pagini odată.`,
      limitHint: 'Împarte mai întâi PDF-ul în bucăți mai mici și apoi reordonează fiecare parte.',
      summary: (count) => `${count} ${pages(count)} ${s(count, 'pregătită', 'pregătite')} pentru reordonare`,
      reset: 'Restabilește ordinea originală',
      pageLabel: (page) => `Pagina ${page}`,
      originalLabel: (page) => `Original: pagina ${page}`,
      instructions: 'Trage paginile sau folosește butoanele cu săgeți. Când ai terminat, apasă "Salvează noua ordine" pentru a aplica modificările.',
    },
    processingOptions: {
      compress: {
        title: 'Comprimare',
        level: 'Nivel',
        levels: {
          low: 'Scăzut',
          medium: 'Mediu',
          high: 'Ridicat',
        },
        removeMetadata: 'Elimină metadatele',
        removeMetadataHint: 'Șterge detalii ascunse precum autorul, subiectul și istoricul editărilor.',
        stripAnnotations: 'Elimină adnotările și comentariile',
        stripAnnotationsHint: 'Elimină notițele, câmpurile de formular, semnăturile și acțiunile documentului.',
        downscaleImages: 'Micșorează imaginile încorporate',
        downscaleHint: 'Ideal pentru documente scanate și PDF-uri cu multe fotografii. Textul rămâne clar, iar fotografiile se micșorează.',
        advancedTitle: 'Curățare avansată',
        advancedDescription: 'Păstrează lucrurile simple sau activează doar opțiunile de care ai nevoie.',
        activeLabel: 'Activat:',
      },
      merge: {
        title: 'Unire',
        pageDivider: 'Pagină goală între documente',
        metadataTitle: 'Titlul documentului unit (opțional)',
        metadataAuthor: 'Autorul documentului unit (opțional)',
        metadataHint: 'Setează metadate proprii pentru PDF-ul unit. Lasă gol pentru valorile implicite.',
      },
      split: {
        title: 'Împărțire',
        pagesPerFile: 'Pagini per fișier',
        pagesPerFileHint: 'Vom crea un PDF nou după fiecare N pagini.',
      },
      extract: {
        title: 'Extragere',
        preserveMetadata: 'Păstrează metadatele originale',
        preserveMetadataHint: 'Păstrează titlul, autorul și alte detalii ale documentului în fișierul extras.',
      },
      crop: {
        title: 'Decupare',
        hint: 'Selectează paginile de decupat și stabilește câte puncte se taie de pe fiecare latură.',
        marginsTitle: 'Margini',
        marginLabels: {
          top: 'Marginea de sus (pt)',
          right: 'Marginea din dreapta (pt)',
          bottom: 'Marginea de jos (pt)',
          left: 'Marginea din stânga (pt)',
        },
        marginHint: '72 pt înseamnă aproximativ 1 inch. Începe cu valori mici ca să nu tai din conținut.',
        preserveMetadata: 'Păstrează metadatele originale',
        preserveMetadataHint: 'Păstrează titlul, autorul și alte detalii ale documentului în fișierul decupat.',
        manual: {
          title: 'Selecție manuală a decupării',
          hint: 'Trage pe previzualizare pentru a defini zona vizibilă. Convertim selecția în aceleași valori de margine folosite de decupare.',
          loading: 'Se încarcă previzualizarea decupării...',
          error: 'Previzualizarea decupării nu a putut fi încărcată.',
          reset: 'Resetează selecția',
          pagePreview: (page) => `Previzualizare pagina ${page}`,
        },
      },
      rotate: {
        title: 'Rotire',
        hint: 'Alege direcția și apoi bifează paginile pe care vrei să le rotești.',
        rotateRight90: 'Rotește 90 de grade la dreapta',
        rotate180: 'Rotește 180 de grade',
        rotateLeft90: 'Rotește 90 de grade la stânga',
      },
      reorder: {
        title: 'Reordonare',
        hint: 'Trage miniaturile pentru a schimba ordinea.',
      },
      pdfToImages: {
        title: 'Export de imagini',
        formatLabel: 'Format imagine',
        formatHint: 'Alege PNG pentru calitate fără pierderi sau JPEG pentru fișiere mai mici.',
        pngLabel: 'PNG (fără pierderi)',
        jpegLabel: 'JPEG (fișier mai mic)',
        qualityLabel: 'Calitate JPEG',
        qualityHint: 'O calitate mai mare păstrează mai multe detalii, dar imaginile sunt mai mari.',
        dpiLabel: 'DPI de randare',
        dpiHint: 'Mai mulți DPI cresc claritatea și dimensiunea fișierului. 144 DPI sunt potriviți pentru prezentări și ecrane.',
        dpiPresets: {
          screen: '72 DPI · Ecran',
          balanced: '144 DPI · Echilibrat',
          print: '300 DPI · Tipar',
        },
        zipLabel: 'Grupează imaginile într-un ZIP',
        zipHint: 'Descarcă o singură arhivă în loc de câte un fișier pe pagină.',
        baseNameLabel: 'Nume de bază al fișierului',
        baseNamePlaceholder: 'orvane_pagini',
        baseNameHint: 'Îl folosim ca prefix pentru fișierele exportate. Lasă gol pentru a folosi numele PDF-ului.',
      },
      imagesToPdf: {
        title: 'Aranjare',
        layoutTitle: 'Aranjarea paginii',
        fitLabel: 'Încadrarea imaginii',
        fitOptions: {
          contain: 'Cuprinde (imaginea întreagă)',
          cover: 'Acoperă (umple pagina)',
        },
        sizeLabel: 'Dimensiunea paginii',
        sizeOptions: {
          auto: 'Automat (după imagine)',
          a4: 'A4',
          letter: 'Letter',
        },
        orientationLabel: 'Orientare',
        orientationOptions: {
          auto: 'Automată',
          portrait: 'Portret',
          landscape: 'Peisaj',
        },
        marginLabel: 'Margini (pt)',
        marginHint: 'Adaugă spațiu alb în jurul imaginii. 72 pt ≈ 1 inch.',
        backgroundLabel: 'Culoarea fundalului',
        backgroundHint: 'Se aplică în spatele imaginilor și oriunde pagina rămâne neacoperită.',
      },
    },
    cookieBanner: {
      message: 'Folosim doar stocarea esențială pentru a-ți reține preferințele. Fișierele tale nu părăsesc niciodată dispozitivul.',
      accept: 'Accept',
      decline: 'Refuz',
    },
  },
  pages: {
    faq: {
      title: 'Întrebări Frecvente',
      intro: 'Răspunsuri la cele mai frecvente întrebări despre Orvane PDF',
      cta: {
        title: 'Încearcă Orvane PDF acum',
        description: 'Unește, comprimă, împarte, extrage, rotește și reordonează PDF-uri cu confidențialitate deplină. Fără cont, fără încărcări.',
        ctaLabel: 'Mergi la instrumente',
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
      tools: 'Instrumente',
      whyPrivate: 'De ce e privat',
      comparison: 'Comparație',
      openStudio: 'Deschide studioul',
    },
    footer: {
      coreUtilities: 'Utilitare de bază',
      conversion: 'Conversie',
    },
    canvas: {
      addFiles: 'Adaugă fișiere',
      activeQueue: 'Coada de lucru activă',
    },
    sidebar: {
      documents: 'Documente',
      totalPages: 'Total pagini',
      size: 'Dimensiune',
      processingLabel: 'Se procesează documentele...',
    },
  },
});
