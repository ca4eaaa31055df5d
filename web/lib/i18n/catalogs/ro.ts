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
      title: 'Unește PDF online | Combină mai multe PDF-uri gratuit | Orvane PDF',
      description: 'Combină mai multe fișiere PDF într-un singur document, în ordinea dorită. Gratuit și privat, direct în browser.',
      keywords: [
        'unire pdf',
        'unește pdf',
        'combinare pdf',
        'unire pdf online',
        'îmbinare pdf',
      ],
      ogTitle: 'Unește PDF-urile într-un singur document | Orvane PDF',
      ogDescription: 'Adaugă PDF-urile, pune-le în ordinea dorită și descarcă un singur fișier în câteva secunde, fără nicio încărcare pe server.',
      ogImageAlt: 'Interfața Orvane PDF pentru unirea PDF-urilor',
    },
    hero: {
      description: 'Adună rapoarte, facturi sau capitole scanate într-un singur PDF ușor de trimis, arhivat sau tipărit.',
    },
    howTo: {
      title: 'Cum unești PDF-uri cu Orvane PDF',
      steps: [
        'Apasă „Încarcă fișierele” și adaugă PDF-urile pe care vrei să le combini.',
        'Aranjează fișierele în ordinea dorită și, dacă vrei, adaugă pagini goale între ele, un titlu sau un autor.',
        'Apasă „Procesează” și descarcă documentul unit în câteva secunde.',
      ],
    },
  },
  compress: {
    key: 'compress',
    mode: 'compress',
    meta: {
      title: 'Comprimă PDF online gratuit | Reduce dimensiunea | Orvane PDF',
      description: 'Micșorează fișierele PDF fără pierderi vizibile de calitate. Comprimare gratuită și privată, direct în browser.',
      keywords: [
        'comprimare pdf',
        'comprimă pdf',
        'micșorare pdf',
        'optimizare pdf',
        'pdf mai mic',
      ],
      ogTitle: 'Comprimă PDF-uri fără să pierzi calitate | Orvane PDF',
      ogDescription: 'Adaugă fișierul, alege nivelul de comprimare și descarcă un PDF mult mai mic în câteva secunde, fără nicio încărcare pe server.',
      ogImageAlt: 'Interfața de comprimare Orvane PDF',
    },
    hero: {
      description: 'Micșorează documentele ca să încapă în limitele e-mailului, ale platformelor de învățare sau ale portalurilor publice, fără să devină greu de citit.',
    },
    howTo: {
      title: 'Cum comprimi un PDF cu Orvane PDF',
      steps: [
        'Apasă „Încarcă fișierele” și alege PDF-ul pe care vrei să-l optimizezi.',
        'Alege nivelul de comprimare și ajustează opțiunile avansate, cum ar fi păstrarea metadatelor.',
        'Apasă „Procesează” și descarcă documentul comprimat în câteva secunde.',
      ],
    },
  },
  split: {
    key: 'split',
    mode: 'split',
    meta: {
      title: 'Împarte PDF pe pagini | Instrument gratuit | Orvane PDF',
      description: 'Împarte un PDF în mai multe fișiere mai mici, cu un număr fix de pagini. Gratuit și privat, direct în browser.',
      keywords: [
        'împărțire pdf',
        'împarte pdf',
        'separare pagini pdf',
        'divizare pdf',
        'împărțire pdf online',
      ],
      ogTitle: 'Împarte PDF-urile în fișiere mai mici | Orvane PDF',
      ogDescription: 'Alege câte pagini are fiecare parte și descarcă fișierele în câteva secunde; documentul nu îți părăsește dispozitivul.',
      ogImageAlt: 'Interfața Orvane PDF pentru împărțire',
    },
    hero: {
      description: 'Împarte documentele lungi în bucăți ușor de trimis, verificat sau încărcat pe portaluri cu limite de pagini ori de dimensiune.',
    },
    howTo: {
      title: 'Cum împarți un PDF cu Orvane PDF',
      steps: [
        'Apasă „Încarcă fișierele” și alege PDF-ul pe care vrei să-l împarți.',
        'Stabilește câte pagini trebuie să conțină fiecare fișier nou.',
        'Apasă „Procesează” și descarcă părțile generate.',
      ],
    },
  },
  extract: {
    key: 'extract',
    mode: 'extract',
    meta: {
      title: 'Extrage pagini din PDF | Salvează paginile alese | Orvane PDF',
      description: 'Alege paginile de care ai nevoie și salvează-le într-un PDF nou. Gratuit și privat, direct în browser.',
      keywords: [
        'extragere pagini pdf',
        'extrage pagini pdf',
        'salvare pagini pdf',
        'selectare pagini pdf',
      ],
      ogTitle: 'Extrage doar paginile de care ai nevoie | Orvane PDF',
      ogDescription: 'Selectează paginile după miniatură sau număr și descarcă-le într-un PDF nou, fără nicio încărcare pe server.',
      ogImageAlt: 'Interfața Orvane PDF pentru extragerea paginilor',
    },
    hero: {
      description: 'Păstrează doar paginile importante, cum ar fi o pagină semnată, un capitol sau o anexă, într-un document separat.',
    },
    howTo: {
      title: 'Cum extragi pagini dintr-un PDF cu Orvane PDF',
      steps: [
        'Apasă „Încarcă fișierele” și alege PDF-ul care conține paginile dorite.',
        'Selectează paginile din miniaturi sau scrie numerele lor.',
        'Apasă „Procesează” și descarcă noul PDF cu paginile alese.',
      ],
    },
  },
  crop: {
    key: 'crop',
    mode: 'crop',
    meta: {
      title: 'Decupează pagini PDF online | Taie marginile | Orvane PDF',
      description: 'Decupează marginile paginilor alese cu valori exacte sau desenând pe previzualizare. Gratuit și privat în browser.',
      keywords: [
        'decupare pdf',
        'decupează pdf',
        'tăiere margini pdf',
        'decupare pdf online',
      ],
      ogTitle: 'Decupează pagini PDF cu precizie | Orvane PDF',
      ogDescription: 'Desenează zona vizibilă sau introdu marginile în puncte și descarcă PDF-ul decupat în câteva secunde, fără nicio încărcare pe server.',
      ogImageAlt: 'Interfața de decupare Orvane PDF',
    },
    hero: {
      description: 'Elimină marginile albe, urmele scanerului sau semnele de tipar, ca să umple conținutul toată pagina.',
    },
    howTo: {
      title: 'Cum decupezi un PDF cu Orvane PDF',
      steps: [
        'Apasă „Încarcă fișierele” și alege PDF-ul pe care vrei să-l decupezi.',
        'Selectează paginile și stabilește marginile sau trage pe previzualizare pentru a marca zona vizibilă.',
        'Apasă „Procesează” și descarcă documentul decupat.',
      ],
    },
  },
  rotate: {
    key: 'rotate',
    mode: 'rotate',
    meta: {
      title: 'Rotește pagini PDF online | Întoarce paginile alese | Orvane PDF',
      description: 'Rotește cu 90 sau 180 de grade paginile alese și salvează rezultatul. Gratuit și privat, direct în browser.',
      keywords: [
        'rotire pdf',
        'rotește pdf',
        'rotire pagini pdf',
        'întoarcere pdf',
        'rotire pdf online',
      ],
      ogTitle: 'Rotește paginile PDF în câteva secunde | Orvane PDF',
      ogDescription: 'Alege direcția, bifează paginile și descarcă PDF-ul corectat, fără nicio încărcare pe server.',
      ogImageAlt: 'Interfața de rotire Orvane PDF',
    },
    hero: {
      description: 'Corectează paginile scanate pe lateral sau cu susul în jos, ca întregul document să se citească în poziția corectă.',
    },
    howTo: {
      title: 'Cum rotești paginile unui PDF cu Orvane PDF',
      steps: [
        'Apasă „Încarcă fișierele” și alege PDF-ul cu paginile de rotit.',
        'Alege direcția de rotire și bifează paginile pe care vrei să le rotești.',
        'Apasă „Procesează” și descarcă documentul rotit.',
      ],
    },
  },
  reorder: {
    key: 'reorder',
    mode: 'reorder',
    meta: {
      title: 'Reordonează pagini PDF | Schimbă rapid ordinea | Orvane PDF',
      description: 'Trage miniaturile paginilor într-o ordine nouă și salvează PDF-ul. Gratuit și privat, direct în browser.',
      keywords: [
        'reordonare pdf',
        'reordonează pagini pdf',
        'ordonare pagini pdf',
        'schimbare ordine pdf',
        'mutare pagini pdf',
      ],
      ogTitle: 'Reordonează paginile PDF prin tragere | Orvane PDF',
      ogDescription: 'Trage miniaturile sau folosește săgețile pentru a stabili ordinea și descarcă noul PDF, fără nicio încărcare pe server.',
      ogImageAlt: 'Interfața de reordonare Orvane PDF',
    },
    hero: {
      description: 'Pune în ordine paginile scanate, anexele sau diapozitivele fără să tipărești sau să scanezi din nou.',
    },
    howTo: {
      title: 'Cum reordonezi paginile unui PDF cu Orvane PDF',
      steps: [
        'Apasă „Încarcă fișierele” și alege PDF-ul pe care vrei să-l reordonezi.',
        'Trage miniaturile sau folosește butoanele cu săgeți pentru a stabili noua ordine.',
        'Apasă „Salvează noua ordine” și descarcă documentul reordonat.',
      ],
    },
  },
  pdfToImages: {
    key: 'pdfToImages',
    mode: 'pdfToImages',
    meta: {
      title: 'Convertește pagini PDF în imagini | Export PNG sau JPEG | Orvane PDF',
      description: 'Transformă fiecare pagină a unui PDF într-o imagine PNG sau JPEG, la rezoluția dorită. Gratuit și privat în browser.',
      keywords: [
        'pdf în imagini',
        'pdf în png',
        'pdf în jpg',
        'conversie pdf în imagine',
        'pdf în poză',
      ],
      ogTitle: 'Convertește paginile PDF în PNG sau JPEG | Orvane PDF',
      ogDescription: 'Alege formatul, calitatea și rezoluția și descarcă imaginile pe rând sau într-o arhivă ZIP, fără nicio încărcare pe server.',
      ogImageAlt: 'Interfața Orvane PDF pentru exportul de imagini',
    },
    hero: {
      description: 'Obține imagini clare ale paginilor pentru prezentări, site-uri, rețele sociale sau aplicații care nu acceptă PDF.',
    },
    howTo: {
      title: 'Cum convertești un PDF în imagini cu Orvane PDF',
      steps: [
        'Apasă „Încarcă fișierele” și alege PDF-ul pe care vrei să-l convertești.',
        'Alege PNG sau JPEG, calitatea, rezoluția și dacă imaginile se grupează într-un ZIP.',
        'Apasă „Procesează” și descarcă imaginile exportate.',
      ],
    },
  },
  imagesToPdf: {
    key: 'imagesToPdf',
    mode: 'imagesToPdf',
    meta: {
      title: 'Creează PDF din imagini | JPG, PNG în PDF | Orvane PDF',
      description: 'Adună imagini JPG, PNG și de alte formate într-un PDF cu dimensiunea și aranjarea paginii alese de tine. Gratuit și privat.',
      keywords: [
        'imagini în pdf',
        'jpg în pdf',
        'png în pdf',
        'poze în pdf',
        'creare pdf din imagini',
      ],
      ogTitle: 'Transformă imaginile într-un PDF | Orvane PDF',
      ogDescription: 'Adaugă fotografiile sau scanările, alege dimensiunea paginii, încadrarea și marginile și descarcă un PDF ordonat, fără nicio încărcare pe server.',
      ogImageAlt: 'Interfața Orvane PDF pentru crearea de PDF din imagini',
    },
    hero: {
      description: 'Transformă fotografii ale bonurilor, foi scanate sau capturi de ecran într-un document ușor de trimis și tipărit.',
    },
    howTo: {
      title: 'Cum creezi un PDF din imagini cu Orvane PDF',
      steps: [
        'Apasă „Încarcă fișierele” și adaugă imaginile în ordinea dorită.',
        'Alege dimensiunea paginii, orientarea, încadrarea imaginii, marginile și culoarea fundalului.',
        'Apasă „Procesează” și descarcă noul PDF.',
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
        split: (n) => (n > 1 ? `Au fost generate ${n} fișiere.` : 'Împărțire finalizată'),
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
        encryptedFile: 'Protejat cu parolă: nu poate fi procesat',
        damagedFile: 'Nu poate fi citit: deteriorat sau nu este PDF',
        damagedPages: (pages) => (!String(pages).includes(',') ? `Pagina ${pages} este deteriorată: va fi copiată așa cum este` : `Paginile ${pages} sunt deteriorate: vor fi copiate așa cum sunt`),
        damagedPagesCopied: (pages) => (!String(pages).includes(',') ? `Pagina ${pages} este deteriorată: a fost copiată așa cum este` : `Paginile ${pages} sunt deteriorate: au fost copiate așa cum sunt`),
      },
      engineMessages: {
        operations: {
          merge: 'PDF-urile nu au putut fi combinate',
          split: 'PDF-ul nu a putut fi împărțit',
          extract: 'Paginile nu au putut fi extrase',
          reorder: 'Paginile nu au putut fi reordonate',
          rotate: 'Paginile nu au putut fi rotite',
          crop: 'Paginile nu au putut fi decupate',
          compress: 'PDF-ul nu a putut fi comprimat',
          pdfToImages: 'PDF-ul nu a putut fi convertit în imagini',
          imagesToPdf: 'Imaginile nu au putut fi convertite în PDF',
        },
        reasons: {
          damaged: 'fișierul este deteriorat sau nu este un PDF',
          password: 'PDF-ul este protejat prin parolă',
          unreadableImage: 'imaginea este deteriorată sau formatul ei nu poate fi citit',
          outOfMemory: 'nu a existat suficientă memorie pentru a procesa fișierul',
          pageTreeLoop: 'fișierul este deteriorat: arborele său de pagini trimite înapoi la el însuși',
          engineStopped: 'motorul PDF s-a oprit neașteptat',
          noValidPages: 'Nu a fost indicat niciun număr de pagină valid',
          pageNotDrawn: (page) => `pagina ${page} nu a putut fi desenată`,
          tooLarge: (limit) => `fișierul depășește limita de ${limit} pentru un fișier`,
          notImageFormat: (format) => `fișierul nu este o imagine ${format}`,
        },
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
        waiting: 'În așteptare…',
        readyLabel: 'Rezultat estimat',
        ratio: (percentage) => `Cu ${percentage}% mai mic`,
        notSmaller: 'Nu este mai mic decât originalul',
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
        notSmaller: 'Nu este mai mic decât originalul',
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
        progress: {
          page: (c, t) => `Pagina ${c} din ${t}`,
          part: (c, t) => `Partea ${c} din ${t}`,
          file: (c, t) => `Fișierul ${c} din ${t}`,
          saving: (current, total) => `Se salvează ${current} din ${total}…`,
        },
        downloadAgainLabel: 'Descarcă din nou',
        errorTitle: 'Procesarea a eșuat',
        errorDescription: 'Nu am putut finaliza această operațiune. Verifică fișierele și încearcă din nou.',
        partialTitle: 'Unele fișiere nu au putut fi procesate',
        partialDescription: (done, total, retry) =>
          `Procesate: ${done} din ${total}.${retry ? ' La reîncercare se procesează doar fișierele care au eșuat.' : ''}`,
        notSaved: (failed, total) => `${failed} din ${total} ${files(total)} nu ${s(failed, 'a', 'au')} putut fi ${s(failed, 'salvat', 'salvate')}.`,
        pendingSaves: (n) => `Se salvează încă ${n} ${files(n)}…`,
        leavePending: (n) => `Se salvează încă ${n} ${files(n)}. Părăsiți totuși pagina?`,
        leaveRunning: 'O operație este încă în desfășurare. Părăsiți totuși pagina?',
        leaveDetail: 'Dacă părăsiți pagina, lucrul în curs este mai întâi terminat și salvat; apoi pagina se schimbă.',
        stayLabel: 'Rămân',
        leaveLabel: 'Părăsește',
        leavingWhenSaved: (n) =>
          n > 0 ? `Pagina se schimbă după ce totul este salvat: mai sunt ${n} ${files(n)}…` : 'Pagina se schimbă după ce se termină operația în curs…',
        leaveNowLabel: 'Părăsește acum',
        leaveNowLoses: (n) =>
          n > 0 ? `Dacă părăsiți acum, se pierd ${n} ${files(n)} încă nesalvate.` : 'Dacă părăsiți acum, se pierde operația în curs.',
        retryLabel: 'Reîncearcă',
        cancelLabel: 'Anulează',
        cancellingLabel: 'Se anulează…',
        cancelledTitle: (saved, total) => `Anulat: ${saved} din ${total} salvate`,
        cancelledNothing: 'Anulat: nu s-a salvat nimic',
        showProgressLabel: 'Arată progresul',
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
      pasting: 'Se lipește…',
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
          letter: 'Letter (SUA)',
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
        autoSizeHint: 'Cu dimensiunea de pagină „Automat”, fiecare pagină ia dimensiunea imaginii sale, așa că marginile, orientarea și încadrarea nu se aplică.',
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
        question: 'Cum funcționează Orvane PDF fără să-mi încarce documentele pe servere?',
        answer: 'Fiecare operațiune rulează în browserul tău sau în aplicația desktop, pe propriul calculator. Fișierele sunt citite în memorie, procesate acolo și îți sunt returnate ca descărcări, deci nu ajung niciodată pe un server.',
      },
      {
        question: 'Este Orvane PDF sigur pentru documente confidențiale?',
        answer: 'Da. Deoarece nu se încarcă nimic, contractele, fișele medicale sau fluturașii de salariu rămân tot timpul pe dispozitivul tău. La închiderea paginii, fișierele sunt șterse din memorie.',
      },
      {
        question: 'Există o limită de dimensiune sau de număr de PDF-uri?',
        answer: 'Nu există limite sau cote fixe. Limita practică este memoria dispozitivului: documentele foarte mari durează mai mult și pot cere mai multă memorie RAM, dar niciun abonament sau contor nu te blochează.',
      },
      {
        question: 'Funcționează Orvane PDF pe telefon?',
        answer: 'Da. Instrumentele funcționează în browserele mobile actuale, pe telefoane și tablete. Fișierele mari se procesează mai repede pe calculator, dar toate operațiunile sunt disponibile și pe mobil.',
      },
    ],
    regional: [
      {
        question: 'Mă ajută Orvane PDF să respect GDPR?',
        answer: 'Documentele tale nu sunt niciodată încărcate sau stocate de noi, deci niciun terț nu le prelucrează conținutul. Astfel este mai simplu să gestionezi datele personale conform GDPR.',
      },
      {
        question: 'Pot folosi Orvane PDF pentru formulare oficiale sau facturi?',
        answer: 'Da. Poți uni acte doveditoare, comprima fișiere pentru limitele portalurilor instituțiilor publice sau extrage doar paginile cerute, fără să transmiți date sensibile unui serviciu online.',
      },
      {
        question: 'Afectează comprimarea valabilitatea juridică a documentelor?',
        answer: 'Comprimarea schimbă modul în care sunt stocate imaginile, nu textul pe care îl vezi. Un PDF semnat digital își pierde însă validarea semnăturii când este modificat, așa că comprimă documentele semnate doar dacă semnătura nu mai este necesară.',
      },
    ],
    tech: [
      {
        question: 'Ce tehnologie folosește Orvane PDF?',
        answer: 'Orvane PDF se bazează pe tehnologii web deschise: pdf-lib editează și salvează documentele, PDF.js desenează paginile și miniaturile, iar munca grea rulează în fundal ca interfața să rămână rapidă.',
      },
      {
        question: 'Se pierd elementele interactive la comprimarea unui PDF?',
        answer: 'Doar dacă vrei. Linkurile, câmpurile de formular și comentariile se păstrează implicit; opțiunea „Elimină adnotările și comentariile” le șterge când vrei cel mai mic fișier posibil.',
      },
      {
        question: 'Ce browsere sunt compatibile cu Orvane PDF?',
        answer: 'Versiunile actuale de Chrome, Edge, Firefox și Safari, pe calculator și pe mobil. Aplicația desktop conține tot ce îi trebuie și funcționează fără un browser separat.',
      },
      {
        question: 'Pot converti un PDF în alte formate?',
        answer: 'Poți exporta fiecare pagină a unui PDF ca imagine PNG sau JPEG, câte un fișier pe pagină sau toate într-o arhivă ZIP, și poți crea un PDF din imagini JPG, PNG și altele.',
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
