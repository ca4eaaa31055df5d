// The web views the engine benchmarks run in: the shell's own kind, WebKitGTK (the
// bench-only driver program orvane-bench-webview under xvfb-run), and Debian's
// Chromium (headless, the browser tests' flags) as a second column. Both load the engine harness export
// (out-harness/) from one local bench server, which adds a small agent script to the
// harness page. The agent long-polls the server for jobs, fetches their inputs as
// blobs (kept in the page by key, so a large input crosses once), runs the job's
// function and posts back its value; blobs and byte arrays in the value travel as
// separate request bodies. Jobs time themselves in the page with performance.now(),
// so the traffic between Node and the page is never part of a figure.
import { spawn, type ChildProcess } from 'node:child_process';
import { existsSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { createServer, type IncomingMessage, type ServerResponse } from 'node:http';
import { readFile, stat } from 'node:fs/promises';
import { extname, join, normalize, sep } from 'node:path';
import { fileURLToPath } from 'node:url';
import setupHarness from '../web/e2e/support/harness-setup';
import { CHROMIUM_ARGS, CHROMIUM_PATH } from '../web/e2e/support/browser';
import { HARNESS_OUT_DIR, HARNESS_PATH } from '../web/e2e/support/engineHarness';

export type RuntimeName = 'WebKitGTK' | 'Chromium';

/** A named input: the page fetches it once per key and keeps it as a Uint8Array. */
export interface PageInput {
  key: string;
  bytes: Uint8Array;
}

export interface WebView {
  name: RuntimeName;
  /** The process the view was started as (xvfb-run for WebKitGTK, Chromium's browser process). */
  pid: number;
  /**
   * Runs `body`, the source of `async (engine, inputs, direct) => value`, in the harness
   * page; `inputs` maps each key to its bytes (a Blob in the page). Blobs and Uint8Arrays in the value come
   * back as Buffers (blobs as { type, bytes }).
   */
  run<T = unknown>(body: string, inputs?: PageInput[]): Promise<T>;
  close(): Promise<void>;
}

const ROOT = fileURLToPath(new URL('..', import.meta.url));
const BUILD_DIR = process.env.BUILD_DIR ? normalize(process.env.BUILD_DIR) : join(ROOT, 'desktop/build');
export const WEBVIEW_DRIVER = join(BUILD_DIR, 'orvane-bench-webview');

/** The page side: a job loop on the harness page, started when the engine is ready. */
const AGENT = `(() => {
  const client = new URLSearchParams(location.search).get('bench');
  if (!client) return;
  const inputs = new Map();
  const post = (path, body) => fetch('/__bench/' + path, { method: 'POST', body });
  const ready = () => new Promise((resolve) => {
    const check = () => (document.documentElement.dataset.engineReady === 'true' ? resolve() : setTimeout(check, 20));
    check();
  });
  const pack = async (value, job, parts) => {
    if (value instanceof Blob || value instanceof Uint8Array) {
      const index = parts.length;
      parts.push(index);
      await post('part/' + job + '/' + index, value);
      return value instanceof Blob ? { __blob: index, type: value.type } : { __bytes: index };
    }
    if (Array.isArray(value)) { const out = []; for (const v of value) out.push(await pack(v, job, parts)); return out; }
    if (value && typeof value === 'object') {
      const out = {};
      for (const [k, v] of Object.entries(value)) out[k] = await pack(v, job, parts);
      return out;
    }
    return value;
  };
  (async () => {
    await ready();
    for (;;) {
      const job = await (await fetch('/__bench/next/' + client)).json();
      if (job.quit) break;
      let answer;
      try {
        for (const key of job.inputs) {
          // Held as the fetched blob, outside the page's own memory, as a file the user picks is:
          // WebKitGTK reads a blob built from page memory 3-4 times slower than either.
          if (!inputs.has(key)) inputs.set(key, await (await fetch('/__bench/input/' + encodeURIComponent(key))).blob());
        }
        const given = Object.fromEntries(job.inputs.map((key) => [key, inputs.get(key)]));
        const fn = new Function('return (' + job.body + ');')();
        const value = await fn(window.orvaneEngine, given, window.orvaneEngineDirect);
        answer = { ok: true, value: await pack(value, job.id, []) };
      } catch (error) {
        answer = { ok: false, error: error && error.message ? error.message : String(error) };
      }
      await post('done/' + job.id, JSON.stringify(answer));
    }
    if (window.webkit && window.webkit.messageHandlers && window.webkit.messageHandlers.bench) window.webkit.messageHandlers.bench.postMessage('quit');
  })();
})();`;

const TYPES: Record<string, string> = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'application/javascript',
  '.mjs': 'application/javascript',
  '.css': 'text/css',
  '.json': 'application/json',
  '.wasm': 'application/wasm',
  '.woff2': 'font/woff2',
  '.svg': 'image/svg+xml',
  '.png': 'image/png',
};

