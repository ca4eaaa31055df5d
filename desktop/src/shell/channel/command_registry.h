#pragma once
// Command groups of the page-command channel, registered in a fixed order and
// initialised as they are registered.
#include <array>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace orvane {

struct Invocation;  // shell/channel/channel.h

// The window shell's built-in groups, in registration order. No tray group.
inline constexpr std::array<std::string_view, 8> kBuiltinGroupOrder = {
    "path", "event", "window", "webview", "app", "resources", "image", "menu"};

class CommandGroup {
public:
    virtual ~CommandGroup() = default;
    virtual std::string_view name() const = 0;
    // Receives the group's entry of the plugin settings (null when there is none).
    // Throws to stop start-up.
    virtual void initialise(const nlohmann::json& settings) { (void)settings; }
    // Runs a page command and answers through the invocation's responder (now or
    // later), or returns false without answering when the group has no such command.
    virtual bool invoke(Invocation& inv) {
        (void)inv;
        return false;
    }
    // The web view `webview` shows a new document: drop what its old page held.
    virtual void forget_page(const std::string& webview) { (void)webview; }
};

class CommandRegistry {
public:
    // Initialises the group with its plugin settings, then adds it. Throws
    // std::runtime_error for a duplicate name or when the group fails to initialise.
    void register_group(std::unique_ptr<CommandGroup> group, const nlohmann::json& plugin_settings);
    CommandGroup* find(std::string_view name) const;
    std::vector<std::string> names() const;
    // Tells every group that `webview` shows a new document.
    void forget_page(const std::string& webview) const;

private:
    mutable std::mutex mutex_;
    std::vector<std::unique_ptr<CommandGroup>> groups_;
};

}  // namespace orvane
