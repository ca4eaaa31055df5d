#include "shell/channel/groups/command_groups.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>
#include <map>
#include <stdexcept>

namespace orvane {

namespace {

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

const Json& args_of(const Invocation& inv) {
    static const Json empty = Json::object();
    const Json* json = std::get_if<Json>(&inv.payload);
    return (json && json->is_object()) ? *json : empty;
}

[[noreturn]] void bad_argument(const Invocation& inv, std::string_view name, std::string_view expected) {
    throw ArgumentError("invalid argument `" + std::string(name) + "` for command " + inv.command + ": expected " +
                        std::string(expected));
}

std::optional<std::string> optional_string(const Invocation& inv, const char* name) {
    const Json& args = args_of(inv);
    auto it = args.find(name);
    if (it == args.end() || it->is_null()) return std::nullopt;
    if (!it->is_string()) bad_argument(inv, name, "a string");
    return it->get<std::string>();
}

std::string required_string(const Invocation& inv, const char* name) {
    auto value = optional_string(inv, name);
    if (!value) bad_argument(inv, name, "a string");
    return *value;
}

std::uint32_t required_u32(const Invocation& inv, const char* name) {
    const Json& args = args_of(inv);
    auto it = args.find(name);
    if (it == args.end() || !it->is_number_unsigned() || it->get<std::uint64_t>() > 0xFFFFFFFFull)
        bad_argument(inv, name, "an unsigned 32-bit number");
    return static_cast<std::uint32_t>(it->get<std::uint64_t>());
}

double required_number(const Invocation& inv, const char* name) {
    const Json& args = args_of(inv);
    auto it = args.find(name);
    if (it == args.end() || !it->is_number()) bad_argument(inv, name, "a number");
    return it->get<double>();
}

std::vector<std::string> required_strings(const Invocation& inv, const char* name) {
    const Json& args = args_of(inv);
    auto it = args.find(name);
    if (it == args.end() || !it->is_array()) bad_argument(inv, name, "a list of strings");
    std::vector<std::string> out;
    for (const auto& item : *it) {
        if (!item.is_string()) bad_argument(inv, name, "a list of strings");
        out.push_back(item.get<std::string>());
    }
    return out;
}

Json position_json(const Rect& r) { return {{"x", r.x}, {"y", r.y}}; }
Json size_json(const Rect& r) { return {{"width", r.width}, {"height", r.height}}; }

Json monitor_json(const std::optional<MonitorInfo>& m) {
    if (!m) return nullptr;
    return {{"name", m->name},
            {"position", position_json(m->area)},
            {"size", size_json(m->area)},
            {"workArea", {{"position", position_json(m->work_area)}, {"size", size_json(m->work_area)}}},
            {"scaleFactor", m->scale}};
}

void ok(Invocation& inv, Json value) { inv.respond(Reply::Ok(std::move(value))); }

// --- path ----------------------------------------------------------------------

std::optional<BaseDirectory> base_directory(std::string_view name) {
    static const std::map<std::string_view, BaseDirectory> names = {
        {"home", BaseDirectory::Home},         {"desktop", BaseDirectory::Desktop},
        {"document", BaseDirectory::Document}, {"download", BaseDirectory::Download},
        {"audio", BaseDirectory::Audio},       {"picture", BaseDirectory::Picture},
        {"public", BaseDirectory::Public},     {"template", BaseDirectory::Template},
        {"video", BaseDirectory::Video},       {"config", BaseDirectory::Config},
        {"data", BaseDirectory::Data},         {"localData", BaseDirectory::Data},
        {"cache", BaseDirectory::Cache},       {"log", BaseDirectory::State},
        {"runtime", BaseDirectory::Runtime},   {"temp", BaseDirectory::Temp},
    };
    auto it = names.find(name);
    if (it == names.end()) return std::nullopt;
    return it->second;
}

std::unique_ptr<CommandGroup> path_group(std::shared_ptr<CommandHost> host, AppInfo app) {
    std::map<std::string, Handler> h;
    h["resolve_directory"] = [host, app](Invocation& inv) {
        std::string name = required_string(inv, "directory");
        // "appConfig", "appData", ... are the base directory joined with the identifier.
        bool per_app = name.size() > 3 && name.compare(0, 3, "app") == 0;
        std::string base_name = name;
        if (per_app) {
            base_name = name.substr(3);
            base_name[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(base_name[0])));
        }
        auto which = base_directory(base_name);
        if (!which || (per_app && (*which != BaseDirectory::Config && *which != BaseDirectory::Data &&
                                   *which != BaseDirectory::Cache && *which != BaseDirectory::State)))
            throw ArgumentError("unknown base directory " + name);
        auto dir = host->directory(*which);
        if (!dir) throw std::runtime_error("the " + name + " directory is not available");
        std::vector<std::string> parts{*dir};
        if (per_app) parts.push_back(app.identifier);
        if (per_app && base_name == "log") parts.push_back("logs");
        if (auto sub = optional_string(inv, "path")) {
            if (!sub->empty() && sub->front() == '/')
                throw ArgumentError("path must be relative to the base directory");
            parts.push_back(*sub);
        }
        ok(inv, path_join(parts));
    };
    h["resolve"] = [](Invocation& inv) {
        std::string resolved;
        for (const auto& part : required_strings(inv, "paths")) {
            if (part.empty()) continue;
            resolved = (part.front() == '/' || resolved.empty()) ? part : resolved + "/" + part;
        }
        if (resolved.empty() || resolved.front() != '/')
            resolved = std::filesystem::current_path().string() + (resolved.empty() ? "" : "/" + resolved);
        std::string normal = path_normalize(resolved);
        if (normal.size() > 1 && normal.back() == '/') normal.pop_back();
        ok(inv, normal);
    };
    h["normalize"] = [](Invocation& inv) { ok(inv, path_normalize(required_string(inv, "path"))); };
    h["join"] = [](Invocation& inv) { ok(inv, path_join(required_strings(inv, "paths"))); };
    h["dirname"] = [](Invocation& inv) { ok(inv, path_dirname(required_string(inv, "path"))); };
    h["extname"] = [](Invocation& inv) { ok(inv, path_extname(required_string(inv, "path"))); };
    h["basename"] = [](Invocation& inv) {
        ok(inv, path_basename(required_string(inv, "path"), optional_string(inv, "ext").value_or("")));
    };
    h["is_absolute"] = [](Invocation& inv) {
        std::string path = required_string(inv, "path");
        ok(inv, !path.empty() && path.front() == '/');
    };
    return std::make_unique<TableGroup>("path", std::move(h));
}

// --- event ---------------------------------------------------------------------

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

// --- window --------------------------------------------------------------------

std::string window_label(const Invocation& inv) {
    return optional_string(inv, "label").value_or(inv.caller.window_label);
}

std::unique_ptr<CommandGroup> window_group(std::shared_ptr<CommandHost> host) {
    std::map<std::string, Handler> h;
    auto state_of = [host](const Invocation& inv) {
        std::string label = window_label(inv);
        auto state = host->window_state(label);
        if (!state) throw std::runtime_error("window not found: " + label);
        return *state;
    };
    auto query = [&h, state_of](const char* name, std::function<Json(const WindowState&)> read) {
        h[name] = [state_of, read](Invocation& inv) { ok(inv, read(state_of(inv))); };
    };
    query("scale_factor", [](const WindowState& s) { return Json(s.scale); });
    query("inner_position", [](const WindowState& s) { return position_json(s.inner); });
    query("outer_position", [](const WindowState& s) { return position_json(s.outer); });
    query("inner_size", [](const WindowState& s) { return size_json(s.inner); });
    query("outer_size", [](const WindowState& s) { return size_json(s.outer); });
    query("is_fullscreen", [](const WindowState& s) { return Json(s.fullscreen); });
    query("is_minimized", [](const WindowState& s) { return Json(s.minimized); });
    query("is_maximized", [](const WindowState& s) { return Json(s.maximized); });
    query("is_focused", [](const WindowState& s) { return Json(s.focused); });
    query("is_decorated", [](const WindowState& s) { return Json(s.decorated); });
    query("is_resizable", [](const WindowState& s) { return Json(s.resizable); });
    query("is_maximizable", [](const WindowState& s) { return Json(s.maximizable); });
    query("is_minimizable", [](const WindowState& s) { return Json(s.minimizable); });
    query("is_closable", [](const WindowState& s) { return Json(s.closable); });
    query("is_visible", [](const WindowState& s) { return Json(s.visible); });
    query("is_enabled", [](const WindowState& s) { return Json(s.enabled); });
    query("is_always_on_top", [](const WindowState& s) { return Json(s.always_on_top); });
    query("title", [](const WindowState& s) { return Json(s.title); });
    query("theme", [](const WindowState& s) { return Json(s.dark ? "dark" : "light"); });

    h["get_all_windows"] = [host](Invocation& inv) { ok(inv, host->window_labels()); };
    h["current_monitor"] = [host, state_of](Invocation& inv) {
        state_of(inv);  // the window must exist
        ok(inv, monitor_json(host->window_monitor(window_label(inv))));
    };
    h["primary_monitor"] = [host](Invocation& inv) { ok(inv, monitor_json(host->primary_monitor())); };
    h["available_monitors"] = [host](Invocation& inv) {
        Json list = Json::array();
        for (const auto& m : host->monitors()) list.push_back(monitor_json(m));
        ok(inv, list);
    };
    h["monitor_from_point"] = [host](Invocation& inv) {
        double x = required_number(inv, "x"), y = required_number(inv, "y");
        std::optional<MonitorInfo> found;
        for (const auto& m : host->monitors()) {
            if (x >= m.area.x && x < m.area.x + m.area.width && y >= m.area.y && y < m.area.y + m.area.height) {
                found = m;
                break;
            }
        }
        ok(inv, monitor_json(found));
    };
    h["cursor_position"] = [host](Invocation& inv) {
        auto pos = host->cursor_position();
        if (!pos) throw std::runtime_error("the cursor position is not available");
        ok(inv, {{"x", pos->first}, {"y", pos->second}});
    };
    h["internal_toggle_maximize"] = [host, state_of](Invocation& inv) {
        WindowState state = state_of(inv);
        if (state.resizable && state.maximizable) host->toggle_maximize(window_label(inv));
        ok(inv, nullptr);
    };
    // activity_name and scene_identifier name things this platform does not have: declined.
    return std::make_unique<TableGroup>("window", std::move(h));
}

// --- webview -------------------------------------------------------------------

std::unique_ptr<CommandGroup> webview_group(std::shared_ptr<CommandHost> host) {
    std::map<std::string, Handler> h;
    auto find = [host](const Invocation& inv) {
        std::string label = optional_string(inv, "label").value_or(inv.caller.webview_label);
        for (auto& w : host->webviews())
            if (w.label == label) return w;
        throw std::runtime_error("webview not found: " + label);
    };
    h["get_all_webviews"] = [host](Invocation& inv) {
        Json list = Json::array();
        for (const auto& w : host->webviews()) list.push_back({{"label", w.label}, {"windowLabel", w.window_label}});
        ok(inv, list);
    };
    h["webview_position"] = [find](Invocation& inv) { ok(inv, position_json(find(inv).bounds)); };
    h["webview_size"] = [find](Invocation& inv) { ok(inv, size_json(find(inv).bounds)); };
    h["internal_toggle_devtools"] = [host, find](Invocation& inv) {
        host->toggle_devtools(find(inv).label);
        ok(inv, nullptr);
    };
    return std::make_unique<TableGroup>("webview", std::move(h));
}

// --- app -----------------------------------------------------------------------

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

// --- resources and image -------------------------------------------------------

// Largest image the image group holds (RGBA bytes).
constexpr std::uint64_t kMaxImageBytes = std::uint64_t{1} << 28;

struct Image {
    Bytes rgba;
    std::uint32_t width = 0, height = 0;
};

std::unique_ptr<CommandGroup> resources_group(std::shared_ptr<ResourceTable> resources) {
    std::map<std::string, Handler> h;
    h["close"] = [resources](Invocation& inv) {
        std::uint32_t rid = required_u32(inv, "rid");
        if (!resources->close(rid)) throw std::runtime_error("resource id " + std::to_string(rid) + " is invalid");
        ok(inv, nullptr);
    };
    return std::make_unique<TableGroup>("resources", std::move(h));
}

std::shared_ptr<Image> image_of(const ResourceTable& resources, const Invocation& inv) {
    std::uint32_t rid = required_u32(inv, "rid");
    // Only the image group adds resources, so every entry is an image.
    auto image = std::static_pointer_cast<Image>(resources.get(rid));
    if (!image) throw std::runtime_error("resource id " + std::to_string(rid) + " is invalid");
    return image;
}

Bytes byte_argument(const Invocation& inv, const char* name) {
    if (const Bytes* raw = std::get_if<Bytes>(&inv.payload); raw && std::string_view(name) == "bytes") return *raw;
    const Json& args = args_of(inv);
    auto it = args.find(name);
    if (it == args.end() || !it->is_array()) bad_argument(inv, name, "a list of byte values");
    Bytes out;
    out.reserve(it->size());
    for (const auto& v : *it) {
        if (!v.is_number_unsigned() || v.get<std::uint64_t>() > 255) bad_argument(inv, name, "a list of byte values");
        out.push_back(static_cast<std::uint8_t>(v.get<std::uint64_t>()));
    }
    return out;
}

std::unique_ptr<CommandGroup> image_group(std::shared_ptr<CommandHost> host, std::shared_ptr<ResourceTable> resources) {
    std::map<std::string, Handler> h;
    h["new"] = [resources](Invocation& inv) {
        auto image = std::make_shared<Image>();
        image->rgba = byte_argument(inv, "rgba");
        image->width = required_u32(inv, "width");
        image->height = required_u32(inv, "height");
        std::uint64_t bytes = 0;
        if (image->width == 0 || image->height == 0 ||
            __builtin_mul_overflow(static_cast<std::uint64_t>(image->width), image->height, &bytes) ||
            __builtin_mul_overflow(bytes, std::uint64_t{4}, &bytes) || bytes > kMaxImageBytes)
            throw ArgumentError("an image of " + std::to_string(image->width) + " x " + std::to_string(image->height) +
                                " pixels is empty or larger than the limit of " + std::to_string(kMaxImageBytes) +
                                " bytes");
        if (bytes != image->rgba.size()) throw ArgumentError("rgba must hold width * height * 4 bytes");
        ok(inv, resources->add(image));
    };
    h["from_bytes"] = [host, resources](Invocation& inv) {
        const Bytes bytes = byte_argument(inv, "bytes");
        if (bytes.empty()) throw ArgumentError("invalid argument `bytes` for command from_bytes: the image is empty");
        auto decoded = host->decode_image(bytes);
        if (!decoded) throw std::runtime_error("the image could not be decoded");
        auto image = std::make_shared<Image>();
        image->rgba = std::move(decoded->rgba);
        image->width = static_cast<std::uint32_t>(decoded->width);
        image->height = static_cast<std::uint32_t>(decoded->height);
        ok(inv, resources->add(image));
    };
    h["from_path"] = [](Invocation& inv) {
        // Reading a file needs a file-access scope that allows it, and the shell configures none.
        throw std::runtime_error("forbidden path: " + required_string(inv, "path"));
    };
    h["rgba"] = [resources](Invocation& inv) { inv.respond(Reply::Ok(image_of(*resources, inv)->rgba)); };
    h["size"] = [resources](Invocation& inv) {
        auto image = image_of(*resources, inv);
        ok(inv, {{"width", image->width}, {"height", image->height}});
    };
    return std::make_unique<TableGroup>("image", std::move(h));
}

}  // namespace

