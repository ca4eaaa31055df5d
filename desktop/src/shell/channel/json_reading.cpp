// JSON reading for the channel: command payloads and script messages.
#include <cstddef>

#include "shell/channel/channel_detail.h"

namespace orvane::channel_detail {

namespace {

constexpr std::size_t kMaxJsonDepth = 128;

// True when the JSON text nests arrays and objects deeper than `limit`.
bool json_too_deep(std::string_view text, std::size_t limit) {
    std::size_t depth = 0;
    bool in_string = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (in_string) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                in_string = false;
        } else if (c == '"') {
            in_string = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit) return true;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return false;
}

}  // namespace

std::variant<Json, std::string> parse_json(std::string_view text) {
    if (json_too_deep(text, kMaxJsonDepth)) return std::string("JSON value nests too deeply");
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const Json::exception& e) {
        return std::string(e.what());
    }
}

std::string dump(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

}  // namespace orvane::channel_detail
