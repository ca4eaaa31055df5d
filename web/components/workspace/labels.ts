import type { OperationMode, PdfProblem } from '@/lib/engine/types';
import type { MessageCatalog, PdfProcessorMessages } from '@/lib/i18n/catalogs/types';

/** The mark of a PDF the engine cannot work on, as the queue, its page panel and the run's result show it. */
export function problemText(errors: PdfProcessorMessages['errors'], problem: PdfProblem): string {
  return problem === 'encrypted' ? errors.encryptedFile : errors.damagedFile;
}

/** The mark of a PDF with pages that cannot be read in full; `copied` for the run's result. */
export function damagedPagesText(errors: PdfProcessorMessages['errors'], pages: readonly number[], copied = false): string {
  return (copied ? errors.damagedPagesCopied : errors.damagedPages)(pages.join(', '));
}

/** The run button's text for a mode, the picked page count and the queue length. */
export function executeButtonLabel(catalog: MessageCatalog, mode: OperationMode, pickedPages: number, fileCount: number): string {
  const buttons = catalog.components.pdfProcessor.processButton;
  switch (mode) {
    case 'extract':
      return buttons.extract(pickedPages);
    case 'crop':
      return buttons.crop(pickedPages);
    case 'rotate':
      return buttons.rotate(pickedPages);
    case 'reorder':
      return buttons.reorder;
    case 'pdfToImages':
      if (buttons.pdfToImages) return fileCount <= 1 ? buttons.pdfToImages.single : buttons.pdfToImages.multiple(fileCount);
      break;
    case 'imagesToPdf':
      if (buttons.imagesToPdf) return fileCount <= 1 ? buttons.imagesToPdf.single : buttons.imagesToPdf.multiple(fileCount);
      break;
  }
  if (fileCount === 0) return catalog.components.footer.operations[mode] ?? buttons.idleSingle;
  return fileCount === 1 ? buttons.idleSingle : buttons.idleMultiple(fileCount);
}

/** Size text of the queue and the inspector: megabytes with two decimals. */
export function formatQueueSize(bytes: number): string {
  if (bytes < 1024) return `${bytes} B`;
  if (bytes < 1024 * 1024) return `${(bytes / 1024).toFixed(1)} KB`;
  return `${(bytes / (1024 * 1024)).toFixed(2)} MB`;
}
