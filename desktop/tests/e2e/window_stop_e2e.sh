#!/usr/bin/env bash
# Window tests with the real shell: nothing partial is left in the download folder
# when the program is stopped or killed, and many failures make one report.
# Usage: window_stop_e2e.sh <case> <build dir>
set -euo pipefail
e2e_ready=app e2e_wait=150 e2e_work_folder=private
source "$(dirname "$0")/lib.sh"

size=$((48 << 20))
# Page script: a download the web view writes itself (an object URL made in a
# worker) of $size bytes, then post(`$1`).
view_download_js() {
    echo "
    const code = 'postMessage(URL.createObjectURL(new Blob([new Uint8Array($size).fill(65)])))';
    const worker = new Worker(URL.createObjectURL(new Blob([code])));
    worker.onmessage = (event) => {
      const a = document.createElement('a');
      a.href = event.data;
      a.download = 'big.bin';
      a.click();
      post('$1');
    };"
}
big_view_download() { write_script "$(view_download_js clicked)"; }

# The folder holds no temporary, and big.bin only when it is whole.
nothing_partial() {
    local left
    left="$(ls -A "$downloads" | grep '^\.orvane-download-' || true)"
    [ -z "$left" ] || fail "temporaries left behind: $left"
    if [ -e "$downloads/big.bin" ]; then
        [ "$(stat -c %s "$downloads/big.bin")" -eq "$size" ] || fail "big.bin is partial: $(stat -c %s "$downloads/big.bin") bytes"
    fi
}

