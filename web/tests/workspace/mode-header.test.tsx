// @vitest-environment jsdom
import { cleanup, fireEvent, render, screen, within } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, test, vi } from 'vitest';
import type { OperationMode } from '@/lib/engine/types';

const navigation = vi.hoisted(() => ({ pathname: '/en/compress/', push: vi.fn() }));
vi.mock('next/navigation', () => ({
  usePathname: () => navigation.pathname,
  useRouter: () => ({ push: navigation.push }),
}));

const { ModeHeader } = await import('@/components/workspace/ModeHeader');
const { StatusFooter } = await import('@/components/workspace/StatusFooter');
const { LocaleProvider } = await import('@/lib/i18n/LocaleProvider');
const { operationRoute, pageRoute } = await import('@/lib/i18n/routes');

function renderHeader(currentMode: OperationMode, onSelectMode = vi.fn(), locale: 'en' | 'es' = 'en') {
  render(
    <LocaleProvider locale={locale}>
      <ModeHeader currentMode={currentMode} onSelectMode={onSelectMode} />
    </LocaleProvider>,
  );
  return onSelectMode;
}

const menuButton = (menu: 'core' | 'conversion') => document.querySelector(`[data-menu="${menu}"]`) as HTMLButtonElement;
const openList = () => Array.from(document.querySelectorAll('[data-menu-list]')).map((list) => list.getAttribute('data-menu-list'));

beforeEach(() => {
  navigation.pathname = '/en/compress/';
  navigation.push.mockReset();
});

afterEach(cleanup);

describe('operation switch', () => {
  test.each<[OperationMode, string, string, boolean, boolean]>([
    ['merge', 'Core Utilities', 'Conversion', false, false],
    ['crop', 'Crop Pages', 'Conversion', true, false],
    ['imagesToPdf', 'Core Utilities', 'Images to PDF', false, true],
  ])('in %s the menu buttons read %s / %s', (mode, core, conversion, coreRaised, conversionRaised) => {
    renderHeader(mode);
    expect(menuButton('core').textContent).toBe(core);
    expect(menuButton('conversion').textContent).toBe(conversion);
    expect(menuButton('core').className.includes('font-semibold')).toBe(coreRaised);
    expect(menuButton('conversion').className.includes('font-semibold')).toBe(conversionRaised);
  });

  test('the direct buttons carry the English operation names; the current one is raised', () => {
    renderHeader('split');
    const nav = screen.getByTestId('operation-switch');
    const direct = within(nav)
      .getAllByRole('button')
      .filter((b) => b.hasAttribute('aria-pressed'));
    expect(direct.map((b) => [b.textContent, b.getAttribute('aria-pressed')])).toEqual([
      ['Merge PDFs', 'false'],
      ['Split PDF', 'true'],
      ['Compress PDF', 'false'],
    ]);
  });

  test('only one list is open; pressing a menu button again closes it', () => {
    renderHeader('merge');
    fireEvent.click(menuButton('core'));
    expect(openList()).toEqual(['core']);
    fireEvent.click(menuButton('conversion'));
    expect(openList()).toEqual(['conversion']);
    fireEvent.click(menuButton('conversion'));
    expect(openList()).toEqual([]);
  });

  test('the lists hold their members in order, the current one highlighted', () => {
    renderHeader('rotate');
    fireEvent.click(menuButton('core'));
    const items = screen.getAllByRole('menuitem');
    expect(items.map((i) => i.textContent)).toEqual(['Reorder Pages', 'Rotate Pages', 'Crop Pages', 'Extract Pages']);
    expect(items[1].className).toContain('bg-emerald-50');
    expect(items[0].className).not.toContain('bg-emerald-50');
  });

  test('choosing an entry closes the lists and reports the mode', () => {
    const onSelect = renderHeader('merge');
    fireEvent.click(menuButton('conversion'));
    fireEvent.click(screen.getByRole('menuitem', { name: 'PDF to images' }));
    expect(onSelect).toHaveBeenCalledWith('pdfToImages');
    expect(openList()).toEqual([]);
  });

  test('choosing the current direct button closes an open list and reports the mode only', () => {
    const onSelect = renderHeader('split');
    fireEvent.click(menuButton('core'));
    fireEvent.click(screen.getByRole('button', { name: 'Split PDF' }));
    expect(openList()).toEqual([]);
    expect(onSelect).toHaveBeenCalledTimes(1);
    expect(onSelect).toHaveBeenCalledWith('split');
  });

  test('the brand button selects merge and closes the lists', () => {
    const onSelect = renderHeader('crop');
    fireEvent.click(menuButton('core'));
    fireEvent.click(screen.getByRole('button', { name: /Orvane/ }));
    expect(onSelect).toHaveBeenCalledWith('merge');
    expect(openList()).toEqual([]);
  });

  test('ArrowDown on a menu button opens its list on the first entry; the arrows move, Escape closes and refocuses the button', () => {
    const onSelect = renderHeader('crop');
    const button = menuButton('core');
    button.focus();
    fireEvent.keyDown(button, { key: 'ArrowDown' });
    expect(openList()).toEqual(['core']);
    const items = () => screen.getAllByRole('menuitem').map((item) => item.textContent);
    expect(document.activeElement?.textContent).toBe('Reorder Pages');
    const list = document.querySelector('[data-menu-list="core"]')!;
    for (const [key, expected] of [
      ['ArrowDown', 'Rotate Pages'],
      ['End', 'Extract Pages'],
      ['ArrowDown', 'Reorder Pages'],
      ['ArrowUp', 'Extract Pages'],
      ['Home', 'Reorder Pages'],
    ]) {
      fireEvent.keyDown(document.activeElement!, { key });
      expect(document.activeElement?.textContent, key).toBe(expected);
    }
    expect(items()).toEqual(['Reorder Pages', 'Rotate Pages', 'Crop Pages', 'Extract Pages']);
    fireEvent.keyDown(list, { key: 'Escape' });
    expect(openList()).toEqual([]);
    expect(document.activeElement).toBe(button);
    // ArrowUp opens on the last entry; Escape on the button closes again.
    fireEvent.keyDown(button, { key: 'ArrowUp' });
    expect(document.activeElement?.textContent).toBe('Extract Pages');
    fireEvent.keyDown(button, { key: 'Escape' });
    expect(openList()).toEqual([]);
    expect(onSelect).not.toHaveBeenCalled();
  });

  test('a click elsewhere or a key pressed outside the menu leaves a list open', () => {
    renderHeader('merge');
    fireEvent.click(menuButton('core'));
    fireEvent.mouseDown(document.body);
    fireEvent.click(document.body);
    fireEvent.keyDown(document, { key: 'Escape' });
    expect(openList()).toEqual(['core']);
  });

  test('the switch is hidden below 768 pixels and the badge below 1024', () => {
    renderHeader('merge');
    expect(screen.getByTestId('operation-switch').className).toMatch(/(^| )hidden( |$).*md:flex/);
    expect(screen.getByTestId('local-only-badge').className).toMatch(/(^| )hidden( |$).*lg:inline-flex/);
  });
});

