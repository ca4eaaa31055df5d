#pragma once
// Wires the page-command channel into the application: the "ipc" scheme and the
// "ipc" script-message handler of the glue's private script world, both answered
// by one Channel.
#include <memory>
#include <optional>
#include <string>

#include "shell/app/application.h"
#include "shell/channel/channel.h"
#include "shell/channel/groups/command_host.h"

namespace orvane {

// Registers the scheme and the message handler; call from Application::setup(),
// after the command groups and the shared state.
std::shared_ptr<Channel> install_page_command_channel(Application& app, std::shared_ptr<CommandHost> host);

}  // namespace orvane
