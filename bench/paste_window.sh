#!/usr/bin/env bash
# Paste of a big PDF in the real window against Add Files of the same file, in the
# same run, interleaved: Ctrl+V with the file copied on the clipboard, from the key
# press to the file's row in the queue; Add Files through the web view's own file
# chooser (the path typed into it), from the chooser's Return to the same row.
# Usage: [PASTE_BENCH_PDF=file] bash bench/paste_window.sh bench <build dir> [rounds]
set -euo pipefail
e2e_ready=app e2e_wait=300 e2e_work_folder=private
source "$(dirname "$0")/../desktop/tests/e2e/lib.sh"
rounds="${3:-3}"

# A 44 MiB PDF from real producers: a colour noise image made a page by img2pdf. The file
# lives under a lower-case path, so that it can be typed into the file chooser.
# PASTE_BENCH_PDF names a PDF made that way before (making it takes minutes under load).
dir="/tmp/orvbench$$"
mkdir -p "$dir"
on_cleanup() { rm -rf "$dir"; }
if [ -n "${PASTE_BENCH_PDF:-}" ]; then
    cp "$PASTE_BENCH_PDF" "$dir/big.pdf"
else
    convert -size 3900x3900 xc:white +noise Random -type TrueColor -depth 8 "$tmp/noise.png"
    img2pdf "$tmp/noise.png" -o "$dir/big.pdf"
fi
size="$(stat -c %s "$dir/big.pdf")"
printf 'copy\nfile://%s' "$dir/big.pdf" > "$tmp/copied"
xclip -selection clipboard -t x-special/gnome-copied-files -i "$tmp/copied"

write_script "
  const until = (test) => new Promise((resolve) => {
    const poll = () => (test() ? resolve() : setTimeout(poll, 20));
    poll();
  });
  // Ready: the file's own row (not the row a paste shows while the bytes arrive) with
  // its page count, which the engine reads from the file's bytes.
  const rowReady = () => {
    const row = document.querySelector('[data-testid=file-queue] li:not([data-testid=pending-row])');
    return !!row && /• 1 page/.test(row.textContent);
  };
  let started = 0;
  // The shell takes Ctrl+V itself (the page sees no key): a paste starts with its announcement.
  document.addEventListener('orvane:paste-pending', () => { started = performance.now(); }, true);
  document.addEventListener('change', (e) => { if (e.target.dataset?.testid === 'file-input') started = performance.now(); }, true);
  const clear = async () => {
    const button = [...document.querySelectorAll('button')].find((b) => b.textContent.trim() === 'Clear all');
    if (button) button.click();
    await until(() => !document.querySelector('[data-testid=file-queue] li'));
  };
  const measure = async (what) => {
    await until(() => started > 0 && rowReady());
    post(what + ' ' + Date.now());
    started = 0;
    await clear();
  };
  window.addEventListener('keyup', (e) => {
    if (e.key === 'F7') measure('paste');
    if (e.key === 'F6') { document.querySelector('[data-testid=file-input]').click(); measure('add'); }
  });
  post('ready');"
start_app
wait_for 'grep -q "^driver \"ready\"" "$tmp/out"'
typed=()
for ((i = 0; i < ${#dir}; i++)); do
    c="${dir:i:1}"
    case "$c" in /) typed+=(slash) ;; .) typed+=(period) ;; *) typed+=("$c") ;; esac
done
count() { grep -c "^driver \"$1 " "$tmp/out" || true; }
last() { grep "^driver \"$1 " "$tmp/out" | tail -1 | sed 's/.* \([0-9]*\)"$/\1/'; }
cpu() { awk '{ print $14 + $15 }' "/proc/$app_pid/stat"; }
tick="$(getconf CLK_TCK)"
now() { date +%s%3N; }
# Each action is timed from the key that makes it (Ctrl+V; Return in the chooser once
# the path is typed) to the page's ready row, on the wall clock both processes share.
paste_once() {
    local n="$(( $(count paste) + 1 ))" c0 t0
    keys F7
    c0="$(cpu)"; t0="$(now)"
    keys ctrl+v
    wait_for "[ \"\$(count paste)\" -ge $n ]"
    echo "paste $(( $(last paste) - t0 )) $(( ($(cpu) - c0) * 1000 / tick ))"
}
add_once() {
    local n="$(( $(count add) + 1 ))" c0 t0 chooser="Select Files"
    keys F6
    # The web view's chooser: "Select Files" for an input that takes several.
    wait_for '"$build/orvane-send-keys" --exists "Select Files" || "$build/orvane-send-keys" --exists "Select File"'
    "$build/orvane-send-keys" --exists "$chooser" || chooser="Select File"
    "$build/orvane-send-keys" "$chooser" ctrl+l "${typed[@]}" slash b i g period p d f
    c0="$(cpu)"; t0="$(now)"
    "$build/orvane-send-keys" "$chooser" Return
    wait_for "[ \"\$(count add)\" -ge $n ]"
    echo "add $(( $(last add) - t0 )) $(( ($(cpu) - c0) * 1000 / tick ))"
}
echo "# ${size} bytes; load before: $(uptime | sed 's/.*load average: //')"
add_once > /dev/null  # warms the engine up; not counted
echo "# round, action, key to ready row (ms), UI process CPU user+sys (ms)"
for round in $(seq 1 "$rounds"); do
    # Interleaved, and which goes first alternates.
    if [ $((round % 2)) -eq 1 ]; then first=paste_once second=add_once; else first=add_once second=paste_once; fi
    echo "$round $($first)"
    echo "$round $($second)"
done
echo "# load after: $(uptime | sed 's/.*load average: //')"
