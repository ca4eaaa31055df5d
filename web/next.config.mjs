// The browser tests' engine harness (app/engine-harness/page.harness.tsx) is a
// page only when ORVANE_ENGINE_HARNESS=1, and that build is exported to
// out-harness/, so the production export in out/ never carries it.
const harness = process.env.ORVANE_ENGINE_HARNESS === '1';

/** @type {import('next').NextConfig} */
const nextConfig = {
  output: 'export',
  trailingSlash: true,
  images: { unoptimized: true },
  reactStrictMode: true,
  // The locale groups each have their own root layout, so the site-level not-found
  // page renders its own document.
  experimental: { globalNotFound: true },
  pageExtensions: harness ? ['tsx', 'ts', 'jsx', 'js', 'harness.tsx'] : ['tsx', 'ts', 'jsx', 'js'],
  ...(harness ? { distDir: 'out-harness' } : {}),
};

export default nextConfig;
