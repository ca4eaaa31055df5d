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
busy_pids=()
cleanup() {
    if [ -n "$app_pid" ] && kill -0 "$app_pid" 2>/dev/null; then kill "$app_pid" 2>/dev/null || true; wait "$app_pid" 2>/dev/null || true; fi
    # The web view's helper processes may still be writing their caches for a moment.
    for _ in 1 2 3 4 5 6 7 8 9 10; do rm -rf "$tmp" 2>/dev/null && break; sleep 0.3; done
    rm -rf "$tmp" || true
    stop_busy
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

# Waits until `$1` (a shell condition) holds, for at most `$2` seconds (45 unless
# given; the workspace cases give the busy machine minutes).
wait_for() {
    local deadline=$((SECONDS + ${2:-45}))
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


# With ORVANE_E2E_BUSY set (the "-busy" cases), every core but one is kept busy for
# the rest of the case: the web view's hand-over of a download is timing-dependent.
busy_pids=()
start_busy() {
    local n=$(( $(nproc) - 1 )); [ "$n" -ge 1 ] || n=1
    for _ in $(seq 1 "$n"); do (exec yes > /dev/null) & busy_pids+=($!); done
}
stop_busy() {
    local p
    for p in "${busy_pids[@]}"; do kill "$p" 2>/dev/null || true; wait "$p" 2>/dev/null || true; done
    busy_pids=()
}

# Page helpers for the workspace cases: a File from base64, polling, adding files to
# the queue and running the current operation until the dialog shows its outcome.
workspace_helpers='
    const file = (b64, name) =>
      new File([Uint8Array.from(atob(b64), (c) => c.charCodeAt(0))], name, { type: "application/pdf" });
    const until = (test) => new Promise((resolve) => {
      const poll = () => (test() ? resolve() : setTimeout(poll, 100));
      poll();
    });
    const status = () => document.querySelector("[role=dialog][data-status]")?.dataset.status;
    const addFiles = async (files) => {
      await until(() => document.querySelector("[data-testid=file-input]"));
      const input = document.querySelector("[data-testid=file-input]");
      const list = new DataTransfer();
      for (const f of files) list.items.add(f);
      input.files = list.files;
      input.dispatchEvent(new Event("change", { bubbles: true }));
    };
    const runOnce = async (ready) => {
      await until(() => {
        const run = document.querySelector("[data-testid=run-button]");
        return run && !run.disabled && ready();
      });
      document.querySelector("[data-testid=run-button]").click();
      await until(() => status() === "success" || status() === "error");
      return status();
    };
    const closeDialog = async () => {
      document.querySelector("[data-testid=status-dialog-backdrop]").click();
      await until(() => !status());
    };
    const clearFiles = async () => {
      const clear = [...document.querySelectorAll("button")].find((b) => b.textContent.trim() === "Clear all");
      if (clear) clear.click();
      await until(() => !document.querySelector("[data-testid=file-queue] li"));
    };'

# Checks every PDF in the download folder outside the browser; `$1` is the number of
# files expected, `$2` the page count of each (or "" for any).
check_pdfs() {
    local count="$1" pages="$2" f n
    [ "$(ls -A "$downloads" | wc -l)" -eq "$count" ] || fail "expected $count files, got $(ls -A "$downloads" | wc -l)"
    for f in "$downloads"/*; do
        case "$f" in *.pdf) ;; *) fail "not a PDF: $f" ;; esac
        qpdf --check "$f" > /dev/null 2>&1 || fail "qpdf rejects $f"
        n="$(qpdf --show-npages "$f")"
        [ -z "$pages" ] || [ "$n" -eq "$pages" ] || fail "$f has $n pages, expected $pages"
    done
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
download-disk-full)
    # The download folder is a tiny file system of its own: the failure names the
    # real cause and leaves no file behind.
    command -v unshare > /dev/null || fail "unshare is missing"
    mkdir -p "$downloads"
    use_download_dir "$downloads"
    write_script "
    const a = document.createElement('a');
    a.href = URL.createObjectURL(new Blob([new Uint8Array(3 << 20).fill(7)], { type: 'application/pdf' }));
    a.download = 'big.pdf';
    a.click();
    post('clicked');"
    (cd "$tmp/work" && ORVANE_TEST_SCRIPT="$tmp/test.js" exec unshare -rm sh -c \
        'mount -t tmpfs -o size=1m tmpfs "$1" && exec "$2"' sh "$downloads" "$driver" > "$tmp/out" 2> "$tmp/err") &
    app_pid=$!
    wait_for 'grep -q "download of \"big.pdf\" failed" "$tmp/err"'
    grep -q 'download of "big.pdf" failed: No space left on device$' "$tmp/err" || fail "wrong reason: $(grep "download of" "$tmp/err")"
    [ "$(grep -c "download of" "$tmp/err")" -eq 1 ] || fail "expected one line on standard error"
    wait_for '"$build/orvane-send-keys" --exists "Download failed"'
    [ -z "$(ls -A "$downloads")" ] || fail "left behind: $(ls -A "$downloads")"
    ;;
download-read-only)
    # A download folder the user may not write to.
    mkdir -p "$downloads"
    chmod 555 "$downloads"
    use_download_dir "$downloads"
    single_download result.pdf lost
    # Root writes anywhere; without the override capability it is held to the modes.
    if [ "$(id -u)" -eq 0 ]; then
        (cd "$tmp/work" && ORVANE_TEST_SCRIPT="$tmp/test.js" exec setpriv --inh-caps=-all \
            --bounding-set=-dac_override,-dac_read_search "$driver" > "$tmp/out" 2> "$tmp/err") &
        app_pid=$!
    else
        start_app
    fi
    wait_for 'grep -q "download of \"result.pdf\" failed" "$tmp/err"'
    grep -q 'download of "result.pdf" failed: Permission denied$' "$tmp/err" || fail "wrong reason: $(grep "download of" "$tmp/err")"
    wait_for '"$build/orvane-send-keys" --exists "Download failed"'
    chmod 755 "$downloads"
    [ -z "$(ls -A "$downloads")" ] || fail "left behind: $(ls -A "$downloads")"
    ;;
page-guards)
    # Hostile documents of every kind try the page-side entries; none succeeds.
    use_download_dir "$downloads"
    write_script "
    if (sessionStorage.getItem('guards')) return;
    sessionStorage.setItem('guards', '1');
    const forged = (key) => ({ key, op: 'asset', url: 'orvane://localhost/robots.txt', name: 'stolen.txt',
                               page: 'orvane://localhost/' });
    // A sandboxed frame (origin null) and a same-origin frame: no key, nothing saved.
    for (const sandbox of ['allow-scripts', 'allow-scripts allow-same-origin']) {
      const frame = document.createElement('iframe');
      frame.setAttribute('sandbox', sandbox);
      frame.srcdoc = '<script>' +
        'const h = window.webkit.messageHandlers;' +
        'h.download.postMessage(' + JSON.stringify(forged('guess')) + ').catch(() => {});' +
        'h.download.postMessage({ url: \"data:text/plain,old%20form\", name: \"old-form.txt\" }).catch(() => {});' +
        'h.orvaneDriver.postMessage(\"frame glue \" + typeof window.__ORVANE_INTERNALS__);' +
        '<' + '/script>';
      document.body.appendChild(frame);
    }
    // A link with a download attribute to a file of the application is saved.
    const own = document.createElement('a');
    own.href = '/robots.txt';
    own.download = 'robots-copy.txt';
    document.body.appendChild(own);
    own.click();
    setTimeout(() => {
      // A response the view cannot show (a font) is saved from the asset table.
      const font = [...document.querySelectorAll('link[href\$=\".woff2\"]')].map((l) => l.href)[0];
      post({ font: font ? font.split('/').pop() : '' });
      if (font) location.href = font;
      setTimeout(() => {
        // A top-level document made from an object URL gets no glue.
        const html = '<script>window.webkit.messageHandlers.orvaneDriver.postMessage(' +
          '\"blob glue \" + typeof window.__ORVANE_INTERNALS__ + \" \" + typeof window.ipc);<' + '/script>';
        location.href = URL.createObjectURL(new Blob([html], { type: 'text/html' }));
      }, 1500);
    }, 1500);"
    start_app
    wait_for 'grep -q "^driver \"blob glue" "$tmp/out"'
    grep -q '^driver "blob glue undefined undefined"' "$tmp/out" || fail "an object URL document got the glue"
    [ "$(grep -c '^driver "frame glue undefined"' "$tmp/out")" -eq 2 ] || fail "a frame got the glue"
    wait_for '[ -f "$downloads/robots-copy.txt" ]'
    cmp -s "$downloads/robots-copy.txt" "$(dirname "$0")/../../../web/out/robots.txt" || fail "robots-copy.txt differs"
    font="$(sed -n 's/^driver {"font":"\(.*\)"}$/\1/p' "$tmp/out")"
    [ -n "$font" ] || fail "the page names no font"
    wait_for "[ -f \"\$downloads/$font\" ]"
    sleep 1
    [ ! -e "$downloads/stolen.txt" ] && [ ! -e "$downloads/old-form.txt" ] || fail "a frame saved a file"
    [ "$(ls -A "$downloads" | wc -l)" -eq 2 ] || fail "unexpected files: $(ls -A "$downloads")"
    [ "$(grep -c "download request was refused: wrong invoke key" "$tmp/err")" -ge 2 ] || fail "refusals not logged"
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
    const links = ['https://example.com/installer.dmg', 'mailto:support@example.com'].map((href) => {
      const a = document.createElement('a');
      a.href = href;
      a.textContent = href;
      document.body.prepend(a);
      return a;
    });
    // Scripted clicks and navigations: no user asked for them, nothing opens.
    for (const a of links) a.click();
    for (let i = 0; i < 15; i++) {
      const a = document.createElement('a');
      a.href = 'https://example.net/scripted-' + i;
      document.body.appendChild(a);
      a.click();
    }
    setTimeout(() => { location.href = 'https://example.org/redirected'; }, 100);
    let next = 0;
    const focusNext = () => { links[next].focus(); post('focused ' + next); next++; };
    window.addEventListener('keyup', (e) => { if (e.key === 'Enter' && next < links.length) setTimeout(focusNext, 300); });
    setTimeout(() => { post({ start, now: location.href }); focusNext(); }, 2000);"
    start_app
    wait_for 'grep -q "^driver {" "$tmp/out"'
    line="$(grep "^driver {" "$tmp/out")"
    start="$(echo "$line" | sed 's/.*"start":"\([^"]*\)".*/\1/')"
    now="$(echo "$line" | sed 's/.*"now":"\([^"]*\)".*/\1/')"
    [ "$start" = "$now" ] || fail "the window navigated from $start to $now"
    case "$now" in orvane://localhost/*) ;; *) fail "the window left the application: $now" ;; esac
    [ ! -s "$tmp/opened" ] || fail "opened without a user gesture: $(cat "$tmp/opened")"
    # The user follows each link with the keyboard: now it opens outside.
    wait_for 'grep -q "^driver \"focused 0\"" "$tmp/out"'
    keys Return
    wait_for 'grep -q "^driver \"focused 1\"" "$tmp/out"'
    keys Return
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
merge-ten-runs | merge-ten-runs-busy)
    # Ten merge runs, each on freshly added files: every result reaches the folder.
    use_download_dir "$downloads"
    fixtures="$(cd "$(dirname "$0")/../fixtures" && pwd)"
    ten="$(base64 -w0 "$fixtures/geometry-mixed-sizes-rotate.pdf")"
    six="$(base64 -w0 "$fixtures/geometry-inherited-attrs.pdf")"
    write_script "$workspace_helpers
    (async () => {
      for (let run = 1; run <= 10; run++) {
        await addFiles([file('$ten', 'ten-' + run + '.pdf'), file('$six', 'six-' + run + '.pdf')]);
        const outcome = await runOnce(() => document.querySelectorAll('[data-testid=file-queue] li').length === 2);
        post('run ' + run + ' ' + outcome);
        await closeDialog();
        await clearFiles();
      }
      post('done');
    })();"
    case "$case_name" in *-busy) start_busy ;; esac
    start_app
    wait_for 'grep -q "^driver \"done\"" "$tmp/out"' 300
    [ "$(grep -c '^driver "run [0-9]* success"' "$tmp/out")" -eq 10 ] || fail "not every run succeeded"
    wait_for '[ "$(ls "$downloads" 2>/dev/null | grep -c "\.pdf$")" -ge 10 ]' 300
    sleep 2
    stop_busy
    check_pdfs 10 16
    grep -q "download of" "$tmp/err" && fail "a download failure was reported"
    ;;
split-thirty-five | split-thirty-five-busy)
    # A 35-page PDF split into single pages: 35 files, one page each.
    use_download_dir "$downloads"
    fixtures="$(cd "$(dirname "$0")/../fixtures" && pwd)"
    pages="$(base64 -w0 "$fixtures/thirty-five-pages.pdf")"
    write_script "$workspace_helpers
    (async () => {
      if (!location.pathname.startsWith('/en/split')) { location.href = '/en/split/'; return; }
      await addFiles([file('$pages', 'pages.pdf')]);
      post(await runOnce(() => document.body.innerText.includes('35')));
    })();"
    case "$case_name" in *-busy) start_busy ;; esac
    start_app
    wait_for 'grep -q "^driver \"\(success\|error\)\"" "$tmp/out"' 300
    grep -q '^driver "success"' "$tmp/out" || fail "the run failed"
    wait_for '[ "$(ls "$downloads" 2>/dev/null | grep -c "\.pdf$")" -ge 35 ]' 300
    sleep 2
    stop_busy
    check_pdfs 35 1
    for i in $(seq 1 35); do
        ls "$downloads" | grep -q "^pages_$i[^0-9]" || fail "part $i is missing"
    done
    grep -q "download of" "$tmp/err" && fail "a download failure was reported"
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
