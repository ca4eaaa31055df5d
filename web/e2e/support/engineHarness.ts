// Drives the engine facade in Chromium through the test-only harness page
// (app/engine-harness, exported to out-harness/ by `npm run build:harness`).
// Bytes cross between Node and the page as base64; blobs come back with their type.
import type { Browser, Page } from 'playwright-core';
import { fileURLToPath } from 'node:url';
import type { OperationOptions } from '../../lib/engine/types';

export const HARNESS_OUT_DIR = fileURLToPath(new URL('../../out-harness/', import.meta.url));
export const HARNESS_PATH = '/engine-harness/';

export interface HarnessFile {
  name: string;
  type?: string;
  bytes: Uint8Array;
}

/** A blob as it came back from the page. */
export interface HarnessBlob {
  type: string;
  bytes: Buffer;
}

/** Opens the harness page and waits until `window.orvaneEngine` is set; console lines are collected. */
export async function openEngineHarness(browser: Browser, baseUrl: string): Promise<{ page: Page; consoleLines: string[] }> {
  const page = await browser.newPage();
  const consoleLines: string[] = [];
  page.on('console', (message) => consoleLines.push(`${message.type()}: ${message.text()}`));
  await page.goto(`${baseUrl}${HARNESS_PATH}`);
  await page.waitForFunction(() => document.documentElement.dataset.engineReady === 'true');
  return { page, consoleLines };
}

/**
 * Runs `body` (the source of a function `(engine, files) => value`) in the page,
 * with `files` as File objects. Blobs and byte arrays in the value come back as
 * HarnessBlob / Buffer; a failure comes back as an Error with the page's message.
 */
export async function runInHarness<T = unknown>(page: Page, files: HarnessFile[], body: string): Promise<T> {
  const encoded = files.map((f) => ({ name: f.name, type: f.type ?? '', b64: Buffer.from(f.bytes).toString('base64') }));
  const answer = await page.evaluate(
    async ({ encoded, body }) => {
      const toFile = (f: { name: string; type: string; b64: string }) => {
        const raw = atob(f.b64);
        const bytes = new Uint8Array(raw.length);
        for (let i = 0; i < raw.length; i++) bytes[i] = raw.charCodeAt(i);
        return new File([bytes], f.name, { type: f.type });
      };
      const b64Of = async (blob: Blob) => {
        const url: string = await new Promise((resolve, reject) => {
          const reader = new FileReader();
          reader.onload = () => resolve(reader.result as string);
          reader.onerror = () => reject(reader.error);
          reader.readAsDataURL(blob);
        });
        return url.slice(url.indexOf(',') + 1);
      };
      const pack = async (value: unknown): Promise<unknown> => {
        if (value instanceof Blob) return { __blob: { type: value.type, b64: await b64Of(value) } };
        if (value instanceof Uint8Array) return { __bytes: await b64Of(new Blob([value as Uint8Array<ArrayBuffer>])) };
        if (Array.isArray(value)) return Promise.all(value.map(pack));
        if (value && typeof value === 'object') {
          const out: Record<string, unknown> = {};
          for (const [k, v] of Object.entries(value)) out[k] = await pack(v);
          return out;
        }
        return value;
      };
      try {
        const fn = new Function(`return (${body});`)() as (engine: unknown, files: File[]) => unknown;
        const value = await fn(window.orvaneEngine, encoded.map(toFile));
        return { ok: true as const, value: await pack(value) };
      } catch (error) {
        return { ok: false as const, error: error instanceof Error ? error.message : String(error) };
      }
    },
    { encoded, body },
  );
  if (!answer.ok) throw new Error(answer.error);
  return unpack(answer.value) as T;
}

function unpack(value: unknown): unknown {
  if (Array.isArray(value)) return value.map(unpack);
  if (value && typeof value === 'object') {
    const record = value as Record<string, unknown>;
    if ('__blob' in record) {
      const blob = record.__blob as { type: string; b64: string };
      return { type: blob.type, bytes: Buffer.from(blob.b64, 'base64') } satisfies HarnessBlob;
    }
    if ('__bytes' in record) return Buffer.from(record.__bytes as string, 'base64');
    return Object.fromEntries(Object.entries(record).map(([k, v]) => [k, unpack(v)]));
  }
  return value;
}

/** `processPdf(mode, files, options)` in the page. */
export function processInHarness<T = HarnessBlob | HarnessBlob[]>(
  page: Page,
  mode: string,
  files: HarnessFile[],
  options: OperationOptions = {},
): Promise<T> {
  return runInHarness<T>(
    page,
    files,
    `(engine, files) => engine.processPdf(${JSON.stringify(mode)}, files, ${JSON.stringify(options)})`,
  );
}
