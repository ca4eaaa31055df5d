#include "shell/channel/channel.h"

#include <glib.h>

#include <algorithm>
#include <cstdio>
#include <exception>

#include "shell/assets/url_path.h"

namespace orvane {

namespace {

constexpr std::size_t kMaxJsonDepth = 128;
constexpr std::size_t kParseIntoLiteralAbove = 10 * 1024;
constexpr std::size_t kMaxLiteralLength = 1073741821;

char ascii_lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool iequals(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return ascii_lower(x) == ascii_lower(y); });
}

std::string lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), ascii_lower);
    return out;
}

struct ParsedUrl {
    std::string scheme;
    std::string host;
};

std::optional<ParsedUrl> parse_url(std::string_view text) {
    if (text.find('\0') != std::string_view::npos) return std::nullopt;
    std::string copy(text);
    GUri* uri = g_uri_parse(copy.c_str(), G_URI_FLAGS_ENCODED, nullptr);
    if (!uri) return std::nullopt;
    ParsedUrl parsed;
    parsed.scheme = lower(g_uri_get_scheme(uri));
    if (const char* host = g_uri_get_host(uri)) parsed.host = lower(host);
    g_uri_unref(uri);
    return parsed;
}

// Path part of a request URL ("ipc://localhost/<path>?..."), without its leading "/".
std::string url_path(std::string_view url) {
    auto scheme_end = url.find("://");
    std::string_view rest = scheme_end == std::string_view::npos ? url : url.substr(scheme_end + 3);
    auto slash = rest.find('/');
    if (slash == std::string_view::npos) return {};
    rest = rest.substr(slash + 1);
    auto end = rest.find_first_of("?#");
    return std::string(rest.substr(0, end));
}

bool is_tchar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

bool is_token(std::string_view s) { return !s.empty() && std::all_of(s.begin(), s.end(), is_tchar); }

// Returns the lower-cased "type/subtype" of a media type, or nothing when it does not parse.
std::optional<std::string> media_type_essence(std::string_view value) {
    std::string_view s = trim(value);
    std::size_t i = std::min(s.find(';'), s.size());
    std::string_view essence = trim(s.substr(0, i));
    auto slash = essence.find('/');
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
        if (i == name_start || i >= s.size() || s[i] != '=') return std::nullopt;
        ++i;
        if (i < s.size() && s[i] == '"') {
            for (++i; i < s.size() && s[i] != '"'; ++i)
                if (s[i] == '\\') ++i;
            if (i >= s.size()) return std::nullopt;
            ++i;
        } else {
            std::size_t value_start = i;
            while (i < s.size() && is_tchar(s[i])) ++i;
            if (i == value_start) return std::nullopt;
        }
        skip_space();
        if (i < s.size() && s[i] != ';') return std::nullopt;
    }
    return lower(essence);
}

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

std::variant<Json, std::string> parse_json(std::string_view text) {
    if (json_too_deep(text, kMaxJsonDepth)) return std::string("JSON value nests too deeply");
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const Json::exception& e) {
        return std::string(e.what());
    }
}

std::string dump(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

std::string header_text(std::string_view header, std::string_view fault) {
    return std::string(header) + " header " + std::string(fault);
}

// Reads a required id header (callback or error).
std::variant<std::uint32_t, std::string> id_header(const HeaderList& headers, std::string_view name) {
    auto value = find_header(headers, name);
    if (!value) return header_text(name, "is missing");
    if (!is_visible_text(*value)) return header_text(name, "value must be a string");
    auto id = parse_u32(*value);
    if (!id) return header_text(name, "value must be a numeric string");
    return *id;
}

void report_wrong_key() {
    std::fputs("orvane: a page command arrived with a wrong invoke key and was dropped\n", stderr);
}

}  // namespace

// --- Small helpers -------------------------------------------------------------

const std::string* find_header(const HeaderList& headers, std::string_view name) {
    for (const auto& item : headers)
        if (iequals(item.first, name)) return &item.second;
    return nullptr;
}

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
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    std::uint64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
        if (value > 0xFFFFFFFFull) return std::nullopt;
    }
    return static_cast<std::uint32_t>(value);
}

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
        unsigned char g = static_cast<unsigned char>(given_size ? given[i % given_size] : 0);
        diff |= static_cast<unsigned char>(expected[i]) ^ g;
    }
    return diff == 0;
}

