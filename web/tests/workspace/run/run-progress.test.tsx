// @vitest-environment jsdom
import { act, cleanup, render, screen } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, test, vi } from 'vitest';
import { StatusDialog, type StatusDialogProps } from '@/components/workspace/status/StatusDialog';
import { PROGRESS_DELAY_MS, progressFraction, progressLines } from '@/components/workspace/status/RunProgressView';
import { PROGRESS_INTERVAL_MS, progressReporter } from '@/components/workspace/run/useRunner';
import type { RunProgress, WorkspaceAction } from '@/components/workspace/state';
import { messageCatalogs } from '@/lib/i18n/catalogs';
import { supportedLocales } from '@/lib/i18n/config';

const texts = messageCatalogs.en.components.pdfProcessor.statusDialog.progress;

beforeEach(() => vi.useFakeTimers());
afterEach(() => {
  cleanup();
  vi.useRealTimers();
  document.body.style.overflow = '';
});

describe('progress texts and share', () => {
  test.each<[string, RunProgress, string[], number]>([
    ['one PDF to images', { step: { unit: 'page', current: 120, total: 397 } }, ['Page 120 of 397'], 119 / 397],
    ['a batch, second file, its fourth part', { file: { current: 2, total: 4 }, step: { unit: 'part', current: 4, total: 8 } }, ['File 2 of 4', 'Part 4 of 8'], (1 + 3 / 8) / 4],
    ['a batch file before the engine speaks', { file: { current: 3, total: 3 } }, ['File 3 of 3'], 2 / 3],
    ['a merge of one call: the engine counts the files', { file: { current: 1, total: 1 }, step: { unit: 'file', current: 5, total: 10 } }, ['File 5 of 10'], 0.4],
    ['nothing to say yet', { file: { current: 1, total: 1 } }, [], 0],
  ])('%s', (_name, progress, lines, fraction) => {
    expect(progressLines(progress, texts)).toEqual(lines);
    expect(progressFraction(progress)).toBeCloseTo(fraction, 6);
  });

  test('every locale says it in its own words', () => {
    const english = messageCatalogs.en.components.pdfProcessor;
    for (const locale of supportedLocales) {
      const catalog = messageCatalogs[locale].components.pdfProcessor;
      const page = catalog.statusDialog.progress.page(120, 397);
      expect(page).toContain('120');
      expect(page).toContain('397');
      expect(catalog.statusDialog.progress.part(2, 9)).toMatch(/2.*9/);
      expect(catalog.statusDialog.progress.file(3, 5)).toMatch(/3.*5/);
      expect(catalog.compressionPreview.waiting).toBeTruthy();
      if (locale !== 'en') {
        expect(page).not.toBe(english.statusDialog.progress.page(120, 397));
        expect(catalog.compressionPreview.waiting).not.toBe(english.compressionPreview.waiting);
      }
    }
  });
});

describe('the dialog shows progress of a run that takes more than about a second', () => {
  const props = (progress?: RunProgress, status: StatusDialogProps['status'] = 'processing'): StatusDialogProps => ({
    open: true,
    status,
    title: 'Processing locally',
    description: 'Processing (PDF to images)...',
    closeLabel: 'Close',
    onClose: () => {},
    progress,
    progressTexts: texts,
  });

  test('not at first, then the text and the bar; never in an outcome', () => {
    const progress: RunProgress = { step: { unit: 'page', current: 120, total: 397 } };
    const { rerender } = render(<StatusDialog {...props(progress)} />);
    expect(screen.queryByTestId('run-progress')).toBeNull();
    act(() => vi.advanceTimersByTime(PROGRESS_DELAY_MS));
    expect(screen.getByTestId('run-progress').textContent).toContain('Page 120 of 397');
    expect(screen.getByRole('progressbar').getAttribute('aria-valuenow')).toBe(String(Math.round((119 / 397) * 100)));
    rerender(<StatusDialog {...props({ step: { unit: 'page', current: 300, total: 397 } })} />);
    expect(screen.getByTestId('run-progress').textContent).toContain('Page 300 of 397');
    rerender(<StatusDialog {...props(progress, 'success')} />);
    expect(screen.queryByTestId('run-progress')).toBeNull();
  });
});

describe('progressReporter', () => {
  test('hands the dialog the latest progress at most every interval and nothing after stop', () => {
    const actions: WorkspaceAction[] = [];
    const reporter = progressReporter((action) => actions.push(action));
    const at = (current: number): RunProgress => ({ step: { unit: 'page', current, total: 500 } });
    for (let page = 1; page <= 50; page++) reporter.report(at(page));
    vi.advanceTimersByTime(0);
    expect(actions).toEqual([{ type: 'dialogProgress', progress: at(50) }]);
    for (let page = 51; page <= 100; page++) reporter.report(at(page));
    vi.advanceTimersByTime(PROGRESS_INTERVAL_MS - 1);
    expect(actions).toHaveLength(1);
    vi.advanceTimersByTime(1);
    expect(actions[1]).toEqual({ type: 'dialogProgress', progress: at(100) });
    reporter.report(at(101));
    reporter.stop();
    vi.advanceTimersByTime(10 * PROGRESS_INTERVAL_MS);
    expect(actions).toHaveLength(2);
  });
});
