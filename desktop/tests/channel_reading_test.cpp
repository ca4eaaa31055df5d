// Reading page commands and answering them on the "ipc" scheme: ids, keys, headers,
// payloads and the scheme's answers.
#include "shell/channel/channel.h"

#include <gtest/gtest.h>

#include "channel_test_support.h"

namespace orvane {
namespace {

using namespace test_support;

// The accepted form is an optional single plus sign followed by decimal digits whose value fits in
// 32 bits. The upper edge lies between 4294967295, which is read, and 4294967296, which gives
// nullopt instead of wrapping to 0. Leading zeros don't mean octal, so "007" is 7.
TEST(ChannelIds, ParseUnsignedThirtyTwoBitDecimals) {
    const std::vector<std::pair<std::string, std::optional<std::uint32_t>>> cases = {
        {"5", 5u},
        {"+5", 5u},
        {"007", 7u},
        {"0", 0u},
        {"4294967295", 4294967295u},
        {"-5", std::nullopt},
        {"5.0", std::nullopt},
        {"4294967296", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"", std::nullopt},
        {"+", std::nullopt},
        {"++5", std::nullopt},
        {" 5", std::nullopt},
        {"5 ", std::nullopt},
        {"0x10", std::nullopt},
        {"1e3", std::nullopt},
    };
    // The quotes around the text make the empty and space-padded inputs recognizable in a failure
    // message.
    for (const auto& [text, expected] : cases) EXPECT_EQ(parse_u32(text), expected) << '"' << text << '"';
}

// The key has 20 characters. A comparison that stopped at the end of the shorter string would
// accept the 19-character prefix, the 21-character extension and the empty key, so length has to
// count too. Changing just the last or just the first character catches a loop that skips either
// end.
TEST(ChannelKeys, CompareWholeKeys) {
    EXPECT_TRUE(keys_equal(kTestKey, kTestKey));
    EXPECT_FALSE(keys_equal(kTestKey, ""));
    EXPECT_FALSE(keys_equal(kTestKey, std::string(kTestKey).substr(0, 19)));
    EXPECT_FALSE(keys_equal(kTestKey, std::string(kTestKey) + "x"));
    std::string last_differs = kTestKey;
    last_differs.back() = 'X';
    EXPECT_FALSE(keys_equal(kTestKey, last_differs));
    std::string first_differs = kTestKey;
    first_differs.front() = 'X';
    EXPECT_FALSE(keys_equal(kTestKey, first_differs));
}

// One header changed (or removed, when the value is unset) from a valid request.
struct HeaderCase {
    std::string name;
    std::string header;
    std::optional<std::string> value;
    std::string failure;  // empty: the request is read
};

// read_scheme_request returns a variant: a PageRequest when the request can be read, otherwise the
// exact failure text. It judges form, not permission, which is why the remote Origin row succeeds
// here while ChannelDispatch later sees the same origin refused by the ACL.
TEST(IpcRequestReading, ChecksEveryHeaderInOrder) {
    // The hex escape ends at the 'h', which is no hex digit, so the string holds the single byte
    // 0x01 between "local" and "host".
    const std::string bad_bytes = std::string("orvane://local\x01host");
    // A header value can fail at two levels. Control or non-ASCII bytes give "must be a string"
    // before the value is parsed; a readable value can then still fail as a URL, number or media
    // type. So "5\n" reports the string failure, while "5.0" reports the numeric one.
    const std::vector<HeaderCase> cases = {
        {"valid", "X-Unused", "1", ""},
        {"no Origin", "Origin", std::nullopt, "missing Origin header"},
        {"Origin with control byte", "Origin", bad_bytes, "Origin header value must be a string"},
        {"Origin not a URL", "Origin", "localhost", "Origin header is not a valid URL"},
        {"opaque Origin", "Origin", "null", "Origin header is not a valid URL"},
        {"remote Origin is read", "Origin", "https://example.com", ""},
        {"no key", "Orvane-Invoke-Key", std::nullopt, "Orvane-Invoke-Key header is missing"},
        {"key with non-ASCII", "Orvane-Invoke-Key", "k\xC3\xA9y", "Orvane-Invoke-Key header value must be a string"},
        {"no callback", "Orvane-Callback", std::nullopt, "Orvane-Callback header is missing"},
        {"negative callback", "Orvane-Callback", "-5", "Orvane-Callback header value must be a numeric string"},
        {"fractional callback", "Orvane-Callback", "5.0", "Orvane-Callback header value must be a numeric string"},
        {"overflowing callback", "Orvane-Callback", "4294967296",
         "Orvane-Callback header value must be a numeric string"},
        {"plus callback", "Orvane-Callback", "+5", ""},
        {"callback with newline", "Orvane-Callback", "5\n", "Orvane-Callback header value must be a string"},
        {"no error id", "Orvane-Error", std::nullopt, "Orvane-Error header is missing"},
        {"bad error id", "Orvane-Error", "x", "Orvane-Error header value must be a numeric string"},
        {"plain text body", "Content-Type", "text/plain", "content type text/plain is not implemented"},
        {"media type with charset", "Content-Type", "application/json; charset=utf-8", ""},
        {"upper-case media type", "Content-Type", "Application/JSON", ""},
        {"not a media type", "Content-Type", "json", "unknown content type"},
        {"broken parameter", "Content-Type", "application/json; charset", "unknown content type"},
        {"unterminated quoted parameter", "Content-Type", "application/json; a=\"b", "unknown content type"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        IpcRequest request = WiredChannel::post("plugin:app|name");
        if (c.value) {
            set_header(request.headers, c.header, *c.value);
        } else {
            request = WiredChannel::without_header(request, c.header);
        }
        auto read = read_scheme_request(request);
        if (c.failure.empty()) {
            // The streamed std::get runs only when the assertion fails, that is, when the variant
            // does hold the failure text.
            ASSERT_TRUE(std::holds_alternative<PageRequest>(read)) << std::get<std::string>(read);
        } else {
            // This has to be an ASSERT, because std::get on the next line throws if the request
            // was read after all.
            ASSERT_TRUE(std::holds_alternative<std::string>(read));
            EXPECT_EQ(std::get<std::string>(read), c.failure);
        }
    }
}

TEST(IpcRequestReading, ReadsNameIdsAndPayload) {
    IpcRequest request = WiredChannel::post("plugin:window|title", R"({"label":"main"})");
    // Combines the optional plus sign with the largest id, so the value must come through as
    // 4294967295 without passing through a signed 32-bit type.
    set_header(request.headers, "Orvane-Callback", "+4294967295");
    auto page = std::get<PageRequest>(read_scheme_request(request));
    EXPECT_EQ(page.cmd, "plugin:window|title");
    EXPECT_EQ(page.callback, 4294967295u);
    // 22 is the error id that post() puts in each request; only the callback id was replaced
    // above.
    EXPECT_EQ(page.error, 22u);
    EXPECT_EQ(std::get<Json>(page.payload), Json({{"label", "main"}}));
    EXPECT_EQ(page.origin_url, "orvane://localhost");

    // An empty JSON body is an empty object.
    page = std::get<PageRequest>(read_scheme_request(WiredChannel::post("a", "")));
    EXPECT_EQ(std::get<Json>(page.payload), Json::object());

    // Without a usable content type the body is raw bytes.
    for (std::optional<std::string> type : {std::optional<std::string>(), std::optional<std::string>("x\x7fy")}) {
        // The explicit length 2 keeps the leading zero byte, which would otherwise end the
        // literal. The first pass leaves Content-Type out, the second gives it a value with the
        // control byte 0x7F. Both fall back to raw bytes, unlike a readable but unsupported type
        // such as text/plain, which is refused.
        IpcRequest raw =
            WiredChannel::without_header(WiredChannel::post("a", std::string("\0\xff", 2)), "Content-Type");
        if (type) set_header(raw.headers, "Content-Type", *type);
        page = std::get<PageRequest>(read_scheme_request(raw));
        EXPECT_EQ(std::get<Bytes>(page.payload), (Bytes{0x00, 0xff}));
    }

    // The name is percent-decoded, invalid UTF-8 replaced, query ignored.
    IpcRequest odd = WiredChannel::post("x");
    // Traced through: %7C becomes '|', %FF is a lone invalid byte and becomes U+FFFD (EF BF BD),
    // %zz is no valid escape and stays as written, and ?q=1 is dropped.
    odd.url = "ipc://localhost/a%7Cb%FF%zz?q=1";
    EXPECT_EQ(std::get<PageRequest>(read_scheme_request(odd)).cmd, "a|b\xEF\xBF\xBD%zz");
}

TEST(IpcRequestReading, RejectsBrokenJson) {
    auto read = read_scheme_request(WiredChannel::post("a", "{\"a\":"));
    ASSERT_TRUE(std::holds_alternative<std::string>(read));
    EXPECT_NE(std::get<std::string>(read).find("parse error"), std::string::npos);

    // The 5000 opening brackets are matched by 5000 closing ones, so this is well-formed JSON and
    // the depth limit alone can refuse it.
    std::string deep(5000, '[');
    read = read_scheme_request(WiredChannel::post("a", deep + std::string(5000, ']')));
    ASSERT_TRUE(std::holds_alternative<std::string>(read));
    EXPECT_EQ(std::get<std::string>(read), "JSON value nests too deeply");
}

TEST(SchemeTransport, AnswersMethodsAndFailuresWithCorsHeaders) {
    WiredChannel w;
    IpcRequest options = WiredChannel::post("a");
    options.method = "OPTIONS";
    auto r = w.send(options);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, 200);
    EXPECT_TRUE(r->body.empty());
    // Custom headers such as Orvane-Callback make a browser send this preflight first; the
    // wildcard lets them through.
    EXPECT_EQ(header(*r, "Access-Control-Allow-Headers"), "*");

    IpcRequest get = WiredChannel::post("a");
    get.method = "GET";
    r = w.send(get);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, 405);
    EXPECT_EQ(r->content_type, "text/plain");
    EXPECT_EQ(body_text(*r), "only POST and OPTIONS are allowed");

    // With webview_alive false, send() passes no Caller, so even a well-formed request ends in
    // status 500.
    r = w.send(WiredChannel::post("plugin:app|name"), /*webview_alive=*/false);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, 500);
    EXPECT_EQ(body_text(*r), "failed to acquire webview reference");

    IpcRequest no_origin = WiredChannel::without_header(WiredChannel::post("plugin:app|name"), "Origin");
    r = w.send(no_origin);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, 500);
    EXPECT_EQ(body_text(*r), "missing Origin header");

    // The four answers cover a preflight, a refused method, a header failure and a dispatched
    // command. Failures need these headers as well: without them a browser hides the status text
    // and the result header from the page's script.
    for (const auto& answer : {w.send(options), w.send(get), w.send(no_origin), w.send(WiredChannel::post("a"))}) {
        ASSERT_TRUE(answer);
        EXPECT_EQ(header(*answer, "Access-Control-Allow-Origin"), "*");
        EXPECT_EQ(header(*answer, "Access-Control-Expose-Headers"), std::string(kResultHeader));
    }
}

}  // namespace
}  // namespace orvane
