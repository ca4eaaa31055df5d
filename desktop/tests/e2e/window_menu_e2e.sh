#!/usr/bin/env bash
# Window tests with the real shell and the real web export: the menu and its
# keyboard shortcuts, and pages that take a shortcut first.
# Usage: window_menu_e2e.sh <case> <build dir>
set -euo pipefail
e2e_ready=app e2e_wait=150 e2e_work_folder=private
source "$(dirname "$0")/lib.sh"

# Starts the application with a page that only reports that it is ready.
start_ready_app() {
    write_script "${1:-} post('ready');"
    start_app
    wait_for 'grep -q "^driver \"ready\"" "$tmp/out"'
}

case "$case_name" in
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
    # A shortcut the page handles itself never reaches the menu; Quit and Close Window
    # are the shell's and act even when the page takes the key.
    start_ready_app "
    document.addEventListener('keydown', (e) => {
      if (e.ctrlKey && (e.key === 'a' || e.key === 'q')) { e.preventDefault(); post('page took ctrl+' + e.key); }
    });
    document.body.appendChild(document.createElement('p')).textContent = 'some text to select';
    document.addEventListener('keydown', (e) => {
      if (e.key === 'F9') post('selection ' + JSON.stringify(String(document.getSelection())));
    });"
    keys ctrl+a F9
    wait_for 'grep -q "^driver \"page took ctrl+a\"" "$tmp/out"'
    wait_for 'grep -q "^driver \"selection" "$tmp/out"'
    grep -q '^driver "selection \\"\\""' "$tmp/out" || fail "Select All ran although the page took ctrl+a"
    keys ctrl+q
    expect_exit_zero
    ;;
busy-page-quit | busy-page-close)
    # A page that never returns: Quit and Close Window still act at once.
    start_ready_app "setTimeout(() => { post('busy'); for (;;) {} }, 0);"
    wait_for 'grep -q "^driver \"busy\"" "$tmp/out"'
    sleep 1
    if [ "$case_name" = busy-page-quit ]; then keys ctrl+q; else keys ctrl+w; fi
    expect_exit_zero
    ;;
pending-question)
    # Files still to be saved: Quit asks; "Keep Open" keeps the window; "Quit Anyway" quits.
    start_ready_app "window.orvaneDownloads.pending(3);"
    sleep 1
    keys ctrl+q
    wait_for '"$build/orvane-send-keys" --exists "Files are still being saved"'
    "$build/orvane-send-keys" "Files are still being saved" Escape || fail "cannot answer the question"
    wait_for '! "$build/orvane-send-keys" --exists "Files are still being saved"'
    sleep 1
    kill -0 "$app_pid" 2>/dev/null || fail "the application quit although the user kept it open"
    keys ctrl+w
    wait_for '"$build/orvane-send-keys" --exists "Files are still being saved"'
    "$build/orvane-send-keys" "Files are still being saved" alt+q || fail "cannot answer the question"
    expect_exit_zero
    ;;
pending-question-busy-page)
    # The page stopped answering with files pending: Quit still asks, and "Quit Anyway" quits.
    start_ready_app "window.orvaneDownloads.pending(2); setTimeout(() => { post('busy'); for (;;) {} }, 1000);"
    wait_for 'grep -q "^driver \"busy\"" "$tmp/out"'
    keys ctrl+q
    wait_for '"$build/orvane-send-keys" --exists "Files are still being saved"'
    "$build/orvane-send-keys" "Files are still being saved" alt+q || fail "cannot answer the question"
    expect_exit_zero
    ;;
pending-question-settles)
    # Saved while the question is open: the window closes by itself, as asked. The
    # page's file is "saved" 8 s after it is ready, long after the close is asked for.
    start_ready_app "
    window.orvaneDownloads.pending(1);
    setTimeout(() => { post('saved'); window.orvaneDownloads.pending(0); }, 8000);"
    keys ctrl+w
    wait_for '"$build/orvane-send-keys" --exists "Files are still being saved"'
    grep -q '^driver "saved"' "$tmp/out" && fail "the question came only after the file was saved"
    expect_exit_zero
    grep -q '^driver "saved"' "$tmp/out" || fail "the window closed before the file was saved"
    ;;
run-question)
    # A run still computing, no file yet: Close and Quit ask; "Keep Open" keeps the
    # window. F8 makes the page's run end 8 s later (its one file saved a second after
    # that): Quit asked meanwhile closes the window by itself once the run is over.
    start_ready_app "
    window.orvaneDownloads.running(true);
    window.addEventListener('keyup', (e) => {
      if (e.key !== 'F8') return;
      setTimeout(() => {
        window.orvaneDownloads.pending(1);
        window.orvaneDownloads.running(false);
        setTimeout(() => { post('saved'); window.orvaneDownloads.pending(0); }, 1000);
      }, 8000);
    });"
    sleep 1
    keys ctrl+w
    wait_for '"$build/orvane-send-keys" --exists "A run is in progress"'
    "$build/orvane-send-keys" "A run is in progress" Escape || fail "cannot answer the question"
    wait_for '! "$build/orvane-send-keys" --exists "A run is in progress"'
    sleep 1
    kill -0 "$app_pid" 2>/dev/null || fail "the window closed although the user kept it open"
    keys F8 ctrl+q
    wait_for '"$build/orvane-send-keys" --exists "A run is in progress"'
    grep -q '^driver "saved"' "$tmp/out" && fail "the question came only after the run ended"
    expect_exit_zero
    grep -q '^driver "saved"' "$tmp/out" || fail "the window closed before the run's file was saved"
    ;;
*)
    echo "unknown case $case_name" >&2
    exit 2
    ;;
esac
echo "ok $case_name"
