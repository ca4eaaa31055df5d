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
      title: 'Unisci PDF online | Combina più PDF gratis | Orvane PDF',
      description: 'Combina più file PDF in un unico documento nell’ordine che preferisci. Gratis e privato, direttamente nel browser.',
      keywords: [
        'unire pdf',
        'unisci pdf',
        'combinare pdf',
        'unire pdf online',
        'accorpare pdf',
      ],
      ogTitle: 'Unisci i PDF in un unico documento | Orvane PDF',
      ogDescription: 'Trascina i PDF, mettili nell’ordine che ti serve e scarica un unico file in pochi secondi, senza caricare nulla su un server.',
      ogImageAlt: 'Interfaccia di Orvane PDF per unire PDF',
    },
    hero: {
      description: 'Riunisci report, fatture o capitoli scansionati in un unico PDF facile da condividere, archiviare o stampare.',
    },
    howTo: {
      title: 'Come unire PDF con Orvane PDF',
      steps: [
        'Fai clic su “Carica i tuoi file” e aggiungi i PDF da combinare.',
        'Disponi i file nell’ordine che ti serve e, se vuoi, aggiungi pagine vuote di separazione, un titolo o un autore.',
        'Premi “Elabora” e scarica il documento unito in pochi secondi.',
      ],
    },
  },
  compress: {
    key: 'compress',
    mode: 'compress',
    meta: {
      title: 'Comprimi PDF online gratis | Riduci le dimensioni | Orvane PDF',
      description: 'Riduci le dimensioni dei PDF senza perdita di qualità visibile. Compressione gratuita e privata, direttamente nel browser.',
      keywords: [
        'comprimere pdf',
        'comprimi pdf',
        'ridurre dimensioni pdf',
        'ottimizzare pdf',
        'pdf leggero',
      ],
      ogTitle: 'Comprimi i PDF senza perdere qualità | Orvane PDF',
      ogDescription: 'Trascina il file, scegli il livello di compressione e scarica un PDF molto più leggero in pochi secondi, senza caricare nulla su un server.',
      ogImageAlt: 'Interfaccia di compressione di Orvane PDF',
    },
    hero: {
      description: 'Riduci i documenti per rispettare i limiti delle email, delle piattaforme didattiche o delle pratiche online senza perdere leggibilità.',
    },
    howTo: {
      title: 'Come comprimere un PDF con Orvane PDF',
      steps: [
        'Fai clic su “Carica i tuoi file” e scegli il PDF da ottimizzare.',
        'Scegli il livello di compressione e regola le opzioni avanzate, ad esempio la conservazione dei metadati.',
        'Premi “Elabora” e scarica il documento compresso in pochi secondi.',
      ],
    },
  },
  split: {
    key: 'split',
    mode: 'split',
    meta: {
      title: 'Dividi PDF per pagine | Strumento gratuito | Orvane PDF',
      description: 'Dividi un PDF in più file più piccoli con un numero fisso di pagine. Gratis e privato, direttamente nel browser.',
      keywords: [
        'dividere pdf',
        'dividi pdf',
        'separare pagine pdf',
        'spezzare pdf',
        'dividere pdf online',
      ],
      ogTitle: 'Dividi i PDF in file più piccoli | Orvane PDF',
      ogDescription: 'Scegli quante pagine avrà ogni parte e scarica i file in pochi secondi; il documento non lascia mai il tuo dispositivo.',
      ogImageAlt: 'Interfaccia di Orvane PDF per dividere PDF',
    },
    hero: {
      description: 'Spezza i documenti lunghi in parti gestibili da inviare, rivedere o caricare su portali con limiti di pagine o dimensioni.',
    },
    howTo: {
      title: 'Come dividere un PDF con Orvane PDF',
      steps: [
        'Fai clic su “Carica i tuoi file” e scegli il PDF da dividere.',
        'Indica quante pagine deve contenere ogni nuovo file.',
        'Premi “Elabora” e scarica le parti generate.',
      ],
    },
  },
  extract: {
    key: 'extract',
    mode: 'extract',
    meta: {
      title: 'Estrai pagine da un PDF | Salva le pagine scelte | Orvane PDF',
      description: 'Scegli le pagine che ti servono e salvale in un nuovo PDF. Gratis e privato, direttamente nel browser.',
      keywords: [
        'estrarre pagine pdf',
        'estrai pagine pdf',
        'salvare pagine pdf',
        'selezionare pagine pdf',
      ],
      ogTitle: 'Estrai solo le pagine che ti servono | Orvane PDF',
      ogDescription: 'Seleziona le pagine con le miniature o con i numeri e scaricale in un nuovo PDF, senza caricare nulla su un server.',
      ogImageAlt: 'Interfaccia di estrazione pagine di Orvane PDF',
    },
    hero: {
      description: 'Tieni solo le pagine importanti, come una pagina firmata, un capitolo o un allegato, in un documento a sé.',
    },
    howTo: {
      title: 'Come estrarre pagine da un PDF con Orvane PDF',
      steps: [
        'Fai clic su “Carica i tuoi file” e scegli il PDF che contiene le pagine che ti servono.',
        'Seleziona le pagine nelle miniature o digita i loro numeri.',
        'Premi “Elabora” e scarica il nuovo PDF con le pagine scelte.',
      ],
    },
  },
  crop: {
    key: 'crop',
    mode: 'crop',
    meta: {
      title: 'Ritaglia pagine PDF online | Rifila i margini | Orvane PDF',
      description: 'Ritaglia i margini delle pagine scelte con valori precisi o disegnando sull’anteprima. Gratis e privato nel browser.',
      keywords: [
        'ritagliare pdf',
        'ritaglia pdf',
        'tagliare margini pdf',
        'rifilare pdf',
      ],
      ogTitle: 'Ritaglia le pagine PDF con precisione | Orvane PDF',
      ogDescription: 'Disegna l’area visibile o indica i margini in punti e scarica il PDF ritagliato in pochi secondi, senza caricare nulla su un server.',
      ogImageAlt: 'Interfaccia di ritaglio di Orvane PDF',
    },
    hero: {
      description: 'Elimina bordi bianchi, segni dello scanner o crocini di stampa perché il contenuto occupi tutta la pagina.',
    },
    howTo: {
      title: 'Come ritagliare un PDF con Orvane PDF',
      steps: [
        'Fai clic su “Carica i tuoi file” e scegli il PDF da ritagliare.',
        'Seleziona le pagine e imposta i margini oppure trascina sull’anteprima per indicare l’area visibile.',
        'Premi “Elabora” e scarica il documento ritagliato.',
      ],
    },
  },
  rotate: {
    key: 'rotate',
    mode: 'rotate',
    meta: {
      title: 'Ruota pagine PDF online | Gira le pagine scelte | Orvane PDF',
      description: 'Ruota di 90 o 180 gradi le pagine scelte e salva il risultato. Gratis e privato, direttamente nel browser.',
      keywords: [
        'ruotare pdf',
        'ruota pdf',
        'ruotare pagine pdf',
        'girare pdf',
        'ruotare pdf online',
      ],
      ogTitle: 'Ruota le pagine PDF in pochi secondi | Orvane PDF',
      ogDescription: 'Scegli la direzione, seleziona le pagine e scarica il PDF corretto, senza caricare nulla su un server.',
      ogImageAlt: 'Interfaccia di rotazione di Orvane PDF',
    },
    hero: {
      description: 'Correggi le pagine scansionate di lato o capovolte perché tutto il documento si legga nel verso giusto.',
    },
    howTo: {
      title: 'Come ruotare le pagine di un PDF con Orvane PDF',
      steps: [
        'Fai clic su “Carica i tuoi file” e scegli il PDF con le pagine da ruotare.',
        'Scegli la direzione di rotazione e seleziona le pagine da ruotare.',
        'Premi “Elabora” e scarica il documento ruotato.',
      ],
    },
  },
  reorder: {
    key: 'reorder',
    mode: 'reorder',
    meta: {
      title: 'Riordina pagine PDF | Cambia l’ordine in fretta | Orvane PDF',
      description: 'Trascina le miniature delle pagine in un nuovo ordine e salva il PDF. Gratis e privato, direttamente nel browser.',
      keywords: [
        'riordinare pdf',
        'riordina pagine pdf',
        'ordinare pagine pdf',
        'cambiare ordine pdf',
        'spostare pagine pdf',
      ],
      ogTitle: 'Riordina le pagine PDF trascinandole | Orvane PDF',
      ogDescription: 'Trascina le miniature o usa le frecce per decidere l’ordine e scarica il nuovo PDF, senza caricare nulla su un server.',
      ogImageAlt: 'Interfaccia di riordino di Orvane PDF',
    },
    hero: {
      description: 'Metti in sequenza pagine scansionate, allegati o slide senza stampare né scansionare di nuovo.',
    },
    howTo: {
      title: 'Come riordinare le pagine di un PDF con Orvane PDF',
      steps: [
        'Fai clic su “Carica i tuoi file” e scegli il PDF da riordinare.',
        'Trascina le miniature o usa i pulsanti freccia per impostare il nuovo ordine.',
        'Premi “Salva il nuovo ordine” e scarica il documento riordinato.',
      ],
    },
  },
  pdfToImages: {
    key: 'pdfToImages',
    mode: 'pdfToImages',
    meta: {
      title: 'Converti pagine PDF in immagini | Esporta PNG o JPEG | Orvane PDF',
      description: 'Trasforma ogni pagina di un PDF in un’immagine PNG o JPEG alla risoluzione che preferisci. Gratis e privato nel browser.',
      keywords: [
        'pdf in immagini',
        'pdf in png',
        'pdf in jpg',
        'convertire pdf in immagine',
        'pdf in foto',
      ],
      ogTitle: 'Converti le pagine PDF in PNG o JPEG | Orvane PDF',
      ogDescription: 'Scegli formato, qualità e risoluzione e scarica le immagini una per una o in uno ZIP, senza caricare nulla su un server.',
      ogImageAlt: 'Interfaccia di esportazione immagini di Orvane PDF',
    },
    hero: {
      description: 'Ottieni immagini nitide delle tue pagine per presentazioni, siti web, social o app che non accettano PDF.',
    },
    howTo: {
      title: 'Come convertire un PDF in immagini con Orvane PDF',
      steps: [
        'Fai clic su “Carica i tuoi file” e scegli il PDF da convertire.',
        'Scegli PNG o JPEG, la qualità, la risoluzione e se raggruppare le immagini in uno ZIP.',
        'Premi “Elabora” e scarica le immagini esportate.',
      ],
    },
  },
  imagesToPdf: {
    key: 'imagesToPdf',
    mode: 'imagesToPdf',
    meta: {
      title: 'Crea PDF da immagini | JPG, PNG in PDF | Orvane PDF',
      description: 'Unisci immagini JPG, PNG e di altri formati in un PDF con il formato e l’impaginazione che scegli. Gratis e privato.',
      keywords: [
        'immagini in pdf',
        'jpg in pdf',
        'png in pdf',
        'foto in pdf',
        'creare pdf da immagini',
      ],
      ogTitle: 'Trasforma le immagini in un PDF | Orvane PDF',
      ogDescription: 'Trascina foto o scansioni, scegli formato, adattamento e margini e scarica un PDF ordinato, senza caricare nulla su un server.',
      ogImageAlt: 'Interfaccia di Orvane PDF per creare PDF da immagini',
    },
    hero: {
      description: 'Trasforma foto di scontrini, fogli scansionati o screenshot in un documento facile da inviare e stampare.',
    },
    howTo: {
      title: 'Come creare un PDF da immagini con Orvane PDF',
      steps: [
        'Fai clic su “Carica i tuoi file” e aggiungi le immagini nell’ordine che preferisci.',
        'Scegli formato pagina, orientamento, adattamento dell’immagine, margini e colore di sfondo.',
        'Premi “Elabora” e scarica il tuo nuovo PDF.',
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
        split: (n) => (n > 1 ? `Generati ${n} file.` : 'Divisione completata'),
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
        encryptedFile: 'Protetto da password: impossibile elaborarlo',
        damagedFile: 'Impossibile leggerlo: danneggiato o non è un PDF',
        damagedPages: (pages) => (!String(pages).includes(',') ? `La pagina ${pages} è danneggiata: verrà copiata così com’è` : `Le pagine ${pages} sono danneggiate: verranno copiate così come sono`),
        damagedPagesCopied: (pages) => (!String(pages).includes(',') ? `La pagina ${pages} è danneggiata: è stata copiata così com’è` : `Le pagine ${pages} sono danneggiate: sono state copiate così come sono`),
      },
      engineMessages: {
        operations: {
          merge: 'Impossibile unire i PDF',
          split: 'Impossibile dividere il PDF',
          extract: 'Impossibile estrarre le pagine',
          reorder: 'Impossibile riordinare le pagine',
          rotate: 'Impossibile ruotare le pagine',
          crop: 'Impossibile ritagliare le pagine',
          compress: 'Impossibile comprimere il PDF',
          pdfToImages: 'Impossibile convertire il PDF in immagini',
          imagesToPdf: 'Impossibile convertire le immagini in PDF',
        },
        reasons: {
          damaged: 'il file è danneggiato o non è un PDF',
          password: 'il PDF è protetto da password',
          unreadableImage: 'l’immagine è danneggiata o il suo formato non è leggibile',
          outOfMemory: 'la memoria non era sufficiente per elaborare il file',
          pageTreeLoop: 'il file è danneggiato: il suo albero delle pagine rimanda a se stesso',
          engineStopped: 'il motore PDF si è arrestato inaspettatamente',
          noValidPages: 'Nessun numero di pagina valido indicato',
          pageNotDrawn: (page) => `impossibile disegnare la pagina ${page}`,
          tooLarge: (limit) => `il file supera il limite di ${limit} per file`,
          notImageFormat: (format) => `il file non è un’immagine ${format}`,
        },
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
        waiting: 'In attesa…',
        readyLabel: 'Risultato stimato',
        ratio: (percentage) => `${percentage}% più piccolo`,
        notSmaller: 'Non è più piccolo dell’originale',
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
        notSmaller: 'Non è più piccolo dell’originale',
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
        progress: {
          page: (c, t) => `Pagina ${c} di ${t}`,
          part: (c, t) => `Parte ${c} di ${t}`,
          file: (c, t) => `File ${c} di ${t}`,
          saving: (current, total) => `Salvataggio ${current} di ${total}…`,
        },
        downloadAgainLabel: 'Scarica di nuovo',
        errorTitle: 'Elaborazione non riuscita',
        errorDescription: 'Non siamo riusciti a completare l’operazione. Controlla i file e riprova.',
        partialTitle: 'Alcuni file non sono stati elaborati',
        partialDescription: (done, total, retry) =>
          `Elaborati: ${done} su ${total}.${retry ? ' Riprovando si elaborano solo i file non riusciti.' : ''}`,
        notSaved: (failed, total) => `Non è stato possibile salvare ${failed} file su ${total}.`,
        pendingSaves: (n) => `${n} file ancora in salvataggio…`,
        leavePending: (n) => `${n} file ${oneOther(n, 'è', 'sono')} ancora in salvataggio. Uscire comunque?`,
        leaveRunning: 'Un’operazione è ancora in corso. Uscire comunque?',
        leaveDetail: 'Se esci, il lavoro in corso viene prima completato e salvato; la pagina cambia subito dopo.',
        stayLabel: 'Resta',
        leaveLabel: 'Esci',
        leavingWhenSaved: (n) =>
          n > 0 ? `Uscita appena tutto è salvato: ancora ${n} file…` : 'Uscita appena termina l’operazione in corso…',
        leaveNowLabel: 'Esci ora',
        leaveNowLoses: (n) =>
          n > 0
            ? `Uscendo ora si ${oneOther(n, 'perde', 'perdono')} ${n} file non ancora ${oneOther(n, 'salvato', 'salvati')}.`
            : 'Uscendo ora si perde l’operazione in corso.',
        retryLabel: 'Riprova',
        cancelLabel: 'Annulla',
        cancellingLabel: 'Annullamento…',
        cancelledTitle: (saved, total) => `Annullato: ${saved} di ${total} salvati`,
        cancelledNothing: 'Annullato: non è stato salvato nulla',
        showProgressLabel: 'Mostra avanzamento',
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
      pasting: 'Incolla in corso…',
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
          letter: 'Lettera USA',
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
        autoSizeHint: 'Con il formato pagina «Automatico» ogni pagina prende le dimensioni della sua immagine, quindi margini, orientamento e adattamento non si applicano.',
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
        question: 'Come funziona Orvane PDF senza caricare i miei documenti sui server?',
        answer: 'Ogni operazione viene eseguita nel tuo browser o nell’app desktop, sul tuo computer. I file vengono letti in memoria, elaborati lì e restituiti come download, quindi non arrivano mai a un server.',
      },
      {
        question: 'Orvane PDF è sicuro per i documenti riservati?',
        answer: 'Sì. Poiché non viene caricato nulla, contratti, referti medici o buste paga restano sempre sul tuo dispositivo. Chiudendo la pagina i file vengono rimossi dalla memoria.',
      },
      {
        question: 'C’è un limite alla dimensione o al numero di PDF?',
        answer: 'Non ci sono limiti o quote fisse. Il limite pratico è la memoria del dispositivo: i documenti molto grandi richiedono più tempo e più RAM, ma nessun piano o contatore ti blocca.',
      },
      {
        question: 'Orvane PDF funziona sui dispositivi mobili?',
        answer: 'Sì. Gli strumenti funzionano nei browser mobili attuali su smartphone e tablet. I file grandi si elaborano più velocemente su un computer, ma tutte le operazioni sono disponibili anche su mobile.',
      },
    ],
    regional: [
      {
        question: 'Orvane PDF mi aiuta a rispettare il GDPR?',
        answer: 'Poiché i tuoi documenti non vengono mai caricati né conservati da noi, nessuna terza parte ne tratta il contenuto. Questo semplifica la gestione dei dati personali in linea con il GDPR.',
      },
      {
        question: 'Posso usare Orvane PDF per moduli ufficiali o fatture?',
        answer: 'Sì. Puoi unire la documentazione, comprimere i file per rispettare i limiti dei portali della pubblica amministrazione o estrarre solo le pagine richieste, senza condividere dati sensibili con un servizio online.',
      },
      {
        question: 'La compressione influisce sulla validità legale dei miei documenti?',
        answer: 'La compressione cambia il modo in cui sono salvate le immagini, non il testo che vedi. Un PDF con firma digitale però perde la validità della firma quando viene modificato: comprimi i documenti firmati solo se la firma non serve più.',
      },
    ],
    tech: [
      {
        question: 'Quale tecnologia usa Orvane PDF?',
        answer: 'Orvane PDF si basa su tecnologie web aperte: pdf-lib modifica e salva i documenti, PDF.js disegna pagine e miniature e il lavoro pesante avviene in background, così l’interfaccia resta reattiva.',
      },
      {
        question: 'Gli elementi interattivi si perdono comprimendo un PDF?',
        answer: 'Solo se lo chiedi. Link, campi modulo e commenti vengono mantenuti per impostazione predefinita; l’opzione “Rimuovi annotazioni e commenti” li elimina quando vuoi il file più piccolo e semplice.',
      },
      {
        question: 'Quali browser sono compatibili con Orvane PDF?',
        answer: 'Le versioni attuali di Chrome, Edge, Firefox e Safari su computer e dispositivi mobili. L’app desktop include tutto il necessario e funziona senza un browser separato.',
      },
      {
        question: 'Posso convertire un PDF in altri formati?',
        answer: 'Puoi esportare ogni pagina di un PDF come immagine PNG o JPEG, un file per pagina o tutte in un archivio ZIP, e puoi creare un PDF da immagini JPG, PNG e di altri formati.',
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
