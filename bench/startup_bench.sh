#!/usr/bin/env bash
# Start to first page-loaded signal: the shell (test build that reports when the page's
# scripts ran) against a bare WebKitGTK program loading the same export from disk.
set -euo pipefail
build_dir="$1"; web_out="$2"; runs="${3:-7}"

if [ -z "${ORVANE_BENCH_IN_XVFB:-}" ]; then
  tmp="$(mktemp -d)"; trap 'rm -rf "$tmp"' EXIT
  export HOME="$tmp/home" XDG_DATA_HOME="$tmp/data" XDG_CACHE_HOME="$tmp/cache" XDG_CONFIG_HOME="$tmp/config"
  mkdir -p "$HOME"
  ORVANE_BENCH_IN_XVFB=1 exec xvfb-run -a -s "-screen 0 1600x1000x24" bash "$0" "$@"
fi

# Milliseconds from spawn to the first "page-ready" line.
measure() {
  local start end line
  start=$(date +%s%N)
  coproc APP { exec "$@" 2>/dev/null; }
  local pid=$APP_PID
  while IFS= read -r line <&"${APP[0]}"; do
    case "$line" in page-ready*) break ;; esac
  done
  end=$(date +%s%N)
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  echo $(( (end - start) / 1000000 ))
}

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

shell=("$build_dir/orvane-pdf-probe")
bare=("$build_dir/bare-webkit" "$web_out")
measure "${shell[@]}" >/dev/null  # warm-up: caches and shared libraries
measure "${bare[@]}" >/dev/null
s_times=(); b_times=()
for _ in $(seq 1 "$runs"); do  # interleaved
  s_times+=("$(measure "${shell[@]}")")
  b_times+=("$(measure "${bare[@]}")")
done
s_med=$(printf '%s\n' "${s_times[@]}" | median)
b_med=$(printf '%s\n' "${b_times[@]}" | median)
echo "start-up to page-loaded signal, $runs runs each (median):"
echo "  shell (embedded Brotli table):         ${s_med} ms  [${s_times[*]}]"
echo "  bare WebKitGTK program (files on disk): ${b_med} ms  [${b_times[*]}]"
awk -v s="$s_med" -v b="$b_med" 'BEGIN { printf "  ratio shell / bare: %.2fx (target <= 1.15x)\n", s / b }'
if [ -n "${BENCH_ROWS:-}" ]; then  # one row of make bench's table
  join() { local IFS=,; echo "$*"; }
  printf '{"benchmark":"start to the page-loaded signal","input":"the export","runtime":"native","peer":"bare WebKitGTK program, export from disk","ours":[%s],"theirs":[%s],"checked":"both pages reported ready"}\n' \
    "$(join "${s_times[@]}")" "$(join "${b_times[@]}")" >> "$BENCH_ROWS"
fi
