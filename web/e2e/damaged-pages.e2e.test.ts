// A PDF whose page 2 has broken Flate data, through the real engine worker:
// marked in the queue, split all the same, the damaged page named in the result.
import { spawnSync } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { expect, test } from 'vitest';
import { operationRoute } from '@/lib/i18n/routes';
import { collectDownloads, workspaceSession } from './support/workspacePage';

const BAD_FLATE = fileURLToPath(new URL('../tests/fixtures/content-stream-bad-flate.pdf', import.meta.url));
const session = workspaceSession({ width: 1280, height: 800 });

/** qpdf --check's exit status for the bytes. */
function qpdfCheck(bytes: Uint8Array): number | null {
  const dir = mkdtempSync(join(tmpdir(), 'damaged-pages-'));
  try {
    writeFileSync(join(dir, 'out.pdf'), bytes);
    return spawnSync('qpdf', ['--check', join(dir, 'out.pdf')]).status;
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
}

test('split: the row names page 2 as damaged, both parts are made, the result names the page again', async () => {
  const page = await session.open(`${operationRoute('en', 'split')}/`);
  await page.setInputFiles('[data-testid=file-input]', [BAD_FLATE]);
  const mark = page.locator('[data-testid=file-damaged-pages]');
  await mark.waitFor();
  expect(await mark.innerText()).toBe('Page 2 is damaged: it will be copied as it is');
  const parts = await collectDownloads(page, 2, () => page.click('[data-testid=run-button]'));
  await page.waitForSelector('[role=dialog][data-status=success]');
  const dialog = await page.locator('[role=dialog]').innerText();
  expect(dialog).toContain('content-stream-bad-flate.pdf');
  expect(dialog).toContain('Page 2 is damaged: it was copied as it is');
  // The damaged page is carried as it is: its part fails the check as the input does; the other passes.
  const statuses = parts.sort((a, b) => a.name.localeCompare(b.name)).map((part) => qpdfCheck(part.bytes));
  expect(statuses).toEqual([0, 2]);
  await page.close();
});
