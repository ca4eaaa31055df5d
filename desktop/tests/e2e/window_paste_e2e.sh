#!/usr/bin/env bash
# Window tests with the real shell and the real web export: Ctrl+V with files copied
# in a file manager, or an image, on the clipboard (put there with xclip).
# Usage: window_paste_e2e.sh <case> <build dir>
set -euo pipefail
e2e_ready=app e2e_wait=150 e2e_work_folder=private
source "$(dirname "$0")/lib.sh"
fixtures="$(cd "$(dirname "$0")/../fixtures" && pwd)"

# Page script: reports every paste event's files and the workspace's queue count;
# `$1` runs first (what to focus).
paste_reporter() {
    write_script "
    $1
    document.addEventListener('paste', (e) => {
      const files = Array.from((e.clipboardData && e.clipboardData.files) || []);
      post('pasted ' + files.map((f) => f.name + ':' + f.type + ':' + f.size).join(' '));
      setTimeout(() => {
        const count = document.querySelector('[data-testid=queue-count]');
        post('queue ' + (count ? count.textContent.trim() : 'empty'));
        post('rows pending ' + document.querySelectorAll('[data-testid=pending-row]').length);
      }, 1000);
    }, true);
    post('ready');"
}

# Puts `$2` on the clipboard as target `$1` (xclip keeps serving it in the background).
clipboard() { xclip -selection clipboard -t "$1" -i "$2" || fail "xclip failed"; }

case "$case_name" in
paste-files)
    # A PDF and a text file copied in a file manager: both reach the page's paste
    # event with their bytes; the merge workspace keeps the PDF only.
    cp "$fixtures/thirty-five-pages.pdf" "$tmp/work/report one.pdf"
    printf 'notes\n' > "$tmp/work/notes.txt"
    printf 'copy\nfile://%s\nfile://%s' "$tmp/work/report%20one.pdf" "$tmp/work/notes.txt" > "$tmp/copied"
    clipboard x-special/gnome-copied-files "$tmp/copied"
    paste_reporter ""
    start_app
    wait_for 'grep -q "^driver \"ready\"" "$tmp/out"'
    keys ctrl+v
    # The web view's own paste event (no files) comes first; the shell's follows.
    size="$(stat -c %s "$tmp/work/report one.pdf")"
    wait_for 'grep -q "^driver \"pasted [^\"]" "$tmp/out"'
    grep -qx "driver \"pasted report one.pdf:application/pdf:$size notes.txt:text/plain:6\"" "$tmp/out" ||
        fail "wrong files pasted: $(grep pasted "$tmp/out")"
    wait_for 'grep -qx "driver \"queue 1 file\"" "$tmp/out"'
    [ "$(grep -c '^driver "pasted [^"]' "$tmp/out")" -eq 1 ] || fail "pasted more than once: $(grep pasted "$tmp/out")"
    ;;
paste-row-first)
    # A pasted file's row shows its name and size before its bytes reach the page,
    # then becomes the file's own row.
    cp "$fixtures/thirty-five-pages.pdf" "$tmp/work/first.pdf"
    printf 'copy\nfile://%s' "$tmp/work/first.pdf" > "$tmp/copied"
    clipboard x-special/gnome-copied-files "$tmp/copied"
    paste_reporter "
    let seen = false;
    new MutationObserver(() => {
      const row = document.querySelector('[data-testid=pending-row]');
      if (!row || seen) return;
      seen = true;
      const real = document.querySelectorAll('[data-testid=file-queue] li:not([data-testid=pending-row])').length;
      post('pending ' + row.getAttribute('title') + ' | ' + row.textContent + ' | rows ' + real);
    }).observe(document.body, { childList: true, subtree: true });"
    start_app
    wait_for 'grep -q "^driver \"ready\"" "$tmp/out"'
    keys ctrl+v
    wait_for 'grep -qx "driver \"rows pending 0\"" "$tmp/out"'
    kb="$(awk -v n="$(stat -c %s "$tmp/work/first.pdf")" 'BEGIN { printf "%.1f KB", n / 1024 }')"
    grep -qx "driver \"pending first.pdf | first.pdf$kb • Pasting… | rows 0\"" "$tmp/out" ||
        fail "no row before the bytes: $(grep -E 'pending|pasted' "$tmp/out")"
    [ "$(grep -n '^driver "pending ' "$tmp/out" | cut -d: -f1)" -lt "$(grep -n '^driver "pasted [^"]' "$tmp/out" | cut -d: -f1)" ] ||
        fail "the row came after the bytes"
    grep -qx 'driver "queue 1 file"' "$tmp/out" || fail "the file did not join the queue"
    ;;
