#!/usr/bin/env bash
# Window tests with the real shell and the real web export: a test build of the
# shell (orvane-pdf-driver) injects a script into the page and prints what it posts.
# Usage: window_e2e.sh <case> <build dir>
set -euo pipefail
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
    if [ -n "$app_pid" ] && kill -0 "$app_pid" 2>/dev/null; then kill "$app_pid" 2>/dev/null || true; wait "$app_pid" 2>/dev/null || true; fi
    # The web view's helper processes may still be writing their caches for a moment.
    for _ in 1 2 3 4 5 6 7 8 9 10; do rm -rf "$tmp" 2>/dev/null && break; sleep 0.3; done
    rm -rf "$tmp" || true
}
trap cleanup EXIT

# A private home: the web view's data, the download folder and the desktop's
# default handlers all come from here.
export HOME="$tmp/home" XDG_CONFIG_HOME="$tmp/home/.config" XDG_DATA_HOME="$tmp/home/.local/share"
export XDG_CACHE_HOME="$tmp/home/.cache" XDG_DATA_DIRS="/usr/local/share:/usr/share" XDG_RUNTIME_DIR="$tmp/run"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME/applications" "$XDG_CACHE_HOME" "$tmp/work"
mkdir -m 700 "$XDG_RUNTIME_DIR"
downloads="$HOME/Downloads"

use_download_dir() {
    echo "XDG_DOWNLOAD_DIR=\"$1\"" > "$XDG_CONFIG_HOME/user-dirs.dirs"
}

fail() { echo "FAIL: $*" >&2; echo "--- download folder" >&2; ls -A "$downloads" >&2 2>/dev/null || true; echo "--- stdout" >&2; cat "$tmp/out" >&2 || true; echo "--- stderr" >&2; tail -20 "$tmp/err" >&2 || true; exit 1; }

# Common part of every page script: runs `body` once the page's own scripts have run.
write_script() {
    cat > "$tmp/test.js" <<JS
(function () {
  if (window.top !== window || !location.href.startsWith('orvane://localhost/')) return;
  const post = (value) => window.webkit.messageHandlers.orvaneDriver.postMessage(value);
  const run = () => { $1 };
  if (document.documentElement && document.documentElement.dataset.ready === 'true') run();
  else window.addEventListener('orvane:ready', run, { once: true });
})();
JS
}

start_app() {
    (cd "$tmp/work" && ORVANE_TEST_SCRIPT="$tmp/test.js" exec "$driver" > "$tmp/out" 2> "$tmp/err") &
    app_pid=$!
}

# Waits until `$1` (a shell condition) holds, for at most 45 seconds.
wait_for() {
    local deadline=$((SECONDS + 45))
    while [ "$SECONDS" -lt "$deadline" ]; do
        if eval "$1"; then return 0; fi
        kill -0 "$app_pid" 2>/dev/null || fail "the application ended early"
        sleep 0.1
    done
    fail "timed out waiting for: $1"
}

# Starts `count` downloads named `name` in one tick, each object URL revoked right
# after its click; every file holds its own number and size. Half of the links are
# in the document, half are not.
same_name_downloads() {
    local name="$1" count="$2"
    write_script "
    for (let i = 0; i < $count; i++) {
      const blob = new Blob(['file ' + i + ' ' + 'x'.repeat(i * 1000)], { type: 'application/pdf' });
      const url = URL.createObjectURL(blob);
      const a = document.createElement('a');
      a.href = url;
      a.download = '$name';
      if (i % 2) document.body.appendChild(a);
      a.click();
      URL.revokeObjectURL(url);
      if (i % 2) a.remove();
    }
    post('clicked');"
}

# Waits for the application to end by itself and checks that it ended with status 0.
expect_exit_zero() {
    local deadline=$((SECONDS + 30))
    while kill -0 "$app_pid" 2>/dev/null; do
        [ "$SECONDS" -lt "$deadline" ] || fail "the application did not end"
        sleep 0.1
    done
    local status=0
    wait "$app_pid" || status=$?
    app_pid=""
    [ "$status" -eq 0 ] || fail "exit status $status, expected 0"
}

keys() { "$build/orvane-send-keys" "Orvane PDF" "$@" || fail "cannot type into the window"; }

# One link download of `content` named `name`.
single_download() {
    write_script "
    const a = document.createElement('a');
    a.href = URL.createObjectURL(new Blob(['$2']));
    a.download = '$1';
    a.click();
    post('clicked');"
}

# Starts the application with a page that only reports that it is ready.
start_ready_app() {
    write_script "${1:-} post('ready');"
    start_app
    wait_for 'grep -q "^driver \"ready\"" "$tmp/out"'
}

expected_content() { printf 'file %d %s' "$1" "$(head -c $(($1 * 1000)) /dev/zero | tr '\0' x)"; }

