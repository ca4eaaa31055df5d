#pragma once
// Answers a request on the application URL scheme from the embedded asset table.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/assets/asset_table.h"
#include "shell/assets/http.h"

namespace orvane {

// The part of `url` after `origin`, before any "?" or "#"; empty for the bare origin
// and for URLs outside the origin.
std::string request_path_of(std::string_view url, std::string_view origin);

// Percent-decoded path without one trailing and one leading "/"; "index.html" when empty.
std::string lookup_path_of(std::string_view request_path);

struct ResolvedAsset {
    std::string found_path;  // asset path under which the file was found
    std::vector<std::uint8_t> bytes;
};

// Tries the path, then path + ".html", then path + "/index.html", then "index.html".
std::optional<ResolvedAsset> resolve_asset(const EmbeddedAssets& assets, std::string_view lookup_path);

// The size of the file that answer_asset_request() would serve, from the table alone
// (nothing is decompressed); 0 when none would be found.
std::size_t expected_answer_size(const EmbeddedAssets& assets, std::string_view url, std::string_view origin);

HttpResponse answer_asset_request(const EmbeddedAssets& assets, std::string_view url,
                                  std::string_view origin, const HeaderList& extra_headers = {});

}  // namespace orvane
