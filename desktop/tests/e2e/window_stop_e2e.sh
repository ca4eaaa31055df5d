#!/usr/bin/env bash
# Window tests with the real shell: stopping on a signal touches no freed object and
# lets the files being saved finish for a short grace; nothing partial is left in the
# download folder when the program is stopped or killed; the start-up clean-up takes
# only the shell's own temporaries; many failures make one report.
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

# GLib and GTK report a freed or wrong object (a window, menu or dialog touched after
# it was destroyed) as a critical or a warning on standard error.
no_glib_complaints() {
    if grep -E "CRITICAL|-WARNING|invalid (unclassed )?(pointer|cast)|assertion .* failed" "$tmp/err"; then
        fail "GLib or GTK complained at the stop ($1)"
    fi
}

# Stops the program with SIG`$1` and checks its status (128 + the signal's number).
stop_with() {
    kill -s "$1" "$app_pid"
    local status=0
    wait_for_exit 150 || status=$?
    [ "$status" -eq $((128 + $(kill -l "$1"))) ] || fail "SIG$1: exit status $status"
}

# Page script: saves `$1` files of `$2` bytes (part-00.bin, ...) through the shell,
# four at a time as the application does, telling it how many are still to save;
# posts "first saved" once one is on disk.
page_saves_js() {
    echo "
    const total = $1, size = $2, api = window.orvaneDownloads;
    let next = 0, done = 0;
    api.pending(total);
    const worker = async () => {
      while (next < total) {
        const i = next++;
        const name = 'part-' + String(i).padStart(2, '0') + '.bin';
        try { await api.save(new Blob([new Uint8Array(size).fill(i % 251)]), name); } catch (e) {}
        done++;
        api.pending(total - done);
        if (done === 1) post('first saved');
      }
    };
    for (let k = 0; k < 4; k++) worker();"
}

case "$case_name" in
stop-signals-clean)
    # Stopped by either signal with the menus built, and with a failure dialog open over
    # the window: the program ends with the signal's status and GLib says nothing.
    mkdir -p "$downloads"
    use_download_dir "$downloads"
    for signal in TERM INT; do
        for dialog in no yes; do
            if [ "$dialog" = yes ]; then
                write_script "
                const a = document.createElement('a');
                a.href = '/no-such-file.bin';
                a.download = 'missing.bin';
                document.body.appendChild(a);
                a.click();
                post('ready');"
            else
                write_script "post('ready');"
            fi
            start_app
            wait_for 'grep -q "^driver \"ready\"" "$tmp/out"'
            [ "$dialog" = no ] || wait_for '"$build/orvane-send-keys" --exists "Download failed"'
            stop_with "$signal"
            no_glib_complaints "SIG$signal, dialog open: $dialog"
        done
    done
    ;;
stop-pending-saves)
    # SIGTERM while the page has many files to save: the files go on for a short grace;
    # then every file is on disk whole, or named on standard error, or counted among
    # those the page had not handed over; nothing partial or hidden is left.
    total=60 part_size=$((1 << 20))
    mkdir -p "$downloads"
    use_download_dir "$downloads"
    write_script "$(page_saves_js "$total" "$part_size")"
    start_app
    wait_for 'grep -q "^driver \"first saved\"" "$tmp/out"'
    echo "at SIGTERM: $(ls -A "$downloads" | wc -l) entries"
    stop_with TERM
    grep -q "stopping on SIGTERM" "$tmp/err" || fail "SIGTERM was not handled"
    saved=0 named=0 lost=""
    for i in $(seq -w 0 $((total - 1))); do
        f="$downloads/part-$i.bin"
        if [ -e "$f" ]; then
            [ "$(stat -c %s "$f")" -eq "$part_size" ] || fail "part-$i.bin is partial"
            saved=$((saved + 1))
        elif grep -qF "not saved, the program stopped: \"part-$i.bin\"" "$tmp/err"; then
            named=$((named + 1))
        else
            lost="$lost part-$i.bin"
        fi
    done
    counted="$(sed -n 's/.*the program stopped: up to \([0-9]*\) more files\? the page had not handed over$/\1/p' "$tmp/err")"
    echo "saved $saved, named $named, counted ${counted:-0}, neither:${lost:- none}"
    grep -E "stopping on|not saved" "$tmp/err" | head -12 || true
    n_lost=$(echo $lost | wc -w)
    [ "$n_lost" -le "${counted:-0}" ] || fail "$n_lost files are neither saved nor named nor counted:$lost"
    others="$(ls -A "$downloads" | grep -v '^part-[0-9][0-9]\.bin$' || true)"
    [ -z "$others" ] || fail "left in the download folder: $others"
    no_glib_complaints "pending saves"
    ;;
