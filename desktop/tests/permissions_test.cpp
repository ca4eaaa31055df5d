/*
 * Checks the permission rules from their JSON source to the final yes or no for one command. The
 * text is loaded into manifests and a grant, the grant is resolved into allowed and denied entries
 * keyed by command, and a checker decides by key, page origin, window label and webview label. The
 * first tests pin the built-in data to exact numbers, so adding a command or a default there means
 * changing the numbers here. The later ones bring small JSON texts of their own to reach deny
 * entries, remote grants, malformed input and glob matching.
 */
#include "context/permissions.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace orvane {
namespace {

// Returns by value, so each test works on its own data.
PermissionData builtin() { return load_permission_data(builtin_permission_data()); }

// Expected sizes of one group: distinct command names, permissions (an allow and a deny for each
// command, hence twice the commands) and members of the default set.
struct ManifestCounts {
    std::string manifest;
    std::size_t commands, permissions, defaults;
};

TEST(PermissionManifests, DeclareEveryGroupWithItsCounts) {
    const PermissionData data = builtin();
    const std::vector<ManifestCounts> expected = {
        {"core:app", 16, 32, 8},   {"core:event", 4, 8, 4},     {"core:image", 5, 10, 5},
        {"core:menu", 22, 44, 22}, {"core:path", 8, 16, 8},     {"core:resources", 1, 2, 1},
        {"core:tray", 12, 24, 12}, {"core:webview", 18, 36, 4}, {"core:window", 79, 158, 28},
    };
    // The comparison includes the order. A group added to the data without a row above fails here
    // and nowhere else in this test, since the loop below visits only the rows it knows.
    std::vector<std::string> names;
    for (const auto& [name, manifest] : data.manifests) names.push_back(name);
    EXPECT_EQ(names, (std::vector<std::string>{"core", "core:app", "core:event", "core:image", "core:menu", "core:path",
                                               "core:resources", "core:tray", "core:webview", "core:window"}));

    std::size_t commands = 0, permissions = 0, defaults = 0;
    for (const auto& row : expected) {
        SCOPED_TRACE(row.manifest);
        const Manifest& m = data.manifests.at(row.manifest);
        // A set counts a command once although it stands in both its allow and its deny
        // permission: core:event has 8 permissions but 4 commands.
        std::set<std::string> command_names;
        for (const auto& [id, p] : m.permissions) {
            EXPECT_EQ(id, p.identifier);
            for (const auto& c : p.allow) command_names.insert(c);
            for (const auto& c : p.deny) command_names.insert(c);
        }
        EXPECT_EQ(command_names.size(), row.commands);
        EXPECT_EQ(m.permissions.size(), row.permissions);
        // ASSERT stops the test here, because the lines below dereference default_set.
        ASSERT_TRUE(m.default_set);
        EXPECT_EQ(m.default_set->identifier, "default");
        EXPECT_EQ(m.default_set->description, "");
        EXPECT_EQ(m.default_set->members.size(), row.defaults);
        EXPECT_TRUE(m.sets.empty());
        // rfind from position 0 looks only at the start of the text and gives 0 on a match, so a
        // deny permission in a built-in default set fails.
        for (const auto& member : m.default_set->members) EXPECT_EQ(member.rfind("allow-", 0), 0u) << member;
        commands += command_names.size();
        permissions += m.permissions.size();
        defaults += m.default_set->members.size();
    }
    // Sums of the table's columns: 330 is twice 165, and 92 is also the number of allowed keys
    // that the resolving test below expects.
    EXPECT_EQ(commands, 165u);
    EXPECT_EQ(permissions, 330u);
    EXPECT_EQ(defaults, 92u);

    const Manifest& core = data.manifests.at("core");
    EXPECT_TRUE(core.permissions.empty());
    ASSERT_TRUE(core.default_set);
    // The core manifest has no permissions of its own; it only names the default sets of the nine
    // groups. Their order is compared too.
    EXPECT_EQ(core.default_set->members,
              (std::vector<std::string>{"core:path:default", "core:event:default", "core:window:default",
                                        "core:webview:default", "core:app:default", "core:image:default",
                                        "core:resources:default", "core:menu:default", "core:tray:default"}));
}

TEST(PermissionManifests, EveryCommandHasAnAllowAndADenyPermission) {
    const PermissionData data = builtin();
    const Manifest& window = data.manifests.at("core:window");
    // The identifier has hyphens where the command has underscores, but the permission still holds
    // the command in its own spelling, because that is what a key such as plugin:window|title
    // carries.
    const Permission& allow = window.permissions.at("allow-is-always-on-top");
    EXPECT_EQ(allow.allow, std::vector<std::string>{"is_always_on_top"});
    EXPECT_TRUE(allow.deny.empty());
    const Permission& deny = window.permissions.at("deny-is-always-on-top");
    EXPECT_TRUE(deny.allow.empty());
    EXPECT_EQ(deny.deny, std::vector<std::string>{"is_always_on_top"});
    EXPECT_TRUE(data.manifests.at("core:menu").permissions.count("allow-set-as-app-menu"));
    EXPECT_EQ(permission_identifier("allow", "set_as_app_menu"), "allow-set-as-app-menu");
}

TEST(ResolvedPermissions, ExpandToTheNinetyTwoGrantedCommands) {
    const PermissionData data = builtin();
    // Resolving follows core's default set into the group sets and from there to single commands.
    // The 92 default members end up as 92 separate keys, so no two groups' commands share one.
    const ResolvedPermissions resolved = resolve_permissions(data.manifests, data.grant);
    EXPECT_EQ(resolved.allowed.size(), 92u);
    EXPECT_TRUE(resolved.denied.empty());
    EXPECT_FALSE(resolved.own_permissions);

    std::map<std::string, std::size_t> per_group;
    for (const auto& [key, entries] : resolved.allowed) {
        ASSERT_EQ(key.rfind("plugin:", 0), 0u) << key;
        // The prefix "plugin:" is seven characters long. In "plugin:app|shell_version" the bar is
        // at index 10, so substr(7, 3) gives "app". The ASSERT above keeps a key of another form
        // from being cut wrongly.
        per_group[key.substr(7, key.find('|') - 7)]++;
        // No command is granted twice. Its single entry is bound to the window pattern "main" and
        // has no scope, no remote address and no webview pattern.
        ASSERT_EQ(entries.size(), 1u) << key;
        const PermissionEntry& entry = entries.front();
        EXPECT_FALSE(entry.scope);
        EXPECT_FALSE(entry.remote_url);
        ASSERT_EQ(entry.windows.size(), 1u);
        EXPECT_EQ(entry.windows.front().text(), "main");
        EXPECT_TRUE(entry.webviews.empty());
    }
    // The same numbers as the defaults column of the manifest table, here without the "core:"
    // prefix.
    EXPECT_EQ(per_group, (std::map<std::string, std::size_t>{{"app", 8},
                                                             {"event", 4},
                                                             {"image", 5},
                                                             {"menu", 22},
                                                             {"path", 8},
                                                             {"resources", 1},
                                                             {"tray", 12},
                                                             {"webview", 4},
                                                             {"window", 28}}));
    // Named samples, since right totals alone could hide one command swapped for another.
    for (const char* key : {"plugin:app|shell_version", "plugin:window|internal_toggle_maximize",
                            "plugin:webview|internal_toggle_devtools", "plugin:tray|set_title",
                            "plugin:menu|set_as_help_menu_for_nsapp", "plugin:path|resolve_directory"})
        EXPECT_TRUE(resolved.allowed.count(key)) << key;
    // The group is part of the key: set_title is granted for the tray above but not for the
    // window.
    for (const char* key : {"plugin:window|close", "plugin:window|set_title", "plugin:app|exit",
                            "plugin:webview|set_webview_zoom", "plugin:webview|print", "plugin:window|start_dragging"})
        EXPECT_FALSE(resolved.allowed.count(key)) << key;
}

// One question to the checker with its expected answer; the name serves only to label a failure.
struct CheckCase {
    std::string name;
    std::string key;
    PageOrigin origin;
    std::string window;
    bool allowed;
};

TEST(PermissionChecker, DecidesByKeyOriginAndWindow) {
    auto checker = build_permission_checker();
    const std::vector<CheckCase> cases = {
        {"allowed query", "plugin:window|title", PageOrigin::Local(), "main", true},
        {"declared but not granted", "plugin:window|set_title", PageOrigin::Local(), "main", false},
        {"other window", "plugin:window|title", PageOrigin::Local(), "second", false},
        {"window label with prefix", "plugin:window|title", PageOrigin::Local(), "main2", false},
        {"remote page", "plugin:window|title", PageOrigin::Remote("https://example.com/"), "main", false},
        {"unknown group", "plugin:clipboard|read", PageOrigin::Local(), "main", false},
        {"tray is granted", "plugin:tray|new", PageOrigin::Local(), "main", true},
        {"tray set_title", "plugin:tray|set_title", PageOrigin::Local(), "main", true},
        {"resources close", "plugin:resources|close", PageOrigin::Local(), "main", true},
        {"window close", "plugin:window|close", PageOrigin::Local(), "main", false},
        {"group without command", "plugin:window", PageOrigin::Local(), "main", false},
        {"application command", "hello", PageOrigin::Local(), "main", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The last argument is the webview label. It is "main" for all rows, so the refusals for
        // "second" and "main2" show that this label does not help when the grant names windows
        // only.
        AccessDecision d = checker->check(c.key, c.origin, c.window, "main");
        EXPECT_EQ(d.allowed, c.allowed);
        // An allowed decision carries the entry that matched; a refusal carries none.
        EXPECT_EQ(d.entries.size(), c.allowed ? 1u : 0u);
    }
}

// The default set both allows and denies bar, so its key has an entry on each side. The deny must
// win even in win-7, where the window pattern fits.
TEST(PermissionChecker, DeniedEntriesWinOverAllowedOnes) {
    const char* data = R"({
      "core": {"default": ["core:demo:default"]},
      "grant": {"windows": ["win-*"], "webviews": ["side"], "context": "local"},
      "groups": {"demo": {"commands": ["bar", "foo"], "default": ["allow-foo", "allow-bar", "deny-bar"]}}
    })";
    PermissionData parsed = load_permission_data(data);
    ResolvedPermissions resolved = resolve_permissions(parsed.manifests, parsed.grant);
    EXPECT_EQ(resolved.denied.size(), 1u);
    PermissionChecker checker(parsed.manifests, resolved);
    // Either label is enough: win-7 fits "win-*" although the webview is x, and side fits although
    // the window is other. With neither fitting, foo is refused.
    EXPECT_TRUE(checker.check("plugin:demo|foo", PageOrigin::Local(), "win-7", "x").allowed);
    EXPECT_TRUE(checker.check("plugin:demo|foo", PageOrigin::Local(), "other", "side").allowed);
    EXPECT_FALSE(checker.check("plugin:demo|foo", PageOrigin::Local(), "other", "x").allowed);
    EXPECT_FALSE(checker.check("plugin:demo|bar", PageOrigin::Local(), "win-7", "x").allowed);
}

