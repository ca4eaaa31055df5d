import { expect, test } from 'vitest';
import nextConfig from '../next.config.mjs';

test('the site is a static export with trailing slashes', () => {
  expect(nextConfig.output).toBe('export');
  expect(nextConfig.trailingSlash).toBe(true);
});