interface Job {
  id: string;
  body: string;
  inputs: string[];
  parts: Map<number, Buffer>;
  resolve(value: unknown): void;
  reject(error: Error): void;
}

function readBody(req: IncomingMessage): Promise<Buffer> {
  return new Promise((resolve, reject) => {
    const chunks: Buffer[] = [];
    req.on('data', (chunk: Buffer) => chunks.push(chunk));
    req.on('end', () => resolve(Buffer.concat(chunks)));
    req.on('error', reject);
  });
}

/** The bench server: the harness export, the agent, inputs, and one job queue per client. */
class BenchServer {
  url = '';
  private readonly inputs = new Map<string, Uint8Array>();
  private readonly queues = new Map<string, Job[]>();
  private readonly waiting = new Map<string, ServerResponse>();
  private readonly jobs = new Map<string, Job>();
  private nextId = 1;
  private readonly server = createServer((req, res) => void this.handle(req, res));

  async listen(): Promise<void> {
    await new Promise<void>((resolve) => this.server.listen(0, '127.0.0.1', resolve));
    const address = this.server.address();
    if (!address || typeof address === 'string') throw new Error('bench server has no port');
    this.url = `http://127.0.0.1:${address.port}`;
  }

  close(): Promise<void> {
    this.server.closeAllConnections();
    return new Promise((resolve) => this.server.close(() => resolve()));
  }

  run(client: string, body: string, inputs: PageInput[]): Promise<unknown> {
    for (const input of inputs) this.inputs.set(input.key, input.bytes);
    return new Promise((resolve, reject) => {
      const job: Job = { id: String(this.nextId++), body, inputs: inputs.map((i) => i.key), parts: new Map(), resolve, reject };
      this.jobs.set(job.id, job);
      const queue = this.queues.get(client) ?? [];
      queue.push(job);
      this.queues.set(client, queue);
      this.dispatch(client);
    });
  }

  quit(client: string): void {
    const res = this.waiting.get(client);
    if (res) {
      this.waiting.delete(client);
      res.writeHead(200, { 'content-type': 'application/json' });
      res.end('{"quit":true}');
    }
  }

  private dispatch(client: string): void {
    const res = this.waiting.get(client);
    const job = this.queues.get(client)?.shift();
    if (!job) return;
    if (!res) {
      this.queues.get(client)!.unshift(job);
      return;
    }
    this.waiting.delete(client);
    res.writeHead(200, { 'content-type': 'application/json' });
    res.end(JSON.stringify({ id: job.id, body: job.body, inputs: job.inputs }));
  }

