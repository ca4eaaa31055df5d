#pragma once
#include "shell/app/application.h"

namespace orvane {

// Test builds only: prints "page-ready <url>" on standard output once the page's own
// scripts have run (the page sets data-ready and dispatches "orvane:ready").
void install_page_probe(Application& app);

}  // namespace orvane