std::optional<std::pair<std::string, std::string>> split_group_command(std::string_view cmd) {
    constexpr std::string_view prefix = "plugin:";
    if (cmd.substr(0, prefix.size()) != prefix) return std::nullopt;
    std::string_view rest = cmd.substr(prefix.size());
    auto bar = rest.find('|');
    std::string group(rest.substr(0, bar));
    std::string command;
    if (bar != std::string_view::npos) {
        std::string_view after = rest.substr(bar + 1);
        command = std::string(after.substr(0, after.find('|')));
    }
    return std::make_pair(std::move(group), std::move(command));
}

// --- Scheme transport --------------------------------------------------------

namespace {

// Everything of a scheme request but its payload; the content type goes to `content_type`.
std::variant<PageRequest, std::string> read_scheme_headers(const IpcRequest& request, std::string& content_type) {
    PageRequest page;
    page.cmd = percent_decode_lossy(url_path(request.url));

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
    if (!parse_url(*origin)) return std::string("Origin header is not a valid URL");
    page.origin_url = std::string(*origin);

    auto callback = id_header(request.headers, kCallbackHeader);
    if (auto* text = std::get_if<std::string>(&callback)) return *text;
    page.callback = std::get<std::uint32_t>(callback);
    auto error = id_header(request.headers, kErrorHeader);
    if (auto* text = std::get_if<std::string>(&error)) return *text;
    page.error = std::get<std::uint32_t>(error);
    if (content_type != "application/octet-stream" && content_type != "application/json")
        return "content type " + content_type + " is not implemented";
    return page;
}

// The Content-Length header when it is present and a plain decimal number.
std::optional<std::uint64_t> content_length(const HeaderList& headers) {
    const std::string* value = find_header(headers, "Content-Length");
    if (!value || value->empty() || value->size() > 19) return std::nullopt;
    std::uint64_t n = 0;
    for (char c : *value) {
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + static_cast<std::uint64_t>(c - '0');
    }
    return n;
}

}  // namespace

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
            std::string_view text(reinterpret_cast<const char*>(request.body.data()), request.body.size());
            auto parsed = parse_json(text);
            if (auto* message = std::get_if<std::string>(&parsed)) return *message;
            page.payload = std::move(std::get<Json>(parsed));
        }
    }
    page.headers = request.headers;
    return page;
}

namespace {

void add_cors(HttpResponse& response) {
    set_header(response.headers, "Access-Control-Allow-Origin", "*");
    set_header(response.headers, "Access-Control-Expose-Headers", std::string(kResultHeader));
}

}  // namespace

HttpResponse scheme_reply(const Reply& reply) {
    HttpResponse response;
    response.status = 200;
    if (const auto* bytes = std::get_if<Bytes>(&reply.value); bytes && reply.ok) {
        response.content_type = "application/octet-stream";
        response.body = *bytes;
    } else {
        response.content_type = "application/json";
        std::string text;
        if (bytes) {
            text = dump(Json(*bytes));
        } else {
            text = dump(std::get<Json>(reply.value));
        }
        response.body.assign(text.begin(), text.end());
    }
    set_header(response.headers, "Content-Type", response.content_type);
    set_header(response.headers, std::string(kResultHeader), reply.ok ? "ok" : "error");
    add_cors(response);
    return response;
}

HttpResponse body_too_large() {
    return scheme_text(413, "request body exceeds the limit of " + std::to_string(kMaxCommandBody >> 20) + " MiB");
}

HttpResponse wrong_key_answer() {
    HttpResponse response;
    response.status = 403;
    add_cors(response);
    return response;
}

HttpResponse scheme_text(int status, std::string_view text) {
    HttpResponse response;
    response.status = status;
    response.content_type = "text/plain";
    set_header(response.headers, "Content-Type", "text/plain");
    response.body.assign(text.begin(), text.end());
    add_cors(response);
    return response;
}

// --- Script-message transport ------------------------------------------------

std::variant<PageRequest, std::string> read_script_message(std::string_view text, std::string frame_url) {
    auto parsed = parse_json(text);
    if (auto* message = std::get_if<std::string>(&parsed)) return *message;
    const Json& msg = std::get<Json>(parsed);
    if (!msg.is_object()) return std::string("script message must be a JSON object");

    PageRequest page;
    auto cmd = msg.find("cmd");
    if (cmd == msg.end() || !cmd->is_string()) return std::string("script message needs a text member \"cmd\"");
    page.cmd = cmd->get<std::string>();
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
    page.payload = (payload == msg.end()) ? Json::object() : *payload;
    auto options = msg.find("options");
    if (options != msg.end() && !options->is_null()) {
        if (!options->is_object()) return std::string("script message member \"options\" must be an object");
        auto headers = options->find("headers");
        if (headers != options->end() && !headers->is_null()) {
            if (!headers->is_object()) return std::string("command headers must be an object of texts");
            for (const auto& [name, value] : headers->items()) {
                if (!value.is_string()) return std::string("command headers must be an object of texts");
                set_header(page.headers, name, value.get<std::string>());
            }
        }
    }
    page.origin_url = std::move(frame_url);
    return page;
}

