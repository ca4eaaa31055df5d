/**
 * Build settings of the web application, in the shapes the workspace reads.
 * The values live, validated, in ./build-settings.
 */
import { buildSettings } from './build-settings';

export { siteOrigin, siteBaseUrl, downloadBaseUrl, supportEmail } from './build-settings';

/** Optional installer addresses; an empty text counts as unset. */
export const installerUrlSettings = {
  windowsSetupExe: buildSettings.windowsDownloadUrl ?? '',
  windowsMsi: buildSettings.windowsMsiDownloadUrl ?? '',
  macOSDmg: buildSettings.macosDownloadUrl ?? '',
};

/** Analytics: events are handled only when a measurement id is set. */
export const analyticsSettings = {
  measurementId: buildSettings.gaMeasurementId ?? '',
  debug: buildSettings.analyticsDebug === 'true',
};
