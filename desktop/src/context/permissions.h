// Permission manifests of the built-in command groups, the resolved permission
// set derived from them, and the checker the page-command channel asks.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace orvane {

class PermissionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A glob pattern matched against a whole label ("*", "?" and bracket
// expressions). Compiling checks the syntax so a bad pattern fails when the
// set is built, not when a command arrives.
class GlobPattern {
public:
    static GlobPattern compile(std::string pattern);
    bool matches(std::string_view text) const;
    const std::string& text() const { return pattern_; }

private:
    explicit GlobPattern(std::string pattern) : pattern_(std::move(pattern)) {}
    std::string pattern_;
};

struct Permission {
    std::string identifier;
    std::vector<std::string> allow;  // command names
    std::vector<std::string> deny;
};

struct PermissionSetDecl {
    std::string identifier;
    std::string description;
    std::vector<std::string> members;
};

struct Manifest {
    std::optional<PermissionSetDecl> default_set;
    std::map<std::string, Permission> permissions;
    std::map<std::string, PermissionSetDecl> sets;
};

// "core" plus one "core:<group>" manifest per command group, ordered by name.
using ManifestTable = std::map<std::string, Manifest>;

// Who a grant goes to: window and web view label patterns and the kind of
// page (local pages of the application origin, or remote pages matching a
// URL pattern).
struct Grant {
    std::vector<std::string> windows;
    std::vector<std::string> webviews;
    std::optional<std::string> remote_url;  // unset = local pages only
};

struct PermissionData {
    ManifestTable manifests;
    Grant grant;
};

// Parses the manifest data file and expands every group's command list into
// its allow-/deny- pairs. Throws PermissionError on malformed data.
PermissionData load_permission_data(std::string_view json_text);

// The manifest data built into the program.
std::string_view builtin_permission_data();

// "allow-set-as-app-menu" for "set_as_app_menu".
std::string permission_identifier(std::string_view prefix, std::string_view command);

struct PermissionEntry {
    std::optional<std::uint64_t> scope;
    std::vector<GlobPattern> windows;
    std::vector<GlobPattern> webviews;
    std::optional<GlobPattern> remote_url;  // unset = local
};

struct ResolvedPermissions {
    std::map<std::string, std::vector<PermissionEntry>> allowed;
    std::map<std::string, std::vector<PermissionEntry>> denied;
    bool own_permissions = false;  // the application declares no commands of its own
};

// Expands the "core" default set into command keys ("plugin:<group>|<command>")
// granted as `grant` says.
ResolvedPermissions resolve_permissions(const ManifestTable& manifests, const Grant& grant);

// Where a page command comes from.
struct PageOrigin {
    bool local = true;
    std::string url;  // the page's URL when remote
    static PageOrigin Local() { return {true, {}}; }
    static PageOrigin Remote(std::string url) { return {false, std::move(url)}; }
};

struct AccessDecision {
    bool allowed = false;
    std::vector<PermissionEntry> entries;  // the matching entries when allowed
};

class PermissionChecker {
public:
    PermissionChecker(ManifestTable manifests, ResolvedPermissions resolved);

    AccessDecision check(const std::string& key, const PageOrigin& origin, std::string_view window_label,
                         std::string_view webview_label) const;

    bool own_permissions() const { return resolved_.own_permissions; }
    const ResolvedPermissions& resolved() const { return resolved_; }
    const ManifestTable& manifests() const { return manifests_; }

private:
    ManifestTable manifests_;
    ResolvedPermissions resolved_;
    mutable std::mutex mutex_;
};

// Builds the checker from the built-in manifest data.
std::shared_ptr<PermissionChecker> build_permission_checker();

}  // namespace orvane
