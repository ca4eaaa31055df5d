'use client';

import { Apple, Download, Monitor } from 'lucide-react';
import { useEffect, useState } from 'react';
import { ReleaseInfo } from '@/lib/i18n/release';
import { detectNavigatorPlatform, type DesktopPlatform } from './platform';

export interface DesktopDownloadButtonProps {
  className?: string;
  size?: string;
  showSecondary?: boolean;
}

const linkClass = 'underline-offset-2 hover:text-emerald-600 hover:underline dark:hover:text-emerald-400';

export function DesktopDownloadButton({ className = '', size = 'lg', showSecondary = true }: DesktopDownloadButtonProps) {
  const [platform, setPlatform] = useState<DesktopPlatform>('windows');
  const [mounted, setMounted] = useState(false);

  useEffect(() => {
    setMounted(true);
    setPlatform(detectNavigatorPlatform(navigator as Navigator & { userAgentData?: { platform?: string } }));
  }, []);

  const { version, windows, macOS } = ReleaseInfo;
  const mac = platform === 'mac';
  const href = mac ? macOS.dmg : windows.setupExe;
  const fileName = mac ? macOS.fileName : windows.fileName;
  const fileSize = mac ? macOS.fileSize : windows.fileSize;
  const label = mounted ? (mac ? 'macOS' : 'Windows') : 'Desktop';
  const Icon = mounted && mac ? Apple : Monitor;
  const sizing = size === 'lg' ? 'h-11 px-6 text-sm' : 'h-10 px-4 text-xs';

  return (
    <div className={`flex flex-col items-center gap-2.5 ${className}`.trim()}>
      <a
        href={href}
        download={fileName}
        data-download-main
        className={`inline-flex items-center gap-2 rounded-xl bg-emerald-700 font-semibold text-white shadow-sm transition-colors hover:bg-emerald-800 ${sizing}`}
      >
        <Icon aria-hidden="true" data-icon={mounted && mac ? 'apple' : 'monitor'} className="h-4 w-4" />
        <span>Download for {label}</span>
        <span
          data-download-badge
          className="hidden items-center gap-1 rounded-md bg-emerald-950/30 px-1.5 py-0.5 font-mono text-[11px] sm:inline-flex"
        >
          <Download aria-hidden="true" className="h-3 w-3" />
          {`v${version} (${fileSize})`}
        </span>
      </a>
      {showSecondary && (
        <p data-download-secondary className="font-mono text-xs text-slate-600 dark:text-slate-400">
          <span>Other platforms:</span>{' '}
          {mac ? (
            <a href={windows.setupExe} download={windows.fileName} className={linkClass}>
              Windows (.exe)
            </a>
          ) : (
            <a href={macOS.dmg} download={macOS.fileName} className={linkClass}>
              macOS Universal (.dmg)
            </a>
          )}{' '}
          <span aria-hidden="true">•</span>{' '}
          <a href={windows.msi} download className={linkClass}>
            Windows (.msi)
          </a>
        </p>
      )}
    </div>
  );
}
