import { buildCatalog } from './build';
import { upToOneSingular } from './plural';
import { brandName, sharedSiteTexts } from './shared';
import type { ByOperation, OperationContent } from './types';

const s = (n: number, one: string, other: string) => upToOneSingular(n, one, other);
const pages = (n: number) => s(n, 'page', 'pages');
const images = (n: number) => s(n, 'image', 'images');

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

export const fr = buildCatalog('fr', {
  metadata: {
    site: {
      title: sharedSiteTexts.title,
      description: sharedSiteTexts.description,
      keywords: [
        'fusionner pdf',
        'compresser pdf',
        'diviser pdf',
        'extraire pages pdf',
        'faire pivoter pages pdf',
        'réorganiser pdf',
        'pdf en images',
        'images en pdf',
        'convertir pdf',
        'convertir pdf en ligne',
        'pdf en png',
        'jpg en pdf',
        'modifier pdf hors ligne',
        'outils pdf',
        'pdf confidentiel',
      ],
      openGraph: {
        title: sharedSiteTexts.ogTitle,
        description: sharedSiteTexts.ogDescription,
        locale: 'fr_FR',
        type: 'website',
        imageUrl: '/og-images/og-image-fr.png',
        imageAlt: sharedSiteTexts.ogImageAlt,
      },
    },
    faq: {
      title: 'FAQ | Orvane PDF – Outils PDF gratuits',
      description: 'Réponses aux questions fréquentes sur Orvane PDF. Découvrez comment fusionner, compresser, diviser, extraire, faire pivoter et réorganiser vos PDF sans envoyer vos fichiers.',
      keywords: [
        'orvane pdf faq',
        'questions pdf',
        'aide pdf',
        'aide fusionner pdf',
        'aide compresser pdf',
        'aide diviser pdf',
        'faire pivoter pages pdf',
        'réorganiser pdf',
      ],
    },
  },
  brand: {
    name: brandName,
  },
  components: {
    footer: {
      operations: {
        merge: 'Fusionner des PDF',
        compress: 'Compresser un PDF',
        split: 'Diviser un PDF',
        extract: 'Extraire des pages',
        crop: 'Recadrer des pages',
        rotate: 'Faire pivoter',
        reorder: 'Réorganiser',
        pdfToImages: 'PDF en images',
        imagesToPdf: 'Images en PDF',
      },
      links: {
        faq: 'FAQ',
      },
    },
    notifications: {
      labels: {
        success: 'Succès',
        error: 'Erreur',
        info: 'Information',
        warning: 'Avertissement',
      },
      closeLabel: 'Fermer',
    },
    feedback: {
      question: 'Cela vous a-t-il aidé ?',
      thanks: 'Merci pour votre retour !',
      whatWrong: 'Dites-nous ce qui n’a pas fonctionné',
      emailSubject: 'Avis sur Orvane PDF',
    },
    pdfProcessor: {
      modes: {
        merge: {
          label: 'Fusionner PDF',
        },
        compress: {
          label: 'Compresser un PDF',
        },
        split: {
          label: 'Diviser un PDF',
        },
        extract: {
          label: 'Extraire des pages',
        },
        crop: {
          label: 'Recadrer des pages',
        },
        rotate: {
          label: 'Faire pivoter',
        },
        reorder: {
          label: 'Réorganiser',
        },
        pdfToImages: {
          label: 'PDF en images',
        },
        imagesToPdf: {
          label: 'Images en PDF',
        },
      },
      upload: {
        clearAll: 'Tout effacer',
      },
      downloadNames: {
        merge: 'fusionne_Orvane',
        compress: 'compresse_Orvane',
        split: 'partie_Orvane',
        extract: 'extrait_Orvane',
        crop: 'recadre_Orvane',
        rotate: 'pivote_Orvane',
        reorder: 'reorganise_Orvane',
        pdfToImages: 'images_Orvane',
        imagesToPdf: 'images_vers_pdf_Orvane',
      },
      processButton: {
        idleSingle: 'Traiter 1 fichier',
        idleMultiple: (n) => `Traiter ${n} fichiers`,
        extract: (n) => `Extraire ${n} ${pages(n)}`,
        crop: (n) => (n > 0 ? `Recadrer ${n} ${pages(n)}` : 'Recadrer le PDF'),
        rotate: (n) => (n > 0 ? `Faire pivoter ${n} ${pages(n)}` : 'Faire pivoter le PDF'),
        reorder: 'Enregistrer le nouvel ordre',
        pdfToImages: {
          single: 'Exporter les images',
          multiple: (n) => `Exporter ${n} PDF`,
        },
        imagesToPdf: {
          single: 'Créer le PDF',
          multiple: (n) => `Créer un PDF à partir de ${n} images`,
        },
      },
      statusMessages: {
        info: (name) => `Traitement (${name})...`,
        merged: 'Fusion terminée',
        reordered: 'Réorganisation terminée',
        split: (n) => (n > 1 ? `${n} fichiers générés. Téléchargement du premier...` : 'Division terminée'),
        extracted: (n) => `${n} ${pages(n)} ${s(n, 'extraite', 'extraites')}`,
        cropped: (n) => `${n} ${pages(n)} ${s(n, 'recadrée', 'recadrées')}`,
        rotated: (n) => `${n} ${pages(n)} ${s(n, 'pivotée', 'pivotées')}`,
        pdfToImages: (n, format, packed) => {
          const formatName = format === 'png' ? 'PNG' : 'JPEG';
          return packed
            ? `${n} ${images(n)} ${formatName} ${s(n, 'exportée', 'exportées')} dans une archive ZIP`
            : `${n} ${images(n)} ${formatName} ${s(n, 'téléchargée', 'téléchargées')}`;
        },
        imagesToPdf: (n) => `PDF créé à partir de ${n} ${images(n)}`,
      },
      errors: {
        noFiles: 'Aucun résultat produit',
        mergeRequiresTwo: 'Sélectionnez au moins deux fichiers à fusionner',
        noPagesSelected: 'Choisissez au moins une page',
        invalidFile: 'Choisissez un fichier valide',
        unknown: 'Erreur inconnue',
        modeNotSupported: 'Mode non pris en charge',
      },
      labels: {
        pagesToExtract: 'Sélectionnez les pages à extraire :',
        pagesToCrop: 'Sélectionnez les pages à recadrer :',
        pagesToRotate: 'Sélectionnez les pages à faire pivoter :',
        reorderPages: 'Faites glisser les pages pour les réorganiser :',
      },
      compressionPreview: {
        title: 'Aperçu de la compression',
        description: 'Ajustez les réglages pour estimer la taille finale avant de lancer la compression.',
        running: 'Calcul de l’aperçu…',
        readyLabel: 'Résultat estimé',
        ratio: (percentage) => `${percentage} % plus léger`,
        saved: (size) => `${size} économisés`,
        time: (seconds) => `≈ ${seconds} s`,
        original: 'Original',
        result: 'Estimé',
        notice: 'L’aperçu est calculé sur votre appareil. En cliquant sur Traiter, nous réutilisons ce résultat : rien n’est envoyé.',
        error: 'Impossible de générer l’aperçu.',
        retry: 'Relancer l’aperçu',
        universalBadge: 'Optimisation universelle',
      },
      compressionSummary: {
        title: 'Dernière compression',
        ratio: (percentage) => `${percentage} % plus léger`,
        saved: (size) => `${size} économisés`,
        original: 'Original',
        result: 'Compressé',
        duration: (seconds) => `Terminé en ${seconds} s`,
        download: 'Télécharger à nouveau',
        clear: 'Effacer le résumé',
      },
      statusDialog: {
        processingTitle: 'Traitement local',
        successTitle: 'Vos fichiers sont prêts',
        successDescription: 'Les téléchargements démarrent automatiquement. Vous pouvez les télécharger à nouveau.',
        resultsLabel: 'Dernier résultat',
        filesProcessedLabel: (n) => `${n} ${s(n, 'fichier traité', 'fichiers traités')}`,
        downloadAgainLabel: 'Télécharger à nouveau',
        errorTitle: 'Échec du traitement',
        errorDescription: 'Nous n’avons pas pu terminer cette opération. Vérifiez les fichiers et réessayez.',
        retryLabel: 'Réessayer',
        closeLabel: 'Fermer',
        sharePrompt: {
          dialogMessage: 'Orvane PDF est entièrement gratuit et respecte votre vie privée. Aidez-nous à le garder ainsi en le partageant avec un collègue.',
          shareText: 'Je viens d’utiliser Orvane PDF pour gérer mes PDF. C’est un outil gratuit, rapide et entièrement privé pour diviser, compresser, fusionner et convertir des PDF directement dans le navigateur. Parfait pour les documents sensibles !',
          actionLabel: 'Partager',
          copiedLabel: 'Copié !',
        },
      },
      compressionTotal: {
        title: 'Économies totales (tous les fichiers)',
        savings: (size) => `${size} économisés au total`,
        count: (n) => `${n} ${s(n, 'fichier optimisé', 'fichiers optimisés')}`,
      },
    },
    fileList: {
      moveUp: 'Monter',
      moveDown: 'Descendre',
      remove: 'Retirer',
      selected: 'Sélectionné',
      pagesLabel: (n) => `${n} ${pages(n)}`,
    },
    pageSelector: {
      loading: 'Chargement des pages du PDF...',
      error: 'Impossible de charger les informations du PDF',
      summary: (count, selected) => `${count} ${pages(count)} ${s(count, 'détectée', 'détectées')} — ${selected} ${s(selected, 'sélectionnée', 'sélectionnées')}`,
      selectAll: 'Tout sélectionner',
      deselectAll: 'Tout désélectionner',
      pageLabel: (page) => `Page ${page}`,
      extraPages: (shown, count) => `Affichage de ${shown} pages sur ${count}. Pour extraire d’autres pages, saisissez leurs numéros ci-dessous.`,
      manualLabel: 'Saisissez d’autres numéros de page (ex. 21, 25-30, 42)',
      manualPlaceholder: '21, 25-30, 42',
    },
    pageOrderer: {
      loading: 'Chargement des pages du PDF...',
      error: 'Impossible de charger les informations du PDF',
      limitReached: (count) => `Ce PDF compte ${count} pages. Pour des raisons de performance, vous pouvez réorganiser jusqu’à 120 pages à la fois.`,
      limitHint: 'Divisez d’abord le PDF en parties plus petites, puis réorganisez chaque partie.',
      summary: (count) => `${count} ${pages(count)} ${s(count, 'prête', 'prêtes')} à réorganiser`,
      reset: 'Rétablir l’ordre d’origine',
      pageLabel: (page) => `Page ${page}`,
      originalLabel: (page) => `Original : page ${page}`,
      instructions: 'Faites glisser les pages ou utilisez les flèches. Une fois terminé, cliquez sur "Enregistrer le nouvel ordre" pour appliquer les modifications.',
    },
    processingOptions: {
      compress: {
        title: 'Compression',
        level: 'Niveau',
        levels: {
          low: 'Faible',
          medium: 'Moyen',
          high: 'Élevé',
        },
        removeMetadata: 'Supprimer les métadonnées',
        removeMetadataHint: 'Efface les informations cachées comme l’auteur, le sujet et l’historique des modifications.',
        stripAnnotations: 'Supprimer les annotations et commentaires',
        stripAnnotationsHint: 'Retire les notes, champs de formulaire, signatures et actions du document.',
        downscaleImages: 'Réduire les images intégrées',
        downscaleHint: 'Idéal pour les documents numérisés et les PDF riches en photos. Le texte reste net tandis que les photos sont allégées.',
        advancedTitle: 'Nettoyage avancé',
        advancedDescription: 'Restez simple ou activez uniquement les options dont vous avez besoin.',
        activeLabel: 'Activé :',
      },
      merge: {
        title: 'Fusionner',
        pageDivider: 'Page blanche entre les documents',
        metadataTitle: 'Titre du document fusionné (facultatif)',
        metadataAuthor: 'Auteur du document fusionné (facultatif)',
        metadataHint: 'Définissez des métadonnées pour le PDF fusionné. Laissez vide pour conserver les valeurs par défaut.',
      },
      split: {
        title: 'Diviser',
        pagesPerFile: 'Pages par fichier',
        pagesPerFileHint: 'Nous créerons un nouveau PDF toutes les N pages.',
      },
      extract: {
        title: 'Extraire',
        preserveMetadata: 'Conserver les métadonnées d’origine',
        preserveMetadataHint: 'Conserve le titre, l’auteur et les autres informations du document dans le fichier extrait.',
      },
      crop: {
        title: 'Recadrer',
        hint: 'Sélectionnez les pages à recadrer et indiquez combien de points retirer de chaque côté.',
        marginsTitle: 'Marges',
        marginLabels: {
          top: 'Marge supérieure (pt)',
          right: 'Marge droite (pt)',
          bottom: 'Marge inférieure (pt)',
          left: 'Marge gauche (pt)',
        },
        marginHint: '72 pt correspondent à environ 1 pouce. Commencez par de petites valeurs pour ne pas couper de contenu.',
        preserveMetadata: 'Conserver les métadonnées d’origine',
        preserveMetadataHint: 'Conserve le titre, l’auteur et les autres informations du document dans le fichier recadré.',
        manual: {
          title: 'Sélection manuelle du recadrage',
          hint: 'Faites glisser sur l’aperçu pour définir la zone visible. Nous convertissons la sélection en valeurs de marge identiques à celles du recadrage.',
          loading: 'Chargement de l’aperçu du recadrage...',
          error: 'Impossible de charger l’aperçu du recadrage.',
          reset: 'Réinitialiser la sélection',
          pagePreview: (page) => `Aperçu de la page ${page}`,
        },
      },
      rotate: {
        title: 'Faire pivoter',
        hint: 'Choisissez le sens puis cochez les pages à faire pivoter.',
        rotateRight90: 'Pivoter de 90 degrés à droite',
        rotate180: 'Pivoter de 180 degrés',
        rotateLeft90: 'Pivoter de 90 degrés à gauche',
      },
      reorder: {
        title: 'Réorganiser',
        hint: 'Faites glisser les miniatures pour changer l’ordre.',
      },
      pdfToImages: {
        title: 'Export d’images',
        formatLabel: 'Format d’image',
        formatHint: 'Choisissez PNG pour une qualité sans perte ou JPEG pour des fichiers plus légers.',
        pngLabel: 'PNG (sans perte)',
        jpegLabel: 'JPEG (fichier plus léger)',
        qualityLabel: 'Qualité JPEG',
        qualityHint: 'Une qualité plus élevée conserve plus de détails mais produit des images plus lourdes.',
        dpiLabel: 'Résolution de rendu (DPI)',
        dpiHint: 'Plus de DPI augmente la netteté et la taille des fichiers. 144 DPI conviennent aux présentations et aux écrans.',
        dpiPresets: {
          screen: '72 DPI · Écran',
          balanced: '144 DPI · Équilibré',
          print: '300 DPI · Impression',
        },
        zipLabel: 'Regrouper les images dans un ZIP',
        zipHint: 'Téléchargez une seule archive plutôt qu’un fichier par page.',
        baseNameLabel: 'Nom de fichier de base',
        baseNamePlaceholder: 'orvane_pages',
        baseNameHint: 'Nous l’utilisons comme préfixe des fichiers exportés. Laissez vide pour reprendre le nom du PDF.',
      },
      imagesToPdf: {
        title: 'Mise en page',
        layoutTitle: 'Mise en page',
        fitLabel: 'Ajustement de l’image',
        fitOptions: {
          contain: 'Contenir (image entière)',
          cover: 'Couvrir (remplir la page)',
        },
        sizeLabel: 'Format de page',
        sizeOptions: {
          auto: 'Automatique (selon l’image)',
          a4: 'A4',
          letter: 'Lettre US',
        },
        orientationLabel: 'Orientation',
        orientationOptions: {
          auto: 'Automatique',
          portrait: 'Portrait',
          landscape: 'Paysage',
        },
        marginLabel: 'Marges (pt)',
        marginHint: 'Ajoute un espace blanc autour de l’image. 72 pt ≈ 1 pouce.',
        backgroundLabel: 'Couleur de fond',
        backgroundHint: 'Appliquée derrière les images et partout où la page reste à découvert.',
      },
    },
    cookieBanner: {
      message: 'Nous utilisons uniquement le stockage indispensable pour mémoriser vos préférences. Vos fichiers ne quittent jamais votre appareil.',
      accept: 'Accepter',
      decline: 'Refuser',
    },
  },
  pages: {
    faq: {
      title: 'Questions Fréquentes',
      intro: 'Réponses aux questions les plus fréquentes sur Orvane PDF',
      cta: {
        title: 'Essayez Orvane PDF maintenant',
        description: 'Fusionnez, compressez, divisez, extrayez, faites pivoter et réorganisez vos PDF en toute confidentialité. Sans inscription, sans envoi.',
        ctaLabel: 'Aller à la boîte à outils',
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
      tools: 'Outils',
      whyPrivate: 'Pourquoi c’est privé',
      comparison: 'Comparaison',
      openStudio: 'Ouvrir le studio',
    },
    footer: {
      coreUtilities: 'Outils essentiels',
      conversion: 'Conversion',
    },
    canvas: {
      addFiles: 'Ajouter des fichiers',
      activeQueue: 'File de travail active',
    },
    sidebar: {
      documents: 'Documents',
      totalPages: 'Pages au total',
      size: 'Taille',
      processingLabel: 'Traitement des documents...',
    },
  },
});
