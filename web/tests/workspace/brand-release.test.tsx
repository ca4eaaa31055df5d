// @vitest-environment jsdom
import { cleanup, fireEvent, render, screen } from '@testing-library/react';
import { afterEach, describe, expect, test } from 'vitest';
import { BrandMark } from '@/lib/i18n/brand';
import { buildReleaseInfo, ReleaseInfo, releaseVersion } from '@/lib/i18n/release';
import { ThemeToggle } from '@/lib/i18n/theme';
import { downloadBaseUrl } from '@/lib/build-settings';

afterEach(cleanup);

describe('BrandMark', () => {
  test('defaults: 24 by 24 with the class "w-6 h-6", the 32 by 32 drawing in five shapes', () => {
    const { container } = render(<BrandMark />);
    const svg = container.querySelector('svg')!;
    expect([svg.getAttribute('width'), svg.getAttribute('height'), svg.getAttribute('class')]).toEqual(['24', '24', 'w-6 h-6']);
    expect(svg.getAttribute('viewBox')).toBe('0 0 32 32');
    expect(svg.getAttribute('fill')).toBe('none');
    const paths = Array.from(svg.querySelectorAll('path')).map((p) => [p.getAttribute('d'), p.getAttribute('fill')]);
    expect(paths).toEqual([
      ['M 4 12 L 12 12 L 28 20 L 20 20 Z', 'url(#ov-logo-diag)'],
      ['M 12 4 L 24 4 A 4 4 0 0 1 24 12 L 12 12 Z', 'url(#ov-logo-top)'],
      ['M 4 12 L 12 4 L 12 12 Z', 'url(#ov-logo-fold1)'],
      ['M 20 28 L 8 28 A 4 4 0 0 1 8 20 L 20 20 Z', 'url(#ov-logo-bot)'],
      ['M 28 20 L 20 28 L 20 20 Z', 'url(#ov-logo-fold2)'],
    ]);
    const fold2 = svg.querySelector('#ov-logo-fold2')!;
    expect(fold2.getAttribute('gradientUnits')).toBe('userSpaceOnUse');
    expect(['x1', 'y1', 'x2', 'y2'].map((a) => fold2.getAttribute(a))).toEqual(['20', '20', '28', '28']);
    expect(Array.from(fold2.querySelectorAll('stop')).map((s) => [s.getAttribute('offset'), s.getAttribute('stop-color')])).toEqual([
      ['0%', '#047857'],
      ['100%', '#064E3B'],
    ]);
  });

  test('size 40 scales the image, not the drawing; further attributes pass through', () => {
    const { container } = render(<BrandMark size={40} className="w-5 h-5" aria-hidden="true" />);
    const svg = container.querySelector('svg')!;
    expect([svg.getAttribute('width'), svg.getAttribute('height'), svg.getAttribute('viewBox')]).toEqual(['40', '40', '0 0 32 32']);
    expect(svg.getAttribute('class')).toBe('w-5 h-5');
    expect(svg.getAttribute('aria-hidden')).toBe('true');
  });
});

describe('ReleaseInfo', () => {
  test('the built record uses the download server with the version query', () => {
    expect(releaseVersion).toBe('1.0.3');
    expect(ReleaseInfo.version).toBe('1.0.3');
    expect(ReleaseInfo.windows.setupExe).toBe(`${downloadBaseUrl}/Orvane-PDF-Setup.exe?v=1.0.3`);
    expect(ReleaseInfo.windows.msi).toBe(`${downloadBaseUrl}/Orvane-PDF.msi?v=1.0.3`);
    expect(ReleaseInfo.macOS.dmg).toBe(`${downloadBaseUrl}/Orvane-PDF.dmg?v=1.0.3`);
    expect([ReleaseInfo.windows.fileName, ReleaseInfo.windows.fileSize]).toEqual(['Orvane-PDF-Setup.exe', '13.2 MB']);
    expect([ReleaseInfo.macOS.fileName, ReleaseInfo.macOS.fileSize]).toEqual(['Orvane-PDF.dmg', '28.8 MB']);
  });

  test.each([
    ['a set address is used unchanged', { macOSDmg: 'https://cdn.example/x.dmg' }, 'https://cdn.example/x.dmg'],
    ['an empty setting counts as unset', { macOSDmg: '' }, 'https://d.example/Orvane-PDF.dmg?v=1.0.3'],
  ])('%s', (_name, settings, dmg) => {
    const info = buildReleaseInfo('https://d.example', settings);
    expect(info.macOS.dmg).toBe(dmg);
    expect(info.windows.setupExe).toBe('https://d.example/Orvane-PDF-Setup.exe?v=1.0.3');
  });
});

test('outside any ThemeProvider the toggle shows the moon, offers dark mode and changes nothing', () => {
  render(<ThemeToggle className="extra" />);
  const button = screen.getByRole('button', { name: 'Switch to dark mode' });
  expect(button.getAttribute('type')).toBe('button');
  expect(button.getAttribute('title')).toBe('Switch to dark mode');
  expect(button.className.endsWith(' extra')).toBe(true);
  expect(button.querySelector('svg')?.getAttribute('class')).toContain('lucide-moon');
  fireEvent.click(button);
  expect(screen.getByRole('button', { name: 'Switch to dark mode' })).toBe(button);
  expect(document.documentElement.classList.contains('dark')).toBe(false);
});
