// @vitest-environment jsdom
import { cleanup, render, screen } from '@testing-library/react';
import { afterEach, describe, expect, test, vi } from 'vitest';
import { buildReleaseInfo } from '@/lib/i18n/release';

// The export keeps the trailing "/" on links (the framework reads this at build time).
process.env.__NEXT_TRAILING_SLASH = 'true';

const navigation = vi.hoisted(() => ({ pathname: '/en/download/', push: vi.fn() }));
vi.mock('next/navigation', () => ({
  usePathname: () => navigation.pathname,
  useRouter: () => ({ push: navigation.push }),
}));

const { detectNavigatorPlatform, detectPlatform } = await import('@/components/site/download/platform');
const { DesktopDownloadButton } = await import('@/components/site/download/DesktopDownloadButton');
const { LandingHeader } = await import('@/components/site/download/LandingHeader');
const { LocaleProvider } = await import('@/lib/i18n/LocaleProvider');
const { ReleaseInfo } = await import('@/lib/i18n/release');

afterEach(() => {
  cleanup();
  vi.unstubAllGlobals();
  navigation.push.mockReset();
});

describe('platform detection', () => {
  test.each([
    ['MacIntel', '', 'mac'],
    ['macOS', '', 'mac'],
    ['', 'Mozilla/5.0 (Macintosh; Intel Mac OS X 14_0)', 'mac'],
    ['', 'Something MAC OS thing', 'mac'],
    ['Win32', '', 'windows'],
    ['Windows', '', 'windows'],
    ['', 'Mozilla/5.0 (Windows NT 10.0; Win64; x64)', 'windows'],
    ['Linux x86_64', 'Mozilla/5.0 (X11; Linux x86_64)', 'other'],
    ['', '', 'other'],
    // The platform text wins over a user agent naming the other system.
    ['Win32', 'Mozilla/5.0 (Macintosh)', 'mac'],
  ])('platform %j, agent %j → %s', (platform, agent, expected) => {
    expect(detectPlatform(platform, agent)).toBe(expected);
  });

  test('userAgentData.platform is preferred to navigator.platform', () => {
    expect(detectNavigatorPlatform({ platform: 'Win32', userAgentData: { platform: 'macOS' }, userAgent: '' })).toBe('mac');
    expect(detectNavigatorPlatform({ platform: 'MacIntel', userAgent: '' })).toBe('mac');
    expect(detectNavigatorPlatform({})).toBe('other');
  });
});

describe('DesktopDownloadButton', () => {
  const main = () => document.querySelector('[data-download-main]') as HTMLAnchorElement;
  const secondary = () =>
    Array.from(document.querySelectorAll('[data-download-secondary] a')).map((a) => [
      a.textContent,
      a.getAttribute('href'),
      a.getAttribute('download'),
    ]);

  test.each([
    ['MacIntel', 'macOS', ReleaseInfo.macOS.dmg, 'Orvane-PDF.dmg', '28.8 MB', 'apple'],
    ['Win32', 'Windows', ReleaseInfo.windows.setupExe, 'Orvane-PDF-Setup.exe', '13.2 MB', 'monitor'],
    ['Linux x86_64', 'Windows', ReleaseInfo.windows.setupExe, 'Orvane-PDF-Setup.exe', '13.2 MB', 'monitor'],
  ])('platform %s: %s', (platform, label, href, fileName, size, icon) => {
    vi.stubGlobal('navigator', { ...navigator, platform, userAgent: 'test' });
    render(<DesktopDownloadButton />);
    expect(main().textContent).toContain(`Download for ${label}`);
    expect(main().getAttribute('href')).toBe(href);
    expect(main().getAttribute('download')).toBe(fileName);
    expect(main().querySelector('[data-download-badge]')?.textContent).toBe(`v1.0.3 (${size})`);
    expect(main().querySelector('[data-icon]')?.getAttribute('data-icon')).toBe(icon);
    const msi = ['Windows (.msi)', ReleaseInfo.windows.msi, ''];
    expect(secondary()).toEqual(
      platform === 'MacIntel'
        ? [['Windows (.exe)', ReleaseInfo.windows.setupExe, 'Orvane-PDF-Setup.exe'], msi]
        : [['macOS Universal (.dmg)', ReleaseInfo.macOS.dmg, 'Orvane-PDF.dmg'], msi],
    );
  });

  test('small size and no secondary line', () => {
    render(<DesktopDownloadButton size="sm" showSecondary={false} className="extra" />);
    expect(main().className).toContain('h-10');
    expect(document.querySelector('[data-download-secondary]')).toBeNull();
    expect(main().parentElement?.className).toContain('extra');
  });

  test('default addresses carry the version query', () => {
    const info = buildReleaseInfo('https://dl.example.org', {});
    expect(info.windows.setupExe).toBe('https://dl.example.org/Orvane-PDF-Setup.exe?v=1.0.3');
  });
});

describe('LandingHeader', () => {
  test('English links on the download page; the language select leads to homes', async () => {
    render(
      <LocaleProvider locale="en">
        <LandingHeader />
      </LocaleProvider>,
    );
    const hrefs = Array.from(document.querySelectorAll('nav[aria-label="Main"] a')).map((a) => [
      a.textContent,
      a.getAttribute('href'),
    ]);
    expect(hrefs).toEqual([
      ['Tools', '/en/#tools'],
      ['Why Private', '/en/#privacy'],
      ['Comparison', '/en/#compare'],
      ['FAQ', '/en/faq/'],
      ['Desktop appv1.0.3', '/en/download/'],
    ]);
    expect(screen.getByText('Open Studio').closest('a')?.getAttribute('href')).toBe('/en/merge/');
    const select = screen.getByLabelText('Select Language') as HTMLSelectElement;
    expect(select.id).toBe('landing-locale-select');
    expect(select.value).toBe('en');
    expect(Array.from(select.options).map((o) => o.textContent)).toEqual(['ES', 'PT', 'DE', 'EN', 'FR', 'HU', 'IT', 'RO', 'RU']);
    const { fireEvent } = await import('@testing-library/react');
    fireEvent.change(select, { target: { value: 'de' } });
    expect(navigation.push).toHaveBeenCalledWith('/de/');
    fireEvent.change(select, { target: { value: 'es' } });
    expect(navigation.push).toHaveBeenLastCalledWith('/');
  });

  test('the narrow-screen menu opens, and any of its links closes it', async () => {
    const { fireEvent } = await import('@testing-library/react');
    render(
      <LocaleProvider locale="en">
        <LandingHeader />
      </LocaleProvider>,
    );
    const toggle = screen.getByRole('button', { name: 'Toggle Menu' });
    expect(document.querySelector('[data-landing-menu]')).toBeNull();
    fireEvent.click(toggle);
    const menu = document.querySelector('[data-landing-menu]') as HTMLElement;
    expect(Array.from(menu.querySelectorAll('a')).map((a) => a.textContent)).toEqual([
      'Tools',
      'Why Private',
      'Comparison',
      'FAQ',
      'Download desktop appv1.0.3',
      'Open Studio',
    ]);
    fireEvent.click(menu.querySelectorAll('a')[3]);
    expect(document.querySelector('[data-landing-menu]')).toBeNull();
  });
});
