// Byte arrays joined end to end, and big buffers let go of at once.

/** One array holding `parts` one after another. */
export function concatBytes(parts: readonly Uint8Array[]): Uint8Array {
  const out = new Uint8Array(parts.reduce((sum, part) => sum + part.length, 0));
  let at = 0;
  for (const part of parts) {
    out.set(part, at);
    at += part.length;
  }
  return out;
}

type Transferable = ArrayBuffer & { transfer?: (length?: number) => ArrayBuffer };

/**
 * Gives a buffer's memory back now instead of at the next garbage collection,
 * which may be long in coming once the page is idle: the buffer is detached
 * (moved into an empty one) and every view on it reads as empty afterwards. Only
 * for a buffer this code owns whole and will not read again, such as an input read
 * from a file once its document is written, or an output once its blob is made.
 * Where the engine cannot detach (no ArrayBuffer.prototype.transfer), nothing
 * happens and the collector frees it as before. Answers whether it was detached.
 */
export function releaseBytes(view: Uint8Array): boolean {
  const buffer = view.buffer as Transferable;
  if (typeof SharedArrayBuffer !== 'undefined' && (buffer as ArrayBufferLike) instanceof SharedArrayBuffer) return false;
  if (typeof buffer.transfer !== 'function' || buffer.byteLength === 0) return false;
  try {
    buffer.transfer(0);
    return true;
  } catch {
    return false;  // detached already, or not detachable (a WebAssembly memory)
  }
}
