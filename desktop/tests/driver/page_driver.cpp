/*
 * Loads a test's script from disk, fills in the application's invoke key, and registers the script
 * together with the handler that prints its messages; an unset or empty variable leaves the
 * application untouched.
 */
#include "driver/page_driver.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace orvane {

void install_page_driver(Application& app) {
    const char* path = std::getenv("ORVANE_TEST_SCRIPT");
    if (!path || !*path) return;
    std::ifstream in(path);
    if (!in) {
        std::fprintf(stderr, "page driver: cannot read %s\n", path);
        // A path that was given but can't be read ends the process, so a test can't carry on
        // undriven.
        std::exit(2);
    }
    std::ostringstream script;
    script << in.rdbuf();
    // A test that stands in for a page holding the key writes this placeholder.
    std::string text = script.str();
    const std::string placeholder = "__ORVANE_TEST_KEY__";
    for (auto at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at))
        text.replace(at, placeholder.size(), app.builder().invoke_key);
    app.add_webview_script(text);
    app.add_script_message_handler("orvaneDriver", [](const std::string& json, const std::string&, const std::string&) {
        std::printf("driver %s\n", json.c_str());
        // Output to a pipe is normally held in a buffer; flushing lets a waiting reader see each
        // line at once.
        std::fflush(stdout);
    });
}

}  // namespace orvane
