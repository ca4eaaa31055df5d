'use client';

import { useEffect, useRef, useState, type KeyboardEvent } from 'react';
import { ChevronDown, ShieldCheck } from 'lucide-react';
import type { OperationMode } from '@/lib/engine/types';
import { BrandMark } from '@/lib/i18n/brand';
import { useMessageCatalog } from '@/lib/i18n/LocaleProvider';
import { LocaleSelect } from '@/lib/i18n/LocaleSelect';
import { ThemeToggle } from '@/lib/i18n/theme';

type MenuKey = 'core' | 'conversion';

export const DIRECT_MODES: readonly OperationMode[] = ['merge', 'split', 'compress'];
export const MENU_GROUPS: Record<MenuKey, readonly OperationMode[]> = {
  core: ['reorder', 'rotate', 'crop', 'extract'],
  conversion: ['pdfToImages', 'imagesToPdf'],
};

export const LOCAL_ONLY_TOOLTIP = 'Files never leave your device. All processing occurs locally in your browser.';

export interface ModeHeaderProps {
  currentMode?: OperationMode;
  onSelectMode: (mode: OperationMode) => void;
}

// The switch stays on one line from 900 pixels in every locale: labels never wrap, and
// below 1280 pixels they take the small type and tighter padding.
const segmentBase =
  'inline-flex items-center gap-1 whitespace-nowrap rounded-md px-2 py-1.5 text-xs transition focus:outline-none focus-visible:ring-2 focus-visible:ring-emerald-500 xl:px-3 xl:text-sm';
const raised = 'bg-white font-semibold text-slate-900 shadow-sm dark:bg-slate-700 dark:text-white';
const muted = 'text-slate-600 hover:text-slate-900 dark:text-slate-400 dark:hover:text-slate-100';

/** The product's tile and name; it leads back to merge. */
function BrandButton({ onClick }: { onClick: () => void }) {
  return (
    <button
      type="button"
      onClick={onClick}
      aria-label="Orvane PDF"
      className="flex shrink-0 items-center gap-2 rounded-lg focus:outline-none focus-visible:ring-2 focus-visible:ring-emerald-500"
    >
      <span className="flex h-8 w-8 items-center justify-center rounded-lg bg-emerald-50 ring-1 ring-emerald-100 dark:bg-emerald-950 dark:ring-emerald-900">
        <BrandMark className="w-5 h-5" size={20} />
      </span>
      {/* Below 1024 pixels the tile alone names the product, leaving the width to the switch. */}
      <span className="hidden font-bold text-slate-900 lg:inline dark:text-white">Orvane</span>
      <span className="hidden font-mono text-sm text-emerald-600 lg:inline dark:text-emerald-400">PDF</span>
    </button>
  );
}

/** Which entry of a list the arrow keys move to from entry `index` of `count` (-1: none has the focus). */
export function menuKeyTarget(key: string, index: number, count: number): number | null {
  if (key === 'ArrowDown') return (index + 1) % count;
  if (key === 'ArrowUp') return index <= 0 ? count - 1 : index - 1;
  if (key === 'Home') return 0;
  if (key === 'End') return count - 1;
  return null;
}

/**
 * A menu's keys: on its button ArrowDown (ArrowUp) opens it on its first
 * (last) entry; in the list the arrows, Home and End move between entries;
 * Escape closes it and gives the focus back to the button, Tab closes it.
 */
function useMenuKeys(open: boolean, setOpen: (open: boolean) => void) {
  const button = useRef<HTMLButtonElement>(null);
  const list = useRef<HTMLUListElement>(null);
  const focusOnOpen = useRef<number | null>(null);
  const items = () => Array.from(list.current?.querySelectorAll<HTMLButtonElement>('[role=menuitem]') ?? []);

  useEffect(() => {
    if (!open || focusOnOpen.current === null) return;
    const entries = items();
    entries.at(focusOnOpen.current)?.focus();
    focusOnOpen.current = null;
  }, [open]);

  const onButtonKeyDown = (event: KeyboardEvent) => {
    if (event.key === 'Escape' && open) {
      event.preventDefault();
      setOpen(false);
    } else if (event.key === 'ArrowDown' || event.key === 'ArrowUp') {
      event.preventDefault();
      const index = event.key === 'ArrowDown' ? 0 : -1;
      if (open) items().at(index)?.focus();
      else {
        focusOnOpen.current = index;
        setOpen(true);
      }
    }
  };

  const onListKeyDown = (event: KeyboardEvent) => {
    if (event.key === 'Escape') {
      event.preventDefault();
      setOpen(false);
      button.current?.focus();
      return;
    }
    if (event.key === 'Tab') {
      setOpen(false);
      return;
    }
    const entries = items();
    const target = menuKeyTarget(event.key, entries.indexOf(document.activeElement as HTMLButtonElement), entries.length);
    if (target === null) return;
    event.preventDefault();
    entries[target]?.focus();
  };

  return { button, list, onButtonKeyDown, onListKeyDown };
}

