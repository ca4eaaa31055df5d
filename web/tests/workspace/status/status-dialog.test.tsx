// @vitest-environment jsdom
import { act, cleanup, fireEvent, render, screen } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, test, vi } from 'vitest';
import { StatusDialog, type StatusDialogProps } from '@/components/workspace/status/StatusDialog';
import { languageSegment, shareAddress } from '@/components/workspace/status/ShareButton';
import { feedbackMailto } from '@/components/workspace/status/FeedbackPrompt';
import { siteOrigin, supportEmail } from '@/lib/build-settings';
import { messageCatalogs } from '@/lib/i18n/catalogs';

const dialogTexts = messageCatalogs.en.components.pdfProcessor.statusDialog;

function props(overrides: Partial<StatusDialogProps> = {}): StatusDialogProps {
  return {
    open: true,
    status: 'processing',
    title: 'Processing locally',
    description: 'Processing (Merge PDFs)...',
    highlights: [],
    sharePrompt: dialogTexts.sharePrompt,
    actions: [],
    closeLabel: 'Close',
    onClose: vi.fn(),
    analyticsContext: { mode: 'merge' },
    ...overrides,
  };
}

function footerButtons(): string[] {
  const dialog = screen.getByRole('dialog');
  const footer = dialog.lastElementChild as HTMLElement;
  return Array.from(footer.querySelectorAll('button')).map((b) => b.textContent ?? '');
}

beforeEach(() => {
  vi.useFakeTimers();
});

afterEach(() => {
  cleanup();
  vi.useRealTimers();
  vi.unstubAllGlobals();
  document.body.style.overflow = '';
});

describe('StatusDialog', () => {
  test('draws nothing while closed', () => {
    render(<StatusDialog {...props({ open: false })} />);
    expect(screen.queryByRole('dialog')).toBeNull();
  });

  test('is a modal dialog in the body, with the title in its badge', () => {
    render(<StatusDialog {...props()} />);
    const dialog = screen.getByRole('dialog');
    expect(dialog.getAttribute('aria-modal')).toBe('true');
    expect(dialog.textContent).toContain('Processing locally');
    expect(dialog.textContent).toContain('Processing (Merge PDFs)...');
  });

  test.each<[string, StatusDialogProps['status'], { label: string; variant?: 'primary' | 'secondary' }[], string[], boolean]>([
    ['processing: only Close', 'processing', [], ['Close'], false],
    ['error: Retry and Close', 'error', [{ label: 'Retry', variant: 'primary' }], ['Retry', 'Close'], false],
    ['success: Download again and Close', 'success', [{ label: 'Download again' }], ['Download again', 'Close'], true],
  ])('footer for %s', (_name, status, actions, expected, showsShare) => {
    render(<StatusDialog {...props({ status, actions: actions.map((a) => ({ ...a, onClick: vi.fn() })) })} />);
    expect(footerButtons()).toEqual(expected);
    expect(screen.queryByText(dialogTexts.sharePrompt.dialogMessage) !== null).toBe(showsShare);
    expect(screen.queryByText('Was this helpful?') !== null).toBe(showsShare);
  });

  test('a disabled action cannot be pressed', () => {
    const onClick = vi.fn();
    render(<StatusDialog {...props({ status: 'error', actions: [{ label: 'Retry', onClick, disabled: true }] })} />);
    fireEvent.click(screen.getByRole('button', { name: 'Retry' }));
    expect(onClick).not.toHaveBeenCalled();
  });

  test('highlights show label and optional value', () => {
    render(
      <StatusDialog
        {...props({ status: 'success', highlights: [{ label: 'Latest result', value: 'Merge complete' }, { label: '2 files processed' }] })}
      />,
    );
    const items = screen.getByTestId('status-dialog-highlights').querySelectorAll('li');
    expect(Array.from(items).map((li) => Array.from(li.children).map((c) => c.textContent))).toEqual([
      ['Latest result', 'Merge complete'],
      ['2 files processed'],
    ]);
  });

  test('Escape, the backdrop and both close buttons call onClose; a click inside does not', () => {
    const onClose = vi.fn();
    render(<StatusDialog {...props({ onClose })} />);
    const escape = new KeyboardEvent('keydown', { key: 'Escape', bubbles: true, cancelable: true });
    document.dispatchEvent(escape);
    expect(escape.defaultPrevented).toBe(true);
    expect(onClose).toHaveBeenCalledTimes(1);
    fireEvent.click(screen.getByRole('dialog'));
    expect(onClose).toHaveBeenCalledTimes(1);
    fireEvent.click(screen.getByTestId('status-dialog-backdrop'));
    expect(onClose).toHaveBeenCalledTimes(2);
    for (const button of screen.getAllByRole('button', { name: 'Close' })) fireEvent.click(button);
    expect(onClose).toHaveBeenCalledTimes(4);
    fireEvent.keyDown(document, { key: 'Enter' });
    expect(onClose).toHaveBeenCalledTimes(4);
  });

  test('takes the focus and the page scroll while open, and gives both back when closed', () => {
    document.body.style.overflow = 'scroll';
    const opener = document.createElement('button');
    document.body.appendChild(opener);
    opener.focus();
    const onClose = vi.fn();
    const { rerender } = render(<StatusDialog {...props({ onClose })} />);
    expect(document.body.style.overflow).toBe('hidden');
    expect(document.activeElement).toBe(opener);
    act(() => {
      vi.advanceTimersByTime(0);
    });
    const headerClose = screen.getAllByRole('button', { name: 'Close' })[0];
    expect(headerClose.getAttribute('aria-label')).toBe('Close');
    expect(document.activeElement).toBe(headerClose);
    rerender(<StatusDialog {...props({ onClose, open: false })} />);
    expect(document.body.style.overflow).toBe('scroll');
    expect(document.activeElement).toBe(opener);
    document.dispatchEvent(new KeyboardEvent('keydown', { key: 'Escape', bubbles: true }));
    expect(onClose).not.toHaveBeenCalled();
    opener.remove();
  });

  test('a focus timer that fires after closing does nothing', () => {
    const opener = document.createElement('button');
    document.body.appendChild(opener);
    opener.focus();
    const { rerender } = render(<StatusDialog {...props()} />);
    rerender(<StatusDialog {...props({ open: false })} />);
    act(() => {
      vi.advanceTimersByTime(10);
    });
    expect(document.activeElement).toBe(opener);
    opener.remove();
  });
});

