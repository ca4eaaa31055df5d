// A load generator of our own: `spinners` processes that each keep one core busy
// until `seconds` have passed or stop() is called, whichever comes first, so a
// bench that fails cannot leave them behind for long.
import { spawn, type ChildProcess } from 'node:child_process';

export interface LoadGenerator {
  stop(): void;
}

export function startLoad(spinners: number, seconds: number): LoadGenerator {
  const children: ChildProcess[] = [];
  for (let i = 0; i < spinners; i++) {
    const child = spawn(process.execPath, ['-e', `const end = Date.now() + ${Math.round(seconds * 1000)}; while (Date.now() < end) {}`], { stdio: 'ignore' });
    children.push(child);
  }
  const stop = () => {
    for (const child of children) if (child.exitCode === null && child.signalCode === null) child.kill('SIGKILL');
  };
  process.once('exit', stop);
  return { stop };
}

/** Waits until the 1-minute load average reaches `least`, at most `seconds`; answers the load reached. */
export async function waitForLoad(least: number, seconds: number, load: () => number): Promise<number> {
  const end = Date.now() + seconds * 1000;
  while (load() < least && Date.now() < end) await new Promise((resolve) => setTimeout(resolve, 2000));
  return load();
}
