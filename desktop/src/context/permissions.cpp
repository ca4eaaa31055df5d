/*
 * Turns JSON data about command groups into tables of allowed and denied command keys, then
 * answers whether a page may run a command. Loading checks the data and makes an allow and a deny
 * permission for each command. Resolving follows the core default set across manifests down to
 * such permissions and ties each command they name to the grant's patterns. A check looks up the
 * command's key and compares those patterns with the page's origin and labels. Malformed data
 * throws PermissionError while loading or resolving, so build_permission_checker makes no checker
 * from it.
 */
#include "context/permissions.h"

#include <fnmatch.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>

namespace orvane {

namespace {

using nlohmann::json;

const std::string kCoreManifest = "core";
const std::string kManifestPrefix = "core:";
const std::string kDefaultSet = "default";

// Never returns, so code after a failed test can rely on what was tested.
[[noreturn]] void fail(const std::string& message) { throw PermissionError("permission data: " + message); }

// A missing key reaches this as a null value where the caller's default is json(), so that list is
// required; an empty list still passes.
std::vector<std::string> string_list(const json& value, const std::string& what) {
    if (!value.is_array()) fail(what + " must be a list of texts");
    std::vector<std::string> out;
    for (const auto& item : value) {
        if (!item.is_string()) fail(what + " must be a list of texts");
        out.push_back(item.get<std::string>());
    }
    return out;
}

// Leaving out '-', ':' and '|' keeps derived names unambiguous: turning '_' into '-' cannot make
// two commands collide, and the separators in "core:<group>" and "plugin:<group>|<command>" cannot
// occur inside a name.
bool is_command_name(const std::string& name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    });
}

}  // namespace

GlobPattern GlobPattern::compile(std::string pattern) {
    if (pattern.empty()) throw PermissionError("empty glob pattern");
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        char c = pattern[i];
        if (c == '\\') {
            if (i + 1 == pattern.size()) throw PermissionError("glob pattern ends with an escape: " + pattern);
            // Steps over the escaped character, so "\[" does not open a bracket expression.
            ++i;
        } else if (c == '[') {
            // A ']' directly after '[' or after the negation sign is an ordinary member, not the
            // end. In "[]a]" the scan passes index 1 and closes at index 3, while "[]" runs off
            // the end and is rejected.
            std::size_t j = i + 1;
            if (j < pattern.size() && (pattern[j] == '!' || pattern[j] == '^')) ++j;
            if (j < pattern.size() && pattern[j] == ']') ++j;
            while (j < pattern.size() && pattern[j] != ']') ++j;
            if (j >= pattern.size()) throw PermissionError("unterminated bracket in glob pattern: " + pattern);
            i = j;
        }
    }
    return GlobPattern(std::move(pattern));
}

bool GlobPattern::matches(std::string_view text) const {
    std::string subject(text);
    // fnmatch stops at the first NUL, so without this test a label with "main" before an embedded
    // NUL would match the pattern "main".
    if (subject.find('\0') != std::string::npos) return false;
    // With no flags set, '*' also matches '/' and a leading '.', so one star can span several
    // parts of a URL path. An fnmatch error counts as no match.
    return fnmatch(pattern_.c_str(), subject.c_str(), 0) == 0;
}

std::string permission_identifier(std::string_view prefix, std::string_view command) {
    std::string id(prefix);
    id += '-';
    for (char c : command) id += (c == '_') ? '-' : c;
    return id;
}

