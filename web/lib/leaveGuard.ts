/**
 * Leaving the page by the application's own navigation (the language switch,
 * which loads the page anew) while it still has work under way. One asker (the
 * workspace's leave dialog) may hold the request: it asks in the page's own
 * dialog, so the page's script keeps running (files keep being saved) while the
 * question is open, and calls `leave` itself once the user has chosen to go.
 */
type Asker = (leave: () => void) => boolean;

let asker: Asker | null = null;
let leaving = false;

/** Installs the asker; returns its removal. A new asker starts with the page not being left. */
export function setLeaveAsker(next: Asker): () => void {
  asker = next;
  leaving = false;
  return () => {
    if (asker === next) asker = null;
  };
}

/** Leaves now when nothing would be lost, else once the asker says so (or never, when the user stays). */
export function requestLeave(leave: () => void): void {
  const go = () => {
    leaving = true;
    leave();
  };
  if (asker && asker(go)) return;
  go();
}

/** True once the user chose to leave: the page's own unload question must not ask a second time. */
export function isLeaving(): boolean {
  return leaving;
}
