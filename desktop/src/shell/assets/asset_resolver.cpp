/*
 * Turns a URL into an answer from the embedded table: the origin and query are cut off, the path
 * is decoded, and a few candidate paths are tried in order. The size estimate walks the same
 * candidates without unpacking anything, so both lists have to change together.
 */
#include "shell/assets/asset_resolver.h"

#include "shell/assets/mime.h"
#include "shell/assets/url_path.h"

namespace orvane {

// Names are compared byte for byte, so case matters, and the first match wins. The pointer stays
// good only while the header list is unchanged.
const std::string* HttpResponse::header(std::string_view name) const {
    for (const auto& [key, value] : headers)
        if (key == name) return &value;
    return nullptr;
}

std::string request_path_of(std::string_view url, std::string_view origin) {
    url = url.substr(0, url.find_first_of("?#"));
    if (url.size() > origin.size() && url.starts_with(origin)) return std::string(url.substr(origin.size()));
    return {};
}

std::string lookup_path_of(std::string_view request_path) {
    // The trailing slash goes before decoding and the leading one after it: "/docs/" becomes
    // "docs", and "/" becomes empty and so "index.html".
    if (request_path.ends_with('/')) request_path.remove_suffix(1);
    std::string decoded = percent_decode_lossy(request_path);
    if (decoded.empty()) return "index.html";
    if (decoded.front() == '/') decoded.erase(0, 1);
    return decoded;
}

namespace {

std::string as_asset_path(std::string_view lookup_path) {
    if (lookup_path.starts_with('/')) return std::string(lookup_path);
    std::string path = "/";
    path += lookup_path;
    return path;
}

}  // namespace

std::optional<ResolvedAsset> resolve_asset(const EmbeddedAssets& assets, std::string_view lookup_path) {
    const std::string lookup(lookup_path);
    // For "settings" the last try is "index.html", so an unknown path normally gets the main page
    // with status 200. A file that fails to unpack counts as missing, and the next candidate is
    // tried.
    const std::string candidates[] = {lookup, lookup + ".html", lookup + "/index.html", "index.html"};
    for (const std::string& candidate : candidates) {
        std::string path = as_asset_path(candidate);
        if (auto bytes = assets.get(path)) return ResolvedAsset{std::move(path), std::move(*bytes)};
    }
    return std::nullopt;
}

std::size_t expected_answer_size(const EmbeddedAssets& assets, std::string_view url, std::string_view origin) {
    const std::string lookup = lookup_path_of(request_path_of(url, origin));
    const std::string candidates[] = {lookup, lookup + ".html", lookup + "/index.html", "index.html"};
    for (const std::string& candidate : candidates)
        if (const AssetEntry* entry = assets.assets.find(as_asset_path(candidate))) return entry->raw_size;
    return 0;
}

HttpResponse answer_asset_request(const EmbeddedAssets& assets, std::string_view url,
                                  std::string_view origin, const HeaderList& extra_headers) {
    const std::string lookup = lookup_path_of(request_path_of(url, origin));
    HttpResponse response;
    response.headers = extra_headers;
    response.headers.emplace_back("Access-Control-Allow-Origin", std::string(origin));
    if (auto found = resolve_asset(assets, lookup)) {
        response.status = 200;
        // The type is judged from the requested path, not from the candidate that matched.
        response.content_type = mime_for(found->bytes, lookup);
        response.body = std::move(found->bytes);
    } else {
        response.status = 500;
        response.content_type = "text/plain";
        const std::string text = "asset not found: " + lookup;
        response.body.assign(text.begin(), text.end());
    }
    response.headers.emplace_back("Content-Type", response.content_type);
    return response;
}

}  // namespace orvane
