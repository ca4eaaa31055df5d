// The page's side of the engine worker: one dedicated worker, requests paired
// with their answers by id. Nothing here touches Worker until the first run.
import { PlainError } from './failures';
import { OperationCancelled } from './progress';
import type { EngineInput, OperationOptions, ProgressCallback, WorkerMessage, WorkerMode, WorkerRequest } from './types';

export interface PendingRequest {
  resolve: (value: unknown) => void;
  reject: (reason: Error) => void;
  /** Told of the request's progress messages, if the caller asked for them. */
  onProgress?: ProgressCallback;
  /** What was posted, to post again should the worker be replaced under it. */
  message?: WorkerRequest;
  /** Told of the parts a split streams, if the caller asked for them. */
  onParts?: (from: number, parts: Uint8Array[]) => void;
}

export type WorkerFactory = () => Worker;

/**
 * What a run may carry besides its inputs: the thumbnail's page and width, a
 * signal that cancels it, and for a split the listener its parts are streamed
 * to (see WorkerPartsMessage; the answer then holds none).
 */
export type RunExtras = Pick<WorkerRequest, 'thumbnail'> & { signal?: AbortSignal; onParts?: (from: number, parts: Uint8Array[]) => void };

/**
 * The worker itself failed: it could not be created or reached, or it
 * stopped. Only this kind of failure is worth a second run elsewhere; an
 * error that the engine in the worker answered is final.
 */
export class WorkerFailure extends PlainError {
  constructor(message: string, options?: { cause?: unknown }) {
    super(message, options);
    this.name = 'WorkerFailure';
  }
}

/** What the user reads when the worker stopped under a request. */
export const WORKER_STOPPED_REASON = 'the PDF engine stopped unexpectedly';

/**
 * How long a cancelled request may keep the worker busy. The worker stops a
 * request at its next pause; one that has not answered by then is stuck in a
 * long step, and the worker is replaced.
 */
export const CANCEL_GRACE_MS = 1000;

/** Creates the engine worker as a classic worker chunk, resolved against the document's base URI. */
const createEngineWorker: WorkerFactory = () =>
  new Worker(new URL('./pdfWorker.worker.ts', import.meta.url));

export class PdfWorkerClient {
  worker: Worker | null = null;
  readonly pendingRequests = new Map<string, PendingRequest>();
  /** Cancelled requests the worker has not yet let go of, with the timer that replaces it if it does not. */
  private readonly stopping = new Map<string, ReturnType<typeof setTimeout>>();
  /** Asked to let go of the worker while requests were waiting: it goes once they are answered. */
  private releaseWhenIdle = false;

  constructor(private readonly createWorker: WorkerFactory = createEngineWorker) {}

  getWorker(): Worker {
    if (!this.worker) {
      const worker = this.createWorker();
      worker.onmessage = (event: MessageEvent<WorkerMessage>) => this.handleResponse(event.data);
      worker.onerror = (event: ErrorEvent) => this.handleError(event);
      // An answer that cannot be read would leave its request waiting: treated as the worker failing.
      worker.onmessageerror = (event: MessageEvent) => this.handleError(event);
      this.worker = worker;
    }
    return this.worker;
  }

  run<T = unknown>(
    mode: WorkerMode,
    files: EngineInput[],
    options: OperationOptions = {},
    onProgress?: ProgressCallback,
    { signal, onParts, ...extra }: RunExtras = {},
  ): Promise<T> {
    if (signal?.aborted) return Promise.reject(new OperationCancelled());
    // New work wants the worker: a release asked for earlier is dropped.
    this.releaseWhenIdle = false;
    let worker: Worker;
    try {
      worker = this.getWorker();
    } catch (error) {
      return Promise.reject(new WorkerFailure('the PDF engine could not be started', { cause: error }));
    }
    return new Promise<T>((resolve, reject) => {
      const id = crypto.randomUUID();
      const message: WorkerRequest = { id, mode, files, options, ...extra, ...(onParts ? { streamParts: true } : {}) };
      const onAbort = () => this.cancel(id);
      const settle = () => signal?.removeEventListener('abort', onAbort);
      this.pendingRequests.set(id, {
        resolve: (value) => (settle(), resolve(value as T)),
        reject: (reason) => (settle(), reject(reason)),
        onProgress,
        message,
        onParts,
      });
      try {
        worker.postMessage(message);
      } catch (error) {
        this.pendingRequests.delete(id);
        reject(new WorkerFailure('the PDF engine could not be reached', { cause: error }));
        return;
      }
      signal?.addEventListener('abort', onAbort, { once: true });
    });
  }

