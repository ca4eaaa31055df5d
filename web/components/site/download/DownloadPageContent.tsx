import { HardDrive, WifiOff, Zap, type LucideIcon } from 'lucide-react';
import { DesktopDownloadButton } from './DesktopDownloadButton';
import { LandingHeader } from './LandingHeader';

const reasons: { icon: LucideIcon; title: string; text: string }[] = [
  {
    icon: WifiOff,
    title: 'Offline processing',
    text: 'Your PDF files never touch the internet or a cloud server. Safe for sensitive corporate and legal documents.',
  },
  {
    icon: Zap,
    title: 'No daily caps',
    text: 'Process large multi-gigabyte documents and hundreds of files in batches without artificial throttling.',
  },
  {
    icon: HardDrive,
    title: 'Lightweight (~13 MB)',
    text: "Built on your operating system's native web view run time, so it uses significantly less memory than desktop apps that bundle their own browser engine.",
  },
];

/** The desktop download page: the same English body at "/download/" and "/en/download/". */
export function DownloadPageContent() {
  return (
    <div className="min-h-screen bg-slate-50 font-sans dark:bg-slate-950">
      <LandingHeader />
      <main className="pb-20 pt-28 sm:pb-28 sm:pt-36">
        <div className="mx-auto max-w-4xl px-4">
          <div className="flex flex-col items-center text-center">
            <span className="inline-flex items-center gap-2 rounded-full border border-slate-200 bg-white px-3 py-1 text-xs font-medium text-slate-600 dark:border-slate-800 dark:bg-slate-900 dark:text-slate-300">
              <span aria-hidden="true" className="h-1.5 w-1.5 rounded-full bg-emerald-500" />
              Native desktop client
            </span>
            <h1 className="mt-5 text-3xl font-bold tracking-tight text-slate-900 sm:text-5xl dark:text-white">
              Download Orvane PDF for Desktop
            </h1>
            <p className="mt-4 max-w-2xl text-base text-slate-600 dark:text-slate-400">
              Run natively on Windows and macOS. Unlimited batch operations, zero file size limits, and local processing
              without cloud uploads.
            </p>
            <DesktopDownloadButton className="mt-8" size="lg" showSecondary />
            <p className="mt-4 font-mono text-[11px] text-slate-600 dark:text-slate-400">
              Direct transfer via Cloudflare R2 · Standalone binary
            </p>
          </div>
          <div className="mt-16 grid grid-cols-1 gap-4 md:grid-cols-3">
            {reasons.map(({ icon: Icon, title, text }) => (
              <div
                key={title}
                className="rounded-2xl border border-slate-200 bg-white p-6 dark:border-slate-800 dark:bg-slate-900"
              >
                <span className="flex h-10 w-10 items-center justify-center rounded-xl bg-emerald-50 text-emerald-600 dark:bg-emerald-950 dark:text-emerald-400">
                  <Icon aria-hidden="true" className="h-5 w-5" />
                </span>
                <h2 className="mt-4 text-base font-semibold text-slate-900 dark:text-white">{title}</h2>
                <p className="mt-2 text-sm leading-relaxed text-slate-600 dark:text-slate-400">{text}</p>
              </div>
            ))}
          </div>
        </div>
      </main>
    </div>
  );
}
