/// <reference lib="webworker" />
// Engine worker entry. The bundler emits this as a classic worker chunk; its
// imports (pdf-lib among them) are loaded before this body runs, and the
// message handler is installed synchronously so no early request is lost.
import { collectTransferables, dispatchWorkerRequest } from './pdfEngine';
import { errorMessage } from './pdfDocument';
import type { EngineProgress, WorkerProgressMessage, WorkerRequest, WorkerResponse } from './types';
import { installWorkerDomShim } from './workerDomShim';

declare const self: DedicatedWorkerGlobalScope;

installWorkerDomShim(self as unknown as Record<string, unknown>);

self.onmessage = (event: MessageEvent<WorkerRequest>) => {
  void handleRequest(event.data);
};

async function handleRequest(request: WorkerRequest): Promise<void> {
  const id = request?.id;
  const onProgress = (progress: EngineProgress) => {
    const message: WorkerProgressMessage = { id, progress };
    self.postMessage(message);
  };
  try {
    const result = await dispatchWorkerRequest(request, onProgress);
    const response: WorkerResponse = { id, success: true, result };
    self.postMessage(response, collectTransferables(result));
  } catch (error) {
    const response: WorkerResponse = { id, success: false, error: errorMessage(error) || 'Worker error' };
    self.postMessage(response);
  }
}
