/*
 * Drives the command channel from inside the page and prints what happens. One script wraps fetch
 * before the glue loads, a second calls commands through the glue and posts each outcome, and a
 * native handler writes the lines to standard output. The scripts share the __ipcProbe object: the
 * first counts requests in it, the second sets blockScheme halfway to force the other route.
 */
#include "probe/ipc_probe.h"

#include <cstdio>
#include <nlohmann/json.hpp>

namespace orvane {

void install_ipc_probe(Application& app) {
    // Ahead of the glue, which takes fetch as it finds it: counts the glue's requests
    // on the ipc scheme and makes them fail on demand.
    app.add_webview_script(R"JS((function () {
  if (window.top !== window) return;
  var realFetch = window.fetch.bind(window);
  var probe = { ipcFetches: 0, blockScheme: false };
  Object.defineProperty(window, '__ipcProbe', { value: probe });
  window.fetch = function (url, init) {
    if (String(url).indexOf('ipc://') === 0) {
      probe.ipcFetches++;
      if (probe.blockScheme) return Promise.reject(new TypeError('the probe blocks the ipc scheme'));
    }
    return realFetch(url, init);
  };
})();)JS", /*before_glue=*/true);
    // step turns success and failure alike into a report and a resolved promise, so a refused
    // command does not end the chain. The first count is reported before blockScheme is set.
    // Blocked requests are counted too, since the counter goes up before the rejection.
    app.add_webview_script(R"JS((function () {
  if (window.top !== window) return;
  var report = function (line) { window.webkit.messageHandlers.orvaneIpcProbe.postMessage(line); };
  var internals = window.__ORVANE_INTERNALS__;
  report('start'); setTimeout(function () { report('timeout'); }, 3000);
  if (!internals || !window.ipc) { report('glue missing'); return; }
  var probe = window.__ipcProbe;
  function step(name, promise) {
    return promise.then(function (v) { report(name + ' ok ' + JSON.stringify(v)); },
                        function (e) { report(name + ' error ' + JSON.stringify(e)); });
  }
  step('scheme-title', internals.invoke('plugin:window|title'))
    .then(function () { return step('scheme-acl', internals.invoke('plugin:window|close')); })
    .then(function () {
      report('scheme-fetches ' + probe.ipcFetches);
      probe.blockScheme = true;
      return step('fallback-name', internals.invoke('plugin:app|name'));
    })
    .then(function () { return step('fallback-tray', internals.invoke('plugin:tray|new')); })
    .then(function () {
      report('all-fetches ' + probe.ipcFetches);
      report('ipc-frozen ' + Object.isFrozen(window.ipc));
      report('labels ' + JSON.stringify(internals.metadata));
      report('done');
    });
})();)JS");
    app.add_script_message_handler(
        "orvaneIpcProbe", [](const std::string& json, const std::string&, const std::string&) {
            // With exceptions off, text that is not JSON gives a discarded value and is printed as
            // it came; a string loses its quotes.
            const nlohmann::json line = nlohmann::json::parse(json, nullptr, false);
            std::printf("ipc-probe %s\n", line.is_string() ? line.get<std::string>().c_str() : json.c_str());
            std::fflush(stdout);
        });
}

}  // namespace orvane