case "$case_name" in
downloads-same-name)
    use_download_dir "$downloads"
    same_name_downloads "report.final.pdf" 20
    start_app
    wait_for 'grep -q "^driver \"clicked\"" "$tmp/out"'
    wait_for '[ "$(ls "$downloads" 2>/dev/null | grep -vc wkdownload)" -ge 20 ]'
    sleep 1
    [ "$(ls -A "$downloads" | wc -l)" -eq 20 ] || fail "expected 20 files, got: $(ls -A "$downloads")"
    seen=""
    for f in "$downloads"/*; do
        body="$(cat "$f")"
        n="${body#file }"; n="${n%% *}"
        [ "$body" = "$(expected_content "$n")" ] || fail "wrong bytes in $f"
        case " $seen " in *" $n "*) fail "file $n saved twice" ;; esac
        seen="$seen $n"
    done
    for k in "" $(seq 1 19); do
        if [ -z "$k" ]; then f="report.final.pdf"; else f="report ($k).final.pdf"; fi
        [ -f "$downloads/$f" ] || fail "missing $f"
    done
    ;;
downloads-numbering)
    # Names already taken in the folder; each is downloaded twice more.
    use_download_dir "$downloads"
    mkdir -p "$downloads"
    echo old > "$downloads/report.final.pdf"
    echo old > "$downloads/notes"
    echo old > "$downloads/.hidden"
    ln -s "$tmp/nowhere" "$downloads/scan.pdf"  # a dangling link is a taken name
    write_script "
    const names = ['report.final.pdf', 'report.final.pdf', 'notes', 'notes', '.hidden', '.hidden',
                   'scan.pdf', '../escape.pdf', '..'];
    names.forEach((name, i) => {
      const a = document.createElement('a');
      a.href = URL.createObjectURL(new Blob([name + ' #' + i]));
      a.download = name;
      a.click();
    });
    const data = document.createElement('a');
    data.href = 'data:text/plain,from%20a%20data%20URL';
    data.download = 'data.txt';
    data.click();
    // An object URL made in a worker is not the page's: the web view's own path.
    const code = 'postMessage(URL.createObjectURL(new Blob([\\'from a worker\\'])))';
    const worker = new Worker(URL.createObjectURL(new Blob([code])));
    worker.onmessage = (event) => {
      const own = document.createElement('a');
      own.href = event.data;
      own.download = 'worker.txt';
      own.click();
      post('clicked');
    };"
    start_app
    wait_for 'grep -q "^driver \"clicked\"" "$tmp/out"'
    expect=("report (1).final.pdf" "report (2).final.pdf" "notes (1)" "notes (2)" " (1).hidden" " (2).hidden"
            "scan (1).pdf" "escape.pdf" "download" "data.txt" "worker.txt")
    for f in "${expect[@]}"; do wait_for "[ -f \"\$downloads/$f\" ]"; done
    sleep 1
    for f in report.final.pdf notes .hidden; do [ "$(cat "$downloads/$f")" = old ] || fail "$f was overwritten"; done
    [ -L "$downloads/scan.pdf" ] && [ ! -e "$tmp/nowhere" ] || fail "the dangling link was written through"
    [ ! -e "$HOME/escape.pdf" ] || fail "a download left the download folder"
    [ "$(cat "$downloads/data.txt")" = "from a data URL" ] || fail "data URL download"
    # Each pair holds both contents, whichever got which number.
    pair="$(for f in "notes (1)" "notes (2)"; do cat "$downloads/$f"; echo; done | sort | tr '\n' ' ')"
    [ "$pair" = "notes #2 notes #3 " ] || fail "notes contents: $pair"
    [ "$(cat "$downloads/worker.txt")" = "from a worker" ] || fail "worker object URL download"
    [ "$(ls -A "$downloads" | wc -l)" -eq 15 ] || fail "unexpected files: $(ls -A "$downloads")"
    ;;
downloads-working-directory)
    # No download folder configured: files go to the working directory.
    single_download merged.pdf "in the working directory"
    start_app
    wait_for '[ -f "$tmp/work/merged.pdf" ] && [ "$(cat "$tmp/work/merged.pdf")" = "in the working directory" ]'
    ;;
download-failure)
    # The download folder cannot be created: the failure is reported, not silent.
    echo "a file" > "$tmp/blocker"
    use_download_dir "$tmp/blocker/Downloads"
    single_download result.pdf lost
    start_app
    wait_for 'grep -q "download of \"result.pdf\" failed" "$tmp/err"'
    [ "$(grep -c "download of" "$tmp/err")" -eq 1 ] || fail "expected one line on standard error"
    wait_for '"$build/orvane-send-keys" --exists "Download failed"'
    ;;
external-link)
    # A fake default handler for web and mail addresses records what it is given;
    # no other application of the machine is visible.
    export XDG_DATA_DIRS="$tmp/share"
    mkdir -p "$XDG_DATA_DIRS"
    cat > "$tmp/handler.sh" <<SH
#!/bin/sh
echo "\$1" >> "$tmp/opened"
SH
    chmod +x "$tmp/handler.sh"
    cat > "$XDG_DATA_HOME/applications/orvane-test-handler.desktop" <<DESKTOP
[Desktop Entry]
Type=Application
Name=Test handler
Exec=$tmp/handler.sh %u
MimeType=x-scheme-handler/http;x-scheme-handler/https;x-scheme-handler/mailto;
DESKTOP
    cat > "$XDG_CONFIG_HOME/mimeapps.list" <<LIST
[Default Applications]
x-scheme-handler/http=orvane-test-handler.desktop
x-scheme-handler/https=orvane-test-handler.desktop
x-scheme-handler/mailto=orvane-test-handler.desktop
LIST
    write_script "
    const start = location.href;
    for (const href of ['https://example.com/installer.dmg', 'mailto:support@example.com']) {
      const a = document.createElement('a');
      a.href = href;
      document.body.appendChild(a);
      a.click();
    }
    // Not asked for by a click: neither shown nor opened.
    setTimeout(() => { location.href = 'https://example.org/redirected'; }, 100);
    setTimeout(() => post({ start, now: location.href }), 2000);"
    start_app
    wait_for 'grep -q "^driver {" "$tmp/out"'
    line="$(grep "^driver {" "$tmp/out")"
    start="$(echo "$line" | sed 's/.*"start":"\([^"]*\)".*/\1/')"
    now="$(echo "$line" | sed 's/.*"now":"\([^"]*\)".*/\1/')"
    [ "$start" = "$now" ] || fail "the window navigated from $start to $now"
    case "$now" in orvane://localhost/*) ;; *) fail "the window left the application: $now" ;; esac
    wait_for '[ "$(wc -l < "$tmp/opened" 2>/dev/null || echo 0)" -ge 2 ]'
    sleep 1
    [ "$(sort "$tmp/opened" | tr '\n' ' ')" = "https://example.com/installer.dmg mailto:support@example.com " ] ||
        fail "opened outside: $(cat "$tmp/opened")"
    ;;
menu-quit)
    start_ready_app
    keys ctrl+q
    expect_exit_zero
    ;;
menu-close-window)
    start_ready_app
    keys ctrl+w
    expect_exit_zero
    ;;
