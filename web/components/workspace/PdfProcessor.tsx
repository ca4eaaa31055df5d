'use client';

import { useCallback, useMemo, useState, type ReactNode } from 'react';
import type { OperationMode } from '@/lib/engine/types';
import type { PdfProcessorMessages } from '@/lib/i18n/catalogs/types';
import { useMessageCatalog } from '@/lib/i18n/LocaleProvider';
import { CompressionCards } from './compression/CompressionCards';
import { compressionPreviewEntries } from './compression/compressionPreview';
import { useCompressionPreviews, type CompressionPreviews } from './compression/useCompressionPreviews';
import { PreviewsUnderWay } from './compression/previewsUnderWay';
import { FileCanvas } from './intake/FileCanvas';
import { executeButtonLabel } from './labels';
import { ModeHeader } from './ModeHeader';
import { ProcessingOptions } from './options/ProcessingOptions';
import { ToolInspector } from './options/ToolInspector';
import { CropEditor } from './pages/CropEditor';
import { NO_MARGINS } from './pages/cropGeometry';
import { PagePanels } from './pages/PagePanels';
import { useRunner, type Runner } from './run/useRunner';
import {
  activeFile,
  cropPreviewPage,
  executeDisabled,
  fileDamagedPages,
  fileProblem,
  orderFor,
  pageCountTotal,
  pickedPageCount,
  selectionFor,
  totalSizeBytes,
  usableFiles,
  type StatusDialogState,
  type WorkspaceState,
} from './state';
import { useNotifications } from './status/notifications';
import { RunIndicator } from './status/RunIndicator';
import { PendingSaves } from './status/SavingProgress';
import { LeaveDialog } from './status/LeaveDialog';
import { StatusDialog, type DialogAction } from './status/StatusDialog';
import { StatusFooter } from './StatusFooter';
import { useWorkspace } from './useWorkspace';
import { useWorkspaceHandlers, type WorkspaceHandlers } from './useWorkspaceHandlers';

export interface PdfProcessorProps {
  initialMode?: OperationMode;
}

const PAGE_MODES: ReadonlySet<OperationMode> = new Set(['extract', 'crop', 'rotate', 'reorder']);

/**
 * What the file column shows under the queue: the page panels (and crop
 * editor), or compress's cards; nothing in the other modes, so the column
 * draws no divider for them.
 */
function queuePanels({ state, handlers, previews, texts }: {
  state: WorkspaceState;
  handlers: WorkspaceHandlers;
  previews: CompressionPreviews;
  texts: PdfProcessorMessages;
}): ReactNode {
  const { mode, files, options } = state;
  const problemFor = (file: File) => fileProblem(state, file);
  if (PAGE_MODES.has(mode) && files.length > 0) {
    const target = activeFile(state);
    return (
      <PagePanels
        mode={mode}
        files={files}
        activeFileIndex={state.activeFileIndex}
        selectionFor={(file) => selectionFor(state, file)}
        orderFor={(file) => orderFor(state, file)}
        rotationDegrees={options.rotationDegrees ?? 90}
        onRotationChange={(rotationDegrees) => handlers.setOption({ rotationDegrees })}
        onSelectActive={handlers.selectActiveFile}
        onPageSelect={handlers.onPageSelect}
        onOrderChange={handlers.onOrderChange}
        problemFor={problemFor}
      >
        {mode === 'crop' && target && pickedPageCount(state) > 0 && !problemFor(target) ? (
          <CropEditor
            file={target}
            pageNumber={cropPreviewPage(state)}
            cropMargins={options.cropMargins ?? NO_MARGINS}
            onCropChangeAction={(cropMargins) => handlers.setOption({ cropMargins })}
          />
        ) : null}
      </PagePanels>
    );
  }
  if (mode === 'compress' && (files.length > 0 || state.compressionSummaries.length > 0)) {
    return (
      <CompressionCards
        texts={texts}
        entries={compressionPreviewEntries(state)}
        summaries={state.compressionSummaries}
        onRetry={previews.retry}
        onDownloadSummary={handlers.downloadSummary}
        onClearSummary={handlers.clearSummary}
      />
    );
  }
  return null;
}

/**
 * The dialog's buttons: "Cancel" while a run is under way, "Download again"
 * after outputs, "Retry" after failures a second try could change.
 */
