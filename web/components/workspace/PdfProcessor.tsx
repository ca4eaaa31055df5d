'use client';

import { useCallback, useMemo } from 'react';
import type { OperationMode, OperationOptions } from '@/lib/engine/types';
import { useMessageCatalog } from '@/lib/i18n/LocaleProvider';
import { FileCanvas } from './FileCanvas';
import { ModeHeader } from './ModeHeader';
import { useNotifications } from './notifications';
import { ProcessingOptions } from './ProcessingOptions';
import { executeButtonLabel } from './labels';
import { useRunner } from './useRunner';
import { StatusDialog, type DialogAction } from './StatusDialog';
import { StatusFooter } from './StatusFooter';
import { ToolInspector } from './ToolInspector';
import { executeDisabled, pageCountTotal, pickedPageCount, totalSizeBytes, type Direction } from './state';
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

  const { mode, files, options, isProcessing, dialog } = state;
  const picked = pickedPageCount(state);

  const dialogActions = useMemo<DialogAction[]>(() => {
    if (dialog.status === 'success' && dialog.downloads.length > 0) {
      return [{ label: texts.statusDialog.downloadAgainLabel, onClick: runner.downloadAgain, variant: 'secondary' }];
    }
    if (dialog.status === 'error') {
      return [{ label: texts.statusDialog.retryLabel, onClick: runner.retry, variant: 'primary', disabled: isProcessing }];
    }
    return [];
  }, [dialog.status, dialog.downloads.length, texts, runner, isProcessing]);

  const multiFile = mode === 'merge' || mode === 'imagesToPdf';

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
          />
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