menu-about)
    start_ready_app
    # F10 opens the application submenu; its first item is About.
    keys F10 Down Return
    wait_for '"$build/orvane-send-keys" --exists "About Orvane PDF"'
    ;;
page-keys-first)
    # A shortcut the page handles itself never reaches the menu.
    start_ready_app "
    document.addEventListener('keydown', (e) => {
      if (e.ctrlKey && e.key === 'q') { e.preventDefault(); post('page took ctrl+q'); }
    });"
    keys ctrl+q
    wait_for 'grep -q "^driver \"page took ctrl+q\"" "$tmp/out"'
    sleep 1
    kill -0 "$app_pid" 2>/dev/null || fail "the application quit although the page handled ctrl+q"
    keys ctrl+w
    expect_exit_zero
    ;;
merge-end-to-end)
    # The whole job in the window: two PDFs added to the start page's merge
    # workspace, the run button pressed, the merged file found in the download folder.
    use_download_dir "$downloads"
    fixtures="$(cd "$(dirname "$0")/../fixtures" && pwd)"
    ten="$(base64 -w0 "$fixtures/geometry-mixed-sizes-rotate.pdf")"
    six="$(base64 -w0 "$fixtures/geometry-inherited-attrs.pdf")"
    write_script "
    const file = (b64, name) =>
      new File([Uint8Array.from(atob(b64), (c) => c.charCodeAt(0))], name, { type: 'application/pdf' });
    const until = (test) => new Promise((resolve) => {
      const poll = () => (test() ? resolve() : setTimeout(poll, 100));
      poll();
    });
    (async () => {
      await until(() => document.querySelector('[data-testid=file-input]'));
      const input = document.querySelector('[data-testid=file-input]');
      const list = new DataTransfer();
      list.items.add(file('$ten', 'ten.pdf'));
      list.items.add(file('$six', 'six.pdf'));
      input.files = list.files;
      input.dispatchEvent(new Event('change', { bubbles: true }));
      await until(() => {
        const run = document.querySelector('[data-testid=run-button]');
        return run && !run.disabled && document.body.innerText.includes('16');
      });
      document.querySelector('[data-testid=run-button]').click();
      post('run');
      const status = () => document.querySelector('[role=dialog][data-status]')?.dataset.status;
      await until(() => status() === 'success' || status() === 'error');
      post(status());
    })();"
    start_app
    wait_for 'grep -q "^driver \"run\"" "$tmp/out"'
    wait_for 'grep -q "^driver \"\(success\|error\)\"" "$tmp/out"'
    grep -q '^driver "success"' "$tmp/out" || fail "the run failed"
    wait_for '[ "$(ls "$downloads" | grep -c "\.pdf$")" -eq 1 ]'
    sleep 1
    merged="$downloads/$(ls "$downloads" | grep "\.pdf$")"
    qpdf --check "$merged" > /dev/null || fail "qpdf rejects $merged"
    [ "$(qpdf --show-npages "$merged")" -eq 16 ] || fail "expected 16 pages in $merged"
    ;;
