#include "shell/channel/groups/command_groups.h"

#include <map>
#include <stdexcept>

#include "shell/channel/groups/group_support.h"

namespace orvane {

namespace groups {
namespace {

std::unique_ptr<CommandGroup> app_group(AppInfo app) {
    std::map<std::string, Handler> h;
    h["name"] = [app](Invocation& inv) { ok(inv, app.name); };
    h["version"] = [app](Invocation& inv) { ok(inv, app.version); };
    h["identifier"] = [app](Invocation& inv) { ok(inv, app.identifier); };
    h["shell_version"] = [app](Invocation& inv) { ok(inv, app.shell_version); };
    // Not installed from a package format the shell can name.
    h["bundle_type"] = [](Invocation& inv) { ok(inv, nullptr); };
    h["supports_multiple_windows"] = [](Invocation& inv) { ok(inv, true); };
    // register_listener/remove_listener serve application events of mobile
    // platforms; declined here like every command not in this table.
    return std::make_unique<TableGroup>("app", std::move(h));
}

}  // namespace
}  // namespace groups

// --- Registration ----------------------------------------------------------------

void register_builtin_command_groups(CommandRegistry& registry, const nlohmann::json& plugin_settings,
                                     std::shared_ptr<CommandHost> host, AppInfo app, Spawn decode) {
    auto resources = std::make_shared<ResourceTable>();
    std::unique_ptr<CommandGroup> builtin[] = {
        groups::path_group(host, app),
        groups::event_group(host),
        groups::window_group(host),
        groups::webview_group(host),
        groups::app_group(app),
        groups::resources_group(resources),
        groups::image_group(host, resources, std::move(decode)),
        // Pages have no use for native menus: the menu group declines every command.
        std::make_unique<groups::TableGroup>("menu", std::map<std::string, groups::Handler>{}),
    };
    for (auto& group : builtin) registry.register_group(std::move(group), plugin_settings);
}

void register_channel_group(CommandRegistry& registry, const nlohmann::json& plugin_settings,
                            const SharedState& state) {
    auto queue = state.get<ChannelDataQueue>();
    if (!queue) throw std::runtime_error("the channel-data queue must be registered before the channel group");
    registry.register_group(std::make_unique<ChannelGroup>(std::move(queue)), plugin_settings);
}

}  // namespace orvane