PermissionData load_permission_data(std::string_view json_text) {
    // With exceptions off, a syntax error yields a discarded value, which is reported as a
    // PermissionError like other bad data.
    json doc = json::parse(json_text.begin(), json_text.end(), nullptr, /*allow_exceptions=*/false);
    if (doc.is_discarded() || !doc.is_object()) fail("not a JSON object");

    PermissionData data;
    const json& groups = doc.value("groups", json());
    if (!groups.is_object() || groups.empty()) fail("'groups' must be a non-empty object");

    for (const auto& [group, decl] : groups.items()) {
        if (!is_command_name(group)) fail("bad group name '" + group + "'");
        if (!decl.is_object()) fail("group '" + group + "' must be an object");
        Manifest manifest;
        std::vector<std::string> commands = string_list(decl.value("commands", json()), group + ".commands");
        std::set<std::string> seen;
        for (const auto& command : commands) {
            if (!is_command_name(command)) fail("bad command name '" + command + "' in group " + group);
            // A repeated command would otherwise silently overwrite its own pair of permissions in
            // the map.
            if (!seen.insert(command).second) fail("command '" + command + "' listed twice in group " + group);
            // Each command gives two permissions: "set_title" becomes "allow-set-title", which
            // lists it under allow, and "deny-set-title", which lists it under deny. Neither has
            // an effect until a set names it.
            manifest.permissions[permission_identifier("allow", command)] =
                Permission{permission_identifier("allow", command), {command}, {}};
            manifest.permissions[permission_identifier("deny", command)] =
                Permission{permission_identifier("deny", command), {}, {command}};
        }
        PermissionSetDecl def{kDefaultSet, "", string_list(decl.value("default", json()), group + ".default")};
        // A group's default set may name only permissions of its own group, so references to other
        // manifests are refused here.
        for (const auto& member : def.members) {
            if (!manifest.permissions.count(member))
                fail("default set of " + group + " names unknown '" + member + "'");
        }
        manifest.default_set = std::move(def);
        data.manifests.emplace(kManifestPrefix + group, std::move(manifest));
    }

    const json& core = doc.value("core", json());
    if (!core.is_object()) fail("'core' must be an object");
    Manifest core_manifest;
    // These members are not checked yet, because they point into other manifests; expand_set
    // reports the unknown ones.
    core_manifest.default_set =
        PermissionSetDecl{kDefaultSet, "", string_list(core.value("default", json()), "core.default")};
    data.manifests.emplace(kCoreManifest, std::move(core_manifest));

    const json& grant = doc.value("grant", json());
    if (!grant.is_object()) fail("'grant' must be an object");
    // Unlike the lists above, both label lists may be absent and are then empty. If both are
    // empty, no label can match and the grant allows nothing.
    data.grant.windows = string_list(grant.value("windows", json::array()), "grant.windows");
    data.grant.webviews = string_list(grant.value("webviews", json::array()), "grant.webviews");
    // A missing context means local pages only.
    const json& context = grant.value("context", json("local"));
    if (context == "local") {
        data.grant.remote_url.reset();
    } else if (context.is_object() && context.contains("remote") && context["remote"].is_string()) {
        data.grant.remote_url = context["remote"].get<std::string>();
    } else {
        fail("grant.context must be \"local\" or {\"remote\": pattern}");
    }
    return data;
}

namespace {

// Collects (group, permission) pairs reachable from one set reference
// ("core:path:default" or, inside a manifest, a permission or set identifier).
void expand_set(const ManifestTable& manifests, const std::string& manifest_name, const PermissionSetDecl& set,
                std::vector<std::pair<std::string, const Permission*>>& out, int depth) {
    // The core set starts at depth 0, so levels 0 to 8 are accepted. The limit also ends sets that
    // refer to each other in a circle, which would otherwise recurse without end.
    if (depth > 8) fail("permission sets nest too deeply at " + manifest_name + ":" + set.identifier);
    const Manifest& manifest = manifests.at(manifest_name);
    for (const auto& member : set.members) {
        // The manifest's own permissions are tried first, then its own sets, and only then is the
        // member read as a reference. The stored pointer leads into the manifest table, which must
        // stay unchanged while the list is in use.
        if (auto p = manifest.permissions.find(member); p != manifest.permissions.end()) {
            out.emplace_back(manifest_name, &p->second);
            continue;
        }
        if (auto s = manifest.sets.find(member); s != manifest.sets.end()) {
            expand_set(manifests, manifest_name, s->second, out, depth + 1);
            continue;
        }
        // A reference into another manifest: "<manifest>:<set>".
        auto colon = member.rfind(':');
        // Splitting at the last colon keeps the one inside the manifest name: "core:path:default"
        // gives manifest "core:path" and id "default".
        if (colon == std::string::npos) fail("unknown member '" + member + "' in " + manifest_name);
        std::string other = member.substr(0, colon);
        std::string id = member.substr(colon + 1);
        auto m = manifests.find(other);
        if (m == manifests.end()) fail("unknown manifest '" + other + "' named by " + manifest_name);
        const PermissionSetDecl* target = nullptr;
        if (id == kDefaultSet && m->second.default_set)
            target = &*m->second.default_set;
        else if (auto s = m->second.sets.find(id); s != m->second.sets.end())
            target = &s->second;
        // A reference may also name a single permission, as in "core:path:allow-x"; a set with the
        // same id wins.
        if (target) {
            expand_set(manifests, other, *target, out, depth + 1);
        } else if (auto p = m->second.permissions.find(id); p != m->second.permissions.end()) {
            out.emplace_back(other, &p->second);
        } else {
            fail("unknown member '" + member + "' in " + manifest_name);
        }
    }
}

// Compiles the grant's patterns, so a malformed one throws while resolving.
PermissionEntry make_entry(const Grant& grant) {
    PermissionEntry entry;
    for (const auto& w : grant.windows) entry.windows.push_back(GlobPattern::compile(w));
    for (const auto& w : grant.webviews) entry.webviews.push_back(GlobPattern::compile(w));
    if (grant.remote_url) entry.remote_url = GlobPattern::compile(*grant.remote_url);
    return entry;
}

}  // namespace

