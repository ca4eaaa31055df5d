// Diagnostic worker (bench/splitPauses.ts): the engine's split by 1 in a worker
// with different pauses between parts, timed in the worker.
import { splitPdf } from '../web/lib/engine/pageOperations';
import { pauseEvery } from '../web/lib/engine/pdfDocument';

const noPause = () => Promise.resolve();

self.onmessage = async (event: MessageEvent<{ bytes: Uint8Array; pauseMs: number | [number, number] | null }>) => {
  const { bytes, pauseMs } = event.data;
  let pauses = 0;
  let pausedMs = 0;
  const every = pauseMs === null ? null : Array.isArray(pauseMs) ? pauseEvery(pauseMs[0], pauseMs[1]) : pauseEvery(pauseMs);
  // Pauses that went on at once take microseconds; the rest are counted with their time.
  const pause = every
    ? async () => {
        const start = performance.now();
        await every();
        const took = performance.now() - start;
        if (took > 0.01) {
          pauses++;
          pausedMs += took;
        }
      }
    : noPause;
  const started = performance.now();
  const parts = await splitPdf(bytes, { pagesPerFile: 1 }, undefined, () => undefined, pause);
  (self as unknown as Worker).postMessage({ ms: performance.now() - started, parts: parts.length, pauses, pausedMs });
};