// --- ResourceTable -------------------------------------------------------------

std::uint32_t ResourceTable::add(std::shared_ptr<void> resource) {
    std::lock_guard lock(mutex_);
    std::uint32_t id = next_id_++;
    resources_[id] = std::move(resource);
    return id;
}

std::shared_ptr<void> ResourceTable::get(std::uint32_t id) const {
    std::lock_guard lock(mutex_);
    auto it = resources_.find(id);
    return it == resources_.end() ? nullptr : it->second;
}

bool ResourceTable::close(std::uint32_t id) {
    std::lock_guard lock(mutex_);
    return resources_.erase(id) > 0;
}

// --- Paths ---------------------------------------------------------------------

std::string path_normalize(std::string_view path) {
    if (path.empty()) return ".";
    bool absolute = path.front() == '/';
    bool trailing = path.back() == '/';
    std::vector<std::string_view> parts;
    std::size_t pos = 0;
    while (pos <= path.size()) {
        std::size_t next = std::min(path.find('/', pos), path.size());
        std::string_view part = path.substr(pos, next - pos);
        pos = next + 1;
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            if (!parts.empty() && parts.back() != "..")
                parts.pop_back();
            else if (!absolute)
                parts.push_back(part);
            continue;
        }
        parts.push_back(part);
    }
    std::string out = absolute ? "/" : "";
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i) out += '/';
        out += parts[i];
    }
    if (out.empty()) return absolute ? "/" : (trailing ? "./" : ".");
    if (trailing && out != "/") out += '/';
    return out;
}

