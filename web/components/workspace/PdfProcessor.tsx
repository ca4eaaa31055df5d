'use client';

import { useCallback, useMemo } from 'react';
import type { OperationMode, OperationOptions } from '@/lib/engine/types';
import { useMessageCatalog } from '@/lib/i18n/LocaleProvider';
import { FileCanvas } from './intake/FileCanvas';
import { ModeHeader } from './ModeHeader';
import { useNotifications } from './status/notifications';
import { ProcessingOptions } from './options/ProcessingOptions';
import { executeButtonLabel } from './labels';
import { deliverDownloads, useRunner } from './run/useRunner';
import { CompressionCards } from './compression/CompressionCards';
import { compressionPreviewEntries } from './compression/compressionPreview';
import { CropEditor } from './pages/CropEditor';
import { NO_MARGINS } from './pages/cropGeometry';
import { PagePanels } from './pages/PagePanels';
import { useCompressionPreviews } from './compression/useCompressionPreviews';
import { StatusDialog, type DialogAction } from './status/StatusDialog';
import { StatusFooter } from './StatusFooter';
import { ToolInspector } from './options/ToolInspector';
import {
  activeFile,
  cropPreviewPage,
  executeDisabled,
  fileProblem,
  orderFor,
  pageCountTotal,
  pickedPageCount,
  selectionFor,
  totalSizeBytes,
  type CompressionSummary,
  type Direction,
} from './state';
import { useWorkspace } from './useWorkspace';

export interface PdfProcessorProps {
  initialMode?: OperationMode;
}