  private async handle(req: IncomingMessage, res: ServerResponse): Promise<void> {
    try {
      const url = new URL(req.url ?? '/', 'http://127.0.0.1');
      const path = decodeURIComponent(url.pathname);
      const [, , kind, id, index] = path.startsWith('/__bench/') ? path.split('/') : [];
      if (kind === 'agent.js') {
        res.writeHead(200, { 'content-type': 'application/javascript' });
        res.end(AGENT);
      } else if (kind === 'next') {
        this.waiting.set(id, res);
        this.dispatch(id);
      } else if (kind === 'input') {
        const bytes = this.inputs.get(id);
        res.writeHead(bytes ? 200 : 404, { 'content-type': 'application/octet-stream' });
        res.end(bytes ?? '');
      } else if (kind === 'part') {
        this.jobs.get(id)?.parts.set(Number(index), await readBody(req));
        res.writeHead(204);
        res.end();
      } else if (kind === 'done') {
        const answer = JSON.parse((await readBody(req)).toString('utf8'));
        res.writeHead(204);
        res.end();
        const job = this.jobs.get(id);
        if (!job) return;
        this.jobs.delete(id);
        if (answer.ok) job.resolve(unpack(answer.value, job.parts));
        else job.reject(new Error(answer.error));
      } else {
        await this.serveFile(path, url, res);
      }
    } catch (error) {
      res.writeHead(500);
      res.end(String(error));
    }
  }

  private async serveFile(path: string, url: URL, res: ServerResponse): Promise<void> {
    const safe = normalize(path).split(sep).filter((s) => s && s !== '..').join(sep);
    let file = join(HARNESS_OUT_DIR, safe);
    if ((await stat(file).catch(() => null))?.isDirectory()) file = join(file, 'index.html');
    const body = await readFile(file).catch(() => null);
    if (!body) {
      res.writeHead(404);
      res.end();
      return;
    }
    let out: Buffer | string = body;
    if (file.endsWith('.html') && url.searchParams.has('bench')) {
      out = body.toString('utf8').replace('</body>', '<script src="/__bench/agent.js"></script></body>');
    }
    res.writeHead(200, { 'content-type': TYPES[extname(file)] ?? 'application/octet-stream' });
    res.end(out);
  }
}

function unpack(value: unknown, parts: Map<number, Buffer>): unknown {
  if (Array.isArray(value)) return value.map((v) => unpack(v, parts));
  if (value && typeof value === 'object') {
    const record = value as Record<string, unknown>;
    if ('__blob' in record) return { type: record.type, bytes: parts.get(record.__blob as number) };
    if ('__bytes' in record) return parts.get(record.__bytes as number);
    return Object.fromEntries(Object.entries(record).map(([k, v]) => [k, unpack(v, parts)]));
  }
  return value;
}

function webView(server: BenchServer, name: RuntimeName, client: string, pid: number, stop: () => Promise<void>): WebView {
  return {
    name,
    pid,
    run: <T>(body: string, inputs: PageInput[] = []) => server.run(client, body, inputs) as Promise<T>,
    close: async () => {
      server.quit(client);
      await stop();
    },
  };
}

async function openWebKit(server: BenchServer): Promise<WebView> {
  if (!existsSync(WEBVIEW_DRIVER)) throw new Error(`${WEBVIEW_DRIVER} is missing: build the desktop first (make build)`);
  const url = `${server.url}${HARNESS_PATH}?bench=webkit`;
  // Its own caches and data, as a fresh user's, removed afterwards.
  const home = mkdtempSync(join(tmpdir(), 'orvane-bench-webkit-'));
  const env = { ...process.env, HOME: home, XDG_CACHE_HOME: join(home, 'cache'), XDG_DATA_HOME: join(home, 'data'), XDG_CONFIG_HOME: join(home, 'config') };
  const child: ChildProcess = spawn('xvfb-run', ['-a', '-s', '-screen 0 1600x1000x24', WEBVIEW_DRIVER, url], {
    detached: true,
    env,
    stdio: ['ignore', process.env.BENCH_VERBOSE ? 'inherit' : 'ignore', 'inherit'],
  });
  return processView(server, 'WebKitGTK', 'webkit', child, home);
}