stop-grace-bounded)
    # A page that says it has files to save but never hands them over: SIGTERM waits
    # its grace, no longer, and then counts them on standard error.
    mkdir -p "$downloads"
    use_download_dir "$downloads"
    write_script "
    window.orvaneDownloads.pending(7);
    window.orvaneDownloads.save(new Blob(['m']), 'marker.txt').then(() => post('marker saved'));"
    start_app
    wait_for 'grep -q "^driver \"marker saved\"" "$tmp/out"'
    sleep 1
    stop_with TERM
    grep -q "stopping on SIGTERM; waiting up to [0-9]* seconds" "$tmp/err" || fail "SIGTERM did not wait for the pending files"
    grep -q "the program stopped: up to 7 more files the page had not handed over$" "$tmp/err" || fail "the files not handed over are not counted"
    no_glib_complaints "grace over"
    ;;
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
        [ -e "$downloads/big.bin" ] || grep -qF 'not saved, the program stopped: "big.bin"' "$tmp/err" ||
            fail "SIG$signal: big.bin is neither saved nor named"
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
    echo left > "$downloads/.orvane-download-00000000000000ab"
    echo held > "$downloads/.orvane-download-00000000000000ef"
    echo mine > "$downloads/.orvane-download-notes.txt"
    setsid flock "$downloads/.orvane-download-00000000000000ef" sleep 300 > /dev/null 2>&1 &
    holder=$!
    on_cleanup() { kill -- "-$holder" 2>/dev/null || true; }
    write_script "post('ready');"
    start_app
    wait_for 'grep -q "^driver \"ready\"" "$tmp/out"'
    left="$(ls -A "$downloads" | grep '^\.orvane-download-' | sort | tr '\n' ' ')"
    [ "$left" = ".orvane-download-00000000000000ef .orvane-download-notes.txt " ] || fail "after the restart: $left"
    others="$(ls -A "$downloads" | grep -v '^\.orvane-download-' || true)"
    [ -z "$others" ] || [ "$others" = big.bin ] || fail "unexpected: $others"
    ;;
cleanup-keeps-others)
    # Page files named like the shell's temporaries are saved under another name, and
    # neither they nor a user's own file of that shape go at the next start.
    mkdir -p "$downloads"
    use_download_dir "$downloads"
    echo "the user's" > "$downloads/.orvane-download-Notes1"
    write_script "
    (async () => {
      const names = ['.orvane-download-AAAAAA', '.orvane-download-0123456789abcdef',
                     '.orvane-download-BBBBBB.wkdownload'];
      const saved = [];
      for (const name of names) saved.push(await window.orvaneDownloads.save(new Blob(['page file ' + name]), name));
      post('saved ' + saved.join(' / '));
    })();"
    start_app
    wait_for 'grep -q "^driver \"saved" "$tmp/out"'
    grep -qx 'driver "saved _orvane-download-AAAAAA / _orvane-download-0123456789abcdef / _orvane-download-BBBBBB.wkdownload"' "$tmp/out" ||
        fail "page files not renamed: $(grep saved "$tmp/out")"
    before="$(ls -A "$downloads" | sort | tr '\n' ' ')"
    stop_with TERM
    write_script "post('ready');"
    start_app
    wait_for 'grep -q "^driver \"ready\"" "$tmp/out"'
    after="$(ls -A "$downloads" | sort | tr '\n' ' ')"
    [ "$after" = "$before" ] || fail "the start removed files: before: $before after: $after"
    [ "$(cat "$downloads/.orvane-download-Notes1")" = "the user's" ] || fail "the user's file changed"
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
