/**
 * Questions asked before the page is left by the application's own navigation
 * (the language switch, which loads the page anew). A guard answers the
 * question to ask, or null when nothing would be lost.
 */
type LeaveGuard = () => string | null;

const guards = new Set<LeaveGuard>();

/** Adds a guard; returns its removal. */
export function addLeaveGuard(guard: LeaveGuard): () => void {
  guards.add(guard);
  return () => {
    guards.delete(guard);
  };
}

/** True when the page may be left: no guard objects, or the user confirmed its question. */
export function confirmLeave(ask: (question: string) => boolean = (question) => window.confirm(question)): boolean {
  for (const guard of guards) {
    const question = guard();
    if (question && !ask(question)) return false;
  }
  return true;
}
