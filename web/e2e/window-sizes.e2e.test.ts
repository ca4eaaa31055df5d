// Every route kind at the window's minimum size (900 × 600) and at its default size
// (1280 × 800), light and dark: nothing wider than the window, the workspace header on
// one line, the run button and the status dialog inside the window, the focus held by
// the open dialog, and readable text on the support and download pages.
import { fileURLToPath } from 'node:url';
import { describe, expect, test } from 'vitest';
import type { BrowserContext, Page } from 'playwright-core';
import { operationRoute, pageRoute, supportedLocales, type Locale } from '@/lib/i18n';
import type { OperationMode } from '@/lib/engine/types';
import { MENU_GROUPS } from '@/components/workspace/ModeHeader';
import { useExportSession } from './support/session';

const fixture = (name: string) => fileURLToPath(new URL(`../tests/fixtures/${name}`, import.meta.url));
const TEN_PAGES = fixture('geometry-mixed-sizes-rotate.pdf');
const SIX_PAGES = fixture('geometry-inherited-attrs.pdf');
const EMPTY = fixture('empty-0-bytes.pdf');

const session = useExportSession();

type Theme = 'light' | 'dark';
type Kind = 'home' | 'operation' | 'faq' | 'download' | 'support' | 'not-found';

const slash = (path: string) => (path.endsWith('/') ? path : `${path}/`);

function routeOf(kind: Kind, locale: 'en' | 'de'): string {
  switch (kind) {
    case 'home':
      return slash(pageRoute(locale, 'home'));
    case 'operation':
      return slash(operationRoute(locale, 'split'));
    case 'faq':
      return slash(pageRoute(locale, 'faq'));
    case 'download':
      // The download page exists in the root group and the English one only.
      return locale === 'en' ? '/en/download/' : '/download/';
    case 'support':
      return slash(pageRoute(locale, 'support'));
    case 'not-found':
      return '/no/such/page/';
  }
}

async function themedContext(viewport: { width: number; height: number }, theme: Theme): Promise<BrowserContext> {
  const context = await session.browser.newContext({ viewport, colorScheme: theme });
  await context.addInitScript((value) => window.localStorage.setItem('orvane-studio-theme', value), theme);
  return context;
}

async function visit(page: Page, path: string, theme: Theme) {
  await page.goto(`${session.server.url}${path}`);
  if (path !== '/no/such/page/') {
    await page.waitForFunction(() => document.documentElement.dataset.ready === 'true');
    await page.waitForFunction((dark) => document.documentElement.classList.contains('dark') === dark, theme === 'dark');
  }
  // Entry animations end in place; measure after them.
  await page.evaluate(() => Promise.all(document.getAnimations().map((a) => a.finished.catch(() => undefined))));
}

const horizontalOverflow = (page: Page) =>
  page.evaluate(() => document.documentElement.scrollWidth - window.innerWidth);

/** Problems of the workspace header: not 56 px high, a switch label on two lines or cut, parts overlapping. */
const headerProblems = (page: Page) =>
  page.evaluate(() => {
    const header = document.querySelector('#pdf-processor header') as HTMLElement;
    const problems: string[] = [];
    if (Math.round(header.getBoundingClientRect().height) !== 56) problems.push(`header ${header.getBoundingClientRect().height}px`);
    if (header.scrollWidth > header.clientWidth) problems.push('header overflows');
    const parts = [...header.children].map((el) => el.getBoundingClientRect()).filter((r) => r.width > 0);
    for (let i = 1; i < parts.length; i++) if (parts[i].left < parts[i - 1].right - 0.5) problems.push(`part ${i} overlaps`);
    const nav = header.querySelector('[data-testid=operation-switch]') as HTMLElement | null;
    if (nav && nav.getBoundingClientRect().width > 0) {
      for (const button of nav.querySelectorAll<HTMLElement>(':scope > button, :scope > div > button')) {
        const lineHeight = parseFloat(getComputedStyle(button).lineHeight);
        const box = button.getBoundingClientRect();
        if (box.height > lineHeight * 1.5 + 16) problems.push(`"${button.textContent}" wraps (${box.height}px)`);
        if (button.scrollWidth > button.clientWidth + 1) problems.push(`"${button.textContent}" is cut`);
      }
    }
    return problems;
  });

/** The run button's box, measured with the page scrolled to its top. */
const runButtonInView = (page: Page) =>
  page.evaluate(() => {
    window.scrollTo(0, 0);
    const box = document.querySelector('[data-testid=run-button]')!.getBoundingClientRect();
    return box.top >= 0 && box.bottom <= window.innerHeight && box.left >= 0 && box.right <= window.innerWidth;
  });

/**
 * Text elements whose colour reaches less than 4.5:1 against the background they are
 * drawn on (backgrounds composited up the ancestor chain over the white canvas).
 */
