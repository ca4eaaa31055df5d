'use client';

import { useCallback, useEffect, useMemo, useRef, useSyncExternalStore, type ComponentType } from 'react';
import { createPortal } from 'react-dom';
import { CircleCheck, CircleX, X } from 'lucide-react';
import { useMessageCatalog } from '@/lib/i18n/LocaleProvider';
import { useMounted } from './useMounted';

export type NotificationType = 'success' | 'error' | 'info' | 'warning';

export interface Notification {
  id: string;
  type: NotificationType;
  message: string;
}

export const TOAST_DURATION_MS = 5000;

/** Seven base-36 characters from just after the leading "0." of a random number. */
export function createToastId(): string {
  return Math.random().toString(36).slice(2, 9);
}

const TOAST_STYLES: Record<string, string> = {
  success: 'border-green-200 bg-green-50 text-green-900 dark:border-green-800 dark:bg-green-950 dark:text-green-100',
  error: 'border-red-200 bg-red-50 text-red-900 dark:border-red-800 dark:bg-red-950 dark:text-red-100',
  info: 'border-blue-200 bg-blue-50 text-blue-900 dark:border-blue-800 dark:bg-blue-950 dark:text-blue-100',
  warning: 'border-yellow-200 bg-yellow-50 text-yellow-900 dark:border-yellow-800 dark:bg-yellow-950 dark:text-yellow-100',
};
const FALLBACK_STYLE = 'border-slate-200 bg-slate-50 text-slate-900 dark:border-slate-700 dark:bg-slate-900 dark:text-slate-100';

export interface NotificationToastProps {
  type: NotificationType;
  message: string;
  duration?: number;
  onCloseAction?: () => void;
  renderInline?: boolean;
}

/** One toast; it closes itself after `duration` or when its button is pressed. */
export function NotificationToast({
  type,
  message,
  duration = TOAST_DURATION_MS,
  onCloseAction,
  renderInline = false,
}: NotificationToastProps) {
  const { labels, closeLabel } = useMessageCatalog().components.notifications;
  const mounted = useMounted();
  const onClose = useRef(onCloseAction);
  onClose.current = onCloseAction;
  const closed = useRef(false);

  const close = useCallback(() => {
    if (closed.current) return;
    closed.current = true;
    onClose.current?.();
  }, []);

  useEffect(() => {
    const timer = setTimeout(close, duration);
    return () => clearTimeout(timer);
  }, [close, duration]);

  const heading = (labels as Record<string, string>)[type] ?? labels.info;
  const toast = (
    <div
      role="alert"
      data-toast-type={type}
      className={`pointer-events-auto flex w-80 max-w-[90vw] items-start gap-3 rounded-lg border p-3 shadow-lg ${TOAST_STYLES[type] ?? FALLBACK_STYLE}`}
    >
      {type === 'success' && <CircleCheck aria-hidden="true" className="mt-0.5 h-5 w-5 shrink-0 fill-green-600 text-white" />}
      {type === 'error' && <CircleX aria-hidden="true" className="mt-0.5 h-5 w-5 shrink-0 fill-red-600 text-white" />}
      <div className="min-w-0 flex-1">
        <p className="text-sm font-semibold">{heading}</p>
        <p className="mt-0.5 break-words text-sm">{message}</p>
      </div>
      <button
        type="button"
        onClick={close}
        aria-label={closeLabel}
        className="shrink-0 rounded p-1 opacity-70 transition hover:opacity-100 focus:outline-none focus-visible:ring-2 focus-visible:ring-current"
      >
        <X aria-hidden="true" className="h-4 w-4" />
      </button>
    </div>
  );

  if (renderInline) return toast;
  if (!mounted) return null;
  return createPortal(<div className="fixed right-4 top-4 z-[70]">{toast}</div>, document.body);
}

interface ToastStore {
  list: Notification[];
  listeners: Set<() => void>;
}

function createStore(): ToastStore {
  return { list: [], listeners: new Set() };
}

function setList(store: ToastStore, list: Notification[]) {
  store.list = list;
  store.listeners.forEach((listener) => listener());
}

export interface NotificationsApi {
  success: (message: string) => string;
  error: (message: string) => string;
  info: (message: string) => string;
  warning: (message: string) => string;
  remove: (id: string) => void;
  NotificationContainer: ComponentType;
}

/**
 * The toast list. The returned functions and the container keep their
 * identity for the life of the component, so raising a toast never redraws
 * the caller and a shown toast keeps its timer.
 */
export function useNotifications(): NotificationsApi {
  const storeRef = useRef<ToastStore | null>(null);
  if (!storeRef.current) storeRef.current = createStore();
  const store = storeRef.current;

  return useMemo(() => {
    const raise = (type: NotificationType) => (message: string) => {
      const id = createToastId();
      setList(store, [...store.list, { id, type, message }]);
      return id;
    };
    const remove = (id: string) => setList(store, store.list.filter((toast) => toast.id !== id));
    const subscribe = (listener: () => void) => {
      store.listeners.add(listener);
      return () => store.listeners.delete(listener);
    };
    const snapshot = () => store.list;
    const empty = () => [] as Notification[];

    function NotificationContainer() {
      const list = useSyncExternalStore(subscribe, snapshot, empty);
      const mounted = useMounted();
      if (!mounted || list.length === 0) return null;
      return createPortal(
        <div
          className="pointer-events-none fixed right-4 top-4 z-[70] flex flex-col gap-2"
          data-testid="notification-stack"
        >
          {list.map((toast) => (
            <NotificationToast
              key={toast.id}
              type={toast.type}
              message={toast.message}
              onCloseAction={() => remove(toast.id)}
              renderInline
            />
          ))}
        </div>,
        document.body,
      );
    }

    return {
      success: raise('success'),
      error: raise('error'),
      info: raise('info'),
      warning: raise('warning'),
      remove,
      NotificationContainer,
    };
  }, [store]);
}
