// The engine reports failures in English ("Failed to compress PDF: a.pdf: the PDF
// is password-protected"); the workspace shows them in the page's language.
// Texts it does not know are shown as they are.
import {
  DAMAGED_PDF_REASON,
  IMAGES_TO_PDF_PREFIX,
  OUT_OF_MEMORY_REASON,
  PAGE_TREE_LOOP_REASON,
  PASSWORD_REASON,
  PDF_TO_IMAGES_PREFIX,
  UNREADABLE_IMAGE_REASON,
} from '@/lib/engine/failures';
import { WORKER_STOPPED_REASON } from '@/lib/engine/workerClient';
import type { PdfProcessorMessages } from '@/lib/i18n/catalogs/types';

type EngineMessages = PdfProcessorMessages['engineMessages'];

type Operation = keyof EngineMessages['operations'];

const OPERATION_PREFIXES: [string, Operation][] = [
  ['Failed to merge PDFs: ', 'merge'],
  ['Failed to split PDF: ', 'split'],
  ['Failed to extract pages: ', 'extract'],
  ['Failed to reorder pages: ', 'reorder'],
  ['Failed to rotate pages: ', 'rotate'],
  ['Failed to crop pages: ', 'crop'],
  ['Failed to compress PDF: ', 'compress'],
  [PDF_TO_IMAGES_PREFIX, 'pdfToImages'],
  [IMAGES_TO_PDF_PREFIX, 'imagesToPdf'],
];

const escape = (text: string) => text.replace(/[.*+?^${}()|[\]\\]/g, '\\$&');

/** Each known reason, matched at the end of a message (after a file name and ": ", or alone). */
function reasonRules(reasons: EngineMessages['reasons']): [RegExp, (match: RegExpExecArray) => string][] {
  const fixed: [string, string][] = [
    [DAMAGED_PDF_REASON, reasons.damaged],
    [PASSWORD_REASON, reasons.password],
    [UNREADABLE_IMAGE_REASON, reasons.unreadableImage],
    [OUT_OF_MEMORY_REASON, reasons.outOfMemory],
    [PAGE_TREE_LOOP_REASON, reasons.pageTreeLoop],
    [WORKER_STOPPED_REASON, reasons.engineStopped],
    ['No valid page numbers provided', reasons.noValidPages],
  ];
  return [
    ...fixed.map(([text, local]): [RegExp, () => string] => [new RegExp(`(?:^|: )${escape(text)}$`), () => local]),
    [/(?:^|: )page (\d+) could not be drawn$/, (m) => reasons.pageNotDrawn(Number(m[1]))],
    [/(?:^|: )the file is larger than the (.+) limit for one file$/, (m) => reasons.tooLarge(m[1])],
    [/(?:^|: )the file is not a (PNG|JPEG|TIFF) image$/, (m) => reasons.notImageFormat(m[1])],
  ];
}

function localizeReason(text: string, rules: ReturnType<typeof reasonRules>): string {
  for (const [pattern, local] of rules) {
    const match = pattern.exec(text);
    if (!match) continue;
    const start = match.index + (match[0].startsWith(': ') ? 2 : 0);
    return text.slice(0, start) + local(match);
  }
  return text;
}

/** An engine message in the page's language: its "Failed to …" and its reason, file names kept. */
export function localizeEngineMessage(message: string, texts: EngineMessages): string {
  let head = '';
  let rest = message;
  const prefix = OPERATION_PREFIXES.find(([text]) => message.startsWith(text));
  if (prefix) {
    head = `${texts.operations[prefix[1]]}: `;
    rest = message.slice(prefix[0].length);
  }
  const rules = reasonRules(texts.reasons);
  // Several inputs' failures come joined by "; ".
  return head + rest.split('; ').map((part) => localizeReason(part, rules)).join('; ');
}
