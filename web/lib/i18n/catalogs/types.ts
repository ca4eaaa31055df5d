// The shape every locale's message catalogue has. A value is a text, a list, or a
// formatter: a function of positional arguments that returns the finished text and
// picks its own word order and singular/plural forms.
import type { Locale } from '../config';
import type { OperationMode } from '../routes';

export type ByOperation<T> = Record<OperationMode, T>;

export interface FaqEntry {
  question: string;
  answer: string;
}

/** `regional` in every locale but Spanish; Spanish has `spain` and `latam` instead. */
export type FaqLists =
  | { common: FaqEntry[]; regional: FaqEntry[]; tech: FaqEntry[] }
  | { common: FaqEntry[]; spain: FaqEntry[]; latam: FaqEntry[]; tech: FaqEntry[] };

export interface OperationContent {
  key: OperationMode;
  mode: OperationMode;
  meta: {
    title: string;
    description: string;
    keywords: string[];
    ogTitle: string;
    ogDescription: string;
    ogImageAlt: string;
  };
  hero: { description: string };
  howTo: { title: string; steps: [string, string, string] };
}

export interface CatalogRoutes {
  home: string;
  faq: string;
  support: string;
  operations: ByOperation<string>;
}

export interface SiteMetadata {
  title: string;
  description: string;
  keywords: string[];
  canonical: string;
  openGraph: {
    title: string;
    description: string;
    url: string;
    locale: string;
    type: string;
    imageUrl: string;
    imageAlt: string;
  };
}

export interface FaqMetadata {
  title: string;
  description: string;
  keywords: string[];
  canonical: string;
}

