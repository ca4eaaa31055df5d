/*
 * Keeps command groups in the order they were added and finds them by name, with one mutex over
 * each access to the list. A group joins only after its initialise has returned, so one that
 * throws is never listed.
 */
#include "shell/channel/command_registry.h"

#include <stdexcept>

namespace orvane {

void CommandRegistry::register_group(std::unique_ptr<CommandGroup> group, const nlohmann::json& plugin_settings) {
    const std::string name(group->name());
    if (find(name)) throw std::runtime_error("command group " + name + " is already registered");
    const nlohmann::json settings =
        plugin_settings.is_object() && plugin_settings.contains(name) ? plugin_settings.at(name) : nlohmann::json();
    // Runs with the mutex free, so a group can look up earlier groups from its initialise.
    group->initialise(settings);
    std::lock_guard lock(mutex_);
    groups_.push_back(std::move(group));
}

CommandGroup* CommandRegistry::find(std::string_view name) const {
    std::lock_guard lock(mutex_);
    for (const auto& g : groups_)
        if (g->name() == name) return g.get();
    return nullptr;
}

std::vector<std::string> CommandRegistry::names() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> out;
    for (const auto& g : groups_) out.emplace_back(g->name());
    return out;
}

void CommandRegistry::forget_page(const std::string& webview) const {
    std::lock_guard lock(mutex_);
    // Runs under the mutex, which is not recursive: a group must not call back into the registry
    // from here.
    for (const auto& g : groups_) g->forget_page(webview);
}

}  // namespace orvane
