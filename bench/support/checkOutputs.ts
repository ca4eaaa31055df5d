// Checks every output file of a folder at once: `qpdf --check` exit 0 (no warnings
// either) and the page count, four checkers at a time.
import { execFileSync } from 'node:child_process';

/**
 * Files of `dir` that fail `qpdf --check` or whose page count is not `pages`
 * (`pages` omitted: the count is read from the file's name, `<anything>-<pages>.pdf`).
 */
export function failingOutputs(dir: string, pages?: number): string[] {
  const expected = pages === undefined ? `"$(basename "$0" .pdf | sed 's/.*-//')"` : String(pages);
  const check = `qpdf --check "$0" >/dev/null 2>&1 && test "$(qpdf --show-npages "$0")" = ${expected} || echo "$0"`;
  const out = execFileSync('sh', ['-c', `cd "$1" && ls | grep '\\.pdf$' | xargs -P4 -n1 sh -c '${check.replace(/'/g, `'\\''`)}'`, 'sh', dir], { maxBuffer: 1 << 24 });
  return out.toString().split('\n').filter(Boolean);
}
