import { defineConfig } from 'vitest/config';
import { fileURLToPath } from 'node:url';

// Unit tests: Node (or jsdom per file with `// @vitest-environment jsdom`).
export default defineConfig({
  resolve: { alias: { '@': fileURLToPath(new URL('./', import.meta.url)) } },
  esbuild: { jsx: 'automatic' },
  test: {
    include: ['tests/**/*.test.{ts,tsx}'],
    environment: 'node',
    testTimeout: 20000,
  },
});