/** A web view in a process group of its own (so closing ends its helpers too); `scratch` is removed at the end. */
function processView(server: BenchServer, name: RuntimeName, client: string, child: ChildProcess, scratch: string): WebView {
  const exited = new Promise<void>((resolve) => child.once('exit', () => resolve()));
  const killGroup = () => {
    try {
      process.kill(-child.pid!, 'SIGTERM');
    } catch {
      // already gone
    }
  };
  // Should this process end early, the web view ends with it.
  process.once('exit', killGroup);
  for (const signal of ['SIGINT', 'SIGTERM'] as const) process.once(signal, () => process.exit(130));
  return webView(server, name, client, child.pid!, async () => {
    // WebKitGTK ends itself once the page says "quit"; Chromium is ended.
    const timer = setTimeout(killGroup, name === 'Chromium' ? 500 : 5000);
    await exited;
    clearTimeout(timer);
    rmSync(scratch, { recursive: true, force: true });
  });
}

/**
 * Debian's Chromium, headless with every background connection switched off, started
 * on the bench page by itself. Not driven through playwright-core: its pipe carries
 * every request body the page posts (JSON-escaped), and a merged scan of 150 MB posted
 * back overflows it.
 */
async function openChromium(server: BenchServer): Promise<WebView> {
  const profile = mkdtempSync(join(tmpdir(), 'orvane-bench-chromium-'));
  const child: ChildProcess = spawn(
    CHROMIUM_PATH,
    [
      ...CHROMIUM_ARGS,
      `--user-data-dir=${profile}`,
      `${server.url}${HARNESS_PATH}?bench=chromium`,
    ],
    { detached: true, stdio: 'ignore' },
  );
  return processView(server, 'Chromium', 'chromium', child, profile);
}

/** Makes sure the harness export is built, then starts a bench server on it. */
async function startServer(): Promise<BenchServer> {
  // vite-node sets NODE_ENV for its own modules; a Next.js build under it fails to prerender.
  const nodeEnv = process.env.NODE_ENV;
  delete process.env.NODE_ENV;
  try {
    setupHarness();
  } finally {
    if (nodeEnv !== undefined) process.env.NODE_ENV = nodeEnv;
  }
  const server = new BenchServer();
  await server.listen();
  return server;
}

const OPEN: Record<RuntimeName, (server: BenchServer) => Promise<WebView>> = { WebKitGTK: openWebKit, Chromium: openChromium };

/** The web views named in BENCH_RUNTIMES (default "WebKitGTK,Chromium"), in that order. */
export function wantedRuntimes(): RuntimeName[] {
  const wanted = (process.env.BENCH_RUNTIMES ?? 'WebKitGTK,Chromium').split(',').map((s) => s.trim().toLowerCase());
  return (['WebKitGTK', 'Chromium'] as const).filter((name) => wanted.includes(name.toLowerCase()));
}

/**
 * Opens the web views named in BENCH_RUNTIMES on one bench server; `close` ends
 * them all.
 */
export async function openWebViews(): Promise<{ views: WebView[]; close(): Promise<void> }> {
  const server = await startServer();
  const views: WebView[] = [];
  try {
    for (const name of wantedRuntimes()) views.push(await OPEN[name](server));
  } catch (error) {
    await Promise.all(views.map((v) => v.close()));
    await server.close();
    throw error;
  }
  return {
    views,
    close: async () => {
      await Promise.all(views.map((v) => v.close()));
      await server.close();
    },
  };
}

/** One fresh web view on a bench server of its own; `close` ends both. */
export async function openWebView(name: RuntimeName): Promise<WebView> {
  const server = await startServer();
  let view: WebView;
  try {
    view = await OPEN[name](server);
  } catch (error) {
    await server.close();
    throw error;
  }
  return {
    ...view,
    close: async () => {
      await view.close();
      await server.close();
    },
  };
}
