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
*)
    echo "unknown case $case_name" >&2
    exit 2
    ;;
esac
echo "ok $case_name"
