// How failures reach the user: a plain reason they can act on, naming the file
// it concerns. Texts of the PDF library, the renderer or the JavaScript engine
// ("Cannot read properties of undefined", "Failed to parse PDF document (line:…)",
// "No password given", "Maximum call stack size exceeded") never reach the user;
// the operation's console line keeps them.
import type { EngineInput } from './types';

/** A failure whose message is already a plain reason for the user. */
export class PlainError extends Error {
  constructor(message: string, options?: { cause?: unknown }) {
    super(message, options);
    this.name = 'PlainError';
  }
}

/** A plain failure whose message already names the file it concerns. */
export class NamedFailure extends PlainError {
  constructor(message: string, options?: { cause?: unknown }) {
    super(message, options);
    this.name = 'NamedFailure';
  }
}

export const DAMAGED_PDF_REASON = 'the file is damaged or is not a PDF';
export const PASSWORD_REASON = 'the PDF is password-protected';
export const UNREADABLE_IMAGE_REASON = 'the image is damaged or its format cannot be read';

/** Image formats a file's name or type may claim, as the user knows them. */
export type ClaimedImageFormat = 'PNG' | 'JPEG' | 'TIFF';

/** Cause for a file named or typed as an image format whose bytes do not start as that format does. */
export const notImageFormatReason = (format: ClaimedImageFormat): string => `the file is not a ${format} image`;
export const OUT_OF_MEMORY_REASON = 'there was not enough memory to process the file';
/** The failure prefixes of the two conversions (the other operations keep theirs beside their code). */
export const PDF_TO_IMAGES_PREFIX = 'Failed to convert PDF to images: ';
export const IMAGES_TO_PDF_PREFIX = 'Failed to convert images to PDF: ';
export const PAGE_TREE_LOOP_REASON = 'the file is damaged: its page tree loops back on itself';

/** The largest input the engine takes (512 MiB); larger files are refused before they are read. */
export const MAX_INPUT_BYTES = 512 * 1024 * 1024;

/** "512 MB": a byte limit as users read it. */
export function formatLimit(bytes: number): string {
  const mb = bytes / (1024 * 1024);
  return mb >= 1024 ? `${Math.round((mb / 1024) * 10) / 10} GB` : `${Math.round(mb)} MB`;
}

/** The text of a thrown value: an error's message, or its text form. */
export function rawMessage(error: unknown): string {
  if (error instanceof Error) return error.message;
  if (error && typeof error === 'object' && typeof (error as { message?: unknown }).message === 'string') {
    return (error as { message: string }).message;
  }
  return String(error);
}

const PASSWORD_TEXT = /password/i;
const MEMORY_TEXT = /allocation failed|out of memory/i;

/**
 * The plain reason for a failure: a PlainError's own message; otherwise a
 * reason chosen from the raw text, for a PDF or for an image input.
 */
export function plainReason(error: unknown, kind: 'pdf' | 'image' = 'pdf'): string {
  if (error instanceof PlainError) return error.message;
  const name = error instanceof Error ? error.name : '';
  const text = rawMessage(error);
  if (name === 'PasswordException' || PASSWORD_TEXT.test(text)) return PASSWORD_REASON;
  if (MEMORY_TEXT.test(text) && !/call stack/i.test(text)) return OUT_OF_MEMORY_REASON;
  return kind === 'image' ? UNREADABLE_IMAGE_REASON : DAMAGED_PDF_REASON;
}

/** The file name of an input: a file object's name; undefined for raw bytes or a nameless blob. */
export function inputName(input: EngineInput | null | undefined): string | undefined {
  const name = (input as Partial<File> | null | undefined)?.name;
  return typeof name === 'string' && name !== '' ? name : undefined;
}

/**
 * The failure of one input, as "name: reason" (the reason alone when the input
 * has no name). A failure that already names its file is kept as it is.
 */
export function describeFailure(error: unknown, input?: EngineInput | null, kind: 'pdf' | 'image' = 'pdf'): string {
  if (error instanceof NamedFailure) return error.message;
  const reason = plainReason(error, kind);
  const name = inputName(input);
  return name ? `${name}: ${reason}` : reason;
}

/** A NamedFailure for one of several inputs: its name, or "file n" for nameless bytes. */
export function failureOfInput(error: unknown, input: EngineInput, position: number, kind: 'pdf' | 'image' = 'pdf'): NamedFailure {
  if (error instanceof NamedFailure) return error;
  const name = inputName(input) ?? `file ${position + 1}`;
  return new NamedFailure(`${name}: ${plainReason(error, kind)}`, { cause: error });
}

/** Refuses an input above MAX_INPUT_BYTES before it is read, naming the file and the limit. */
export function checkInputSize(input: EngineInput, limit = MAX_INPUT_BYTES): void {
  const size =
    input instanceof ArrayBuffer
      ? input.byteLength
      : ArrayBuffer.isView(input)
        ? input.byteLength
        : typeof (input as Blob | null)?.size === 'number'
          ? (input as Blob).size
          : 0;
  if (size > limit) {
    throw new PlainError(`the file is larger than the ${formatLimit(limit)} limit for one file`);
  }
}
