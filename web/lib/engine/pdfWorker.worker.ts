/// <reference lib="webworker" />
// Engine worker entry. The bundler emits this as a classic worker chunk; its
// imports (pdf-lib among them) are loaded before this body runs, and the
// message handler is installed synchronously so no early request is lost.
import { collectTransferables, dispatchWorkerRequest } from './pdfEngine';
import { errorMessage } from './pdfDocument';
import { stoppingWhen } from './progress';
import type { EngineProgress, WorkerCancelMessage, WorkerPartsMessage, WorkerProgressMessage, WorkerRequest, WorkerResponse } from './types';
import { installWorkerDomShim } from './workerDomShim';

declare const self: DedicatedWorkerGlobalScope;

installWorkerDomShim(self as unknown as Record<string, unknown>);

/** Requests under way, and those of them whose caller cancelled. */
const active = new Set<string>();
const cancelled = new Set<string>();

self.onmessage = (event: MessageEvent<WorkerRequest | WorkerCancelMessage>) => {
  const data = event.data;
  if (data && 'cancel' in data) {
    // A cancel for a request already answered (or never seen) has nothing to stop.
    if (active.has(data.id)) cancelled.add(data.id);
    return;
  }
  void handleRequest(data);
};

async function handleRequest(request: WorkerRequest): Promise<void> {
  const id = request?.id;
  active.add(id);
  // The request stops at its next progress point once it is cancelled.
  const onProgress = stoppingWhen(
    () => cancelled.has(id),
    (progress: EngineProgress) => {
      const message: WorkerProgressMessage = { id, progress };
      self.postMessage(message);
    },
  );
  try {
    const result = await dispatchWorkerRequest(request, onProgress, (from, parts) => {
      if (cancelled.has(id)) return;
      const message: WorkerPartsMessage = { id, from, parts };
      self.postMessage(message, parts.map((part) => part.buffer));
    });
    const response: WorkerResponse = cancelled.has(id)
      ? { id, success: false, error: 'cancelled', cancelled: true }
      : { id, success: true, result };
    self.postMessage(response, cancelled.has(id) ? [] : collectTransferables(result));
  } catch (error) {
    const response: WorkerResponse = cancelled.has(id)
      ? { id, success: false, error: 'cancelled', cancelled: true }
      : { id, success: false, error: errorMessage(error) || 'Worker error' };
    self.postMessage(response);
  } finally {
    active.delete(id);
    cancelled.delete(id);
  }
}
