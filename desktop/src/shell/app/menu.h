#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace orvane {

// What a predefined menu item does; the platform layer maps each to its own action.
enum class MenuAction {
    About,
    Hide,
    Quit,
    CloseWindow,
    Undo,
    Redo,
    Cut,
    Copy,
    Paste,
    SelectAll,
    ToggleFullScreen,
    Minimize,
    Zoom,
};

// Modifier bits of a keyboard shortcut as this platform names them.
enum Modifier : unsigned {
    kNoModifier = 0,
    kControl = 1u << 0,
    kShift = 1u << 1,
    kAlt = 1u << 2,
};

struct Shortcut {
    std::string key;  // a lower-case letter or a key name such as "F11"; empty: none
    unsigned modifiers = kNoModifier;

    bool empty() const { return key.empty(); }
    bool operator==(const Shortcut&) const = default;
};

struct MenuItem {
    enum class Kind { Action, Separator };
    Kind kind = Kind::Separator;
    MenuAction action = MenuAction::About;
    std::string label;  // stored label: "&" marks a mnemonic letter, "&&" is a literal "&"
    Shortcut shortcut;

    static MenuItem separator() { return {}; }
};

struct Menu {
    std::string id;     // fixed identifier, to find the submenu again after building
    std::string title;
    std::vector<MenuItem> items;
};

// What the About dialog shows: the application name and version, nothing else.
struct AboutInfo {
    std::string name;
    std::string version;
};

// The standard application menu bar, mapped to this platform: the application
// submenu titled `product_name`, then File, Edit, View, Window and Help.
// `running_name` is the name the system reports for the running application.
std::vector<Menu> standard_menu_bar(std::string_view product_name, std::string_view running_name);

// "About", "Hide", "Quit": the word, a blank and the running application's name
// (trimmed, every "&" doubled so that it survives the mnemonic rule); the word
// alone when the name is empty after trimming.
std::string app_item_label(std::string_view word, std::string_view running_name);

// The label shown to the user: mnemonic marks removed, "&&" shown as "&".
std::string shown_label(std::string_view stored);

// The shortcut in the accelerator syntax of GTK ("<Control><Shift>z", "F11").
std::string gtk_accelerator(const Shortcut& shortcut);

}  // namespace orvane