paste-image)
    # A PNG image on the clipboard (a screenshot): one file image.png with its bytes.
    convert -size 40x30 xc:red "$tmp/red.png"
    clipboard image/png "$tmp/red.png"
    paste_reporter ""
    start_app
    wait_for 'grep -q "^driver \"ready\"" "$tmp/out"'
    keys ctrl+v
    wait_for 'grep -q "^driver \"pasted [^\"]" "$tmp/out"'
    grep -qx "driver \"pasted image.png:image/png:$(stat -c %s "$tmp/red.png")\"" "$tmp/out" ||
        fail "wrong image pasted: $(grep pasted "$tmp/out")"
    ;;
paste-refused)
    # In a text field the web view pastes as usual and no file reaches the page; a
    # folder and a file over the limit are refused with a line each.
    mkdir "$tmp/work/folder"
    truncate -s 65M "$tmp/work/huge.pdf"
    printf 'copy\nfile://%s\nfile://%s' "$tmp/work/folder" "$tmp/work/huge.pdf" > "$tmp/copied"
    clipboard x-special/gnome-copied-files "$tmp/copied"
    paste_reporter "
    const field = document.createElement('input');
    document.body.prepend(field);
    window.addEventListener('keyup', (e) => { if (e.key === 'F8') { field.focus(); post('field focused'); } });"
    start_app
    wait_for 'grep -q "^driver \"ready\"" "$tmp/out"'
    keys ctrl+v
    wait_for '[ "$(grep -c "was not pasted" "$tmp/err")" -ge 2 ]'
    grep -q '"folder" was not pasted: it is not a file on this computer' "$tmp/err" || fail "folder not refused"
    grep -q '"huge.pdf" was not pasted: a paste may hold at most 64 MiB' "$tmp/err" || fail "huge file not refused"
    keys Return  # closes the message
    keys F8
    wait_for 'grep -q "^driver \"field focused\"" "$tmp/out"'
    pastes() { grep -c '^driver "pasted' "$tmp/out" || true; }
    before="$(pastes)"
    keys ctrl+v
    wait_for '[ "$(pastes)" -gt "$before" ]'  # the web view's own paste into the field
    sleep 2
    if grep -q '^driver "pasted [^"]' "$tmp/out"; then fail "files reached the page: $(grep pasted "$tmp/out")"; fi
    [ "$(grep -c "was not pasted" "$tmp/err")" -eq 2 ] || fail "the clipboard was read for a text field"
    ;;
paste-image-large)
    # An image over the limit (200 MB, served incrementally by xclip) is refused by name
    # without being taken whole: the refusal arrives, the window's process stays near
    # its size, and the page still answers keys afterwards. In a text field the same
    # Ctrl+V pastes nothing: the web view would read the image whole to offer it.
    truncate -s 200M "$tmp/huge.png"
    clipboard image/png "$tmp/huge.png"
    paste_reporter "
    const field = document.createElement('input');
    document.body.prepend(field);
    window.addEventListener('keyup', (e) => { if (e.key === 'F8') { field.focus(); post('field focused'); } });"
    start_app
    wait_for 'grep -q "^driver \"ready\"" "$tmp/out"'
    hwm() { awk '/^VmHWM/ { print $2 }' "/proc/$app_pid/status"; }
    before="$(hwm)"
    keys ctrl+v
    wait_for 'grep -q "\"image.png\" was not pasted: a paste may hold at most 64 MiB" "$tmp/err"' 120
    wait_for '"$build/orvane-send-keys" --exists "Not pasted"'
    # Taken whole, the 200 MB would be there at least once (twice before this change).
    grown=$(( $(hwm) - before ))
    [ "$grown" -lt 102400 ] || fail "the window's process grew by $grown kB for a refused image"
    "$build/orvane-send-keys" "Not pasted" Return || fail "cannot close the message"
    keys F8
    wait_for 'grep -q "^driver \"field focused\"" "$tmp/out"'
    keys ctrl+v
    keys F8  # answered after the paste's own turn through the clipboard and the page
    wait_for '[ "$(grep -c "^driver \"field focused\"" "$tmp/out")" -ge 2 ]'
    grown=$(( $(hwm) - before ))
    [ "$grown" -lt 102400 ] || fail "the window's process grew by $grown kB pasting an image into a text field"
    if grep -q '^driver "pasted' "$tmp/out"; then fail "a paste reached the page: $(grep pasted "$tmp/out")"; fi
    [ "$(grep -c "was not pasted" "$tmp/err")" -eq 1 ] || fail "the image was taken for a text field"
    ;;
