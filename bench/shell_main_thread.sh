#!/usr/bin/env bash
# Main-thread CPU time and peak memory of the shell's UI process for large page
# commands, for two builds of the test shell (orvane-pdf-driver) run interleaved:
#   nested  one 15.9 MB scheme body of nested arrays ([[0]], 2.65 million times)
#   png     image|from_bytes of an 8000 x 8000 grey PNG
#   ten     ten script messages of 10 MB of nested arrays each, posted at once
# Each run is a fresh process; the figures are the UI process's main thread (user +
# system) from the page's start signal to its last reply, and the process's VmHWM.
# Usage: shell_main_thread.sh <peer build dir> <build dir> [runs]
set -euo pipefail
peer="$(cd "$1" && pwd)/orvane-pdf-driver"; ours="$(cd "$2" && pwd)/orvane-pdf-driver"; runs="${3:-2}"

if [ -z "${ORVANE_BENCH_IN_XVFB:-}" ]; then
  tmp="$(mktemp -d)"; trap 'rm -rf "$tmp"' EXIT
  export HOME="$tmp/home" XDG_DATA_HOME="$tmp/data" XDG_CACHE_HOME="$tmp/cache" XDG_CONFIG_HOME="$tmp/config"
  export XDG_RUNTIME_DIR="$tmp/run"
  mkdir -p "$HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"
  ORVANE_BENCH_IN_XVFB=1 BENCH_TMP="$tmp" exec xvfb-run -a -s "-screen 0 1600x1000x24" bash "$0" "$@"
fi
tmp="$BENCH_TMP"
convert -size 8000x8000 xc:gray -depth 8 -type Grayscale -define png:color-type=0 \
  -define png:compression-level=9 -define png:compression-strategy=1 "$tmp/grey.png"
png_b64="$(base64 -w0 "$tmp/grey.png")"

script() {  # $1: the case's body; it calls done() once every reply is in
  cat > "$tmp/test.js" <<JS
(function () {
  if (window.top !== window || !location.href.startsWith('orvane://localhost/')) return;
  const post = (value) => window.webkit.messageHandlers.orvaneDriver.postMessage(value);
  const internals = window.__ORVANE_INTERNALS__;
  const nested = (count) => { const a = []; for (let i = 0; i < count; i++) a.push([[0]]); return a; };
  const done = (what) => post('done ' + what);
  const run = () => { post('start'); setTimeout(() => { $1 }, 2000); };
  if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', run, { once: true });
  else run();
})();
JS
}

case_script() {
  case "$1" in
    nested) script "internals.invoke('plugin:app|name', { data: nested(2650000) }).then((v) => done(v), (e) => done('error ' + e));" ;;
    png) script "const bin = atob('$png_b64'); const bytes = new Uint8Array(bin.length);
      for (let i = 0; i < bin.length; i++) bytes[i] = bin.charCodeAt(i);
      internals.invoke('plugin:image|from_bytes', bytes).then((v) => done('rid ' + v), (e) => done('error ' + e));" ;;
    ten) script "let left = 10; const runCallback = internals.runCallback;
      internals.runCallback = function (id, value) {
        if (id >= 900 && id < 910 && --left === 0) done('ten ' + JSON.stringify(value));
        return runCallback(id, value);
      };
      const data = nested(1660000);
      for (let i = 0; i < 10; i++)
        window.ipc.postMessage(JSON.stringify({ cmd: 'plugin:app|name', callback: 900 + i, error: 900 + i,
          payload: { data: data }, options: { headers: {} }, __invokeKey: '__ORVANE_TEST_KEY__' }));" ;;
  esac
}

ticks() { awk '{ print $14 + $15 }' "/proc/$1/task/$1/stat"; }
hwm() { awk '/VmHWM/ { print $2 }' "/proc/$1/status"; }

measure() {  # $1 binary -> "<main-thread ms> <peak MiB> <reply>"
  : > "$tmp/out"
  ORVANE_TEST_SCRIPT="$tmp/test.js" "$1" > "$tmp/out" 2> "$tmp/err" &
  local pid=$! deadline=$((SECONDS + 300)) start="" end="" reply=""
  while [ "$SECONDS" -lt "$deadline" ]; do
    if [ -z "$start" ] && grep -q '^driver "start' "$tmp/out"; then start=$(ticks "$pid"); fi
    if grep -q '^driver "done' "$tmp/out"; then end=$(ticks "$pid"); break; fi
    sleep 0.05
  done
  local peak; peak=$(hwm "$pid")
  reply=$(grep -o '^driver "done [^"]\{0,40\}' "$tmp/out" | head -1 | cut -c14- || true)
  kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true
  [ -n "$end" ] || { echo "timeout"; return; }
  local hz; hz=$(getconf CLK_TCK)
  echo "$(( (end - start) * 1000 / hz )) $(( peak / 1024 )) $reply"
}

echo "load: $(cut -d' ' -f1-3 /proc/loadavg)"
for c in ${BENCH_CASES:-nested png ten}; do
  case_script "$c"
  for r in $(seq 1 "$runs"); do
    echo "$c run $r  peer: $(measure "$peer")  |  ours: $(measure "$ours")   (load $(cut -d' ' -f1 /proc/loadavg))"
  done
done
