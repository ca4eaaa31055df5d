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
        std::exit(2);
    }
    std::ostringstream script;
    script << in.rdbuf();
    app.add_webview_script(script.str());
    app.add_script_message_handler("orvaneDriver", [](const std::string& json, const std::string&, const std::string&) {
        std::printf("driver %s\n", json.c_str());
        std::fflush(stdout);
    });
}

}  // namespace orvane
