// Settings fixed into the exported pages when the site is built. The installer
// addresses may come from the build environment; everything else is constant.
// The values are checked when this module loads, so a bad value fails the build.

export interface BuildSettings {
  /** Scheme and host of the public site, no path, no trailing "/". */
  siteOrigin: string;
  /** `siteOrigin` followed by "/pdf". */
  siteBaseUrl: string;
  /** Scheme and host of the download server, no trailing "/". */
  downloadBaseUrl: string;
  windowsDownloadUrl: string | undefined;
  windowsMsiDownloadUrl: string | undefined;
  macosDownloadUrl: string | undefined;
  supportEmail: string;
  gaMeasurementId: string | undefined;
  analyticsDebug: string | undefined;
  /** Search-engine site-verification key: 32 lower-case hexadecimal digits. */
  searchEngineKey: string;
}

/** A setting counts as set when it holds a non-empty text. */
function optional(value: string | undefined): string | undefined {
  return value !== undefined && value !== '' ? value : undefined;
}

function checkHttpsUrl(name: string, value: string, problems: string[], originOnly: boolean): void {
  let url: URL;
  try {
    url = new URL(value);
  } catch {
    problems.push(`${name} is not an absolute URL: ${JSON.stringify(value)}`);
    return;
  }
  if (url.protocol !== 'https:') problems.push(`${name} must use https: ${JSON.stringify(value)}`);
  if (value.endsWith('/')) problems.push(`${name} must not end with "/": ${JSON.stringify(value)}`);
  if (originOnly && url.origin !== value) problems.push(`${name} must be a bare origin: ${JSON.stringify(value)}`);
}

/** Lists what is wrong with a set of settings; empty when they are usable. */
export function validateBuildSettings(settings: BuildSettings): string[] {
  const problems: string[] = [];
  checkHttpsUrl('siteOrigin', settings.siteOrigin, problems, true);
  checkHttpsUrl('downloadBaseUrl', settings.downloadBaseUrl, problems, true);
  if (settings.siteBaseUrl !== `${settings.siteOrigin}/pdf`) problems.push('siteBaseUrl must be siteOrigin + "/pdf"');
  const installers: [string, string | undefined][] = [
    ['NEXT_PUBLIC_WINDOWS_DOWNLOAD_URL', settings.windowsDownloadUrl],
    ['NEXT_PUBLIC_WINDOWS_MSI_DOWNLOAD_URL', settings.windowsMsiDownloadUrl],
    ['NEXT_PUBLIC_MACOS_DOWNLOAD_URL', settings.macosDownloadUrl],
  ];
  for (const [name, value] of installers) {
    if (value !== undefined) checkHttpsUrl(name, value, problems, false);
  }
  if (!/^[^\s@]+@[^\s@]+\.[^\s@]+$/.test(settings.supportEmail)) problems.push('supportEmail is not a mail address');
  if (!/^[0-9a-f]{32}$/.test(settings.searchEngineKey)) problems.push('searchEngineKey must be 32 lower-case hex digits');
  return problems;
}

const siteOrigin = 'https://orvane.example';

// The NEXT_PUBLIC_* names are read literally so that the bundler inlines them.
export const buildSettings: Readonly<BuildSettings> = Object.freeze({
  siteOrigin,
  siteBaseUrl: `${siteOrigin}/pdf`,
  downloadBaseUrl: 'https://downloads.orvane.example',
  windowsDownloadUrl: optional(process.env.NEXT_PUBLIC_WINDOWS_DOWNLOAD_URL),
  windowsMsiDownloadUrl: optional(process.env.NEXT_PUBLIC_WINDOWS_MSI_DOWNLOAD_URL),
  macosDownloadUrl: optional(process.env.NEXT_PUBLIC_MACOS_DOWNLOAD_URL),
  supportEmail: 'support@orvane.example',
  gaMeasurementId: optional(process.env.NEXT_PUBLIC_GA_MEASUREMENT_ID),
  analyticsDebug: optional(process.env.NEXT_PUBLIC_ANALYTICS_DEBUG),
  searchEngineKey: '2f0f91cee39e839fd5242dfc785af544',
});

const problems = validateBuildSettings(buildSettings);
if (problems.length > 0) {
  throw new Error(`Invalid build settings:\n${problems.join('\n')}`);
}

export const { siteBaseUrl, downloadBaseUrl, supportEmail, searchEngineKey } = buildSettings;
export { siteOrigin };
