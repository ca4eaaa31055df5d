// @vitest-environment jsdom
import { act, cleanup, fireEvent, render, screen } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, test, vi } from 'vitest';

const navigation = vi.hoisted(() => ({ pathname: '/en/split/', push: vi.fn() }));
vi.mock('next/navigation', () => ({
  usePathname: () => navigation.pathname,
  useRouter: () => ({ push: navigation.push }),
}));

// The desktop window's download API: every save waits until the test lets it finish.
const shell = vi.hoisted(() => ({
  saves: [] as Array<() => void>,
  pending: vi.fn(),
  running: vi.fn(),
}));
Object.defineProperty(window, 'orvaneDownloads', {
  value: {
    save: () => new Promise<string>((resolve) => shell.saves.push(() => resolve('saved.pdf'))),
    pending: shell.pending,
    running: shell.running,
  },
});

const { LocaleSelect } = await import('@/lib/i18n/LocaleSelect');
const { LocaleProvider } = await import('@/lib/i18n/LocaleProvider');
const { LeaveDialog } = await import('@/components/workspace/status/LeaveDialog');
const { PendingSaves } = await import('@/components/workspace/status/SavingProgress');
const { deliverDownloads } = await import('@/components/workspace/run/delivery');
const { runBegins } = await import('@/components/workspace/run/pageWork');
const { operationRoute } = await import('@/lib/i18n/routes');
const { en } = await import('@/lib/i18n/catalogs/en');

const texts = en.components.pdfProcessor.statusDialog;
const germanSplit = `${operationRoute('de', 'split')}/`.replace(/\/+$/, '/');

function renderWorkspace() {
  render(
    <LocaleProvider locale="en">
      <LocaleSelect id="header-locale-select" />
      <PendingSaves text={texts.pendingSaves} />
      <LeaveDialog texts={texts} />
    </LocaleProvider>,
  );
}

const entry = (i: number) => ({ blob: new Blob([String(i)]), fileName: `part-${i}.pdf` });

/** Hands `n` files to the queue; the shell takes four at a time. */
async function pendingFiles(n: number) {
  await act(async () => {
    void deliverDownloads(Array.from({ length: n }, (_, i) => entry(i)));
  });
}

/** Lets the oldest save finish. */
async function finishOne() {
  await act(async () => {
    shell.saves.shift()!();
    await new Promise((resolve) => setTimeout(resolve, 0));
  });
}

const chooseGerman = () => fireEvent.change(screen.getByRole('combobox', { name: 'Select Language' }), { target: { value: 'de' } });
const dialog = () => screen.queryByTestId('leave-dialog');
const unloadBlocked = () => {
  const event = new Event('beforeunload', { cancelable: true });
  window.dispatchEvent(event);
  return event.defaultPrevented;
};

beforeEach(() => {
  navigation.push.mockReset();
  vi.spyOn(window, 'confirm').mockImplementation(() => {
    throw new Error('the page asked with a script dialog');
  });
});

afterEach(async () => {
  // Whatever a case left pending is saved, so the next starts with nothing under way.
  while (shell.saves.length > 0) await finishOne();
  cleanup();
  vi.restoreAllMocks();
});

describe('leaving by the language switch', () => {
  test('nothing under way: the page goes at once, without a question', () => {
    renderWorkspace();
    chooseGerman();
    expect(dialog()).toBeNull();
    expect(navigation.push.mock.calls).toEqual([[germanSplit]]);
  });

  test('files pending: one question in the page, saving goes on while it is open, "Stay" stays', async () => {
    renderWorkspace();
    await pendingFiles(6);
    chooseGerman();
    expect(dialog()?.textContent).toContain('6 files are still being saved. Leave anyway?');
    expect(navigation.push).not.toHaveBeenCalled();
    await finishOne();
    await finishOne();
    expect(dialog()?.textContent).toContain('4 files are still being saved.');
    expect(shell.pending).toHaveBeenLastCalledWith(4);
    fireEvent.click(screen.getByTestId('leave-stay'));
    expect(dialog()).toBeNull();
    expect(navigation.push).not.toHaveBeenCalled();
    expect(unloadBlocked()).toBe(true);
  });

  test('"Leave" finishes the files first, in view, then goes; no second question on unload', async () => {
    renderWorkspace();
    await pendingFiles(3);
    chooseGerman();
    fireEvent.click(screen.getByTestId('leave-confirm'));
    expect(dialog()?.dataset.phase).toBe('finishing');
    expect(dialog()?.textContent).toContain('Leaving once everything is saved: 3 files to go');
    expect(dialog()?.textContent).toContain('Leaving now loses 3 files not yet saved.');
    await finishOne();
    await finishOne();
    expect(dialog()?.textContent).toContain('1 file to go');
    expect(navigation.push).not.toHaveBeenCalled();
    await finishOne();
    expect(navigation.push.mock.calls).toEqual([[germanSplit]]);
    expect(dialog()).toBeNull();
    expect(unloadBlocked()).toBe(false);
  });

  test('"Leave now" goes at once, having named what is lost, and the unload does not ask again', async () => {
    renderWorkspace();
    await pendingFiles(2);
    chooseGerman();
    fireEvent.click(screen.getByTestId('leave-confirm'));
    expect(screen.getByTestId('leave-dialog').textContent).toContain('Leaving now loses 2 files not yet saved.');
    fireEvent.click(screen.getByTestId('leave-now'));
    expect(navigation.push.mock.calls).toEqual([[germanSplit]]);
    expect(unloadBlocked()).toBe(false);
  });

  test('a run computing, no file yet: the question names the run; the shell hears of it; its end lets the page go', async () => {
    renderWorkspace();
    let end!: () => void;
    act(() => {
      end = runBegins();
    });
    expect(shell.running).toHaveBeenLastCalledWith(true);
    expect(unloadBlocked()).toBe(true);
    chooseGerman();
    expect(dialog()?.textContent).toContain('A run is still in progress. Leave anyway?');
    fireEvent.click(screen.getByTestId('leave-confirm'));
    expect(dialog()?.textContent).toContain('Leaving once the run in progress ends');
    expect(dialog()?.textContent).toContain('Leaving now loses the run in progress.');
    act(() => {
      end();
      end(); // a second end counts nothing
    });
    expect(shell.running).toHaveBeenLastCalledWith(false);
    expect(navigation.push.mock.calls).toEqual([[germanSplit]]);
  });
});
