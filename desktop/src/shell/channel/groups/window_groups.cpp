// The window and webview groups: queries about windows, monitors and web views, and
// the few window actions pages may take.
#include "shell/channel/groups/group_support.h"

namespace orvane::groups {

namespace {

Json position_json(const Rect& r) { return {{"x", r.x}, {"y", r.y}}; }
Json size_json(const Rect& r) { return {{"width", r.width}, {"height", r.height}}; }

// A monitor that is not there becomes JSON null, so pages get an empty answer and not an error.
Json monitor_json(const std::optional<MonitorInfo>& m) {
    if (!m) return nullptr;
    return {{"name", m->name},
            {"position", position_json(m->area)},
            {"size", size_json(m->area)},
            {"workArea", {{"position", position_json(m->work_area)}, {"size", size_json(m->work_area)}}},
            {"scaleFactor", m->scale}};
}

// Without a "label" argument a command is about the window that the calling page sits in.
std::string window_label(const Invocation& inv) {
    return optional_string(inv, "label").value_or(inv.caller.window_label);
}

}  // namespace

std::unique_ptr<CommandGroup> window_group(std::shared_ptr<CommandHost> host) {
    std::map<std::string, Handler> h;
    // Asks the host afresh for each command, so no window state is cached between calls. A label
    // the host does not know ends the command with an error, which spares the handlers built on
    // this one a check of their own.
    auto state_of = [host](const Invocation& inv) {
        std::string label = window_label(inv);
        auto state = host->window_state(label);
        if (!state) throw std::runtime_error("window not found: " + label);
        return *state;
    };
    // Takes h by reference, which is sound only because query is called just while this function
    // runs. The handler it stores copies state_of and read instead; capturing h there would leave
    // a dangling reference once the function returns.
    auto query = [&h, state_of](const char* name, std::function<Json(const WindowState&)> read) {
        h[name] = [state_of, read](Invocation& inv) { ok(inv, read(state_of(inv))); };
    };
    query("scale_factor", [](const WindowState& s) { return Json(s.scale); });
    // Position and size come from one rectangle: inner_position and inner_size both read s.inner,
    // and the outer pair reads s.outer.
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
        // As the window was found above, null here means that no monitor is known for it and not
        // that the label was wrong.
        ok(inv, monitor_json(host->window_monitor(window_label(inv))));
    };
    h["primary_monitor"] = [host](Invocation& inv) { ok(inv, monitor_json(host->primary_monitor())); };
    h["available_monitors"] = [host](Invocation& inv) {
        Json list = Json::array();
        // Each monitor is wrapped in an optional to fit monitor_json, so the list itself holds no
        // nulls.
        for (const auto& m : host->monitors()) list.push_back(monitor_json(m));
        ok(inv, list);
    };
    h["monitor_from_point"] = [host](Invocation& inv) {
        double x = required_number(inv, "x"), y = required_number(inv, "y");
        std::optional<MonitorInfo> found;
        for (const auto& m : host->monitors()) {
            // The left and top edges belong to a monitor, the right and bottom edges do not. With
            // one monitor at x 0 and 1920 wide and the next starting at 1920, the point 1919.5 is
            // on the first and 1920 on the second, so a shared border never matches both. Where
            // areas overlap, the first in the host's list wins.
            if (x >= m.area.x && x < m.area.x + m.area.width && y >= m.area.y && y < m.area.y + m.area.height) {
                found = m;
                break;
            }
        }
        // A point outside all monitors is answered with null.
        ok(inv, monitor_json(found));
    };
    h["cursor_position"] = [host](Invocation& inv) {
        auto pos = host->cursor_position();
        // Here a missing value is an error, unlike the monitor queries, which answer null.
        if (!pos) throw std::runtime_error("the cursor position is not available");
        ok(inv, {{"x", pos->first}, {"y", pos->second}});
    };
    h["internal_toggle_maximize"] = [host, state_of](Invocation& inv) {
        WindowState state = state_of(inv);
        // A window that may not be resized or maximized is left as it is, and the page still gets
        // a success reply, so the reply does not tell whether anything changed.
        if (state.resizable && state.maximizable) host->toggle_maximize(window_label(inv));
        ok(inv, nullptr);
    };
    // activity_name and scene_identifier name things this platform does not have: declined.
    return std::make_unique<TableGroup>("window", std::move(h));
}

std::unique_ptr<CommandGroup> webview_group(std::shared_ptr<CommandHost> host) {
    std::map<std::string, Handler> h;
    // The default is the caller's web view label, not its window label as in the window group. The
    // deduced return type makes this a copy, so callers can use its bounds after the host's list
    // is gone.
    auto find = [host](const Invocation& inv) {
        std::string label = optional_string(inv, "label").value_or(inv.caller.webview_label);
        for (auto& w : host->webviews())
            if (w.label == label) return w;
        throw std::runtime_error("webview not found: " + label);
    };
    h["get_all_webviews"] = [host](Invocation& inv) {
        Json list = Json::array();
        // Gives each web view together with the label of the window that holds it, since the two
        // labels can differ.
        for (const auto& w : host->webviews()) list.push_back({{"label", w.label}, {"windowLabel", w.window_label}});
        ok(inv, list);
    };
    h["webview_position"] = [find](Invocation& inv) { ok(inv, position_json(find(inv).bounds)); };
    h["webview_size"] = [find](Invocation& inv) { ok(inv, size_json(find(inv).bounds)); };
    h["internal_toggle_devtools"] = [host, find](Invocation& inv) {
        // Going through find first means that an unknown label throws before the host is asked to
        // do anything.
        host->toggle_devtools(find(inv).label);
        ok(inv, nullptr);
    };
    return std::make_unique<TableGroup>("webview", std::move(h));
}

}  // namespace orvane::groups
