import { describe, expect, test } from 'vitest';
import { buildSettings, validateBuildSettings, type BuildSettings } from '@/lib/build-settings';

const base: BuildSettings = {
  siteOrigin: 'https://example.org',
  siteBaseUrl: 'https://example.org/pdf',
  downloadBaseUrl: 'https://dl.example.org',
  windowsDownloadUrl: undefined,
  windowsMsiDownloadUrl: undefined,
  macosDownloadUrl: undefined,
  supportEmail: 'help@example.org',
  gaMeasurementId: undefined,
  analyticsDebug: undefined,
  searchEngineKey: '0123456789abcdef0123456789abcdef',
};

describe('build settings', () => {
  test('the built-in settings are valid and consistent', () => {
    expect(validateBuildSettings(buildSettings)).toEqual([]);
    expect(buildSettings.siteBaseUrl).toBe(`${buildSettings.siteOrigin}/pdf`);
  });

  test.each([
    ['trailing slash on the origin', { siteOrigin: 'https://example.org/', siteBaseUrl: 'https://example.org//pdf' }, /siteOrigin must not end/],
    ['plain http', { siteOrigin: 'http://example.org', siteBaseUrl: 'http://example.org/pdf' }, /siteOrigin must use https/],
    ['relative origin', { siteOrigin: 'example.org', siteBaseUrl: 'example.org/pdf' }, /not an absolute URL/],
    ['origin with a path', { siteOrigin: 'https://example.org/site', siteBaseUrl: 'https://example.org/site/pdf' }, /bare origin/],
    ['base URL out of step', { siteBaseUrl: 'https://example.org/docs' }, /siteBaseUrl/],
    ['download server with slash', { downloadBaseUrl: 'https://dl.example.org/' }, /downloadBaseUrl must not end/],
    ['installer address over http', { macosDownloadUrl: 'http://dl.example.org/a.dmg' }, /NEXT_PUBLIC_MACOS_DOWNLOAD_URL must use https/],
    ['bad mail address', { supportEmail: 'support' }, /supportEmail/],
    ['upper-case key', { searchEngineKey: '0123456789ABCDEF0123456789ABCDEF' }, /searchEngineKey/],
    ['short key', { searchEngineKey: '0123456789abcdef' }, /searchEngineKey/],
  ] as [string, Partial<BuildSettings>, RegExp][])('rejects %s', (_name, change, message) => {
    const problems = validateBuildSettings({ ...base, ...change });
    expect(problems.join('\n')).toMatch(message);
  });

  test('accepts an installer address with a path and query', () => {
    expect(validateBuildSettings({ ...base, windowsDownloadUrl: 'https://cdn.example.org/x/setup.exe?v=2' })).toEqual([]);
  });
});
