'use client';

import { useEffect, type MutableRefObject, type RefObject } from 'react';

const FOCUSABLE = 'a[href], button:not([disabled]), input:not([disabled]), select:not([disabled]), textarea:not([disabled]), [tabindex]:not([tabindex="-1"])';

/** The elements of `root` that Tab can reach, in document order. */
function focusables(root: HTMLElement): HTMLElement[] {
  return Array.from(root.querySelectorAll<HTMLElement>(FOCUSABLE)).filter((el) => el.getClientRects().length > 0);
}

/**
 * Tab, also when the platform reports Shift+Tab under another key name (GTK's
 * ISO_Left_Tab reaches pages as "Unidentified"): the physical key decides.
 */
function isTabKey(event: KeyboardEvent): boolean {
  return event.key === 'Tab' || event.code === 'Tab' || event.keyCode === 9;
}

/** Tab and Shift+Tab wrap around inside `root` instead of walking into the page behind it. */
function keepTabInside(root: HTMLElement, event: KeyboardEvent) {
  const items = focusables(root);
  if (items.length === 0) {
    event.preventDefault();
    return;
  }
  const first = items[0];
  const last = items[items.length - 1];
  const current = document.activeElement;
  const inside = current instanceof Node && root.contains(current);
  if (event.shiftKey ? !inside || current === first : !inside || current === last) {
    event.preventDefault();
    (event.shiftKey ? last : first).focus();
  }
}

/**
 * A modal's hold on the page while it is shown: the focus starts on its close
 * button and stays inside it, Escape closes it, the page behind does not
 * scroll, and the focus goes back where it was when it closes.
 */
export function useModalFocus(
  box: RefObject<HTMLDivElement | null>,
  closeButton: RefObject<HTMLButtonElement | null>,
  onClose: MutableRefObject<() => void>,
) {
  useEffect(() => {
    const previousFocus = document.activeElement as HTMLElement | null;
    const previousOverflow = document.body.style.overflow;
    document.body.style.overflow = 'hidden';
    const onKeyDown = (event: KeyboardEvent) => {
      if (event.key === 'Escape') {
        event.preventDefault();
        onClose.current();
      } else if (isTabKey(event) && box.current) {
        keepTabInside(box.current, event);
      }
    };
    // Focus that lands behind the modal (a click on the page, a script) comes back into it.
    const onFocusIn = (event: FocusEvent) => {
      const target = event.target as Node | null;
      if (!box.current || !target || box.current.contains(target)) return;
      const items = focusables(box.current);
      // Leaving from the first element means the user was going backwards.
      (event.relatedTarget === items[0] ? items[items.length - 1] : items[0])?.focus();
    };
    document.addEventListener('focusin', onFocusIn);
    document.addEventListener('keydown', onKeyDown);
    const focusTimer = setTimeout(() => closeButton.current?.focus(), 0);
    return () => {
      clearTimeout(focusTimer);
      document.removeEventListener('keydown', onKeyDown);
      document.removeEventListener('focusin', onFocusIn);
      document.body.style.overflow = previousOverflow;
      if (previousFocus && previousFocus.isConnected && typeof previousFocus.focus === 'function') {
        previousFocus.focus();
      }
    };
  }, [box, closeButton, onClose]);
}
