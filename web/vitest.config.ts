import { defineConfig } from 'vitest/config';
import { fileURLToPath } from 'node:url';

// Unit tests: Node (or jsdom per file with `// @vitest-environment jsdom`).
export default defineConfig({
  resolve: { alias: { '@': fileURLToPath(new URL('./', import.meta.url)) } },
  esbuild: { jsx: 'automatic' },
  test: {
    include: ['tests/**/*.test.{ts,tsx}'],
    environment: 'node',
    setupFiles: ['tests/setup.ts'],
    // Timeouts only catch hangs. Engine tests do real work (pdf-lib, qpdf, pdftoppm, ImageMagick)
    // and CI machines are shared: at a load of 36 on 8 cores single tests took 90 s.
    testTimeout: 300_000,
    hookTimeout: 300_000,
  },
});