function useDialogActions(dialog: StatusDialogState, texts: PdfProcessorMessages, runner: Runner, isProcessing: boolean) {
  const { status, downloads, retry, cancelling } = dialog;
  return useMemo<DialogAction[]>(() => {
    const labels = texts.statusDialog;
    if (status === 'processing') {
      return isProcessing
        ? [{ label: cancelling ? labels.cancellingLabel : labels.cancelLabel, onClick: runner.cancel, disabled: cancelling }]
        : [];
    }
    const actions: DialogAction[] = [];
    if (status !== 'error' && downloads.length > 0) {
      actions.push({ label: labels.downloadAgainLabel, onClick: runner.downloadAgain, variant: 'secondary' });
    }
    if (retry && (status === 'error' || status === 'partial')) {
      actions.push({ label: labels.retryLabel, onClick: runner.retry, variant: 'primary', disabled: isProcessing });
    }
    return actions;
  }, [status, downloads.length, retry, cancelling, texts, runner, isProcessing]);
}

/** The single-page tool: header, file column, inspector, footer, the status dialog and the toasts. */
export function PdfProcessor({ initialMode = 'merge' }: PdfProcessorProps) {
  const catalog = useMessageCatalog();
  const texts = catalog.components.pdfProcessor;
  const notifications = useNotifications();
  const { NotificationContainer } = notifications;

  const workspace = useWorkspace(initialMode, (toast) => notifications.error(texts.errors[toast]));
  const { state } = workspace;
  // Previews still computing, which a compress run takes over rather than compressing again.
  const [previewsUnderWay] = useState(() => new PreviewsUnderWay());
  const runner = useRunner(workspace, notifications, catalog, previewsUnderWay);
  const handlers = useWorkspaceHandlers(workspace);
  const { onClearFiles } = handlers;
  const { release } = runner;
  // Clear all also lets go of what the finished runs hold.
  const clearAll = useCallback(() => {
    onClearFiles();
    release();
  }, [onClearFiles, release]);
  const previews = useCompressionPreviews(workspace, texts.errors.unknown, undefined, previewsUnderWay);

  const { mode, files, options, isProcessing, dialog } = state;
  const dialogActions = useDialogActions(dialog, texts, runner, isProcessing);
  const multiFile = mode === 'merge' || mode === 'imagesToPdf';

  return (
    <div id="pdf-processor" className="flex min-h-screen flex-col bg-slate-50 text-slate-900 dark:bg-slate-950 dark:text-slate-100">
      <ModeHeader currentMode={mode} onSelectMode={handlers.onSelectMode} />
      <div className="flex min-h-[calc(100vh-56px-28px)] flex-1 flex-col lg:flex-row">
        <main className="min-w-0 flex-1 p-4 lg:p-6">
          <FileCanvas
            mode={mode}
            files={files}
            onFilesSelected={handlers.onFilesSelected}
            onRemoveFile={handlers.onRemoveFile}
            onMoveFile={multiFile ? handlers.onMoveFile : undefined}
            onClearFiles={clearAll}
            currentIndex={state.activeFileIndex}
            onFileSelect={handlers.selectActiveFile}
            acceptImages={mode === 'imagesToPdf'}
            multiple
            problemFor={(file) => fileProblem(state, file)}
            damagedPagesFor={(file) => fileDamagedPages(state, file)}
          >
            {queuePanels({ state, handlers, previews, texts })}
          </FileCanvas>
        </main>
        <ToolInspector
          mode={mode}
          files={files}
          pageCountTotal={pageCountTotal(state)}
          totalSizeBytes={totalSizeBytes(state)}
          options={options}
          onOptionsChange={handlers.onOptionsChange}
          isProcessing={isProcessing}
          onExecute={runner.executeOperation}
          executeDisabled={executeDisabled(state)}
          executeButtonLabel={executeButtonLabel(catalog, mode, pickedPageCount(state), usableFiles(state).length)}
          runStatus={
            isProcessing && !dialog.isOpen ? (
              <RunIndicator label={texts.statusDialog.showProgressLabel} onShow={runner.showProgress} />
            ) : null
          }
        >
          {files.length > 0 && !isProcessing ? (
            <ProcessingOptions mode={mode} options={options} onOptionsChangeAction={handlers.onOptionsChange} />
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
      <PendingSaves text={texts.statusDialog.pendingSaves} />
      <LeaveDialog texts={texts.statusDialog} />
      <NotificationContainer />
    </div>
  );
}

export default PdfProcessor;
