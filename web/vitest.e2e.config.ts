import { defineConfig } from 'vitest/config';
import { fileURLToPath } from 'node:url';

// Browser tests: Debian's Chromium driven by playwright-core against the static
// export in out/, served on 127.0.0.1. Run after `npm run build`; the global
// set-up builds the engine harness export (out-harness/) when it is missing or
// older than out/.
export default defineConfig({
  resolve: { alias: { '@': fileURLToPath(new URL('./', import.meta.url)) } },
  test: {
    include: ['e2e/**/*.e2e.test.ts'],
    globalSetup: ['e2e/support/harness-setup.ts'],
    environment: 'node',
    // Timeouts only catch hangs: Chromium and the engine share the machine with other work, and
    // at a load of 60 on 8 cores a 397-page export took more than two minutes.
    testTimeout: 600_000,
    hookTimeout: 600_000,
    fileParallelism: true,
    maxWorkers: 4,
  },
});
