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
      description: 'Mehrere PDF-Dateien in der gewünschten Reihenfolge zu einem Dokument zusammenführen. Kostenlos und privat direkt im Browser.',
      keywords: [
        'pdf zusammenführen',
        'pdf kombinieren',
        'pdf verbinden',
        'pdfs zusammenfügen',
        'pdf zusammenführen online',
      ],
      ogTitle: 'PDFs zu einem Dokument zusammenführen | Orvane PDF',
      ogDescription: 'PDFs ablegen, in die gewünschte Reihenfolge bringen und in Sekunden eine einzige Datei herunterladen – ohne Upload auf einen Server.',
      ogImageAlt: 'Orvane PDF: Oberfläche zum Zusammenführen',
    },
    hero: {
      description: 'Berichte, Rechnungen oder gescannte Kapitel zu einem PDF vereinen, das sich leicht teilen, archivieren oder drucken lässt.',
    },
    howTo: {
      title: 'So führen Sie PDFs mit Orvane PDF zusammen',
      steps: [
        'Klicken Sie auf „Dateien hochladen“ und fügen Sie die PDFs hinzu, die Sie kombinieren möchten.',
        'Bringen Sie die Dateien in die gewünschte Reihenfolge und fügen Sie bei Bedarf leere Trennseiten, einen Titel oder einen Autor hinzu.',
        'Klicken Sie auf „Verarbeiten“ und laden Sie das zusammengeführte Dokument in Sekunden herunter.',
      ],
    },
  },
  compress: {
    key: 'compress',
    mode: 'compress',
    meta: {
      title: 'PDF online komprimieren | Dateigröße verringern | Orvane PDF',
      description: 'PDF-Dateien effizient verkleinern, ohne sichtbaren Qualitätsverlust. Kostenlose, private Komprimierung direkt im Browser.',
      keywords: [
        'pdf komprimieren',
        'pdf verkleinern',
        'pdf größe reduzieren',
        'pdf optimieren',
        'pdf kompressor',
      ],
      ogTitle: 'PDFs ohne Qualitätsverlust komprimieren | Orvane PDF',
      ogDescription: 'Datei ablegen, Komprimierungsstufe wählen und in Sekunden ein deutlich kleineres PDF herunterladen – ohne Upload auf einen Server.',
      ogImageAlt: 'Orvane PDF: Oberfläche zum Komprimieren',
    },
    hero: {
      description: 'Dokumente so verkleinern, dass sie in E-Mail-Limits, Lernplattformen oder Behördenportale passen und trotzdem gut lesbar bleiben.',
    },
    howTo: {
      title: 'So komprimieren Sie ein PDF mit Orvane PDF',
      steps: [
        'Klicken Sie auf „Dateien hochladen“ und wählen Sie das PDF, das Sie optimieren möchten.',
        'Wählen Sie die Komprimierungsstufe und passen Sie erweiterte Optionen wie das Behalten der Metadaten an.',
        'Klicken Sie auf „Verarbeiten“ und laden Sie das komprimierte Dokument in Sekunden herunter.',
      ],
    },
  },
  split: {
    key: 'split',
    mode: 'split',
    meta: {
      title: 'PDF nach Seiten teilen | Kostenloses Werkzeug | Orvane PDF',
      description: 'Ein PDF in mehrere kleinere Dateien mit fester Seitenzahl aufteilen. Kostenlos und privat direkt im Browser.',
      keywords: [
        'pdf teilen',
        'pdf aufteilen',
        'pdf seiten trennen',
        'pdf splitten',
        'pdf online teilen',
      ],
      ogTitle: 'PDFs in kleinere Dateien teilen | Orvane PDF',
      ogDescription: 'Legen Sie fest, wie viele Seiten jeder Teil haben soll, und laden Sie die Teile in Sekunden herunter – Ihr Dokument verlässt nie Ihr Gerät.',
      ogImageAlt: 'Orvane PDF: Oberfläche zum Teilen',
    },
    hero: {
      description: 'Lange Dokumente in handliche Teile zerlegen, um sie zu versenden, zu prüfen oder in Portale mit Seiten- oder Größenlimits hochzuladen.',
    },
    howTo: {
      title: 'So teilen Sie ein PDF mit Orvane PDF',
      steps: [
        'Klicken Sie auf „Dateien hochladen“ und wählen Sie das PDF, das Sie teilen möchten.',
        'Legen Sie fest, wie viele Seiten jede neue Datei enthalten soll.',
        'Klicken Sie auf „Verarbeiten“ und laden Sie die erzeugten Teile herunter.',
      ],
    },
  },
  extract: {
    key: 'extract',
    mode: 'extract',
    meta: {
      title: 'PDF-Seiten extrahieren | Ausgewählte Seiten speichern | Orvane PDF',
      description: 'Wählen Sie die benötigten Seiten aus und speichern Sie sie als neues PDF. Kostenlos und privat direkt im Browser.',
      keywords: [
        'pdf seiten extrahieren',
        'pdf seiten speichern',
        'pdf seiten auswählen',
        'seiten aus pdf',
      ],
      ogTitle: 'Nur die benötigten Seiten aus einem PDF holen | Orvane PDF',
      ogDescription: 'Seiten per Miniatur oder Seitenzahl auswählen und als neues PDF herunterladen – ohne Upload auf einen Server.',
      ogImageAlt: 'Orvane PDF: Oberfläche zum Extrahieren von Seiten',
    },
    hero: {
      description: 'Behalten Sie nur die wichtigen Seiten, etwa eine unterschriebene Seite, ein Kapitel oder eine Anlage, in einem eigenen Dokument.',
    },
    howTo: {
      title: 'So extrahieren Sie Seiten aus einem PDF mit Orvane PDF',
      steps: [
        'Klicken Sie auf „Dateien hochladen“ und wählen Sie das PDF mit den benötigten Seiten.',
        'Wählen Sie die Seiten in den Miniaturen aus oder geben Sie ihre Nummern ein.',
        'Klicken Sie auf „Verarbeiten“ und laden Sie das neue PDF mit den ausgewählten Seiten herunter.',
      ],
    },
  },
  crop: {
    key: 'crop',
    mode: 'crop',
    meta: {
      title: 'PDF-Seiten online zuschneiden | Ränder entfernen | Orvane PDF',
      description: 'Ränder ausgewählter PDF-Seiten exakt oder per Auswahl in der Vorschau zuschneiden. Kostenlos und privat direkt im Browser.',
      keywords: [
        'pdf zuschneiden',
        'pdf ränder entfernen',
        'pdf seiten beschneiden',
        'pdf zuschneiden online',
      ],
      ogTitle: 'PDF-Seiten präzise zuschneiden | Orvane PDF',
      ogDescription: 'Sichtbaren Bereich aufziehen oder Ränder in Punkten angeben und das zugeschnittene PDF in Sekunden herunterladen – ohne Upload.',
      ogImageAlt: 'Orvane PDF: Oberfläche zum Zuschneiden',
    },
    hero: {
      description: 'Weiße Ränder, Scannerkanten oder Druckmarken entfernen, damit der Inhalt auf Bildschirm und Papier die Seite füllt.',
    },
    howTo: {
      title: 'So schneiden Sie ein PDF mit Orvane PDF zu',
      steps: [
        'Klicken Sie auf „Dateien hochladen“ und wählen Sie das PDF, das Sie zuschneiden möchten.',
        'Wählen Sie die Seiten und legen Sie die Ränder fest oder ziehen Sie in der Vorschau den sichtbaren Bereich auf.',
        'Klicken Sie auf „Verarbeiten“ und laden Sie das zugeschnittene Dokument herunter.',
      ],
    },
  },
  rotate: {
    key: 'rotate',
    mode: 'rotate',
    meta: {
      title: 'PDF-Seiten online drehen | Ausgewählte Seiten drehen | Orvane PDF',
      description: 'Ausgewählte PDF-Seiten um 90 oder 180 Grad drehen und das Ergebnis speichern. Kostenlos und privat direkt im Browser.',
      keywords: [
        'pdf drehen',
        'pdf seiten drehen',
        'pdf rotieren',
        'pdf seiten rotieren',
        'pdf online drehen',
      ],
      ogTitle: 'PDF-Seiten in Sekunden drehen | Orvane PDF',
      ogDescription: 'Richtung wählen, Seiten markieren und das korrigierte PDF herunterladen – ohne Upload auf einen Server.',
      ogImageAlt: 'Orvane PDF: Oberfläche zum Drehen',
    },
    hero: {
      description: 'Seitlich oder kopfüber gescannte Seiten korrigieren, damit sich das ganze Dokument richtig herum lesen lässt.',
    },
    howTo: {
      title: 'So drehen Sie PDF-Seiten mit Orvane PDF',
      steps: [
        'Klicken Sie auf „Dateien hochladen“ und wählen Sie das PDF mit den zu drehenden Seiten.',
        'Wählen Sie die Drehrichtung und markieren Sie die Seiten, die gedreht werden sollen.',
        'Klicken Sie auf „Verarbeiten“ und laden Sie das gedrehte Dokument herunter.',
      ],
    },
  },
  reorder: {
    key: 'reorder',
    mode: 'reorder',
    meta: {
      title: 'PDF-Seiten sortieren | Reihenfolge schnell ändern | Orvane PDF',
      description: 'Seitenminiaturen per Drag & Drop in eine neue Reihenfolge bringen und das PDF speichern. Kostenlos und privat im Browser.',
      keywords: [
        'pdf seiten sortieren',
        'pdf seiten neu ordnen',
        'pdf reihenfolge ändern',
        'pdf seiten verschieben',
        'pdf neu anordnen',
      ],
      ogTitle: 'PDF-Seiten per Drag & Drop neu ordnen | Orvane PDF',
      ogDescription: 'Miniaturen ziehen oder Pfeiltasten nutzen, um die Reihenfolge festzulegen, und das neue PDF herunterladen – ohne Upload.',
      ogImageAlt: 'Orvane PDF: Oberfläche zum Sortieren von Seiten',
    },
    hero: {
      description: 'Gescannte Seiten, Anhänge oder Folien in die richtige Reihenfolge bringen, ohne etwas zu drucken oder neu zu scannen.',
    },
    howTo: {
      title: 'So sortieren Sie PDF-Seiten mit Orvane PDF',
      steps: [
        'Klicken Sie auf „Dateien hochladen“ und wählen Sie das PDF, das Sie neu ordnen möchten.',
        'Ziehen Sie die Miniaturen oder nutzen Sie die Pfeiltasten, um die neue Reihenfolge festzulegen.',
        'Klicken Sie auf „Neue Reihenfolge speichern“ und laden Sie das neu geordnete Dokument herunter.',
      ],
    },
  },
  pdfToImages: {
    key: 'pdfToImages',
    mode: 'pdfToImages',
    meta: {
      title: 'PDF-Seiten in Bilder umwandeln | PNG- oder JPEG-Export | Orvane PDF',
      description: 'Jede Seite eines PDFs als PNG- oder JPEG-Bild in der gewünschten Auflösung speichern. Kostenlos und privat im Browser.',
      keywords: [
        'pdf in bilder',
        'pdf in png',
        'pdf in jpg',
        'pdf als bild speichern',
        'pdf zu bild',
      ],
      ogTitle: 'PDF-Seiten als PNG oder JPEG exportieren | Orvane PDF',
      ogDescription: 'Format, Qualität und Auflösung wählen und die Bilder einzeln oder als ZIP-Archiv herunterladen – ohne Upload auf einen Server.',
      ogImageAlt: 'Orvane PDF: Oberfläche für den Bildexport',
    },
    hero: {
      description: 'Scharfe Bilder Ihrer Seiten für Präsentationen, Websites, soziale Netzwerke oder Apps, die keine PDFs annehmen.',
    },
    howTo: {
      title: 'So wandeln Sie ein PDF mit Orvane PDF in Bilder um',
      steps: [
        'Klicken Sie auf „Dateien hochladen“ und wählen Sie das PDF, das Sie umwandeln möchten.',
        'Wählen Sie PNG oder JPEG, die Qualität, die Auflösung und ob die Bilder als ZIP gebündelt werden sollen.',
        'Klicken Sie auf „Verarbeiten“ und laden Sie die exportierten Bilder herunter.',
      ],
    },
  },
  imagesToPdf: {
    key: 'imagesToPdf',
    mode: 'imagesToPdf',
    meta: {
      title: 'PDF aus Bildern erstellen | JPG, PNG zu PDF | Orvane PDF',
      description: 'JPG-, PNG- und andere Bilder zu einem PDF mit Seitengröße und Layout Ihrer Wahl zusammenfassen. Kostenlos und privat im Browser.',
      keywords: [
        'bilder zu pdf',
        'jpg zu pdf',
        'png zu pdf',
        'fotos zu pdf',
        'pdf aus bildern erstellen',
      ],
      ogTitle: 'Bilder in ein PDF umwandeln | Orvane PDF',
      ogDescription: 'Fotos oder Scans ablegen, Seitengröße, Anpassung und Ränder wählen und ein ordentliches PDF herunterladen – ohne Upload.',
      ogImageAlt: 'Orvane PDF: Oberfläche zum Erstellen von PDFs aus Bildern',
    },
    hero: {
      description: 'Fotos von Belegen, gescannte Blätter oder Bildschirmfotos zu einem Dokument machen, das sich leicht versenden und drucken lässt.',
    },
    howTo: {
      title: 'So erstellen Sie mit Orvane PDF ein PDF aus Bildern',
      steps: [
        'Klicken Sie auf „Dateien hochladen“ und fügen Sie die Bilder in der gewünschten Reihenfolge hinzu.',
        'Wählen Sie Seitengröße, Ausrichtung, Bildanpassung, Ränder und Hintergrundfarbe.',
        'Klicken Sie auf „Verarbeiten“ und laden Sie Ihr neues PDF herunter.',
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
        split: (n) => (n > 1 ? `${n} Dateien erstellt.` : 'Teilen abgeschlossen'),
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
        encryptedFile: 'Passwortgeschützt: kann nicht verarbeitet werden',
        damagedFile: 'Nicht lesbar: beschädigt oder kein PDF',
        damagedPages: (pages) => (!String(pages).includes(',') ? `Seite ${pages} ist beschädigt: Sie wird unverändert übernommen` : `Die Seiten ${pages} sind beschädigt: Sie werden unverändert übernommen`),
        damagedPagesCopied: (pages) => (!String(pages).includes(',') ? `Seite ${pages} ist beschädigt: Sie wurde unverändert übernommen` : `Die Seiten ${pages} sind beschädigt: Sie wurden unverändert übernommen`),
      },
      engineMessages: {
        operations: {
          merge: 'PDFs konnten nicht zusammengeführt werden',
          split: 'PDF konnte nicht geteilt werden',
          extract: 'Seiten konnten nicht extrahiert werden',
          reorder: 'Seiten konnten nicht neu angeordnet werden',
          rotate: 'Seiten konnten nicht gedreht werden',
          crop: 'Seiten konnten nicht zugeschnitten werden',
          compress: 'PDF konnte nicht komprimiert werden',
          pdfToImages: 'PDF konnte nicht in Bilder umgewandelt werden',
          imagesToPdf: 'Bilder konnten nicht in ein PDF umgewandelt werden',
        },
        reasons: {
          damaged: 'die Datei ist beschädigt oder kein PDF',
          password: 'das PDF ist passwortgeschützt',
          unreadableImage: 'das Bild ist beschädigt oder sein Format kann nicht gelesen werden',
          outOfMemory: 'es war nicht genug Speicher vorhanden, um die Datei zu verarbeiten',
          pageTreeLoop: 'die Datei ist beschädigt: ihr Seitenbaum verweist auf sich selbst zurück',
          engineStopped: 'die PDF-Verarbeitung wurde unerwartet beendet',
          noValidPages: 'Keine gültigen Seitenzahlen angegeben',
          pageNotDrawn: (page) => `Seite ${page} konnte nicht gezeichnet werden`,
          tooLarge: (limit) => `die Datei ist größer als die Grenze von ${limit} für eine Datei`,
          notImageFormat: (format) => `die Datei ist kein ${format}-Bild`,
        },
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
        waiting: 'Wartet…',
        readyLabel: 'Geschätztes Ergebnis',
        ratio: (percentage) => `${percentage} % kleiner`,
        notSmaller: 'Nicht kleiner als das Original',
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
        notSmaller: 'Nicht kleiner als das Original',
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
        progress: {
          page: (c, t) => `Seite ${c} von ${t}`,
          part: (c, t) => `Teil ${c} von ${t}`,
          file: (c, t) => `Datei ${c} von ${t}`,
          saving: (current, total) => `Wird gespeichert: ${current} von ${total}…`,
        },
        downloadAgainLabel: 'Erneut herunterladen',
        errorTitle: 'Verarbeitung fehlgeschlagen',
        errorDescription: 'Wir konnten diesen Vorgang nicht abschließen. Prüfen Sie die Dateien und versuchen Sie es erneut.',
        partialTitle: 'Einige Dateien konnten nicht verarbeitet werden',
        partialDescription: (done, total, retry) =>
          `Verarbeitet: ${done} von ${total}.${retry ? ' Ein neuer Versuch verarbeitet nur die fehlgeschlagenen Dateien.' : ''}`,
        notSaved: (failed, total) => `${failed} von ${total} ${files(total)} ${oneOther(failed, 'konnte', 'konnten')} nicht gespeichert werden.`,
        pendingSaves: (n) => `${n} ${files(n)} ${oneOther(n, 'wird', 'werden')} noch gespeichert…`,
        leavePending: (n) => `${n} ${files(n)} ${oneOther(n, 'wird', 'werden')} noch gespeichert. Trotzdem verlassen?`,
        leaveRunning: 'Ein Vorgang läuft noch. Trotzdem verlassen?',
        leaveDetail: 'Wenn Sie die Seite verlassen, wird die laufende Arbeit zuerst beendet und gespeichert; danach wechselt die Seite.',
        stayLabel: 'Bleiben',
        leaveLabel: 'Verlassen',
        leavingWhenSaved: (n) =>
          n > 0 ? `Die Seite wechselt, sobald alles gespeichert ist: noch ${n} ${files(n)}…` : 'Die Seite wechselt, sobald der laufende Vorgang endet…',
        leaveNowLabel: 'Jetzt verlassen',
        leaveNowLoses: (n) =>
          n > 0 ? `Jetzt verlassen: ${n} noch nicht gespeicherte ${files(n)} ${oneOther(n, 'geht', 'gehen')} verloren.` : 'Jetzt verlassen: der laufende Vorgang geht verloren.',
        retryLabel: 'Erneut versuchen',
        cancelLabel: 'Abbrechen',
        cancellingLabel: 'Wird abgebrochen…',
        cancelledTitle: (saved, total) => `Abgebrochen: ${saved} von ${total} gespeichert`,
        cancelledNothing: 'Abgebrochen: nichts wurde gespeichert',
        showProgressLabel: 'Fortschritt anzeigen',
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
      pasting: 'Wird eingefügt…',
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
          letter: 'US-Letter',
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
        autoSizeHint: 'Bei der Seitengröße „Automatisch“ übernimmt jede Seite die Größe ihres Bildes; Ränder, Ausrichtung und Bildanpassung gelten dann nicht.',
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
        question: 'Wie funktioniert Orvane PDF, ohne meine Dokumente auf Server hochzuladen?',
        answer: 'Jeder Vorgang läuft in Ihrem Browser oder in der Desktop-App auf Ihrem eigenen Rechner. Die Dateien werden in den Arbeitsspeicher gelesen, dort verarbeitet und als Download zurückgegeben – sie gelangen nie auf einen Server.',
      },
      {
        question: 'Ist Orvane PDF für vertrauliche Dokumente geeignet?',
        answer: 'Ja. Da nichts hochgeladen wird, bleiben Verträge, Arztberichte oder Gehaltsabrechnungen die ganze Zeit auf Ihrem Gerät. Beim Schließen der Seite werden die Dateien aus dem Speicher entfernt.',
      },
      {
        question: 'Gibt es eine Grenze für Größe oder Anzahl der PDFs?',
        answer: 'Es gibt keine festen Grenzen oder Kontingente. Die praktische Grenze ist der Speicher Ihres Geräts: Sehr große Dokumente dauern länger und brauchen mehr RAM, aber kein Tarif und kein Zähler bremst Sie aus.',
      },
      {
        question: 'Funktioniert Orvane PDF auf Mobilgeräten?',
        answer: 'Ja. Die Werkzeuge laufen in aktuellen mobilen Browsern auf Smartphones und Tablets. Große Dateien werden am Computer schneller verarbeitet, doch alle Funktionen stehen auch mobil zur Verfügung.',
      },
    ],
    regional: [
      {
        question: 'Hilft Orvane PDF bei der Einhaltung der DSGVO?',
        answer: 'Da Ihre Dokumente weder hochgeladen noch von uns gespeichert werden, verarbeitet kein Dritter ihren Inhalt. Das erleichtert den DSGVO-konformen Umgang mit personenbezogenen Daten.',
      },
      {
        question: 'Kann ich Orvane PDF für Behördenformulare oder Rechnungen nutzen?',
        answer: 'Ja. Sie können Nachweise zusammenführen, Dateien für die Größenlimits von Behördenportalen komprimieren oder nur die angeforderten Seiten extrahieren – ohne sensible Daten an einen Onlinedienst zu geben.',
      },
      {
        question: 'Beeinträchtigt die Komprimierung die Rechtsgültigkeit meiner Dokumente?',
        answer: 'Die Komprimierung ändert, wie Bilder gespeichert sind, nicht den sichtbaren Text. Digital signierte PDFs verlieren jedoch bei jeder Änderung die Gültigkeit der Signatur; komprimieren Sie signierte Dokumente nur, wenn die Signatur nicht mehr benötigt wird.',
      },
    ],
    tech: [
      {
        question: 'Welche Technik steckt hinter Orvane PDF?',
        answer: 'Orvane PDF baut auf offenen Webtechnologien auf: pdf-lib bearbeitet und speichert Dokumente, PDF.js zeichnet Seiten und Miniaturen, und die aufwendige Arbeit läuft im Hintergrund, damit die Oberfläche reaktionsschnell bleibt.',
      },
      {
        question: 'Gehen interaktive Elemente beim Komprimieren verloren?',
        answer: 'Nur wenn Sie es wünschen. Links, Formularfelder und Kommentare bleiben standardmäßig erhalten; die Option „Anmerkungen und Kommentare entfernen“ löscht sie, wenn Sie die kleinste, flachste Datei möchten.',
      },
      {
        question: 'Welche Browser sind mit Orvane PDF kompatibel?',
        answer: 'Aktuelle Versionen von Chrome, Edge, Firefox und Safari auf Desktop und Mobilgeräten. Die Desktop-App bringt alles Nötige mit und funktioniert ohne separaten Browser.',
      },
      {
        question: 'Kann ich ein PDF in andere Formate umwandeln?',
        answer: 'Sie können jede Seite eines PDFs als PNG- oder JPEG-Bild exportieren, einzeln oder gebündelt in einem ZIP-Archiv, und aus JPG-, PNG- und anderen Bildern ein PDF erstellen.',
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
