/// <reference lib="webworker" />
// Engine worker entry. The bundler emits this as a classic worker chunk; its
// imports (pdf-lib among them) are loaded before this body runs, and the
// message handler is installed synchronously so no early request is lost.
import { collectTransferables, dispatchWorkerRequest } from './pdfEngine';
import { errorMessage } from './pdfDocument';
import type { WorkerRequest, WorkerResponse } from './types';

declare const self: DedicatedWorkerGlobalScope;

/**
 * Gives the worker the little of window and document that the renderer needs:
 * `window` names the worker scope; `document.createElement('canvas')` makes a
 * small OffscreenCanvas; other elements are inert.
 */
function workerDomShim(scope: DedicatedWorkerGlobalScope & Record<string, unknown>): void {
  if (typeof scope.window === 'undefined') scope.window = scope;
  if (typeof scope.document === 'undefined') {
    const inert = () => ({ getContext: () => null, style: {} });
    scope.document = {
      createElement(tag: string) {
        if (String(tag).toLowerCase() === 'canvas') {
          if (typeof OffscreenCanvas === 'undefined') throw new Error('OffscreenCanvas not supported in this worker');
          return new OffscreenCanvas(1, 1);
        }
        return inert();
      },
      head: { appendChild() {} },
      body: { appendChild() {} },
      baseURI: scope.location.href,
    };
  }
}

workerDomShim(self as DedicatedWorkerGlobalScope & Record<string, unknown>);

self.onmessage = (event: MessageEvent<WorkerRequest>) => {
  void handleRequest(event.data);
};

async function handleRequest(request: WorkerRequest): Promise<void> {
  const id = request?.id;
  try {
    const result = await dispatchWorkerRequest(request);
    const response: WorkerResponse = { id, success: true, result };
    self.postMessage(response, collectTransferables(result));
  } catch (error) {
    const response: WorkerResponse = { id, success: false, error: errorMessage(error) || 'Worker error' };
    self.postMessage(response);
  }
}
