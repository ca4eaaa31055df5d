/*
 * Assembles the application context from the embedded data and checks each piece on the way.
 * build_context parses the configuration, stores the assets, reads the package information with
 * its version, checks the icon's size and builds the permission checker last. JSON errors in the
 * package information and permission errors are rethrown as FatalError, the type parse_config and
 * the version helpers throw too.
 */
#include "context/context.h"

#include <charconv>

#include <nlohmann/json.hpp>

#include "shell/app/fatal.h"

namespace orvane {
namespace {

constexpr int kIconSide = 32;

// Accepts dot-separated parts made of letters, digits and hyphens, none of them empty. The loop
// runs while start <= size so that a trailing dot is caught: for "a." the second pass starts at 2
// and finds an empty part.
bool is_identifier_list(std::string_view s) {
    if (s.empty()) return false;
    std::size_t start = 0;
    while (start <= s.size()) {
        const std::size_t end = std::min(s.find('.', start), s.size());
        const std::string_view part = s.substr(start, end - start);
        if (part.empty()) return false;
        // The cast matters because std::isalnum is undefined for negative char values.
        for (char c : part)
            if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-') return false;
        start = end + 1;
    }
    return true;
}

// The whole part must be digits: from_chars takes no sign for unsigned types, reports overflow
// through ec, and stops early on text such as 1a, which the ptr comparison catches. 0 is valid but
// 01 is not.
std::uint64_t parse_number(std::string_view part, std::string_view whole) {
    std::uint64_t n = 0;
    const auto [ptr, ec] = std::from_chars(part.data(), part.data() + part.size(), n);
    if (part.empty() || ec != std::errc() || ptr != part.data() + part.size() ||
        (part.size() > 1 && part.front() == '0'))
        throw FatalError("invalid version \"" + std::string(whole) + "\"");
    return n;
}

}  // namespace

SemVer parse_semver(std::string_view text) {
    SemVer v;
    std::string_view core = text;
    // The + is cut off first because build metadata may contain hyphens. 1.2.3-rc.1+a-b gives
    // metadata a-b, then pre-release rc.1, and leaves 1.2.3.
    if (const auto plus = core.find('+'); plus != std::string_view::npos) {
        v.build_metadata = std::string(core.substr(plus + 1));
        if (!is_identifier_list(v.build_metadata)) throw FatalError("invalid version \"" + std::string(text) + "\"");
        core = core.substr(0, plus);
    }
    if (const auto dash = core.find('-'); dash != std::string_view::npos) {
        v.pre_release = std::string(core.substr(dash + 1));
        if (!is_identifier_list(v.pre_release)) throw FatalError("invalid version \"" + std::string(text) + "\"");
        core = core.substr(0, dash);
    }
    const auto d1 = core.find('.');
    const auto d2 = d1 == std::string_view::npos ? d1 : core.find('.', d1 + 1);
    if (d2 == std::string_view::npos) throw FatalError("invalid version \"" + std::string(text) + "\"");
    v.major = parse_number(core.substr(0, d1), text);
    v.minor = parse_number(core.substr(d1 + 1, d2 - d1 - 1), text);
    v.patch = parse_number(core.substr(d2 + 1), text);
    return v;
}

AppContext build_context(EmbeddedAssets assets, const ContextData& data) {
    AppContext ctx;
    ctx.config = parse_config(data.config_json);
    // On the heap, the table keeps its address when the context is moved.
    ctx.assets = std::make_unique<const EmbeddedAssets>(assets);

    const nlohmann::json pkg = nlohmann::json::parse(data.package_json, nullptr, false);
    if (pkg.is_discarded() || !pkg.is_object()) throw FatalError("package information: not a JSON object");
    // A missing key and a wrong type both raise a json::exception here, while parse_semver's
    // FatalError passes through unchanged.
    try {
        ctx.package_info.name = pkg.at("name").get<std::string>();
        ctx.package_info.version = parse_semver(pkg.at("version").get<std::string>());
        ctx.package_info.authors = pkg.at("authors").get<std::string>();
        ctx.package_info.description = pkg.at("description").get<std::string>();
        ctx.package_info.package_name = pkg.at("packageName").get<std::string>();
    } catch (const nlohmann::json::exception& e) {
        throw FatalError(std::string("package information: ") + e.what());
    }

    // 32 x 32 pixels of four bytes make 4096 bytes.
    if (data.window_icon_rgba.size() != std::size_t{kIconSide} * kIconSide * 4)
        throw FatalError("default window icon: expected 32 x 32 RGBA pixels, got " +
                         std::to_string(data.window_icon_rgba.size()) + " bytes");
    ctx.default_window_icon = WindowIcon{data.window_icon_rgba, kIconSide, kIconSide};

    try {
        ctx.permissions = build_permission_checker();
    } catch (const PermissionError& e) {
        throw FatalError(e.what());
    }
    return ctx;
}

}  // namespace orvane
