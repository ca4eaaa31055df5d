#!/usr/bin/env bash
# Window tests with the real shell and the real web export: link downloads and
# the web view's own, their names, folders and failures.
# Usage: window_downloads_e2e.sh <case> <build dir>
set -euo pipefail
e2e_ready=app e2e_wait=150 e2e_work_folder=private
source "$(dirname "$0")/lib.sh"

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

# One link download of `content` named `name`.
single_download() {
    write_script "
    const a = document.createElement('a');
    a.href = URL.createObjectURL(new Blob(['$2']));
    a.download = '$1';
    a.click();
    post('clicked');"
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
    start_app unshare -rm sh -c 'mount -t tmpfs -o size=1m tmpfs "$1" && exec "$2"' sh "$downloads" "$driver"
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
        start_app setpriv --inh-caps=-all --bounding-set=-dac_override,-dac_read_search "$driver"
    else
        start_app
    fi
    wait_for 'grep -q "download of \"result.pdf\" failed" "$tmp/err"'
    grep -q 'download of "result.pdf" failed: Permission denied$' "$tmp/err" || fail "wrong reason: $(grep "download of" "$tmp/err")"
    wait_for '"$build/orvane-send-keys" --exists "Download failed"'
    chmod 755 "$downloads"
    [ -z "$(ls -A "$downloads")" ] || fail "left behind: $(ls -A "$downloads")"
    ;;
*)
    echo "unknown case $case_name" >&2
    exit 2
    ;;
esac
echo "ok $case_name"
