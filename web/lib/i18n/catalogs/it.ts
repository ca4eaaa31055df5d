import { buildCatalog } from './build';
import { oneOther } from './plural';
import { brandName, sharedSiteTexts } from './shared';
import type { ByOperation, OperationContent } from './types';

const pages = (n: number) => oneOther(n, 'pagina', 'pagine');
const images = (n: number) => oneOther(n, 'immagine', 'immagini');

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

export const it = buildCatalog('it', {
  metadata: {
    site: {
      title: sharedSiteTexts.title,
      description: sharedSiteTexts.description,
      keywords: [
        'unire pdf',
        'comprimere pdf',
        'dividere pdf',
        'estrarre pagine pdf',
        'ruotare pagine pdf',
        'riordinare pdf',
        'pdf in immagini',
        'immagini in pdf',
        'convertire pdf',
        'convertire pdf online',
        'pdf in png',
        'jpg in pdf',
        'modificare pdf offline',
        'strumenti pdf',
        'pdf privato',
      ],
      openGraph: {
        title: sharedSiteTexts.ogTitle,
        description: sharedSiteTexts.ogDescription,
        locale: 'it_IT',
        type: 'website',
        imageUrl: '/og-images/og-image-it.png',
        imageAlt: sharedSiteTexts.ogImageAlt,
      },
    },
    faq: {
      title: 'Domande frequenti | Orvane PDF – Strumenti PDF gratuiti',
      description: 'Risposte alle domande frequenti su Orvane PDF. Scopri come unire, comprimere, dividere, estrarre, ruotare e riordinare PDF senza caricare i tuoi file.',
      keywords: [
        'orvane pdf faq',
        'domande pdf',
        'aiuto pdf',
        'aiuto unire pdf',
        'aiuto comprimere pdf',
        'aiuto dividere pdf',
        'ruotare pagine pdf',
        'riordinare pdf',
      ],
    },
  },
  brand: {
    name: brandName,
  },
  components: {
    footer: {
      operations: {
        merge: 'Unisci PDF',
        compress: 'Comprimi PDF',
        split: 'Dividi PDF',
        extract: 'Estrai pagine',
        crop: 'Ritaglia pagine',
        rotate: 'Ruota pagine',
        reorder: 'Riordina pagine',
        pdfToImages: 'PDF in immagini',
        imagesToPdf: 'Immagini in PDF',
      },
      links: {
        faq: 'FAQ',
      },
    },
    notifications: {
      labels: {
        success: 'Operazione riuscita',
        error: 'Errore',
        info: 'Avviso',
        warning: 'Attenzione',
      },
      closeLabel: 'Chiudi',
    },
    feedback: {
      question: 'Ti è stato utile?',
      thanks: 'Grazie per il tuo feedback!',
      whatWrong: 'Dicci cosa non ha funzionato',
      emailSubject: 'Feedback su Orvane PDF',
    },
    pdfProcessor: {
      modes: {
        merge: {
          label: 'Unisci PDF',
        },
        compress: {
          label: 'Comprimi PDF',
        },
        split: {
          label: 'Dividi PDF',
        },
        extract: {
          label: 'Estrai pagine',
        },
        crop: {
          label: 'Ritaglia pagine',
        },
        rotate: {
          label: 'Ruota pagine',
        },
        reorder: {
          label: 'Riordina pagine',
        },
        pdfToImages: {
          label: 'PDF in immagini',
        },
        imagesToPdf: {
          label: 'Immagini in PDF',
        },
      },
      upload: {
        clearAll: 'Rimuovi tutto',
      },
      downloadNames: {
        merge: 'unito_Orvane',
        compress: 'compresso_Orvane',
        split: 'parte_Orvane',
        extract: 'estratto_Orvane',
        crop: 'ritagliato_Orvane',
        rotate: 'ruotato_Orvane',
        reorder: 'riordinato_Orvane',
        pdfToImages: 'immagini_Orvane',
        imagesToPdf: 'immagini_a_pdf_Orvane',
      },
      processButton: {
        idleSingle: 'Elabora 1 file',
        idleMultiple: (n) => `Elabora ${n} file`,
        extract: (n) => `Estrai ${n} ${pages(n)}`,
        crop: (n) => (n > 0 ? `Ritaglia ${n} ${pages(n)}` : 'Ritaglia PDF'),
        rotate: (n) => (n > 0 ? `Ruota ${n} ${pages(n)}` : 'Ruota PDF'),
        reorder: 'Salva il nuovo ordine',
        pdfToImages: {
          single: 'Esporta immagini',
          multiple: (n) => `Esporta ${n} PDF`,
        },
        imagesToPdf: {
          single: 'Crea PDF',
          multiple: (n) => `Crea PDF da ${n} immagini`,
        },
      },
      statusMessages: {
        info: (name) => `Elaborazione (${name})...`,
        merged: 'Unione completata',
        reordered: 'Riordino completato',
        split: (n) => (n > 1 ? `Generati ${n} file. Download del primo in corso...` : 'Divisione completata'),
        extracted: (n) => `${oneOther(n, 'Estratta', 'Estratte')} ${n} ${pages(n)}`,
        cropped: (n) => `${oneOther(n, 'Ritagliata', 'Ritagliate')} ${n} ${pages(n)}`,
        rotated: (n) => `${oneOther(n, 'Ruotata', 'Ruotate')} ${n} ${pages(n)}`,
        pdfToImages: (n, format, packed) => {
          const formatName = format === 'png' ? 'PNG' : 'JPEG';
          return packed
            ? `${oneOther(n, 'Esportata', 'Esportate')} ${n} ${images(n)} ${formatName} in un archivio ZIP`
            : `${oneOther(n, 'Scaricata', 'Scaricate')} ${n} ${images(n)} ${formatName}`;
        },
        imagesToPdf: (n) => `Creato un PDF da ${n} ${images(n)}`,
      },
      errors: {
        noFiles: 'Nessun risultato prodotto',
        mergeRequiresTwo: 'Seleziona almeno due file da unire',
        noPagesSelected: 'Scegli almeno una pagina',
        invalidFile: 'Scegli un file valido',
        unknown: 'Errore sconosciuto',
        modeNotSupported: 'Modalità non supportata',
      },
      labels: {
        pagesToExtract: 'Seleziona le pagine da estrarre:',
        pagesToCrop: 'Seleziona le pagine da ritagliare:',
        pagesToRotate: 'Seleziona le pagine da ruotare:',
        reorderPages: 'Trascina le pagine per riordinarle:',
      },
      compressionPreview: {
        title: 'Anteprima della compressione',
        description: 'Regola le impostazioni per stimare la dimensione finale prima di comprimere.',
        running: 'Calcolo dell’anteprima…',
        readyLabel: 'Risultato stimato',
        ratio: (percentage) => `${percentage}% più piccolo`,
        saved: (size) => `${size} risparmiati`,
        time: (seconds) => `≈ ${seconds}s`,
        original: 'Originale',
        result: 'Stimato',
        notice: 'L’anteprima viene calcolata sul tuo dispositivo. Quando fai clic su Elabora riutilizziamo questo risultato, quindi non viene caricato nulla.',
        error: 'Impossibile generare l’anteprima.',
        retry: 'Riprova l’anteprima',
        universalBadge: 'Ottimizzazione universale',
      },
      compressionSummary: {
        title: 'Ultima compressione',
        ratio: (percentage) => `${percentage}% più piccolo`,
        saved: (size) => `${size} risparmiati`,
        original: 'Originale',
        result: 'Compresso',
        duration: (seconds) => `Completato in ${seconds}s`,
        download: 'Scarica di nuovo',
        clear: 'Cancella riepilogo',
      },
      statusDialog: {
        processingTitle: 'Elaborazione in locale',
        successTitle: 'I tuoi file sono pronti',
        successDescription: 'I download partono automaticamente. Puoi scaricarli di nuovo.',
        resultsLabel: 'Ultimo risultato',
        filesProcessedLabel: (n) => `${n} file ${oneOther(n, 'elaborato', 'elaborati')}`,
        downloadAgainLabel: 'Scarica di nuovo',
        errorTitle: 'Elaborazione non riuscita',
        errorDescription: 'Non siamo riusciti a completare l’operazione. Controlla i file e riprova.',
        retryLabel: 'Riprova',
        closeLabel: 'Chiudi',
        sharePrompt: {
          dialogMessage: 'Orvane PDF è completamente gratuito e rispetta la tua privacy. Aiutaci a mantenerlo così condividendolo con un collega.',
          shareText: 'Ho appena usato Orvane PDF per gestire i miei PDF. È uno strumento gratuito, veloce e completamente privato per dividere, comprimere, unire e convertire PDF direttamente nel browser. Perfetto per i documenti riservati!',
          actionLabel: 'Condividi',
          copiedLabel: 'Copiato!',
        },
      },
      compressionTotal: {
        title: 'Risparmio totale (tutti i file)',
        savings: (size) => `${size} risparmiati in totale`,
        count: (n) => `${n} file ${oneOther(n, 'ottimizzato', 'ottimizzati')}`,
      },
    },
    fileList: {
      moveUp: 'Sposta su',
      moveDown: 'Sposta giù',
      remove: 'Rimuovi',
      selected: 'Selezionato',
      pagesLabel: (n) => `${n} ${pages(n)}`,
    },
    pageSelector: {
      loading: 'Caricamento delle pagine del PDF...',
      error: 'Impossibile caricare le informazioni del PDF',
      summary: (count, selected) => `${count} ${pages(count)} ${oneOther(count, 'rilevata', 'rilevate')} — ${selected} ${oneOther(selected, 'selezionata', 'selezionate')}`,
      selectAll: 'Seleziona tutto',
      deselectAll: 'Deseleziona tutto',
      pageLabel: (page) => `Pagina ${page}`,
      extraPages: (shown, count) => `Visualizzate ${shown} di ${count} pagine. Per estrarre altre pagine, inserisci i loro numeri qui sotto.`,
      manualLabel: 'Inserisci altri numeri di pagina (es. 21, 25-30, 42)',
      manualPlaceholder: '21, 25-30, 42',
    },
    pageOrderer: {
      loading: 'Caricamento delle pagine del PDF...',
      error: 'Impossibile caricare le informazioni del PDF',
      limitReached: (count) => `Questo PDF ha ${count} pagine. Per motivi di prestazioni puoi riordinare al massimo 120 pagine alla volta.`,
      limitHint: 'Dividi prima il PDF in parti più piccole e poi riordina ciascuna parte.',
      summary: (count) => `${count} ${pages(count)} ${oneOther(count, 'pronta', 'pronte')} da riordinare`,
      reset: 'Ripristina l’ordine originale',
      pageLabel: (page) => `Pagina ${page}`,
      originalLabel: (page) => `Originale: pagina ${page}`,
      instructions: 'Trascina le pagine o usa i pulsanti freccia. Quando hai finito, fai clic su "Salva il nuovo ordine" per applicare le modifiche.',
    },
    processingOptions: {
      compress: {
        title: 'Compressione',
        level: 'Livello',
        levels: {
          low: 'Basso',
          medium: 'Medio',
          high: 'Alto',
        },
        removeMetadata: 'Rimuovi metadati',
        removeMetadataHint: 'Elimina dettagli nascosti come autore, oggetto e cronologia delle modifiche.',
        stripAnnotations: 'Rimuovi annotazioni e commenti',
        stripAnnotationsHint: 'Elimina note, campi modulo, firme e azioni del documento.',
        downscaleImages: 'Riduci le immagini incorporate',
        downscaleHint: 'Ideale per documenti scansionati e PDF ricchi di foto. Il testo resta nitido mentre le foto si riducono.',
        advancedTitle: 'Pulizia avanzata',
        advancedDescription: 'Resta sul semplice o attiva solo gli extra che ti servono.',
        activeLabel: 'Attivi:',
      },
      merge: {
        title: 'Unisci',
        pageDivider: 'Pagina vuota tra i documenti',
        metadataTitle: 'Titolo del documento unito (facoltativo)',
        metadataAuthor: 'Autore del documento unito (facoltativo)',
        metadataHint: 'Imposta metadati personalizzati per il PDF unito. Lascia vuoto per mantenere i valori predefiniti.',
      },
      split: {
        title: 'Dividi',
        pagesPerFile: 'Pagine per file',
        pagesPerFileHint: 'Creeremo un nuovo PDF ogni N pagine.',
      },
      extract: {
        title: 'Estrai',
        preserveMetadata: 'Conserva i metadati originali',
        preserveMetadataHint: 'Mantiene titolo, autore e altri dettagli del documento nel file estratto.',
      },
      crop: {
        title: 'Ritaglia',
        hint: 'Seleziona le pagine da ritagliare e indica quanti punti togliere da ogni lato.',
        marginsTitle: 'Margini',
        marginLabels: {
          top: 'Margine superiore (pt)',
          right: 'Margine destro (pt)',
          bottom: 'Margine inferiore (pt)',
          left: 'Margine sinistro (pt)',
        },
        marginHint: '72 pt corrispondono a circa 1 pollice. Inizia con valori piccoli per non tagliare il contenuto.',
        preserveMetadata: 'Conserva i metadati originali',
        preserveMetadataHint: 'Mantiene titolo, autore e altri dettagli del documento nel file ritagliato.',
        manual: {
          title: 'Selezione manuale del ritaglio',
          hint: 'Trascina sull’anteprima per definire l’area visibile. Convertiamo la selezione negli stessi valori di margine usati dal ritaglio.',
          loading: 'Caricamento dell’anteprima del ritaglio...',
          error: 'Impossibile caricare l’anteprima del ritaglio.',
          reset: 'Reimposta selezione',
          pagePreview: (page) => `Anteprima pagina ${page}`,
        },
      },
      rotate: {
        title: 'Ruota',
        hint: 'Scegli la direzione e poi seleziona le pagine da ruotare.',
        rotateRight90: 'Ruota di 90 gradi a destra',
        rotate180: 'Ruota di 180 gradi',
        rotateLeft90: 'Ruota di 90 gradi a sinistra',
      },
      reorder: {
        title: 'Riordina',
        hint: 'Trascina le miniature per cambiare l’ordine.',
      },
      pdfToImages: {
        title: 'Esportazione immagini',
        formatLabel: 'Formato immagine',
        formatHint: 'Scegli PNG per una qualità senza perdita o JPEG per file più leggeri.',
        pngLabel: 'PNG (senza perdita)',
        jpegLabel: 'JPEG (file più leggero)',
        qualityLabel: 'Qualità JPEG',
        qualityHint: 'Una qualità maggiore conserva più dettagli ma produce immagini più pesanti.',
        dpiLabel: 'DPI di rendering',
        dpiHint: 'Più DPI aumentano nitidezza e dimensione del file. 144 DPI vanno bene per slide e schermi.',
        dpiPresets: {
          screen: '72 DPI · Schermo',
          balanced: '144 DPI · Bilanciato',
          print: '300 DPI · Stampa',
        },
        zipLabel: 'Raggruppa le immagini in uno ZIP',
        zipHint: 'Scarica un unico archivio invece di un file per pagina.',
        baseNameLabel: 'Nome file di base',
        baseNamePlaceholder: 'orvane_pagine',
        baseNameHint: 'Lo usiamo come prefisso dei file esportati. Lascia vuoto per usare il nome del PDF.',
      },
      imagesToPdf: {
        title: 'Impaginazione',
        layoutTitle: 'Layout della pagina',
        fitLabel: 'Adattamento immagine',
        fitOptions: {
          contain: 'Contieni (immagine intera)',
          cover: 'Riempi (pagina piena)',
        },
        sizeLabel: 'Formato pagina',
        sizeOptions: {
          auto: 'Automatico (come l’immagine)',
          a4: 'A4',
          letter: 'Letter',
        },
        orientationLabel: 'Orientamento',
        orientationOptions: {
          auto: 'Automatico',
          portrait: 'Verticale',
          landscape: 'Orizzontale',
        },
        marginLabel: 'Margini (pt)',
        marginHint: 'Aggiunge spazio bianco intorno all’immagine. 72 pt ≈ 1 pollice.',
        backgroundLabel: 'Colore di sfondo',
        backgroundHint: 'Applicato dietro le immagini e ovunque la pagina resti scoperta.',
      },
    },
    cookieBanner: {
      message: 'Usiamo solo l’archiviazione essenziale per ricordare le tue preferenze. I tuoi file non lasciano mai il tuo dispositivo.',
      accept: 'Accetta',
      decline: 'Rifiuta',
    },
  },
  pages: {
    faq: {
      title: 'Domande frequenti',
      intro: 'Risposte alle domande più comuni su Orvane PDF',
      cta: {
        title: 'Prova subito Orvane PDF',
        description: 'Unisci, comprimi, dividi, estrai, ruota e riordina PDF in totale privacy. Nessuna registrazione, nessun caricamento.',
        ctaLabel: 'Vai agli strumenti',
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
      tools: 'Strumenti',
      whyPrivate: 'Perché è privato',
      comparison: 'Confronto',
      openStudio: 'Apri lo studio',
    },
    footer: {
      coreUtilities: 'Strumenti principali',
      conversion: 'Conversione',
    },
    canvas: {
      addFiles: 'Aggiungi file',
      activeQueue: 'Coda di lavoro attiva',
    },
    sidebar: {
      documents: 'Documenti',
      totalPages: 'Pagine totali',
      size: 'Dimensione',
      processingLabel: 'Elaborazione dei documenti...',
    },
  },
});
