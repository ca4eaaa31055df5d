// JSON reading for the channel: command payloads and script messages.
#include <cstddef>

#include "shell/channel/channel_detail.h"

namespace orvane::channel_detail {

namespace {

constexpr std::size_t kMaxJsonDepth = 128;

// True when the JSON text nests arrays and objects deeper than `limit`.
bool json_too_deep(std::string_view text, std::size_t limit) {
    // Counts brackets that are open outside strings. With a limit of 1, "[[" reaches depth 2 and
    // returns true, while "[][]" never passes 1.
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
            // The depth > 0 test above keeps a stray closing bracket from wrapping the unsigned
            // counter; such text is left for the parser to refuse.
            --depth;
        }
    }
    return false;
}

}  // namespace

std::variant<Json, std::string> parse_json(std::string_view text) {
    // Depth is checked on the raw text before any Json value is built: 128 levels pass, 129 are
    // refused. Parser exceptions become the string alternative, so callers test the variant
    // instead of catching.
    if (json_too_deep(text, kMaxJsonDepth)) return std::string("JSON value nests too deeply");
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const Json::exception& e) {
        return std::string(e.what());
    }
}

namespace {

std::size_t skip_space(std::string_view text, std::size_t i) {
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r')) ++i;
    return i;
}

// The end (one past the closing quote) of the string that opens at `i`, or npos.
std::size_t skip_string(std::string_view text, std::size_t i) {
    for (++i; i < text.size(); ++i) {
        if (text[i] == '\\')
            ++i;
        else if (text[i] == '"')
            return i + 1;
    }
    return std::string_view::npos;
}

// The end of the value that starts at `i` (not checked beyond its brackets and
// strings), or npos.
std::size_t skip_value(std::string_view text, std::size_t i) {
    if (i >= text.size()) return std::string_view::npos;
    if (text[i] == '"') return skip_string(text, i);
    std::size_t depth = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            i = skip_string(text, i);
            if (i == std::string_view::npos) return i;
            // skip_string returns the place after the closing quote; stepping back one lets the
            // loop's ++i land exactly there.
            --i;
        } else if (c == '[' || c == '{') {
            ++depth;
        } else if (c == ']' || c == '}') {
            // A closing bracket at depth 0 belongs to the enclosing object, so it ends the value
            // without being consumed: in "1}" the value is "1".
            if (depth == 0) return i;
            if (--depth == 0) return i + 1;
        } else if (depth == 0 && (c == ',' || c == ' ' || c == '\t' || c == '\n' || c == '\r')) {
            return i;
        }
    }
    // Text that ends at depth 0 ends a bare value such as a number; an array or object still open
    // is unreadable.
    return depth == 0 ? i : std::string_view::npos;
}

}  // namespace

// Walks the members in order without building a Json value and stops at the first key that
// matches; what follows it is not looked at. For {"a":[1,2],"cmd":"x"} and the name cmd, it skips
// the array and returns Found with x. The result is a view into `text`, so it is valid only as
// long as that buffer is.
MemberScan scan_top_level_member(std::string_view text, std::string_view name) {
    std::size_t i = skip_space(text, 0);
    if (i >= text.size() || text[i] != '{') return {MemberScan::Unreadable, {}};
    i = skip_space(text, i + 1);
    if (i < text.size() && text[i] == '}') return {MemberScan::Missing, {}};
    while (i < text.size()) {
        const std::size_t key_end = text[i] == '"' ? skip_string(text, i) : std::string_view::npos;
        if (key_end == std::string_view::npos) return {MemberScan::Unreadable, {}};
        // Drops both quotes: for {"cmd":1}, i is 1 and key_end is 6, giving length 3. Escapes in
        // the key are not decoded, so an escaped spelling of `name` does not match.
        const std::string_view key = text.substr(i + 1, key_end - i - 2);
        i = skip_space(text, key_end);
        if (i >= text.size() || text[i] != ':') return {MemberScan::Unreadable, {}};
        i = skip_space(text, i + 1);
        const std::size_t value_end = skip_value(text, i);
        if (value_end == std::string_view::npos) return {MemberScan::Unreadable, {}};
        if (key == name) {
            const std::string_view value = text.substr(i, value_end - i);
            // The size test comes first because a member without a value, as in {"a":}, gives an
            // empty view, on which front() must not be called.
            if (value.size() < 2 || value.front() != '"') return {MemberScan::NotText, {}};
            const std::string_view inner = value.substr(1, value.size() - 2);
            // An escaped text is left to the full reader.
            if (inner.find('\\') != std::string_view::npos) return {MemberScan::Unreadable, {}};
            return {MemberScan::Found, inner};
        }
        i = skip_space(text, value_end);
        if (i < text.size() && text[i] == '}') return {MemberScan::Missing, {}};
        if (i >= text.size() || text[i] != ',') return {MemberScan::Unreadable, {}};
        i = skip_space(text, i + 1);
    }
    return {MemberScan::Unreadable, {}};
}

// Compact output on one line. Invalid UTF-8 is replaced with U+FFFD, where the default handler
// would throw.
std::string dump(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

}  // namespace orvane::channel_detail
