#!/usr/bin/env bash
# Life-cycle tests of the real shell under a virtual X display, with a test build of
# the shell (orvane-pdf-driver) that injects a script into the pages.
#   close-under-load <build dir> [runs]
#       Closes the window while hundreds of asset requests are in flight, `runs` times
#       (default 20). Each run must end with status 0 and, in a sanitizer build, with
#       no sanitizer report.
#   flood <build dir>
#       5,000 requests for a 1 MB asset at once: the shell's memory stays bounded and
#       Ctrl+W closes the window promptly.
#   web-process-death <build dir>
#       Kills the web process: the window shows a message and reloads the start page;
#       a second death soon after shows the message with a Reload button, which works.
#       Each death writes one line to standard error.
set -euo pipefail
e2e_ready=dom e2e_wait=60 e2e_kill=KILL
source "$(dirname "$0")/lib.sh"
runs="${3:-20}"
close_window="$build/orvane-close-window"

case "$case_name" in
  close-under-load)
    # Keeps 400 requests for the largest script of the export in flight: each one
    # that ends starts another.
    write_script "
      const url = '/pdf.worker.min.mjs';
      let started = 0, answered = 0;
      const one = () => {
        started++;
        fetch(url + '?n=' + started, { cache: 'no-store' })
          .then((r) => r.arrayBuffer()).then(() => { answered++; }, () => {}).finally(one);
      };
      for (let i = 0; i < 400; i++) one();
      const report = () => { if (answered >= 50) post('flooding ' + (started - answered)); else setTimeout(report, 20); };
      report();"
    for run in $(seq 1 "$runs"); do
        start_app
        wait_for 'grep -q "^driver \"flooding" "$tmp/out"' 90
        "$close_window" "Orvane PDF" || fail "run $run: no window to close"
        status=0
        wait_for_exit || status=$?
        grep -q "AddressSanitizer\|UndefinedBehaviorSanitizer\|runtime error:" "$tmp/err" && fail "run $run: sanitizer report"
        [ "$status" -eq 0 ] || fail "run $run: exit status $status, expected 0"
        echo "run $run: $(grep -o 'flooding [0-9]*' "$tmp/out" | head -1) in flight at the close, exit 0"
    done
    ;;
  flood)
    # 5,000 requests for a 1 MB script at once: the shell's own memory stays bounded
    # and a Ctrl+W in the middle of them is answered promptly.
    write_script "
      let answered = 0;
      for (let i = 0; i < 5000; i++)
        fetch('/pdf.worker.min.mjs?n=' + i, { cache: 'no-store' })
          .then((r) => r.arrayBuffer()).then(() => { answered++; }, () => {});
      const report = () => { if (answered >= 200) post('flooding'); else setTimeout(report, 20); };
      report();"
    start_app
    wait_for 'grep -q "^driver \"flooding" "$tmp/out"' 240
    peak=0
    for _ in $(seq 1 30); do
        rss="$(awk '/^VmRSS:/ { print $2 }' "/proc/$app_pid/status" 2>/dev/null || echo 0)"
        [ "${rss:-0}" -gt "$peak" ] && peak="$rss"
        sleep 0.1
    done
    started=$SECONDS
    keys ctrl+w
    for _ in $(seq 1 600); do
        "$build/orvane-send-keys" --exists "Orvane PDF" || break
        sleep 0.1
    done
    closed=$((SECONDS - started))
    status=0
    wait_for_exit || status=$?
    took=$((SECONDS - started))
    echo "peak resident memory of the shell during the flood: $((peak / 1024)) MiB;" \
         "Ctrl+W to window gone: ${closed} s, to exit: ${took} s"
    [ "$status" -eq 0 ] || fail "exit status $status after Ctrl+W, expected 0"
    [ "$peak" -lt $((1536 * 1024)) ] || fail "the shell grew to $((peak / 1024)) MiB during the flood"
    [ "$took" -le 30 ] || fail "Ctrl+W took ${took} s to close the window"
    ;;
  web-process-death)
    write_script "post('loaded ' + location.pathname);"
    loads() { grep -c '^driver "loaded /index.html"$' "$tmp/out" || true; }
    deaths() { grep -c 'web process of window "main" crashed' "$tmp/err" || true; }
    kill_web_process() {
        local web
        web="$(pgrep -P "$app_pid" -f WebKitWebProcess | head -1)"
        [ -n "$web" ] || fail "no web process to kill"
        kill -9 "$web"
    }
    start_app
    wait_for '[ "$(loads)" -ge 1 ]'
    # First death: one line, and the start page comes back by itself.
    kill_web_process
    wait_for '[ "$(deaths)" -eq 1 ]'
    grep -q 'crashed; the start page is loaded again$' "$tmp/err" || fail "no line for the first death"
    wait_for '[ "$(loads)" -ge 2 ]'
    # Second death soon after: the message waits for Reload, nothing reloads by itself.
    kill_web_process
    wait_for '[ "$(deaths)" -eq 2 ]'
    grep -q 'crashed; it ended again within 30 s, so the window waits for Reload$' "$tmp/err" ||
        fail "no line for the second death"
    sleep 3
    [ "$(loads)" -eq 2 ] || fail "the page was loaded again without Reload"
    # The message's Reload button (Alt+R) loads the start page.
    keys alt+r
    wait_for '[ "$(loads)" -ge 3 ]'
    [ "$(grep -c '^orvane: ' "$tmp/err")" -eq 2 ] || fail "expected one line per death"
    "$close_window" "Orvane PDF" || fail "no window to close"
    status=0
    wait_for_exit || status=$?
    [ "$status" -eq 0 ] || fail "exit status $status after close, expected 0"
    ;;
  *)
    echo "unknown case $case_name" >&2; exit 2 ;;
esac
echo "ok: $case_name"