ResolvedPermissions resolve_permissions(const ManifestTable& manifests, const Grant& grant) {
    auto core = manifests.find(kCoreManifest);
    if (core == manifests.end() || !core->second.default_set) fail("no core default set");

    std::vector<std::pair<std::string, const Permission*>> reached;
    expand_set(manifests, kCoreManifest, *core->second.default_set, reached, 0);

    ResolvedPermissions resolved;
    for (const auto& [manifest_name, permission] : reached) {
        // A permission held by "core" itself has no group to put in its key, so it is an error.
        if (manifest_name.rfind(kManifestPrefix, 0) != 0) fail("permission outside a group manifest: " + manifest_name);
        std::string group = manifest_name.substr(kManifestPrefix.size());
        auto add = [&](std::map<std::string, std::vector<PermissionEntry>>& table, const std::string& command) {
            // Indexing creates an empty list on first use. A command reached by several routes
            // keeps one entry, as each would carry the same grant.
            auto& entries = table["plugin:" + group + "|" + command];
            if (entries.empty()) entries.push_back(make_entry(grant));
        };
        for (const auto& command : permission->allow) add(resolved.allowed, command);
        for (const auto& command : permission->deny) add(resolved.denied, command);
    }
    return resolved;
}

namespace {

// The two kinds of page never share an entry: one with a URL pattern does not serve local pages,
// and one without does not serve remote pages.
bool entry_fits_origin(const PermissionEntry& entry, const PageOrigin& origin) {
    if (origin.local) return !entry.remote_url;
    return entry.remote_url && entry.remote_url->matches(origin.url);
}

bool any_match(const std::vector<GlobPattern>& patterns, std::string_view label) {
    return std::any_of(patterns.begin(), patterns.end(), [&](const GlobPattern& p) { return p.matches(label); });
}

}  // namespace

PermissionChecker::PermissionChecker(ManifestTable manifests, ResolvedPermissions resolved)
    : manifests_(std::move(manifests)), resolved_(std::move(resolved)) {}

AccessDecision PermissionChecker::check(const std::string& key, const PageOrigin& origin, std::string_view window_label,
                                        std::string_view webview_label) const {
    std::lock_guard lock(mutex_);
    // Denials come first and win over any allowance for the same key. They are compared by origin
    // alone; the labels play no part.
    if (auto denied = resolved_.denied.find(key); denied != resolved_.denied.end()) {
        for (const auto& entry : denied->second) {
            if (entry_fits_origin(entry, origin)) return {};
        }
    }
    auto allowed = resolved_.allowed.find(key);
    // A key that was never granted is refused, since a default decision is not allowed.
    if (allowed == resolved_.allowed.end()) return {};
    AccessDecision decision;
    for (const auto& entry : allowed->second) {
        if (!entry_fits_origin(entry, origin)) continue;
        // One matching label is enough, whether it is the web view's or the window's.
        if (any_match(entry.webviews, webview_label) || any_match(entry.windows, window_label)) {
            decision.entries.push_back(entry);
        }
    }
    decision.allowed = !decision.entries.empty();
    return decision;
}

std::shared_ptr<PermissionChecker> build_permission_checker() {
    PermissionData data = load_permission_data(builtin_permission_data());
    // Must run before the manifests are moved below. The result holds its own strings and
    // patterns, so the move does not affect it.
    ResolvedPermissions resolved = resolve_permissions(data.manifests, data.grant);
    return std::make_shared<PermissionChecker>(std::move(data.manifests), std::move(resolved));
}

}  // namespace orvane
