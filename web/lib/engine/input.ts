// Reading engine inputs. Kept free of pdf-lib so that the page's renderer (thumbnails)
// can read files without loading the document library.
import { PlainError, checkInputSize } from './failures';
import type { EngineInput } from './types';

/** True for a browser file object or any other blob (anything with arrayBuffer()). */
export function isBlobInput(input: EngineInput): input is Blob {
  return (
    typeof input === 'object' &&
    input !== null &&
    !(input instanceof ArrayBuffer) &&
    !ArrayBuffer.isView(input) &&
    typeof (input as Blob).arrayBuffer === 'function'
  );
}

/**
 * The bytes of one input: a file's bytes as read; a byte array as given (the
 * same view); a byte buffer wrapped without copying.
 */
export async function readInputBytes(input: EngineInput): Promise<Uint8Array> {
  checkInputSize(input);
  if (input instanceof Uint8Array) return input;
  if (input instanceof ArrayBuffer) return new Uint8Array(input);
  if (ArrayBuffer.isView(input)) {
    const view = input as ArrayBufferView;
    return new Uint8Array(view.buffer, view.byteOffset, view.byteLength);
  }
  if (isBlobInput(input)) return new Uint8Array(await input.arrayBuffer());
  throw new PlainError('Unsupported input: expected a file or bytes');
}