// A remote context does not include local pages: the last check is refused although its window and
// command both fit the grant.
TEST(PermissionChecker, RemoteGrantsFitOnlyMatchingRemotePages) {
    const char* data = R"({
      "core": {"default": ["core:demo:default"]},
      "grant": {"windows": ["main"], "context": {"remote": "https://*.example.com/*"}},
      "groups": {"demo": {"commands": ["foo"], "default": ["allow-foo"]}}
    })";
    PermissionData parsed = load_permission_data(data);
    PermissionChecker checker(parsed.manifests, resolve_permissions(parsed.manifests, parsed.grant));
    // The first star of the pattern stands for the "a" before .example.com, the second for the
    // path "x".
    EXPECT_TRUE(checker.check("plugin:demo|foo", PageOrigin::Remote("https://a.example.com/x"), "main", "").allowed);
    EXPECT_FALSE(checker.check("plugin:demo|foo", PageOrigin::Remote("https://evil.test/x"), "main", "").allowed);
    EXPECT_FALSE(checker.check("plugin:demo|foo", PageOrigin::Local(), "main", "").allowed);
}

TEST(PermissionData, MalformedDataIsRejected) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"not json", "{"},
        {"no groups", R"({"core": {"default": []}, "grant": {}})"},
        {"unknown default member",
         R"({"core":{"default":[]},"grant":{},"groups":{"a":{"commands":["x"],"default":["allow-y"]}}})"},
        {"duplicate command",
         R"({"core":{"default":[]},"grant":{},"groups":{"a":{"commands":["x","x"],"default":[]}}})"},
        {"bad command name", R"({"core":{"default":[]},"grant":{},"groups":{"a":{"commands":["X-1"],"default":[]}}})"},
        {"bad context",
         R"({"core":{"default":[]},"grant":{"context":"anywhere"},"groups":{"a":{"commands":["x"],"default":[]}}})"},
    };
    // Each text must fail while loading, with the module's own exception type; an error of the
    // JSON library passing through unchanged would fail the test.
    for (const auto& [name, text] : cases) {
        SCOPED_TRACE(name);
        EXPECT_THROW(load_permission_data(text), PermissionError);
    }
    // References that only fail when the core set is expanded.
    PermissionData dangling = load_permission_data(
        R"({"core":{"default":["core:nope:default"]},"grant":{"windows":["main"]},"groups":{"a":{"commands":["x"],"default":[]}}})");
    EXPECT_THROW(resolve_permissions(dangling.manifests, dangling.grant), PermissionError);
    // Loading has to let the unclosed bracket through, since an exception on this line would be
    // outside EXPECT_THROW. The pattern is refused only on resolving.
    PermissionData bad_glob = load_permission_data(
        R"({"core":{"default":["core:a:default"]},"grant":{"windows":["[main"]},"groups":{"a":{"commands":["x"],"default":["allow-x"]}}})");
    EXPECT_THROW(resolve_permissions(bad_glob.manifests, bad_glob.grant), PermissionError);
}

// A pattern must cover the whole label, and case and trailing spaces count. A star also stands for
// nothing ("win-*" fits "win-"), a question mark for exactly one character ("win-?" does not fit
// "win-22"). The label with a zero byte is built with its length of 6 to keep what follows the
// zero; a comparison that stopped there would take it for "main".
TEST(GlobPattern, MatchesWholeLabels) {
    const std::vector<std::tuple<std::string, std::string, bool>> cases = {
        {"main", "main", true},     {"main", "Main", false}, {"main", "main ", false},
        {"main", "", false},        {"win-*", "win-", true}, {"win-*", "win-2", true},
        {"win-?", "win-22", false}, {"[ab]x", "bx", true},   {"main", std::string("main\0x", 6), false},
    };
    for (const auto& [pattern, label, expected] : cases)
        EXPECT_EQ(GlobPattern::compile(pattern).matches(label), expected) << pattern << " vs " << label;
    EXPECT_THROW(GlobPattern::compile(""), PermissionError);
    // The C++ literal is an "a" and one backslash, an escape with nothing after it. Like the empty
    // pattern, it is refused when compiled, not treated as one that matches nothing.
    EXPECT_THROW(GlobPattern::compile("a\\"), PermissionError);
}

}  // namespace
}  // namespace orvane
