#pragma once
#include "shell/app/application.h"

namespace orvane {

// Test builds only: injects the script named by ORVANE_TEST_SCRIPT into the
// application's pages and prints every value the script posts to the
// "orvaneDriver" message handler as one line "driver <json>" on standard output.
// This is how the window tests drive the real web view.
void install_page_driver(Application& app);

}  // namespace orvane
