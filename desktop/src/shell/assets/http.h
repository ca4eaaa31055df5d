#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace orvane {

using HeaderList = std::vector<std::pair<std::string, std::string>>;

// One answer to a request on one of the application's URL schemes.
struct HttpResponse {
    int status = 200;
    std::string content_type;
    HeaderList headers;  // carries "Content-Type" as well, so that fetch() can read it
    std::vector<std::uint8_t> body;

    const std::string* header(std::string_view name) const;
};

}  // namespace orvane
