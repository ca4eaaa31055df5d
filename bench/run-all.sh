#!/usr/bin/env bash
# Runs every benchmark; each prints its figures against a peer measured in the same run.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/desktop/build}"
"$build/orvane-asset-bench"
bash "$root/bench/startup_bench.sh" "$build" "$root/web/out"
# Engine benchmarks (TypeScript), run from web/ with vite-node.
for bench in "$root"/bench/*.bench.ts; do
  echo "== bench/$(basename "$bench")"
  (cd "$root/web" && npx vite-node "$bench")
done
