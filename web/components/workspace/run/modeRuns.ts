import type { OperationMode, OperationOptions } from '@/lib/engine/types';
import { fileSignature } from '../state';
import type { Outcome, RunContext } from './context';
import { runCompress } from './compressRun';
import { buildDownloadName, imageBaseName } from './names';
import { pageJobs } from './snapshot';

export const PDF_TO_IMAGES_PAUSE_MS = 500;

/** One mode's work on a run's files, ending in what the dialog reports. */
type ModeRun = (run: RunContext) => Promise<Outcome>;

/** The last file's line, and the count of files when more than one was done. */
function batchHighlights(run: RunContext, lastText: string, done: number) {
  const highlights = [run.latest(lastText)];
  if (done > 1) highlights.push(run.countLine(done));
  return highlights;
}

/** One call on the whole queue: a file known to be unusable would fail it, so they are named instead. */
async function runMerge(run: RunContext): Promise<Outcome> {
  const { files, options } = run.snapshot;
  for (const file of files) run.skipIfKnownProblem(file);
  if (run.failures.length > 0) return { done: 0, total: files.length, highlights: [], params: {} };
  const blob = await run.deps.engine.merge(files, options, run.atFile(0, 1));
  run.emit(blob, buildDownloadName('merge', run.naming));
  return {
    done: files.length,
    total: files.length,
    highlights: [run.latest(run.texts.statusMessages.merged), run.countLine(files.length)],
    params: { file_count: files.length },
  };
}

async function runImagesToPdf(run: RunContext): Promise<Outcome> {
  const { files, options } = run.snapshot;
  const { blob, failedImages } = await run.deps.engine.imagesToPdf(files, options, run.atFile(0, 1));
  run.emit(blob, buildDownloadName('imagesToPdf', run.naming, files[0].name));
  // Images the engine could not read are left out of the PDF and named.
  for (const { index, reason } of failedImages) run.noteLeftOut(files[index], reason);
  return {
    done: files.length - failedImages.length,
    total: files.length,
    highlights: [run.latest(run.texts.statusMessages.imagesToPdf(files.length - failedImages.length))],
    params: { file_count: files.length },
  };
}

async function runSplit(run: RunContext): Promise<Outcome> {
  const { files, options } = run.snapshot;
  let done = 0;
  let outputs = 0;
  let lastText = '';
  for (const [index, file] of files.entries()) {
    const onProgress = run.atFile(index, files.length);
    const ok = await run.attempt(file, async () => {
      const parts = await run.deps.engine.split(file, options, onProgress);
      if (parts.length === 0) return false;
      parts.forEach((part, partIndex) => run.emit(part, buildDownloadName('split', run.naming, file.name, partIndex)));
      outputs += parts.length;
      lastText = `${file.name}: ${run.texts.statusMessages.split(parts.length)}`;
      return true;
    });
    if (ok) done += 1;
  }
  return { done, total: files.length, highlights: batchHighlights(run, lastText, done), params: { file_count: done, output_count: outputs } };
}

/** Extract, crop and rotate: the picked pages of each file that has some. */
async function runPickedPages(run: RunContext): Promise<Outcome> {
  const { snapshot, texts } = run;
  const { options } = snapshot;
  const mode = snapshot.mode as 'extract' | 'crop' | 'rotate';
  const rotation = options.rotationDegrees ?? 90;
  const jobs = pageJobs(snapshot);
  const withPages = (pages: number[]): OperationOptions =>
    mode === 'extract'
      ? { ...options, pagesToExtract: pages }
      : mode === 'crop'
        ? { ...options, pagesToCrop: pages }
        : { ...options, pagesToRotate: pages, rotationDegrees: rotation };
  const doneText = { extract: texts.statusMessages.extracted, crop: texts.statusMessages.cropped, rotate: texts.statusMessages.rotated }[mode];
  // Files the engine cannot work on have no pages to pick: they are named, not left out silently.
  const refused = snapshot.files.filter((file) => !jobs.some((job) => job.file === file) && run.skipIfKnownProblem(file));
  let done = 0;
  let lastText = '';
  let totalPages = 0;
  for (const [index, job] of jobs.entries()) {
    run.atFile(index, jobs.length);
    const ok = await run.attempt(job.file, async () => {
      const blob = await run.deps.engine.single(mode, job.file, withPages(job.pages));
      run.emit(blob, buildDownloadName(mode, run.naming, job.file.name));
      totalPages += job.pages.length;
      lastText = `${job.file.name}: ${doneText(job.pages.length)}`;
      return true;
    });
    if (ok) done += 1;
  }
  const params: Record<string, unknown> = { file_count: done, total_pages: totalPages };
  if (mode === 'rotate') params.rotation_degrees = rotation;
  return { done, total: jobs.length + refused.length, highlights: batchHighlights(run, lastText, done), params };
}

