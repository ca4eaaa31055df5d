// The workspace without a mouse: queue rows reached with Tab and operated with keys.
import { fileURLToPath } from 'node:url';
import { expect, test } from 'vitest';
import type { Page } from 'playwright-core';
import { workspaceSession } from './support/workspacePage';

const fixture = (name: string) => fileURLToPath(new URL(`../tests/fixtures/${name}`, import.meta.url));
const FILES = ['geometry-mixed-sizes-rotate.pdf', 'geometry-inherited-attrs.pdf', 'geometry-cropbox-offset.pdf'];

const session = workspaceSession({ width: 1280, height: 800 });

const rows = (page: Page) =>
  page.$$eval('[data-testid=file-queue] > li', (items) =>
    items.map((li) => ({ name: li.getAttribute('title'), active: li.getAttribute('data-active') === 'true' })),
  );
const focusedRow = (page: Page) =>
  page.evaluate(() => {
    const el = document.activeElement;
    return el?.matches('[data-testid=file-queue] > li') ? el.getAttribute('title') : null;
  });

test('queue rows: Tab reaches them, Enter activates, Alt+arrows move, Delete removes, the focus follows', async () => {
  const page = await session.open('/en/');
  await page.setInputFiles('[data-testid=file-input]', FILES.map(fixture));
  await page.waitForSelector('[data-testid=file-queue] > li:nth-child(3)');

  // Tab from the "Clear all" button walks into the first row.
  await page.getByText('Clear all').focus();
  await page.keyboard.press('Tab');
  expect(await focusedRow(page)).toBe(FILES[0]);

  // Down steps to the next row; Enter makes it the active file.
  await page.keyboard.press('ArrowDown');
  expect(await focusedRow(page)).toBe(FILES[1]);
  await page.keyboard.press('Enter');
  expect((await rows(page)).map((r) => r.active)).toEqual([false, true, false]);

  // Alt+Down moves it one place down and the focus stays on it.
  await page.keyboard.press('Alt+ArrowDown');
  await page.waitForFunction((name) => document.querySelector('[data-testid=file-queue] > li:nth-child(3)')?.getAttribute('title') === name, FILES[1]);
  expect((await rows(page)).map((r) => r.name)).toEqual([FILES[0], FILES[2], FILES[1]]);
  expect(await focusedRow(page)).toBe(FILES[1]);
  // At the end of the queue a further move changes nothing.
  await page.keyboard.press('Alt+ArrowDown');
  expect((await rows(page)).map((r) => r.name)).toEqual([FILES[0], FILES[2], FILES[1]]);

  await page.keyboard.press('Alt+ArrowUp');
  await page.waitForFunction((name) => document.querySelector('[data-testid=file-queue] > li:nth-child(2)')?.getAttribute('title') === name, FILES[1]);
  expect(await focusedRow(page)).toBe(FILES[1]);

  // Delete removes the row; the focus goes to the row now in its place.
  await page.keyboard.press('Delete');
  await page.waitForFunction(() => document.querySelectorAll('[data-testid=file-queue] > li').length === 2);
  expect((await rows(page)).map((r) => r.name)).toEqual([FILES[0], FILES[2]]);
  expect(await focusedRow(page)).toBe(FILES[2]);

  // The move buttons work from the keyboard too and keep the focus in the moved row.
  await page.keyboard.press('ArrowUp');
  expect(await focusedRow(page)).toBe(FILES[0]);
  await page.keyboard.press('Tab');
  expect(await page.evaluate(() => document.activeElement?.getAttribute('data-move'))).toBe('down');
  await page.keyboard.press('Enter');
  await page.waitForFunction((name) => document.querySelector('[data-testid=file-queue] > li:nth-child(2)')?.getAttribute('title') === name, FILES[0]);
  expect(await page.evaluate(() => document.activeElement?.closest('li')?.getAttribute('title'))).toBe(FILES[0]);

  // Removing the last rows leaves the focus on the drop target.
  for (let i = 0; i < 2; i++) {
    await page.locator('[data-testid=file-queue] > li').first().focus();
    await page.keyboard.press('Delete');
  }
  await page.waitForSelector('[data-testid=drop-target]');
  expect(await page.evaluate(() => document.activeElement?.getAttribute('data-testid'))).toBe('drop-target');
  await page.close();
});
