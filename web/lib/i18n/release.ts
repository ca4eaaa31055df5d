import { buildSettings, downloadBaseUrl } from '../build-settings';

export const releaseVersion = '1.0.3';

export interface ReleaseRecord {
  version: string;
  windows: { setupExe: string; msi: string; fileName: string; fileSize: string };
  macOS: { dmg: string; fileName: string; fileSize: string };
}

export interface InstallerUrlSettings {
  windowsSetupExe?: string;
  windowsMsi?: string;
  macOSDmg?: string;
}

const WINDOWS_SETUP = 'Orvane-PDF-Setup.exe';
const WINDOWS_MSI = 'Orvane-PDF.msi';
const MACOS_DMG = 'Orvane-PDF.dmg';

/**
 * The release record for a download server and the optional installer
 * addresses. A configured address is used unchanged; the default ones carry
 * the version as a cache-busting query.
 */
export function buildReleaseInfo(
  baseUrl: string,
  overrides: InstallerUrlSettings,
  version: string = releaseVersion,
): ReleaseRecord {
  const pick = (configured: string | undefined, fileName: string) =>
    configured ? configured : `${baseUrl}/${fileName}?v=${version}`;
  return {
    version,
    windows: {
      setupExe: pick(overrides.windowsSetupExe, WINDOWS_SETUP),
      msi: pick(overrides.windowsMsi, WINDOWS_MSI),
      fileName: WINDOWS_SETUP,
      fileSize: '13.2 MB',
    },
    macOS: {
      dmg: pick(overrides.macOSDmg, MACOS_DMG),
      fileName: MACOS_DMG,
      fileSize: '28.8 MB',
    },
  };
}

export const ReleaseInfo: ReleaseRecord = buildReleaseInfo(downloadBaseUrl, {
  windowsSetupExe: buildSettings.windowsDownloadUrl,
  windowsMsi: buildSettings.windowsMsiDownloadUrl,
  macOSDmg: buildSettings.macosDownloadUrl,
});