describe('share', () => {
  test.each([
    ['/de/teilen/', 'de'],
    ['/', 'en'],
    ['', 'en'],
    ['/comprimir/', 'comprimir'],
  ])('path %s shares /pdf/%s', (path, segment) => {
    expect(languageSegment(path)).toBe(segment);
    expect(shareAddress(path)).toBe(
      `${siteOrigin}/pdf/${segment}?utm_source=app&utm_medium=share&utm_campaign=user_referral_success`,
    );
  });

  const success = () => render(<StatusDialog {...props({ status: 'success', title: 'Your files are ready' })} />);
  const press = async () => {
    await act(async () => {
      fireEvent.click(screen.getByRole('button', { name: /Share|Copied!/ }));
    });
  };

  test('the Web Share API gets title, text and address when it accepts the data', async () => {
    const share = vi.fn().mockRejectedValue(new DOMException('cancelled', 'AbortError'));
    const writeText = vi.fn();
    vi.stubGlobal('navigator', { share, canShare: () => true, clipboard: { writeText } });
    success();
    await press();
    expect(share).toHaveBeenCalledWith({
      title: 'Orvane PDF — 100% In-Browser PDF Suite',
      text: `${dialogTexts.sharePrompt.shareText}\n`,
      url: shareAddress(window.location.pathname),
    });
    expect(writeText).not.toHaveBeenCalled();
    expect(screen.getByRole('button', { name: 'Share' })).toBeTruthy();
  });

  test('without the Web Share API the address is copied; "Copied!" stays until 2 s after the first press', async () => {
    const writeText = vi.fn().mockResolvedValue(undefined);
    vi.stubGlobal('navigator', { clipboard: { writeText } });
    success();
    await press();
    expect(writeText).toHaveBeenCalledWith(shareAddress(window.location.pathname));
    expect(screen.getByRole('button', { name: 'Copied!' })).toBeTruthy();
    act(() => {
      vi.advanceTimersByTime(1000);
    });
    await press();
    expect(writeText).toHaveBeenCalledTimes(2);
    act(() => {
      vi.advanceTimersByTime(999);
    });
    expect(screen.getByRole('button', { name: 'Copied!' })).toBeTruthy();
    act(() => {
      vi.advanceTimersByTime(1);
    });
    expect(screen.getByRole('button', { name: 'Share' })).toBeTruthy();
  });

  test.each([
    ['a clipboard that refuses', () => ({ clipboard: { writeText: vi.fn().mockRejectedValue(new Error('denied')) } })],
    ['no clipboard at all', () => ({})],
    ['canShare that throws', () => ({ share: vi.fn(), canShare: () => { throw new TypeError('bad'); } })],
  ])('%s shows nothing', async (_name, makeNavigator) => {
    vi.stubGlobal('navigator', makeNavigator());
    success();
    await press();
    expect(screen.getByRole('button', { name: 'Share' })).toBeTruthy();
  });
});

describe('feedback', () => {
  test('a thumbs-up goes straight to gtag and thanks the user', () => {
    const gtag = vi.fn();
    vi.stubGlobal('gtag', gtag);
    render(<StatusDialog {...props({ status: 'success', analyticsContext: { mode: 'split' } })} />);
    fireEvent.click(screen.getByRole('button', { name: 'Thumbs up' }));
    expect(gtag).toHaveBeenCalledWith('event', 'feedback_positive', {
      event_category: 'engagement',
      event_label: 'split',
      operation_type: 'split',
    });
    expect(screen.getByText('Thanks for your feedback!')).toBeTruthy();
  });

  test('a thumbs-down without gtag offers the support mail link', () => {
    render(<StatusDialog {...props({ status: 'success', analyticsContext: {} })} />);
    fireEvent.click(screen.getByRole('button', { name: 'Thumbs down' }));
    const link = screen.getByRole('link', { name: 'Tell us what went wrong' });
    expect(link.getAttribute('href')).toBe(`mailto:${supportEmail}?subject=Feedback%20for%20Orvane%20PDF`);
    expect(feedbackMailto('a b&c')).toBe(`mailto:${supportEmail}?subject=a%20b%26c`);
  });

  test('without an operation the label is unknown_operation', () => {
    const gtag = vi.fn();
    vi.stubGlobal('gtag', gtag);
    render(<StatusDialog {...props({ status: 'success', analyticsContext: undefined })} />);
    fireEvent.click(screen.getByRole('button', { name: 'Thumbs down' }));
    expect(gtag.mock.calls[0][2]).toMatchObject({ event_label: 'unknown_operation', operation_type: undefined });
  });

  test('every new success dialog asks again', () => {
    const { rerender } = render(<StatusDialog {...props({ status: 'success' })} />);
    fireEvent.click(screen.getByRole('button', { name: 'Thumbs up' }));
    rerender(<StatusDialog {...props({ status: 'success', open: false })} />);
    rerender(<StatusDialog {...props({ status: 'success' })} />);
    expect(screen.getByText('Was this helpful?')).toBeTruthy();
  });
});
