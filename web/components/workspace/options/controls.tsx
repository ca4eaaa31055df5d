'use client';

import { useState, type ReactNode } from 'react';

/** The look of every text, number and list field of the options. */
export const fieldClass =
  'w-full rounded-lg border border-slate-300 bg-white px-3 py-1.5 text-sm focus:border-emerald-500 focus:outline-none focus:ring-1 focus:ring-emerald-500 dark:border-slate-600 dark:bg-slate-800';

export function Title({ children }: { children: ReactNode }) {
  return <h3 className="text-sm font-semibold">{children}</h3>;
}

export function Hint({ children }: { children: ReactNode }) {
  return <p className="text-xs text-slate-500 dark:text-slate-400">{children}</p>;
}

/** A labelled list box with one entry per key of `choices`, in their order. */
export function SelectField({ id, label, choices, value, onChange }: {
  id: string;
  label: string;
  choices: Record<string, string>;
  value: string;
  onChange: (value: string) => void;
}) {
  return (
    <div className="space-y-1">
      <label htmlFor={id} className="block text-xs font-medium">
        {label}
      </label>
      <select id={id} className={fieldClass} value={value} onChange={(event) => onChange(event.target.value)}>
        {Object.entries(choices).map(([key, caption]) => (
          <option key={key} value={key}>
            {caption}
          </option>
        ))}
      </select>
    </div>
  );
}

/** A label and a one-line text box under it. */
export function TextField({ id, label, value, placeholder, onChange }: {
  id: string;
  label: string;
  value: string;
  placeholder?: string;
  onChange: (value: string) => void;
}) {
  return (
    <>
      <label htmlFor={id} className="block text-xs font-medium">
        {label}
      </label>
      <input
        id={id}
        type="text"
        className={fieldClass}
        placeholder={placeholder}
        value={value}
        onChange={(event) => onChange(event.target.value)}
      />
    </>
  );
}

export interface OptionCheckboxProps {
  label: ReactNode;
  description?: ReactNode;
  checked: boolean;
  onChange: (checked: boolean) => void;
}

export function OptionCheckbox({ label, description, checked, onChange }: OptionCheckboxProps) {
  return (
    <label className="flex cursor-pointer items-start gap-3 rounded-lg px-1 py-1.5 hover:bg-slate-50 dark:hover:bg-slate-800/50">
      <input
        type="checkbox"
        checked={checked}
        onChange={(event) => onChange(event.target.checked)}
        className="mt-0.5 h-4 w-4 shrink-0 accent-emerald-600"
      />
      <span className="min-w-0">
        <span className="block text-sm font-medium">{label}</span>
        {description ? <span className="mt-0.5 block text-xs text-slate-500 dark:text-slate-400">{description}</span> : null}
      </span>
    </label>
  );
}

/** Whole pages per file: the typed value cut to a whole number, 1 when unreadable or below 1. */
export function pagesPerFileFrom(text: string): number {
  const value = Math.trunc(Number.parseFloat(text));
  return Number.isFinite(value) && value >= 1 ? value : 1;
}

/** A margin in points: the typed number, 0 when unreadable, zero or negative. */
export function marginFrom(text: string): number {
  const value = Number.parseFloat(text);
  return Number.isFinite(value) && value > 0 ? value : 0;
}

export interface NumberFieldProps {
  id?: string;
  value: number;
  min?: number;
  max?: number;
  step?: number;
  /** Turns any text into the value to store. */
  normalize: (text: string) => number;
  /** Whether a text typed so far already names a value worth storing. */
  isComplete: (text: string) => boolean;
  onCommit: (value: number) => void;
  className?: string;
  'aria-label'?: string;
}

/**
 * A number field that keeps what the user types while it has the focus:
 * complete values are stored as they are typed, and leaving the field stores
 * the normalised value of whatever is left.
 */
export function NumberField({ id, value, min, max, step, normalize, isComplete, onCommit, className, ...rest }: NumberFieldProps) {
  const [draft, setDraft] = useState<string | null>(null);
  return (
    <input
      id={id}
      type="number"
      inputMode="decimal"
      min={min}
      max={max}
      step={step}
      value={draft ?? String(value)}
      onFocus={(event) => setDraft(event.target.value)}
      onChange={(event) => {
        const text = event.target.value;
        setDraft(text);
        if (isComplete(text)) {
          const next = normalize(text);
          if (next !== value) onCommit(next);
        }
      }}
      onBlur={(event) => {
        const next = normalize(event.target.value);
        setDraft(null);
        if (next !== value) onCommit(next);
      }}
      className={className ?? fieldClass}
      aria-label={rest['aria-label']}
    />
  );
}

/** A label over a number field, the two joined by the field's id. */
export function LabelledNumberField({ label, ...field }: NumberFieldProps & { id: string; label: string }) {
  return (
    <>
      <label htmlFor={field.id} className="block text-xs font-medium">
        {label}
      </label>
      <NumberField {...field} />
    </>
  );
}

export interface ChoiceCardProps {
  name: string;
  value: string;
  checked: boolean;
  onSelect: () => void;
  children: ReactNode;
}

/** A whole clickable card around an invisible radio button. */
export function ChoiceCard({ name, value, checked, onSelect, children }: ChoiceCardProps) {
  return (
    <label
      className={`flex cursor-pointer items-center gap-2 rounded-lg border px-3 py-2 text-sm transition ${
        checked
          ? 'border-emerald-500 bg-emerald-50/70 font-medium dark:bg-emerald-950/30'
          : 'border-slate-200 hover:border-slate-300 dark:border-slate-700'
      }`}
    >
      {/* A click (also from arrow keys) chooses the card again even when it is already marked. */}
      <input type="radio" name={name} value={value} checked={checked} onClick={onSelect} onChange={() => {}} className="sr-only" />
      <span
        aria-hidden="true"
        className={`h-2.5 w-2.5 shrink-0 rounded-full border ${checked ? 'border-emerald-600 bg-emerald-600' : 'border-slate-400'}`}
      />
      {children}
    </label>
  );
}

export function SegmentButton({ active, onClick, children }: { active: boolean; onClick: () => void; children: ReactNode }) {
  return (
    <button
      type="button"
      aria-pressed={active}
      onClick={onClick}
      className={`flex-1 rounded-lg border px-3 py-1.5 text-sm transition ${
        active
          ? 'border-emerald-500 bg-emerald-50 font-semibold text-emerald-800 dark:bg-emerald-950 dark:text-emerald-200'
          : 'border-slate-200 text-slate-600 hover:border-slate-300 dark:border-slate-700 dark:text-slate-300'
      }`}
    >
      {children}
    </button>
  );
}

export const isWholeAtLeastOne = (text: string) => /^\s*\d+(\.\d*)?\s*$/.test(text) && Number.parseFloat(text) >= 1;
export const isPositiveNumber = (text: string) => /^\s*\d+(\.\d*)?\s*$/.test(text) && Number.parseFloat(text) > 0;
