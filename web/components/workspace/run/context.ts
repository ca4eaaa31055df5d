import { isCancelled, OperationCancelled } from '@/lib/engine/progress';
import type { ProgressCallback } from '@/lib/engine/types';
import type { PdfProcessorMessages } from '@/lib/i18n/catalogs/types';
import { OUT_OF_MEMORY_REASON } from '@/lib/engine/failures';
import { WORKER_STOPPED_REASON } from '@/lib/engine/workerClient';
import { problemText } from '../labels';
import { localizeEngineMessage } from './engineTexts';
import { fileSignature, type DialogHighlight, type DownloadEntry } from '../state';
import type { Delivery } from './downloadQueue';
import type { NamingContext } from './names';
import type { RunDeps, RunSnapshot } from './snapshot';

/** A file that produced nothing: the cause as reported, and as listed under the file's name. */
export interface FileFailure {
  file: File;
  message: string;
  reason: string;
  /** A second try could end differently (the engine stopped, memory ran out); not for a refused or damaged file. */
  retryable?: boolean;
}

/** A failure's text naming its file once: the engine's messages usually name it already. */
export function namingFile(file: File, message: string): string {
  return message.includes(`${file.name}: `) ? message : `${file.name}: ${message}`;
}

/** A failure's cause without the "name: " of its own file, for a line that names the file itself. */
export function withoutFileName(file: File, message: string): string {
  return message.replace(`${file.name}: `, '');
}

export function errorMessage(error: unknown): string {
  return error instanceof Error ? error.message : typeof error === 'string' ? error : '';
}

/** What a mode reports when its files are done. */
export interface Outcome {
  /** Files that produced at least one output. */
  done: number;
  /** Files the mode set out to process. */
  total: number;
  highlights: DialogHighlight[];
  params: Record<string, unknown>;
}

/** What every mode's run shares: the snapshot, the output hand-over, progress and the list of failures. */
export interface RunContext {
  snapshot: RunSnapshot;
  deps: RunDeps;
  texts: PdfProcessorMessages;
  naming: NamingContext;
  failures: FileFailure[];
  downloads: DownloadEntry[];
  /** What became of each output handed over, in order; settles once it is out of the page's hands. */
  deliveries: Promise<Delivery[]>[];
  /** Hands one output to the download queue the moment it exists, and keeps it for "Download again". */
  emit: (blob: Blob, fileName: string) => void;
  /** The outputs of this run the download queue has handed over so far. */
  delivered: () => DownloadEntry[];
  /** Stops the run with the cancel error once the user has cancelled it. */
  throwIfCancelled: () => void;
  /** Reports file `index` (from 0) of `total` and answers the listener for the engine call on it. */
  atFile: (index: number, total: number) => ProgressCallback;
  /**
   * Runs one file's work. A file already known to be unusable is skipped and
   * named; a failure is listed with its reason. True when the file is done.
   */
  attempt: (file: File, work: () => Promise<boolean>) => Promise<boolean>;
  /** Fails a file the engine is known not to handle; true when it was one. */
  skipIfKnownProblem: (file: File) => boolean;
  /** The dialog's "results" line. */
  latest: (value: string) => DialogHighlight;
  /** Lists what the engine left out of a file's output (a page not drawn, an image not read), in the page's language. */
  noteLeftOut: (file: File, message: string) => void;
  /** The dialog's "n files processed" line. */
  countLine: (n: number) => DialogHighlight;
}

export function createRunContext(snapshot: RunSnapshot, deps: RunDeps): RunContext {
  const { texts } = deps;
  const { mode } = snapshot;
  const downloads: DownloadEntry[] = [];
  const failures: FileFailure[] = [];
  const deliveries: Promise<Delivery[]>[] = [];
  const dialogTexts = texts.statusDialog;
  const handedOver = new Set<DownloadEntry>();

  const skipIfKnownProblem = (file: File): boolean => {
    const problem = snapshot.fileProblems[fileSignature(file)];
    if (!problem) return false;
    const reason = problemText(texts.errors, problem);
    failures.push({ file, message: reason, reason });
    return true;
  };

  return {
    snapshot,
    deps,
    texts,
    naming: { options: snapshot.options, downloadNames: texts.downloadNames },
    failures,
    downloads,
    deliveries,
    emit(blob, fileName) {
      const entry = { blob, fileName };
      downloads.push(entry);
      deliveries.push(
        Promise.resolve(deps.deliver([entry], deps.signal)).then((delivered) => {
          const results = delivered ?? [{ entry }];
          // After a cancel the queue drops what it had not handed over yet.
          for (const result of results) if (!result.error && !result.dropped) handedOver.add(result.entry);
          return results;
        }),
      );
    },
    delivered: () => downloads.filter((entry) => handedOver.has(entry)),
    throwIfCancelled() {
      if (deps.signal?.aborted) throw new OperationCancelled();
    },
    atFile(index, total) {
      const file = { current: index + 1, total };
      deps.progress?.({ file });
      return (step) => deps.progress?.({ file, step });
    },
    async attempt(file, work) {
      if (deps.signal?.aborted) throw new OperationCancelled();
      if (skipIfKnownProblem(file)) {
        deps.track('file_skipped', { mode, file_name: file.name, problem: snapshot.fileProblems[fileSignature(file)] });
        return false;
      }
      try {
        if (await work()) return true;
        failures.push({ file, message: texts.errors.noFiles, reason: texts.errors.noFiles });
        return false;
      } catch (error) {
        if (isCancelled(error)) throw error;
        console.error(mode === 'compress' ? `Error compressing file ${file.name}:` : `Error processing PDF ${file.name}:`, error);
        const raw = errorMessage(error) || texts.errors.unknown;
        deps.track('file_processing_error', { mode, file_name: file.name, error: raw });
        const message = localizeEngineMessage(raw, texts.engineMessages);
        failures.push({ file, message, reason: withoutFileName(file, message), retryable: isRetryable(raw) });
        return false;
      }
    },
    skipIfKnownProblem,
    noteLeftOut(file, raw) {
      const message = localizeEngineMessage(raw, texts.engineMessages);
      failures.push({ file, message, reason: withoutFileName(file, message) });
    },
    latest: (value) => ({ label: dialogTexts.resultsLabel, value }),
    countLine: (n) => ({ label: dialogTexts.filesProcessedLabel(n) }),
  };
}

/** Failures that may not happen again: the engine stopped or could not be started, memory ran out. */
const PASSING_FAILURES = [
  WORKER_STOPPED_REASON,
  OUT_OF_MEMORY_REASON,
  'the PDF engine could not be started',
  'the PDF engine could not be reached',
];

export function isRetryable(message: string): boolean {
  return PASSING_FAILURES.some((text) => message.includes(text));
}
