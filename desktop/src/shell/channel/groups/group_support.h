#pragma once
// What the built-in command groups share: a group made from a table of handlers,
// readers for the command arguments, and the group factories.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "shell/channel/groups/command_groups.h"

namespace orvane::groups {

using Handler = std::function<void(Invocation&)>;

// A group whose commands are the entries of a table; any other name is declined.
class TableGroup : public CommandGroup {
public:
    TableGroup(std::string name, std::map<std::string, Handler> handlers)
        : name_(std::move(name)), handlers_(std::move(handlers)) {}
    std::string_view name() const override { return name_; }
    bool invoke(Invocation& inv) override {
        auto it = handlers_.find(inv.command);
        if (it == handlers_.end()) return false;
        it->second(inv);
        return true;
    }

private:
    std::string name_;
    std::map<std::string, Handler> handlers_;
};

struct ArgumentError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The command's arguments: the JSON payload when it is an object, else an empty object.
const Json& args_of(const Invocation& inv);

// Throws ArgumentError naming the argument, the command and what was expected.
[[noreturn]] void bad_argument(const Invocation& inv, std::string_view name, std::string_view expected);

// Argument readers; each throws ArgumentError when the argument has the wrong type.
std::optional<std::string> optional_string(const Invocation& inv, const char* name);
std::string required_string(const Invocation& inv, const char* name);
std::uint32_t required_u32(const Invocation& inv, const char* name);
double required_number(const Invocation& inv, const char* name);
std::vector<std::string> required_strings(const Invocation& inv, const char* name);

// Answers the command with a JSON value.
void ok(Invocation& inv, Json value);

std::unique_ptr<CommandGroup> path_group(std::shared_ptr<CommandHost> host, AppInfo app);
std::unique_ptr<CommandGroup> event_group(std::shared_ptr<CommandHost> host);
std::unique_ptr<CommandGroup> window_group(std::shared_ptr<CommandHost> host);
std::unique_ptr<CommandGroup> webview_group(std::shared_ptr<CommandHost> host);
std::unique_ptr<CommandGroup> resources_group(std::shared_ptr<ResourceTable> resources);
std::unique_ptr<CommandGroup> image_group(std::shared_ptr<CommandHost> host, std::shared_ptr<ResourceTable> resources,
                                          Spawn decode);

}  // namespace orvane::groups
