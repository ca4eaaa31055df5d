/*
 * Has the top-level page post its address once it is ready, and prints what arrives on standard
 * output.
 */
#include "probe/page_probe.h"

#include <cstdio>

namespace orvane {

void install_page_probe(Application& app) {
    // The page may be ready before this script runs, so the mark is checked first and the event is
    // awaited only without it.
    app.add_webview_script(R"JS((function () {
  if (window.top !== window) return;
  var report = function () { window.webkit.messageHandlers.orvaneProbe.postMessage(String(location.href)); };
  if (document.documentElement && document.documentElement.dataset.ready === 'true') report();
  else window.addEventListener('orvane:ready', report, { once: true });
})();)JS");
    app.add_script_message_handler("orvaneProbe", [](const std::string& json, const std::string&, const std::string&) {
        std::printf("page-ready %s\n", json.c_str());
        std::fflush(stdout);
    });
}

}  // namespace orvane
