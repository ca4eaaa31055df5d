// The page's side of the engine worker: one dedicated worker, requests paired
// with their answers by id. Nothing here touches Worker until the first run.
import { PlainError } from './failures';
import type { EngineInput, OperationOptions, WorkerMode, WorkerResponse } from './types';

export interface PendingRequest {
  resolve: (value: unknown) => void;
  reject: (reason: Error) => void;
}

export type WorkerFactory = () => Worker;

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

/** Creates the engine worker as a classic worker chunk, resolved against the document's base URI. */
const createEngineWorker: WorkerFactory = () =>
  new Worker(new URL('./pdfWorker.worker.ts', import.meta.url));

export class PdfWorkerClient {
  worker: Worker | null = null;
  readonly pendingRequests = new Map<string, PendingRequest>();

  constructor(private readonly createWorker: WorkerFactory = createEngineWorker) {}

  getWorker(): Worker {
    if (!this.worker) {
      const worker = this.createWorker();
      worker.onmessage = (event: MessageEvent<WorkerResponse>) => this.handleResponse(event.data);
      worker.onerror = (event: ErrorEvent) => this.handleError(event);
      this.worker = worker;
    }
    return this.worker;
  }

  run<T = unknown>(mode: WorkerMode, files: EngineInput[], options: OperationOptions = {}): Promise<T> {
    let worker: Worker;
    try {
      worker = this.getWorker();
    } catch (error) {
      return Promise.reject(new WorkerFailure('the PDF engine could not be started', { cause: error }));
    }
    return new Promise<T>((resolve, reject) => {
      const id = crypto.randomUUID();
      this.pendingRequests.set(id, { resolve: resolve as (value: unknown) => void, reject });
      try {
        worker.postMessage({ id, mode, files, options });
      } catch (error) {
        this.pendingRequests.delete(id);
        reject(new WorkerFailure('the PDF engine could not be reached', { cause: error }));
      }
    });
  }

  terminate(): void {
    this.worker?.terminate();
    this.worker = null;
  }

  private handleResponse(data: WorkerResponse | null | undefined): void {
    const id = data?.id;
    if (typeof id !== 'string') return;
    const pending = this.pendingRequests.get(id);
    if (!pending) return;
    this.pendingRequests.delete(id);
    if (data!.success) pending.resolve(data!.result);
    else pending.reject(new Error((data as { error?: string }).error || 'Worker error'));
  }

  private handleError(event: ErrorEvent | Event): void {
    console.error('PDF Worker error:', event);
    const error = new WorkerFailure(WORKER_STOPPED_REASON, { cause: event });
    const pending = [...this.pendingRequests.values()];
    this.pendingRequests.clear();
    for (const request of pending) request.reject(error);
    this.terminate();
  }
}

/** The one client of the page; its worker is created on the first run. */
export const pdfWorkerClient = new PdfWorkerClient();
