// libFuzzer target for the application URL scheme's path handling: request path,
// lookup path (percent decoding, lossy UTF-8) and the fall-backs of the resolver
// over a small table packed in memory.
//
// Input: the request URL's text after the origin (any bytes).
#include <glib.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "shell/assets/asset_resolver.h"
#include "shell/assets/url_path.h"
#include "tools/packer_core.h"

using namespace orvane;

namespace {

constexpr std::string_view kOrigin = "orvane://localhost";

const EmbeddedAssets& table() {
    static const auto* packed = [] {
        std::vector<packer::SourceFile> files;
        for (const char* path : {"/index.html", "/en/index.html", "/404.html", "/a b.txt", "/_next/x.js",
                                 "/\xc3\xa9/index.html"}) {
            std::string text = std::string("<!doctype html><p>") + path;
            files.push_back({path, {text.begin(), text.end()}});
        }
        return new packer::PackedTable(packer::pack(files, 1));
    }();
    static const EmbeddedAssets assets = packed->view();
    return assets;
}

void check(bool ok) {
    if (!ok) __builtin_trap();
}

// GLib counts a NUL byte as invalid; it is valid UTF-8 here.
bool valid_utf8(std::string s) {
    std::replace(s.begin(), s.end(), '\0', ' ');
    return g_utf8_validate(s.data(), static_cast<gssize>(s.size()), nullptr);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::string url = std::string(kOrigin) + std::string(input);

    const std::string request_path = request_path_of(url, kOrigin);
    // The origin is cut off and the query or fragment never takes part.
    check(request_path == input.substr(0, input.find_first_of("?#")));

    const std::string lookup = lookup_path_of(request_path);
    check(valid_utf8(lookup));
    check(valid_utf8(utf8_lossy(input)));
    check(valid_utf8(percent_decode_lossy(input)));

    // The start page is always the last fall-back, so every request is answered.
    auto resolved = resolve_asset(table(), lookup);
    check(resolved.has_value());
    const HttpResponse response = answer_asset_request(table(), url, kOrigin);
    check(response.status == 200 && !response.content_type.empty());
    check(response.header("Access-Control-Allow-Origin") != nullptr);
    return 0;
}
