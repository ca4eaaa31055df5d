// The event group: pages listen for named events and emit them to one another.
// What one page can ask of it is bounded: listeners per web view, the script text
// that one emit writes for all its listeners together, and the script text of all
// deliveries that the pages have not run yet: emits faster than the pages take them
// are refused until the earlier ones are through.
#include <algorithm>
#include <mutex>

#include "shell/channel/groups/group_support.h"

namespace orvane::groups {

namespace {

constexpr std::size_t kMaxListenersPerWebview = 256;
constexpr std::size_t kMaxEmitBytes = std::size_t{64} << 20;
constexpr std::size_t kMaxPendingEmitBytes = std::size_t{64} << 20;

// Script bytes handed to web views and not yet run there, per web view.
struct PendingDeliveries {
    std::mutex mutex;
    std::size_t total = 0;
    std::map<std::string, std::size_t> per_webview;
    std::map<std::string, std::uint64_t> document;  // raised by each new document in a view

    void delivered(const std::string& webview, std::uint64_t for_document, std::size_t size) {
        std::lock_guard lock(mutex);
        if (document[webview] != for_document) return;  // forgotten with its page
        auto it = per_webview.find(webview);
        if (it == per_webview.end()) return;
        const std::size_t done = std::min(size, it->second);
        it->second -= done;
        total -= done;
        if (it->second == 0) per_webview.erase(it);
    }
};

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
            const auto held = std::count_if(listeners_.begin(), listeners_.end(),
                                            [&](const Listener& l) { return l.webview == inv.caller.webview_label; });
            if (static_cast<std::size_t>(held) >= kMaxListenersPerWebview)
                throw std::runtime_error("a page may hold at most " + std::to_string(kMaxListenersPerWebview) +
                                         " event listeners");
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

    // A new document in the web view: its old page's listeners are gone with it.
    void forget_page(const std::string& webview) override {
        {
            std::lock_guard lock(mutex_);
            std::erase_if(listeners_, [&](const Listener& l) { return l.webview == webview; });
        }
        // Deliveries to the old document will not run; they are no longer counted.
        std::lock_guard lock(pending_->mutex);
        ++pending_->document[webview];
        auto it = pending_->per_webview.find(webview);
        if (it == pending_->per_webview.end()) return;
        pending_->total -= it->second;
        pending_->per_webview.erase(it);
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

    // Refuses, before writing any script, an emit whose payload text times the number
    // of its listeners is over kMaxEmitBytes, or would bring the deliveries not yet run
    // over kMaxPendingEmitBytes (one emit alone always fits).
    void deliver(const std::string& event, const std::optional<std::string>& target, const Json& payload) {
        std::map<std::string, std::string> window_of;
        for (const auto& w : host_->webviews()) window_of[w.label] = w.window_label;
        std::vector<Listener> reached;
        {
            std::lock_guard lock(mutex_);
            for (const auto& l : listeners_) {
                if (l.event != event) continue;
                if (target && *target != l.webview && *target != window_of[l.webview]) continue;
                reached.push_back(l);
            }
        }
        if (reached.empty()) return;
        const std::size_t payload_bytes = json_for_script(payload).size();
        if (payload_bytes > kMaxEmitBytes / reached.size())
            throw std::runtime_error("an event payload of " + std::to_string(payload_bytes) + " bytes for " +
                                     std::to_string(reached.size()) + " listeners is over the limit of " +
                                     std::to_string(kMaxEmitBytes >> 20) + " MiB");
        // Counted by payload text: each delivery's script is that text and a few bytes.
        const std::size_t bytes = payload_bytes * reached.size();
        std::map<std::string, std::uint64_t> document;
        {
            std::lock_guard lock(pending_->mutex);
            if (pending_->total > 0 && bytes > kMaxPendingEmitBytes - std::min(kMaxPendingEmitBytes, pending_->total))
                throw std::runtime_error("event deliveries of " + std::to_string(pending_->total) +
                                         " bytes are still waiting for their pages; emit again once they are through");
            pending_->total += bytes;
            for (const auto& l : reached) {
                pending_->per_webview[l.webview] += payload_bytes;
                document[l.webview] = pending_->document[l.webview];
            }
        }
        for (const auto& l : reached) {
            Json message = {{"event", event}, {"id", l.id}, {"payload", payload}};
            std::weak_ptr<PendingDeliveries> weak = pending_;
            host_->evaluate_script_then(l.webview, reply_script(l.handler, message),
                                        [weak, webview = l.webview, doc = document[l.webview], size = payload_bytes] {
                                            if (auto pending = weak.lock()) pending->delivered(webview, doc, size);
                                        });
        }
    }

    std::shared_ptr<CommandHost> host_;
    std::shared_ptr<PendingDeliveries> pending_ = std::make_shared<PendingDeliveries>();
    std::mutex mutex_;
    std::uint32_t next_id_ = 1;
    std::vector<Listener> listeners_;
};

}  // namespace

std::unique_ptr<CommandGroup> event_group(std::shared_ptr<CommandHost> host) {
    return std::make_unique<EventGroup>(std::move(host));
}

}  // namespace orvane::groups
