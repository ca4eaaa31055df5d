#pragma once
// The application builder and its defaults, created once in `main`.
#include <functional>
#include <string>

namespace orvane {

inline constexpr const char* kOsName = "linux";

struct AppBuilder {
    std::string invoke_key;   // Z85 of 16 random bytes, new on every launch
    std::string glue_script;  // rendered once from the page glue template
    bool default_menu = true;
    bool activate_at_launch = true;
    std::function<void()> menu_factory;  // unset: the standard menu is installed

    // Draws the invoke key from the OS and renders the page glue script.
    // Throws FatalError when the entropy source or the rendering fails.
    static AppBuilder with_defaults();
};

// Twenty characters of Z85 from 16 bytes of getrandom(); throws FatalError on failure.
std::string make_invoke_key();

}  // namespace orvane
