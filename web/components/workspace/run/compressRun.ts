import {
  compressionCacheKey,
  createId,
  fileSignature,
  formatFileSize,
  optionsSignature,
  type CompressionSummary,
  type DialogHighlight,
  type StoredCompression,
} from '../state';
import type { Outcome, RunContext } from './context';
import { figuresOf } from '../compression/compressionPreview';
import { buildDownloadName } from './names';

/**
 * Compress, file by file: a result the previews already made under the same
 * options is reused, a new one is stored for them. Each output becomes a
 * summary card as well as a download.
 */
export async function runCompress(run: RunContext): Promise<Outcome> {
  const { snapshot, deps, texts } = run;
  const { files, options } = snapshot;
  const { dispatch } = deps;
  dispatch({ type: 'compressionSummaries', summaries: [] });
  const known: Record<string, StoredCompression> = { ...snapshot.compressionResults };
  const summaries: CompressionSummary[] = [];
  let totalOriginal = 0;
  let totalProcessed = 0;
  let totalSeconds = 0;
  for (const [index, file] of files.entries()) {
    await deps.wait(0);
    run.atFile(index, files.length);
    await run.attempt(file, async () => {
      const started = deps.now();
      const key = compressionCacheKey(file, options);
      let result = known[key]?.result;
      if (!result) {
        // A preview of this very file and options still computing (it stores its result itself): not a second compression.
        const previewed = await deps.previewResult?.(key, deps.signal);
        result = previewed ?? (await deps.engine.compress(file, options));
        const entry: StoredCompression = {
          result,
          fileSignature: fileSignature(file),
          optionsSignature: optionsSignature(options),
          generatedAt: Date.now(),
        };
        known[key] = entry;
        if (!previewed) dispatch({ type: 'compressionResult', key, entry });
      }
      dispatch({ type: 'compressionStatus', key, status: { status: 'ready' } });
      const blob = deps.engine.toPdfBlob(result.data);
      const fileName = buildDownloadName('compress', run.naming, file.name);
      run.emit(blob, fileName);
      const seconds =
        typeof result.processingTimeMs === 'number' && result.processingTimeMs > 0
          ? result.processingTimeMs / 1000
          : (deps.now() - started) / 1000;
      totalOriginal += result.originalSize;
      totalProcessed += result.processedSize;
      totalSeconds += seconds;
      summaries.push({ id: createId(), fileName, result: figuresOf(result)!, blob, elapsedSeconds: seconds, originalFile: file });
      return true;
    });
  }
  if (summaries.length > 0) dispatch({ type: 'compressionSummaries', summaries });
  const saved = Math.max(0, totalOriginal - totalProcessed);
  const reduction = totalOriginal > 0 ? ((totalOriginal - totalProcessed) / totalOriginal) * 100 : undefined;
  const summaryTexts = texts.compressionSummary;
  const savedText = summaryTexts.saved(formatFileSize(saved));
  const highlights: DialogHighlight[] = [
    run.latest(
      totalProcessed >= totalOriginal
        ? summaryTexts.notSmaller
        : reduction !== undefined
          ? `${summaryTexts.ratio(reduction.toFixed(1))} · ${savedText}`
          : savedText,
    ),
  ];
  if (files.length > 1) highlights.push(run.countLine(summaries.length));
  if (totalSeconds > 0) highlights.push({ label: summaryTexts.duration(totalSeconds.toFixed(1)) });
  return {
    done: summaries.length,
    total: files.length,
    highlights,
    params: {
      file_count: files.length,
      saved_bytes: saved,
      reduction_percent: reduction !== undefined ? Number(reduction.toFixed(1)) : undefined,
      duration_seconds: Math.round(totalSeconds * 100) / 100,
    },
  };
}
