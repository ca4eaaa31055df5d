// Reading a page command from either transport: a POST request on the "ipc" scheme
// or the JSON text of a script message.
#include <glib.h>

#include "shell/assets/url_path.h"
#include "shell/channel/channel.h"
#include "shell/channel/channel_detail.h"

namespace orvane {

using channel_detail::parse_json;
using channel_detail::read_scheme_headers;

namespace {

// Path part of a request URL ("ipc://localhost/<path>?..."), without its leading "/".
std::string url_path(std::string_view url) {
    // Skips the scheme, then the host up to the first slash, then cuts at a query or fragment:
    // "localhost/get?x=1" gives "get". Without a slash the result is empty. Percent escapes are
    // still in place.
    auto scheme_end = url.find("://");
    std::string_view rest = scheme_end == std::string_view::npos ? url : url.substr(scheme_end + 3);
    auto slash = rest.find('/');
    if (slash == std::string_view::npos) return {};
    rest = rest.substr(slash + 1);
    auto end = rest.find_first_of("?#");
    return std::string(rest.substr(0, end));
}

std::string header_text(std::string_view header, std::string_view fault) {
    return std::string(header) + " header " + std::string(fault);
}

// Reads a required id header (callback or error).
std::variant<std::uint32_t, std::string> id_header(const HeaderList& headers, std::string_view name) {
    // Distinguishes three faults in turn: absent, not visible text, and not a number that fits 32
    // bits. The string alternative is the finished error message.
    auto value = find_header(headers, name);
    if (!value) return header_text(name, "is missing");
    if (!is_visible_text(*value)) return header_text(name, "value must be a string");
    auto id = parse_u32(*value);
    if (!id) return header_text(name, "value must be a numeric string");
    return *id;
}

}  // namespace

namespace channel_detail {

std::optional<ParsedUrl> parse_url(std::string_view text) {
    // c_str() would end at an embedded NUL, and only the part before it would be checked, so such
    // text is refused first.
    if (text.find('\0') != std::string_view::npos) return std::nullopt;
    std::string copy(text);
    GUri* uri = g_uri_parse(copy.c_str(), G_URI_FLAGS_ENCODED, nullptr);
    if (!uri) return std::nullopt;
    ParsedUrl parsed;
    // The strings returned by GLib belong to `uri`, so they are copied in lower case before the
    // unref below.
    parsed.scheme = lower(g_uri_get_scheme(uri));
    // A URI may have no host; the pointer is then null and parsed.host keeps its initial value.
    if (const char* host = g_uri_get_host(uri)) parsed.host = lower(host);
    g_uri_unref(uri);
    return parsed;
}

// Everything of a scheme request but its payload; the content type goes to `content_type`.
std::variant<PageRequest, std::string> read_scheme_headers(const IpcRequest& request, std::string& content_type) {
    // The first fault found ends the reading and is returned as text, so the order of the checks
    // decides which message is reported. request.body is not touched, so the outcome is the same
    // before the body has arrived.
    PageRequest page;
    // The path is cut out before decoding, so an escaped "?" or "/" becomes part of the command
    // name instead of ending it: "a%3Fb" gives "a?b".
    page.cmd = percent_decode_lossy(url_path(request.url));

    // Stands when the header is absent or is not visible text. A visible value that yields no
    // media type is refused instead.
    content_type = "application/octet-stream";
    if (auto value = find_header(request.headers, "Content-Type"); value && is_visible_text(*value)) {
        auto essence = media_type_essence(*value);
        if (!essence) return std::string("unknown content type");
        content_type = *essence;
    }

    auto key = find_header(request.headers, kInvokeKeyHeader);
    if (!key) return header_text(kInvokeKeyHeader, "is missing");
    if (!is_visible_text(*key)) return header_text(kInvokeKeyHeader, "value must be a string");
    page.invoke_key = std::string(*key);

    auto origin = find_header(request.headers, "Origin");
    if (!origin) return std::string("missing Origin header");
    if (!is_visible_text(*origin)) return std::string("Origin header value must be a string");
    // Parsed only to check that it is a URL; the text is stored as it was sent.
    if (!parse_url(*origin)) return std::string("Origin header is not a valid URL");
    page.origin_url = std::string(*origin);

    auto callback = id_header(request.headers, kCallbackHeader);
    if (auto* text = std::get_if<std::string>(&callback)) return *text;
    page.callback = std::get<std::uint32_t>(callback);
    auto error = id_header(request.headers, kErrorHeader);
    if (auto* text = std::get_if<std::string>(&error)) return *text;
    page.error = std::get<std::uint32_t>(error);
    // Checked last, so a missing key, origin or id is reported ahead of an unsupported content
    // type.
    if (content_type != "application/octet-stream" && content_type != "application/json")
        return "content type " + content_type + " is not implemented";
    return page;
}

}  // namespace channel_detail

// Reads the headers again, even if they were screened earlier, and then adds the payload. An
// octet-stream body is copied as bytes; a JSON body is parsed, with an empty one standing for {}.
std::variant<PageRequest, std::string> read_scheme_request(const IpcRequest& request) {
    std::string content_type;
    auto read = read_scheme_headers(request, content_type);
    if (std::holds_alternative<std::string>(read)) return read;
    PageRequest page = std::move(std::get<PageRequest>(read));
    if (content_type == "application/octet-stream") {
        page.payload = request.body;
    } else if (content_type == "application/json") {
        if (request.body.empty()) {
            page.payload = Json::object();
        } else {
            // A view of the body's bytes without a copy, so request.body must stay unchanged until
            // the parse is done.
            std::string_view text(reinterpret_cast<const char*>(request.body.data()), request.body.size());
            auto parsed = parse_json(text);
            if (auto* message = std::get_if<std::string>(&parsed)) return *message;
            page.payload = std::move(std::get<Json>(parsed));
        }
    }
    page.headers = request.headers;
    return page;
}

// --- Script messages ----------------------------------------------------------

std::variant<PageRequest, std::string> read_script_message(std::string_view text, std::string frame_url) {
    // Unlike the scheme transport, everything but the origin comes from one JSON text. Members are
    // checked in a fixed order, the first fault is returned as text, and members not looked up
    // here are ignored.
    auto parsed = parse_json(text);
    if (auto* message = std::get_if<std::string>(&parsed)) return *message;
    Json& msg = std::get<Json>(parsed);
    if (!msg.is_object()) return std::string("script message must be a JSON object");

    PageRequest page;
    auto cmd = msg.find("cmd");
    if (cmd == msg.end() || !cmd->is_string()) return std::string("script message needs a text member \"cmd\"");
    page.cmd = cmd->get<std::string>();
    // Both ids follow one rule. Negative numbers and fractions are not unsigned and are refused,
    // even 1.0. The range is tested at 64 bits before the cast: 4294967295 passes, while
    // 4294967296 is refused instead of turning into 0.
    for (auto [member, target] : {std::pair<const char*, std::uint32_t*>{"callback", &page.callback},
                                  std::pair<const char*, std::uint32_t*>{"error", &page.error}}) {
        auto it = msg.find(member);
        if (it == msg.end() || !it->is_number_unsigned() || it->get<std::uint64_t>() > 0xFFFFFFFFull)
            return "script message member \"" + std::string(member) + "\" must be an unsigned 32-bit number";
        *target = static_cast<std::uint32_t>(it->get<std::uint64_t>());
    }
    auto key = msg.find(std::string(kInvokeKeyMember));
    if (key == msg.end() || !key->is_string())
        return "script message member \"" + std::string(kInvokeKeyMember) + "\" must be a text";
    page.invoke_key = key->get<std::string>();
    auto payload = msg.find("payload");
    // An absent payload becomes {}, but an explicit null stays null. Moving it out avoids copying
    // a large value and empties only that member, so the lookups in `msg` below still work.
    page.payload = (payload == msg.end()) ? Json::object() : std::move(*payload);
    auto options = msg.find("options");
    // A null is treated like an absent member, both for options and for the headers inside it; any
    // other type that is not an object is an error.
    if (options != msg.end() && !options->is_null()) {
        if (!options->is_object()) return std::string("script message member \"options\" must be an object");
        auto headers = options->find("headers");
        if (headers != options->end() && !headers->is_null()) {
            if (!headers->is_object()) return std::string("command headers must be an object of texts");
            for (const auto& [name, value] : headers->items()) {
                // One value that is not text refuses the whole command, including headers already
                // stored in `page`.
                if (!value.is_string()) return std::string("command headers must be an object of texts");
                set_header(page.headers, name, value.get<std::string>());
            }
        }
    }
    // The origin is the caller's frame_url, not a member of the message, so the text cannot choose
    // it.
    page.origin_url = std::move(frame_url);
    return page;
}

}  // namespace orvane
