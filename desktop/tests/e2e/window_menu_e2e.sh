#!/usr/bin/env bash
# Window tests with the real shell and the real web export: the menu and its
# keyboard shortcuts, and pages that take a shortcut first.
# Usage: window_menu_e2e.sh <case> <build dir>
set -euo pipefail
e2e_ready=app e2e_wait=45 e2e_work_folder=private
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
*)
    echo "unknown case $case_name" >&2
    exit 2
    ;;
esac
echo "ok $case_name"
