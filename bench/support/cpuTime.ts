// CPU time (user + sys) beside wall time: of this process for our side, of a
// finished child for the peer (read from its parent shell's /proc entry, which
// holds the times of the children it waited for).
import { spawnSync } from 'node:child_process';
import { readFileSync } from 'node:fs';

export interface Timing {
  wall: number;
  cpu: number;
}

/** Wall and CPU time of `run` in this process (all its threads: the collector's too), in ms. */
export async function timeHere(run: () => unknown | Promise<unknown>): Promise<Timing> {
  const cpu0 = process.cpuUsage();
  const start = performance.now();
  await run();
  const wall = performance.now() - start;
  const { user, system } = process.cpuUsage(cpu0);
  return { wall, cpu: (user + system) / 1000 };
}

/** Clock ticks per second of /proc's times (USER_HZ, 100 on Linux). */
const TICKS = 100;

/**
 * Wall and CPU time of a command, in ms: a shell runs it, waits for it and
 * prints its own /proc stat, whose cutime and cstime are the command's user and
 * system time (10 ms resolution).
 */
export function timeCommand(command: string, args: string[]): Timing {
  const start = performance.now();
  const result = spawnSync('/bin/sh', ['-c', '"$@" >/dev/null 2>&1; s=$?; cat /proc/$$/stat; exit $s', 'sh', command, ...args], { encoding: 'latin1', maxBuffer: 1 << 20 });
  const wall = performance.now() - start;
  if (result.status !== 0) throw new Error(`${command} failed (${result.status})`);
  // Fields after the command name in parentheses: cutime and cstime are the 14th and 15th.
  const fields = result.stdout.slice(result.stdout.lastIndexOf(')') + 2).trim().split(' ');
  const cpu = ((Number(fields[13]) + Number(fields[14])) * 1000) / TICKS;
  return { wall, cpu };
}

/** The 1-minute load average now. */
export const loadNow = (): number => Number(readFileSync('/proc/loadavg', 'utf8').split(' ')[0]);
