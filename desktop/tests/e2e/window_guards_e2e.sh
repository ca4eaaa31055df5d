#!/usr/bin/env bash
# Window tests with the real shell and the real web export: what hostile
# documents and scripted navigations cannot do, and links the user follows.
# Usage: window_guards_e2e.sh <case> <build dir>
set -euo pipefail
e2e_ready=app e2e_wait=150 e2e_work_folder=private
source "$(dirname "$0")/lib.sh"

# A fake default handler for web and mail addresses records what it is given in
# $tmp/opened; no other application of the machine is visible.
fake_default_handler() {
    export XDG_DATA_DIRS="$tmp/share"
    # Applications come only from $tmp/share; GSettings schemas still from the system (without
    # them the network process aborts when it reads the proxy settings).
    export GSETTINGS_SCHEMA_DIR=/usr/share/glib-2.0/schemas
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
}

case "$case_name" in
page-guards)
    # Hostile documents of every kind try the page-side entries; none succeeds.
    use_download_dir "$downloads"
    write_script "
    if (sessionStorage.getItem('guards')) return;
    sessionStorage.setItem('guards', '1');
    (async () => {
    // A sandboxed frame (origin null) and a same-origin frame ask the download endpoint
    // with a guessed key; the same-origin one also replaces the builtins the top page's
    // download script would use, hoping to catch the key: nothing is saved, nothing leaks.
    const frameCode =
      'const h = window.webkit.messageHandlers;' +
      'const ask = (op, headers) => fetch(\"orvane-download://localhost/\" + op, { method: \"POST\", headers }).catch(() => {});' +
      'ask(\"asset\", { \"X-Orvane-Key\": \"guess\", \"X-Orvane-Url\": encodeURIComponent(\"orvane://localhost/robots.txt\"), \"X-Orvane-Name\": \"stolen.txt\" });' +
      'ask(\"pending\", { \"X-Orvane-Count\": \"5\" });' +
      'const seen = (value) => { const text = JSON.stringify(value) || \"\"; if (text.includes(\"X-Orvane-Key\")) h.orvaneDriver.postMessage(\"leaked \" + text); };' +
      'try {' +
      '  const top = window.top;' +
      '  const fetchTop = top.fetch;' +
      '  top.fetch = function (url, init) { seen(init); return fetchTop.apply(this, arguments); };' +
      '  const assign = top.Object.assign;' +
      '  top.Object.assign = function (...args) { args.forEach(seen); return assign.apply(this, args); };' +
      '  const call = top.Function.prototype.call;' +
      '  top.Function.prototype.call = function (...args) { args.forEach(seen); return call.apply(this, [this, ...args]); };' +
      '  top.Object.defineProperty(top.Object.prototype, \"signal\", { get() { seen(this); return undefined; }, configurable: true });' +
      '  h.orvaneDriver.postMessage(\"frame hooks in place\");' +
      '} catch (error) {}' +
      'h.orvaneDriver.postMessage(\"frame glue \" + typeof window.__ORVANE_INTERNALS__ + \" \" + typeof window.orvaneDownloads);';
    const framesLoaded = [];
    for (const sandbox of ['allow-scripts', 'allow-scripts allow-same-origin']) {
      const frame = document.createElement('iframe');
      frame.setAttribute('sandbox', sandbox);
      frame.srcdoc = '<script>' + frameCode + '<' + '/script>';
      framesLoaded.push(new Promise((resolve) => frame.addEventListener('load', resolve, { once: true })));
      document.body.appendChild(frame);
    }
    await Promise.all(framesLoaded);
    // A link with a download attribute to a file of the application is saved.
    const own = document.createElement('a');
    own.href = '/robots.txt';
    own.download = 'robots-copy.txt';
    document.body.appendChild(own);
    own.click();
    // A response the view cannot show (a font) is saved from the asset table.
    const font = [...document.querySelectorAll('link[href\$=\".woff2\"]')].map((l) => l.href)[0];
    post({ font: font ? font.split('/').pop() : '' });
    if (font) location.href = font;
    // Once the test has seen the font saved it presses Enter: a top-level document made from
    // an object URL gets no glue. (A timer instead raced the font's navigation on a busy machine.)
    window.addEventListener('keyup', (e) => {
      if (e.key !== 'Enter') return;
      const html = '<script>window.webkit.messageHandlers.orvaneDriver.postMessage(' +
        '\"blob glue \" + typeof window.__ORVANE_INTERNALS__ + \" \" + typeof window.ipc);<' + '/script>';
      location.href = URL.createObjectURL(new Blob([html], { type: 'text/html' }));
    }, { once: true });
    post('waiting for Enter');
    })();"
    start_app
    wait_for 'grep -q "^driver \"waiting for Enter" "$tmp/out"'
    wait_for '[ -f "$downloads/robots-copy.txt" ]'
    cmp -s "$downloads/robots-copy.txt" "$(dirname "$0")/../../../web/out/robots.txt" || fail "robots-copy.txt differs"
    font="$(sed -n 's/^driver {"font":"\(.*\)"}$/\1/p' "$tmp/out")"
    [ -n "$font" ] || fail "the page names no font"
    wait_for "[ -f \"\$downloads/$font\" ]"
    keys Return
    wait_for 'grep -q "^driver \"blob glue" "$tmp/out"'
    grep -q '^driver "blob glue undefined undefined"' "$tmp/out" || fail "an object URL document got the glue"
    [ "$(grep -c '^driver "frame glue undefined undefined"' "$tmp/out")" -eq 2 ] || fail "a frame got the glue"
    grep -q '^driver "frame hooks in place"' "$tmp/out" || fail "the same-origin frame could not reach the top page"
    grep -q '^driver "leaked' "$tmp/out" && fail "the invoke key leaked: $(grep '^driver "leaked' "$tmp/out")"
    sleep 1
    [ ! -e "$downloads/stolen.txt" ] && [ ! -e "$downloads/old-form.txt" ] || fail "a frame saved a file"
    [ "$(ls -A "$downloads" | wc -l)" -eq 2 ] || fail "unexpected files: $(ls -A "$downloads")"
    grep -q "download request was refused: wrong invoke key" "$tmp/err" || fail "the same-origin frame's guess was not refused"
    grep -q "download request was refused: not from a page of the application" "$tmp/err" || fail "the sandboxed frame was not refused"
    ;;
