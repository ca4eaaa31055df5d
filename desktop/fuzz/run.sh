#!/usr/bin/env bash
# Builds a fuzz target with clang, ASan and UBSan and runs it for a bounded time:
#   fuzz/run.sh [target, default channel_fuzz] [seconds, default 300] [extra libFuzzer flags...]
# Targets: channel_fuzz, script_message_fuzz, url_path_fuzz, mime_fuzz, download_name_fuzz.
set -euo pipefail
command -v clang++ >/dev/null || { echo "needs Debian's clang: apt-get install clang libclang-rt-dev" >&2; exit 2; }
here="$(cd "$(dirname "$0")" && pwd)"
target="${1:-channel_fuzz}"; shift || true
seconds="${1:-300}"; shift || true
build="${FUZZ_BUILD_DIR:-$here/../build/fuzz}"
CXX=clang++ cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target "$target"
work="$(mktemp -d)"
extra=()
if [ "$target" = channel_fuzz ] || [ "$target" = script_message_fuzz ]; then
  cp "$here"/corpus/* "$work"/
  extra+=(-dict="$here/channel.dict")
fi
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
"$build/$target" "${extra[@]}" -max_total_time="$seconds" -max_len=4096 \
  -print_final_stats=1 -artifact_prefix="$build/$target-" "$@" "$work" 2>&1 | tail -n 25
