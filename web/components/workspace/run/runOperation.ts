import { isCancelled } from '@/lib/engine/progress';
import type { OperationMode } from '@/lib/engine/types';
import type { PdfProcessorMessages } from '@/lib/i18n/catalogs/types';
import { isImageFile, isPdfFile, type DialogHighlight, type DownloadEntry } from '../state';
import { createRunContext, errorMessage, isRetryable, namingFile, type Outcome, type RunContext } from './context';
import { damagedPageLines } from './damagedPages';
import { localizeEngineMessage } from './engineTexts';
import type { Delivery } from './downloadQueue';
import { MODE_RUNS } from './modeRuns';
import { awaitSaved, unsavedLine } from './saving';
import { pageJobs, type RunDeps, type RunReport, type RunSnapshot } from './snapshot';

/** Why a run does not start: the reason reported and the message shown. */
interface Refusal {
  reason: string;
  message: string;
  params?: Record<string, unknown>;
}

type Guard = (snapshot: RunSnapshot, texts: PdfProcessorMessages) => Refusal | null;

const needsPickedPages: Guard = (snapshot, texts) =>
  pageJobs(snapshot).length === 0 ? { reason: `${snapshot.mode}_no_pages`, message: texts.errors.noPagesSelected } : null;

/** What a mode needs before it starts, beyond a queued file. */
const GUARDS: Partial<Record<OperationMode, Guard>> = {
  merge: ({ files }, texts) =>
    files.length < 2
      ? { reason: 'merge_requires_two', message: texts.errors.mergeRequiresTwo, params: { file_count: files.length } }
      : null,
  extract: needsPickedPages,
  crop: needsPickedPages,
  rotate: needsPickedPages,
  pdfToImages: ({ files }, texts) =>
    files.every(isPdfFile) ? null : { reason: 'pdf_to_images_invalid_source', message: texts.errors.invalidFile },
  imagesToPdf: ({ files }, texts) =>
    files.every(isImageFile) ? null : { reason: 'images_to_pdf_invalid_source', message: texts.errors.invalidFile },
};

/** Modes that make one engine call on the whole queue: "Retry" runs them whole. */
const ONE_CALL_MODES: ReadonlySet<OperationMode> = new Set(['merge', 'imagesToPdf']);

function errorName(error: unknown): string {
  return error instanceof Error ? error.name : typeof error;
}

/**
 * Runs the current mode on the snapshot: checks, engine calls one at a time,
 * every output handed to the download queue the moment it exists, and the
 * outcome in the status dialog. A file that fails is listed with its reason
 * and the run goes on with the next one. Never throws.
 */
export async function runOperation(snapshot: RunSnapshot, deps: RunDeps): Promise<RunReport> {
  const { texts, track, dispatch } = deps;
  const { files, mode } = snapshot;

  if (files.length === 0) {
    track('operation_blocked', { reason: 'no_files' });
    return {};
  }
  const refusal = GUARDS[mode]?.(snapshot, texts);
  if (refusal) {
    track('operation_blocked', { reason: refusal.reason, ...refusal.params });
    deps.toastError(refusal.message);
    return {};
  }

  dispatch({ type: 'setProcessing', value: true });
  dispatch({
    type: 'openDialog',
    content: {
      status: 'processing',
      title: texts.statusDialog.processingTitle,
      description: texts.statusMessages.info(texts.modes[mode]?.label ?? mode),
      highlights: [],
      downloads: [],
    },
  });
  track('operation_start', { file_count: files.length });

  const run = createRunContext(snapshot, deps);
  try {
    const outcome = await MODE_RUNS[mode]?.(run);
    if (!outcome) return {};
    // "Ready" only once every output has been handed over (saved, in the window).
    const unsaved = await awaitSaved(run);
    if (deps.signal?.aborted) return showCancelled(run);
    return finish(run, outcome, unsaved);
  } catch (error) {
    if (isCancelled(error)) return showCancelled(run);
    // Otherwise only the one-call modes (merge, images to PDF) get here.
    console.error('Error processing PDF', error);
    track('operation_error', { reason: 'exception', error_name: errorName(error) });
    const raw = errorMessage(error) || texts.errors.unknown;
    showError(deps, localizeEngineMessage(raw, texts.engineMessages), isRetryable(raw));
    return { retry: isRetryable(raw) };
  } finally {
    dispatch({ type: 'setProcessing', value: false });
  }
}