/** The single-page tool: header, file column, inspector, footer, the status dialog and the toasts. */
export function PdfProcessor({ initialMode = 'merge' }: PdfProcessorProps) {
  const catalog = useMessageCatalog();
  const texts = catalog.components.pdfProcessor;
  const notifications = useNotifications();
  const { NotificationContainer } = notifications;

  const workspace = useWorkspace(initialMode, (toast) => notifications.error(texts.errors[toast]));
  const { state, dispatch } = workspace;
  const runner = useRunner(workspace, notifications, catalog);

  const onFilesSelected = useCallback((files: File[]) => dispatch({ type: 'filesSelected', files }), [dispatch]);
  const onRemoveFile = useCallback((index: number) => dispatch({ type: 'removeFile', index }), [dispatch]);
  const onMoveFile = useCallback(
    (index: number, direction: Direction) => dispatch({ type: 'moveFile', index, direction }),
    [dispatch],
  );
  const onClearFiles = useCallback(() => dispatch({ type: 'clearFiles' }), [dispatch]);
  const selectActiveFile = useCallback((index: number) => dispatch({ type: 'selectActiveFile', index }), [dispatch]);
  const handleOptionsChange = useCallback(
    (next: OperationOptions) => dispatch({ type: 'optionsChange', next }),
    [dispatch],
  );
  const onSelectMode = useCallback((mode: OperationMode) => dispatch({ type: 'selectMode', mode }), [dispatch]);
  const handlePageSelect = useCallback(
    (file: File, page: number, selected: boolean) => dispatch({ type: 'pageSelect', file, page, selected }),
    [dispatch],
  );
  const handleOrderChange = useCallback(
    (file: File, order: number[]) => dispatch({ type: 'orderChange', file, order }),
    [dispatch],
  );
  // The rotate buttons and the crop editor set their option directly, without the options event.
  const setOption = useCallback(
    (patch: Partial<OperationOptions>) => dispatch({ type: 'setOptions', next: { ...workspace.current().options, ...patch } }),
    [dispatch, workspace],
  );
  const previews = useCompressionPreviews(workspace, texts.errors.unknown);
  const { trackProcessorEvent } = workspace;
  const downloadSummary = useCallback(
    (summary: CompressionSummary) => {
      trackProcessorEvent('summary_download', { size_bytes: summary.blob.size });
      deliverDownloads([{ blob: summary.blob, fileName: summary.fileName }]);
    },
    [trackProcessorEvent],
  );
  const clearSummary = useCallback(
    (summary: CompressionSummary) => {
      dispatch({ type: 'removeCompressionSummary', id: summary.id });
      trackProcessorEvent('summary_entry_removed', { remaining: workspace.current().compressionSummaries.length });
    },
    [dispatch, trackProcessorEvent, workspace],
  );

  const { mode, files, options, isProcessing, dialog } = state;
  const picked = pickedPageCount(state);

  const dialogActions = useMemo<DialogAction[]>(() => {
    const actions: DialogAction[] = [];
    if ((dialog.status === 'success' || dialog.status === 'partial') && dialog.downloads.length > 0) {
      actions.push({ label: texts.statusDialog.downloadAgainLabel, onClick: runner.downloadAgain, variant: 'secondary' });
    }
    if (dialog.status === 'error' || dialog.status === 'partial') {
      actions.push({ label: texts.statusDialog.retryLabel, onClick: runner.retry, variant: 'primary', disabled: isProcessing });
    }
    return actions;
  }, [dialog.status, dialog.downloads.length, texts, runner, isProcessing]);

  const problemFor = (file: File) => fileProblem(state, file);
  const multiFile = mode === 'merge' || mode === 'imagesToPdf';
  const pageMode = mode === 'extract' || mode === 'crop' || mode === 'rotate' || mode === 'reorder';
  const target = activeFile(state);

  let panels: React.ReactNode = null;
  if (pageMode && files.length > 0) {
    panels = (
      <PagePanels
        mode={mode}
        files={files}
        activeFileIndex={state.activeFileIndex}
        selectionFor={(file) => selectionFor(state, file)}
        orderFor={(file) => orderFor(state, file)}
        rotationDegrees={options.rotationDegrees ?? 90}
        onRotationChange={(rotationDegrees) => setOption({ rotationDegrees })}
        onSelectActive={selectActiveFile}
        onPageSelect={handlePageSelect}
        onOrderChange={handleOrderChange}
        problemFor={problemFor}
      >
        {mode === 'crop' && target && picked > 0 && !problemFor(target) ? (
          <CropEditor
            file={target}
            pageNumber={cropPreviewPage(state)}
            cropMargins={options.cropMargins ?? NO_MARGINS}
            onCropChangeAction={(cropMargins) => setOption({ cropMargins })}
          />
        ) : null}
      </PagePanels>
    );
  } else if (mode === 'compress' && (files.length > 0 || state.compressionSummaries.length > 0)) {
    panels = (
      <CompressionCards
        texts={texts}
        entries={compressionPreviewEntries(state)}
        summaries={state.compressionSummaries}
        onRetry={previews.retry}
        onDownloadSummary={downloadSummary}
        onClearSummary={clearSummary}
      />
    );
  }

  return (
    <div id="pdf-processor" className="flex min-h-screen flex-col bg-slate-50 text-slate-900 dark:bg-slate-950 dark:text-slate-100">
      <ModeHeader currentMode={mode} onSelectMode={onSelectMode} />
      <div className="flex min-h-[calc(100vh-56px-28px)] flex-1 flex-col lg:flex-row">
        <main className="min-w-0 flex-1 p-4 lg:p-6">
          <FileCanvas
            mode={mode}
            files={files}
            onFilesSelected={onFilesSelected}
            onRemoveFile={onRemoveFile}
            onMoveFile={multiFile ? onMoveFile : undefined}
            onClearFiles={onClearFiles}
            currentIndex={state.activeFileIndex}
            onFileSelect={selectActiveFile}
            acceptImages={mode === 'imagesToPdf'}
            multiple
            problemFor={problemFor}
          >
            {panels}
          </FileCanvas>
        </main>
        <ToolInspector
          mode={mode}
          files={files}
          pageCountTotal={pageCountTotal(state)}
          totalSizeBytes={totalSizeBytes(state)}
          options={options}
          onOptionsChange={handleOptionsChange}
          isProcessing={isProcessing}
          onExecute={runner.executeOperation}
          executeDisabled={executeDisabled(state)}
          executeButtonLabel={executeButtonLabel(catalog, mode, picked, files.length)}
        >
          {files.length > 0 && !isProcessing ? (
            <ProcessingOptions mode={mode} options={options} onOptionsChangeAction={handleOptionsChange} />
          ) : null}
        </ToolInspector>
      </div>
      <StatusFooter />
      <StatusDialog
        open={dialog.isOpen}
        status={dialog.status}
        title={dialog.title}
        description={dialog.description}
        highlights={dialog.highlights}
        progress={dialog.progress}
        progressTexts={texts.statusDialog.progress}
        sharePrompt={texts.statusDialog.sharePrompt}
        actions={dialogActions}
        closeLabel={texts.statusDialog.closeLabel}
        onClose={runner.closeStatusDialog}
        analyticsContext={{ mode }}
      />
      <NotificationContainer />
    </div>
  );
}

export default PdfProcessor;
