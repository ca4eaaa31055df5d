#pragma once
#include "shell/app/application.h"

namespace orvane {

// Test builds only: the page sends commands through the page glue, first on the
// "ipc" scheme, then (with the scheme made to fail) through the window.ipc fall-back,
// and each outcome is printed as "ipc-probe <step> <ok|error> <JSON value>".
void install_ipc_probe(Application& app);

}  // namespace orvane