/** Cancelled: what was handed over stays (and can be fetched again); nothing more is. */
function showCancelled(run: RunContext): RunReport {
  const delivered = run.delivered();
  const total = run.downloads.length;
  const dialogTexts = run.texts.statusDialog;
  run.deps.dispatch({
    type: 'openDialog',
    content: {
      status: 'cancelled',
      title: total > 0 ? dialogTexts.cancelledTitle(delivered.length, total) : dialogTexts.cancelledNothing,
      highlights: [],
      downloads: delivered,
    },
  });
  run.deps.track('operation_cancelled', { saved_count: delivered.length, output_count: total });
  return {};
}

/**
 * What a run and, for a retry, the run before it did together: a retry keeps
 * the earlier outputs and the failures it did not try again.
 */
function combined(run: RunContext, outcome: Outcome) {
  const carried = run.deps.carried;
  if (!carried) return { ...outcome, failures: run.failures, downloads: run.downloads };
  return {
    ...outcome,
    done: carried.done + outcome.done,
    total: carried.total,
    highlights: outcome.done > 0 ? outcome.highlights : carried.highlights,
    failures: [...carried.failures, ...run.failures],
    downloads: [...carried.downloads, ...run.downloads],
  };
}

/**
 * What the next "Retry" does: offered only when a failure could end otherwise
 * on a second try, and then it runs only those files, keeping the rest.
 */
function retryReport(mode: OperationMode, all: ReturnType<typeof combined>): RunReport {
  const retry = all.failures.some((failure) => failure.retryable);
  if (ONE_CALL_MODES.has(mode)) return { retry };
  const again = all.failures.filter((failure) => failure.retryable);
  return {
    retry,
    failedFiles: retry ? [...new Set(again.map((failure) => failure.file))] : undefined,
    carried: {
      done: all.done,
      total: all.total,
      downloads: all.downloads,
      highlights: all.highlights,
      failures: all.failures.filter((failure) => !failure.retryable),
    },
  };
}

/**
 * The dialog's outcome: an error when nothing was made, partial when some files
 * failed or some outputs could not be saved, else success.
 */
function finish(run: RunContext, outcome: Outcome, unsaved: Delivery[]): RunReport {
  const { deps, texts } = run;
  // Damaged pages carried into the outputs are named after the outcome's own lines.
  const all = combined(run, { ...outcome, highlights: [...outcome.highlights, ...damagedPageLines(run)] });
  const { done, total, highlights, params, failures, downloads } = all;
  const { dispatch, track } = deps;
  const { mode } = run.snapshot;
  const dialogTexts = texts.statusDialog;
  const report = retryReport(mode, all);
  const failureLines = [
    ...failures.map(({ file, reason }) => ({ label: file.name, value: reason, failed: true })),
    ...unsaved.map(unsavedLine),
  ];
  if (done === 0) {
    const only = failures.length === 1 ? failures[0] : null;
    dispatch({
      type: 'openDialog',
      content: {
        status: 'error',
        title: dialogTexts.errorTitle,
        description: only ? namingFile(only.file, only.message) : texts.errors.noFiles,
        highlights: only ? [] : failureLines,
        downloads: [],
        retry: report.retry,
      },
    });
    track('operation_error', { reason: `${mode}_no_results`, failed_count: failures.length });
    return report;
  }
  if (failures.length > 0 || unsaved.length > 0) {
    dispatch({
      type: 'openDialog',
      content: {
        status: 'partial',
        title: dialogTexts.partialTitle,
        description:
          failures.length > 0
            ? dialogTexts.partialDescription(done, total, report.retry === true)
            : dialogTexts.notSaved(unsaved.length, downloads.length),
        highlights: [...highlights, ...failureLines],
        downloads,
        retry: report.retry,
      },
    });
    track('operation_success', { ...params, failed_count: failures.length, unsaved_count: unsaved.length });
    return report;
  }
  showSuccess(deps, highlights, downloads);
  track('operation_success', params);
  return report;
}

export function showSuccess(deps: Pick<RunDeps, 'dispatch' | 'texts'>, highlights: DialogHighlight[], downloads: DownloadEntry[]) {
  deps.dispatch({
    type: 'openDialog',
    content: {
      status: 'success',
      title: deps.texts.statusDialog.successTitle,
      description: deps.texts.statusDialog.successDescription,
      highlights,
      downloads,
    },
  });
}

export function showError(deps: Pick<RunDeps, 'dispatch' | 'texts'>, message: string, retry = false) {
  deps.dispatch({
    type: 'openDialog',
    content: { status: 'error', title: deps.texts.statusDialog.errorTitle, description: message, highlights: [], downloads: [], retry },
  });
}
