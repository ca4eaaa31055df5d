// The configuration, package information and default window icon, embedded by
// builtin_data.S from config/ and icons/.
#include "context/context.h"

extern "C" {
extern const char orvane_config_json[], orvane_config_json_end[];
extern const char orvane_package_json[], orvane_package_json_end[];
extern const std::uint8_t orvane_window_icon[], orvane_window_icon_end[];
}

namespace orvane {

ContextData builtin_context_data() {
    return ContextData{
        std::string_view(orvane_config_json, static_cast<std::size_t>(orvane_config_json_end - orvane_config_json)),
        std::string_view(orvane_package_json, static_cast<std::size_t>(orvane_package_json_end - orvane_package_json)),
        std::span<const std::uint8_t>(orvane_window_icon, orvane_window_icon_end),
    };
}

}  // namespace orvane