const lowContrastTexts = (page: Page) =>
  page.evaluate(() => {
    type Rgba = [number, number, number, number];
    const parse = (value: string): Rgba => {
      const m = value.match(/rgba?\(([^)]+)\)/);
      if (!m) return [0, 0, 0, 0];
      const parts = m[1].split(/[\s,/]+/).filter(Boolean).map(Number);
      return [parts[0], parts[1], parts[2], parts.length > 3 ? parts[3] : 1];
    };
    const over = (top: Rgba, below: Rgba): Rgba => {
      const a = top[3];
      return [top[0] * a + below[0] * (1 - a), top[1] * a + below[1] * (1 - a), top[2] * a + below[2] * (1 - a), 1];
    };
    const luminance = ([r, g, b]: Rgba) => {
      const f = (c: number) => {
        const s = c / 255;
        return s <= 0.03928 ? s / 12.92 : ((s + 0.055) / 1.055) ** 2.4;
      };
      return 0.2126 * f(r) + 0.7152 * f(g) + 0.0722 * f(b);
    };
    const background = (el: Element): Rgba => {
      const chain: Element[] = [];
      for (let node: Element | null = el; node; node = node.parentElement) chain.push(node);
      let colour: Rgba = [255, 255, 255, 1];
      for (const node of chain.reverse()) colour = over(parse(getComputedStyle(node).backgroundColor), colour);
      return colour;
    };
    const found: string[] = [];
    for (const el of document.body.querySelectorAll('*')) {
      const own = [...el.childNodes].some((n) => n.nodeType === Node.TEXT_NODE && n.textContent!.trim());
      if (!own) continue;
      const box = el.getBoundingClientRect();
      const style = getComputedStyle(el);
      if (box.width === 0 || box.height === 0 || style.visibility === 'hidden') continue;
      if (el.closest('.sr-only, option, script, style')) continue;
      const bg = background(el);
      const fg = over(parse(style.color), bg);
      const [hi, lo] = [luminance(fg), luminance(bg)].sort((a, b) => b - a);
      const ratio = (hi + 0.05) / (lo + 0.05);
      if (ratio < 4.5) found.push(`"${el.textContent!.trim().slice(0, 40)}" ${ratio.toFixed(2)}:1`);
    }
    return found;
  });

/** Opens the error dialog (a PDF without bytes), then makes its body far taller than the window. */
async function openTallDialog(page: Page, files: string[]) {
  await page.setInputFiles('[data-testid=file-input]', files);
  await page.click('[data-testid=run-button]');
  await page.waitForSelector('[role=dialog][data-status=error]');
  await page.evaluate(() => Promise.all(document.getAnimations().map((a) => a.finished.catch(() => undefined))));
  await page.evaluate(() => {
    const body = document.querySelector('[data-testid=status-dialog-body]')!;
    const filler = document.createElement('ul');
    for (let i = 0; i < 40; i++) filler.appendChild(document.createElement('li')).textContent = `failed-${i}.pdf`;
    body.appendChild(filler);
  });
}

const dialogLayout = (page: Page) =>
  page.evaluate(() => {
    const dialog = document.querySelector('[role=dialog]') as HTMLElement;
    const body = dialog.querySelector('[data-testid=status-dialog-body]') as HTMLElement;
    const inView = (el: Element) => {
      const r = el.getBoundingClientRect();
      return r.top >= 0 && r.bottom <= window.innerHeight && r.left >= 0 && r.right <= window.innerWidth;
    };
    return {
      dialog: inView(dialog),
      buttons: [...dialog.querySelectorAll('button')].filter((b) => !body.contains(b)).map((b) => [b.textContent || b.getAttribute('aria-label'), inView(b)]),
      bodyScrolls: body.scrollHeight > body.clientHeight,
    };
  });

/** Presses Tab (or Shift+Tab) `count` times; returns the presses after which the focus was outside the dialog. */
async function tabEscapes(page: Page, key: 'Tab' | 'Shift+Tab', count: number): Promise<number[]> {
  const outside: number[] = [];
  for (let i = 0; i < count; i++) {
    await page.keyboard.press(key);
    const inside = await page.evaluate(() => !!document.activeElement?.closest('[role=dialog]'));
    if (!inside) outside.push(i + 1);
  }
  return outside;
}

const KINDS: Kind[] = ['home', 'operation', 'faq', 'download', 'support', 'not-found'];
const SIZES = [
  { width: 900, height: 600 },
  { width: 1280, height: 800 },
];

