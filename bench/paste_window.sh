#!/usr/bin/env bash
# Paste of a big PDF in the real window against Add Files of the same file, in the
# same run, interleaved: Ctrl+V with the file copied on the clipboard, from the key
# press to the file's row in the queue; Add Files through the web view's own file
# chooser (the path typed into it), from the file input's change to the same row.
# Usage: bash bench/paste_window.sh bench <build dir> [rounds]
set -euo pipefail
e2e_ready=app e2e_wait=300 e2e_work_folder=private
source "$(dirname "$0")/../desktop/tests/e2e/lib.sh"
rounds="${3:-3}"

# A 44 MiB PDF from real producers: a colour noise image made a page by img2pdf. The file
# lives under a lower-case path, so that it can be typed into the file chooser.
dir="/tmp/orvbench$$"
mkdir -p "$dir"
on_cleanup() { rm -rf "$dir"; }
convert -size 3900x3900 xc:white +noise Random -type TrueColor -depth 8 "$tmp/noise.png"
img2pdf "$tmp/noise.png" -o "$dir/big.pdf"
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
  document.addEventListener('keydown', (e) => { if (e.ctrlKey && e.key === 'v') started = performance.now(); }, true);
  document.addEventListener('change', (e) => { if (e.target.dataset?.testid === 'file-input') started = performance.now(); }, true);
  const clear = async () => {
    const button = [...document.querySelectorAll('button')].find((b) => b.textContent.trim() === 'Clear all');
    if (button) button.click();
    await until(() => !document.querySelector('[data-testid=file-queue] li'));
  };
  const measure = async (what) => {
    await until(() => started > 0 && rowReady());
    post(what + ' ' + Math.round(performance.now() - started));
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
cpu() { awk '{ print $14 + $15 }' "/proc/$app_pid/stat"; }
tick="$(getconf CLK_TCK)"
echo "# ${size} bytes; load before: $(uptime | sed 's/.*load average: //')"
for round in $(seq 1 "$rounds"); do
    c0="$(cpu)"
    keys ctrl+v F7
    wait_for "[ \"\$(count paste)\" -ge $round ]"
    c1="$(cpu)"
    keys F6
    # The web view's chooser: "Select Files" for an input that takes several.
    wait_for '"$build/orvane-send-keys" --exists "Select Files" || "$build/orvane-send-keys" --exists "Select File"'
    chooser="Select Files"; "$build/orvane-send-keys" --exists "$chooser" || chooser="Select File"
    "$build/orvane-send-keys" "$chooser" ctrl+l "${typed[@]}" slash b i g period p d f Return
    wait_for "[ \"\$(count add)\" -ge $round ]"
    c2="$(cpu)"
    echo "round $round: UI process CPU paste $(( (c1 - c0) * 1000 / tick )) ms, add $(( (c2 - c1) * 1000 / tick )) ms"
done
grep -E '^driver "(paste|add) ' "$tmp/out" | sed 's/driver "\([a-z]*\) \([0-9]*\)"/\1 to ready: \2 ms/'
echo "# load after: $(uptime | sed 's/.*load average: //')"
