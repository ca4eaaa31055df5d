// The path group and the lexical path operations behind it.
#include <algorithm>
#include <cctype>
#include <filesystem>

#include "shell/channel/groups/group_support.h"

namespace orvane {

namespace groups {

namespace {

// Two names share a value with less obvious meaning: "localData" is the same directory as "data",
// and "log" lies in the state directory. The caller keeps the name itself where it must tell them
// apart.
std::optional<BaseDirectory> base_directory(std::string_view name) {
    static const std::map<std::string_view, BaseDirectory> names = {
        {"home", BaseDirectory::Home},         {"desktop", BaseDirectory::Desktop},
        {"document", BaseDirectory::Document}, {"download", BaseDirectory::Download},
        {"audio", BaseDirectory::Audio},       {"picture", BaseDirectory::Picture},
        {"public", BaseDirectory::Public},     {"template", BaseDirectory::Template},
        {"video", BaseDirectory::Video},       {"config", BaseDirectory::Config},
        {"data", BaseDirectory::Data},         {"localData", BaseDirectory::Data},
        {"cache", BaseDirectory::Cache},       {"log", BaseDirectory::State},
        {"runtime", BaseDirectory::Runtime},   {"temp", BaseDirectory::Temp},
    };
    auto it = names.find(name);
    if (it == names.end()) return std::nullopt;
    return it->second;
}

}  // namespace

std::unique_ptr<CommandGroup> path_group(std::shared_ptr<CommandHost> host, AppInfo app) {
    std::map<std::string, Handler> h;
    h["resolve_directory"] = [host, app](Invocation& inv) {
        std::string name = required_string(inv, "directory");
        // "appConfig", "appData", ... are the base directory joined with the identifier.
        bool per_app = name.size() > 3 && name.compare(0, 3, "app") == 0;
        std::string base_name = name;
        if (per_app) {
            // "appConfig" becomes "Config" and then "config", the spelling the table uses. The
            // size check above guarantees that at least one character is left to lower.
            base_name = name.substr(3);
            base_name[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(base_name[0])));
        }
        auto which = base_directory(base_name);
        // The app prefix works only for config, data, localData, cache and log: "appHome" is
        // refused although "home" is known.
        if (!which || (per_app && (*which != BaseDirectory::Config && *which != BaseDirectory::Data &&
                                   *which != BaseDirectory::Cache && *which != BaseDirectory::State)))
            throw ArgumentError("unknown base directory " + name);
        auto dir = host->directory(*which);
        if (!dir) throw std::runtime_error("the " + name + " directory is not available");
        std::vector<std::string> parts{*dir};
        if (per_app) parts.push_back(app.identifier);
        // "appLog" ends as the state directory, the identifier and "logs", while plain "log" is
        // the state directory itself.
        if (per_app && base_name == "log") parts.push_back("logs");
        if (auto sub = optional_string(inv, "path")) {
            // path_join would swallow a leading slash and quietly place "/x" below the base
            // directory, so an absolute path is refused here.
            if (!sub->empty() && sub->front() == '/')
                throw ArgumentError("path must be relative to the base directory");
            parts.push_back(*sub);
        }
        ok(inv, path_join(parts));
    };
    // Works from left to right, and an absolute part discards what came before it: "/a", "b",
    // "/c", "d" gives "/c/d".
    h["resolve"] = [](Invocation& inv) {
        std::string resolved;
        for (const auto& part : required_strings(inv, "paths")) {
            if (part.empty()) continue;
            resolved = (part.front() == '/' || resolved.empty()) ? part : resolved + "/" + part;
        }
        // A result that is still relative is placed below the process's current directory; with no
        // usable parts the answer is that directory itself.
        if (resolved.empty() || resolved.front() != '/')
            resolved = std::filesystem::current_path().string() + (resolved.empty() ? "" : "/" + resolved);
        std::string normal = path_normalize(resolved);
        // path_normalize keeps a trailing slash, which a resolved path drops unless it is the
        // root.
        if (normal.size() > 1 && normal.back() == '/') normal.pop_back();
        ok(inv, normal);
    };
    h["normalize"] = [](Invocation& inv) { ok(inv, path_normalize(required_string(inv, "path"))); };
    h["join"] = [](Invocation& inv) { ok(inv, path_join(required_strings(inv, "paths"))); };
    h["dirname"] = [](Invocation& inv) { ok(inv, path_dirname(required_string(inv, "path"))); };
    h["extname"] = [](Invocation& inv) { ok(inv, path_extname(required_string(inv, "path"))); };
    // Without "ext" the suffix is empty, and path_basename then strips nothing.
    h["basename"] = [](Invocation& inv) {
        ok(inv, path_basename(required_string(inv, "path"), optional_string(inv, "ext").value_or("")));
    };
    h["is_absolute"] = [](Invocation& inv) {
        std::string path = required_string(inv, "path");
        ok(inv, !path.empty() && path.front() == '/');
    };
    return std::make_unique<TableGroup>("path", std::move(h));
}

}  // namespace groups

