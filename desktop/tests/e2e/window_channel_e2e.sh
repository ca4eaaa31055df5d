#!/usr/bin/env bash
# Window tests with the real shell: who can reach the page-command channel's script
# messages, and in whose name.
# Usage: window_channel_e2e.sh <case> <build dir>
set -euo pipefail
e2e_ready=app e2e_wait=150 e2e_work_folder=private
source "$(dirname "$0")/lib.sh"

case "$case_name" in
glue-world)
    # Frames that hold the key (handed to them here) try to send a command in the
    # application page's name: the handler is out of their reach and the glue's relay
    # ignores what they post to the page. The page's own window.ipc is answered.
    write_script "
    const internals = window.__ORVANE_INTERNALS__;
    const runCallback = internals.runCallback;
    internals.runCallback = function (id, value) {
      if (id >= 777 && id <= 780) post('reply ' + id + ' ' + JSON.stringify(value));
      return runCallback(id, value);
    };
    post('top handler ' + typeof window.webkit.messageHandlers.ipc);
    const command = (callback) => JSON.stringify({ cmd: 'plugin:window|title', callback: callback, error: callback,
      payload: {}, options: { headers: {} }, __invokeKey: '__ORVANE_TEST_KEY__' });
    const forged = JSON.stringify(command(777));
    for (const sandbox of ['allow-scripts', 'allow-scripts allow-same-origin']) {
      const frame = document.createElement('iframe');
      frame.setAttribute('sandbox', sandbox);
      frame.srcdoc = '<script>' +
        'const h = window.webkit.messageHandlers;' +
        'parent.postMessage({ __orvaneIpcMessage: ' + forged + ' }, \"*\");' +
        'if (h.ipc) h.ipc.postMessage({ message: ' + forged + ', frame: \"orvane://localhost/\" });' +
        'h.orvaneDriver.postMessage(\"frame handler \" + typeof h.ipc);' +
        '<' + '/script>';
      document.body.appendChild(frame);
    }
    setTimeout(() => window.ipc.postMessage(command(779)), 1500);"
    start_app
    wait_for 'grep -q "^driver \"reply 779" "$tmp/out"'
    sleep 1
    grep -qx 'driver "reply 779 \\"Orvane PDF\\""' "$tmp/out" || fail "the page's own command was not answered"
    grep -qx 'driver "top handler undefined"' "$tmp/out" || fail "the page's own scripts reach the handler"
    [ "$(grep -c '^driver "frame handler undefined"' "$tmp/out")" -eq 2 ] || fail "a frame reaches the handler"
    ! grep -q '^driver "reply 777' "$tmp/out" || fail "a frame's command was answered"
    ;;
key-hygiene)
    # Two ways page script of the application's origin could read the invoke key: a
    # hook on the Headers iterator while fetch reads the glue's request headers, and a
    # same-origin frame that breaks Response.prototype.headers, so that the glue falls
    # back to script messages, which the page posts to itself. Neither sees the key, and
    # both commands are answered.
    write_script "
    (async () => {
      const key = '__ORVANE_TEST_KEY__';
      const internals = window.__ORVANE_INTERNALS__;
      const leaks = new Set();
      const look = (where, text) => { if (String(text).includes(key)) leaks.add(where); };
      const iterate = Headers.prototype[Symbol.iterator];
      Headers.prototype[Symbol.iterator] = function () {
        for (const [name, value] of iterate.call(this)) look('headers iterator', name + ': ' + value);
        return iterate.call(this);
      };
      window.addEventListener('message', (event) => look('message', JSON.stringify(event.data)));
      const name = () => internals.invoke('plugin:app|name').then((v) => v, (e) => 'error ' + e);
      const byScheme = await name();
      const frame = document.createElement('iframe');
      frame.srcdoc = '<script>Object.defineProperty(parent.Response.prototype, \"headers\",' +
        ' { get() { throw new Error(\"broken\"); }, configurable: true });<' + '/script>';
      await new Promise((resolve) => { frame.addEventListener('load', resolve, { once: true }); document.body.appendChild(frame); });
      // The frame's change holds: the glue cannot read a reply's headers, so it falls back.
      let broken = false;
      try { new Response('').headers; } catch (error) { broken = true; }
      const byMessage = await name();
      post('names ' + byScheme + ' / ' + byMessage + (broken ? ' by message' : ' by scheme') +
           ' leaks ' + ([...leaks].join(', ') || 'none'));
    })();"
    start_app
    wait_for 'grep -q "^driver \"names" "$tmp/out"'
    grep -qx 'driver "names Orvane PDF / Orvane PDF by message leaks none"' "$tmp/out" || fail "$(grep names "$tmp/out")"
    ;;
*)
    echo "unknown case $case_name" >&2
    exit 2
    ;;
esac
echo "ok $case_name"