case "$case_name" in
stop-signals)
    # SIGTERM and SIGINT end the program as a close does, abandoning the download
    # that is under way; the status names the signal.
    mkdir -p "$downloads"
    use_download_dir "$downloads"
    big_view_download
    for signal in TERM INT; do
        rm -f "$downloads"/* "$downloads"/.orvane-download-* 2>/dev/null || true
        start_app
        wait_for 'grep -q "^driver \"clicked\"" "$tmp/out"'
        wait_for '[ -n "$(ls -A "$downloads")" ]'
        echo "at SIG$signal: $(ls -A "$downloads" | tr '\n' ' ')"
        kill -s "$signal" "$app_pid"
        status=0
        wait_for_exit 150 || status=$?
        expected=$((128 + $(kill -l "$signal")))
        [ "$status" -eq "$expected" ] || fail "SIG$signal: exit status $status, expected $expected"
        grep -q "stopping on SIG$signal" "$tmp/err" || fail "SIG$signal was not handled"
        nothing_partial
    done
    ;;
killed-then-restarted)
    # Killed outright, the program leaves its temporary; the next start removes it,
    # but not one that a running download still holds, nor anything else.
    mkdir -p "$downloads"
    use_download_dir "$downloads"
    big_view_download
    start_app setsid "$driver"
    wait_for 'grep -q "^driver \"clicked\"" "$tmp/out"'
    wait_for '[ -n "$(ls -A "$downloads")" ]'
    echo "at the kill: $(ls -A "$downloads" | tr '\n' ' ')"
    kill -s KILL -- "-$app_pid"
    wait "$app_pid" 2>/dev/null || true
    app_pid=""
    if [ -e "$downloads/big.bin" ]; then
        [ "$(stat -c %s "$downloads/big.bin")" -eq "$size" ] || fail "big.bin is partial after the kill"
    fi
    echo left > "$downloads/.orvane-download-Ab12Cd"
    echo held > "$downloads/.orvane-download-Ef34Gh"
    echo mine > "$downloads/.orvane-download-notes.txt"
    setsid flock "$downloads/.orvane-download-Ef34Gh" sleep 300 > /dev/null 2>&1 &
    holder=$!
    on_cleanup() { kill -- "-$holder" 2>/dev/null || true; }
    write_script "post('ready');"
    start_app
    wait_for 'grep -q "^driver \"ready\"" "$tmp/out"'
    left="$(ls -A "$downloads" | grep '^\.orvane-download-' | sort | tr '\n' ' ')"
    [ "$left" = ".orvane-download-Ef34Gh .orvane-download-notes.txt " ] || fail "after the restart: $left"
    others="$(ls -A "$downloads" | grep -v '^\.orvane-download-' || true)"
    [ -z "$others" ] || [ "$others" = big.bin ] || fail "unexpected: $others"
    ;;
fuse-folder)
    # A download folder on FUSE, which has no unnamed files: the bytes go to hidden
    # temporaries. Small files are saved whole; stopped in the middle of two large
    # ones (one the shell writes, one the web view writes), nothing is left behind.
    mkdir -p "$downloads" "$tmp/real"
    if ! command -v bindfs > /dev/null || ! bindfs "$tmp/real" "$downloads" 2> "$tmp/mount-error"; then
        echo "skip: cannot mount a FUSE folder here ($(command -v bindfs > /dev/null && cat "$tmp/mount-error" || echo "bindfs is missing"))"
        exit 77
    fi
    on_cleanup() { fusermount -u "$downloads" 2> /dev/null || umount "$downloads" 2> /dev/null || true; rm -rf "$tmp"; }
    use_download_dir "$downloads"
    write_script "
    for (const name of ['a.txt', 'b.txt', 'a.txt']) {
      const a = document.createElement('a');
      a.href = URL.createObjectURL(new Blob(['content of ' + name]));
      a.download = name;
      a.click();
    }
    post('small');
    window.addEventListener('keyup', (e) => {
      if (e.key !== 'b') return;
      const page = document.createElement('a');
      page.href = URL.createObjectURL(new Blob([new Uint8Array($size).fill(66)]));
      page.download = 'big.bin';
      page.click();
      $(view_download_js big)
    });"
    start_app
    wait_for '[ -f "$downloads/a (1).txt" ] && [ -f "$downloads/b.txt" ]'
    for f in a.txt "a (1).txt" b.txt; do
        case "$(cat "$downloads/$f")" in "content of a.txt" | "content of b.txt") ;; *) fail "wrong bytes in $f" ;; esac
    done
    wait_for '[ -z "$(ls -A "$downloads" | grep "^\.orvane-download-")" ]'
    keys b
    wait_for 'grep -q "^driver \"big\"" "$tmp/out"'
    wait_for '[ -n "$(ls -A "$downloads" | grep -v "\.txt$")" ]'
    echo "at the stop: $(ls -A "$downloads" | tr '\n' ' ')"
    kill -s TERM "$app_pid"
    status=0
    wait_for_exit 150 || status=$?
    [ "$status" -eq 143 ] || fail "exit status $status after SIGTERM"
    left="$(ls -A "$downloads" | grep '^\.orvane-download-' || true)"
    [ -z "$left" ] || fail "temporaries left behind: $left"
    for f in "$downloads"/big*.bin; do
        [ -e "$f" ] || continue
        [ "$(stat -c %s "$f")" -eq "$size" ] || fail "$f is partial"
    done
    ;;
stalled-download)
    # The web view's network process stops answering in the middle of a download:
    # the download is reported as stopped, and nothing of it is left.
    mkdir -p "$downloads"
    use_download_dir "$downloads"
    big_view_download
    start_app
    wait_for 'grep -q "^driver \"clicked\"" "$tmp/out"'
    network="$( (ps -o pid=,comm= --ppid "$app_pid" || true) | awk '$2 ~ /^WebKitNetwork/ { print $1 }')"
    [ -n "$network" ] || fail "no network process"
    on_cleanup() { kill -s CONT "$network" 2>/dev/null || true; }
    wait_for '[ -n "$(ls -A "$downloads")" ]'
    kill -s STOP "$network"
    if [ -e "$downloads/big.bin" ]; then
        echo "skip: the download finished before the network process could be stopped"
        exit 77
    fi
    wait_for 'grep -q "download of \"big.bin\" failed: the download stopped: nothing arrived for 30 seconds" "$tmp/err"' 240
    wait_for '"$build/orvane-send-keys" --exists "Download failed"'
    kill -s CONT "$network"
    sleep 1
    nothing_partial
    ;;
failures-one-dialog)
    # Forty parts into a folder with room for a few: one dialog counts the failures.
    mkdir -p "$downloads"
    use_download_dir "$downloads"
    write_script "
    for (let i = 0; i < 40; i++) {
      const a = document.createElement('a');
      a.href = URL.createObjectURL(new Blob([new Uint8Array(200 << 10).fill(i)]));
      a.download = 'part-' + i + '.bin';
      a.click();
    }
    post('clicked');"
    start_app unshare -rm sh -c 'mount -t tmpfs -o size=1m tmpfs "$1" && exec "$2"' sh "$downloads" "$driver"
    wait_for 'grep -q "^driver \"clicked\"" "$tmp/out"'
    wait_for '[ "$(grep -c "download of" "$tmp/err")" -ge 30 ]'
    wait_for '"$build/orvane-send-keys" --exists "Download failed"'
    sleep 2
    failed="$(grep -c "download of" "$tmp/err")"
    [ "$("$build/orvane-send-keys" --count "Download failed")" -eq 1 ] || fail "$("$build/orvane-send-keys" --count "Download failed") dialogs for $failed failures"
    ;;
*)
    echo "unknown case $case_name" >&2
    exit 2
    ;;
esac
echo "ok $case_name"
