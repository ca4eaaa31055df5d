#pragma once
// Wires the page-command channel into the application: the "ipc" scheme and the
// "ipc" script-message handler, both answered by one Channel.
#include <memory>
#include <optional>
#include <string>

#include "shell/app/application.h"
#include "shell/channel/channel.h"
#include "shell/channel/groups/command_host.h"

namespace orvane {

// A script message as the page glue posts it: the command text and the URL of the
// frame that posted it. A bare text (posted without the glue) names no frame.
struct PostedMessage {
    std::string text;
    std::string frame_url;
};
// Nothing when `json` (the posted value as JSON) is neither form.
std::optional<PostedMessage> read_posted_message(const std::string& json);

// Registers the scheme and the message handler; call from Application::setup(),
// after the command groups and the shared state.
std::shared_ptr<Channel> install_page_command_channel(Application& app, std::shared_ptr<CommandHost> host);

}  // namespace orvane
