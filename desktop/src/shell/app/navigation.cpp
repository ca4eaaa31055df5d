/*
 * Decides whether a navigation is shown, opened outside or refused. The application origin is
 * tested first, then its object URLs and two blank pages; web and mail addresses leave the window
 * only on a user's action, and everything else is refused.
 */
#include "shell/app/navigation.h"

#include <cctype>
#include <string>

namespace orvane {
namespace {

std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// True when `uri` starts with `origin` followed by the end of the authority.
bool has_origin(std::string_view uri, std::string_view origin) {
    // An empty origin matches nothing; otherwise it would be a prefix of every address.
    if (origin.empty() || uri.size() < origin.size()) return false;
    if (lower(uri.substr(0, origin.size())) != lower(origin)) return false;
    if (uri.size() == origin.size()) return true;
    const char next = uri[origin.size()];
    return next == '/' || next == '?' || next == '#';
}

std::string scheme_of(std::string_view uri) {
    const auto colon = uri.find(':');
    if (colon == std::string_view::npos || colon == 0) return {};
    for (std::size_t i = 0; i < colon; ++i) {
        const auto c = static_cast<unsigned char>(uri[i]);
        // A colon further along does not make a scheme: "a/b:c" fails at the slash.
        if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') return {};
    }
    return lower(uri.substr(0, colon));
}

}  // namespace

NavigationVerdict judge_navigation(std::string_view uri, std::string_view app_origin, bool user_initiated) {
    if (has_origin(uri, app_origin)) return NavigationVerdict::Show;
    const std::string scheme = scheme_of(uri);
    // Skips the five characters of "blob:" to test the origin inside; the scheme match guarantees
    // they exist.
    if (scheme == "blob" && has_origin(uri.substr(5), app_origin)) return NavigationVerdict::Show;
    if (uri == "about:blank" || uri == "about:srcdoc") return NavigationVerdict::Show;
    if (user_initiated && (scheme == "http" || scheme == "https" || scheme == "mailto")) {
        return NavigationVerdict::OpenOutside;
    }
    return NavigationVerdict::Refuse;
}

}  // namespace orvane
