#!/usr/bin/env bash
# Window tests with the real shell and the real web export: whole jobs in the
# workspace (merge, split) and the start page at the window's minimum size.
# Usage: window_workspace_e2e.sh <case> <build dir>
set -euo pipefail
e2e_ready=app e2e_wait=150 e2e_work_folder=private
source "$(dirname "$0")/lib.sh"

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
on_cleanup() { stop_busy; }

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

case "$case_name" in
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
split-thirty-five | split-thirty-five-busy | split-close-after-ready | split-quit-after-ready)
    # A 35-page PDF split into single pages: 35 files, one page each, all of them on
    # disk by the time the dialog says they are ready; closing the window or quitting
    # a second after that keeps every one.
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
    # "Ready" means on disk: every part is there the moment the dialog says so.
    on_disk="$(ls "$downloads" | grep -c "\.pdf$" || true)"
    [ "$on_disk" -eq 35 ] || fail "the dialog said ready with $on_disk of 35 files on disk"
    case "$case_name" in
      split-close-after-ready) sleep 1; keys ctrl+w; expect_exit_zero ;;
      split-quit-after-ready) sleep 1; keys ctrl+q; expect_exit_zero ;;
    esac
    stop_busy
    check_pdfs 35 1
    for i in $(seq 1 35); do
        ls "$downloads" | grep -q "^pages_$i[^0-9]" || fail "part $i is missing"
    done
    grep -q "download of" "$tmp/err" && fail "a download failure was reported"
    ;;
language-switch-stay | language-switch-leave)
    # A split of 210 pages still saving when the language is switched: one question,
    # the page's own (no script dialog), and files keep reaching the disk while it is
    # open. "Stay" keeps the English page and every file is saved; "Leave" keeps the
    # question open, saves every file first and then shows the German page, with no
    # second question on the way. The answer is given in the same turn as the question
    # is seen, while files are still pending: the page lets itself go once its work is
    # done, so a later answer could come after it has already left.
    use_download_dir "$downloads"
    fixtures="$(cd "$(dirname "$0")/../fixtures" && pwd)"
    f="$fixtures/thirty-five-pages.pdf"
    qpdf --empty --pages "$f" "$f" "$f" "$f" "$f" "$f" -- "$tmp/big.pdf"
    pages="$(base64 -w0 "$tmp/big.pdf")"
    answer=stay; [ "$case_name" = language-switch-leave ] && answer=confirm
    write_script "$workspace_helpers
    window.confirm = (text) => { post('script dialog: ' + text); return true; };
    const pending = () => Number(document.querySelector('[data-testid=pending-saves]')?.dataset.pending || 0);
    (async () => {
      if (location.pathname.startsWith('/de/')) { post('arrived ' + location.pathname); return; }
      if (!location.pathname.startsWith('/en/split')) { location.href = '/en/split/'; return; }
      await addFiles([file('$pages', 'big.pdf')]);
      await until(() => {
        const run = document.querySelector('[data-testid=run-button]');
        return run && !run.disabled && document.body.innerText.includes('210');
      });
      document.querySelector('[data-testid=run-button]').click();
      await until(() => pending() >= 20);
      const select = document.querySelector('#header-locale-select');
      select.value = 'de';
      select.dispatchEvent(new Event('change', { bubbles: true }));
      await until(() => {
        const answer = document.querySelector('[data-testid=leave-$answer]');
        if (!answer || pending() === 0) return false;
        post('asked ' + pending());
        answer.click();
        return true;
      });
      if ('$answer' !== 'stay') return;
      await until(() => pending() === 0 && status() === 'success');
      post('stayed ' + location.pathname + ' ' + !!document.querySelector('[data-testid=leave-dialog]'));
    })();"
    start_app
    wait_for 'grep -q "^driver \"asked [1-9]" "$tmp/out"' 300
    if [ "$answer" = stay ]; then
        wait_for 'grep -q "^driver \"stayed " "$tmp/out"' 300
        grep -qx 'driver "stayed /en/split/ false"' "$tmp/out" || fail "did not stay: $(grep stayed "$tmp/out")"
    else
        wait_for 'grep -q "^driver \"arrived /de/" "$tmp/out"' 300
    fi
    on_disk="$(ls "$downloads" | grep -c "\.pdf$" || true)"
    [ "$on_disk" -eq 210 ] || fail "$on_disk of 210 files on disk when the page $answer-ed"
    grep -q "script dialog" "$tmp/out" && fail "the page asked with a script dialog"
    check_pdfs 210 1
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