describe('right group', () => {
  test('fixed English texts', () => {
    renderHeader('merge', vi.fn(), 'es');
    const badge = screen.getByTestId('local-only-badge');
    expect(badge.textContent).toBe('Local only');
    expect(badge.getAttribute('title')).toBe('Files never leave your device. All processing occurs locally in your browser.');
    const select = screen.getByRole('combobox', { name: 'Select Language' });
    expect(select.id).toBe('header-locale-select');
    expect(document.querySelector('label[for="header-locale-select"]')?.textContent).toBe('Language');
    expect(screen.getByRole('button', { name: 'Switch to dark mode' })).toBeTruthy();
  });

  test('the language list holds the nine codes in order, the active one selected', () => {
    navigation.pathname = '/de/komprimieren/';
    renderHeader('compress');
    const select = screen.getByRole('combobox', { name: 'Select Language' }) as HTMLSelectElement;
    expect(Array.from(select.options).map((o) => o.textContent)).toEqual(['ES', 'PT', 'DE', 'EN', 'FR', 'HU', 'IT', 'RO', 'RU']);
    expect(select.value).toBe('de');
  });

  test.each([
    ['the same operation in the chosen locale', () => operationRoute('en', 'compress'), 'de', () => operationRoute('de', 'compress')],
    ['the chosen locale home from an unknown path', () => '/en/nowhere/', 'de', () => pageRoute('de', 'home')],
  ])('changing the language goes to %s', (_name, from, code, to) => {
    navigation.pathname = `${from()}/`.replace(/\/+$/, '/');
    renderHeader('compress');
    fireEvent.change(screen.getByRole('combobox', { name: 'Select Language' }), { target: { value: code } });
    expect(navigation.push).toHaveBeenCalledTimes(1);
    expect(navigation.push.mock.calls[0][0]).toBe(`${to()}/`.replace(/\/+$/, '/'));
  });
});

test('the footer reads "Offline ready" and the release version', () => {
  render(<StatusFooter />);
  const footer = screen.getByRole('contentinfo');
  expect(footer.textContent).toBe('Offline readyv1.0.3');
  expect(screen.getByText('v1.0.3').className).toContain('font-mono');
});
