// The one table of `make bench`: every benchmark reports its rows here. A row is
// printed as it is measured and, when BENCH_ROWS names a file, appended to it as
// one JSON line; bench/run-all.sh prints all of them at the end as one Markdown
// table (bench/print-table.ts), and with `--readme` also
// writes that table into the README's performance section.
import { appendFileSync, readFileSync, writeFileSync } from 'node:fs';
import { cpus } from 'node:os';
import { fileURLToPath } from 'node:url';
import { median } from './fixtures';

export interface Row {
  /** What is measured, e.g. "split" or "compress". */
  benchmark: string;
  /** The input and its size or shape. */
  input: string;
  /** Where our side ran: WebKitGTK, Chromium, Node or native. */
  runtime: string;
  /** The peer, e.g. "qpdf --split-pages". */
  peer: string;
  ours: number[];
  theirs: number[];
  /** What the outputs were checked for, with sizes and pixel differences. */
  checked: string;
}

/** One warm-up pair first (dropped), then `runs` pairs in alternation: ours, peer, ours, peer… */
export async function interleave(
  runs: number,
  ours: () => Promise<number> | number,
  peer: () => Promise<number> | number,
): Promise<{ ours: number[]; theirs: number[] }> {
  await ours();
  await peer();
  const samples = { ours: [] as number[], theirs: [] as number[] };
  for (let i = 0; i < runs; i++) {
    samples.ours.push(await ours());
    samples.theirs.push(await peer());
  }
  return samples;
}

export function ratios(row: Pick<Row, 'ours' | 'theirs'>): number[] {
  return row.ours.map((ms, i) => ms / row.theirs[i]);
}

function cells(row: Row): string[] {
  const r = ratios(row);
  const ms = (values: number[]) => `${median(values).toFixed(0)}`;
  return [
    row.benchmark,
    row.input,
    row.runtime,
    ms(row.ours),
    row.peer,
    ms(row.theirs),
    `${Math.min(...r).toFixed(2)} / ${median(r).toFixed(2)} / ${Math.max(...r).toFixed(2)}`,
    String(row.ours.length),
    row.checked,
  ];
}

const HEAD = ['benchmark', 'input', 'runtime (ours)', 'ours ms', 'peer', 'peer ms', 'ratio min / median / max', 'pairs', 'outputs checked'];

export function markdownTable(rows: Row[]): string {
  const line = (values: string[]) => `| ${values.map((v) => v.replace(/\|/g, '\\|')).join(' | ')} |`;
  return [line(HEAD), `|${HEAD.map((_, i) => (i >= 3 && i <= 7 && i !== 4 ? '---:' : '---')).join('|')}|`, ...rows.map((row) => line(cells(row)))].join('\n');
}

/** Prints the row now and keeps it for the one table. */
export function report(row: Row): void {
  const c = cells(row);
  console.log(`${c[0]} | ${c[1]} | ${c[2]}: ours ${c[3]} ms, ${c[4]} ${c[5]} ms, ratio ${c[6]} over ${c[7]} pairs; ${c[8]}`);
  if (process.env.BENCH_ROWS) appendFileSync(process.env.BENCH_ROWS, `${JSON.stringify(row)}\n`);
}

const START = '<!-- bench table: start (written by `make bench BENCH_README=1`) -->';
const END = '<!-- bench table: end -->';

export function printRows(file: string, readme: boolean, merge = false): void {
  const rows: Row[] = readFileSync(file, 'utf8')
    .split('\n')
    .filter(Boolean)
    .map((line) => JSON.parse(line));
  const table = markdownTable(rows);
  console.log(`\n${table}`);
  if (!readme) return;
  const path = fileURLToPath(new URL('../README.md', import.meta.url));
  const text = readFileSync(path, 'utf8');
  const from = text.indexOf(START);
  const to = text.indexOf(END);
  if (from < 0 || to < from) throw new Error('README.md has no bench table markers');
  const load = readFileSync('/proc/loadavg', 'utf8').split(' ')[0];
  const day = new Date().toISOString().slice(0, 10);
  let body: string;
  if (merge) {
    body = mergedTable(text.slice(from + START.length, to), rows, `${day} (load average ${load} when merged)`);
  } else {
    body = `Measured ${day} on ${cpus().length} cores; load average ${load} when this table was written.\n\n${table}\n`;
  }
  writeFileSync(path, `${text.slice(0, from)}${START}\n${body}${text.slice(to)}`);
}

/** A row's place in the table: benchmark, input without its size in KiB, runtime. */
function rowKey(cellsOfRow: string[]): string {
  return [cellsOfRow[0], cellsOfRow[1].replace(/, \d+ KiB$/, ''), cellsOfRow[2]].join(' | ');
}

/**
 * The README's table with the rows of a partial run put in place of the rows
 * they measure again (new rows at the end), each marked with a dagger (two for
 * the second such run, and so on), and a line under the table's own stamp
 * saying when those were measured.
 */
function mergedTable(section: string, rows: Row[], when: string): string {
  const lines = section.replace(/^\n/, '').split('\n');
  const head = lines.findIndex((line) => line.startsWith('| benchmark |'));
  if (head < 0) throw new Error('README.md has no bench table to merge into');
  const stamp = lines.slice(0, head).filter((line) => line.trim() !== '');
  const dagger = '†'.repeat(stamp.filter((line) => line.startsWith('†')).length + 1);
  const body = lines.slice(head + 2).filter((line) => line.startsWith('|'));
  const split = (line: string) => line.slice(2, -2).split(/ (?<!\\)\| /).map((cell) => cell.replace(/\\\|/g, '|'));
  const fresh = new Map(rows.map((row) => [rowKey(cells(row)), row]));
  const marked = (row: Row) => {
    const c = cells(row);
    c[2] = `${c[2]} ${dagger}`;
    return `| ${c.map((v) => v.replace(/\|/g, '\\|')).join(' | ')} |`;
  };
  const out = body.map((line) => {
    const key = rowKey(split(line).map((cell, i) => (i === 2 ? cell.replace(/ †+$/, '') : cell)));
    const row = fresh.get(key);
    if (!row) return line;
    fresh.delete(key);
    return marked(row);
  });
  out.push(...[...fresh.values()].map(marked));
  const table = markdownTable([]).split('\n');
  const note = `${dagger} measured again ${when}, in a run of those rows only.`;
  return `${[...stamp, note].join('\n\n')}\n\n${[...table, ...out].join('\n')}\n`;
}