  /**
   * Cancels one request: its caller is answered at once with the cancel
   * error, and the worker is told to stop it. A worker that has not let go of
   * it within CANCEL_GRACE_MS is replaced; the other requests waiting on it
   * are posted again to the new one.
   */
  cancel(id: string): void {
    const pending = this.pendingRequests.get(id);
    if (!pending) return;
    this.pendingRequests.delete(id);
    pending.reject(new OperationCancelled());
    if (this.releaseIfAsked()) return;
    const worker = this.worker;
    if (!worker) return;
    try {
      worker.postMessage({ id, cancel: true });
    } catch {
      // a worker that cannot be told is replaced when the grace runs out
    }
    this.stopping.set(
      id,
      setTimeout(() => {
        this.stopping.delete(id);
        if (this.worker === worker) this.replaceWorker();
      }, CANCEL_GRACE_MS),
    );
  }

  /**
   * Stops an idle worker, and with it all the memory its runs left behind (a
   * worker's heap seldom shrinks on its own); the next run starts a new one.
   * A worker with requests waiting (thumbnails, page counts) is stopped once the
   * last of them is answered, unless a new request comes first. Answers whether
   * it stopped one now.
   */
  release(): boolean {
    if (!this.worker) return false;
    if (this.pendingRequests.size > 0) {
      this.releaseWhenIdle = true;
      return false;
    }
    this.dropWorker();
    return true;
  }

  /** Stops the worker if a release was asked for and nothing waits on it any more. */
  private releaseIfAsked(): boolean {
    if (!this.releaseWhenIdle || this.pendingRequests.size > 0) return false;
    this.dropWorker();
    return true;
  }

  /** Stops the worker; every request still waiting on it fails as stopped. The next run starts a new one. */
  terminate(): void {
    this.dropWorker();
    this.rejectAll(new WorkerFailure(WORKER_STOPPED_REASON));
  }

  private dropWorker(): void {
    this.releaseWhenIdle = false;
    this.worker?.terminate();
    this.worker = null;
    for (const timer of this.stopping.values()) clearTimeout(timer);
    this.stopping.clear();
  }

  private rejectAll(error: Error): void {
    const pending = [...this.pendingRequests.values()];
    this.pendingRequests.clear();
    for (const request of pending) request.reject(error);
  }

  /** A stuck worker makes way for a new one, which gets the requests that were waiting. */
  private replaceWorker(): void {
    console.warn('PDF Worker did not stop a cancelled request; starting a new one');
    this.dropWorker();
    if (this.pendingRequests.size === 0) return;
    try {
      const worker = this.getWorker();
      for (const { message } of this.pendingRequests.values()) if (message) worker.postMessage(message);
    } catch (error) {
      this.rejectAll(new WorkerFailure('the PDF engine could not be started', { cause: error }));
    }
  }

  private handleResponse(data: WorkerMessage | null | undefined): void {
    const id = data?.id;
    if (typeof id !== 'string') return;
    const stopping = this.stopping.get(id);
    if (stopping !== undefined && !('progress' in data!) && !('parts' in data!)) {
      // The worker let go of a cancelled request: it stays.
      clearTimeout(stopping);
      this.stopping.delete(id);
      return;
    }
    const pending = this.pendingRequests.get(id);
    if (!pending) return;
    if ('progress' in data!) {
      // Progress leaves the request waiting for its answer.
      try {
        pending.onProgress?.(data.progress);
      } catch (error) {
        console.error('Progress listener failed:', error);
      }
      return;
    }
    if ('parts' in data!) {
      // Parts, like progress, leave the request waiting for its answer.
      try {
        pending.onParts?.(data.from, data.parts);
      } catch (error) {
        // Parts not taken in would be missing from the result: the request fails, and the worker is told to stop it.
        this.pendingRequests.delete(id);
        pending.reject(error instanceof Error ? error : new Error(String(error)));
        try {
          this.worker?.postMessage({ id, cancel: true });
        } catch {
          // the worker's answer is ignored either way
        }
      }
      return;
    }
    this.pendingRequests.delete(id);
    if (data!.success) pending.resolve(data!.result);
    else pending.reject(new Error((data as { error?: string }).error || 'Worker error'));
    this.releaseIfAsked();
  }

  private handleError(event: ErrorEvent | Event): void {
    console.error('PDF Worker error:', event);
    this.dropWorker();
    this.rejectAll(new WorkerFailure(WORKER_STOPPED_REASON, { cause: event }));
  }
}

/** The one client of the page; its worker is created on the first run. */
export const pdfWorkerClient = new PdfWorkerClient();