/** Counts arrive as whole numbers; percentages, seconds and sizes as already formatted texts. */
export interface PdfProcessorMessages {
  modes: ByOperation<{ label: string }>;
  upload: { clearAll: string };
  downloadNames: ByOperation<string>;
  processButton: {
    idleSingle: string;
    idleMultiple: (files: number) => string;
    extract: (pages: number) => string;
    crop: (pages: number) => string;
    rotate: (pages: number) => string;
    reorder: string;
    pdfToImages: { single: string; multiple: (files: number) => string };
    imagesToPdf: { single: string; multiple: (images: number) => string };
  };
  statusMessages: {
    info: (operationName: string) => string;
    merged: string;
    reordered: string;
    split: (files: number) => string;
    extracted: (pages: number) => string;
    cropped: (pages: number) => string;
    rotated: (pages: number) => string;
    pdfToImages: (images: number, format: string, packed: boolean) => string;
    imagesToPdf: (images: number) => string;
  };
  errors: {
    noFiles: string;
    mergeRequiresTwo: string;
    noPagesSelected: string;
    invalidFile: string;
    unknown: string;
    modeNotSupported: string;
    /** Marks of a queued PDF the engine cannot work on, in the queue, its page panel and the run's result. */
    encryptedFile: string;
    damagedFile: string;
    /** The mark of a queued PDF with pages that cannot be read in full: "2" or "2, 5" (plural when a list). */
    damagedPages: (pages: string) => string;
    /** The run's line for such pages carried into an output. */
    damagedPagesCopied: (pages: string) => string;
  };
  /** The engine's own failure texts, as the user reads them: "Failed to …" and the plain reasons. */
  engineMessages: {
    operations: Record<'merge' | 'split' | 'extract' | 'reorder' | 'rotate' | 'crop' | 'compress' | 'pdfToImages' | 'imagesToPdf', string>;
    reasons: {
      damaged: string;
      password: string;
      unreadableImage: string;
      outOfMemory: string;
      pageTreeLoop: string;
      engineStopped: string;
      noValidPages: string;
      pageNotDrawn: (page: number) => string;
      tooLarge: (limit: string) => string;
      /** A file named or typed as an image format (PNG, JPEG, TIFF) whose bytes are not that format. */
      notImageFormat: (format: string) => string;
    };
  };
  labels: {
    pagesToExtract: string;
    pagesToCrop: string;
    pagesToRotate: string;
    reorderPages: string;
  };
  compressionPreview: {
    title: string;
    description: string;
    running: string;
    /** A preview queued behind the ones that compute. */
    waiting: string;
    readyLabel: string;
    ratio: (percentage: string) => string;
    /** Shown instead of the ratio when the output is not smaller than the input. */
    notSmaller: string;
    saved: (size: string) => string;
    time: (seconds: string) => string;
    original: string;
    result: string;
    notice: string;
    error: string;
    retry: string;
    universalBadge: string;
  };
  compressionSummary: {
    title: string;
    ratio: (percentage: string) => string;
    /** Shown instead of the ratio when the output is not smaller than the input. */
    notSmaller: string;
    saved: (size: string) => string;
    original: string;
    result: string;
    duration: (seconds: string) => string;
    download: string;
    clear: string;
  };
  statusDialog: {
    processingTitle: string;
    successTitle: string;
    successDescription: string;
    resultsLabel: string;
    filesProcessedLabel: (files: number) => string;
    /** Where a long run is: item `current` of `total`. */
    progress: {
      page: (current: number, total: number) => string;
      part: (current: number, total: number) => string;
      file: (current: number, total: number) => string;
      /** Once the outputs are made: output `current` of `total` is being saved. */
      saving: (current: number, total: number) => string;
    };
    downloadAgainLabel: string;
    errorTitle: string;
    errorDescription: string;
    /** A run that produced some outputs while other files failed. */
    partialTitle: string;
    /** With `retry`, also says that "Retry" processes only the files that failed. */
    partialDescription: (done: number, total: number, retry: boolean) => string;
    /** A run whose outputs were made but `failed` of its `total` could not be saved. */
    notSaved: (failed: number, total: number) => string;
    /** Outside the dialog: `n` files still waiting to be saved. */
    pendingSaves: (n: number) => string;
    /** Asked before leaving the page while `n` files are still waiting to be saved. */
    leavePending: (n: number) => string;
    /** Asked before leaving the page while a run is under way and no file waits yet. */
    leaveRunning: string;
    /** Below the question: what "Leave" does with the work under way. */
    leaveDetail: string;
    stayLabel: string;
    leaveLabel: string;
    /** After "Leave": the page is left once the work is done; `n` files still to save (0: the run is still computing). */
    leavingWhenSaved: (n: number) => string;
    leaveNowLabel: string;
    /** What "Leave now" loses: `n` files not yet saved (0: the run under way). */
    leaveNowLoses: (n: number) => string;
    retryLabel: string;
    /** While processing: stops the run. */
    cancelLabel: string;
    cancellingLabel: string;
    /** A cancelled run: `saved` of the `total` outputs it made were handed over. */
    cancelledTitle: (saved: number, total: number) => string;
    cancelledNothing: string;
    /** The way back to a run's progress after its dialog was closed. */
    showProgressLabel: string;
    closeLabel: string;
    sharePrompt: {
      dialogMessage: string;
      shareText: string;
      actionLabel: string;
      copiedLabel: string;
    };
  };
  compressionTotal: {
    title: string;
    savings: (size: string) => string;
    count: (files: number) => string;
  };
}

