#pragma once
// The built-in configuration, fixed when the program is built (config/app.json).
#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvane {

struct WindowConfig {
    std::string label;
    bool create = false;
    std::string url;
    std::string title;
    double width = 0, height = 0;
    std::optional<double> min_width, min_height, max_width, max_height, x, y;
    bool center = false;
    bool resizable = true, maximizable = true, minimizable = true, closable = true;
    bool fullscreen = false, focus = true, maximized = false, visible = true, decorations = true;
    bool always_on_top = false, always_on_bottom = false, skip_taskbar = false;
    bool drag_drop_enabled = false;
    bool incognito = false;
    bool zoom_hotkeys_enabled = false;
    std::optional<bool> devtools;
    std::optional<std::string> user_agent;
    nlohmann::json options;  // every window option as stored, including those read by nobody yet
};

struct SecurityConfig {
    std::optional<std::string> csp, dev_csp;
    bool modify_csp = false;
    bool freeze_prototype = false;
    std::vector<std::pair<std::string, std::string>> extra_headers;
};

struct BuildConfig {
    std::string dev_address;  // parsed as a URL when the context is built
    std::string frontend_directory;
    nlohmann::json settings;
};

struct BundleConfig {
    std::vector<std::string> icons;
    std::optional<std::string> authors, copyright;
    nlohmann::json settings;
};

struct AppConfig {
    std::optional<std::string> product_name;
    std::optional<std::string> version;
    std::string identifier;
    std::vector<WindowConfig> windows;
    SecurityConfig security;
    bool global_page_api = false;
    BuildConfig build;
    BundleConfig bundle;
    nlohmann::json plugins;  // plugin name -> settings
};

// Reads the configuration document; a missing or mistyped setting throws FatalError.
AppConfig parse_config(std::string_view json_text);

}  // namespace orvane
