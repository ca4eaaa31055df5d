#!/usr/bin/env bash
# Runs every benchmark; each prints its figures against a peer measured in the same run.
set -euo pipefail
cd "$(dirname "$0")/../web"
for bench in ../bench/*.bench.ts; do
  echo "== ${bench#../}"
  npx vite-node "$bench"
done
