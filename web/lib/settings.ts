/**
 * Build settings of the web application. They are fixed when the pages are
 * built: every exported page carries the same values.
 */

/** Scheme and host of the public site, no path and no trailing "/". */
export const siteOrigin = 'https://orvane.example';

/** The public site's base: the origin followed by "/pdf". */
export const siteBaseUrl = `${siteOrigin}/pdf`;

/** Scheme and host of the download server, no trailing "/". */
export const downloadBaseUrl = 'https://downloads.orvane.example';

/** Mail address of the support team (feedback links). */
export const supportEmail = 'support@orvane.example';

/** Optional installer addresses; an empty text counts as unset. */
export const installerUrlSettings = {
  windowsSetupExe: process.env.NEXT_PUBLIC_WINDOWS_DOWNLOAD_URL ?? '',
  windowsMsi: process.env.NEXT_PUBLIC_WINDOWS_MSI_DOWNLOAD_URL ?? '',
  macOSDmg: process.env.NEXT_PUBLIC_MACOS_DOWNLOAD_URL ?? '',
};

/** Analytics: events are handled only when a measurement id is set. */
export const analyticsSettings = {
  measurementId: process.env.NEXT_PUBLIC_GA_MEASUREMENT_ID ?? '',
  debug: process.env.NEXT_PUBLIC_ANALYTICS_DEBUG === 'true',
};
