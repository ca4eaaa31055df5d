#pragma once
#include <string_view>

namespace orvane {

enum class NavigationVerdict {
    Show,         // a page (or object URL) of the application origin: load it in the window
    OpenOutside,  // a web or mail address the user asked for: hand it to the default handler
    Refuse,       // anything else: never loaded in the window
};

// Decides what the window does with a navigation to `uri`. `app_origin` is the
// application origin ("scheme://host"); `user_initiated` is true for link clicks and
// navigations that a user gesture started, so that no page can open other programs
// on its own.
NavigationVerdict judge_navigation(std::string_view uri, std::string_view app_origin, bool user_initiated);

}  // namespace orvane
