#pragma once
// The application context: the one record the shell is built from.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "context/config.h"
#include "context/permissions.h"
#include "shell/assets/asset_table.h"

namespace orvane {

struct SemVer {
    std::uint64_t major = 0, minor = 0, patch = 0;
    std::string pre_release;     // empty when absent
    std::string build_metadata;  // empty when absent
    bool operator==(const SemVer&) const = default;
};

// Parses "major.minor.patch[-pre][+build]"; throws FatalError on anything else.
SemVer parse_semver(std::string_view text);

struct PackageInfo {
    std::string name;
    SemVer version;
    std::string authors;
    std::string description;
    std::string package_name;
};

struct WindowIcon {
    std::span<const std::uint8_t> rgba;  // constant of the program, never copied
    int width = 0;
    int height = 0;
};

struct AppContext {
    AppConfig config;
    PackageInfo package_info;
    std::optional<std::vector<std::uint8_t>> app_icon;  // none
    std::optional<WindowIcon> default_window_icon;
    std::shared_ptr<const PermissionChecker> permissions;  // manifests and the resolved permission set
    std::unique_ptr<const EmbeddedAssets> assets;
    std::optional<std::vector<std::string>> plugin_scripts;  // none: pages get no global page API
};

// Built-in data compiled into the program (config/, icons/).
struct ContextData {
    std::string_view config_json;
    std::string_view package_json;
    std::span<const std::uint8_t> window_icon_rgba;  // 32 x 32
};
ContextData builtin_context_data();

// Runs on the context thread; failures throw FatalError.
AppContext build_context(EmbeddedAssets assets, const ContextData& data = builtin_context_data());

}  // namespace orvane