namespace {

// The escape for U+2028 or U+2029 when one starts at `i` (three bytes), else null.
const char* line_separator_escape(std::string_view text, std::size_t i) {
    if (i + 2 >= text.size() || static_cast<unsigned char>(text[i]) != 0xE2 ||
        static_cast<unsigned char>(text[i + 1]) != 0x80)
        return nullptr;
    const auto last = static_cast<unsigned char>(text[i + 2]);
    return last == 0xA8 ? "\\u2028" : last == 0xA9 ? "\\u2029" : nullptr;
}

}  // namespace

std::string js_string_literal(std::string_view raw) {
    std::string text = utf8_lossy(raw);
    std::string out;
    out.reserve(text.size() + 2);
    out += '"';
    static const char* hex = "0123456789abcdef";
    for (std::size_t i = 0; i < text.size(); ++i) {
        auto c = static_cast<unsigned char>(text[i]);
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\'':
                out += "\\'";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (c < 0x20 || c == 0x7F) {
                    out += "\\x";
                    out += hex[c >> 4];
                    out += hex[c & 0xF];
                } else if (const char* escape = line_separator_escape(text, i)) {
                    out += escape;
                    i += 2;
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
    out += '"';
    return out;
}

std::string json_for_script(const Json& value) {
    std::string text = dump(value);
    // Inside JSON text these two characters can only occur within strings, where
    // an escape means the same; older script engines end a line at them.
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (const char* escape = line_separator_escape(text, i)) {
            out += escape;
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::string reply_script(std::uint32_t id, const Payload& value) {
    std::string literal;
    if (const auto* bytes = std::get_if<Bytes>(&value)) {
        literal = json_for_script(Json(*bytes));
    } else {
        literal = json_for_script(std::get<Json>(value));
    }
    if (literal.size() > kParseIntoLiteralAbove && (literal.front() == '[' || literal.front() == '{')) {
        std::string escaped = js_string_literal(literal);
        if (escaped.size() <= kMaxLiteralLength) literal = "JSON.parse(" + escaped + ")";
    }
    return "window." + std::string(kPageObject) + ".runCallback(" + std::to_string(id) + ", " + literal + ");";
}

std::string console_error_script(std::string_view message) {
    return "console.error(" + json_for_script(Json(utf8_lossy(message))) + ");";
}

// --- Channel data ------------------------------------------------------------

std::uint32_t ChannelDataQueue::push(const std::string& webview, Payload data) {
    std::lock_guard lock(*mutex_);
    auto& slots = data_[webview];
    std::uint32_t id = next_id_++;
    while (slots.count(id)) id = next_id_++;
    slots[id] = std::move(data);
    return id;
}

void ChannelDataQueue::put(const std::string& webview, std::uint32_t id, Payload data) {
    std::lock_guard lock(*mutex_);
    data_[webview][id] = std::move(data);
}

std::optional<Payload> ChannelDataQueue::take(const std::string& webview, std::uint32_t id) {
    std::lock_guard lock(*mutex_);
    auto slots = data_.find(webview);
    if (slots == data_.end()) return std::nullopt;
    auto it = slots->second.find(id);
    if (it == slots->second.end()) return std::nullopt;
    Payload data = std::move(it->second);
    slots->second.erase(it);
    if (slots->second.empty()) data_.erase(slots);
    return data;
}

void ChannelDataQueue::forget_webview(const std::string& webview) {
    std::lock_guard lock(*mutex_);
    data_.erase(webview);
}

bool ChannelGroup::invoke(Invocation& inv) {
    if (inv.command != "fetch") return false;
    auto header = find_header(inv.headers, kChannelIdHeader);
    std::optional<std::uint32_t> id;
    if (header && is_visible_text(*header)) id = parse_u32(*header);
    if (!id) {
        inv.respond(Reply::Error("missing channel id header"));
        return true;
    }
    auto data = queue_->take(inv.caller.webview_label, *id);
    if (!data) {
        inv.respond(Reply::Error("data not found"));
        return true;
    }
    inv.respond(Reply::Ok(std::move(*data)));
    return true;
}

// --- Dispatch ----------------------------------------------------------------

Channel::Channel(std::string invoke_key, std::string app_scheme, std::string app_host,
                 std::shared_ptr<const PermissionChecker> checker, const CommandRegistry& groups)
    : invoke_key_(std::move(invoke_key)),
      app_scheme_(lower(app_scheme)),
      app_host_(lower(app_host)),
      checker_(std::move(checker)),
      groups_(groups) {}

bool Channel::is_local_origin(std::string_view url) const {
    auto parsed = parse_url(url);
    return parsed && parsed->scheme == app_scheme_ && parsed->host == app_host_;
}

void Channel::dispatch(PageRequest request, const Caller& caller, Responder respond) {
    PageOrigin origin =
        is_local_origin(request.origin_url) ? PageOrigin::Local() : PageOrigin::Remote(request.origin_url);

    if (!keys_equal(invoke_key_, request.invoke_key)) {
        report_wrong_key();
        return;
    }

    AccessDecision decision = checker_->check(request.cmd, origin, caller.window_label, caller.webview_label);

    auto group_command = split_group_command(request.cmd);
    if (!group_command) {
        if ((!origin.local || checker_->own_permissions()) && !decision.allowed) {
            respond(Reply::Error("Command " + request.cmd + " not allowed by ACL"));
            return;
        }
        // The program defines no commands of its own.
        respond(Reply::Error("Command " + request.cmd + " not found"));
        return;
    }

    auto& [group_name, command] = *group_command;
    if (request.cmd != kChannelFetchCommand && !decision.allowed) {
        respond(Reply::Error("Command " + request.cmd + " not allowed by ACL"));
        return;
    }

    CommandGroup* group = groups_.find(group_name);
    if (!group) {
        respond(Reply::Error("plugin " + group_name + " not found"));
        return;
    }

    Invocation inv{command, std::move(request.payload), std::move(request.headers), std::move(decision.entries), caller,
                   respond};
    bool handled = false;
    try {
        handled = group->invoke(inv);
    } catch (const std::exception& e) {
        respond(Reply::Error(e.what()));
        return;
    }
    if (!handled) respond(Reply::Error("Command " + command + " not found"));
}

std::optional<HttpResponse> Channel::screen_scheme_request(const IpcRequest& request,
                                                           const std::optional<Caller>& caller) const {
    if (request.method == "OPTIONS") {
        HttpResponse response = scheme_text(200, "");
        response.content_type.clear();
        response.headers.clear();
        set_header(response.headers, "Access-Control-Allow-Headers", "*");
        add_cors(response);
        return response;
    }
    if (request.method != "POST") return scheme_text(405, "only POST and OPTIONS are allowed");
    if (!caller) return scheme_text(500, "failed to acquire webview reference");
    std::string content_type;
    auto read = read_scheme_headers(request, content_type);
    if (auto* failure = std::get_if<std::string>(&read)) return scheme_text(500, *failure);
    if (!keys_equal(invoke_key_, std::get<PageRequest>(read).invoke_key)) {
        report_wrong_key();
        return wrong_key_answer();
    }
    if (auto length = content_length(request.headers); length && *length > kMaxCommandBody) return body_too_large();
    if (request.body.size() > kMaxCommandBody) return body_too_large();
    return std::nullopt;
}

void Channel::handle_scheme_request(const IpcRequest& request, const std::optional<Caller>& caller,
                                    std::function<void(HttpResponse)> answer) {
    if (auto early = screen_scheme_request(request, caller)) {
        answer(std::move(*early));
        return;
    }
    auto read = read_scheme_request(request);
    if (auto* failure = std::get_if<std::string>(&read)) {
        answer(scheme_text(500, *failure));
        return;
    }
    // Exactly one answer per request, whatever a command group does.
    auto once = std::make_shared<std::function<void(HttpResponse)>>(std::move(answer));
    dispatch(std::move(std::get<PageRequest>(read)), *caller, [once](Reply reply) {
        if (!*once) return;
        auto fn = std::move(*once);
        *once = nullptr;
        fn(scheme_reply(reply));
    });
}

void Channel::handle_script_message(std::string_view text, std::string frame_url, const Caller& caller,
                                    std::function<void(std::string)> evaluate) {
    auto read = read_script_message(text, std::move(frame_url));
    if (auto* failure = std::get_if<std::string>(&read)) {
        evaluate(console_error_script(*failure));
        return;
    }
    PageRequest& request = std::get<PageRequest>(read);
    std::uint32_t callback = request.callback;
    std::uint32_t error = request.error;
    dispatch(std::move(request), caller, [evaluate, callback, error](Reply reply) {
        std::string script;
        try {
            script = reply_script(reply.ok ? callback : error, reply.value);
        } catch (const std::exception& e) {
            script = reply_script(error, Json(std::string(e.what())));
        }
        evaluate(std::move(script));
    });
}

}  // namespace orvane