/** Reorder: each file in its stored order; a file never shown in the orderer keeps its own. */
async function runReorder(run: RunContext): Promise<Outcome> {
  const { snapshot, deps, texts } = run;
  const { files, options } = snapshot;
  let done = 0;
  let lastText = '';
  for (const [index, file] of files.entries()) {
    run.atFile(index, files.length);
    const ok = await run.attempt(file, async () => {
      let order = snapshot.pageOrders[fileSignature(file)];
      if (!order || order.length === 0) {
        const count = await deps.engine.countPages(file);
        if (!count) throw new Error(texts.errors.damagedFile);
        order = Array.from({ length: count }, (_, i) => i + 1);
        deps.dispatch({ type: 'storeOrder', file, order });
      }
      const blob = await deps.engine.single('reorder', file, { ...options, pageOrder: order });
      run.emit(blob, buildDownloadName('reorder', run.naming, file.name));
      lastText = `${file.name}: ${texts.statusMessages.reordered}`;
      return true;
    });
    if (ok) done += 1;
  }
  return { done, total: files.length, highlights: batchHighlights(run, lastText, done), params: { file_count: done } };
}

async function runPdfToImages(run: RunContext): Promise<Outcome> {
  const { snapshot, deps, texts } = run;
  const { files, options } = snapshot;
  let done = 0;
  let images = 0;
  let archives = 0;
  const word = texts.downloadNames.pdfToImages ?? 'orvane_pdfToImages';
  for (const [index, file] of files.entries()) {
    const onProgress = run.atFile(index, files.length);
    const ok = await run.attempt(file, async () => {
      const runOptions = { ...options, imageBaseName: imageBaseName(file, options, word, files.length > 1) };
      const result = await deps.engine.pdfToImages(file, runOptions, onProgress);
      if (result.kind === 'zip') {
        run.emit(result.blob, result.suggestedName);
        archives += 1;
      } else {
        if (result.files.length === 0) return false;
        result.files.forEach((image) => run.emit(image.blob, image.name));
      }
      images += result.imageCount;
      // Pages that could not be drawn in full are exported as drawn and named.
      for (const failed of result.failedPages ?? []) run.noteLeftOut(file, failed.message);
      return true;
    });
    if (ok) done += 1;
    await deps.wait(PDF_TO_IMAGES_PAUSE_MS);
  }
  const format = options.imageOutputFormat ?? 'png';
  return {
    done,
    total: files.length,
    highlights: [run.latest(texts.statusMessages.pdfToImages(images, format, archives > 0)), run.countLine(done)],
    params: { file_count: done, image_count: images, zipped: archives },
  };
}

/** The work of each mode. */
export const MODE_RUNS: Record<OperationMode, ModeRun> = {
  compress: runCompress,
  merge: runMerge,
  imagesToPdf: runImagesToPdf,
  split: runSplit,
  extract: runPickedPages,
  crop: runPickedPages,
  rotate: runPickedPages,
  reorder: runReorder,
  pdfToImages: runPdfToImages,
};
