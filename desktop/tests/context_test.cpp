/*
 * Checks how build_context turns configuration text, package text and raw icon pixels into an
 * AppContext. One group of tests pins the values that come from the built-in data, and another
 * copies that data, spoils one part and expects a FatalError. The version parser is also tested
 * directly, since a malformed package version has to stop the build in the same way.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "context/context.h"
#include "shell/app/fatal.h"

namespace orvane {
namespace {

// Reads in binary mode so that the bytes arrive unchanged. A file that cannot be opened is
// reported with its path, but the function still returns, with an empty string.
std::string read_text(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in) << path;
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(Context, BuiltFromTheBuiltInData) {
    const AppContext ctx = build_context(EmbeddedAssets{});
    const AppConfig& c = ctx.config;
    EXPECT_EQ(c.product_name, "Orvane PDF");
    EXPECT_EQ(c.version, "1.0.3");
    EXPECT_EQ(c.identifier, "dev.orvane.pdf");
    // Asserted, because the next line takes a reference to the first window.
    ASSERT_EQ(c.windows.size(), 1u);
    const WindowConfig& w = c.windows[0];
    EXPECT_EQ(w.label, "main");
    EXPECT_TRUE(w.create);
    EXPECT_EQ(w.url, "index.html");
    EXPECT_EQ(w.title, "Orvane PDF");
    EXPECT_EQ(w.width, 1280);
    EXPECT_EQ(w.height, 800);
    EXPECT_EQ(w.min_width, 900);
    EXPECT_EQ(w.min_height, 600);
    // The flags are combined, so one wrong value fails the line without telling which one it was.
    // The same holds for the two lines below.
    EXPECT_FALSE(w.max_width || w.max_height || w.x || w.y);
    EXPECT_FALSE(w.center || w.fullscreen || w.maximized || w.drag_drop_enabled || w.zoom_hotkeys_enabled);
    EXPECT_TRUE(w.resizable && w.maximizable && w.minimizable && w.closable && w.visible && w.focus && w.decorations);
    EXPECT_EQ(w.options.size(), 63u);  // every window option is stored
    EXPECT_FALSE(c.security.csp || c.security.dev_csp || c.security.freeze_prototype);
    EXPECT_TRUE(c.security.extra_headers.empty());
    EXPECT_FALSE(c.global_page_api);
    EXPECT_EQ(c.build.frontend_directory, "../out");
    EXPECT_EQ(c.bundle.icons, (std::vector<std::string>{"icons/32x32.png", "icons/128x128.png",
                                                         "icons/128x128@2x.png", "icons/icon.icns", "icons/icon.ico"}));
    EXPECT_TRUE(c.plugins.is_object() && c.plugins.empty());

    EXPECT_EQ(ctx.package_info.name, "Orvane PDF");
    EXPECT_EQ(ctx.package_info.name, w.title);
    // The version text is parsed into numbers, and the empty strings say that it has no
    // pre-release and no build part.
    EXPECT_EQ(ctx.package_info.version, (SemVer{1, 0, 3, "", ""}));
    EXPECT_EQ(ctx.package_info.authors, "Orvane");
    EXPECT_EQ(ctx.package_info.description, "Orvane PDF Desktop Application");
    EXPECT_EQ(ctx.package_info.package_name, "orvane-pdf");

    EXPECT_FALSE(ctx.app_icon.has_value());
    // Asserted, because the checks below read through the optional.
    ASSERT_TRUE(ctx.default_window_icon.has_value());
    // 32 x 32 pixels with 4 bytes each make 4096 bytes.
    EXPECT_EQ(ctx.default_window_icon->rgba.size(), 4096u);
    EXPECT_EQ(ctx.default_window_icon->width, 32);
    EXPECT_FALSE(ctx.plugin_scripts.has_value());
    ASSERT_NE(ctx.assets, nullptr);
}

TEST(Context, TwoBuildsAreEqual) {
    const AppContext a = build_context(EmbeddedAssets{}), b = build_context(EmbeddedAssets{});
    EXPECT_EQ(a.config.windows[0].options, b.config.windows[0].options);
    EXPECT_EQ(a.config.build.settings, b.config.build.settings);
    EXPECT_EQ(a.package_info.version, b.package_info.version);
    EXPECT_EQ(a.default_window_icon->rgba.data(), b.default_window_icon->rgba.data());  // one constant, not copied
}

TEST(Context, WindowIconIsThe32PixelBundleIcon) {
    // The raw pixels come from icons/32x32.png; the transparent surround must survive.
    const auto icon = build_context(EmbeddedAssets{}).default_window_icon->rgba;
    std::size_t transparent = 0;
    // Starts at byte 3 and steps by 4 to visit just the alpha value of each RGBA pixel; 0 means
    // fully transparent. The icon has 4096 / 4 = 1024 pixels, so the two bounds below ask for some
    // transparent pixels but not a blank image.
    for (std::size_t i = 3; i < icon.size(); i += 4) transparent += icon[i] == 0;
    EXPECT_GT(transparent, 0u);
    EXPECT_LT(transparent, 1024u);
}

TEST(Context, BrokenDevelopmentAddressStopsTheBuilder) {
    ContextData data = builtin_context_data();
    const std::string broken = read_text(ORVANE_BROKEN_CONFIG);
    data.config_json = broken;
    // Written as try and catch, not as EXPECT_THROW, because the message is checked as well. FAIL
    // covers a build that wrongly succeeds.
    try {
        build_context(EmbeddedAssets{}, data);
        FAIL() << "expected a failure";
    } catch (const FatalError& e) {
        // The address opens a bracket for an IPv6 host and never closes it, and the error must
        // quote the address so that the user can find it.
        EXPECT_NE(std::string(e.what()).find("invalid development address \"http://[::1/pdf\""), std::string::npos) << e.what();
    }
}

TEST(Context, BadDataIsRejected) {
    const ContextData good = builtin_context_data();
    const std::string config(good.config_json);
    // Each row spoils one thing: a configuration without its fields, text that is not JSON, a
    // version with two numbers, and an icon one byte short of 4096.
    const struct { std::string config, package; std::size_t icon_bytes; } cases[] = {
        {"{}", std::string(good.package_json), 4096},
        {"not json", std::string(good.package_json), 4096},
        {config, "{\"name\": \"Orvane PDF\", \"version\": \"1.0\"}", 4096},
        {config, std::string(good.package_json), 4095},
    };
    for (const auto& c : cases) {
        // Starting from a fresh copy of the good data keeps one row's damage out of the next.
        ContextData data = good;
        data.config_json = c.config;
        data.package_json = c.package;
        data.window_icon_rgba = good.window_icon_rgba.first(c.icon_bytes);
        EXPECT_THROW(build_context(EmbeddedAssets{}, data), FatalError) << c.config.substr(0, 20) << " / " << c.package;
    }
}

TEST(SemVer, ParsesAndRejects) {
    EXPECT_EQ(parse_semver("1.0.3"), (SemVer{1, 0, 3, "", ""}));
    // The text after the hyphen is the pre-release and the text after the plus sign is the build,
    // each without its separator.
    EXPECT_EQ(parse_semver("10.20.30-rc.1+build.5"), (SemVer{10, 20, 30, "rc.1", "build.5"}));
    // Rejected are missing, empty or extra number parts, a leading zero as in 01, letters or a
    // sign in a number, and a hyphen or plus sign with nothing after it. An empty piece between
    // two dots of the pre-release is refused too.
    for (std::string_view bad : {"", "1", "1.0", "1.0.", "1..3", "01.0.3", "1.0.3-", "1.0.3+", "a.b.c", "1.0.3.4",
                                 "1.0.-3", "1.0.3-rc..1"})
        EXPECT_THROW(parse_semver(bad), FatalError) << bad;
}

}  // namespace
}  // namespace orvane