start-page-min-size)
    # The start page in the window at its minimum size, 900 x 600: nothing wider than
    # the window, the header on one line, the run button in view, and a failure
    # dialog far taller than the window kept inside it, holding the keyboard focus.
    write_script "
    const until = (test) => new Promise((resolve) => {
      const poll = () => (test() ? resolve() : setTimeout(poll, 100));
      poll();
    });
    const settle = () => Promise.all(document.getAnimations().map((a) => a.finished.catch(() => undefined)));
    const inView = (el) => {
      const r = el.getBoundingClientRect();
      return r.top >= 0 && r.left >= 0 && r.bottom <= window.innerHeight && r.right <= window.innerWidth;
    };
    const problems = [];
    const check = (ok, what) => { if (!ok) problems.push(what); };
    (async () => {
      post('ready');
      await until(() => window.innerWidth === 900 && window.innerHeight <= 600);
      await new Promise((resolve) => setTimeout(resolve, 500));
      await settle();
      check(document.documentElement.scrollWidth <= window.innerWidth, 'horizontal overflow');
      const header = document.querySelector('#pdf-processor header');
      check(Math.round(header.getBoundingClientRect().height) === 56, 'header height');
      for (const button of document.querySelectorAll('[data-testid=operation-switch] button')) {
        const line = parseFloat(getComputedStyle(button).lineHeight);
        check(button.getBoundingClientRect().height <= line * 1.5 + 16, 'switch label wraps: ' + button.textContent);
        check(button.scrollWidth <= button.clientWidth + 1, 'switch label cut: ' + button.textContent);
      }
      check(inView(document.querySelector('[data-testid=run-button]')), 'run button out of view');

      const input = document.querySelector('[data-testid=file-input]');
      const list = new DataTransfer();
      list.items.add(new File([], 'first.pdf', { type: 'application/pdf' }));
      list.items.add(new File([], 'second.pdf', { type: 'application/pdf' }));
      input.files = list.files;
      input.dispatchEvent(new Event('change', { bubbles: true }));
      await until(() => !document.querySelector('[data-testid=run-button]').disabled);
      document.querySelector('[data-testid=run-button]').click();
      await until(() => document.querySelector('[role=dialog][data-status=error]'));
      await settle();
      const dialog = document.querySelector('[role=dialog]');
      const body = dialog.querySelector('[data-testid=status-dialog-body]');
      const filler = document.createElement('ul');
      for (let i = 0; i < 40; i++) filler.appendChild(document.createElement('li')).textContent = 'failed-' + i + '.pdf';
      body.appendChild(filler);
      check(inView(dialog), 'dialog out of view');
      check(body.scrollHeight > body.clientHeight, 'dialog body does not scroll');
      for (const button of dialog.querySelectorAll('button')) {
        if (!body.contains(button)) check(inView(button), 'dialog button out of view: ' + (button.textContent || button.getAttribute('aria-label')));
      }
      let escapes = 0;
      document.addEventListener('focusin', (event) => { if (!event.target.closest('[role=dialog]')) escapes++; });
      document.addEventListener('keydown', (event) => {
        if (event.key !== 'F9') return;
        check(escapes === 0, 'focus left the dialog ' + escapes + ' times');
        check(!!document.activeElement.closest('[role=dialog]'), 'focus is outside the dialog');
        post({ checked: problems });
      });
      post('dialog');
    })();"
    start_app
    wait_for 'grep -q "^driver \"ready\"" "$tmp/out"'
    "$build/orvane-resize-window" "Orvane PDF" 900 600 || fail "cannot resize the window"
    wait_for 'grep -q "^driver \"dialog\"" "$tmp/out"'
    keys Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab
    keys shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab
    keys F9
    wait_for 'grep -q "^driver {\"checked\"" "$tmp/out"'
    grep -q '^driver {"checked":\[\]}' "$tmp/out" || fail "at 900 x 600: $(grep '^driver {"checked"' "$tmp/out")"
    ;;
*)
    echo "unknown case $case_name" >&2
    exit 2
    ;;
esac
echo "ok $case_name"