export interface ProcessingOptionsMessages {
  compress: {
    title: string;
    level: string;
    levels: { low: string; medium: string; high: string };
    removeMetadata: string;
    removeMetadataHint: string;
    stripAnnotations: string;
    stripAnnotationsHint: string;
    downscaleImages: string;
    downscaleHint: string;
    advancedTitle: string;
    advancedDescription: string;
    activeLabel: string;
  };
  merge: {
    title: string;
    pageDivider: string;
    metadataTitle: string;
    metadataAuthor: string;
    metadataHint: string;
  };
  split: { title: string; pagesPerFile: string; pagesPerFileHint: string };
  extract: { title: string; preserveMetadata: string; preserveMetadataHint: string };
  crop: {
    title: string;
    hint: string;
    marginsTitle: string;
    marginLabels: { top: string; right: string; bottom: string; left: string };
    marginHint: string;
    preserveMetadata: string;
    preserveMetadataHint: string;
    manual: {
      title: string;
      hint: string;
      loading: string;
      error: string;
      reset: string;
      pagePreview: (page: number) => string;
    };
  };
  rotate: {
    title: string;
    hint: string;
    rotateRight90: string;
    rotate180: string;
    rotateLeft90: string;
  };
  reorder: { title: string; hint: string };
  pdfToImages: {
    title: string;
    formatLabel: string;
    formatHint: string;
    pngLabel: string;
    jpegLabel: string;
    qualityLabel: string;
    qualityHint: string;
    dpiLabel: string;
    dpiHint: string;
    dpiPresets: { screen: string; balanced: string; print: string };
    zipLabel: string;
    zipHint: string;
    baseNameLabel: string;
    baseNamePlaceholder: string;
    baseNameHint: string;
  };
  imagesToPdf: {
    title: string;
    layoutTitle: string;
    fitLabel: string;
    fitOptions: { contain: string; cover: string };
    sizeLabel: string;
    sizeOptions: { auto: string; a4: string; letter: string };
    orientationLabel: string;
    orientationOptions: { auto: string; portrait: string; landscape: string };
    marginLabel: string;
    marginHint: string;
    backgroundLabel: string;
    backgroundHint: string;
    /** Shown while the page size is "auto", under the controls it disables. */
    autoSizeHint: string;
  };
}

export interface ComponentMessages {
  footer: {
    operations: ByOperation<string>;
    links: { faq: string };
  };
  notifications: {
    labels: { success: string; error: string; info: string; warning: string };
    closeLabel: string;
  };
  feedback: {
    question: string;
    thanks: string;
    whatWrong: string;
    emailSubject: string;
  };
  pdfProcessor: PdfProcessorMessages;
  fileList: {
    moveUp: string;
    moveDown: string;
    remove: string;
    pasting: string;
    selected: string;
    pagesLabel: (pages: number) => string;
  };
  pageSelector: {
    loading: string;
    error: string;
    summary: (pageCount: number, selected: number) => string;
    selectAll: string;
    deselectAll: string;
    pageLabel: (page: number) => string;
    extraPages: (shown: number, pageCount: number) => string;
    manualLabel: string;
    manualPlaceholder: string;
  };
  pageOrderer: {
    loading: string;
    error: string;
    limitReached: (pageCount: number) => string;
    limitHint: string;
    summary: (pageCount: number) => string;
    reset: string;
    pageLabel: (page: number) => string;
    originalLabel: (page: number) => string;
    instructions: string;
  };
  processingOptions: ProcessingOptionsMessages;
  cookieBanner: { message: string; accept: string; decline: string };
}

export interface MessageCatalog {
  locale: Locale;
  localeLabel: string;
  nativeName: string;
  htmlLang: string;
  hrefLang: string;
  routes: CatalogRoutes;
  metadata: {
    site: SiteMetadata;
    faq: FaqMetadata;
    operations: ByOperation<OperationContent>;
  };
  brand: { name: string };
  components: ComponentMessages;
  pages: {
    faq: {
      title: string;
      intro: string;
      cta: { title: string; description: string; ctaLabel: string };
    };
  };
  faqs: FaqLists;
  operations: ByOperation<OperationContent>;
  landing: {
    navbar: { tools: string; whyPrivate: string; comparison: string; openStudio: string };
    footer: { coreUtilities: string; conversion: string };
    canvas: { addFiles: string; activeQueue: string };
    sidebar: { documents: string; totalPages: string; size: string; processingLabel: string };
  };
}