describe.each(SIZES)('at $width × $height', (viewport) => {
  test.each<[Theme, 'en' | 'de']>([
    ['light', 'en'],
    ['light', 'de'],
    ['dark', 'en'],
    ['dark', 'de'],
  ])('%s theme: every route kind in %s', async (theme, locale) => {
    const context = await themedContext(viewport, theme);
    const page = await context.newPage();
    try {
      for (const kind of KINDS) {
        const path = routeOf(kind, locale);
        await visit(page, path, theme);
        expect(await horizontalOverflow(page), `${path}: horizontal overflow`).toBeLessThanOrEqual(0);
        if (kind === 'home' || kind === 'operation') {
          expect(await headerProblems(page), path).toEqual([]);
          expect(await runButtonInView(page), `${path}: run button in view`).toBe(true);
          await openTallDialog(page, kind === 'home' ? [EMPTY, EMPTY] : [EMPTY]);
          const layout = await dialogLayout(page);
          expect(layout.dialog, `${path}: dialog inside the window`).toBe(true);
          expect(layout.buttons.filter(([, seen]) => !seen), `${path}: dialog buttons out of view`).toEqual([]);
          expect(layout.bodyScrolls, `${path}: the dialog body scrolls`).toBe(true);
          expect(await tabEscapes(page, 'Tab', 8), `${path}: Tab left the dialog`).toEqual([]);
          expect(await tabEscapes(page, 'Shift+Tab', 8), `${path}: Shift+Tab left the dialog`).toEqual([]);
          await page.keyboard.press('Escape');
          await page.waitForSelector('[role=dialog]', { state: 'detached' });
        }
        if (kind === 'support' || kind === 'not-found' || kind === 'download') {
          expect(await lowContrastTexts(page), `${path}: text below 4.5:1`).toEqual([]);
        }
        if (kind === 'download') {
          // The landing header's controls are all inside the window.
          const clipped = await page.evaluate(() =>
            [...document.querySelectorAll('header a, header button, header select')]
              .map((el) => el.getBoundingClientRect())
              .filter((r) => r.width > 0 && (r.left < 0 || r.right > window.innerWidth)).length,
          );
          expect(clipped, `${path}: landing header controls outside the window`).toBe(0);
        }
      }
    } finally {
      await context.close();
    }
  });
});

/** Chooses a mode through the header switch, as a user does. */
async function chooseMode(page: Page, mode: OperationMode) {
  const menu = (Object.keys(MENU_GROUPS) as (keyof typeof MENU_GROUPS)[]).find((key) => MENU_GROUPS[key].includes(mode));
  if (!menu) {
    await page.click(`[data-testid=operation-switch] > button:nth-child(${['merge', 'split', 'compress'].indexOf(mode) + 1})`);
    return;
  }
  await page.click(`[data-menu=${menu}]`);
  await page.click(`[data-menu-list=${menu}] li:nth-child(${MENU_GROUPS[menu].indexOf(mode) + 1}) button`);
}

const ALL_MODES: OperationMode[] = ['merge', 'split', 'compress', 'reorder', 'rotate', 'crop', 'extract', 'pdfToImages', 'imagesToPdf'];

test.each(supportedLocales as readonly Locale[])('%s: the header switch stays on one line at 900, 1024 and 1280 pixels, whatever mode is current', async (locale) => {
  const context = await session.browser.newContext({ viewport: { width: 900, height: 600 } });
  const page = await context.newPage();
  try {
    await visit(page, slash(pageRoute(locale, 'home')), 'light');
    for (const width of [900, 1024, 1280]) {
      await page.setViewportSize({ width, height: 600 });
      for (const mode of ALL_MODES) {
        await chooseMode(page, mode);
        expect(await headerProblems(page), `${locale} at ${width} in ${mode}`).toEqual([]);
      }
    }
  } finally {
    await context.close();
  }
});

test.each(SIZES)('with two files queued the run button is in view in every mode at $width × $height', async (viewport) => {
  const context = await session.browser.newContext({ viewport });
  const page = await context.newPage();
  try {
    await visit(page, `${operationRoute('en', 'crop')}/`, 'light');
    await page.setInputFiles('[data-testid=file-input]', [TEN_PAGES, SIX_PAGES]);
    await page.waitForSelector('[data-testid=page-selector]');
    for (const mode of ALL_MODES) {
      await chooseMode(page, mode);
      expect(await runButtonInView(page), `${mode}: run button in view`).toBe(true);
      expect(await horizontalOverflow(page), `${mode}: horizontal overflow`).toBeLessThanOrEqual(0);
    }
  } finally {
    await context.close();
  }
});

describe('landing header at phone and tablet widths', () => {
  test.each([320, 375, 390, 768, 800])('%i px: every control inside the window, the menu opens', async (width) => {
    const context = await session.browser.newContext({ viewport: { width, height: 700 } });
    const page = await context.newPage();
    try {
      await visit(page, '/en/download/', 'light');
      const outside = () =>
        page.evaluate(() =>
          [...document.querySelectorAll('header a, header button, header select')]
            .map((el) => [el.textContent?.trim() || el.getAttribute('aria-label') || el.tagName, el.getBoundingClientRect()] as const)
            .filter(([, r]) => r.width > 0 && (r.left < 0 || r.right > window.innerWidth))
            .map(([name]) => name),
        );
      expect(await outside()).toEqual([]);
      expect(await horizontalOverflow(page)).toBeLessThanOrEqual(0);
      await page.click('button[aria-label="Toggle Menu"]');
      await page.waitForSelector('[data-landing-menu]');
      expect(await outside()).toEqual([]);
      expect(await page.locator('[data-landing-menu] a', { hasText: 'Open Studio' }).isVisible()).toBe(true);
    } finally {
      await context.close();
    }
  });
});
