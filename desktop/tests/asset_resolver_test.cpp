/*
 * Checks how a request URL becomes an asset answer, from the path rules through the fall-back
 * files to the content type. The end-to-end tests compare the answer with files read from the
 * fixture site on disk, while the path and type rules are also tested alone through small tables.
 * One test damages the start page to reach the error answer that appears when the last fall-back
 * fails too.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "shell/assets/asset_resolver.h"
#include "shell/assets/asset_scheme.h"
#include "shell/assets/mime.h"
#include "tools/packer_core.h"

namespace orvane {
// Declared outside the unnamed namespace so that it refers to the definition linked into the test
// binary, not to a function local to this source.
EmbeddedAssets fixture_assets();
namespace {

// Reads in binary mode so the comparison is byte for byte. A file that cannot be opened is
// reported with its path and the test carries on with no bytes.
std::vector<std::uint8_t> fixture_file(const std::string& path) {
    std::ifstream in(std::string(ORVANE_FIXTURE_SITE) + path, std::ios::binary);
    EXPECT_TRUE(in) << path;
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string text(const std::vector<std::uint8_t>& b) { return {b.begin(), b.end()}; }

struct Case {
    std::string url;
    std::string content_type;
    std::string served;  // fixture file whose bytes make the body
};

// Each row follows one URL through the whole resolver. "/404" shows the order of the fall-backs:
// both "/404.html" and "/404/index.html" exist, and the first is served. For "/en%2F" the trailing
// slash is dropped before decoding, so the lookup keeps "en/", matches no file and ends at the
// start page.
TEST(AssetResolver, RequestUrlsToAnswers) {
    const EmbeddedAssets assets = fixture_assets();
    const std::string o = app_origin();
    const Case cases[] = {
        {o, "text/html", "/index.html"},  // bare origin
        {o + "/", "text/html", "/index.html"},
        {o + "/index.html", "text/html", "/index.html"},
        {o + "/en", "text/html", "/en/index.html"},  // second fall-back
        {o + "/en/", "text/html", "/en/index.html"},
        {o + "/404", "text/html", "/404.html"},  // first fall-back
        {o + "/404/index.html", "text/html", "/404/index.html"},
        {o + "/index.txt?_rsc=1", "text/plain", "/index.txt"},
        {o + "/index.txt#part", "text/plain", "/index.txt"},
        {o + "/index.txt?a=1#b/c", "text/plain", "/index.txt"},
        {o + "/with%20space.txt", "text/plain", "/with space.txt"},
        {o + "/en%2F", "text/html", "/index.html"},  // decoded slash is not the dropped one
        {o + "/en//", "text/html", "/index.html"},
        {o + "//", "text/html", "/index.html"},
        {"orvane://elsewhere/en/", "text/html", "/index.html"},  // another host
        {o + "/images/logo.svg", "image/svg+xml", "/images/logo.svg"},
        {o + "/missing.svg", "image/svg+xml", "/index.html"},  // start page, labelled by the path
        {o + "/missing.js", "text/html", "/index.html"},      // start page, sniffed
        {o + "/looks-like-html.txt", "text/html", "/looks-like-html.txt"},
        {o + "/_next/static/chunks/main.js", "text/javascript", "/_next/static/chunks/main.js"},
        {o + "/worker.mjs", "text/javascript", "/worker.mjs"},
        {o + "/_next/static/chunks/style.css", "text/css", "/_next/static/chunks/style.css"},
        {o + "/sitemap.xml", "text/xml", "/sitemap.xml"},
        {o + "/images/dot.png", "image/png", "/images/dot.png"},
        {o + "/LICENSE", "text/html", "/LICENSE"},
        {o + "/%E0%A4", "text/html", "/index.html"},  // invalid UTF-8 after decoding
    };
    for (const Case& c : cases) {
        // Names the URL in each failure message, since the checks below are the same for every
        // row.
        SCOPED_TRACE(c.url);
        const HttpResponse r = answer_asset_request(assets, c.url, o);
        EXPECT_EQ(r.status, 200);
        EXPECT_EQ(r.content_type, c.content_type);
        EXPECT_EQ(text(r.body), text(fixture_file(c.served)));
        // Asserted rather than expected, because the next line dereferences the pointer.
        ASSERT_NE(r.header("Content-Type"), nullptr);
        EXPECT_EQ(*r.header("Content-Type"), c.content_type);
        ASSERT_NE(r.header("Access-Control-Allow-Origin"), nullptr);
        EXPECT_EQ(*r.header("Access-Control-Allow-Origin"), o);
    }
}

// The order of steps matters here: one trailing slash is dropped, then an empty path becomes
// "index.html", then one leading slash is removed and the escapes are decoded. "//" therefore
// becomes "/" and then an empty string, after the replacement has had its chance. Broken escapes
// such as "%zz" stay as they are, and invalid UTF-8 turns into U+FFFD.
TEST(AssetResolver, LookupPathRules) {
    const struct { std::string_view request, lookup; } cases[] = {
        {"", "index.html"},
        {"/", "index.html"},
        {"//", ""},  // one slash dropped, one leading removed: empty but not replaced
        {"/en/", "en"},
        {"/en//", "en/"},
        {"/a%20b", "a b"},
        {"/a%2Fb", "a/b"},
        {"/a%2F", "a/"},
        {"/a%zz", "a%zz"},
        {"/a%", "a%"},
        {"/%C3%A9", "\xC3\xA9"},
        {"/x%FFy", "x\xEF\xBF\xBDy"},
        {"/%E0%A4", "\xEF\xBF\xBD"},
    };
    for (const auto& c : cases) EXPECT_EQ(lookup_path_of(c.request), c.lookup) << c.request;
    // The query and fragment are cut off, and a URL outside the origin gives the same empty path
    // as the bare origin. That is why another host ends at the start page.
    EXPECT_EQ(request_path_of("orvane://localhost/a?b#c", "orvane://localhost"), "/a");
    EXPECT_EQ(request_path_of("orvane://localhost", "orvane://localhost"), "");
    EXPECT_EQ(request_path_of("orvane://other/a", "orvane://localhost"), "");
}

// With no start page to fall back on, the answer is a 500 whose text names the decoded lookup
// path, as "/a%20b" shows with "a b". The allow-origin header is still expected on it.
TEST(AssetResolver, MissingStartPageGives500) {
    packer::PackedTable table = packer::pack({{"/en/index.html", {'<', 'p', '>'}}, {"/index.html", {'x'}}}, 5);
    // Damage the start page's stream: it must count as missing.
    for (std::size_t s = 0; s < table.paths.size(); ++s)
        if (table.paths[s] == "/index.html") table.data[s] = {1, 2, 3};
    const EmbeddedAssets assets = table.view();
    const std::string o = app_origin();
    const struct { std::string url, body; } cases[] = {
        {o, "asset not found: index.html"},
        {o + "/nothing/here", "asset not found: nothing/here"},
        {o + "/a%20b", "asset not found: a b"},
    };
    for (const auto& c : cases) {
        const HttpResponse r = answer_asset_request(assets, c.url, o);
        EXPECT_EQ(r.status, 500) << c.url;
        EXPECT_EQ(r.content_type, "text/plain");
        EXPECT_EQ(text(r.body), c.body);
        ASSERT_NE(r.header("Access-Control-Allow-Origin"), nullptr);
        EXPECT_EQ(*r.header("Access-Control-Allow-Origin"), o);
    }
    // "/en/" resolves to its own intact file, so the damaged start page does not affect it.
    EXPECT_EQ(answer_asset_request(assets, o + "/en/", o).status, 200);
}

// The rows fix which source wins. The HTML bytes named "page.svg" are SVG by the path, the HTML in
// "a.txt" is recognised by its content, and "LICENSE" with nothing to go by becomes text/html.
TEST(MimeRule, SniffThenExtensionTable) {
    // Samples that contain NUL bytes pass an explicit length, since a view made from a plain
    // literal would stop at the first NUL.
    const auto b = [](std::string_view s) { return std::vector<std::uint8_t>(s.begin(), s.end()); };
    const struct { std::vector<std::uint8_t> bytes; std::string_view path, type; } cases[] = {
        {b("<!DOCTYPE html><html>"), "page.svg", "image/svg+xml"},
        {b("\x89PNG\r\n\x1a\n...."), "x.bin", "image/png"},
        {b(std::string_view("RIFF\x10\0\0\0WEBPVP8 ", 16)), "s.webp", "image/webp"},
        {b(std::string_view("\0\0\1\0\1\0", 6)), "favicon.ico", "image/vnd.microsoft.icon"},
        {b("wOF2...."), "f.woff2", "application/font-woff"},
        {b(std::string_view("\0\1\0\0\0\x10", 6)), "f.ttf", "application/font-sfnt"},
        {b("<?xml version=\"1.0\"?>"), "sitemap.xml", "text/xml"},
        {b("  <html lang=en>"), "a.txt", "text/html"},
        {b("plain words"), "a.txt", "text/plain"},
        {b("{}"), "a.json", "application/json"},
        {b("{}"), "a.jsonld", "application/ld+json"},
        {b("x"), "a.less", "text/css"},
        {b("x"), "a.csv", "text/csv"},
        {b("x"), "a.rtf", "application/rtf"},
        {b("x"), "a.mp4", "video/mp4"},
        {b("x"), "a.JS", "text/html"},  // extensions compare case-sensitively
        {b("\x80\x01pfb"), "f.pfb", "text/html"},
        {b("x"), "LICENSE", "text/html"},
        {b("<htmlx"), "a.txt", "text/plain"},  // not a tag
    };
    for (const auto& c : cases) EXPECT_EQ(mime_for(c.bytes, c.path), c.type) << c.path;
}

}  // namespace
}  // namespace orvane