std::string path_join(const std::vector<std::string>& parts) {
    std::string joined;
    for (const auto& part : parts) {
        if (part.empty()) continue;
        if (!joined.empty()) joined += '/';
        joined += part;
    }
    return path_normalize(joined);
}

namespace {
std::string_view without_trailing_slashes(std::string_view path) {
    while (path.size() > 1 && path.back() == '/') path.remove_suffix(1);
    return path;
}
}  // namespace

std::string path_dirname(std::string_view path) {
    if (path.empty()) return ".";
    path = without_trailing_slashes(path);
    auto slash = path.rfind('/');
    if (slash == std::string_view::npos) return ".";
    if (slash == 0) return "/";
    return std::string(without_trailing_slashes(path.substr(0, slash)));
}

std::string path_basename(std::string_view path, std::string_view strip_ext) {
    path = without_trailing_slashes(path);
    if (path == "/") return "";
    auto slash = path.rfind('/');
    std::string_view base = slash == std::string_view::npos ? path : path.substr(slash + 1);
    if (!strip_ext.empty() && base.size() > strip_ext.size() &&
        base.substr(base.size() - strip_ext.size()) == strip_ext)
        base.remove_suffix(strip_ext.size());
    return std::string(base);
}

std::string path_extname(std::string_view path) {
    std::string base = path_basename(path);
    auto dot = base.rfind('.');
    if (dot == std::string::npos || dot == 0) return "";
    return base.substr(dot);
}

// --- Registration ----------------------------------------------------------------

void register_builtin_command_groups(CommandRegistry& registry, const nlohmann::json& plugin_settings,
                                     std::shared_ptr<CommandHost> host, AppInfo app) {
    auto resources = std::make_shared<ResourceTable>();
    std::unique_ptr<CommandGroup> groups[] = {
        path_group(host, app),
        std::make_unique<EventGroup>(host),
        window_group(host),
        webview_group(host),
        app_group(app),
        resources_group(resources),
        image_group(host, resources),
        // Pages have no use for native menus: the menu group declines every command.
        std::make_unique<TableGroup>("menu", std::map<std::string, Handler>{}),
    };
    for (auto& group : groups) registry.register_group(std::move(group), plugin_settings);
}

void register_channel_group(CommandRegistry& registry, const nlohmann::json& plugin_settings,
                            const SharedState& state) {
    auto queue = state.get<ChannelDataQueue>();
    if (!queue) throw std::runtime_error("the channel-data queue must be registered before the channel group");
    registry.register_group(std::make_unique<ChannelGroup>(std::move(queue)), plugin_settings);
}

}  // namespace orvane
