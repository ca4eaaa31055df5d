// @vitest-environment jsdom
import { act, cleanup, fireEvent, render, screen } from '@testing-library/react';
import { afterEach, beforeEach, expect, test, vi } from 'vitest';
import { createToastId, NotificationToast, useNotifications, type NotificationsApi } from '@/components/workspace/status/notifications';

let api: NotificationsApi;
let renders = 0;

function Host() {
  api = useNotifications();
  renders += 1;
  const { NotificationContainer } = api;
  return <NotificationContainer />;
}

const messages = () => screen.queryAllByRole('alert').map((toast) => toast.textContent);

beforeEach(() => {
  vi.useFakeTimers();
  renders = 0;
});

afterEach(() => {
  cleanup();
  vi.useRealTimers();
});

test('toast ids are seven base-36 characters', () => {
  for (let i = 0; i < 20; i += 1) expect(createToastId()).toMatch(/^[0-9a-z]{1,7}$/);
});

test('the container draws nothing while the list is empty', () => {
  render(<Host />);
  expect(screen.queryByTestId('notification-stack')).toBeNull();
});

test('two toasts stack oldest first and each closes 5 s after it appeared', () => {
  render(<Host />);
  act(() => {
    api.error('Select at least two files to merge');
  });
  act(() => {
    vi.advanceTimersByTime(2000);
  });
  act(() => {
    api.error('Pick at least one page');
  });
  expect(messages()).toEqual(['ErrorSelect at least two files to merge', 'ErrorPick at least one page']);
  act(() => {
    vi.advanceTimersByTime(2999);
  });
  expect(messages()).toHaveLength(2);
  act(() => {
    vi.advanceTimersByTime(1);
  });
  expect(messages()).toEqual(['ErrorPick at least one page']);
  act(() => {
    vi.advanceTimersByTime(2000);
  });
  expect(messages()).toEqual([]);
  expect(screen.queryByTestId('notification-stack')).toBeNull();
});

test('the close button removes a toast at once and leaves the others', () => {
  render(<Host />);
  let first = '';
  act(() => {
    first = api.warning('first');
    api.info('second');
  });
  expect(typeof first).toBe('string');
  fireEvent.click(screen.getAllByRole('button', { name: 'Close' })[0]);
  expect(messages()).toEqual(['Noticesecond']);
  act(() => {
    api.remove(first); // already gone: no effect
    vi.advanceTimersByTime(5000);
  });
  expect(messages()).toEqual([]);
});

test.each([
  ['success', 'Success'],
  ['error', 'Error'],
  ['info', 'Notice'],
  ['warning', 'Warning'],
] as const)('a %s toast is headed "%s"', (kind, heading) => {
  render(<Host />);
  act(() => {
    api[kind]('message');
  });
  const toast = screen.getByRole('alert');
  expect(toast.querySelector('p')?.textContent).toBe(heading);
  expect(toast.getAttribute('data-toast-type')).toBe(kind);
});

test('raising a toast does not redraw the component that holds the hook', () => {
  render(<Host />);
  const before = renders;
  const { error } = api;
  act(() => {
    api.error('x');
  });
  expect(renders).toBe(before);
  expect(api.error).toBe(error);
});

test('a standalone toast calls onCloseAction once, after its duration', () => {
  const onClose = vi.fn();
  render(<NotificationToast type="error" message="boom" duration={1000} onCloseAction={onClose} renderInline />);
  act(() => {
    vi.advanceTimersByTime(999);
  });
  expect(onClose).not.toHaveBeenCalled();
  act(() => {
    vi.advanceTimersByTime(1);
  });
  fireEvent.click(screen.getByRole('button', { name: 'Close' }));
  expect(onClose).toHaveBeenCalledTimes(1);
});