// Works on the text alone and never looks at the disk, so "a/link/.." becomes "a" even where link
// is a symbolic link to another place.
std::string path_normalize(std::string_view path) {
    if (path.empty()) return ".";
    bool absolute = path.front() == '/';
    bool trailing = path.back() == '/';
    std::vector<std::string_view> parts;
    std::size_t pos = 0;
    // The bound includes path.size() so that the last part goes through the same steps. For "a/b"
    // the parts start at 0 and 2, then pos becomes 4 and the loop ends.
    while (pos <= path.size()) {
        std::size_t next = std::min(path.find('/', pos), path.size());
        std::string_view part = path.substr(pos, next - pos);
        pos = next + 1;
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            // A ".." removes the part before it unless that is itself a kept "..". With nothing to
            // remove, a relative path keeps it and an absolute one drops it, since the root has no
            // parent: "a/../../b" gives "../b", "/../a" gives "/a".
            if (!parts.empty() && parts.back() != "..")
                parts.pop_back();
            else if (!absolute)
                parts.push_back(part);
            continue;
        }
        parts.push_back(part);
    }
    std::string out = absolute ? "/" : "";
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i) out += '/';
        out += parts[i];
    }
    // Reached with nothing left of a relative path: "a/.." gives "." and "a/../" gives "./".
    if (out.empty()) return absolute ? "/" : (trailing ? "./" : ".");
    if (trailing && out != "/") out += '/';
    return out;
}

// Unlike the resolve command, an absolute part does not start over: "a" and "/b" give "a/b". Empty
// parts are skipped, and if none remain the result is ".".
std::string path_join(const std::vector<std::string>& parts) {
    std::string joined;
    for (const auto& part : parts) {
        if (part.empty()) continue;
        if (!joined.empty()) joined += '/';
        joined += part;
    }
    return path_normalize(joined);
}

namespace {
// Stops at one character, so "/" and "///" both end as "/" and not as an empty string.
std::string_view without_trailing_slashes(std::string_view path) {
    while (path.size() > 1 && path.back() == '/') path.remove_suffix(1);
    return path;
}
}  // namespace

std::string path_dirname(std::string_view path) {
    if (path.empty()) return ".";
    path = without_trailing_slashes(path);
    auto slash = path.rfind('/');
    if (slash == std::string_view::npos) return ".";
    if (slash == 0) return "/";
    // Trims again because the separator may be doubled: for "a//b" the cut leaves "a/", which
    // becomes "a".
    return std::string(without_trailing_slashes(path.substr(0, slash)));
}

std::string path_basename(std::string_view path, std::string_view strip_ext) {
    path = without_trailing_slashes(path);
    if (path == "/") return "";
    auto slash = path.rfind('/');
    std::string_view base = slash == std::string_view::npos ? path : path.substr(slash + 1);
    // The suffix must be shorter than the name, so stripping ".txt" turns "a.txt" into "a" but
    // leaves a file called ".txt" whole.
    if (!strip_ext.empty() && base.size() > strip_ext.size() &&
        base.substr(base.size() - strip_ext.size()) == strip_ext)
        base.remove_suffix(strip_ext.size());
    return std::string(base);
}

std::string path_extname(std::string_view path) {
    std::string base = path_basename(path);
    auto dot = base.rfind('.');
    // A dot in first place marks a hidden file and not an extension: ".profile" gives "", while
    // "a.tar.gz" gives ".gz".
    if (dot == std::string::npos || dot == 0) return "";
    return base.substr(dot);
}

}  // namespace orvane
