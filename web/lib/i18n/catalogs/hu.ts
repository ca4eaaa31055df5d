import { buildCatalog } from './build';

import { brandName, sharedSiteTexts } from './shared';
import type { ByOperation, OperationContent } from './types';

const operations: ByOperation<OperationContent> = {
  merge: {
    key: 'merge',
    mode: 'merge',
    meta: {
      title: 'PDF összefűzése online | Több PDF egyesítése ingyen | Orvane PDF',
      description: 'Fűzz össze több PDF-fájlt egyetlen dokumentummá a választott sorrendben. Ingyenes és privát, közvetlenül a böngészőben.',
      keywords: [
        'pdf összefűzése',
        'pdf egyesítése',
        'pdf fájlok összefűzése',
        'pdf összefűzés online',
        'pdf-ek egyesítése',
      ],
      ogTitle: 'PDF-ek összefűzése egyetlen dokumentumba | Orvane PDF',
      ogDescription: 'Húzd be a PDF-eket, rendezd őket a kívánt sorrendbe, és másodpercek alatt töltsd le egyetlen fájlként – feltöltés nélkül.',
      ogImageAlt: 'Az Orvane PDF összefűző felülete',
    },
    hero: {
      description: 'Jelentések, számlák vagy szkennelt fejezetek egyetlen PDF-ben, amelyet könnyű megosztani, archiválni vagy kinyomtatni.',
    },
    howTo: {
      title: 'PDF-ek összefűzése az Orvane PDF-fel',
      steps: [
        'Kattints a „Fájlok feltöltése” gombra, és add hozzá az összefűzendő PDF-eket.',
        'Rendezd a fájlokat a kívánt sorrendbe, és ha szeretnéd, adj hozzá üres elválasztó oldalakat, címet vagy szerzőt.',
        'Kattints a „Feldolgozás” gombra, és másodpercek alatt töltsd le az összefűzött dokumentumot.',
      ],
    },
  },
  compress: {
    key: 'compress',
    mode: 'compress',
    meta: {
      title: 'PDF tömörítése online ingyen | Méret csökkentése | Orvane PDF',
      description: 'Csökkentsd a PDF-fájlok méretét látható minőségromlás nélkül. Ingyenes és privát tömörítés közvetlenül a böngészőben.',
      keywords: [
        'pdf tömörítése',
        'pdf méret csökkentése',
        'pdf optimalizálása',
        'pdf tömörítő',
        'kisebb pdf',
      ],
      ogTitle: 'PDF-ek tömörítése minőségromlás nélkül | Orvane PDF',
      ogDescription: 'Húzd be a fájlt, válaszd ki a tömörítés szintjét, és másodpercek alatt tölts le egy jóval kisebb PDF-et – feltöltés nélkül.',
      ogImageAlt: 'Az Orvane PDF tömörítő felülete',
    },
    hero: {
      description: 'Csökkentsd a dokumentumok méretét, hogy beférjenek az e-mail, az oktatási platformok vagy a hivatali ügyintézés korlátaiba, és olvashatók maradjanak.',
    },
    howTo: {
      title: 'PDF tömörítése az Orvane PDF-fel',
      steps: [
        'Kattints a „Fájlok feltöltése” gombra, és válaszd ki az optimalizálandó PDF-et.',
        'Válaszd ki a tömörítés szintjét, és állítsd be a haladó lehetőségeket, például a metaadatok megtartását.',
        'Kattints a „Feldolgozás” gombra, és másodpercek alatt töltsd le a tömörített dokumentumot.',
      ],
    },
  },
  split: {
    key: 'split',
    mode: 'split',
    meta: {
      title: 'PDF szétbontása oldalak szerint | Ingyenes eszköz | Orvane PDF',
      description: 'Bonts szét egy PDF-et több kisebb, azonos oldalszámú fájlra. Ingyenes és privát, közvetlenül a böngészőben.',
      keywords: [
        'pdf szétbontása',
        'pdf darabolása',
        'pdf oldalak szétválasztása',
        'pdf felosztása',
        'pdf szétbontás online',
      ],
      ogTitle: 'PDF-ek szétbontása kisebb fájlokra | Orvane PDF',
      ogDescription: 'Add meg, hány oldalas legyen egy-egy rész, és másodpercek alatt töltsd le őket – a dokumentum nem hagyja el az eszközödet.',
      ogImageAlt: 'Az Orvane PDF szétbontó felülete',
    },
    hero: {
      description: 'Oszd a hosszú dokumentumokat kezelhető részekre, hogy elküldhesd, átnézhesd vagy feltölthesd őket oldal- vagy méretkorlátos portálokra.',
    },
    howTo: {
      title: 'PDF szétbontása az Orvane PDF-fel',
      steps: [
        'Kattints a „Fájlok feltöltése” gombra, és válaszd ki a szétbontandó PDF-et.',
        'Add meg, hány oldalt tartalmazzon egy-egy új fájl.',
        'Kattints a „Feldolgozás” gombra, és töltsd le az elkészült részeket.',
      ],
    },
  },
  extract: {
    key: 'extract',
    mode: 'extract',
    meta: {
      title: 'PDF-oldalak kinyerése | Kiválasztott oldalak mentése | Orvane PDF',
      description: 'Válaszd ki a szükséges oldalakat, és mentsd őket új PDF-be. Ingyenes és privát, közvetlenül a böngészőben.',
      keywords: [
        'pdf oldalak kinyerése',
        'pdf oldalak mentése',
        'pdf oldalak kiválasztása',
        'oldalak pdf-ből',
      ],
      ogTitle: 'Csak a szükséges oldalak kinyerése | Orvane PDF',
      ogDescription: 'Jelöld ki az oldalakat bélyegkép vagy oldalszám alapján, és töltsd le őket új PDF-ként – feltöltés nélkül.',
      ogImageAlt: 'Az Orvane PDF oldalkinyerő felülete',
    },
    hero: {
      description: 'Tartsd meg csak a fontos oldalakat, például egy aláírt lapot, egy fejezetet vagy egy mellékletet, külön dokumentumban.',
    },
    howTo: {
      title: 'Oldalak kinyerése PDF-ből az Orvane PDF-fel',
      steps: [
        'Kattints a „Fájlok feltöltése” gombra, és válaszd ki a szükséges oldalakat tartalmazó PDF-et.',
        'Jelöld ki az oldalakat a bélyegképeken, vagy írd be a számukat.',
        'Kattints a „Feldolgozás” gombra, és töltsd le a kiválasztott oldalakat tartalmazó új PDF-et.',
      ],
    },
  },
  crop: {
    key: 'crop',
    mode: 'crop',
    meta: {
      title: 'PDF-oldalak vágása online | Margók levágása | Orvane PDF',
      description: 'Vágd le a kiválasztott oldalak margóit pontos értékekkel vagy az előnézeten kijelölve. Ingyenes és privát a böngészőben.',
      keywords: [
        'pdf vágása',
        'pdf margók levágása',
        'pdf oldalak vágása',
        'pdf vágás online',
      ],
      ogTitle: 'PDF-oldalak pontos vágása | Orvane PDF',
      ogDescription: 'Jelöld ki a látható területet, vagy add meg a margókat pontban, és másodpercek alatt töltsd le a vágott PDF-et – feltöltés nélkül.',
      ogImageAlt: 'Az Orvane PDF vágó felülete',
    },
    hero: {
      description: 'Távolítsd el a fehér széleket, a szkenner nyomait vagy a nyomdai jeleket, hogy a tartalom kitöltse az oldalt.',
    },
    howTo: {
      title: 'PDF vágása az Orvane PDF-fel',
      steps: [
        'Kattints a „Fájlok feltöltése” gombra, és válaszd ki a vágandó PDF-et.',
        'Jelöld ki az oldalakat, és add meg a margókat, vagy húzással jelöld ki a látható területet az előnézeten.',
        'Kattints a „Feldolgozás” gombra, és töltsd le a vágott dokumentumot.',
      ],
    },
  },
  rotate: {
    key: 'rotate',
    mode: 'rotate',
    meta: {
      title: 'PDF-oldalak forgatása online | Kiválasztott oldalak | Orvane PDF',
      description: 'Forgasd el a kiválasztott PDF-oldalakat 90 vagy 180 fokkal, és mentsd az eredményt. Ingyenes és privát a böngészőben.',
      keywords: [
        'pdf forgatása',
        'pdf oldalak forgatása',
        'pdf elforgatása',
        'pdf forgatás online',
      ],
      ogTitle: 'PDF-oldalak forgatása másodpercek alatt | Orvane PDF',
      ogDescription: 'Válaszd ki az irányt, jelöld be az oldalakat, és töltsd le a javított PDF-et – feltöltés nélkül.',
      ogImageAlt: 'Az Orvane PDF forgató felülete',
    },
    hero: {
      description: 'Javítsd ki az oldalra vagy fejjel lefelé szkennelt oldalakat, hogy az egész dokumentum a helyes irányban legyen olvasható.',
    },
    howTo: {
      title: 'PDF-oldalak forgatása az Orvane PDF-fel',
      steps: [
        'Kattints a „Fájlok feltöltése” gombra, és válaszd ki a forgatandó oldalakat tartalmazó PDF-et.',
        'Válaszd ki a forgatás irányát, és jelöld be a forgatandó oldalakat.',
        'Kattints a „Feldolgozás” gombra, és töltsd le az elforgatott dokumentumot.',
      ],
    },
  },
  reorder: {
    key: 'reorder',
    mode: 'reorder',
    meta: {
      title: 'PDF-oldalak átrendezése | Sorrend gyors módosítása | Orvane PDF',
      description: 'Húzd az oldalak bélyegképeit új sorrendbe, és mentsd a PDF-et. Ingyenes és privát, közvetlenül a böngészőben.',
      keywords: [
        'pdf átrendezése',
        'pdf oldalak átrendezése',
        'pdf oldalsorrend',
        'pdf oldalak mozgatása',
        'pdf sorrend módosítása',
      ],
      ogTitle: 'PDF-oldalak átrendezése húzással | Orvane PDF',
      ogDescription: 'Húzd a bélyegképeket vagy használd a nyilakat a sorrend beállításához, és töltsd le az új PDF-et – feltöltés nélkül.',
      ogImageAlt: 'Az Orvane PDF átrendező felülete',
    },
    hero: {
      description: 'Rakd sorba a szkennelt oldalakat, mellékleteket vagy diákat újranyomtatás és újraszkennelés nélkül.',
    },
    howTo: {
      title: 'PDF-oldalak átrendezése az Orvane PDF-fel',
      steps: [
        'Kattints a „Fájlok feltöltése” gombra, és válaszd ki az átrendezendő PDF-et.',
        'Húzd a bélyegképeket, vagy használd a nyilakat az új sorrend beállításához.',
        'Kattints az „Új sorrend mentése” gombra, és töltsd le az átrendezett dokumentumot.',
      ],
    },
  },
  pdfToImages: {
    key: 'pdfToImages',
    mode: 'pdfToImages',
    meta: {
      title: 'PDF-oldalak képpé alakítása | PNG vagy JPEG export | Orvane PDF',
      description: 'Alakítsd egy PDF minden oldalát PNG vagy JPEG képpé a választott felbontásban. Ingyenes és privát a böngészőben.',
      keywords: [
        'pdf képekbe',
        'pdf png-be',
        'pdf jpg-be',
        'pdf átalakítása képpé',
        'pdf fotóvá',
      ],
      ogTitle: 'PDF-oldalak exportálása PNG vagy JPEG képként | Orvane PDF',
      ogDescription: 'Válaszd ki a formátumot, a minőséget és a felbontást, majd töltsd le a képeket egyenként vagy ZIP-ben – feltöltés nélkül.',
      ogImageAlt: 'Az Orvane PDF képexportáló felülete',
    },
    hero: {
      description: 'Készíts éles képeket az oldalaidról prezentációkhoz, weboldalakhoz, közösségi médiához vagy PDF-et nem fogadó alkalmazásokhoz.',
    },
    howTo: {
      title: 'PDF átalakítása képekké az Orvane PDF-fel',
      steps: [
        'Kattints a „Fájlok feltöltése” gombra, és válaszd ki az átalakítandó PDF-et.',
        'Válaszd ki a PNG vagy JPEG formátumot, a minőséget, a felbontást, és hogy ZIP-be kerüljenek-e a képek.',
        'Kattints a „Feldolgozás” gombra, és töltsd le az exportált képeket.',
      ],
    },
  },
  imagesToPdf: {
    key: 'imagesToPdf',
    mode: 'imagesToPdf',
    meta: {
      title: 'PDF készítése képekből | JPG, PNG PDF-be | Orvane PDF',
      description: 'Fűzz össze JPG, PNG és más képeket egy PDF-be a választott oldalmérettel és elrendezéssel. Ingyenes és privát.',
      keywords: [
        'képek pdf-be',
        'jpg pdf-be',
        'png pdf-be',
        'fotók pdf-be',
        'pdf készítése képekből',
      ],
      ogTitle: 'Képek átalakítása PDF-fé | Orvane PDF',
      ogDescription: 'Húzd be a fotókat vagy szkenneléseket, válaszd ki az oldalméretet, az illesztést és a margókat, és tölts le egy rendezett PDF-et – feltöltés nélkül.',
      ogImageAlt: 'Az Orvane PDF képekből PDF-et készítő felülete',
    },
    hero: {
      description: 'Alakítsd a nyugtákról készült fotókat, szkennelt lapokat vagy képernyőképeket könnyen küldhető és nyomtatható dokumentummá.',
    },
    howTo: {
      title: 'PDF készítése képekből az Orvane PDF-fel',
      steps: [
        'Kattints a „Fájlok feltöltése” gombra, és add hozzá a képeket a kívánt sorrendben.',
        'Válaszd ki az oldalméretet, a tájolást, a kép illesztését, a margókat és a háttérszínt.',
        'Kattints a „Feldolgozás” gombra, és töltsd le az új PDF-et.',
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
        split: (n) => (n > 1 ? `${n} fájl készült.` : 'A szétbontás kész'),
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
        encryptedFile: 'Jelszóval védett: nem dolgozható fel',
        damagedFile: 'Nem olvasható: sérült, vagy nem PDF',
        damagedPages: (pages) => (!String(pages).includes(',') ? `A(z) ${pages}. oldal sérült: változatlanul másoljuk át` : `Sérült oldalak: ${pages}. Változatlanul másoljuk át őket`),
        damagedPagesCopied: (pages) => (!String(pages).includes(',') ? `A(z) ${pages}. oldal sérült: változatlanul másoltuk át` : `Sérült oldalak: ${pages}. Változatlanul másoltuk át őket`),
      },
      engineMessages: {
        operations: {
          merge: 'A PDF-ek egyesítése nem sikerült',
          split: 'A PDF felosztása nem sikerült',
          extract: 'Az oldalak kinyerése nem sikerült',
          reorder: 'Az oldalak átrendezése nem sikerült',
          rotate: 'Az oldalak forgatása nem sikerült',
          crop: 'Az oldalak vágása nem sikerült',
          compress: 'A PDF tömörítése nem sikerült',
          pdfToImages: 'A PDF képekké alakítása nem sikerült',
          imagesToPdf: 'A képek PDF-fé alakítása nem sikerült',
        },
        reasons: {
          damaged: 'a fájl sérült, vagy nem PDF',
          password: 'a PDF jelszóval védett',
          unreadableImage: 'a kép sérült, vagy a formátuma nem olvasható',
          outOfMemory: 'nem volt elég memória a fájl feldolgozásához',
          pageTreeLoop: 'a fájl sérült: az oldalfája önmagára hivatkozik',
          engineStopped: 'a PDF-motor váratlanul leállt',
          noValidPages: 'Nincs érvényes oldalszám megadva',
          pageNotDrawn: (page) => `a(z) ${page}. oldalt nem sikerült megrajzolni`,
          tooLarge: (limit) => `a fájl nagyobb a fájlonkénti ${limit} korlátnál`,
          notImageFormat: (format) => `a fájl nem ${format}-kép`,
        },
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
        waiting: 'Várakozás…',
        readyLabel: 'Várható eredmény',
        ratio: (percentage) => `${percentage}%-kal kisebb`,
        notSmaller: 'Nem lett kisebb az eredetinél',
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
        notSmaller: 'Nem lett kisebb az eredetinél',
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
        progress: {
          page: (c, t) => `Oldal: ${c} / ${t}`,
          part: (c, t) => `Rész: ${c} / ${t}`,
          file: (c, t) => `Fájl: ${c} / ${t}`,
          saving: (current, total) => `Mentés: ${current} / ${total}…`,
        },
        downloadAgainLabel: 'Letöltés újra',
        errorTitle: 'A feldolgozás nem sikerült',
        errorDescription: 'Nem sikerült befejezni a műveletet. Ellenőrizd a fájlokat, és próbáld újra.',
        partialTitle: 'Néhány fájlt nem sikerült feldolgozni',
        partialDescription: (done, total, retry) =>
          `Feldolgozva: ${done} / ${total}.${retry ? ' Újrapróbáláskor csak a sikertelen fájlok kerülnek feldolgozásra.' : ''}`,
        notSaved: (failed, total) => `${total} fájlból ${failed} mentése nem sikerült.`,
        pendingSaves: (n) => `${n} fájl mentése még folyamatban…`,
        leavePending: (n) => `${n} fájl mentése még folyamatban van. Mégis kilép?`,
        leaveRunning: 'Egy művelet még folyamatban van. Mégis kilép?',
        leaveDetail: 'Ha kilép, a folyamatban lévő munka előbb befejeződik és mentésre kerül; az oldal csak utána vált.',
        stayLabel: 'Maradok',
        leaveLabel: 'Kilépés',
        leavingWhenSaved: (n) =>
          n > 0 ? `Kilépés, amint minden mentve van: még ${n} fájl…` : 'Kilépés, amint a folyamatban lévő művelet véget ér…',
        leaveNowLabel: 'Kilépés most',
        leaveNowLoses: (n) =>
          n > 0 ? `Ha most kilép, ${n} még nem mentett fájl elvész.` : 'Ha most kilép, a folyamatban lévő művelet elvész.',
        retryLabel: 'Újra',
        cancelLabel: 'Mégse',
        cancellingLabel: 'Megszakítás…',
        cancelledTitle: (saved, total) => `Megszakítva: ${total} fájlból ${saved} mentve`,
        cancelledNothing: 'Megszakítva: semmi sem lett mentve',
        showProgressLabel: 'Folyamat megjelenítése',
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
      pasting: 'Beillesztés…',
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
        stripAnnotations: 'Annotációk és megjegyzések eltávolítása',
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
          letter: 'Letter (USA)',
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
        autoSizeHint: '„Automatikus” oldalméretnél minden oldal a képe méretét kapja, ezért a margók, a tájolás és a kép illesztése nem érvényesül.',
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
        question: 'Hogyan működik az Orvane PDF a dokumentumaim szerverre töltése nélkül?',
        answer: 'Minden művelet a böngésződben vagy az asztali alkalmazásban, a saját számítógépeden fut. A fájlok a memóriába kerülnek, ott dolgozzuk fel őket, és letöltésként kapod vissza őket, így soha nem jutnak el szerverre.',
      },
      {
        question: 'Van korlát a PDF-ek méretére vagy számára?',
        answer: 'Nincsenek rögzített korlátok vagy kvóták. A gyakorlati határ az eszközöd memóriája: a nagyon nagy dokumentumok tovább tartanak és több RAM-ot igényelnek, de semmilyen csomag vagy számláló nem állít meg.',
      },
      {
        question: 'Működik az Orvane PDF mobileszközön?',
        answer: 'Igen. Az eszközök a mai mobilböngészőkben működnek telefonon és táblagépen. A nagy fájlokat számítógépen gyorsabban dolgozza fel, de minden művelet elérhető mobilon is.',
      },
    ],
    regional: [
      {
        question: 'Segít az Orvane PDF a GDPR betartásában?',
        answer: 'A dokumentumaidat soha nem töltjük fel és nem tároljuk, így harmadik fél nem kezeli a tartalmukat. Ez megkönnyíti a személyes adatok GDPR-nak megfelelő kezelését.',
      },
      {
        question: 'Használhatom az Orvane PDF-et hivatalos űrlapokhoz vagy számlákhoz?',
        answer: 'Igen. Összefűzheted az igazoló dokumentumokat, tömörítheted a fájlokat az ügyintézési portálok méretkorlátaihoz, vagy kinyerheted csak a kért oldalakat, anélkül hogy érzékeny adatot adnál át egy online szolgáltatásnak.',
      },
      {
        question: 'Befolyásolja a tömörítés a dokumentumaim jogi érvényességét?',
        answer: 'A tömörítés a képek tárolásán változtat, nem a látható szövegen. A digitálisan aláírt PDF viszont bármilyen módosításkor elveszíti az aláírás érvényességét, ezért aláírt dokumentumot csak akkor tömöríts, ha az aláírásra már nincs szükség.',
      },
    ],
    tech: [
      {
        question: 'Milyen technológián alapul az Orvane PDF?',
        answer: 'Az Orvane PDF nyílt webes technológiákra épül: a pdf-lib szerkeszti és menti a dokumentumokat, a PDF.js rajzolja az oldalakat és bélyegképeket, a nehéz munka pedig a háttérben fut, így a felület gyors marad.',
      },
      {
        question: 'Elvesznek az interaktív elemek a PDF tömörítésekor?',
        answer: 'Csak ha kéred. A hivatkozások, űrlapmezők és megjegyzések alapértelmezés szerint megmaradnak; az „Annotációk és megjegyzések eltávolítása” beállítás akkor törli őket, ha a lehető legkisebb fájlt szeretnéd.',
      },
      {
        question: 'Mely böngészők kompatibilisek az Orvane PDF-fel?',
        answer: 'A Chrome, az Edge, a Firefox és a Safari aktuális verziói asztali gépen és mobilon. Az asztali alkalmazás mindent tartalmaz, ami kell, és külön böngésző nélkül működik.',
      },
      {
        question: 'Átalakíthatok egy PDF-et más formátumba?',
        answer: 'Egy PDF minden oldalát exportálhatod PNG vagy JPEG képként, oldalanként külön fájlba vagy egy ZIP-archívumba csomagolva, és JPG, PNG vagy más képekből is készíthetsz PDF-et.',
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
