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
      title: 'Fusionner des PDF en ligne | Combiner plusieurs PDF | Orvane PDF',
      description: 'Combinez plusieurs fichiers PDF en un seul document, dans l’ordre de votre choix. Gratuit et confidentiel, directement dans le navigateur.',
      keywords: [
        'fusionner pdf',
        'combiner pdf',
        'assembler pdf',
        'fusionner pdf en ligne',
        'regrouper pdf',
      ],
      ogTitle: 'Fusionnez vos PDF en un seul document | Orvane PDF',
      ogDescription: 'Déposez vos PDF, mettez-les dans l’ordre voulu et téléchargez un fichier unique en quelques secondes, sans aucun envoi vers un serveur.',
      ogImageAlt: 'Interface de fusion d’Orvane PDF',
    },
    hero: {
      description: 'Regroupez rapports, factures ou chapitres numérisés dans un seul PDF facile à partager, archiver ou imprimer.',
    },
    howTo: {
      title: 'Comment fusionner des PDF avec Orvane PDF',
      steps: [
        'Cliquez sur « Importer vos fichiers » et ajoutez les PDF à combiner.',
        'Classez les fichiers dans l’ordre voulu et ajoutez si besoin des pages blanches de séparation, un titre ou un auteur.',
        'Cliquez sur « Traiter » et téléchargez le document fusionné en quelques secondes.',
      ],
    },
  },
  compress: {
    key: 'compress',
    mode: 'compress',
    meta: {
      title: 'Compresser un PDF en ligne gratuitement | Réduire la taille | Orvane PDF',
      description: 'Réduisez la taille de vos PDF sans perte de qualité visible. Compression gratuite et confidentielle, directement dans le navigateur.',
      keywords: [
        'compresser pdf',
        'réduire taille pdf',
        'optimiser pdf',
        'compresseur pdf',
        'alléger pdf',
      ],
      ogTitle: 'Compressez vos PDF sans perte de qualité | Orvane PDF',
      ogDescription: 'Déposez votre fichier, choisissez le niveau de compression et téléchargez un PDF bien plus léger en quelques secondes, sans aucun envoi vers un serveur.',
      ogImageAlt: 'Interface de compression d’Orvane PDF',
    },
    hero: {
      description: 'Allégez vos documents pour respecter les limites des e-mails, des plateformes de formation ou des démarches administratives tout en restant lisibles.',
    },
    howTo: {
      title: 'Comment compresser un PDF avec Orvane PDF',
      steps: [
        'Cliquez sur « Importer vos fichiers » et choisissez le PDF à optimiser.',
        'Choisissez le niveau de compression et ajustez les options avancées, comme la conservation des métadonnées.',
        'Cliquez sur « Traiter » et téléchargez le document compressé en quelques secondes.',
      ],
    },
  },
  split: {
    key: 'split',
    mode: 'split',
    meta: {
      title: 'Diviser un PDF par pages | Outil gratuit | Orvane PDF',
      description: 'Divisez un PDF en plusieurs fichiers plus petits avec un nombre fixe de pages. Gratuit et confidentiel, directement dans le navigateur.',
      keywords: [
        'diviser pdf',
        'séparer pdf',
        'découper pdf',
        'scinder pdf',
        'diviser pdf en ligne',
      ],
      ogTitle: 'Divisez vos PDF en fichiers plus petits | Orvane PDF',
      ogDescription: 'Choisissez le nombre de pages de chaque partie et téléchargez les fichiers en quelques secondes ; votre document ne quitte jamais votre appareil.',
      ogImageAlt: 'Interface de division d’Orvane PDF',
    },
    hero: {
      description: 'Découpez les longs documents en parties maniables pour les envoyer, les relire ou les déposer sur des portails limités en pages ou en taille.',
    },
    howTo: {
      title: 'Comment diviser un PDF avec Orvane PDF',
      steps: [
        'Cliquez sur « Importer vos fichiers » et choisissez le PDF à diviser.',
        'Indiquez combien de pages chaque nouveau fichier doit contenir.',
        'Cliquez sur « Traiter » et téléchargez les parties générées.',
      ],
    },
  },
  extract: {
    key: 'extract',
    mode: 'extract',
    meta: {
      title: 'Extraire des pages d’un PDF | Enregistrer la sélection | Orvane PDF',
      description: 'Choisissez les pages utiles et enregistrez-les dans un nouveau PDF. Gratuit et confidentiel, directement dans le navigateur.',
      keywords: [
        'extraire pages pdf',
        'enregistrer pages pdf',
        'sélectionner pages pdf',
        'extraire pdf',
      ],
      ogTitle: 'Extrayez uniquement les pages utiles | Orvane PDF',
      ogDescription: 'Sélectionnez les pages par miniature ou par numéro et téléchargez-les dans un nouveau PDF, sans aucun envoi vers un serveur.',
      ogImageAlt: 'Interface d’extraction de pages d’Orvane PDF',
    },
    hero: {
      description: 'Ne gardez que les pages importantes, comme une page signée, un chapitre ou une annexe, dans un document à part.',
    },
    howTo: {
      title: 'Comment extraire des pages d’un PDF avec Orvane PDF',
      steps: [
        'Cliquez sur « Importer vos fichiers » et choisissez le PDF qui contient les pages utiles.',
        'Sélectionnez les pages dans les miniatures ou saisissez leurs numéros.',
        'Cliquez sur « Traiter » et téléchargez le nouveau PDF avec les pages choisies.',
      ],
    },
  },
  crop: {
    key: 'crop',
    mode: 'crop',
    meta: {
      title: 'Recadrer des pages PDF en ligne | Rogner les marges | Orvane PDF',
      description: 'Rognez les marges des pages choisies avec des valeurs précises ou en dessinant sur l’aperçu. Gratuit et confidentiel dans le navigateur.',
      keywords: [
        'recadrer pdf',
        'rogner pdf',
        'couper marges pdf',
        'recadrer pdf en ligne',
      ],
      ogTitle: 'Recadrez vos pages PDF avec précision | Orvane PDF',
      ogDescription: 'Tracez la zone visible ou saisissez les marges en points et téléchargez le PDF recadré en quelques secondes, sans aucun envoi vers un serveur.',
      ogImageAlt: 'Interface de recadrage d’Orvane PDF',
    },
    hero: {
      description: 'Supprimez les bords blancs, les traces du scanner ou les repères d’impression pour que le contenu occupe toute la page.',
    },
    howTo: {
      title: 'Comment recadrer un PDF avec Orvane PDF',
      steps: [
        'Cliquez sur « Importer vos fichiers » et choisissez le PDF à recadrer.',
        'Sélectionnez les pages et définissez les marges ou tracez la zone visible sur l’aperçu.',
        'Cliquez sur « Traiter » et téléchargez le document recadré.',
      ],
    },
  },
  rotate: {
    key: 'rotate',
    mode: 'rotate',
    meta: {
      title: 'Faire pivoter des pages PDF en ligne | Orvane PDF',
      description: 'Faites pivoter de 90 ou 180 degrés les pages choisies et enregistrez le résultat. Gratuit et confidentiel, directement dans le navigateur.',
      keywords: [
        'faire pivoter pdf',
        'tourner pdf',
        'rotation pdf',
        'pivoter pages pdf',
        'tourner pages pdf',
      ],
      ogTitle: 'Faites pivoter vos pages PDF en quelques secondes | Orvane PDF',
      ogDescription: 'Choisissez le sens, cochez les pages et téléchargez le PDF corrigé, sans aucun envoi vers un serveur.',
      ogImageAlt: 'Interface de rotation d’Orvane PDF',
    },
    hero: {
      description: 'Corrigez les pages numérisées de travers ou à l’envers pour que tout le document se lise dans le bon sens.',
    },
    howTo: {
      title: 'Comment faire pivoter des pages PDF avec Orvane PDF',
      steps: [
        'Cliquez sur « Importer vos fichiers » et choisissez le PDF dont les pages sont à tourner.',
        'Choisissez le sens de rotation et cochez les pages à faire pivoter.',
        'Cliquez sur « Traiter » et téléchargez le document corrigé.',
      ],
    },
  },
  reorder: {
    key: 'reorder',
    mode: 'reorder',
    meta: {
      title: 'Réorganiser les pages d’un PDF | Changer l’ordre | Orvane PDF',
      description: 'Faites glisser les miniatures des pages dans un nouvel ordre et enregistrez le PDF. Gratuit et confidentiel, dans le navigateur.',
      keywords: [
        'réorganiser pdf',
        'réorganiser pages pdf',
        'trier pages pdf',
        'changer ordre pdf',
        'déplacer pages pdf',
      ],
      ogTitle: 'Réorganisez vos pages PDF par glisser-déposer | Orvane PDF',
      ogDescription: 'Faites glisser les miniatures ou utilisez les flèches pour fixer l’ordre et téléchargez le nouveau PDF, sans aucun envoi vers un serveur.',
      ogImageAlt: 'Interface de réorganisation d’Orvane PDF',
    },
    hero: {
      description: 'Remettez dans l’ordre pages numérisées, annexes ou diapositives sans rien imprimer ni renumériser.',
    },
    howTo: {
      title: 'Comment réorganiser les pages d’un PDF avec Orvane PDF',
      steps: [
        'Cliquez sur « Importer vos fichiers » et choisissez le PDF à réorganiser.',
        'Faites glisser les miniatures ou utilisez les flèches pour fixer le nouvel ordre.',
        'Cliquez sur « Enregistrer le nouvel ordre » et téléchargez le document réorganisé.',
      ],
    },
  },
  pdfToImages: {
    key: 'pdfToImages',
    mode: 'pdfToImages',
    meta: {
      title: 'Convertir des pages PDF en images | Export PNG ou JPEG | Orvane PDF',
      description: 'Transformez chaque page d’un PDF en image PNG ou JPEG à la résolution de votre choix. Gratuit et confidentiel dans le navigateur.',
      keywords: [
        'pdf en images',
        'pdf en png',
        'pdf en jpg',
        'convertir pdf en image',
        'pdf en photo',
      ],
      ogTitle: 'Convertissez vos pages PDF en PNG ou JPEG | Orvane PDF',
      ogDescription: 'Choisissez le format, la qualité et la résolution, puis téléchargez les images une à une ou dans un ZIP, sans aucun envoi vers un serveur.',
      ogImageAlt: 'Interface d’export d’images d’Orvane PDF',
    },
    hero: {
      description: 'Obtenez des images nettes de vos pages pour des présentations, des sites, les réseaux sociaux ou des applications qui refusent le PDF.',
    },
    howTo: {
      title: 'Comment convertir un PDF en images avec Orvane PDF',
      steps: [
        'Cliquez sur « Importer vos fichiers » et choisissez le PDF à convertir.',
        'Choisissez PNG ou JPEG, la qualité, la résolution et le regroupement éventuel dans un ZIP.',
        'Cliquez sur « Traiter » et téléchargez les images exportées.',
      ],
    },
  },
  imagesToPdf: {
    key: 'imagesToPdf',
    mode: 'imagesToPdf',
    meta: {
      title: 'Créer un PDF à partir d’images | JPG, PNG en PDF | Orvane PDF',
      description: 'Assemblez des images JPG, PNG et autres dans un PDF au format et à la mise en page de votre choix. Gratuit et confidentiel.',
      keywords: [
        'images en pdf',
        'jpg en pdf',
        'png en pdf',
        'photos en pdf',
        'créer pdf depuis images',
      ],
      ogTitle: 'Transformez vos images en PDF | Orvane PDF',
      ogDescription: 'Déposez vos photos ou numérisations, choisissez le format, l’ajustement et les marges et téléchargez un PDF soigné, sans aucun envoi vers un serveur.',
      ogImageAlt: 'Interface de création de PDF à partir d’images d’Orvane PDF',
    },
    hero: {
      description: 'Transformez photos de tickets, feuilles numérisées ou captures d’écran en un document facile à envoyer et à imprimer.',
    },
    howTo: {
      title: 'Comment créer un PDF à partir d’images avec Orvane PDF',
      steps: [
        'Cliquez sur « Importer vos fichiers » et ajoutez les images dans l’ordre voulu.',
        'Choisissez le format de page, l’orientation, l’ajustement de l’image, les marges et la couleur de fond.',
        'Cliquez sur « Traiter » et téléchargez votre nouveau PDF.',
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
        split: (n) => (n > 1 ? `${n} fichiers générés.` : 'Division terminée'),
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
        encryptedFile: 'Protégé par mot de passe : traitement impossible',
        damagedFile: 'Illisible : fichier endommagé ou qui n’est pas un PDF',
        damagedPages: (pages) => (!String(pages).includes(',') ? `La page ${pages} est endommagée : elle sera copiée telle quelle` : `Les pages ${pages} sont endommagées : elles seront copiées telles quelles`),
        damagedPagesCopied: (pages) => (!String(pages).includes(',') ? `La page ${pages} est endommagée : elle a été copiée telle quelle` : `Les pages ${pages} sont endommagées : elles ont été copiées telles quelles`),
      },
      engineMessages: {
        operations: {
          merge: 'Impossible de fusionner les PDF',
          split: 'Impossible de diviser le PDF',
          extract: 'Impossible d’extraire les pages',
          reorder: 'Impossible de réorganiser les pages',
          rotate: 'Impossible de faire pivoter les pages',
          crop: 'Impossible de rogner les pages',
          compress: 'Impossible de compresser le PDF',
          pdfToImages: 'Impossible de convertir le PDF en images',
          imagesToPdf: 'Impossible de convertir les images en PDF',
        },
        reasons: {
          damaged: 'le fichier est endommagé ou n’est pas un PDF',
          password: 'le PDF est protégé par mot de passe',
          unreadableImage: 'l’image est endommagée ou son format est illisible',
          outOfMemory: 'la mémoire était insuffisante pour traiter le fichier',
          pageTreeLoop: 'le fichier est endommagé : son arbre de pages renvoie à lui-même',
          engineStopped: 'le moteur PDF s’est arrêté de façon inattendue',
          noValidPages: 'Aucun numéro de page valide fourni',
          pageNotDrawn: (page) => `la page ${page} n’a pas pu être dessinée`,
          tooLarge: (limit) => `le fichier dépasse la limite de ${limit} par fichier`,
          notImageFormat: (format) => `le fichier n’est pas une image ${format}`,
        },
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
        waiting: 'En attente…',
        readyLabel: 'Résultat estimé',
        ratio: (percentage) => `${percentage} % plus léger`,
        notSmaller: 'Pas plus léger que l’original',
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
        notSmaller: 'Pas plus léger que l’original',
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
        progress: {
          page: (c, t) => `Page ${c} sur ${t}`,
          part: (c, t) => `Partie ${c} sur ${t}`,
          file: (c, t) => `Fichier ${c} sur ${t}`,
          saving: (current, total) => `Enregistrement ${current} sur ${total}…`,
        },
        downloadAgainLabel: 'Télécharger à nouveau',
        errorTitle: 'Échec du traitement',
        errorDescription: 'Nous n’avons pas pu terminer cette opération. Vérifiez les fichiers et réessayez.',
        partialTitle: 'Certains fichiers n’ont pas pu être traités',
        partialDescription: (done, total, retry) =>
          `Traités : ${done} sur ${total}.${retry ? ' Un nouvel essai ne traite que les fichiers en échec.' : ''}`,
        notSaved: (failed, total) => `${failed} ${s(failed, 'fichier', 'fichiers')} sur ${total} n’${s(failed, 'a', 'ont')} pas pu être ${s(failed, 'enregistré', 'enregistrés')}.`,
        pendingSaves: (n) => `${n} ${s(n, 'fichier', 'fichiers')} en cours d’enregistrement…`,
        leavePending: (n) => `${n} ${s(n, 'fichier est', 'fichiers sont')} encore en cours d’enregistrement. Quitter quand même ?`,
        leaveRunning: 'Une opération est encore en cours. Quitter quand même ?',
        leaveDetail: 'Si vous quittez, le travail en cours est d’abord terminé et enregistré ; la page change ensuite.',
        stayLabel: 'Rester',
        leaveLabel: 'Quitter',
        leavingWhenSaved: (n) =>
          n > 0
            ? `Départ dès que tout est enregistré : encore ${n} ${s(n, 'fichier', 'fichiers')}…`
            : 'Départ dès que l’opération en cours se termine…',
        leaveNowLabel: 'Quitter maintenant',
        leaveNowLoses: (n) =>
          n > 0
            ? `Quitter maintenant perd ${n} ${s(n, 'fichier non encore enregistré', 'fichiers non encore enregistrés')}.`
            : 'Quitter maintenant perd l’opération en cours.',
        retryLabel: 'Réessayer',
        cancelLabel: 'Annuler',
        cancellingLabel: 'Annulation…',
        cancelledTitle: (saved, total) => `Annulé : ${saved} sur ${total} enregistrés`,
        cancelledNothing: 'Annulé : rien n’a été enregistré',
        showProgressLabel: 'Afficher la progression',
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
      pasting: 'Collage…',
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
        autoSizeHint: 'Avec la taille de page « Automatique », chaque page prend la taille de son image : marges, orientation et ajustement ne s’appliquent pas.',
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
        question: 'Comment Orvane PDF fonctionne-t-il sans envoyer mes documents sur des serveurs ?',
        answer: 'Chaque opération s’exécute dans votre navigateur ou dans l’application de bureau, sur votre propre ordinateur. Les fichiers sont lus en mémoire, traités sur place et rendus sous forme de téléchargements : ils ne transitent jamais par un serveur.',
      },
      {
        question: 'Orvane PDF est-il sûr pour les documents confidentiels ?',
        answer: 'Oui. Comme rien n’est envoyé, contrats, dossiers médicaux ou fiches de paie restent en permanence sur votre appareil. Fermer la page efface les fichiers de la mémoire.',
      },
      {
        question: 'Y a-t-il une limite de taille ou de nombre de PDF ?',
        answer: 'Il n’y a ni limite ni quota fixe. La limite pratique est la mémoire de votre appareil : les très gros documents prennent plus de temps et de RAM, mais aucune offre ni aucun compteur ne vous bloque.',
      },
      {
        question: 'Orvane PDF fonctionne-t-il sur mobile ?',
        answer: 'Oui. Les outils fonctionnent dans les navigateurs mobiles récents, sur téléphone et tablette. Les gros fichiers sont traités plus vite sur un ordinateur, mais toutes les opérations sont disponibles sur mobile.',
      },
    ],
    regional: [
      {
        question: 'Orvane PDF m’aide-t-il à respecter le RGPD ?',
        answer: 'Vos documents n’étant jamais envoyés ni conservés par nous, aucun tiers ne traite leur contenu. Il est ainsi plus simple de gérer des données personnelles conformément au RGPD.',
      },
      {
        question: 'Puis-je utiliser Orvane PDF pour des formulaires administratifs ou des factures ?',
        answer: 'Oui. Vous pouvez fusionner des justificatifs, compresser des fichiers pour respecter les limites des téléservices ou extraire uniquement les pages demandées, sans confier de données sensibles à un service en ligne.',
      },
      {
        question: 'La compression affecte-t-elle la valeur juridique de mes documents ?',
        answer: 'La compression change la façon dont les images sont stockées, pas le texte affiché. En revanche, un PDF signé électroniquement perd la validité de sa signature dès qu’il est modifié : ne compressez un document signé que si la signature n’est plus nécessaire.',
      },
    ],
    tech: [
      {
        question: 'Sur quelle technologie repose Orvane PDF ?',
        answer: 'Orvane PDF s’appuie sur des technologies web ouvertes : pdf-lib modifie et enregistre les documents, PDF.js affiche les pages et les miniatures, et le travail lourd s’exécute en arrière-plan pour que l’interface reste fluide.',
      },
      {
        question: 'Les éléments interactifs disparaissent-ils à la compression ?',
        answer: 'Seulement si vous le demandez. Les liens, champs de formulaire et commentaires sont conservés par défaut ; l’option « Supprimer les annotations et commentaires » les retire quand vous voulez le fichier le plus léger possible.',
      },
      {
        question: 'Quels navigateurs sont compatibles avec Orvane PDF ?',
        answer: 'Les versions récentes de Chrome, Edge, Firefox et Safari, sur ordinateur comme sur mobile. L’application de bureau embarque tout le nécessaire et fonctionne sans navigateur séparé.',
      },
      {
        question: 'Puis-je convertir un PDF vers d’autres formats ?',
        answer: 'Vous pouvez exporter chaque page d’un PDF en image PNG ou JPEG, un fichier par page ou regroupées dans une archive ZIP, et créer un PDF à partir d’images JPG, PNG et autres.',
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
