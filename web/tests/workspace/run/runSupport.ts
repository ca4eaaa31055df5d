import { vi } from 'vitest';
import type { CompressionResult, OperationMode } from '@/lib/engine/types';
import { messageCatalogs } from '@/lib/i18n/catalogs';
import type { EngineCalls, RunDeps, RunSnapshot } from '@/components/workspace/run/snapshot';
import { fileSignature, type WorkspaceAction } from '@/components/workspace/state';

// Shared by the run's test files: inputs, a recording set of run dependencies and a run's inputs.
export const texts = messageCatalogs.en.components.pdfProcessor;

export const pdf = (name: string, size = 10) => new File([new Uint8Array(size)], name, { type: 'application/pdf', lastModified: 1 });
export const png = (name: string) => new File([new Uint8Array(4)], name, { type: 'image/png', lastModified: 1 });
export const blob = (label: string) => new Blob([label], { type: 'application/pdf' });

export function compression(originalSize: number, processedSize: number, processingTimeMs = 500): CompressionResult {
  return { data: new Uint8Array(processedSize), originalSize, processedSize, compressionRatio: processedSize / originalSize, processingTimeMs, universalOptimizedCount: 0 };
}

export function harness(engine: Partial<EngineCalls> = {}) {
  const actions: WorkspaceAction[] = [];
  const events: [string, Record<string, unknown> | undefined][] = [];
  const toasts: string[] = [];
  const downloads: { name: string }[] = [];
  const waits: number[] = [];
  const deps: RunDeps = {
    engine: {
      compress: vi.fn(),
      merge: vi.fn(async () => blob('merged')),
      split: vi.fn(),
      single: vi.fn(async (mode, file) => blob(`${mode}:${file.name}`)),
      pdfToImages: vi.fn(),
      imagesToPdf: vi.fn(async () => ({ blob: blob('images'), failedImages: [] })),
      countPages: vi.fn(async () => 3),
      toPdfBlob: (bytes) => new Blob([bytes as Uint8Array<ArrayBuffer>], { type: 'application/pdf' }),
      ...engine,
    },
    texts,
    dispatch: (action) => actions.push(action),
    track: (action, params) => events.push([action, params]),
    toastError: (message) => toasts.push(message),
    deliver: (entries) => {
      downloads.push(...entries.map((entry) => ({ name: entry.fileName })));
    },
    wait: async (ms) => {
      waits.push(ms);
    },
    now: () => 0,
  };
  const dialog = () => {
    const opened = actions.filter((a): a is Extract<WorkspaceAction, { type: 'openDialog' }> => a.type === 'openDialog');
    return opened[opened.length - 1]?.content;
  };
  return { deps, actions, events, toasts, downloads, waits, dialog };
}

export function snapshot(mode: OperationMode, files: File[], extra: Partial<RunSnapshot> = {}): RunSnapshot {
  return {
    files,
    mode,
    options: {},
    activeSignature: files[0] ? fileSignature(files[0]) : null,
    activeSelection: {},
    pageSelections: {},
    pageOrders: {},
    compressionResults: {},
    fileProblems: {},
    ...extra,
  };
}