/** A group of modes behind one segment: it names the current mode when that is a member. */
function ModeMenu({ menu, label, currentMode, open, names, onToggle, onOpenChange, onChoose }: {
  menu: MenuKey;
  label: string;
  currentMode: OperationMode;
  open: boolean;
  names: Record<OperationMode, string>;
  onToggle: () => void;
  onOpenChange: (open: boolean) => void;
  onChoose: (mode: OperationMode) => void;
}) {
  const members = MENU_GROUPS[menu];
  const holdsCurrent = members.includes(currentMode);
  const keys = useMenuKeys(open, onOpenChange);
  return (
    <div className="relative">
      <button
        ref={keys.button}
        type="button"
        aria-haspopup="true"
        aria-expanded={open}
        data-menu={menu}
        onClick={onToggle}
        onKeyDown={keys.onButtonKeyDown}
        className={`${segmentBase} ${holdsCurrent ? raised : muted}`}
      >
        {holdsCurrent ? names[currentMode] : label}
        <ChevronDown aria-hidden="true" className="h-3.5 w-3.5" />
      </button>
      {open && (
        <ul
          ref={keys.list}
          role="menu"
          data-menu-list={menu}
          onKeyDown={keys.onListKeyDown}
          className="absolute left-0 top-full z-50 mt-1 w-40 rounded-lg border border-slate-200 bg-white p-1 shadow-lg dark:border-slate-700 dark:bg-slate-900"
        >
          {members.map((mode) => (
            <li key={mode} role="none">
              <button
                type="button"
                role="menuitem"
                onClick={() => onChoose(mode)}
                className={`block w-full rounded-md px-3 py-1.5 text-left text-sm transition ${
                  mode === currentMode
                    ? 'bg-emerald-50 font-semibold text-emerald-700 dark:bg-emerald-950 dark:text-emerald-300'
                    : 'text-slate-700 hover:bg-slate-100 dark:text-slate-200 dark:hover:bg-slate-800'
                }`}
              >
                {names[mode]}
              </button>
            </li>
          ))}
        </ul>
      )}
    </div>
  );
}

export function ModeHeader({ currentMode = 'merge', onSelectMode }: ModeHeaderProps) {
  const catalog = useMessageCatalog();
  const [openMenu, setOpenMenu] = useState<MenuKey | null>(null);

  const names = catalog.components.footer.operations;
  const groupLabels: Record<MenuKey, string> = {
    core: catalog.landing.footer.coreUtilities,
    conversion: catalog.landing.footer.conversion,
  };

  const choose = (mode: OperationMode) => {
    setOpenMenu(null);
    onSelectMode(mode);
  };

  return (
    <header className="sticky top-0 z-40 flex h-14 items-center justify-between gap-3 border-b border-slate-200 bg-white/80 px-4 backdrop-blur-md dark:border-slate-800 dark:bg-slate-950/80">
      <BrandButton onClick={() => choose('merge')} />

      <nav
        aria-label="Operations"
        data-testid="operation-switch"
        className="hidden min-w-0 items-center gap-1 rounded-lg bg-slate-100 p-1 md:flex dark:bg-slate-800"
      >
        {DIRECT_MODES.map((mode) => (
          <button
            key={mode}
            type="button"
            aria-pressed={mode === currentMode}
            onClick={() => choose(mode)}
            className={`${segmentBase} ${mode === currentMode ? raised : muted}`}
          >
            {names[mode]}
          </button>
        ))}
        {(Object.keys(MENU_GROUPS) as MenuKey[]).map((menu) => (
          <ModeMenu
            key={menu}
            menu={menu}
            label={groupLabels[menu]}
            currentMode={currentMode}
            open={openMenu === menu}
            names={names}
            onToggle={() => setOpenMenu((open) => (open === menu ? null : menu))}
            onOpenChange={(open) => setOpenMenu(open ? menu : null)}
            onChoose={choose}
          />
        ))}
      </nav>

      <div className="flex shrink-0 items-center gap-3">
        <span
          title={LOCAL_ONLY_TOOLTIP}
          data-testid="local-only-badge"
          className="hidden items-center gap-1.5 whitespace-nowrap rounded-full bg-emerald-50 px-2.5 py-1 text-xs font-medium text-emerald-700 lg:inline-flex dark:bg-emerald-950 dark:text-emerald-300"
        >
          <ShieldCheck aria-hidden="true" className="h-3.5 w-3.5" />
          Local only
        </span>
        <LocaleSelect id="header-locale-select" />
        <ThemeToggle />
      </div>
    </header>
  );
}