paste-menu)
    # Edit > Paste in the menu bar hands copied files to the page as Ctrl+V does.
    cp "$fixtures/thirty-five-pages.pdf" "$tmp/work/menu.pdf"
    printf 'copy\nfile://%s' "$tmp/work/menu.pdf" > "$tmp/copied"
    clipboard x-special/gnome-copied-files "$tmp/copied"
    paste_reporter ""
    start_app
    wait_for 'grep -q "^driver \"ready\"" "$tmp/out"'
    # F10 opens the first menu; Edit is the third; Paste its fifth item (after a separator).
    keys F10 Right Right Down Down Down Down Down Return
    wait_for 'grep -q "^driver \"pasted [^\"]" "$tmp/out"'
    grep -qx "driver \"pasted menu.pdf:application/pdf:$(stat -c %s "$tmp/work/menu.pdf")\"" "$tmp/out" ||
        fail "wrong files pasted: $(grep pasted "$tmp/out")"
    ;;
paste-bounds)
    # One clipboard with what must not hold the window: a file that reports size 0 and
    # streams without end (read until the cap, then refused), and 3,000 files that do
    # not exist; the one real PDF among them is pasted. The refusal names a few files
    # and counts the rest; the window answers afterwards and quits at once.
    cp "$fixtures/thirty-five-pages.pdf" "$tmp/work/real.pdf"
    {
        printf 'copy\nfile:///proc/self/pagemap\nfile://%s' "$tmp/work/real.pdf"
        for i in $(seq 1 3000); do printf '\nfile://%s/gone-%d.pdf' "$tmp/work" "$i"; done
    } > "$tmp/copied"
    clipboard x-special/gnome-copied-files "$tmp/copied"
    paste_reporter ""
    start_app
    wait_for 'grep -q "^driver \"ready\"" "$tmp/out"'
    keys ctrl+v
    wait_for 'grep -q "^driver \"pasted [^\"]" "$tmp/out"' 120
    grep -qx "driver \"pasted real.pdf:application/pdf:$(stat -c %s "$tmp/work/real.pdf")\"" "$tmp/out" ||
        fail "wrong files pasted: $(grep pasted "$tmp/out")"
    grep -q '"pagemap" was not pasted: a paste may hold at most 64 MiB' "$tmp/err" || fail "pagemap not refused"
    [ "$(grep -c '"gone-[0-9]*.pdf" was not pasted' "$tmp/err")" -eq 3000 ] || fail "not every missing file refused"
    wait_for '"$build/orvane-send-keys" --exists "Not pasted"'
    peak="$(awk '/^VmHWM/ { print $2 }' "/proc/$app_pid/status")"
    [ "$peak" -lt 1048576 ] || fail "the window's process reached $peak kB"
    # The missing files are named at once; the cut-off file once its reading stops.
    for _ in 1 2 3 4 5; do
        "$build/orvane-send-keys" --exists "Not pasted" || break
        "$build/orvane-send-keys" "Not pasted" Return || fail "cannot close the message"
        sleep 1
    done
    keys ctrl+q
    wait_for_exit 30 || fail "did not quit"
    ;;
*)
    echo "unknown case $case_name" >&2
    exit 2
    ;;
esac
echo "ok $case_name"
