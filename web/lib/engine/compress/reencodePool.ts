// Re-encoding images on helper workers. The engine worker's own thread would
// otherwise decode, read back, average and encode every image in turn; here up
// to HELPERS images are worked on at once, each on a thread of its own. Where
// workers cannot be started (Node, a page without them) or a helper fails to
// start, images are re-encoded on the calling thread as before.
import { platformJpegCodec, reencodeAsJpeg, type JpegCodec, type RawImageLayout, type ReencodedImage } from './codec';

/** One image for a helper: the bytes are transferred. */
export interface ReencodeTask {
  id: number;
  bytes: Uint8Array;
  targetDpi: number;
  quality: number;
  layout?: RawImageLayout;
}

export interface ReencodeReply {
  id: number;
  result?: ReencodedImage | null;
  error?: string;
}

/** Re-encodes one image: what `reencodeAsJpeg` answers, wherever it runs. */
export type Reencoder = (bytes: Uint8Array, targetDpi: number, quality: number, layout?: RawImageLayout) => Promise<ReencodedImage | null>;

/**
 * Helper workers at most; each holds at most one image at a time. Two threads
 * are left to the engine worker and the page: 5 on 8 cores, 2 on 4, 3 where
 * the count is not known.
 */
export const HELPERS = helperCount(typeof navigator === 'undefined' ? undefined : navigator.hardwareConcurrency);

export function helperCount(cores: number | undefined): number {
  if (!cores || !Number.isFinite(cores)) return 3;
  return Math.min(5, Math.max(1, Math.floor(cores) - 2));
}
/** Helpers idle this long are stopped (their memory is given back). */
const IDLE_MS = 15_000;

interface Helper {
  worker: Worker;
  busy: boolean;
}

interface Pending {
  task: ReencodeTask;
  transfer: Transferable[];
  resolve: (result: ReencodedImage | null) => void;
  reject: (error: Error) => void;
  helper?: Helper;
}

const helpers: Helper[] = [];
const waiting: Pending[] = [];
const running = new Map<number, Pending>();
let nextId = 1;
let idleTimer: ReturnType<typeof setTimeout> | undefined;
/** Set once a helper could not be started or failed: everything runs on the calling thread from then on. */
let broken = false;

function startHelper(): Helper | null {
  try {
    const worker = new Worker(new URL('./reencode.worker.ts', import.meta.url));
    const helper: Helper = { worker, busy: false };
    worker.onmessage = (event: MessageEvent<ReencodeReply>) => finish(helper, event.data);
    worker.onerror = (event) => {
      event.preventDefault?.();
      fail(helper);
    };
    helpers.push(helper);
    return helper;
  } catch {
    broken = true;
    return null;
  }
}

function finish(helper: Helper, reply: ReencodeReply): void {
  const pending = running.get(reply.id);
  helper.busy = false;
  if (pending) {
    running.delete(reply.id);
    if (reply.error !== undefined) pending.reject(new Error(reply.error));
    else pending.resolve(reply.result ?? null);
  }
  dispatch();
}

/** A helper that failed: it is stopped, its image is done on the calling thread, and no helper is used again. */
function fail(helper: Helper): void {
  broken = true;
  helper.worker.terminate();
  helpers.splice(helpers.indexOf(helper), 1);
  for (const [id, pending] of running) {
    if (pending.helper !== helper) continue;
    running.delete(id);
    const { bytes, targetDpi, quality, layout } = pending.task;
    reencodeAsJpeg(bytes, targetDpi, quality, layout, platformJpegCodec()).then(pending.resolve, pending.reject);
  }
  while (waiting.length > 0) {
    const pending = waiting.shift()!;
    const { bytes, targetDpi, quality, layout } = pending.task;
    reencodeAsJpeg(bytes, targetDpi, quality, layout, platformJpegCodec()).then(pending.resolve, pending.reject);
  }
}

function dispatch(): void {
  if (idleTimer !== undefined) clearTimeout(idleTimer);
  while (waiting.length > 0) {
    const helper = helpers.find((h) => !h.busy) ?? (helpers.length < HELPERS ? startHelper() : null);
    if (!helper) break;
    const pending = waiting.shift()!;
    helper.busy = true;
    pending.helper = helper;
    running.set(pending.task.id, pending);
    helper.worker.postMessage(pending.task, pending.transfer);
  }
  if (waiting.length === 0 && running.size === 0) idleTimer = setTimeout(stopHelpers, IDLE_MS);
}

function stopHelpers(): void {
  idleTimer = undefined;
  if (running.size > 0) return;
  for (const helper of helpers.splice(0)) helper.worker.terminate();
}

const onHelpers: Reencoder = (bytes, targetDpi, quality, layout) => {
  if (broken) return reencodeAsJpeg(bytes, targetDpi, quality, layout, platformJpegCodec());
  // A copy is handed over: the caller's bytes (often a stream's stored data) stay usable.
  const own = bytes.slice();
  return new Promise((resolve, reject) => {
    const task: ReencodeTask = { id: nextId++, bytes: own, targetDpi, quality, layout };
    waiting.push({ task, transfer: [own.buffer as ArrayBuffer], resolve, reject });
    dispatch();
  });
};

/**
 * The re-encoder for one run: helper workers for the platform's own codec
 * where workers exist, the given codec on this thread otherwise (tests hand
 * in their own codec).
 */
export function reencoderFor(codec: JpegCodec | null, platform: boolean): Reencoder {
  if (platform && codec && !broken && typeof Worker !== 'undefined' && typeof OffscreenCanvas !== 'undefined') return onHelpers;
  return (bytes, targetDpi, quality, layout) => reencodeAsJpeg(bytes, targetDpi, quality, layout, codec);
}
