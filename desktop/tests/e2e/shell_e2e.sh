#!/usr/bin/env bash
# Runs a built shell binary under a virtual X display and checks one behaviour:
#   page-ready      the page's scripts ran, a screenshot of the window is not blank,
#                   and a window-manager close request ends the process with status 0
#   close-exit      the product binary starts, shows its window and exits 0 on close
#   broken-context  a context that fails to build ends the process with 101 and the line
#   ipc             page commands are answered over the ipc scheme and the window.ipc fall-back
set -uo pipefail
case_name="$1"
build_dir="$2"

if [ -z "${ORVANE_E2E_IN_XVFB:-}" ]; then
  # Keep the web view's data and cache folders out of the real home folder.
  tmp="$(mktemp -d)"
  trap 'rm -rf "$tmp"' EXIT
  export HOME="$tmp/home" XDG_DATA_HOME="$tmp/data" XDG_CACHE_HOME="$tmp/cache" \
         XDG_CONFIG_HOME="$tmp/config" XDG_RUNTIME_DIR="$tmp/run" ORVANE_E2E_TMP="$tmp"
  mkdir -p "$HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
  chmod 700 "$XDG_RUNTIME_DIR"
  ORVANE_E2E_IN_XVFB=1 exec xvfb-run -a -s "-screen 0 1600x1000x24" bash "$0" "$@"
fi

tmp="$ORVANE_E2E_TMP"
fail() { echo "FAIL: $*" >&2; [ -f "$tmp/stderr" ] && sed 's/^/  stderr: /' "$tmp/stderr" >&2; exit 1; }

# Waits (up to $2 seconds) until file $1 holds a line matching $3.
wait_for_line() {
  for _ in $(seq 1 $(( $2 * 10 ))); do
    grep -q "$3" "$1" 2>/dev/null && return 0
    sleep 0.1
  done
  return 1
}

# Waits until a top-level window titled "Orvane PDF" is mapped.
wait_for_window() {
  for _ in $(seq 1 "$(( $1 * 10 ))"); do
    xwininfo -root -tree 2>/dev/null | grep -q '"Orvane PDF"' && return 0
    sleep 0.1
  done
  return 1
}

# Screenshot of the whole screen. The page must show dark text on a light ground inside the
# window; the first frame can land a moment after the page's scripts ran, so look again
# for a while before failing.
check_screenshot() {
  local colours dark
  for _ in $(seq 1 40); do
    import -window root "$tmp/shot.png" 2>/dev/null || fail "screenshot failed"
    colours="$(convert "$tmp/shot.png" -format '%k' info:)"
    dark="$(convert "$tmp/shot.png" -crop 1280x800+0+0 -threshold 50% -format '%[fx:mean]' info:)"
    if [ "${colours:-0}" -gt 1 ] && awk -v m="$dark" 'BEGIN { exit !(m > 0.5 && m < 0.999) }'; then
      return 0
    fi
    sleep 0.5
  done
  [ "${colours:-0}" -gt 1 ] || fail "screenshot is blank ($colours colour)"
  fail "window does not show the page (white share $dark)"
}

close_and_expect_zero() {
  "$build_dir/orvane-close-window" "Orvane PDF" || fail "no window to close"
  # A loaded machine can take a while to tear down the web processes.
  for _ in $(seq 1 300); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$pid" 2>/dev/null; then kill -9 "$pid"; fail "process still running after close"; fi
  wait "$pid"; status=$?
  [ "$status" -eq 0 ] || fail "exit status $status after close, expected 0"
}

case "$case_name" in
  page-ready)
    "$build_dir/orvane-pdf-probe" >"$tmp/stdout" 2>"$tmp/stderr" &
    pid=$!
    wait_for_line "$tmp/stdout" 60 '^page-ready ' || fail "page never reported that its scripts ran"
    grep -q '^page-ready "orvane://localhost/index.html"$' "$tmp/stdout" || fail "unexpected page: $(cat "$tmp/stdout")"
    sleep 0.5
    check_screenshot
    close_and_expect_zero
    ;;
  close-exit)
    "$build_dir/orvane-pdf" >"$tmp/stdout" 2>"$tmp/stderr" &
    pid=$!
    wait_for_window 60 || fail "no window appeared"
    kill -0 "$pid" 2>/dev/null || fail "process ended early"
    close_and_expect_zero
    ;;
  broken-context)
    "$build_dir/orvane-pdf-broken-context" >"$tmp/stdout" 2>"$tmp/stderr"
    status=$?
    [ "$status" -eq 101 ] || fail "exit status $status, expected 101"
    tail -n 1 "$tmp/stderr" | grep -qx 'the generated application context panicked during creation' ||
      fail "last line of standard error is not the context line"
    grep -q "^thread 'create the generated application context' failed at .*context/config.cpp:[0-9]*:[0-9]*:$" "$tmp/stderr" ||
      fail "no failure report from the context thread"
    grep -q 'invalid development address "http://\[::1/pdf"' "$tmp/stderr" || fail "no parser error in the report"
    xwininfo -root -tree | grep -q '"Orvane PDF"' && fail "a window was shown"
    ;;
  ipc)
    # Commands from the page reach the shell over the ipc scheme and, with the scheme
    # failing, through window.ipc; each is answered (or refused) as it should be.
    "$build_dir/orvane-pdf-ipc-probe" >"$tmp/stdout" 2>"$tmp/stderr" &
    pid=$!
    wait_for_line "$tmp/stdout" 60 '^ipc-probe done$' || fail "page never finished its commands: $(cat "$tmp/stdout")"
    for expected in \
        'ipc-probe scheme-title ok "Orvane PDF"' \
        'ipc-probe scheme-acl error "Command plugin:window|close not allowed by ACL"' \
        'ipc-probe scheme-fetches 2' \
        'ipc-probe fallback-name ok "Orvane PDF"' \
        'ipc-probe fallback-tray error "plugin tray not found"' \
        'ipc-probe all-fetches 3' \
        'ipc-probe ipc-frozen true' \
        'ipc-probe labels {"currentWindow":{"label":"main"},"currentWebview":{"windowLabel":"main","label":"main"}}'; do
      grep -qxF "$expected" "$tmp/stdout" || fail "missing line: $expected; got: $(cat "$tmp/stdout")"
    done
    close_and_expect_zero
    ;;
  *)
    echo "unknown case $case_name" >&2; exit 2 ;;
esac
echo "ok: $case_name"
