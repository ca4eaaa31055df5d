#!/usr/bin/env bash
# Life-cycle tests of the real shell under a virtual X display, with a test build of
# the shell (orvane-pdf-driver) that injects a script into the pages.
#   close-under-load <build dir> [runs]
#       Closes the window while hundreds of asset requests are in flight, `runs` times
#       (default 20). Each run must end with status 0 and, in a sanitizer build, with
#       no sanitizer report.
#   flood <build dir>
#       5,000 requests for a 1 MB asset at once, on a page that is then left and on the
#       fresh page after it, which is closed with Ctrl+W. Prints the shell's peak memory,
#       the time from leaving to the fresh page and from Ctrl+W to the exit (goals on a
#       loaded machine: 500 MB, 1 s, 1 s); checks only generous limits. FLOOD_SECONDS
#       (default 5) is how long each flood runs before the page is left or closed.
#   download-then-close <build dir>
#       A page saves a file through a link download of an object URL; then the window
#       is closed. Exit 0, the file saved, and in a sanitizer build no report.
#   sigterm-with-downloads <build dir>
#       SIGTERM while a page has many files to save and the web view writes a large
#       download of its own: status 143 after the grace, no sanitizer report, no GLib
#       critical or warning, nothing partial or hidden left in the download folder.
#   messages-then-close <build dir>
#       A page sends page commands over the ipc scheme and the window.ipc fall-back,
#       and junk script messages; then the window is closed. Exit 0, no report.
#   web-process-death <build dir>
#       Kills the web process: the window shows a message and reloads the start page;
#       a second death soon after shows the message with a Reload button, which works.
#       Each death writes one line to standard error.
set -euo pipefail
e2e_ready=dom e2e_wait=150 e2e_kill=KILL
source "$(dirname "$0")/lib.sh"
runs="${3:-20}"
close_window="$build/orvane-close-window"

