// Header rules of the channel: lookup and replacement by name, media types, numeric
// ids, the declared body length and the invoke-key comparison.
#include <algorithm>

#include "shell/channel/channel.h"
#include "shell/channel/channel_detail.h"

namespace orvane {

namespace {

// Touches only A to Z and ignores the locale, unlike std::tolower, so bytes outside ASCII compare
// as they are.
char ascii_lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool iequals(std::string_view a, std::string_view b) {
    // The sizes must be compared first, because std::equal is given no end for b and would read
    // past a shorter one.
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return ascii_lower(x) == ascii_lower(y); });
}

// The characters HTTP allows in a token. Separators such as '/', ';', '=' and the space are not
// among them, and the media type parser relies on that to find where a name ends.
bool is_tchar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
}

// Removes spaces and tabs only; a stray line break stays and makes a later token check fail.
std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

bool is_token(std::string_view s) { return !s.empty() && std::all_of(s.begin(), s.end(), is_tchar); }

}  // namespace

namespace channel_detail {

std::string lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), ascii_lower);
    return out;
}

// Returns the lower-cased "type/subtype" of a media type, or nothing when it does not parse.
std::optional<std::string> media_type_essence(std::string_view value) {
    std::string_view s = trim(value);
    // From here i points at the first ';' or at the end. The parameters are checked but not
    // returned: Text/HTML; charset="a;b" gives "text/html", while a malformed parameter makes the
    // whole value fail.
    std::size_t i = std::min(s.find(';'), s.size());
    std::string_view essence = trim(s.substr(0, i));
    auto slash = essence.find('/');
    // The subtype is all that follows the first slash, so "a/b/c" fails because '/' is no token
    // character, and "a/" fails because a token is not empty.
    if (slash == std::string_view::npos || !is_token(essence.substr(0, slash)) || !is_token(essence.substr(slash + 1)))
        return std::nullopt;
    auto skip_space = [&] {
        while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
    };
    while (i < s.size()) {  // s[i] == ';'
        ++i;
        skip_space();
        if (i == s.size()) break;  // a trailing ";" is tolerated
        std::size_t name_start = i;
        while (i < s.size() && is_tchar(s[i])) ++i;
        // No space may stand before the '=', so "a/b; x =1" is refused, as is a name without a
        // value.
        if (i == name_start || i >= s.size() || s[i] != '=') return std::nullopt;
        ++i;
        if (i < s.size() && s[i] == '"') {
            // Inside quotes a ';' is plain text, and a backslash skips the next character so that
            // an escaped quote does not end the value.
            for (++i; i < s.size() && s[i] != '"'; ++i)
                if (s[i] == '\\') ++i;
            // The test is >= because a backslash as the last character carries i one past the end.
            if (i >= s.size()) return std::nullopt;
            ++i;
        } else {
            std::size_t value_start = i;
            while (i < s.size() && is_tchar(s[i])) ++i;
            // An unquoted value may not be empty, though a quoted one may.
            if (i == value_start) return std::nullopt;
        }
        skip_space();
        // Keeps the loop's rule that each round starts on a ';'.
        if (i < s.size() && s[i] != ';') return std::nullopt;
    }
    return lower(essence);
}

// The Content-Length header when it is present and a plain decimal number.
std::optional<std::uint64_t> content_length(const HeaderList& headers) {
    const std::string* value = find_header(headers, "Content-Length");
    // Nineteen digits are at most 9999999999999999999, which fits in 64 bits, so the loop below
    // needs no overflow check.
    if (!value || value->empty() || value->size() > 19) return std::nullopt;
    std::uint64_t n = 0;
    for (char c : *value) {
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + static_cast<std::uint64_t>(c - '0');
    }
    return n;
}

}  // namespace channel_detail

using channel_detail::lower;

// The first match wins when a name is repeated. The pointer leads into the list and must not be
// used after the list changes.
const std::string* find_header(const HeaderList& headers, std::string_view name) {
    for (const auto& item : headers)
        if (iequals(item.first, name)) return &item.second;
    return nullptr;
}

// Replaces the value of the first match, the same entry find_header returns, and keeps the name's
// existing spelling; later duplicates stay untouched.
void set_header(HeaderList& headers, std::string name, std::string value) {
    for (auto& item : headers) {
        if (iequals(item.first, name)) {
            item.second = std::move(value);
            return;
        }
    }
    headers.emplace_back(std::move(name), std::move(value));
}

std::optional<std::uint32_t> parse_u32(std::string_view text) {
    // A single leading plus is accepted, so "+7" gives 7, but "+" and "++7" give nothing.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    std::uint64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
        // Checking after each digit keeps value below 2^32 before the next multiplication, so even
        // a very long text cannot overflow the 64 bits.
        if (value > 0xFFFFFFFFull) return std::nullopt;
    }
    return static_cast<std::uint32_t>(value);
}

// Accepts printable ASCII and the tab; bytes above 126 are refused, and an empty text passes.
bool is_visible_text(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) {
        auto u = static_cast<unsigned char>(c);
        return (u >= 32 && u <= 126) || u == '\t';
    });
}

bool keys_equal(std::string_view expected, std::string_view given) {
    // Walks the whole expected key whatever the given one holds, so the time
    // taken tells nothing about how much of it matched.
    unsigned diff = expected.size() != given.size() ? 1u : 0u;
    const std::size_t given_size = given.size();
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // The index wraps around so that a short key is never read past its end. With "abab"
        // expected and "ab" given each byte matches, and only the size difference already in diff
        // makes the result false.
        unsigned char g = static_cast<unsigned char>(given_size ? given[i % given_size] : 0);
        diff |= static_cast<unsigned char>(expected[i]) ^ g;
    }
    return diff == 0;
}

}  // namespace orvane
