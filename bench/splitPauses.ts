// Diagnostic: the engine's split by 1 in a worker of each web view, with its
// pauses between parts every N ms (SPLIT_PAUSES, "none" for no pause, "N-M" for
// every N ms and more seldom as pauses take longer, up to M), the settings
// interleaved run by run. Usage, from web/ (after npm run build:harness):
//   SPLIT_PAUSES=none,10,50 BUILD_DIR=<desktop build> npx vite-node ../bench/splitPauses.ts
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { openWebViews } from './webview';
import { HARNESS_OUT_DIR } from '../web/e2e/support/engineHarness';

const webDir = fileURLToPath(new URL('../web/', import.meta.url));
const input = process.env.SPLIT_PHASES_INPUT ?? '/work/bench-inputs/manual-1000.pdf';
const runs = Number(process.env.SPLIT_PHASES_RUNS ?? 3);
const settings = (process.env.SPLIT_PAUSES ?? 'none,10').split(',').map((s) => (s === 'none' ? null : s.includes('-') ? (s.split('-').map(Number) as [number, number]) : Number(s)));

async function main(): Promise<void> {
  execFileSync(
    'npx',
    ['esbuild', '../bench/splitPauses.worker.ts', '--bundle', '--format=iife', '--platform=browser', '--target=es2020', '--minify',
      '--main-fields=module,main', `--outfile=${HARNESS_OUT_DIR}/split-pauses.js`, '--log-level=warning'],
    { cwd: webDir, stdio: 'inherit', env: { ...process.env, NODE_PATH: `${webDir}node_modules` } },
  );
  const { views, close } = await openWebViews();
  const bytes = new Uint8Array(readFileSync(input));
  const results = new Map<string, string[]>();
  try {
    for (let run = 0; run <= runs; run++) {
      for (const view of views) {
        for (const pauseMs of settings) {
          const answer = await view.run<{ ms: number; parts: number; pauses: number; pausedMs: number }>(
            `async (engine, inputs) => {
              const bytes = new Uint8Array(await inputs.doc.arrayBuffer());
              const worker = new Worker('/split-pauses.js');
              const answer = await new Promise((resolve, reject) => {
                worker.onmessage = (e) => resolve(e.data);
                worker.onerror = (e) => reject(new Error(e.message));
                worker.postMessage({ bytes, pauseMs: ${JSON.stringify(pauseMs)} });
              });
              worker.terminate();
              return answer;
            }`,
            [{ key: 'doc', bytes }],
          );
          if (run === 0) continue;
          const key = `${view.name}, pause ${pauseMs === null ? 'none' : Array.isArray(pauseMs) ? pauseMs.join('-') : pauseMs}`;
          results.set(key, [...(results.get(key) ?? []), `${answer.ms.toFixed(0)} ms (${answer.pauses} pauses, ${answer.pausedMs.toFixed(0)} ms)`]);
        }
      }
    }
  } finally {
    await close();
  }
  for (const [key, ms] of results) console.log(`${key}: ${ms.join(' / ')}`);
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
