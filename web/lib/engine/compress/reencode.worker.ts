/// <reference lib="webworker" />
// A helper worker of compression, started by the engine worker: re-encodes one
// image per message (decode, area averaging, encode), so that several images
// are worked on at once on separate threads.
import { platformJpegCodec, reencodeAsJpeg } from './codec';
import type { ReencodeReply, ReencodeTask } from './reencodePool';

declare const self: DedicatedWorkerGlobalScope;

self.onmessage = (event: MessageEvent<ReencodeTask>) => {
  void handle(event.data);
};

async function handle(task: ReencodeTask): Promise<void> {
  try {
    const result = await reencodeAsJpeg(task.bytes, task.targetDpi, task.quality, task.layout, platformJpegCodec());
    const reply: ReencodeReply = { id: task.id, result };
    self.postMessage(reply, result ? [result.bytes.buffer as ArrayBuffer] : []);
  } catch (error) {
    const reply: ReencodeReply = { id: task.id, error: error instanceof Error ? error.message : String(error) };
    self.postMessage(reply);
  }
}
