#pragma once
// The built-in command groups that pages reach through the page-command
// channel: path, event, window, webview, app, resources, image and menu.
// Platform work goes through CommandHost, which the platform backend provides.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "shell/app/shared_state.h"
#include "shell/channel/channel.h"
#include "shell/channel/command_registry.h"
#include "shell/channel/groups/command_host.h"

namespace orvane {

struct AppInfo {
    std::string name;
    std::string version;
    std::string identifier;
    std::string shell_version;
};

// Objects that page commands create (images) and close (resources), by id.
class ResourceTable {
public:
    std::uint32_t add(std::shared_ptr<void> resource);
    std::shared_ptr<void> get(std::uint32_t id) const;
    bool close(std::uint32_t id);

private:
    mutable std::mutex mutex_;
    std::uint32_t next_id_ = 1;
    std::map<std::uint32_t, std::shared_ptr<void>> resources_;
};

// Lexical path operations (no file system access).
std::string path_normalize(std::string_view path);
std::string path_join(const std::vector<std::string>& parts);
std::string path_dirname(std::string_view path);
std::string path_basename(std::string_view path, std::string_view strip_ext = {});
std::string path_extname(std::string_view path);

// Runs a task on another thread (the run time); unset, work runs where it is asked for.
using Spawn = std::function<void(std::function<void()>)>;

// Registers path, event, window, webview, app, resources, image and menu, in that
// order, each initialised with its entry of the plugin settings. Images are decoded
// through `decode`.
void register_builtin_command_groups(CommandRegistry& registry, const nlohmann::json& plugin_settings,
                                     std::shared_ptr<CommandHost> host, AppInfo app, Spawn decode = {});

// Registers the channel group; the channel-data queue must be in `state` already.
void register_channel_group(CommandRegistry& registry, const nlohmann::json& plugin_settings, const SharedState& state);

}  // namespace orvane
