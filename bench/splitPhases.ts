// Diagnostic: where a split by 1 spends its time in each web view. Bundles
// bench/splitPhases.page.ts into the harness export, then on each web view's page
// runs it (SPLIT_PHASES_RUNS times, after a warm-up) next to the engine's own
// splitPdf on the page and the facade's split through the worker, and prints the
// phases side by side. Usage, from web/ (after npm run build:harness):
//   SPLIT_PHASES_INPUT=<pdf> BUILD_DIR=<desktop build> npx vite-node ../bench/splitPhases.ts
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { openWebViews } from './webview';
import { HARNESS_OUT_DIR } from '../web/e2e/support/engineHarness';

const webDir = fileURLToPath(new URL('../web/', import.meta.url));
const input = process.env.SPLIT_PHASES_INPUT ?? '/work/bench-inputs/manual-1000.pdf';
const runs = Number(process.env.SPLIT_PHASES_RUNS ?? 2);

async function main(): Promise<void> {
  const { views, close } = await openWebViews();
  execFileSync(
    'npx',
    ['esbuild', '../bench/splitPhases.page.ts', '--bundle', '--format=esm', '--platform=browser', '--target=es2020', '--minify',
      '--main-fields=module,main', `--outfile=${HARNESS_OUT_DIR}/split-phases.mjs`, '--log-level=warning'],
    { cwd: webDir, stdio: 'inherit', env: { ...process.env, NODE_PATH: `${webDir}node_modules` } },
  );
  const bytes = new Uint8Array(readFileSync(input));
  const inputs = [{ key: 'doc', bytes }];
  const table = new Map<string, Map<string, number[]>>();
  const note = (view: string, label: string, ms: number) => {
    const row = table.get(label) ?? new Map<string, number[]>();
    table.set(label, row);
    row.set(view, [...(row.get(view) ?? []), ms]);
  };
  try {
    for (let run = 0; run <= runs; run++) {
      for (const view of views) {
        const phases = await view.run<Record<string, number>>(
          `async (engine, inputs) => (await import('/split-phases.mjs?' + Date.now())).splitPhases(inputs.doc)`,
          inputs,
        );
        const direct = await view.run<number>(
          `async (engine, inputs, direct) => { const t = performance.now(); await direct.splitPdf(inputs.doc, { pagesPerFile: 1 }); return performance.now() - t; }`,
          inputs,
        );
        const facade = await view.run<number>(
          `async (engine, inputs) => { const t = performance.now(); const r = await engine.processPdf('split', [new File([inputs.doc], 'd.pdf')], { pagesPerFile: 1 }); return performance.now() - t; }`,
          inputs,
        );
        if (run === 0) continue;
        for (const [label, ms] of Object.entries(phases)) note(view.name, label, ms);
        note(view.name, 'engine splitPdf on the page', direct);
        note(view.name, 'facade (worker), no read-back', facade);
      }
    }
  } finally {
    await close();
  }
  const names = views.map((v) => v.name);
  console.log(`| phase | ${names.join(' | ')} | ratio |`);
  console.log(`|---|${names.map(() => '---:|').join('')}---:|`);
  for (const [label, row] of table) {
    const medians = names.map((n) => {
      const xs = [...(row.get(n) ?? [])].sort((a, b) => a - b);
      return xs.length ? xs[Math.floor(xs.length / 2)] : Number.NaN;
    });
    const cells = names.map((n) => (row.get(n) ?? []).map((x) => x.toFixed(0)).join(' / '));
    console.log(`| ${label} | ${cells.join(' | ')} | ${medians.length === 2 ? (medians[0] / medians[1]).toFixed(2) : ''} |`);
  }
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
