// Checks every output file of a folder: `qpdf --check` exit 0 (no warnings either)
// and the page count, one qpdf process per file (both in one run), six at a time.
import { execFile } from 'node:child_process';
import { readdirSync } from 'node:fs';
import { join } from 'node:path';

function checkOne(file: string): Promise<{ ok: boolean; pages: number }> {
  return new Promise((resolve) => {
    execFile('qpdf', ['--check', '--show-npages', file], { maxBuffer: 1 << 20 }, (error, stdout) => {
      const pages = Number(stdout.trim().split('\n').at(-1));
      resolve({ ok: !error, pages });
    });
  });
}

/**
 * Files of `dir` that fail `qpdf --check` or whose page count is not `pages`
 * (`pages` omitted: the count is read from the file's name, `<anything>-<pages>.pdf`).
 */
export async function failingOutputs(dir: string, pages?: number): Promise<string[]> {
  const names = readdirSync(dir).filter((name) => name.endsWith('.pdf'));
  const failed: string[] = [];
  let next = 0;
  const checker = async () => {
    while (next < names.length) {
      const name = names[next++];
      const expected = pages ?? Number(/-(\d+)\.pdf$/.exec(name)?.[1]);
      const { ok, pages: found } = await checkOne(join(dir, name));
      if (!ok || found !== expected) failed.push(name);
    }
  };
  await Promise.all(Array.from({ length: 6 }, checker));
  return failed.sort();
}
