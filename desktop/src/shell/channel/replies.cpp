// Replies to page commands: the answers on the "ipc" scheme and the scripts that
// hand a reply to the page's callback runner.
#include "shell/assets/url_path.h"
#include "shell/channel/channel.h"
#include "shell/channel/channel_detail.h"

namespace orvane {

using channel_detail::dump;

namespace {

// Size in bytes of the JSON text; an array or object above it is passed to the page through
// JSON.parse.
constexpr std::size_t kParseIntoLiteralAbove = 10 * 1024;
constexpr std::size_t kMaxLiteralLength = 1073741821;

// The escape for U+2028 or U+2029 when one starts at `i` (three bytes), else null.
const char* line_separator_escape(std::string_view text, std::size_t i) {
    // The two characters are E2 80 A8 and E2 80 A9 in UTF-8. The length test keeps the reads
    // inside `text`, and the casts matter because a signed char would never equal 0xE2.
    if (i + 2 >= text.size() || static_cast<unsigned char>(text[i]) != 0xE2 ||
        static_cast<unsigned char>(text[i + 1]) != 0x80)
        return nullptr;
    const auto last = static_cast<unsigned char>(text[i + 2]);
    return last == 0xA8 ? "\\u2028" : last == 0xA9 ? "\\u2029" : nullptr;
}

}  // namespace

void channel_detail::add_cors(HttpResponse& response) {
    set_header(response.headers, "Access-Control-Allow-Origin", "*");
    // A page script cannot read a custom header of a cross-origin response unless it is exposed
    // here.
    set_header(response.headers, "Access-Control-Expose-Headers", std::string(kResultHeader));
}

HttpResponse scheme_reply(const Reply& reply) {
    HttpResponse response;
    response.status = 200;
    // Bytes go out raw only for a successful reply. Bytes in a failed reply are turned into JSON
    // text, so an error has the JSON content type whatever its value holds.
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
    // The status is 200 for failed commands too; this header is what tells the two outcomes apart.
    set_header(response.headers, std::string(kResultHeader), reply.ok ? "ok" : "error");
    channel_detail::add_cors(response);
    return response;
}

HttpResponse body_too_large() {
    // The shift by 20 divides by 1048576, so the text shows whole MiB, rounded down.
    return scheme_text(413, "request body exceeds the limit of " + std::to_string(kMaxCommandBody >> 20) + " MiB");
}

std::string script_message_too_large() {
    return "script message exceeds the limit of " + std::to_string(kMaxScriptMessage >> 20) + " MiB";
}

// Answers with an empty body and no content type; the CORS headers still go on, as on the other
// scheme answers.
HttpResponse wrong_key_answer() {
    HttpResponse response;
    response.status = 403;
    channel_detail::add_cors(response);
    return response;
}

HttpResponse scheme_text(int status, std::string_view text) {
    HttpResponse response;
    response.status = status;
    response.content_type = "text/plain";
    set_header(response.headers, "Content-Type", "text/plain");
    response.body.assign(text.begin(), text.end());
    channel_detail::add_cors(response);
    return response;
}

// Builds a double-quoted JavaScript literal, repairing invalid UTF-8 first. The \' and \x escapes
// are valid in JavaScript but not in JSON, so the result suits script text only.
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
                    // Two hex digits, high half first: byte 0x1B becomes \x1b. Bytes of 0x80 and
                    // above are copied unchanged unless they begin a line separator.
                    out += "\\x";
                    out += hex[c >> 4];
                    out += hex[c & 0xF];
                } else if (const char* escape = line_separator_escape(text, i)) {
                    out += escape;
                    // Together with the loop's ++i this passes all three bytes of the separator.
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

// For id 7 and the value {"a":1} the script ends in runCallback(7, {"a":1}); the value stands in
// the code as a JavaScript expression.
std::string reply_script(std::uint32_t id, const Payload& value) {
    std::string literal;
    if (const auto* bytes = std::get_if<Bytes>(&value)) {
        literal = json_for_script(Json(*bytes));
    } else {
        literal = json_for_script(std::get<Json>(value));
    }
    // Only arrays and objects are rewritten, so a long text or a number stays a plain literal.
    // front() has a character to read because dumped JSON is never empty.
    if (literal.size() > kParseIntoLiteralAbove && (literal.front() == '[' || literal.front() == '{')) {
        std::string escaped = js_string_literal(literal);
        // The limit is compared with the escaped size, quotes included, since escaping makes the
        // text longer. Above it the unescaped literal is kept and evaluated directly.
        if (escaped.size() <= kMaxLiteralLength) literal = "JSON.parse(" + escaped + ")";
    }
    return "window." + std::string(kPageObject) + ".runCallback(" + std::to_string(id) + ", " + literal + ");";
}

std::string console_error_script(std::string_view message) {
    // Passing the message as a JSON string keeps quotes and line breaks in it from ending the
    // literal early.
    return "console.error(" + json_for_script(Json(utf8_lossy(message))) + ");";
}

}  // namespace orvane
