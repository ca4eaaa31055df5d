import type { ProgressCallback } from '@/lib/engine/types';
import type { PdfProcessorMessages } from '@/lib/i18n/catalogs/types';
import { problemText } from '../labels';
import { fileSignature, type DialogHighlight, type DownloadEntry } from '../state';
import type { Delivery } from './downloadQueue';
import type { NamingContext } from './names';
import type { RunDeps, RunSnapshot } from './snapshot';

/** A file that produced nothing: the cause as reported, and as listed under the file's name. */
export interface FileFailure {
  file: File;
  message: string;
  reason: string;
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
      deliveries.push(Promise.resolve(deps.deliver([entry])).then((delivered) => delivered ?? [{ entry }]));
    },
    atFile(index, total) {
      const file = { current: index + 1, total };
      deps.progress?.({ file });
      return (step) => deps.progress?.({ file, step });
    },
    async attempt(file, work) {
      if (skipIfKnownProblem(file)) {
        deps.track('file_skipped', { mode, file_name: file.name, problem: snapshot.fileProblems[fileSignature(file)] });
        return false;
      }
      try {
        if (await work()) return true;
        failures.push({ file, message: texts.errors.noFiles, reason: texts.errors.noFiles });
        return false;
      } catch (error) {
        console.error(mode === 'compress' ? `Error compressing file ${file.name}:` : `Error processing PDF ${file.name}:`, error);
        const message = errorMessage(error) || texts.errors.unknown;
        deps.track('file_processing_error', { mode, file_name: file.name, error: message });
        failures.push({ file, message, reason: withoutFileName(file, message) });
        return false;
      }
    },
    skipIfKnownProblem,
    latest: (value) => ({ label: dialogTexts.resultsLabel, value }),
    countLine: (n) => ({ label: dialogTexts.filesProcessedLabel(n) }),
  };
}
