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
      title: 'Unir PDF Online Gratis | Combinar varios PDF | Orvane PDF',
      description: 'Combina varios archivos PDF en un solo documento en el orden que elijas. Unión gratuita y privada directamente en tu navegador.',
      keywords: [
        'unir pdf',
        'combinar pdf',
        'juntar pdf',
        'unir pdf online',
        'fusionar pdf',
      ],
      ogTitle: 'Une tus PDF en un solo documento | Orvane PDF',
      ogDescription: 'Suelta tus PDF, ordénalos como necesites y descarga un único archivo en segundos, sin subir nada a ningún servidor.',
      ogImageAlt: 'Interfaz de Orvane PDF para unir PDF',
    },
    hero: {
      description: 'Junta informes, facturas o capítulos escaneados en un único PDF fácil de compartir, archivar o imprimir.',
    },
    howTo: {
      title: 'Cómo unir PDF con Orvane PDF',
      steps: [
        'Haz clic en “Sube tus archivos” y añade los PDF que quieres combinar.',
        'Ordena los archivos como necesites y, si quieres, añade páginas en blanco entre ellos, un título o un autor.',
        'Pulsa “Procesar” y descarga el documento unido en segundos.',
      ],
    },
  },
  compress: {
    key: 'compress',
    mode: 'compress',
    meta: {
      title: 'Comprimir PDF Online Gratis | Reducir Tamaño | Orvane PDF',
      description: 'Reduce el tamaño de tus PDF sin perder calidad visible. Compresión gratuita y privada directamente en tu navegador.',
      keywords: [
        'comprimir pdf',
        'reducir tamaño pdf',
        'optimizar pdf',
        'compresor pdf',
        'pdf ligero',
      ],
      ogTitle: 'Comprime PDF sin perder calidad | Orvane PDF',
      ogDescription: 'Suelta tu archivo, elige el nivel de compresión y descarga un PDF mucho más ligero en segundos, sin subir nada a ningún servidor.',
      ogImageAlt: 'Interfaz de compresión de Orvane PDF',
    },
    hero: {
      description: 'Reduce el tamaño de tus documentos para cumplir los límites del correo, de las plataformas educativas o de los trámites oficiales sin perder legibilidad.',
    },
    howTo: {
      title: 'Cómo comprimir un PDF con Orvane PDF',
      steps: [
        'Haz clic en “Sube tus archivos” y elige el PDF que quieres optimizar.',
        'Elige el nivel de compresión y ajusta opciones avanzadas como conservar los metadatos.',
        'Pulsa “Procesar” y descarga el documento comprimido en segundos.',
      ],
    },
  },
  split: {
    key: 'split',
    mode: 'split',
    meta: {
      title: 'Dividir PDF por páginas | Herramienta gratuita | Orvane PDF',
      description: 'Divide un PDF en varios archivos más pequeños con un número fijo de páginas. Gratis y privado, directamente en tu navegador.',
      keywords: [
        'dividir pdf',
        'separar pdf',
        'separar páginas pdf',
        'cortar pdf',
        'dividir pdf online',
      ],
      ogTitle: 'Divide tus PDF en archivos más pequeños | Orvane PDF',
      ogDescription: 'Elige cuántas páginas tendrá cada parte y descarga los archivos en segundos; tu documento nunca sale de tu dispositivo.',
      ogImageAlt: 'Interfaz de Orvane PDF para dividir PDF',
    },
    hero: {
      description: 'Separa documentos largos en partes manejables para enviarlas, revisarlas o subirlas a portales con límites de páginas o de tamaño.',
    },
    howTo: {
      title: 'Cómo dividir un PDF con Orvane PDF',
      steps: [
        'Haz clic en “Sube tus archivos” y elige el PDF que quieres dividir.',
        'Indica cuántas páginas debe tener cada archivo nuevo.',
        'Pulsa “Procesar” y descarga las partes generadas.',
      ],
    },
  },
  extract: {
    key: 'extract',
    mode: 'extract',
    meta: {
      title: 'Extraer páginas de un PDF | Guardar páginas | Orvane PDF',
      description: 'Elige las páginas que necesitas y guárdalas como un PDF nuevo. Extracción gratuita y privada directamente en tu navegador.',
      keywords: [
        'extraer páginas pdf',
        'guardar páginas pdf',
        'seleccionar páginas pdf',
        'extraer pdf',
      ],
      ogTitle: 'Extrae solo las páginas que necesitas | Orvane PDF',
      ogDescription: 'Selecciona páginas con miniaturas o números y descárgalas como un PDF nuevo, sin subir nada a ningún servidor.',
      ogImageAlt: 'Interfaz de extracción de páginas de Orvane PDF',
    },
    hero: {
      description: 'Quédate solo con las páginas importantes, como una hoja firmada, un capítulo o un anexo, en un documento propio.',
    },
    howTo: {
      title: 'Cómo extraer páginas de un PDF con Orvane PDF',
      steps: [
        'Haz clic en “Sube tus archivos” y elige el PDF que contiene las páginas que necesitas.',
        'Selecciona las páginas en las miniaturas o escribe sus números.',
        'Pulsa “Procesar” y descarga el PDF nuevo con las páginas elegidas.',
      ],
    },
  },
  crop: {
    key: 'crop',
    mode: 'crop',
    meta: {
      title: 'Recortar páginas PDF online | Quitar márgenes | Orvane PDF',
      description: 'Recorta los márgenes de las páginas que elijas con medidas exactas o dibujando sobre la vista previa. Gratis y privado en tu navegador.',
      keywords: [
        'recortar pdf',
        'quitar márgenes pdf',
        'cortar páginas pdf',
        'recortar pdf online',
      ],
      ogTitle: 'Recorta páginas PDF con precisión | Orvane PDF',
      ogDescription: 'Dibuja el área visible o indica los márgenes en puntos y descarga el PDF recortado en segundos, sin subir nada a ningún servidor.',
      ogImageAlt: 'Interfaz de recorte de Orvane PDF',
    },
    hero: {
      description: 'Elimina bordes blancos, restos del escáner o marcas de imprenta para que el contenido ocupe toda la página.',
    },
    howTo: {
      title: 'Cómo recortar un PDF con Orvane PDF',
      steps: [
        'Haz clic en “Sube tus archivos” y elige el PDF que quieres recortar.',
        'Selecciona las páginas y define los márgenes o arrastra sobre la vista previa para marcar el área visible.',
        'Pulsa “Procesar” y descarga el documento recortado.',
      ],
    },
  },
  rotate: {
    key: 'rotate',
    mode: 'rotate',
    meta: {
      title: 'Girar páginas PDF online | Rotar páginas | Orvane PDF',
      description: 'Gira 90 o 180 grados las páginas que elijas y guarda el resultado. Rotación gratuita y privada directamente en tu navegador.',
      keywords: [
        'girar pdf',
        'rotar pdf',
        'girar páginas pdf',
        'rotar páginas pdf',
        'girar pdf online',
      ],
      ogTitle: 'Gira páginas PDF en segundos | Orvane PDF',
      ogDescription: 'Elige la dirección, marca las páginas y descarga el PDF corregido, sin subir nada a ningún servidor.',
      ogImageAlt: 'Interfaz de rotación de Orvane PDF',
    },
    hero: {
      description: 'Corrige páginas escaneadas de lado o al revés para que todo el documento se lea en la orientación correcta.',
    },
    howTo: {
      title: 'Cómo girar páginas de un PDF con Orvane PDF',
      steps: [
        'Haz clic en “Sube tus archivos” y elige el PDF con las páginas que quieres girar.',
        'Elige la dirección del giro y marca las páginas que quieres rotar.',
        'Pulsa “Procesar” y descarga el documento girado.',
      ],
    },
  },
  reorder: {
    key: 'reorder',
    mode: 'reorder',
    meta: {
      title: 'Reordenar páginas PDF | Cambiar el orden | Orvane PDF',
      description: 'Arrastra las miniaturas de las páginas a un nuevo orden y guarda el PDF. Gratis y privado, directamente en tu navegador.',
      keywords: [
        'reordenar pdf',
        'reordenar páginas pdf',
        'ordenar páginas pdf',
        'cambiar orden pdf',
        'mover páginas pdf',
      ],
      ogTitle: 'Reordena páginas PDF arrastrando | Orvane PDF',
      ogDescription: 'Arrastra miniaturas o usa las flechas para fijar el orden y descarga el PDF nuevo, sin subir nada a ningún servidor.',
      ogImageAlt: 'Interfaz de reordenación de Orvane PDF',
    },
    hero: {
      description: 'Pon en orden páginas escaneadas, anexos o diapositivas sin imprimir ni volver a escanear nada.',
    },
    howTo: {
      title: 'Cómo reordenar páginas de un PDF con Orvane PDF',
      steps: [
        'Haz clic en “Sube tus archivos” y elige el PDF que quieres reordenar.',
        'Arrastra las miniaturas o usa los botones de flecha para fijar el nuevo orden.',
        'Pulsa “Guardar nuevo orden” y descarga el documento reordenado.',
      ],
    },
  },
  pdfToImages: {
    key: 'pdfToImages',
    mode: 'pdfToImages',
    meta: {
      title: 'Convertir PDF a imágenes | Exportar PNG o JPG | Orvane PDF',
      description: 'Convierte cada página de un PDF en una imagen PNG o JPEG con la resolución que elijas. Gratis y privado en tu navegador.',
      keywords: [
        'pdf a imágenes',
        'pdf a png',
        'pdf a jpg',
        'convertir pdf a imagen',
        'pdf a foto',
      ],
      ogTitle: 'Convierte páginas PDF en PNG o JPEG | Orvane PDF',
      ogDescription: 'Elige formato, calidad y resolución y descarga las imágenes una a una o en un ZIP, sin subir nada a ningún servidor.',
      ogImageAlt: 'Interfaz de exportación de imágenes de Orvane PDF',
    },
    hero: {
      description: 'Obtén imágenes nítidas de tus páginas para presentaciones, webs, redes sociales o aplicaciones que no aceptan PDF.',
    },
    howTo: {
      title: 'Cómo convertir un PDF en imágenes con Orvane PDF',
      steps: [
        'Haz clic en “Sube tus archivos” y elige el PDF que quieres convertir.',
        'Elige PNG o JPEG, la calidad, la resolución y si quieres agrupar las imágenes en un ZIP.',
        'Pulsa “Procesar” y descarga las imágenes exportadas.',
      ],
    },
  },
  imagesToPdf: {
    key: 'imagesToPdf',
    mode: 'imagesToPdf',
    meta: {
      title: 'Crear PDF desde imágenes | JPG y PNG a PDF | Orvane PDF',
      description: 'Combina imágenes JPG, PNG y de otros formatos en un PDF con el tamaño y el diseño de página que elijas. Gratis y privado.',
      keywords: [
        'imágenes a pdf',
        'jpg a pdf',
        'png a pdf',
        'fotos a pdf',
        'crear pdf con imágenes',
      ],
      ogTitle: 'Convierte tus imágenes en un PDF | Orvane PDF',
      ogDescription: 'Suelta tus fotos o escaneos, elige tamaño de página, ajuste y márgenes y descarga un PDF ordenado, sin subir nada a ningún servidor.',
      ogImageAlt: 'Interfaz de Orvane PDF para crear PDF desde imágenes',
    },
    hero: {
      description: 'Convierte fotos de tickets, hojas escaneadas o capturas de pantalla en un documento fácil de enviar e imprimir.',
    },
    howTo: {
      title: 'Cómo crear un PDF desde imágenes con Orvane PDF',
      steps: [
        'Haz clic en “Sube tus archivos” y añade las imágenes en el orden que quieras.',
        'Elige el tamaño de página, la orientación, el ajuste de la imagen, los márgenes y el color de fondo.',
        'Pulsa “Procesar” y descarga tu PDF nuevo.',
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
        split: (files) => (files > 1 ? `Se generaron ${files} archivos.` : 'División completada'),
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
        encryptedFile: 'Protegido con contraseña: no se puede procesar',
        damagedFile: 'No se puede leer: dañado o no es un PDF',
        damagedPages: (pages) => (!String(pages).includes(',') ? `La página ${pages} está dañada: se copiará tal cual` : `Las páginas ${pages} están dañadas: se copiarán tal cual`),
        damagedPagesCopied: (pages) => (!String(pages).includes(',') ? `La página ${pages} está dañada: se copió tal cual` : `Las páginas ${pages} están dañadas: se copiaron tal cual`),
      },
      engineMessages: {
        operations: {
          merge: 'No se pudieron combinar los PDF',
          split: 'No se pudo dividir el PDF',
          extract: 'No se pudieron extraer las páginas',
          reorder: 'No se pudieron reordenar las páginas',
          rotate: 'No se pudieron girar las páginas',
          crop: 'No se pudieron recortar las páginas',
          compress: 'No se pudo comprimir el PDF',
          pdfToImages: 'No se pudo convertir el PDF en imágenes',
          imagesToPdf: 'No se pudieron convertir las imágenes en PDF',
        },
        reasons: {
          damaged: 'el archivo está dañado o no es un PDF',
          password: 'el PDF está protegido con contraseña',
          unreadableImage: 'la imagen está dañada o no se puede leer su formato',
          outOfMemory: 'no había memoria suficiente para procesar el archivo',
          pageTreeLoop: 'el archivo está dañado: su árbol de páginas remite a sí mismo',
          engineStopped: 'el motor PDF se detuvo inesperadamente',
          noValidPages: 'No se indicó ningún número de página válido',
          pageNotDrawn: (page) => `no se pudo dibujar la página ${page}`,
          tooLarge: (limit) => `el archivo supera el límite de ${limit} por archivo`,
          notImageFormat: (format) => `el archivo no es una imagen ${format}`,
        },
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
        waiting: 'En espera…',
        readyLabel: 'Resultado estimado',
        ratio: (percentage) => `${percentage}% más pequeño`,
        notSmaller: 'No es más pequeño que el original',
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
        notSmaller: 'No es más pequeño que el original',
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
        progress: {
          page: (c, t) => `Página ${c} de ${t}`,
          part: (c, t) => `Parte ${c} de ${t}`,
          file: (c, t) => `Archivo ${c} de ${t}`,
          saving: (current, total) => `Guardando ${current} de ${total}…`,
        },
        downloadAgainLabel: 'Descargar de nuevo',
        errorTitle: 'Error al procesar',
        errorDescription: 'No pudimos completar esta operación. Revisa los archivos e inténtalo de nuevo.',
        partialTitle: 'Algunos archivos no se pudieron procesar',
        partialDescription: (done, total, retry) =>
          `Procesados: ${done} de ${total}.${retry ? ' Al reintentar solo se procesan los archivos que fallaron.' : ''}`,
        notSaved: (failed, total) => `No se ${oneOther(failed, 'pudo', 'pudieron')} guardar ${failed} de ${total} ${oneOther(total, 'archivo', 'archivos')}.`,
        pendingSaves: (n) => `Aún se ${oneOther(n, 'está', 'están')} guardando ${n} ${oneOther(n, 'archivo', 'archivos')}…`,
        leavePending: (n) => `Aún se ${oneOther(n, 'está', 'están')} guardando ${n} ${oneOther(n, 'archivo', 'archivos')}. ¿Salir de todos modos?`,
        leaveRunning: 'Todavía hay una operación en curso. ¿Salir de todos modos?',
        leaveDetail: 'Si sale, el trabajo en curso se termina y se guarda primero; la página cambia cuando acabe.',
        stayLabel: 'Quedarse',
        leaveLabel: 'Salir',
        leavingWhenSaved: (n) =>
          n > 0
            ? `Saliendo cuando todo esté guardado: ${oneOther(n, 'queda', 'quedan')} ${n} ${oneOther(n, 'archivo', 'archivos')}…`
            : 'Saliendo cuando termine la operación en curso…',
        leaveNowLabel: 'Salir ahora',
        leaveNowLoses: (n) =>
          n > 0
            ? `Si sale ahora, se pierden ${n} ${oneOther(n, 'archivo aún no guardado', 'archivos aún no guardados')}.`
            : 'Si sale ahora, se pierde la operación en curso.',
        retryLabel: 'Reintentar',
        cancelLabel: 'Cancelar',
        cancellingLabel: 'Cancelando…',
        cancelledTitle: (saved, total) => `Cancelado: ${saved} de ${total} guardados`,
        cancelledNothing: 'Cancelado: no se guardó nada',
        showProgressLabel: 'Ver progreso',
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
      pasting: 'Pegando…',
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
        zipHint: 'Descarga un único archivo ZIP en lugar de un archivo por página.',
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
        autoSizeHint: 'Con el tamaño de página «Automático» cada página toma el tamaño de su imagen, así que los márgenes, la orientación y el ajuste no se aplican.',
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
        question: '¿Cómo funciona Orvane PDF sin subir mis documentos a servidores?',
        answer: 'Cada operación se ejecuta en tu navegador o en la aplicación de escritorio, en tu propio equipo. Los archivos se leen en memoria, se procesan ahí y se te devuelven como descargas, así que nunca viajan a un servidor.',
      },
      {
        question: '¿Es seguro Orvane PDF para documentos confidenciales?',
        answer: 'Sí. Como no se sube nada, contratos, informes médicos o nóminas permanecen en tu dispositivo todo el tiempo. Al cerrar la página, los archivos se borran de la memoria.',
      },
      {
        question: '¿Hay un límite de tamaño o de cantidad de PDF?',
        answer: 'No hay límites ni cuotas fijas. El límite práctico es la memoria de tu dispositivo: los documentos muy grandes tardan más y pueden necesitar más RAM, pero nunca te bloquea un plan ni un contador.',
      },
      {
        question: '¿Funciona Orvane PDF en el móvil?',
        answer: 'Sí. Las herramientas funcionan en los navegadores móviles actuales, en teléfonos y tabletas. Los archivos grandes se procesan más rápido en un ordenador, pero todas las operaciones están disponibles en el móvil.',
      },
    ],
    spain: [
      {
        question: '¿Cumple Orvane PDF con el RGPD y la LOPDGDD?',
        answer: 'Tus documentos nunca se suben ni se guardan en nuestros servidores: se procesan en tu propio equipo. Así ningún tercero trata tus datos personales, lo que facilita cumplir el RGPD y la LOPDGDD.',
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
        question: '¿Qué tecnología usa Orvane PDF?',
        answer: 'Orvane PDF se basa en tecnologías web abiertas: pdf-lib edita y guarda los documentos, PDF.js dibuja las páginas y miniaturas, y el trabajo pesado se hace en un proceso en segundo plano para que la interfaz siga respondiendo.',
      },
      {
        question: '¿Se pierden los elementos interactivos al comprimir un PDF?',
        answer: 'Solo si lo pides. Los enlaces, campos de formulario y comentarios se conservan por defecto; la opción “Quitar anotaciones y comentarios” los elimina cuando quieres el archivo más pequeño y plano.',
      },
      {
        question: '¿Qué navegadores son compatibles con Orvane PDF?',
        answer: 'Las versiones actuales de Chrome, Edge, Firefox y Safari en ordenador y móvil. La aplicación de escritorio incluye todo lo necesario y funciona sin un navegador aparte.',
      },
      {
        question: '¿Puedo convertir un PDF a otros formatos?',
        answer: 'Puedes exportar cada página de un PDF como imagen PNG o JPEG, un archivo por página o agrupadas en un ZIP, y también crear un PDF a partir de imágenes JPG, PNG y de otros formatos.',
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
