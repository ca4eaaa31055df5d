#!/usr/bin/env bash
# Builds the channel fuzz target with clang, ASan and UBSan and runs it for a
# bounded time: fuzz/run.sh [seconds, default 300] [extra libFuzzer flags...]
set -euo pipefail
command -v clang++ >/dev/null || { echo "needs Debian's clang: apt-get install clang libclang-rt-dev" >&2; exit 2; }
here="$(cd "$(dirname "$0")" && pwd)"
seconds="${1:-300}"; shift || true
build="${FUZZ_BUILD_DIR:-$here/../build/fuzz}"
CXX=clang++ cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target channel_fuzz
work="$(mktemp -d)"
cp "$here"/corpus/* "$work"/
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
"$build/channel_fuzz" -dict="$here/channel.dict" -max_total_time="$seconds" -max_len=4096 \
  -print_final_stats=1 -artifact_prefix="$build/" "$@" "$work" 2>&1 | tail -n 25