# Closes the window; the shell must end with status 0 and no sanitizer report. The
# web view releases the JavaScript context it made for script messages and download
# replies after 10 s without one; the window stays open past that, so the release
# happens under the sanitizers too.
close_and_check_clean() {
    sleep 15
    grep -q "AddressSanitizer\|UndefinedBehaviorSanitizer\|runtime error:" "$tmp/err" && fail "sanitizer report"
    "$close_window" "Orvane PDF" || fail "no window to close"
    local status=0
    wait_for_exit || status=$?
    grep -q "AddressSanitizer\|UndefinedBehaviorSanitizer\|runtime error:" "$tmp/err" && fail "sanitizer report"
    [ "$status" -eq 0 ] || fail "exit status $status, expected 0"
}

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
        wait_for 'grep -q "^driver \"flooding" "$tmp/out"' 240
        "$close_window" "Orvane PDF" || fail "run $run: no window to close"
        status=0
        wait_for_exit || status=$?
        grep -q "AddressSanitizer\|UndefinedBehaviorSanitizer\|runtime error:" "$tmp/err" && fail "run $run: sanitizer report"
        [ "$status" -eq 0 ] || fail "run $run: exit status $status, expected 0"
        echo "run $run: $(grep -o 'flooding [0-9]*' "$tmp/out" | head -1) in flight at the close, exit 0"
    done
    ;;
  flood)
    # 5,000 requests for a 1 MB script at once, twice: the first flooding page is left
    # (F8) for a fresh one, the second is closed with Ctrl+W. The shell's peak memory
    # stays bounded, the fresh page comes up although thousands of requests of the page
    # before it were waiting, and the close ends the process. The limits here are
    # generous; the figures printed are what bench/flood.sh reports against its goals.
    write_script "
      const flood = () => {
        let answered = 0;
        for (let i = 0; i < 5000; i++)
          fetch('/pdf.worker.min.mjs?n=' + i, { cache: 'no-store' })
            .then((r) => r.arrayBuffer()).then(() => { answered++; }, () => {});
        const report = () => { if (answered >= 200) post('flooding ' + answered); else setTimeout(report, 20); };
        report();
      };
      const role = sessionStorage.getItem('flood') || 'first';
      if (role === 'first') {
        sessionStorage.setItem('flood', 'fresh');
        window.addEventListener('keydown', (e) => {
          if (e.key === 'F8') { post('leaving ' + Date.now()); location.href = '/en/'; }
        });
        flood();
      } else if (role === 'fresh') {
        post('ready ' + Date.now());
        sessionStorage.setItem('flood', 'done');
        flood();
      }"
    hwm() { awk '/^VmHWM:/ { print $2 }' "/proc/$app_pid/status"; }
    start_app
    wait_for 'grep -q "^driver \"flooding" "$tmp/out"' 240
    sleep "${FLOOD_SECONDS:-5}"  # the flood runs on; memory is read as the high-water mark
    keys F8
    wait_for 'grep -q "^driver \"ready" "$tmp/out"' 120
    left="$(sed -n 's/^driver "leaving \([0-9]*\)"$/\1/p' "$tmp/out")"
    ready="$(sed -n 's/^driver "ready \([0-9]*\)"$/\1/p' "$tmp/out")"
    [ "$(grep -c '^driver "flooding' "$tmp/out")" -ge 1 ] || fail "no flood"
    wait_for '[ "$(grep -c "^driver \"flooding" "$tmp/out")" -ge 2 ]' 240
    sleep "${FLOOD_SECONDS:-5}"
    peak="$(hwm)"
    started="$(date +%s%N)"
    keys ctrl+w
    status=0
    wait_for_exit 120 || status=$?
    took=$(( ($(date +%s%N) - started) / 1000000 ))
    echo "flood: peak resident memory of the shell $((peak / 1024)) MiB;" \
         "left page to fresh page ready $((ready - left)) ms; Ctrl+W to exit $took ms; load $(cut -d' ' -f1 /proc/loadavg)"
    grep -q "AddressSanitizer\|UndefinedBehaviorSanitizer\|runtime error:" "$tmp/err" && fail "sanitizer report"
    [ "$status" -eq 0 ] || fail "exit status $status after Ctrl+W, expected 0"
    [ "$peak" -lt $((1024 * 1024)) ] || fail "the shell grew to $((peak / 1024)) MiB during the flood"
    ;;
  download-then-close)
    use_download_dir "$downloads"
    write_script "
      const a = document.createElement('a');
      a.href = URL.createObjectURL(new Blob(['saved under the sanitizers'], { type: 'application/pdf' }));
      a.download = 'sanitized.pdf';
      document.body.appendChild(a);
      a.click();
      post('clicked');"
    start_app
    wait_for 'grep -q "^driver \"clicked\"" "$tmp/out"'
    wait_for '[ "$(cat "$downloads/sanitized.pdf" 2>/dev/null)" = "saved under the sanitizers" ]'
    close_and_check_clean
    ;;
  sigterm-with-downloads)
    use_download_dir "$downloads"
    write_script "
      const api = window.orvaneDownloads;
      const total = 40;
      let next = 0, done = 0;
      api.pending(total);
      const worker = async () => {
        while (next < total) {
          const i = next++;
          try { await api.save(new Blob([new Uint8Array(512 << 10).fill(i)]), 'part-' + i + '.bin'); } catch (e) {}
          api.pending(total - ++done);
          if (done === 1) post('first saved');
        }
      };
      for (let k = 0; k < 4; k++) worker();
      const code = 'postMessage(URL.createObjectURL(new Blob([new Uint8Array(64 << 20)])))';
      const maker = new Worker(URL.createObjectURL(new Blob([code])));
      maker.onmessage = (event) => {
        const a = document.createElement('a');
        a.href = event.data;
        a.download = 'big.bin';
        a.click();
      };"
    start_app
    wait_for 'grep -q "^driver \"first saved\"" "$tmp/out"'
    kill -s TERM "$app_pid"
    status=0
    wait_for_exit 120 || status=$?
    grep -q "AddressSanitizer\|UndefinedBehaviorSanitizer\|runtime error:" "$tmp/err" && fail "sanitizer report"
    grep -E "CRITICAL|-WARNING|invalid (unclassed )?(pointer|cast)" "$tmp/err" && fail "GLib or GTK complained"
    [ "$status" -eq 143 ] || fail "exit status $status, expected 143"
    left="$(ls -A "$downloads" | grep -v '^part-[0-9]*\.bin$' | grep -vx 'big.bin' || true)"
    [ -z "$left" ] || fail "left behind: $left"
    ! [ -e "$downloads/big.bin" ] || [ "$(stat -c %s "$downloads/big.bin")" -eq $((64 << 20)) ] || fail "big.bin is partial"
    ;;
  messages-then-close)
    # The scheme answers first; then the page's fetch of the ipc scheme fails, so the
    # glue falls back to window.ipc (a script message) for the rest.
    write_script "
      const internals = window.__ORVANE_INTERNALS__;
      const realFetch = window.fetch;
      let block = false;
      window.fetch = (url, init) => block && String(url).startsWith('ipc:')
        ? Promise.reject(new TypeError('blocked')) : realFetch(url, init);
      const send = (m) => { try { window.ipc.postMessage(m); } catch (e) {} };
      const name = () => internals.invoke('plugin:app|name').then((v) => v, (e) => 'error ' + e);
      name().then(async (byScheme) => {
        block = true;
        for (let i = 0; i < 100; i++) {
          send('not json ' + i);
          send(JSON.stringify({ cmd: 'plugin:app|name', callback: 1, error: 2, payload: {}, options: {} }));
          send({ an: 'object', n: i });
        }
        const byMessage = await name();
        post('names ' + byScheme + ' / ' + byMessage);
      });"
    start_app
    wait_for 'grep -q "^driver \"names" "$tmp/out"'
    grep -q '^driver "names Orvane PDF / Orvane PDF"$' "$tmp/out" || fail "commands not answered: $(grep names "$tmp/out")"
    close_and_check_clean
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
