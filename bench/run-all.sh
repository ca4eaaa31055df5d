#!/usr/bin/env bash
# Runs every benchmark; each prints its rows (ours against a peer measured in the same
# run) as it goes, and at the end all rows come out as one Markdown table.
# BENCH_README=1 also writes that table into README.md's performance section.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-desktop/build}"
case "$build" in /*) ;; *) build="$root/$build" ;; esac
export BUILD_DIR="$build"
rows="$(mktemp)"; trap 'rm -f "$rows"' EXIT
export BENCH_ROWS="$rows"
"$build/orvane-asset-bench"
bash "$root/bench/startup_bench.sh" "$build" "$root/web/out"
# Engine benchmarks (TypeScript), run from web/ with vite-node.
for bench in "$root"/bench/*.bench.ts; do
  echo "== bench/$(basename "$bench")"
  (cd "$root/web" && npx vite-node "$bench")
done
echo "== all rows"
(cd "$root/web" && npx vite-node "$root/bench/print-table.ts" -- "$rows" ${BENCH_README:+--readme})
