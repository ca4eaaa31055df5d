'use client';

import Link from 'next/link';
import { ArrowUpRight, Menu, X } from 'lucide-react';
import { useState } from 'react';
import { normalizeInternalPath, pageRoute, useLocale, useMessageCatalog } from '@/lib/i18n';
import { BrandMark } from '@/lib/i18n/brand';
import { LocaleSelect } from '@/lib/i18n/LocaleSelect';
import { ReleaseInfo } from '@/lib/i18n/release';

const sectionLinkClass =
  'rounded-lg px-3 py-1.5 text-sm font-medium text-slate-600 transition-colors hover:bg-slate-100 hover:text-slate-900 dark:text-slate-300 dark:hover:bg-slate-800 dark:hover:text-white';

function VersionBadge() {
  return (
    <span className="rounded-md bg-emerald-50 px-1.5 py-0.5 font-mono text-[10px] font-semibold text-emerald-700 dark:bg-emerald-950 dark:text-emerald-300">
      v{ReleaseInfo.version}
    </span>
  );
}

interface HeaderLinks {
  home: string;
  sections: { href: string; text: string }[];
  downloadHref: string;
  studioHref: string;
  studioText: string;
}

/** Where the header's links lead in the current locale. */
function useHeaderLinks(): HeaderLinks {
  const locale = useLocale();
  const catalog = useMessageCatalog();
  const home = normalizeInternalPath(pageRoute(locale, 'home'));
  return {
    home,
    sections: [
      { href: `${home}#tools`, text: catalog.landing.navbar.tools },
      { href: `${home}#privacy`, text: catalog.landing.navbar.whyPrivate },
      { href: `${home}#compare`, text: catalog.landing.navbar.comparison },
      { href: normalizeInternalPath(pageRoute(locale, 'faq')), text: catalog.components.footer.links.faq },
    ],
    downloadHref: normalizeInternalPath(`/${locale}/download`),
    studioHref: normalizeInternalPath(catalog.routes.operations.merge),
    studioText: catalog.landing.navbar.openStudio,
  };
}

/** The product's tile and name, leading home. */
function HomeLink({ href }: { href: string }) {
  return (
    <Link href={href} className="flex shrink-0 items-center gap-2 text-slate-900 dark:text-white">
      <span className="flex h-8 w-8 items-center justify-center rounded-lg bg-emerald-50 dark:bg-emerald-950">
        <BrandMark className="w-5 h-5" />
      </span>
      <span className="font-bold tracking-tight">Orvane</span>
      <span className="rounded-md bg-slate-100 px-1.5 py-0.5 font-mono text-[10px] font-semibold text-slate-600 dark:bg-slate-800 dark:text-slate-300">
        PDF
      </span>
    </Link>
  );
}

/** The dropdown under the bar below 1024 pixels: the section links, the download page and the workspace. */
function MobileMenu({ links, onClose }: { links: HeaderLinks; onClose: () => void }) {
  return (
    <div
      data-landing-menu
      className="mt-2 rounded-2xl border border-slate-200 bg-white/95 p-3 shadow-lg backdrop-blur lg:hidden dark:border-slate-800 dark:bg-slate-900/95"
    >
      <nav className="flex flex-col gap-1" aria-label="Menu">
        {links.sections.map((link) => (
          <Link key={link.href} href={link.href} onClick={onClose} className={sectionLinkClass}>
            {link.text}
          </Link>
        ))}
        <Link href={links.downloadHref} onClick={onClose} className={`${sectionLinkClass} inline-flex items-center gap-1.5`}>
          Download desktop app
          <VersionBadge />
        </Link>
      </nav>
      <hr className="my-2 border-slate-200 dark:border-slate-800" />
      <Link
        href={links.studioHref}
        onClick={onClose}
        className="flex items-center justify-center gap-1.5 rounded-xl bg-emerald-700 px-3.5 py-2 text-sm font-semibold text-white hover:bg-emerald-800"
      >
        {links.studioText}
        <ArrowUpRight aria-hidden="true" className="h-4 w-4" />
      </Link>
    </div>
  );
}

export function LandingHeader() {
  const links = useHeaderLinks();
  const [menuOpen, setMenuOpen] = useState(false);

  return (
    // Usable from 320 pixels: below 640 the workspace link moves into the menu, and the
    // section links take the bar only from 1024, where they fit beside everything else.
    <header className="fixed inset-x-0 top-4 z-50 mx-auto w-full max-w-6xl px-3 sm:px-4">
      <div className="flex h-14 min-w-0 items-center justify-between gap-2 rounded-2xl border border-slate-200 bg-white/90 px-3 shadow-sm sm:gap-3 sm:px-4 backdrop-blur dark:border-slate-800 dark:bg-slate-900/90">
        <HomeLink href={links.home} />

        <nav className="hidden items-center gap-1 lg:flex" aria-label="Main">
          {links.sections.map((link) => (
            <Link key={link.href} href={link.href} className={sectionLinkClass}>
              {link.text}
            </Link>
          ))}
          <Link href={links.downloadHref} className={`${sectionLinkClass} inline-flex items-center gap-1.5`}>
            Desktop app
            <VersionBadge />
          </Link>
        </nav>

        <div className="flex shrink-0 items-center gap-1 sm:gap-2">
          <LocaleSelect id="landing-locale-select" />
          <Link
            href={links.studioHref}
            className="hidden items-center gap-1.5 whitespace-nowrap rounded-xl bg-emerald-700 px-3.5 py-2 text-sm font-semibold text-white transition-colors hover:bg-emerald-800 sm:inline-flex"
          >
            {links.studioText}
            <ArrowUpRight aria-hidden="true" className="h-4 w-4" />
          </Link>
          <button
            type="button"
            aria-label="Toggle Menu"
            aria-expanded={menuOpen}
            onClick={() => setMenuOpen((open) => !open)}
            className="rounded-lg p-2 text-slate-600 hover:bg-slate-100 lg:hidden dark:text-slate-300 dark:hover:bg-slate-800"
          >
            {menuOpen ? <X aria-hidden="true" className="h-5 w-5" /> : <Menu aria-hidden="true" className="h-5 w-5" />}
          </button>
        </div>
      </div>

      {menuOpen && <MobileMenu links={links} onClose={() => setMenuOpen(false)} />}
    </header>
  );
}
