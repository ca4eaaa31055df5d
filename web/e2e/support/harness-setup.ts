// Global set-up of the browser tests: makes sure the harness export
// (out-harness/, see next.config.mjs) exists and is not older than the
// production export in out/, building it when needed.
import { execFileSync } from 'node:child_process';
import { statSync } from 'node:fs';
import { fileURLToPath } from 'node:url';

const webDir = fileURLToPath(new URL('../../', import.meta.url));

function mtime(path: string): number {
  try {
    return statSync(path).mtimeMs;
  } catch {
    return -1;
  }
}

export default function setup(): void {
  const harness = mtime(`${webDir}out-harness/engine-harness/index.html`);
  const production = mtime(`${webDir}out/index.html`);
  if (harness >= 0 && harness >= production) return;
  execFileSync('npm', ['run', 'build:harness'], {
    cwd: webDir,
    stdio: 'inherit',
    // next build needs NODE_ENV=production: vite-node (the benchmarks) sets it to
    // development, and the export's error pages then fail to prerender.
    env: { ...process.env, NODE_ENV: 'production', NEXT_TELEMETRY_DISABLED: '1' },
  });
}
