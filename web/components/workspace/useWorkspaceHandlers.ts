'use client';

import { useMemo } from 'react';
import type { OperationMode, OperationOptions } from '@/lib/engine/types';
import { deliverDownloads } from './run/delivery';
import type { CompressionSummary, Direction } from './state';
import type { Workspace } from './useWorkspace';

/** The workspace's answers to what the user does in its views, each one an action for the state. */
export function useWorkspaceHandlers(workspace: Workspace) {
  const { dispatch, trackProcessorEvent, current } = workspace;
  return useMemo(
    () => ({
      onFilesSelected: (files: File[]) => dispatch({ type: 'filesSelected', files }),
      onRemoveFile: (index: number) => dispatch({ type: 'removeFile', index }),
      onMoveFile: (index: number, direction: Direction) => dispatch({ type: 'moveFile', index, direction }),
      onClearFiles: () => dispatch({ type: 'clearFiles' }),
      selectActiveFile: (index: number) => dispatch({ type: 'selectActiveFile', index }),
      onOptionsChange: (next: OperationOptions) => dispatch({ type: 'optionsChange', next }),
      onSelectMode: (mode: OperationMode) => dispatch({ type: 'selectMode', mode }),
      onPageSelect: (file: File, page: number, selected: boolean) => dispatch({ type: 'pageSelect', file, page, selected }),
      onOrderChange: (file: File, order: number[]) => dispatch({ type: 'orderChange', file, order }),
      // The rotate buttons and the crop editor set their option directly, without the options event.
      setOption: (patch: Partial<OperationOptions>) => dispatch({ type: 'setOptions', next: { ...current().options, ...patch } }),
      downloadSummary: (summary: CompressionSummary) => {
        trackProcessorEvent('summary_download', { size_bytes: summary.blob.size });
        void deliverDownloads([{ blob: summary.blob, fileName: summary.fileName }]);
      },
      clearSummary: (summary: CompressionSummary) => {
        dispatch({ type: 'removeCompressionSummary', id: summary.id });
        trackProcessorEvent('summary_entry_removed', { remaining: current().compressionSummaries.length });
      },
    }),
    [dispatch, trackProcessorEvent, current],
  );
}

export type WorkspaceHandlers = ReturnType<typeof useWorkspaceHandlers>;
