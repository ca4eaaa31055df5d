import { buildCatalog } from './build';
import { oneOther } from './plural';
import { brandName, sharedSiteTexts } from './shared';
import type { ByOperation, OperationContent } from './types';

const pages = (n: number) => oneOther(n, 'page', 'pages');
const images = (n: number) => oneOther(n, 'image', 'images');

const operations: ByOperation<OperationContent> = {
  merge: {
    key: 'merge',
    mode: 'merge',
    meta: {
      title: 'Merge PDF Online | Combine Multiple PDFs Free | Orvane PDF',
      description:
        'Combine several PDF files into one document in the order you choose. Free, private merging directly in your browser.',
      keywords: ['merge pdf', 'combine pdf', 'join pdf files', 'pdf merger', 'merge pdf online'],
      ogTitle: 'Merge PDFs into one document | Orvane PDF',
      ogDescription:
        'Drop your PDFs, put them in the order you need, and download one combined file in seconds — completely secure with no server uploads.',
      ogImageAlt: 'Orvane PDF merge tool interface',
    },
    hero: {
      description:
        'Combine reports, invoices or scanned chapters into a single PDF that is easy to share, archive or print.',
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
      description:
        'Shrink PDF file size efficiently without quality loss. Private, free compression directly in your browser.',
      keywords: ['compress pdf', 'reduce pdf size', 'optimize pdf', 'pdf compressor', 'lightweight pdf'],
      ogTitle: 'Compress PDFs without losing quality | Orvane PDF',
      ogDescription:
        'Drop your file, choose the optimal compression level, and download a significantly smaller PDF in seconds — completely secure with no server uploads.',
      ogImageAlt: 'Orvane PDF compression tool interface',
    },
    hero: {
      description:
        'Reduce document size so it meets email limits, LMS platforms, or public procedures while keeping every page readable.',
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
      description:
        'Split a PDF into several smaller files with a fixed number of pages each. Free and private, directly in your browser.',
      keywords: ['split pdf', 'divide pdf', 'separate pdf pages', 'pdf splitter', 'split pdf online'],
      ogTitle: 'Split PDFs into smaller files | Orvane PDF',
      ogDescription:
        'Choose how many pages each part should have and download the pieces in seconds — your document never leaves your device.',
      ogImageAlt: 'Orvane PDF split tool interface',
    },
    hero: {
      description:
        'Break long documents into manageable parts for sending, reviewing or uploading to portals with page or size limits.',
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
      description:
        'Pick the pages you need and save them as a new PDF. Free, private page extraction directly in your browser.',
      keywords: ['extract pdf pages', 'save pdf pages', 'select pdf pages', 'pdf page extractor'],
      ogTitle: 'Extract the pages you need from any PDF | Orvane PDF',
      ogDescription:
        'Select pages with thumbnails or page numbers and download them as a new PDF — completely secure with no server uploads.',
      ogImageAlt: 'Orvane PDF page extraction tool interface',
    },
    hero: {
      description:
        'Keep only the pages that matter, such as a signed page, a chapter or an annex, in a new document of their own.',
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
      description:
        'Trim the margins of selected PDF pages by exact amounts or by drawing on a preview. Free and private, directly in your browser.',
      keywords: ['crop pdf', 'trim pdf margins', 'cut pdf pages', 'pdf cropper', 'crop pdf online'],
      ogTitle: 'Crop PDF pages precisely | Orvane PDF',
      ogDescription:
        'Draw the visible area or enter margins in points and download the cropped PDF in seconds — completely secure with no server uploads.',
      ogImageAlt: 'Orvane PDF crop tool interface',
    },
    hero: {
      description:
        'Remove white borders, scanner edges or printer marks so the content fills the page on screens and in print.',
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
      description:
        'Turn selected PDF pages by 90 or 180 degrees and save the result. Free, private rotation directly in your browser.',
      keywords: ['rotate pdf', 'rotate pdf pages', 'turn pdf pages', 'pdf rotator', 'rotate pdf online'],
      ogTitle: 'Rotate PDF pages in seconds | Orvane PDF',
      ogDescription:
        'Choose a direction, mark the pages to turn, and download the corrected PDF — completely secure with no server uploads.',
      ogImageAlt: 'Orvane PDF rotate tool interface',
    },
    hero: {
      description:
        'Fix scanned pages that came out sideways or upside down so the whole document reads the right way up.',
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
      description:
        'Drag page thumbnails into a new order and save the PDF. Free, private page sorting directly in your browser.',
      keywords: ['reorder pdf', 'reorder pdf pages', 'sort pdf pages', 'rearrange pdf', 'change pdf page order'],
      ogTitle: 'Reorder PDF pages with drag and drop | Orvane PDF',
      ogDescription:
        'Drag thumbnails or use the arrow buttons to set the page order and download the new PDF — completely secure with no server uploads.',
      ogImageAlt: 'Orvane PDF reorder tool interface',
    },
    hero: {
      description:
        'Put scanned pages, appendices or slides in the right sequence without printing or rescanning anything.',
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
      description:
        'Turn every page of a PDF into a PNG or JPEG image at the resolution you choose. Free and private, directly in your browser.',
      keywords: ['pdf to images', 'pdf to png', 'pdf to jpg', 'convert pdf to image', 'pdf page to picture'],
      ogTitle: 'Convert PDF pages to PNG or JPEG | Orvane PDF',
      ogDescription:
        'Pick the format, quality and resolution, then download your page images one by one or in a ZIP archive — with no server uploads.',
      ogImageAlt: 'Orvane PDF image export tool interface',
    },
    hero: {
      description:
        'Get sharp images of your pages for slides, websites, social posts or apps that do not accept PDF files.',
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
      description:
        'Combine JPG, PNG and other images into one PDF with the page size and layout you choose. Free and private, directly in your browser.',
      keywords: ['images to pdf', 'jpg to pdf', 'png to pdf', 'photos to pdf', 'create pdf from images'],
      ogTitle: 'Turn images into a PDF | Orvane PDF',
      ogDescription:
        'Drop your photos or scans, choose page size, fit and margins, and download one tidy PDF — completely secure with no server uploads.',
      ogImageAlt: 'Orvane PDF images to PDF tool interface',
    },
    hero: {
      description:
        'Turn photos of receipts, scanned sheets or screenshots into one document that is easy to send and print.',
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

export const en = buildCatalog('en', {
  metadata: {
    site: {
      title: sharedSiteTexts.title,
      description: sharedSiteTexts.description,
      keywords: [
        'merge pdf',
        'compress pdf',
        'split pdf',
        'extract pdf pages',
        'rotate pdf pages',
        'reorder pdf',
        'pdf to images',
        'images to pdf',
        'convert pdf',
        'convert pdf online',
        'convert pdf to png',
        'jpg to pdf',
        'edit pdf offline',
        'pdf toolkit',
        'privacy first pdf',
      ],
      openGraph: {
        title: sharedSiteTexts.ogTitle,
        description: sharedSiteTexts.ogDescription,
        locale: 'en_US',
        type: 'website',
        imageUrl: '/og-image.png',
        imageAlt: sharedSiteTexts.ogImageAlt,
      },
    },
    faq: {
      title: 'FAQ | Orvane PDF – Free PDF processing toolkit',
      description:
        'Answers to frequent questions about Orvane PDF. Learn how to merge, compress, split, extract, rotate and reorder PDFs without uploading your files.',
      keywords: [
        'orvane pdf faq',
        'pdf questions',
        'pdf help',
        'merge pdf help',
        'compress pdf help',
        'split pdf help',
        'rotate pdf pages',
        'reorder pdf',
      ],
    },
  },
  brand: { name: brandName },
  components: {
    footer: {
      operations: {
        merge: 'Merge PDFs',
        compress: 'Compress PDF',
        split: 'Split PDF',
        extract: 'Extract Pages',
        crop: 'Crop Pages',
        rotate: 'Rotate Pages',
        reorder: 'Reorder Pages',
        pdfToImages: 'PDF to images',
        imagesToPdf: 'Images to PDF',
      },
      links: { faq: 'FAQ' },
    },
    notifications: {
      labels: { success: 'Success', error: 'Error', info: 'Notice', warning: 'Warning' },
      closeLabel: 'Close',
    },
    feedback: {
      question: 'Was this helpful?',
      thanks: 'Thanks for your feedback!',
      whatWrong: 'Tell us what went wrong',
      emailSubject: 'Feedback for Orvane PDF',
    },
    pdfProcessor: {
      modes: {
        merge: { label: 'Merge PDFs' },
        compress: { label: 'Compress PDF' },
        split: { label: 'Split PDF' },
        extract: { label: 'Extract Pages' },
        crop: { label: 'Crop Pages' },
        rotate: { label: 'Rotate Pages' },
        reorder: { label: 'Reorder Pages' },
        pdfToImages: { label: 'PDF to images' },
        imagesToPdf: { label: 'Images to PDF' },
      },
      upload: { clearAll: 'Clear all' },
      downloadNames: {
        merge: 'merged_Orvane',
        compress: 'compressed_Orvane',
        split: 'part_Orvane',
        extract: 'extracted_Orvane',
        crop: 'cropped_Orvane',
        rotate: 'rotated_Orvane',
        reorder: 'reordered_Orvane',
        pdfToImages: 'images_Orvane',
        imagesToPdf: 'images_to_pdf_Orvane',
      },
      processButton: {
        idleSingle: 'Process 1 file',
        idleMultiple: (files) => `Process ${files} files`,
        extract: (n) => `Extract ${n} ${pages(n)}`,
        crop: (n) => (n > 0 ? `Crop ${n} ${pages(n)}` : 'Crop PDF'),
        rotate: (n) => (n > 0 ? `Rotate ${n} ${pages(n)}` : 'Rotate PDF'),
        reorder: 'Save new order',
        pdfToImages: { single: 'Export images', multiple: (files) => `Export ${files} PDFs` },
        imagesToPdf: { single: 'Create PDF', multiple: (n) => `Create PDF from ${n} images` },
      },
      statusMessages: {
        info: (name) => `Processing (${name})...`,
        merged: 'Merge complete',
        reordered: 'Reordering complete',
        split: (files) => (files > 1 ? `Generated ${files} files.` : 'Split complete'),
        extracted: (n) => `Extracted ${n} ${pages(n)}`,
        cropped: (n) => `Cropped ${n} ${pages(n)}`,
        rotated: (n) => `Rotated ${n} ${pages(n)}`,
        pdfToImages: (n, format, packed) => {
          const formatName = format === 'png' ? 'PNG' : 'JPEG';
          return packed
            ? `Exported ${n} ${formatName} ${images(n)} inside a ZIP archive`
            : `Downloaded ${n} ${formatName} ${images(n)}`;
        },
        imagesToPdf: (n) => `Created a PDF from ${n} ${images(n)}`,
      },
      errors: {
        noFiles: 'No result produced',
        mergeRequiresTwo: 'Select at least two files to merge',
        noPagesSelected: 'Pick at least one page',
        invalidFile: 'Choose a valid file',
        unknown: 'Unknown error',
        modeNotSupported: 'Unsupported mode',
        encryptedFile: 'Password-protected: cannot be processed',
        damagedFile: 'Cannot be read: damaged or not a PDF',
        damagedPages: (pages) => (!String(pages).includes(',') ? `Page ${pages} is damaged: it will be copied as it is` : `Pages ${pages} are damaged: they will be copied as they are`),
        damagedPagesCopied: (pages) => (!String(pages).includes(',') ? `Page ${pages} is damaged: it was copied as it is` : `Pages ${pages} are damaged: they were copied as they are`),
      },
      engineMessages: {
        operations: {
          merge: 'Failed to merge PDFs',
          split: 'Failed to split PDF',
          extract: 'Failed to extract pages',
          reorder: 'Failed to reorder pages',
          rotate: 'Failed to rotate pages',
          crop: 'Failed to crop pages',
          compress: 'Failed to compress PDF',
          pdfToImages: 'Failed to convert PDF to images',
          imagesToPdf: 'Failed to convert images to PDF',
        },
        reasons: {
          damaged: 'the file is damaged or is not a PDF',
          password: 'the PDF is password-protected',
          unreadableImage: 'the image is damaged or its format cannot be read',
          outOfMemory: 'there was not enough memory to process the file',
          pageTreeLoop: 'the file is damaged: its page tree loops back on itself',
          engineStopped: 'the PDF engine stopped unexpectedly',
          noValidPages: 'No valid page numbers provided',
          pageNotDrawn: (page) => `page ${page} could not be drawn`,
          tooLarge: (limit) => `the file is larger than the ${limit} limit for one file`,
          notImageFormat: (format) => `the file is not a ${format} image`,
        },
      },
      labels: {
        pagesToExtract: 'Select the pages to extract:',
        pagesToCrop: 'Select the pages to crop:',
        pagesToRotate: 'Select the pages to rotate:',
        reorderPages: 'Drag pages to reorder them:',
      },
      compressionPreview: {
        title: 'Compression preview',
        description: 'Adjust the settings to estimate the output size before you run the compression.',
        running: 'Calculating preview…',
        waiting: 'Waiting…',
        readyLabel: 'Estimated output',
        ratio: (percentage) => `${percentage}% smaller`,
        notSmaller: 'Not smaller than the original',
        saved: (size) => `${size} saved`,
        time: (seconds) => `≈ ${seconds}s`,
        original: 'Original',
        result: 'Estimated',
        notice: 'Preview runs locally. When you click Process we reuse this result, so nothing is uploaded.',
        error: 'Preview could not be generated.',
        retry: 'Retry preview',
        universalBadge: 'Universal Optimization',
      },
      compressionSummary: {
        title: 'Latest compression',
        ratio: (percentage) => `${percentage}% smaller`,
        notSmaller: 'Not smaller than the original',
        saved: (size) => `${size} saved`,
        original: 'Original',
        result: 'Compressed',
        duration: (seconds) => `Completed in ${seconds}s`,
        download: 'Download again',
        clear: 'Clear summary',
      },
      statusDialog: {
        processingTitle: 'Processing locally',
        successTitle: 'Your files are ready',
        successDescription: 'Downloads start automatically. You can download them again.',
        resultsLabel: 'Latest result',
        filesProcessedLabel: (n) => `${n} ${oneOther(n, 'file processed', 'files processed')}`,
        progress: {
          page: (c, t) => `Page ${c} of ${t}`,
          part: (c, t) => `Part ${c} of ${t}`,
          file: (c, t) => `File ${c} of ${t}`,
          saving: (current, total) => `Saving ${current} of ${total}…`,
        },
        downloadAgainLabel: 'Download again',
        errorTitle: 'Processing failed',
        errorDescription: "We couldn't finish this operation. Check the files and try again.",
        partialTitle: 'Some files could not be processed',
        partialDescription: (done, total, retry) =>
          `Processed: ${done} of ${total}.${retry ? ' Retrying processes only the files that failed.' : ''}`,
        notSaved: (failed, total) => `${failed} of ${total} ${oneOther(total, 'file', 'files')} could not be saved.`,
        pendingSaves: (n) => `${n} ${oneOther(n, 'file', 'files')} still being saved…`,
        leavePending: (n) => `${n} ${oneOther(n, 'file is', 'files are')} still being saved. Leave anyway?`,
        leaveRunning: 'A run is still in progress. Leave anyway?',
        leaveDetail: 'If you leave, the work under way is finished and saved first; the page changes once it is.',
        stayLabel: 'Stay',
        leaveLabel: 'Leave',
        leavingWhenSaved: (n) =>
          n > 0 ? `Leaving once everything is saved: ${n} ${oneOther(n, 'file', 'files')} to go…` : 'Leaving once the run in progress ends…',
        leaveNowLabel: 'Leave now',
        leaveNowLoses: (n) =>
          n > 0 ? `Leaving now loses ${n} ${oneOther(n, 'file', 'files')} not yet saved.` : 'Leaving now loses the run in progress.',
        retryLabel: 'Retry',
        cancelLabel: 'Cancel',
        cancellingLabel: 'Cancelling…',
        cancelledTitle: (saved, total) => `Cancelled: ${saved} of ${total} saved`,
        cancelledNothing: 'Cancelled: nothing was saved',
        showProgressLabel: 'Show progress',
        closeLabel: 'Close',
        sharePrompt: {
          dialogMessage:
            'Orvane PDF is completely free and respects your privacy. Help us keep it that way by sharing it with a colleague.',
          shareText:
            "I just used Orvane PDF to manage my PDFs. It's a free, fast, and completely private toolkit to split, compress, merge, and convert PDFs directly in the browser. Perfect for sensitive documents!",
          actionLabel: 'Share',
          copiedLabel: 'Copied!',
        },
      },
      compressionTotal: {
        title: 'Total Savings (all files)',
        savings: (size) => `${size} saved in total`,
        count: (files) => `${files} files optimized`,
      },
    },
    fileList: {
      moveUp: 'Move up',
      moveDown: 'Move down',
      remove: 'Remove',
      pasting: 'Pasting…',
      selected: 'Selected',
      pagesLabel: (n) => `${n} ${pages(n)}`,
    },
    pageSelector: {
      loading: 'Loading PDF pages...',
      error: 'The PDF information could not be loaded',
      summary: (count, selected) => `${count} pages detected — ${selected} selected`,
      selectAll: 'Select all',
      deselectAll: 'Deselect all',
      pageLabel: (page) => `Page ${page}`,
      extraPages: (shown, count) =>
        `Showing ${shown} of ${count} pages. To extract additional pages, enter their numbers below.`,
      manualLabel: 'Enter extra page numbers (e.g. 21, 25-30, 42)',
      manualPlaceholder: '21, 25-30, 42',
    },
    pageOrderer: {
      loading: 'Loading PDF pages...',
      error: 'The PDF information could not be loaded',
      limitReached: (count) =>
        `This PDF has ${count} pages. For performance reasons you can reorder up to 120 pages at a time.`,
      limitHint: 'Split the PDF into smaller chunks first and then reorder each part.',
      summary: (count) => `${count} pages ready to reorder`,
      reset: 'Restore original order',
      pageLabel: (page) => `Page ${page}`,
      originalLabel: (page) => `Original: Page ${page}`,
      instructions: 'Drag the pages or use the arrow buttons. When you are done, click "Save new order" to apply the changes.',
    },
    processingOptions: {
      compress: {
        title: 'Compression',
        level: 'Level',
        levels: { low: 'Low', medium: 'Medium', high: 'High' },
        removeMetadata: 'Remove metadata',
        removeMetadataHint: 'Deletes hidden details like author, subject, and edit history.',
        stripAnnotations: 'Strip annotations and comments',
        stripAnnotationsHint: 'Removes notes, form fields, signatures, and document actions.',
        downscaleImages: 'Downscale embedded images',
        downscaleHint: 'Best for scanned documents and photo-heavy PDFs. Keeps text crisp while shrinking photos.',
        advancedTitle: 'Advanced cleanup',
        advancedDescription: 'Keep it simple, or enable only the extras you need.',
        activeLabel: 'Enabled:',
      },
      merge: {
        title: 'Merge',
        pageDivider: 'Blank page between documents',
        metadataTitle: 'Merged document title (optional)',
        metadataAuthor: 'Merged document author (optional)',
        metadataHint: 'Set custom metadata for the merged PDF. Leave blank to keep defaults.',
      },
      split: {
        title: 'Split',
        pagesPerFile: 'Pages per file',
        pagesPerFileHint: 'We will create a new PDF after every N pages.',
      },
      extract: {
        title: 'Extract',
        preserveMetadata: 'Preserve original metadata',
        preserveMetadataHint: 'Keeps title, author, and other document details in the extracted file.',
      },
      crop: {
        title: 'Crop',
        hint: 'Select the pages to crop and define how many points to trim from each side.',
        marginsTitle: 'Margins',
        marginLabels: {
          top: 'Top margin (pts)',
          right: 'Right margin (pts)',
          bottom: 'Bottom margin (pts)',
          left: 'Left margin (pts)',
        },
        marginHint: '72 pts equals roughly 1 inch. Use small values first to avoid trimming content.',
        preserveMetadata: 'Preserve original metadata',
        preserveMetadataHint: 'Keeps title, author, and other document details in the cropped file.',
        manual: {
          title: 'Manual crop selection',
          hint: 'Drag on the preview to define the visible area. We convert the selection into the same margin values used by the current crop flow.',
          loading: 'Loading crop preview...',
          error: 'The crop preview could not be loaded.',
          reset: 'Reset selection',
          pagePreview: (page) => `Preview page ${page}`,
        },
      },
      rotate: {
        title: 'Rotate',
        hint: 'Choose the direction and then mark the pages you want to rotate.',
        rotateRight90: 'Rotate right 90 degrees',
        rotate180: 'Rotate 180 degrees',
        rotateLeft90: 'Rotate left 90 degrees',
      },
      reorder: { title: 'Reorder', hint: 'Drag thumbnails to change the order.' },
      pdfToImages: {
        title: 'Image export',
        formatLabel: 'Image format',
        formatHint: 'Choose PNG for lossless quality or JPEG for smaller file sizes.',
        pngLabel: 'PNG (lossless)',
        jpegLabel: 'JPEG (smaller file)',
        qualityLabel: 'JPEG quality',
        qualityHint: 'Higher quality preserves more detail at the cost of bigger images.',
        dpiLabel: 'Render DPI',
        dpiHint: 'Higher DPI increases sharpness and file size. 144 DPI fits slides and screens.',
        dpiPresets: { screen: '72 DPI · Screen', balanced: '144 DPI · Balanced', print: '300 DPI · Print' },
        zipLabel: 'Bundle images in a ZIP',
        zipHint: 'Download a single archive instead of triggering one file per page.',
        baseNameLabel: 'Base filename',
        baseNamePlaceholder: 'orvane_pages',
        baseNameHint: 'We use this as the prefix for exported files. Leave blank to reuse the PDF name.',
      },
      imagesToPdf: {
        title: 'Layout',
        layoutTitle: 'Page layout',
        fitLabel: 'Image fit',
        fitOptions: { contain: 'Contain (show entire image)', cover: 'Cover (fill page)' },
        sizeLabel: 'Page size',
        sizeOptions: { auto: 'Auto (match image)', a4: 'A4', letter: 'Letter' },
        orientationLabel: 'Orientation',
        orientationOptions: { auto: 'Auto', portrait: 'Portrait', landscape: 'Landscape' },
        marginLabel: 'Margins (pts)',
        marginHint: 'Adds white space around the image. 72 pts ≈ 1 inch.',
        backgroundLabel: 'Background colour',
        backgroundHint: 'Applied behind images and anywhere the page remains uncovered.',
        autoSizeHint: 'With page size Auto each page takes the size of its image, so margins, orientation and fit do not apply.',
      },
    },
    cookieBanner: {
      message: 'We use only essential storage to remember your preferences. Your files never leave your device.',
      accept: 'Accept',
      decline: 'Decline',
    },
  },
  pages: {
    faq: {
      title: 'Frequently Asked Questions',
      intro: 'Answers to the most common Orvane PDF questions',
      cta: {
        title: 'Try Orvane PDF now',
        description: 'Merge, compress, split, extract, rotate, and reorder PDFs with full privacy. No sign-ups, no uploads.',
        ctaLabel: 'Go to the toolkit',
      },
    },
  },
  faqs: {
    common: [
      {
        question: 'How does Orvane PDF work without uploading my documents to servers?',
        answer:
          'Every operation runs inside your browser or the desktop app on your own computer. Your files are read into memory, processed there and handed back to you as downloads, so they never travel to a server.',
      },
      {
        question: 'Is Orvane PDF safe for confidential documents?',
        answer:
          'Yes. Because nothing is uploaded, contracts, medical records or payslips stay on your device the whole time. Closing the page clears the files from memory.',
      },
      {
        question: 'Is there a limit to the size or number of PDFs I can process?',
        answer:
          'There are no fixed limits or quotas. The practical limit is your device’s memory: very large documents take longer and may need more RAM, but nothing is ever blocked by a plan or a counter.',
      },
      {
        question: 'Does Orvane PDF work on mobile devices?',
        answer:
          'Yes. The tools run in modern mobile browsers on phones and tablets. Large files are processed faster on a computer, but every operation is available on mobile too.',
      },
    ],
    regional: [
      {
        question: 'Does Orvane PDF help me comply with data protection rules?',
        answer:
          'Since your documents are never uploaded or stored by us, no third party processes their contents. That makes it easier to handle personal data in line with data protection laws such as the GDPR.',
      },
      {
        question: 'Can I use Orvane PDF for official forms or invoices?',
        answer:
          'Yes. You can merge supporting documents, compress files to meet portal size limits or extract the pages an authority asks for, all without sharing sensitive information with an online service.',
      },
      {
        question: 'Will compression affect the legal validity of my documents?',
        answer:
          'Compression changes how images are stored, not the text you see. Digitally signed PDFs, however, lose their signature’s validity when modified, so compress signed documents only if the signature is no longer needed.',
      },
    ],
    tech: [
      {
        question: 'What technology powers Orvane PDF?',
        answer:
          'Orvane PDF is built on open web technologies: pdf-lib edits and saves documents, PDF.js renders pages and thumbnails, and the heavy work runs in a background worker so the interface stays responsive.',
      },
      {
        question: 'Do interactive elements get lost when I compress a PDF?',
        answer:
          'Only if you ask for it. Links, form fields and comments are kept by default; the “Strip annotations and comments” option removes them when you want the smallest, flattest file.',
      },
      {
        question: 'Which browsers are compatible with Orvane PDF?',
        answer:
          'Current versions of Chrome, Edge, Firefox and Safari on desktop and mobile are supported. The desktop app includes everything it needs and works without a separate browser.',
      },
      {
        question: 'Can I convert a PDF to other formats?',
        answer:
          'You can export every page of a PDF as a PNG or JPEG image, one file per page or bundled in a ZIP archive, and you can build a PDF from JPG, PNG and other images.',
      },
    ],
  },
  operations,
  landing: {
    navbar: { tools: 'Tools', whyPrivate: 'Why Private', comparison: 'Comparison', openStudio: 'Open Studio' },
    footer: { coreUtilities: 'Core Utilities', conversion: 'Conversion' },
    canvas: { addFiles: 'Add Files', activeQueue: 'Active Workspace Queue' },
    sidebar: {
      documents: 'Documents',
      totalPages: 'Total Pages',
      size: 'Size',
      processingLabel: 'Processing documents...',
    },
  },
});