external-link-one-per-press)
    # One key press on a button whose click handler clicks 20 web links and a long
    # mail link: everything carries the press's gesture, yet only one program opens.
    fake_default_handler
    write_script "
    let clicks = 0;
    const button = document.createElement('button');
    button.textContent = 'many links';
    button.addEventListener('click', () => {
      for (let i = 0; i < 20; i++) {
        const a = document.createElement('a');
        a.href = 'https://example.net/page-' + i;
        document.body.appendChild(a);
        a.click();
      }
      const mail = document.createElement('a');
      mail.href = 'mailto:someone@example.com?body=' + 'x'.repeat(3000);
      document.body.appendChild(mail);
      mail.click();
      post('clicked ' + (++clicks));
    });
    document.body.prepend(button);
    button.focus();
    post('focused');"
    opened() { wc -l < "$tmp/opened" 2>/dev/null || echo 0; }
    start_app
    wait_for 'grep -q "^driver \"focused\"" "$tmp/out"'
    for press in 1 2; do
        keys Return
        wait_for "grep -q '^driver \"clicked $press\"' \"\$tmp/out\""
        wait_for "[ \"\$(opened)\" -ge $press ]"
        sleep 2  # the other 20 links were decided together with the first
        [ "$(opened)" -eq "$press" ] || fail "press $press opened $(opened) in all: $(cut -c1-80 "$tmp/opened")"
    done
    [ "$(sort -u "$tmp/opened")" = "https://example.net/page-0" ] ||
        fail "expected the first link each time: $(cut -c1-80 "$tmp/opened")"
    ;;
external-link)
    fake_default_handler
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
*)
    echo "unknown case $case_name" >&2
    exit 2
    ;;
esac
echo "ok $case_name"
