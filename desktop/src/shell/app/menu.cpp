/*
 * Builds the standard menu bar as plain data and converts its labels and shortcuts into the forms
 * a toolkit needs. Labels are stored with mnemonic marks: app_item_label() escapes a name for that
 * form, and shown_label() undoes it for display. Nothing here touches the toolkit, so the result
 * can be compared and inspected without a window.
 */
#include "shell/app/menu.h"

namespace orvane {
namespace {

// Returns a view into the caller's text, so it must not outlive that text; all-blank input gives
// an empty view.
std::string_view trim(std::string_view s) {
    constexpr std::string_view kBlank = " \t\n\r\f\v";
    const auto first = s.find_first_not_of(kBlank);
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(kBlank);
    return s.substr(first, last - first + 1);
}

MenuItem item(MenuAction action, std::string label, Shortcut shortcut = {}) {
    return {MenuItem::Kind::Action, action, std::move(label), std::move(shortcut)};
}

// Control is always included: ctrl("z", kShift) has modifiers 1 | 2 = 3.
Shortcut ctrl(std::string key, unsigned more = kNoModifier) {
    return {std::move(key), kControl | more};
}

}  // namespace

std::string app_item_label(std::string_view word, std::string_view running_name) {
    const std::string_view name = trim(running_name);
    std::string label(word);
    if (name.empty()) return label;
    label += ' ';
    // For the word "About" and the name " R&D ", the result is "About R&&D", which shown_label()
    // turns back into "About R&D".
    for (char c : name) {
        if (c == '&') label += '&';
        label += c;
    }
    return label;
}

std::string shown_label(std::string_view stored) {
    std::string shown;
    for (std::size_t i = 0; i < stored.size(); ++i) {
        if (stored[i] == '&') {
            // A doubled "&" yields one and skips its partner. A single one vanishes, even at the
            // end, so "C&lose Window" shows as "Close Window".
            if (i + 1 < stored.size() && stored[i + 1] == '&') {
                shown += '&';
                ++i;
            }
            continue;
        }
        shown += stored[i];
    }
    return shown;
}

std::string gtk_accelerator(const Shortcut& shortcut) {
    // Without a key there is no accelerator, even if modifier bits are set.
    if (shortcut.empty()) return {};
    std::string accel;
    if (shortcut.modifiers & kControl) accel += "<Control>";
    if (shortcut.modifiers & kShift) accel += "<Shift>";
    if (shortcut.modifiers & kAlt) accel += "<Alt>";
    return accel + shortcut.key;
}

// Command maps to Control here, and full screen to F11 as on every Linux desktop.
// Services and Hide Others have no counterpart on Linux (no services registry; an
// application cannot hide the windows of others), so the application submenu keeps
// About, Hide (which minimizes the application's windows) and Quit.
std::vector<Menu> standard_menu_bar(std::string_view product_name, std::string_view running_name) {
    const auto sep = MenuItem::separator();
    std::vector<Menu> bar;
    // The submenu title uses the product name unescaped, while its items use the running name with
    // "&" doubled.
    bar.push_back({"app", std::string(product_name),
                   {item(MenuAction::About, app_item_label("About", running_name)), sep,
                    item(MenuAction::Hide, app_item_label("Hide", running_name), ctrl("h")), sep,
                    item(MenuAction::Quit, app_item_label("Quit", running_name), ctrl("q"))}});
    bar.push_back({"file", "File", {item(MenuAction::CloseWindow, "C&lose Window", ctrl("w"))}});
    bar.push_back({"edit", "Edit",
                   {item(MenuAction::Undo, "Undo", ctrl("z")),
                    item(MenuAction::Redo, "Redo", ctrl("z", kShift)), sep,
                    item(MenuAction::Cut, "Cu&t", ctrl("x")),
                    item(MenuAction::Copy, "&Copy", ctrl("c")),
                    item(MenuAction::Paste, "&Paste", ctrl("v")),
                    item(MenuAction::SelectAll, "Select &All", ctrl("a"))}});
    bar.push_back({"view", "View",
                   {item(MenuAction::ToggleFullScreen, "Toggle Full Screen", {"F11", kNoModifier})}});
    // Close Window appears here and under File with the same action and shortcut, so a change to
    // one belongs in both.
    bar.push_back({"window", "Window",
                   {item(MenuAction::Minimize, "&Minimize", ctrl("m")),
                    item(MenuAction::Zoom, "Zoom"), sep,
                    item(MenuAction::CloseWindow, "C&lose Window", ctrl("w"))}});
    // Help is present but has no items.
    bar.push_back({"help", "Help", {}});
    return bar;
}

}  // namespace orvane
