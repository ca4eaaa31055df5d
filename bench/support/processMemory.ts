// Memory of a set of processes read from /proc: proportional set size (PSS, so
// pages shared between a web view's processes count once in the sum), sampled
// while work runs, and split by process kind and by kind of mapping.
import { readFileSync, readdirSync, readlinkSync } from 'node:fs';
import { basename } from 'node:path';

/** Every process below `root` (children, grandchildren, ...). */
export function descendants(root: number): number[] {
  const children = new Map<number, number[]>();
  for (const entry of readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      const stat = readFileSync(`/proc/${entry}/stat`, 'utf8');
      const ppid = Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]);
      const list = children.get(ppid) ?? [];
      list.push(Number(entry));
      children.set(ppid, list);
    } catch {
      // the process ended meanwhile
    }
  }
  const found: number[] = [];
  const walk = (pid: number) => {
    for (const child of children.get(pid) ?? []) {
      found.push(child);
      walk(child);
    }
  };
  walk(root);
  return found;
}

/**
 * A process's proportional set size in bytes (all zero once it has ended): `pss`
 * in all, and `own`, the part not backed by files (anonymous and shared memory:
 * what the process allocated). The rest, library code and data, is shared with
 * every other program mapping the same files, so its proportional share moves
 * as unrelated programs on the machine start and end.
 */
export function rollup(pid: number): { pss: number; own: number } {
  try {
    const text = readFileSync(`/proc/${pid}/smaps_rollup`, 'utf8');
    const field = (name: string) => Number(new RegExp(`^${name}:\\s+(\\d+) kB`, 'm').exec(text)?.[1] ?? 0) * 1024;
    return { pss: field('Pss'), own: field('Pss_Anon') + field('Pss_Shmem') };
  } catch {
    return { pss: 0, own: 0 };
  }
}

/** The file name of a process's executable ("WebKitWebProcess", "Xvfb"...); "gone" once it has ended. */
export function executableName(pid: number): string {
  try {
    return basename(readlinkSync(`/proc/${pid}/exe`));
  } catch {
    return 'gone';
  }
}

/** Chromium's process kind from its command line: browser, renderer, gpu-process, utility... */
export function chromiumKind(pid: number): string {
  try {
    const cmdline = readFileSync(`/proc/${pid}/cmdline`, 'utf8');
    return /--type=([a-z-]+)/.exec(cmdline)?.[1] ?? 'browser';
  } catch {
    return 'gone';
  }
}

/**
 * The kind of a mapping from its smaps header line: shared memory (memfd, /dev/shm,
 * SysV segments: what a web view shares between its processes, canvas pictures
 * and tiles among it), the process heap (brk), anonymous memory (allocators' own
 * pools, script heaps, thread stacks) or a mapped file (code and data of libraries).
 */
export type RegionKind = 'shared' | 'heap' | 'anonymous' | 'file';

export function regionKind(header: string): RegionKind {
  const path = header.split(/\s+/).slice(5).join(' ');
  if (path.startsWith('/memfd:') || path.startsWith('/dev/shm/') || path.startsWith('/SYSV')) return 'shared';
  if (path === '[heap]') return 'heap';
  if (path === '' || path.startsWith('[')) return 'anonymous';
  return 'file';
}

/** A process's PSS by kind of mapping, in bytes (all zero once it has ended). */
export function regionPss(pid: number): Record<RegionKind, number> {
  const totals: Record<RegionKind, number> = { shared: 0, heap: 0, anonymous: 0, file: 0 };
  let text: string;
  try {
    text = readFileSync(`/proc/${pid}/smaps`, 'utf8');
  } catch {
    return totals;
  }
  let kind: RegionKind = 'file';
  for (const line of text.split('\n')) {
    if (/^[0-9a-f]+-[0-9a-f]+ /.test(line)) kind = regionKind(line);
    else if (line.startsWith('Pss:')) {
      const match = /^Pss:\s+(\d+) kB/.exec(line);
      if (match) totals[kind] += Number(match[1]) * 1024;
    }
  }
  return totals;
}

export interface Peak {
  peak: number;
  /** The split of the peak by process kind. */
  byKind: Record<string, number>;
}

/**
 * Samples a set of processes every 50 ms until stopped; answers the peak of
 * their summed PSS (`pss`) and, apart, of its part not backed by files (`own`),
 * each with its split by process kind (`kindOf`).
 */
export function sampler(pids: () => number[], kindOf: (pid: number) => string): { stop: () => { pss: Peak; own: Peak } } {
  const peaks = { pss: { peak: 0, byKind: {} } as Peak, own: { peak: 0, byKind: {} } as Peak };
  const sample = () => {
    const kinds = { pss: {} as Record<string, number>, own: {} as Record<string, number> };
    const totals = { pss: 0, own: 0 };
    for (const pid of pids()) {
      const sizes = rollup(pid);
      const kind = kindOf(pid);
      for (const metric of ['pss', 'own'] as const) {
        totals[metric] += sizes[metric];
        kinds[metric][kind] = (kinds[metric][kind] ?? 0) + sizes[metric];
      }
    }
    for (const metric of ['pss', 'own'] as const) {
      if (totals[metric] > peaks[metric].peak) peaks[metric] = { peak: totals[metric], byKind: kinds[metric] };
    }
  };
  sample();
  const timer = setInterval(sample, 50);
  return {
    stop: () => {
      clearInterval(timer);
      sample();
      return peaks;
    },
  };
}
