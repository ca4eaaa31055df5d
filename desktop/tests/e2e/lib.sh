# Shared part of the window and life-cycle tests: one X server per case, a private
# home, the test build of the shell (orvane-pdf-driver) that injects a page script
# and prints what the page posts, and helpers to wait on it.
#
# A test script sets these before sourcing this file (with no arguments, so that it
# sees the script's own: <case> <build dir> ...):
#   e2e_ready        when the page script runs: "dom" (DOMContentLoaded) or "app"
#                    (the web app's orvane:ready event, once its own scripts ran)
#   e2e_wait         seconds wait_for waits unless told otherwise
#   e2e_work_folder  "private": the shell runs in $tmp/work; empty: in the current folder
#   e2e_kill         signal for a shell still running when the case ends (default TERM)
# Afterwards case_name, build, driver, tmp, downloads and app_pid are set. A script may
# define on_cleanup, which runs when the case ends.

# One X server for the whole case.
if [ -z "${ORVANE_E2E_DISPLAY:-}" ]; then
    ORVANE_E2E_DISPLAY=1 exec xvfb-run -a -s "-screen 0 1600x1000x24" bash "$0" "$@"
fi
case_name="$1"
build="$(cd "$2" && pwd)"
driver="$build/orvane-pdf-driver"

tmp="$(mktemp -d)"
app_pid=""
cleanup() {
    if [ -n "$app_pid" ] && kill -0 "$app_pid" 2>/dev/null; then
        kill -s "${e2e_kill:-TERM}" "$app_pid" 2>/dev/null || true
        wait "$app_pid" 2>/dev/null || true
    fi
    # The web view's helper processes may still be writing their caches for a moment.
    for _ in 1 2 3 4 5 6 7 8 9 10; do rm -rf "$tmp" 2>/dev/null && break; sleep 0.3; done
    rm -rf "$tmp" || true
    if declare -F on_cleanup > /dev/null; then on_cleanup; fi
}
trap cleanup EXIT

# A private home: the web view's data, the download folder and the desktop's
# default handlers all come from here.
export HOME="$tmp/home" XDG_CONFIG_HOME="$tmp/home/.config" XDG_DATA_HOME="$tmp/home/.local/share"
export XDG_CACHE_HOME="$tmp/home/.cache" XDG_DATA_DIRS="/usr/local/share:/usr/share" XDG_RUNTIME_DIR="$tmp/run"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME/applications" "$XDG_CACHE_HOME" "$tmp/work"
mkdir -m 700 "$XDG_RUNTIME_DIR"
downloads="$HOME/Downloads"
# Leak reports would list the GTK and WebKit libraries' own start-up allocations.
export ASAN_OPTIONS="detect_leaks=0:abort_on_error=0:halt_on_error=1:exitcode=86${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"

use_download_dir() {
    echo "XDG_DOWNLOAD_DIR=\"$1\"" > "$XDG_CONFIG_HOME/user-dirs.dirs"
}

fail() {
    echo "FAIL: $*" >&2
    if [ -d "$downloads" ]; then echo "--- download folder" >&2; ls -A "$downloads" >&2 || true; fi
    echo "--- stdout" >&2; cat "$tmp/out" >&2 2>/dev/null || true
    echo "--- stderr" >&2; tail -40 "$tmp/err" >&2 2>/dev/null || true
    exit 1
}

# Common part of every page script: runs `$1` in the top page of the application
# once it is ready (see e2e_ready); `post` hands a value to the driver's output.
write_script() {
    local when
    case "${e2e_ready:-app}" in
      dom) when="if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', run, { once: true });
  else run();" ;;
      app) when="if (document.documentElement && document.documentElement.dataset.ready === 'true') run();
  else window.addEventListener('orvane:ready', run, { once: true });" ;;
      *) echo "e2e_ready must be dom or app" >&2; exit 2 ;;
    esac
    cat > "$tmp/test.js" <<JS
(function () {
  if (window.top !== window || !location.href.startsWith('orvane://localhost/')) return;
  const post = (value) => window.webkit.messageHandlers.orvaneDriver.postMessage(value);
  const run = () => { $1 };
  $when
})();
JS
}

# Starts the driver with the page script; its output goes to $tmp/out and $tmp/err.
# With arguments, runs that command instead (one that ends by running the driver).
start_app() {
    [ "$#" -gt 0 ] || set -- "$driver"
    : > "$tmp/out"
    : > "$tmp/err"
    local folder="."
    [ "${e2e_work_folder:-}" = private ] && folder="$tmp/work"
    (cd "$folder" && ORVANE_TEST_SCRIPT="$tmp/test.js" exec "$@" > "$tmp/out" 2> "$tmp/err") &
    app_pid=$!
}

# Waits until `$1` (a shell condition) holds, for at most `$2` seconds (e2e_wait
# unless given). A wait ends as soon as its condition holds; the limits only catch
# hangs, so they are generous: test machines are shared and often busy.
wait_for() {
    local deadline=$((SECONDS + ${2:-${e2e_wait:-150}}))
    while [ "$SECONDS" -lt "$deadline" ]; do
        if eval "$1"; then return 0; fi
        kill -0 "$app_pid" 2>/dev/null || fail "the application ended early"
        sleep 0.1
    done
    fail "timed out waiting for: $1"
}

# Waits at most `$1` seconds (default 150) for the application to end; returns its status.
wait_for_exit() {
    local limit="${1:-150}"
    local deadline=$((SECONDS + limit))
    while kill -0 "$app_pid" 2>/dev/null; do
        [ "$SECONDS" -lt "$deadline" ] || fail "still running $limit s after the close"
        sleep 0.1
    done
    local status=0
    wait "$app_pid" || status=$?
    app_pid=""
    return "$status"
}

# Waits for the application to end by itself and checks that it ended with status 0.
expect_exit_zero() {
    local status=0
    wait_for_exit 90 || status=$?
    [ "$status" -eq 0 ] || fail "exit status $status, expected 0"
}

keys() { "$build/orvane-send-keys" "Orvane PDF" "$@" || fail "cannot type into the window"; }
