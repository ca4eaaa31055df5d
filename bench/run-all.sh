#!/usr/bin/env bash
# Runs every benchmark; each prints its figures against a peer measured in the same run.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/desktop/build}"
"$build/orvane-asset-bench"
bash "$root/bench/startup_bench.sh" "$build" "$root/web/out"
