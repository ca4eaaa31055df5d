#pragma once
// Pieces shared by the sources of the page-command channel (request reading,
// header rules, JSON reading, replies, dispatch); not used outside the channel.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "shell/channel/channel.h"

namespace orvane::channel_detail {

// ASCII lower case; other bytes are kept.
std::string lower(std::string_view s);

struct ParsedUrl {
    std::string scheme;  // lower case
    std::string host;    // lower case; empty when the URL has none
};
// Nothing when the text is not a URL.
std::optional<ParsedUrl> parse_url(std::string_view text);

// Returns the lower-cased "type/subtype" of a media type, or nothing when it does not parse.
std::optional<std::string> media_type_essence(std::string_view value);

// The Content-Length header when it is present and a plain decimal number.
std::optional<std::uint64_t> content_length(const HeaderList& headers);

// A JSON value, or the reader's message; too deep a nesting is refused before parsing.
std::variant<Json, std::string> parse_json(std::string_view text);

// A member of a JSON object text, found without parsing the text: `Found` with the
// raw text of a string value that holds no escapes, `NotText` when the value is of
// another kind, `Missing` when the object has no such member. `Unreadable` when the
// scan cannot tell (not an object, broken structure, an escaped value): only the full
// reader can.
struct MemberScan {
    enum Outcome { Found, NotText, Missing, Unreadable } outcome;
    std::string_view text;
};
MemberScan scan_top_level_member(std::string_view text, std::string_view name);

// JSON text; invalid UTF-8 in strings is replaced.
std::string dump(const Json& value);

// Everything of a scheme request but its payload; the content type goes to `content_type`.
std::variant<PageRequest, std::string> read_scheme_headers(const IpcRequest& request, std::string& content_type);

// Lets the page read the answer and its result header from any origin.
void add_cors(HttpResponse& response);

}  // namespace orvane::channel_detail
