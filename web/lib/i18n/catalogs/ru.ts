import { buildCatalog } from './build';
import { russianForm } from './plural';
import { brandName, sharedSiteTexts } from './shared';
import type { ByOperation, OperationContent } from './types';

const pages = (n: number) => russianForm(n, 'страница', 'страницы', 'страниц');
const images = (n: number) => russianForm(n, 'изображение', 'изображения', 'изображений');
const files = (n: number) => russianForm(n, 'файл', 'файла', 'файлов');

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

export const ru = buildCatalog('ru', {
  metadata: {
    site: {
      title: sharedSiteTexts.title,
      description: sharedSiteTexts.description,
      keywords: [
        'объединить pdf',
        'сжать pdf',
        'разделить pdf',
        'извлечь страницы pdf',
        'повернуть страницы pdf',
        'изменить порядок страниц pdf',
        'pdf в изображения',
        'изображения в pdf',
        'конвертировать pdf',
        'конвертер pdf онлайн',
        'pdf в png',
        'jpg в pdf',
        'редактировать pdf офлайн',
        'инструменты pdf',
        'приватный pdf',
      ],
      openGraph: {
        title: sharedSiteTexts.ogTitle,
        description: sharedSiteTexts.ogDescription,
        locale: 'ru_RU',
        type: 'website',
        imageUrl: '/og-images/og-image-ru.png',
        imageAlt: sharedSiteTexts.ogImageAlt,
      },
    },
    faq: {
      title: 'Вопросы и ответы | Orvane PDF – бесплатные инструменты PDF',
      description: 'Ответы на частые вопросы об Orvane PDF. Узнайте, как объединять, сжимать, разделять, извлекать, поворачивать и упорядочивать PDF без загрузки файлов на сервер.',
      keywords: [
        'orvane pdf вопросы',
        'вопросы pdf',
        'помощь pdf',
        'как объединить pdf',
        'как сжать pdf',
        'как разделить pdf',
        'повернуть страницы pdf',
        'порядок страниц pdf',
      ],
    },
  },
  brand: {
    name: brandName,
  },
  components: {
    footer: {
      operations: {
        merge: 'Объединить PDF',
        compress: 'Сжать PDF',
        split: 'Разделить PDF',
        extract: 'Извлечь страницы',
        crop: 'Обрезать страницы',
        rotate: 'Повернуть',
        reorder: 'Переупорядочить',
        pdfToImages: 'PDF в изображения',
        imagesToPdf: 'Изображения в PDF',
      },
      links: {
        faq: 'Вопросы и ответы',
      },
    },
    notifications: {
      labels: {
        success: 'Готово',
        error: 'Ошибка',
        info: 'Уведомление',
        warning: 'Предупреждение',
      },
      closeLabel: 'Закрыть',
    },
    feedback: {
      question: 'Это было полезно?',
      thanks: 'Спасибо за отзыв!',
      whatWrong: 'Расскажите, что пошло не так',
      emailSubject: 'Отзыв об Orvane PDF',
    },
    pdfProcessor: {
      modes: {
        merge: {
          label: 'Объединить PDF',
        },
        compress: {
          label: 'Сжать PDF',
        },
        split: {
          label: 'Разделить PDF',
        },
        extract: {
          label: 'Извлечь страницы',
        },
        crop: {
          label: 'Обрезать страницы',
        },
        rotate: {
          label: 'Повернуть',
        },
        reorder: {
          label: 'Переупорядочить',
        },
        pdfToImages: {
          label: 'PDF в изображения',
        },
        imagesToPdf: {
          label: 'Изображения в PDF',
        },
      },
      upload: {
        clearAll: 'Очистить всё',
      },
      downloadNames: {
        merge: 'obedinennyi_Orvane',
        compress: 'szhatyi_Orvane',
        split: 'chast_Orvane',
        extract: 'izvlechennyi_Orvane',
        crop: 'obrezannyi_Orvane',
        rotate: 'povernutyi_Orvane',
        reorder: 'pereupordochennyi_Orvane',
        pdfToImages: 'izobrazheniya_Orvane',
        imagesToPdf: 'izobrazheniya_v_pdf_Orvane',
      },
      processButton: {
        idleSingle: 'Обработать 1 файл',
        idleMultiple: (n) => `Обработать ${n} ${files(n)}`,
        extract: (n) => `Извлечь ${n} ${russianForm(n, 'страницу', 'страницы', 'страниц')}`,
        crop: (n) => (n > 0 ? `Обрезать ${n} ${russianForm(n, 'страницу', 'страницы', 'страниц')}` : 'Обрезать PDF'),
        rotate: (n) => (n > 0 ? `Повернуть ${n} ${russianForm(n, 'страницу', 'страницы', 'страниц')}` : 'Повернуть PDF'),
        reorder: 'Сохранить новый порядок',
        pdfToImages: {
          single: 'Экспортировать изображения',
          multiple: (n) => `Экспортировать ${n} PDF`,
        },
        imagesToPdf: {
          single: 'Создать PDF',
          multiple: (n) => `Создать PDF из ${n} изображений`,
        },
      },
      statusMessages: {
        info: (name) => `Обработка (${name})...`,
        merged: 'Объединение завершено',
        reordered: 'Порядок страниц изменён',
        split: (n) => (n > 1 ? `Создано файлов: ${n}. Загружается первый...` : 'Разделение завершено'),
        extracted: (n) => `Извлечено страниц: ${n}`,
        cropped: (n) => `Обрезано страниц: ${n}`,
        rotated: (n) => `Повернуто страниц: ${n}`,
        pdfToImages: (n, format, packed) => {
          const formatName = format === 'png' ? 'PNG' : 'JPEG';
          return packed
            ? `Экспортировано ${n} ${images(n)} ${formatName} в ZIP-архиве`
            : `Загружено ${n} ${images(n)} ${formatName}`;
        },
        imagesToPdf: (n) => `PDF создан из ${n} ${russianForm(n, 'изображения', 'изображений', 'изображений')}`,
      },
      errors: {
        noFiles: 'Результат не получен',
        mergeRequiresTwo: 'Выберите хотя бы два файла для объединения',
        noPagesSelected: 'Выберите хотя бы одну страницу',
        invalidFile: 'Выберите корректный файл',
        unknown: 'Неизвестная ошибка',
        modeNotSupported: 'Режим не поддерживается',
      },
      labels: {
        pagesToExtract: 'Выберите страницы для извлечения:',
        pagesToCrop: 'Выберите страницы для обрезки:',
        pagesToRotate: 'Выберите страницы для поворота:',
        reorderPages: 'Перетащите страницы, чтобы изменить порядок:',
      },
      compressionPreview: {
        title: 'Предпросмотр сжатия',
        description: 'Настройте параметры, чтобы оценить итоговый размер до запуска сжатия.',
        running: 'Расчёт предпросмотра…',
        readyLabel: 'Ожидаемый результат',
        ratio: (percentage) => `Меньше на ${percentage}%`,
        saved: (size) => `Сэкономлено ${size}`,
        time: (seconds) => `≈ ${seconds} с`,
        original: 'Исходный',
        result: 'Ожидаемый',
        notice: 'Предпросмотр выполняется на вашем устройстве. При нажатии «Обработать» мы используем этот результат повторно, поэтому ничего не загружается.',
        error: 'Не удалось создать предпросмотр.',
        retry: 'Повторить предпросмотр',
        universalBadge: 'Универсальная оптимизация',
      },
      compressionSummary: {
        title: 'Последнее сжатие',
        ratio: (percentage) => `Меньше на ${percentage}%`,
        saved: (size) => `Сэкономлено ${size}`,
        original: 'Исходный',
        result: 'Сжатый',
        duration: (seconds) => `Готово за ${seconds} с`,
        download: 'Скачать снова',
        clear: 'Очистить сводку',
      },
      statusDialog: {
        processingTitle: 'Локальная обработка',
        successTitle: 'Ваши файлы готовы',
        successDescription: 'Загрузка начинается автоматически. Вы можете скачать файлы ещё раз.',
        resultsLabel: 'Последний результат',
        filesProcessedLabel: (n) => `${russianForm(n, 'Обработан', 'Обработано', 'Обработано')} ${n} ${files(n)}`,
        downloadAgainLabel: 'Скачать снова',
        errorTitle: 'Ошибка обработки',
        errorDescription: 'Не удалось выполнить операцию. Проверьте файлы и попробуйте снова.',
        retryLabel: 'Повторить',
        closeLabel: 'Закрыть',
        sharePrompt: {
          dialogMessage: 'Orvane PDF полностью бесплатен и уважает вашу конфиденциальность. Помогите сохранить это — поделитесь им с коллегой.',
          shareText: 'Я только что воспользовался Orvane PDF для работы с PDF. Это бесплатный, быстрый и полностью приватный инструмент, чтобы разделять, сжимать, объединять и конвертировать PDF прямо в браузере. Идеально для конфиденциальных документов!',
          actionLabel: 'Поделиться',
          copiedLabel: 'Скопировано!',
        },
      },
      compressionTotal: {
        title: 'Общая экономия (все файлы)',
        savings: (size) => `Всего сэкономлено ${size}`,
        count: (n) => `${n} ${russianForm(n, 'файл оптимизирован', 'файла оптимизировано', 'файлов оптимизировано')}`,
      },
    },
    fileList: {
      moveUp: 'Вверх',
      moveDown: 'Вниз',
      remove: 'Удалить',
      selected: 'Выбран',
      pagesLabel: (n) => `${n} ${pages(n)}`,
    },
    pageSelector: {
      loading: 'Загрузка страниц PDF...',
      error: 'Не удалось загрузить сведения о PDF',
      summary: (count, selected) => `Найдено страниц: ${count} — выбрано: ${selected}`,
      selectAll: 'Выбрать все',
      deselectAll: 'Снять выбор',
      pageLabel: (page) => `Страница ${page}`,
      extraPages: (shown, count) => `Показано ${shown} из ${count} страниц. Чтобы извлечь другие страницы, введите их номера ниже.`,
      manualLabel: 'Введите дополнительные номера страниц (например, 21, 25-30, 42)',
      manualPlaceholder: '21, 25-30, 42',
    },
    pageOrderer: {
      loading: 'Загрузка страниц PDF...',
      error: 'Не удалось загрузить сведения о PDF',
      limitReached: (count) => `В этом PDF ${count} ${pages(count)}. Для быстродействия можно переупорядочить не более 120 страниц за раз.`,
      limitHint: 'Сначала разделите PDF на части поменьше, а затем упорядочьте каждую.',
      summary: (count) => `Готово к переупорядочиванию: ${count} ${pages(count)}`,
      reset: 'Вернуть исходный порядок',
      pageLabel: (page) => `Страница ${page}`,
      originalLabel: (page) => `Исходная: страница ${page}`,
      instructions: 'Перетаскивайте страницы или используйте кнопки со стрелками. Когда закончите, нажмите "Сохранить новый порядок", чтобы применить изменения.',
    },
    processingOptions: {
      compress: {
        title: 'Сжатие',
        level: 'Уровень',
        levels: {
          low: 'Низкий',
          medium: 'Средний',
          high: 'Высокий',
        },
        removeMetadata: 'Удалить метаданные',
        removeMetadataHint: 'Удаляет скрытые сведения: автора, тему и историю правок.',
        stripAnnotations: 'Удалить аннотации и комментарии',
        stripAnnotationsHint: 'Удаляет заметки, поля форм, подписи и действия документа.',
        downscaleImages: 'Уменьшить встроенные изображения',
        downscaleHint: 'Лучше всего для сканов и PDF с большим количеством фото. Текст остаётся чётким, а фото становятся легче.',
        advancedTitle: 'Расширенная очистка',
        advancedDescription: 'Оставьте всё просто или включите только нужные дополнения.',
        activeLabel: 'Включено:',
      },
      merge: {
        title: 'Объединение',
        pageDivider: 'Пустая страница между документами',
        metadataTitle: 'Название объединённого документа (необязательно)',
        metadataAuthor: 'Автор объединённого документа (необязательно)',
        metadataHint: 'Задайте свои метаданные для объединённого PDF. Оставьте пустым, чтобы сохранить значения по умолчанию.',
      },
      split: {
        title: 'Разделение',
        pagesPerFile: 'Страниц в файле',
        pagesPerFileHint: 'Мы будем создавать новый PDF через каждые N страниц.',
      },
      extract: {
        title: 'Извлечение',
        preserveMetadata: 'Сохранить исходные метаданные',
        preserveMetadataHint: 'Сохраняет название, автора и другие сведения в извлечённом файле.',
      },
      crop: {
        title: 'Обрезка',
        hint: 'Выберите страницы для обрезки и укажите, сколько пунктов срезать с каждой стороны.',
        marginsTitle: 'Поля',
        marginLabels: {
          top: 'Верхнее поле (пт)',
          right: 'Правое поле (пт)',
          bottom: 'Нижнее поле (пт)',
          left: 'Левое поле (пт)',
        },
        marginHint: '72 пт — это примерно 1 дюйм. Начните с небольших значений, чтобы не обрезать содержимое.',
        preserveMetadata: 'Сохранить исходные метаданные',
        preserveMetadataHint: 'Сохраняет название, автора и другие сведения в обрезанном файле.',
        manual: {
          title: 'Ручной выбор области',
          hint: 'Выделите на предпросмотре видимую область. Мы переведём выделение в те же значения полей, что использует обрезка.',
          loading: 'Загрузка предпросмотра обрезки...',
          error: 'Не удалось загрузить предпросмотр обрезки.',
          reset: 'Сбросить выделение',
          pagePreview: (page) => `Предпросмотр страницы ${page}`,
        },
      },
      rotate: {
        title: 'Поворот',
        hint: 'Выберите направление, а затем отметьте страницы для поворота.',
        rotateRight90: 'Повернуть на 90 градусов вправо',
        rotate180: 'Повернуть на 180 градусов',
        rotateLeft90: 'Повернуть на 90 градусов влево',
      },
      reorder: {
        title: 'Порядок страниц',
        hint: 'Перетаскивайте миниатюры, чтобы изменить порядок.',
      },
      pdfToImages: {
        title: 'Экспорт изображений',
        formatLabel: 'Формат изображения',
        formatHint: 'Выберите PNG для качества без потерь или JPEG для файлов меньшего размера.',
        pngLabel: 'PNG (без потерь)',
        jpegLabel: 'JPEG (меньше размер)',
        qualityLabel: 'Качество JPEG',
        qualityHint: 'Более высокое качество сохраняет больше деталей, но изображения становятся больше.',
        dpiLabel: 'DPI рендеринга',
        dpiHint: 'Больше DPI — выше чёткость и больше размер файла. 144 DPI подходит для слайдов и экранов.',
        dpiPresets: {
          screen: '72 DPI · Экран',
          balanced: '144 DPI · Баланс',
          print: '300 DPI · Печать',
        },
        zipLabel: 'Упаковать изображения в ZIP',
        zipHint: 'Скачать один архив вместо отдельного файла для каждой страницы.',
        baseNameLabel: 'Базовое имя файла',
        baseNamePlaceholder: 'orvane_stranitsy',
        baseNameHint: 'Используется как префикс экспортируемых файлов. Оставьте пустым, чтобы использовать имя PDF.',
      },
      imagesToPdf: {
        title: 'Макет',
        layoutTitle: 'Макет страницы',
        fitLabel: 'Вписывание изображения',
        fitOptions: {
          contain: 'Вместить (изображение целиком)',
          cover: 'Заполнить (вся страница)',
        },
        sizeLabel: 'Размер страницы',
        sizeOptions: {
          auto: 'Авто (по изображению)',
          a4: 'A4',
          letter: 'Letter',
        },
        orientationLabel: 'Ориентация',
        orientationOptions: {
          auto: 'Авто',
          portrait: 'Книжная',
          landscape: 'Альбомная',
        },
        marginLabel: 'Поля (пт)',
        marginHint: 'Добавляет белое поле вокруг изображения. 72 пт ≈ 1 дюйм.',
        backgroundLabel: 'Цвет фона',
        backgroundHint: 'Применяется за изображениями и там, где страница остаётся пустой.',
      },
    },
    cookieBanner: {
      message: 'Мы используем только необходимое хранилище, чтобы запомнить ваши настройки. Ваши файлы никогда не покидают устройство.',
      accept: 'Принять',
      decline: 'Отклонить',
    },
  },
  pages: {
    faq: {
      title: 'Вопросы и ответы',
      intro: 'Ответы на самые частые вопросы об Orvane PDF',
      cta: {
        title: 'Попробуйте Orvane PDF прямо сейчас',
        description: 'Объединяйте, сжимайте, разделяйте, извлекайте, поворачивайте и упорядочивайте PDF с полной конфиденциальностью. Без регистрации и загрузок на сервер.',
        ctaLabel: 'Перейти к инструментам',
      },
    },
  },
  faqs: {
    common: [
      {
        question: 'Как уменьшить размер PDF-файла?',
        answer: 'Откройте инструмент «Сжать PDF», добавьте файл, выберите уровень сжатия и нажмите «Обработать». Изображения в документе будут пережаты прямо на вашем устройстве, а результат скачается автоматически.',
      },
      {
        question: 'Как объединить несколько PDF в один?',
        answer: 'Откройте инструмент «Объединить PDF», добавьте файлы, расставьте их в нужном порядке и нажмите «Обработать». Вы получите один документ со всеми страницами в выбранном порядке.',
      },
      {
        question: 'How does Orvane PDF work without uploading my documents to servers?',
        answer: 'Every operation runs inside your browser or the desktop app on your own computer. Your files are read into memory, processed there and handed back to you as downloads, so they never travel to a server.',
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
      tools: 'Инструменты',
      whyPrivate: 'Почему это приватно',
      comparison: 'Сравнение',
      openStudio: 'Открыть студию',
    },
    footer: {
      coreUtilities: 'Основные инструменты',
      conversion: 'Конвертация',
    },
    canvas: {
      addFiles: 'Добавить файлы',
      activeQueue: 'Активная очередь',
    },
    sidebar: {
      documents: 'Документы',
      totalPages: 'Всего страниц',
      size: 'Размер',
      processingLabel: 'Обработка документов...',
    },
  },
});
