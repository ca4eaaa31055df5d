// The event group: pages listen for named events and emit them to one another.
#include <algorithm>
#include <mutex>

#include "shell/channel/groups/group_support.h"

namespace orvane::groups {

namespace {

bool valid_event_name(const std::string& name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '/' ||
               c == ':' || c == '_';
    });
}

class EventGroup : public CommandGroup {
public:
    explicit EventGroup(std::shared_ptr<CommandHost> host) : host_(std::move(host)) {}
    std::string_view name() const override { return "event"; }

    bool invoke(Invocation& inv) override {
        if (inv.command == "listen") {
            std::string event = event_name(inv);
            std::uint32_t handler = required_u32(inv, "handler");
            std::lock_guard lock(mutex_);
            std::uint32_t id = next_id_++;
            listeners_.push_back({id, event, inv.caller.webview_label, handler});
            ok(inv, id);
        } else if (inv.command == "unlisten") {
            std::string event = event_name(inv);
            std::uint32_t id = required_u32(inv, "eventId");
            std::lock_guard lock(mutex_);
            std::erase_if(listeners_, [&](const Listener& l) {
                return l.id == id && l.event == event && l.webview == inv.caller.webview_label;
            });
            ok(inv, nullptr);
        } else if (inv.command == "emit" || inv.command == "emit_to") {
            std::string event = event_name(inv);
            std::optional<std::string> target;
            if (inv.command == "emit_to") target = required_string(inv, "target");
            const Json& args = args_of(inv);
            Json payload = args.contains("payload") ? args["payload"] : Json(nullptr);
            deliver(event, target, payload);
            ok(inv, nullptr);
        } else {
            return false;
        }
        return true;
    }

private:
    struct Listener {
        std::uint32_t id;
        std::string event;
        std::string webview;
        std::uint32_t handler;
    };

    static std::string event_name(const Invocation& inv) {
        std::string event = required_string(inv, "event");
        if (!valid_event_name(event))
            throw ArgumentError("event names may hold only letters, digits, '-', '/', ':' and '_'");
        return event;
    }

    void deliver(const std::string& event, const std::optional<std::string>& target, const Json& payload) {
        std::map<std::string, std::string> window_of;
        for (const auto& w : host_->webviews()) window_of[w.label] = w.window_label;
        std::vector<std::pair<std::string, std::string>> scripts;
        {
            std::lock_guard lock(mutex_);
            for (const auto& l : listeners_) {
                if (l.event != event) continue;
                if (target && *target != l.webview && *target != window_of[l.webview]) continue;
                Json message = {{"event", event}, {"id", l.id}, {"payload", payload}};
                scripts.emplace_back(l.webview, reply_script(l.handler, message));
            }
        }
        for (const auto& [webview, script] : scripts) host_->evaluate_script(webview, script);
    }

    std::shared_ptr<CommandHost> host_;
    std::mutex mutex_;
    std::uint32_t next_id_ = 1;
    std::vector<Listener> listeners_;
};

}  // namespace

std::unique_ptr<CommandGroup> event_group(std::shared_ptr<CommandHost> host) {
    return std::make_unique<EventGroup>(std::move(host));
}

}  // namespace orvane::groups
