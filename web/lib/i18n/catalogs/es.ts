import { buildCatalog } from './build';
import { oneOther } from './plural';
import { brandName, sharedSiteTexts } from './shared';
import type { ByOperation, OperationContent } from './types';

const pages = (n: number) => oneOther(n, 'página', 'páginas');
const images = (n: number) => oneOther(n, 'imagen', 'imágenes');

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
      title: 'Comprimir PDF Online Gratis | Reducir Tamaño | Orvane PDF',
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

export const es = buildCatalog('es', {
  metadata: {
    site: {
      title: sharedSiteTexts.title,
      description: sharedSiteTexts.description,
      keywords: [
        'unir pdf',
        'comprimir pdf',
        'dividir pdf',
        'extraer páginas pdf',
        'girar páginas pdf',
        'reordenar pdf',
        'pdf a imágenes',
        'imágenes a pdf',
        'convertir pdf',
        'convertir pdf online',
        'pdf a png',
        'jpg a pdf',
        'editar pdf sin conexión',
        'herramientas pdf',
        'pdf privado',
        'pdf gratis',
      ],
      openGraph: {
        title: sharedSiteTexts.ogTitle,
        description: sharedSiteTexts.ogDescription,
        locale: 'es_ES',
        type: 'website',
        imageUrl: '/og-images/og-image-es.png',
        imageAlt: sharedSiteTexts.ogImageAlt,
      },
    },
    faq: {
      title: 'Preguntas frecuentes | Orvane PDF – Herramientas PDF gratuitas',
      description: 'Respuestas a las preguntas frecuentes sobre Orvane PDF. Aprende a unir, comprimir, dividir, extraer, girar y reordenar PDF sin subir tus archivos.',
      keywords: [
        'orvane pdf preguntas',
        'preguntas pdf',
        'ayuda pdf',
        'ayuda unir pdf',
        'ayuda comprimir pdf',
        'ayuda dividir pdf',
        'girar páginas pdf',
        'reordenar pdf',
      ],
    },
  },
  brand: {
    name: brandName,
  },
  components: {
    footer: {
      operations: {
        merge: 'Unir PDFs',
        compress: 'Comprimir PDF',
        split: 'Dividir PDF',
        extract: 'Extraer Páginas',
        crop: 'Recortar paginas',
        rotate: 'Girar páginas',
        reorder: 'Reordenar Páginas',
        pdfToImages: 'PDF a imágenes',
        imagesToPdf: 'Imágenes a PDF',
      },
      links: {
        faq: 'Preguntas frecuentes',
      },
    },
    notifications: {
      labels: {
        success: 'Éxito',
        error: 'Error',
        info: 'Aviso',
        warning: 'Advertencia',
      },
      closeLabel: 'Cerrar',
    },
    feedback: {
      question: '¿Te ha resultado útil?',
      thanks: '¡Gracias por tu opinión!',
      whatWrong: 'Cuéntanos qué salió mal',
      emailSubject: 'Opinión sobre Orvane PDF',
    },
    pdfProcessor: {
      modes: {
        merge: {
          label: 'Unir PDFs',
        },
        compress: {
          label: 'Comprimir PDF',
        },
        split: {
          label: 'Dividir PDF',
        },
        extract: {
          label: 'Extraer Páginas',
        },
        crop: {
          label: 'Recortar paginas',
        },
        rotate: {
          label: 'Girar páginas',
        },
        reorder: {
          label: 'Reordenar Páginas',
        },
        pdfToImages: {
          label: 'PDF a imágenes',
        },
        imagesToPdf: {
          label: 'Imágenes a PDF',
        },
      },
      upload: {
        clearAll: 'Quitar todo',
      },
      downloadNames: {
        merge: 'unido_Orvane',
        compress: 'comprimido_Orvane',
        split: 'parte_Orvane',
        extract: 'extraido_Orvane',
        crop: 'recortado_Orvane',
        rotate: 'rotado_Orvane',
        reorder: 'reordenado_Orvane',
        pdfToImages: 'imagenes_Orvane',
        imagesToPdf: 'imagenes_a_pdf_Orvane',
      },
      processButton: {
        idleSingle: 'Procesar 1 archivo',
        idleMultiple: (files) => `Procesar ${files} archivos`,
        extract: (n) => `Extraer ${n} ${pages(n)}`,
        crop: (n) => (n > 0 ? `Recortar ${n} ${pages(n)}` : 'Recortar PDF'),
        rotate: (n) => (n > 0 ? `Girar ${n} ${pages(n)}` : 'Girar PDF'),
        reorder: 'Guardar nuevo orden',
        pdfToImages: {
          single: 'Exportar imágenes',
          multiple: (files) => `Exportar ${files} PDF`,
        },
        imagesToPdf: {
          single: 'Crear PDF',
          multiple: (n) => `Crear PDF con ${n} imágenes`,
        },
      },
      statusMessages: {
        info: (name) => `Procesando (${name})...`,
        merged: 'Unión completada',
        reordered: 'Reordenación completada',
        split: (files) => (files > 1 ? `Se generaron ${files} archivos. Descargando el primero...` : 'División completada'),
        extracted: (n) => `Se ${oneOther(n, 'extrajo', 'extrajeron')} ${n} ${pages(n)}`,
        cropped: (n) => `Se ${oneOther(n, 'recortó', 'recortaron')} ${n} ${pages(n)}`,
        rotated: (n) => `Se ${oneOther(n, 'giró', 'giraron')} ${n} ${pages(n)}`,
        pdfToImages: (n, format, packed) => {
          const formatName = format === 'png' ? 'PNG' : 'JPEG';
          return packed
            ? `Se ${oneOther(n, 'exportó', 'exportaron')} ${n} ${images(n)} ${formatName} en un archivo ZIP`
            : `Se ${oneOther(n, 'descargó', 'descargaron')} ${n} ${images(n)} ${formatName}`;
        },
        imagesToPdf: (n) => `PDF creado a partir de ${n} ${images(n)}`,
      },
      errors: {
        noFiles: 'No se generó ningún resultado',
        mergeRequiresTwo: 'Selecciona al menos dos archivos para unir',
        noPagesSelected: 'Elige al menos una página',
        invalidFile: 'Elige un archivo válido',
        unknown: 'Error desconocido',
        modeNotSupported: 'Modo no compatible',
      },
      labels: {
        pagesToExtract: 'Selecciona las páginas que quieres extraer:',
        pagesToCrop: 'Selecciona las páginas que quieres recortar:',
        pagesToRotate: 'Selecciona las páginas que quieres girar:',
        reorderPages: 'Arrastra las páginas para reordenarlas:',
      },
      compressionPreview: {
        title: 'Vista previa de la compresión',
        description: 'Ajusta las opciones para estimar el tamaño final antes de comprimir.',
        running: 'Calculando vista previa…',
        readyLabel: 'Resultado estimado',
        ratio: (percentage) => `${percentage}% más pequeño`,
        saved: (size) => `${size} ahorrados`,
        time: (seconds) => `≈ ${seconds}s`,
        original: 'Original',
        result: 'Estimado',
        notice: 'La vista previa se calcula en tu equipo. Al pulsar Procesar reutilizamos este resultado, así que no se sube nada.',
        error: 'No se pudo generar la vista previa.',
        retry: 'Reintentar vista previa',
        universalBadge: 'Optimización universal',
      },
      compressionSummary: {
        title: 'Última compresión',
        ratio: (percentage) => `${percentage}% más pequeño`,
        saved: (size) => `${size} ahorrados`,
        original: 'Original',
        result: 'Comprimido',
        duration: (seconds) => `Completado en ${seconds}s`,
        download: 'Descargar de nuevo',
        clear: 'Borrar resumen',
      },
      statusDialog: {
        processingTitle: 'Procesando en tu equipo',
        successTitle: 'Tus archivos están listos',
        successDescription: 'Las descargas empiezan automáticamente. Puedes volver a descargarlos.',
        resultsLabel: 'Último resultado',
        filesProcessedLabel: (n) => `${n} ${oneOther(n, 'archivo procesado', 'archivos procesados')}`,
        downloadAgainLabel: 'Descargar de nuevo',
        errorTitle: 'Error al procesar',
        errorDescription: 'No pudimos completar esta operación. Revisa los archivos e inténtalo de nuevo.',
        retryLabel: 'Reintentar',
        closeLabel: 'Cerrar',
        sharePrompt: {
          dialogMessage: 'Orvane PDF es totalmente gratuito y respeta tu privacidad. Ayúdanos a que siga así compartiéndolo con un colega.',
          shareText: 'Acabo de usar Orvane PDF para gestionar mis PDF. Es una herramienta gratuita, rápida y totalmente privada para dividir, comprimir, unir y convertir PDF directamente en el navegador. ¡Perfecta para documentos sensibles!',
          actionLabel: 'Compartir',
          copiedLabel: '¡Copiado!',
        },
      },
      compressionTotal: {
        title: 'Ahorro total (todos los archivos)',
        savings: (size) => `${size} ahorrados en total`,
        count: (files) => `${files} ${oneOther(files, 'archivo optimizado', 'archivos optimizados')}`,
      },
    },
    fileList: {
      moveUp: 'Subir',
      moveDown: 'Bajar',
      remove: 'Quitar',
      selected: 'Seleccionado',
      pagesLabel: (n) => `${n} ${pages(n)}`,
    },
    pageSelector: {
      loading: 'Cargando páginas del PDF...',
      error: 'No se pudo cargar la información del PDF',
      summary: (count, selected) => `${count} ${pages(count)} ${oneOther(count, 'detectada', 'detectadas')} — ${selected} ${oneOther(selected, 'seleccionada', 'seleccionadas')}`,
      selectAll: 'Seleccionar todo',
      deselectAll: 'Deseleccionar todo',
      pageLabel: (page) => `Página ${page}`,
      extraPages: (shown, count) => `Mostrando ${shown} de ${count} páginas. Para extraer más páginas, escribe sus números abajo.`,
      manualLabel: 'Escribe números de página adicionales (p. ej. 21, 25-30, 42)',
      manualPlaceholder: '21, 25-30, 42',
    },
    pageOrderer: {
      loading: 'Cargando páginas del PDF...',
      error: 'No se pudo cargar la información del PDF',
      limitReached: (count) => `Este PDF tiene ${count} páginas. Por rendimiento puedes reordenar hasta 120 páginas a la vez.`,
      limitHint: 'Divide primero el PDF en partes más pequeñas y luego reordena cada una.',
      summary: (count) => `${count} ${pages(count)} ${oneOther(count, 'lista', 'listas')} para reordenar`,
      reset: 'Restaurar orden original',
      pageLabel: (page) => `Página ${page}`,
      originalLabel: (page) => `Original: página ${page}`,
      instructions: 'Arrastra las páginas o usa los botones de flecha. Cuando termines, pulsa "Guardar nuevo orden" para aplicar los cambios.',
    },
    processingOptions: {
      compress: {
        title: 'Compresión',
        level: 'Nivel',
        levels: {
          low: 'Bajo',
          medium: 'Medio',
          high: 'Alto',
        },
        removeMetadata: 'Eliminar metadatos',
        removeMetadataHint: 'Borra datos ocultos como el autor, el asunto y el historial de edición.',
        stripAnnotations: 'Quitar anotaciones y comentarios',
        stripAnnotationsHint: 'Elimina notas, campos de formulario, firmas y acciones del documento.',
        downscaleImages: 'Reducir imágenes incrustadas',
        downscaleHint: 'Ideal para documentos escaneados y PDF con muchas fotos. Mantiene el texto nítido mientras reduce las fotos.',
        advancedTitle: 'Limpieza avanzada',
        advancedDescription: 'Mantenlo simple o activa solo los extras que necesites.',
        activeLabel: 'Activado:',
      },
      merge: {
        title: 'Unir',
        pageDivider: 'Página en blanco entre documentos',
        metadataTitle: 'Título del documento unido (opcional)',
        metadataAuthor: 'Autor del documento unido (opcional)',
        metadataHint: 'Define metadatos propios para el PDF unido. Déjalos en blanco para mantener los predeterminados.',
      },
      split: {
        title: 'Dividir',
        pagesPerFile: 'Páginas por archivo',
        pagesPerFileHint: 'Crearemos un PDF nuevo cada N páginas.',
      },
      extract: {
        title: 'Extraer',
        preserveMetadata: 'Conservar metadatos originales',
        preserveMetadataHint: 'Mantiene el título, el autor y otros datos del documento en el archivo extraído.',
      },
      crop: {
        title: 'Recortar',
        hint: 'Selecciona las páginas que quieres recortar e indica cuántos puntos quitar de cada lado.',
        marginsTitle: 'Márgenes',
        marginLabels: {
          top: 'Margen superior (pt)',
          right: 'Margen derecho (pt)',
          bottom: 'Margen inferior (pt)',
          left: 'Margen izquierdo (pt)',
        },
        marginHint: '72 pt equivalen a 1 pulgada aproximadamente. Empieza con valores pequeños para no cortar contenido.',
        preserveMetadata: 'Conservar metadatos originales',
        preserveMetadataHint: 'Mantiene el título, el autor y otros datos del documento en el archivo recortado.',
        manual: {
          title: 'Selección manual del recorte',
          hint: 'Arrastra sobre la vista previa para definir el área visible. Convertimos la selección en los mismos márgenes que usa el recorte actual.',
          loading: 'Cargando vista previa del recorte...',
          error: 'No se pudo cargar la vista previa del recorte.',
          reset: 'Restablecer selección',
          pagePreview: (page) => `Vista previa de la página ${page}`,
        },
      },
      rotate: {
        title: 'Girar',
        hint: 'Elige la dirección y marca las páginas que quieres girar.',
        rotateRight90: 'Girar 90 grados a la derecha',
        rotate180: 'Girar 180 grados',
        rotateLeft90: 'Girar 90 grados a la izquierda',
      },
      reorder: {
        title: 'Reordenar',
        hint: 'Arrastra las miniaturas para cambiar el orden.',
      },
      pdfToImages: {
        title: 'Exportación de imágenes',
        formatLabel: 'Formato de imagen',
        formatHint: 'Elige PNG para calidad sin pérdida o JPEG para archivos más pequeños.',
        pngLabel: 'PNG (sin pérdida)',
        jpegLabel: 'JPEG (archivo más pequeño)',
        qualityLabel: 'Calidad JPEG',
        qualityHint: 'Más calidad conserva más detalle a cambio de imágenes más pesadas.',
        dpiLabel: 'DPI de renderizado',
        dpiHint: 'Más DPI aumenta la nitidez y el tamaño del archivo. 144 DPI sirve para presentaciones y pantallas.',
        dpiPresets: {
          screen: '72 DPI · Pantalla',
          balanced: '144 DPI · Equilibrado',
          print: '300 DPI · Impresión',
        },
        zipLabel: 'Agrupar imágenes en un ZIP',
        zipHint: 'Descarga un único archivo en lugar de un archivo por página.',
        baseNameLabel: 'Nombre base del archivo',
        baseNamePlaceholder: 'orvane_paginas',
        baseNameHint: 'Lo usamos como prefijo de los archivos exportados. Déjalo en blanco para usar el nombre del PDF.',
      },
      imagesToPdf: {
        title: 'Diseño',
        layoutTitle: 'Diseño de página',
        fitLabel: 'Ajuste de imagen',
        fitOptions: {
          contain: 'Contener (imagen completa)',
          cover: 'Cubrir (llenar la página)',
        },
        sizeLabel: 'Tamaño de página',
        sizeOptions: {
          auto: 'Automático (según la imagen)',
          a4: 'A4',
          letter: 'Carta',
        },
        orientationLabel: 'Orientación',
        orientationOptions: {
          auto: 'Automática',
          portrait: 'Vertical',
          landscape: 'Horizontal',
        },
        marginLabel: 'Márgenes (pt)',
        marginHint: 'Añade espacio en blanco alrededor de la imagen. 72 pt ≈ 1 pulgada.',
        backgroundLabel: 'Color de fondo',
        backgroundHint: 'Se aplica detrás de las imágenes y en cualquier zona de la página que quede sin cubrir.',
      },
    },
    cookieBanner: {
      message: 'Solo usamos el almacenamiento imprescindible para recordar tus preferencias. Tus archivos nunca salen de tu dispositivo.',
      accept: 'Aceptar',
      decline: 'Rechazar',
    },
  },
  pages: {
    faq: {
      title: 'Preguntas frecuentes',
      intro: 'Respuestas a las preguntas más habituales sobre Orvane PDF',
      cta: {
        title: 'Prueba Orvane PDF ahora',
        description: 'Une, comprime, divide, extrae, gira y reordena PDF con total privacidad. Sin registros ni subidas.',
        ctaLabel: 'Ir a las herramientas',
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
    spain: [
      {
        question: '¿Cumple Orvane PDF con el RGPD y la LOPDGDD?',
        answer: 'Tus documentos nunca se suben ni se guardan en nuestros servidores: se procesan en tu propio equipo. Así ningún tercero trata sus datos personales, lo que facilita cumplir el RGPD y la LOPDGDD.',
      },
      {
        question: '¿Puedo usar Orvane PDF con documentos oficiales o de la Administración?',
        answer: 'Sí. Puedes unir justificantes, comprimir archivos para cumplir los límites de tamaño de las sedes electrónicas o extraer solo las páginas que te piden, sin compartir información sensible con un servicio en línea.',
      },
      {
        question: '¿Pierde validez legal un PDF comprimido?',
        answer: 'La compresión cambia cómo se guardan las imágenes, no el texto que ves. Un PDF con firma electrónica, en cambio, deja de validar la firma al modificarse: comprime documentos firmados solo si ya no necesitas esa firma.',
      },
    ],
    latam: [
      {
        question: '¿Funciona Orvane PDF con una conexión lenta?',
        answer: 'Sí. Una vez cargada la página, todo el trabajo se hace en tu dispositivo y no se sube ningún archivo, así que una conexión lenta o inestable no afecta al procesamiento.',
      },
      {
        question: '¿Puedo preparar documentos para trámites del gobierno?',
        answer: 'Sí. Puedes comprimir archivos para cumplir los límites de tamaño de los portales oficiales, unir comprobantes en un solo PDF o extraer solo las páginas que te solicitan.',
      },
      {
        question: '¿Puedo usar Orvane PDF en mi empresa?',
        answer: 'Sí, es gratuito también para uso comercial. Como los archivos no salen de tu equipo, puedes trabajar con facturas, contratos y datos de clientes sin enviarlos a terceros.',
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
      tools: 'Herramientas',
      whyPrivate: 'Por qué es privado',
      comparison: 'Comparativa',
      openStudio: 'Abrir el estudio',
    },
    footer: {
      coreUtilities: 'Utilidades básicas',
      conversion: 'Conversión',
    },
    canvas: {
      addFiles: 'Añadir archivos',
      activeQueue: 'Cola de trabajo activa',
    },
    sidebar: {
      documents: 'Documentos',
      totalPages: 'Páginas totales',
      size: 'Tamaño',
      processingLabel: 'Procesando documentos...',
    },
  },
});
