// Records that cross the engine's border: between the workspace and the facade,
// and between the facade and the engine worker.

/** The nine operations the workspace offers. */
export type OperationMode =
  | 'merge'
  | 'compress'
  | 'split'
  | 'extract'
  | 'crop'
  | 'rotate'
  | 'reorder'
  | 'pdfToImages'
  | 'imagesToPdf';

export const OPERATION_MODES: readonly OperationMode[] = [
  'merge',
  'compress',
  'split',
  'extract',
  'crop',
  'rotate',
  'reorder',
  'pdfToImages',
  'imagesToPdf',
];

/** What the engine worker accepts: the operations plus page counting, inspection and thumbnails. */
export type WorkerMode = OperationMode | 'pageCount' | 'inspect' | 'thumbnail';

/** Why the engine cannot work on a PDF: encrypted, or damaged (or no PDF at all). */
export type PdfProblem = 'encrypted' | 'damaged';

/** A queued PDF as the engine sees it before any run. */
export interface PdfInspection {
  pageCount: number;
  problem?: PdfProblem;
  /** 1-based pages whose content cannot be read in full (they are copied as they are); absent when none. */
  damagedPages?: number[];
}

/**
 * One input of an engine function: a browser file object (what the workspace
 * passes; any blob works) or raw bytes. A file's bytes are read by the engine.
 */
export type EngineInput = File | Blob | Uint8Array | ArrayBuffer;

/** Document information written into a result; empty texts are not written. */
export interface DocumentMetadata {
  title?: string;
  author?: string;
  subject?: string;
  keywords?: string;
}

/** Margins in points, measured on the page as displayed (after its rotation). */
export interface CropMargins {
  top?: number;
  right?: number;
  bottom?: number;
  left?: number;
}

export type CompressionLevel = 'low' | 'medium' | 'high';
export type ImageOutputFormat = 'png' | 'jpeg';
export type ImageFit = 'contain' | 'cover';
export type PageSizeOption = 'auto' | 'a4' | 'letter';
export type PageOrientation = 'auto' | 'portrait' | 'landscape';

/**
 * The flat options record of one run. Every key is optional; the engine reads
 * only the keys of the mode that runs and applies its own default to an absent key.
 */
export interface OperationOptions {
  // merge
  addPageDividers?: boolean;
  // merge, crop, rotate
  metadata?: DocumentMetadata;
  // compress
  compressionLevel?: CompressionLevel | '';
  preserveMetadata?: boolean;
  stripAnnotations?: boolean;
  downscaleImages?: boolean;
  downscaleImagesDpi?: number;
  imageQuality?: number;
  // split
  pagesPerFile?: number;
  // page lists (1-based)
  pagesToExtract?: number[];
  pageOrder?: number[];
  pagesToCrop?: number[];
  pagesToRotate?: number[];
  // crop
  cropMargins?: CropMargins;
  // rotate
  rotationDegrees?: number;
  // pdfToImages
  imageRenderDpi?: number;
  imageOutputFormat?: ImageOutputFormat | string;
  imageOutputQuality?: number;
  bundleAsZip?: boolean;
  imageBaseName?: string;
  // imagesToPdf
  imageFit?: ImageFit | string;
  pageSize?: PageSizeOption | string;
  pageOrientation?: PageOrientation | string;
  pageMarginPoints?: number;
  backgroundColor?: string;
}

export interface CompressionResult {
  /** The bytes of the compressed document. */
  data: Uint8Array;
  originalSize: number;
  processedSize: number;
  /** processedSize / originalSize; above 1 when the result grew. */
  compressionRatio: number;
  processingTimeMs: number;
  /** Images stored with FlateDecode that now hold JPEG data. */
  universalOptimizedCount: number;
  /** Images that were left as stored for a reason worth telling; absent when none. */
  imagesLeft?: LeftImages[];
  /** True when the output is not smaller than the input (it is answered all the same). */
  notSmaller?: boolean;
}

/**
 * Why an image was left as stored: a CMYK image with its own colour profile,
 * CMYK JPEG data, or an image past the re-encoder's size limit.
 */
export type LeftImageReason = 'cmykProfile' | 'cmykJpeg' | 'tooLarge';

export interface LeftImages {
  reason: LeftImageReason;
  count: number;
}

export interface ExportedImage {
  name: string;
  blob: Blob;
}

/** A page the export could not draw in full; it is exported as far as it could be drawn. */
export interface FailedPage {
  page: number;
  /** "page 2 could not be drawn" */
  message: string;
}

export type ImageExportResult = (
  | {
      kind: 'zip';
      blob: Blob;
      imageCount: number;
      format: string;
      suggestedName: string;
    }
  | {
      kind: 'files';
      files: ExportedImage[];
      imageCount: number;
      format: string;
    }
) & {
  /** Pages that could not be drawn in full, in page order (the engine always sets it; empty when every page was). */
  failedPages?: FailedPage[];
};

/** An input image left out of a PDF that was still made from the others. */
export interface FailedImage {
  /** Its position in the inputs, from 0. */
  index: number;
  /** Its file name; empty for raw bytes. */
  name: string;
  /** Why, in plain words: "this image format cannot be read". */
  reason: string;
}

/** What the engine's images to PDF answers: the PDF and the images it had to leave out. */
export interface ImagesToPdfResult {
  data: Uint8Array;
  failedImages: FailedImage[];
}

/** What the facade answers for images to PDF. */
export interface ImagesToPdfOutput {
  blob: Blob;
  failedImages: FailedImage[];
}

/** What the engine worker answers per mode, before the facade converts it (a thumbnail is a data URL). */
export type WorkerResult =
  | Uint8Array
  | Uint8Array[]
  | CompressionResult
  | ImageExportResult
  | ImagesToPdfResult
  | PdfInspection
  | number
  | string;

/** What the facade answers per mode. */
export type ProcessResult = Blob | Blob[] | CompressionResult | ImageExportResult | ImagesToPdfOutput;

export interface WorkerRequest {
  /** A fresh random UUID. */
  id: string;
  mode: WorkerMode;
  files: EngineInput[];
  options: OperationOptions;
  /** thumbnail only: the 1-based page and the width in pixels. */
  thumbnail?: { page: number; width: number };
  /** split only: send the parts in WorkerPartsMessages as they are made; the answer then holds none. */
  streamParts?: boolean;
}

export type WorkerResponse =
  | { id: string; success: true; result: WorkerResult }
  | { id: string; success: false; error: string; cancelled?: true };

/** Sent to the worker: stop request `id` at its next pause and answer it as cancelled. */
export interface WorkerCancelMessage {
  id: string;
  cancel: true;
}

/** What a long operation has reached: item `current` of `total` (both from 1). */
export interface EngineProgress {
  /** page (rendering), part (split) or file (merge, images to PDF). */
  unit: 'page' | 'part' | 'file';
  current: number;
  total: number;
}

export type ProgressCallback = (progress: EngineProgress) => void;

/** Sent by the worker, any number of times, before a request's one WorkerResponse. */
export interface WorkerProgressMessage {
  id: string;
  progress: EngineProgress;
}

/**
 * Sent by the worker for a split asked with streamParts, before its answer:
 * parts in order, the first of them the part at 0-based index `from`. A worker
 * that starts the request again sends them again from 0.
 */
export interface WorkerPartsMessage {
  id: string;
  from: number;
  parts: Uint8Array[];
}

export type WorkerMessage = WorkerResponse | WorkerProgressMessage | WorkerPartsMessage;

/** A page's size in points as displayed (its rotation applied). */
export interface PageSize {
  width: number;
  height: number;
}
