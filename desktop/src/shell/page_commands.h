#pragma once
// Wires the page-command channel into the application: the "ipc" scheme and the
// "ipc" script-message handler, both answered by one Channel.
#include <memory>

#include "shell/application.h"
#include "shell/channel.h"
#include "shell/command_host.h"

namespace orvane {

// Registers the scheme and the message handler; call from Application::setup(),
// after the command groups and the shared state.
std::shared_ptr<Channel> install_page_command_channel(Application& app, std::shared_ptr<CommandHost> host);

}  // namespace orvane
