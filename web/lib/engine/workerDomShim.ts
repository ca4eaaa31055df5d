// The engine worker has no DOM, but the PDF renderer expects one: it names
// `window` to find its location and takes scratch canvases from
// `document.createElement("canvas")`. This module installs the smallest
// substitute that lets pages render there. Its canvases carry the colour filter
// emulation of canvasFilters.ts, which stands in for the renderer's SVG filters.
import { emulateFiltersOn } from './canvasFilters';

/** Marks the substitute document, so callers can tell it from a real one. */
export const SUBSTITUTE_DOCUMENT = Symbol.for('orvane.substituteDocument');

export const NO_OFFSCREEN_CANVAS = 'OffscreenCanvas not supported in this worker';

interface InertElement {
  style: Record<string, string>;
  getContext(): null;
  appendChild(): void;
  remove(): void;
  setAttribute(): void;
}

function inertElement(): InertElement {
  return {
    style: {},
    getContext: () => null,
    appendChild: () => undefined,
    remove: () => undefined,
    setAttribute: () => undefined,
  };
}

export interface SubstituteDocument {
  readonly [SUBSTITUTE_DOCUMENT]: true;
  baseURI: string;
  createElement(tag: string): OffscreenCanvas | InertElement;
  head: { appendChild(): void };
  body: { appendChild(): void };
}

export function createSubstituteDocument(scope: { location?: { href: string } }): SubstituteDocument {
  return {
    [SUBSTITUTE_DOCUMENT]: true,
    baseURI: scope.location?.href ?? '',
    createElement(tag: string) {
      if (String(tag).toLowerCase() === 'canvas') {
        if (typeof OffscreenCanvas === 'undefined') throw new Error(NO_OFFSCREEN_CANVAS);
        return emulateFiltersOn(new OffscreenCanvas(1, 1));
      }
      return inertElement();
    },
    head: { appendChild: () => undefined },
    body: { appendChild: () => undefined },
  };
}

/**
 * Makes `window` name the worker's global scope and installs the substitute
 * document, each only when the scope lacks it. Safe to call more than once.
 */
export function installWorkerDomShim(scope: Record<string, unknown> = globalThis as unknown as Record<string, unknown>): void {
  if (typeof scope.window === 'undefined') scope.window = scope;
  if (typeof scope.document === 'undefined') {
    scope.document = createSubstituteDocument(scope as { location?: { href: string } });
  }
}
