'use client';

import { createContext, useCallback, useContext, useEffect, useMemo, useRef, useState, type ReactNode } from 'react';
import { Moon, Sun } from 'lucide-react';

export type Theme = 'light' | 'dark';

export const THEME_STORAGE_KEY = 'orvane-studio-theme';

export interface ThemeContextValue {
  theme: Theme;
  toggleTheme: () => void;
  setTheme: (theme: Theme) => void;
}

const noop = () => {};

export const ThemeContext = createContext<ThemeContextValue>({
  theme: 'light',
  toggleTheme: noop,
  setTheme: noop,
});

export function useTheme(): ThemeContextValue {
  return useContext(ThemeContext);
}

function applyThemeClass(theme: Theme) {
  document.documentElement.classList.toggle('dark', theme === 'dark');
}

function prefersDark(): boolean {
  try {
    return typeof window.matchMedia === 'function' && window.matchMedia('(prefers-color-scheme: dark)').matches;
  } catch {
    return false;
  }
}

/**
 * The theme starts light (the exported pages carry no `dark` class) and takes
 * the stored choice, or else the system preference, once mounted. Only an
 * explicit choice is stored.
 */
export function ThemeProvider({ children }: { children?: ReactNode }) {
  const [theme, setThemeState] = useState<Theme>('light');
  const current = useRef<Theme>('light');

  useEffect(() => {
    let initial: Theme;
    try {
      const stored = window.localStorage.getItem(THEME_STORAGE_KEY);
      initial = stored === 'light' || stored === 'dark' ? stored : prefersDark() ? 'dark' : 'light';
    } catch {
      initial = 'light';
    }
    current.current = initial;
    setThemeState(initial);
    applyThemeClass(initial);
  }, []);

  const setTheme = useCallback((next: Theme) => {
    current.current = next;
    setThemeState(next);
    // The class goes first, so a storage that refuses the write still shows the choice.
    try {
      applyThemeClass(next);
      window.localStorage.setItem(THEME_STORAGE_KEY, next);
    } catch {
      // Not remembered; nothing else to do.
    }
  }, []);

  const toggleTheme = useCallback(() => {
    setTheme(current.current === 'dark' ? 'light' : 'dark');
  }, [setTheme]);

  const value = useMemo(() => ({ theme, toggleTheme, setTheme }), [theme, toggleTheme, setTheme]);
  return <ThemeContext.Provider value={value}>{children}</ThemeContext.Provider>;
}

export function ThemeToggle({ className = '' }: { className?: string }) {
  const { theme, toggleTheme } = useTheme();
  const label = `Switch to ${theme === 'dark' ? 'light' : 'dark'} mode`;
  return (
    <button
      type="button"
      onClick={toggleTheme}
      aria-label={label}
      title={label}
      data-theme-state={theme}
      className={`group inline-flex items-center justify-center rounded-full p-2 transition-all duration-300 ease-[cubic-bezier(0.22,1,0.36,1)] hover:bg-slate-100 active:scale-95 focus:outline-none focus-visible:ring-2 focus-visible:ring-emerald-500 dark:hover:bg-slate-800 ${className}`.trim()}
    >
      {theme === 'dark' ? (
        <Sun
          aria-hidden="true"
          width={16}
          height={16}
          className="h-4 w-4 text-amber-400 transition-transform duration-300 group-hover:rotate-45"
        />
      ) : (
        <Moon
          aria-hidden="true"
          width={16}
          height={16}
          className="h-4 w-4 text-slate-500 transition-transform duration-300 group-hover:-rotate-12"
        />
      )}
    </button>
  );
}
