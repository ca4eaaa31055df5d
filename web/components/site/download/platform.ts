export type DesktopPlatform = 'windows' | 'mac' | 'other';

/** The visitor's desktop platform from the platform text and the user-agent text. */
export function detectPlatform(platformText: string, userAgentText: string): DesktopPlatform {
  const platform = platformText.toLowerCase();
  const ua = userAgentText.toLowerCase();
  if (platform.includes('mac') || ua.includes('macintosh') || ua.includes('mac os')) return 'mac';
  if (platform.includes('win') || ua.includes('windows')) return 'windows';
  return 'other';
}

interface NavigatorLike {
  userAgent?: string;
  platform?: string;
  userAgentData?: { platform?: string };
}

export function detectNavigatorPlatform(nav: NavigatorLike): DesktopPlatform {
  const platform = nav.userAgentData?.platform ?? nav.platform ?? '';
  return detectPlatform(platform, nav.userAgent ?? '');
}
