/*
 * Drives whole commands through a Channel and checks what the page gets back, over both
 * transports: requests on the "ipc" scheme, answered with an HttpResponse, and script messages,
 * answered with a script to evaluate. Either way the invoke key is compared first, then the ACL
 * decides by command and origin, and then the registered group answers. Outcomes of dispatched
 * commands travel as JSON or bytes marked "ok" or "error", whereas a wrong key yields no result.
 * The remaining tests cover limits applied before a body is read, queued channel data, late
 * replies and the order in which groups must be registered.
 */
#include "shell/channel/channel.h"

#include <algorithm>
#include <gtest/gtest.h>

#include "channel_test_support.h"

namespace orvane {
namespace {

using test_support::body_text;
using test_support::header;
using test_support::kTestKey;
using test_support::WiredChannel;

// The rows are filled by position, so the order of the fields matters. Rows for a wrong key stop
// after the unset result; their body stays null and isn't compared.
struct DispatchCase {
    std::string name;
    std::string cmd;
    std::string origin = test_support::kAppOrigin;
    std::string key = kTestKey;
    std::optional<std::string> result;  // "ok" or "error"; unset: no answer at all
    Json body = nullptr;
};

// Each row runs on a fresh WiredChannel, so no row depends on state left by another.
TEST(ChannelDispatch, Outcomes) {
    const std::vector<DispatchCase> cases = {
        {"allowed command", "plugin:window|title", test_support::kAppOrigin, kTestKey, "ok", "Orvane PDF"},
        {"allowed app command", "plugin:app|version", test_support::kAppOrigin, kTestKey, "ok", "1.0.3"},
        {"declared but not allowed", "plugin:window|close", test_support::kAppOrigin, kTestKey, "error",
         "Command plugin:window|close not allowed by ACL"},
        {"set_title not allowed", "plugin:window|set_title", test_support::kAppOrigin, kTestKey, "error",
         "Command plugin:window|set_title not allowed by ACL"},
        {"tray group not registered", "plugin:tray|new", test_support::kAppOrigin, kTestKey, "error",
         "plugin tray not found"},
        {"group without command", "plugin:window", test_support::kAppOrigin, kTestKey, "error",
         "Command plugin:window not allowed by ACL"},
        {"unknown group", "plugin:shell|open", test_support::kAppOrigin, kTestKey, "error",
         "Command plugin:shell|open not allowed by ACL"},
        {"allowed but no meaning here", "plugin:window|activity_name", test_support::kAppOrigin, kTestKey, "error",
         "Command activity_name not found"},
        {"menu declines", "plugin:menu|new", test_support::kAppOrigin, kTestKey, "error", "Command new not found"},
        {"application command", "greet", test_support::kAppOrigin, kTestKey, "error", "Command greet not found"},
        {"remote application command", "greet", "https://example.com", kTestKey, "error",
         "Command greet not allowed by ACL"},
        {"remote page", "plugin:window|title", "https://example.com", kTestKey, "error",
         "Command plugin:window|title not allowed by ACL"},
        {"other host on the app scheme", "plugin:window|title", "orvane://example.com", kTestKey, "error",
         "Command plugin:window|title not allowed by ACL"},
        {"app origin, upper case", "plugin:window|title", "ORVANE://LOCALHOST", kTestKey, "ok", "Orvane PDF"},
        {"wrong key", "plugin:window|title", test_support::kAppOrigin, "rB]0nXW{Q5iT!.qg&Zm#", std::nullopt},
        {"empty key", "plugin:window|title", test_support::kAppOrigin, "", std::nullopt},
        {"wrong key, unknown command", "greet", "https://example.com", "x", std::nullopt},
        {"channel fetch without id", "plugin:__orvane_channel__|fetch", test_support::kAppOrigin, kTestKey, "error",
         "missing channel id header"},
        {"channel fetch from remote page passes the check", "plugin:__orvane_channel__|fetch", "https://example.com",
         kTestKey, "error", "missing channel id header"},
        {"other channel command", "plugin:__orvane_channel__|other", test_support::kAppOrigin, kTestKey, "error",
         "Command plugin:__orvane_channel__|other not allowed by ACL"},
        {"bad arguments", "plugin:path|join", test_support::kAppOrigin, kTestKey, "error",
         "invalid argument `paths` for command join: expected a list of strings"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WiredChannel w;
        // The body defaults to "{}", which is why plugin:path|join finds no `paths` argument in
        // the last row.
        IpcRequest request = WiredChannel::post(c.cmd);
        set_header(request.headers, "Origin", c.origin);
        set_header(request.headers, std::string(kInvokeKeyHeader), c.key);
        ::testing::internal::CaptureStderr();
        auto answer = w.send(request);
        std::string err = ::testing::internal::GetCapturedStderr();
        if (!c.result) {
            // Finished at once with an error status and nothing else, so nothing is kept.
            ASSERT_TRUE(answer);
            // A wrong key is answered before any ACL check: the row with an unknown command from a
            // remote origin gets the same bare 403 as the others. The missing result header tells
            // it apart from a command that failed.
            EXPECT_EQ(answer->status, 403);
            EXPECT_TRUE(answer->body.empty());
            EXPECT_EQ(header(*answer, kResultHeader), "<none>");
            EXPECT_EQ(header(*answer, "Access-Control-Allow-Origin"), "*");
            // Counting newlines checks that one refusal writes exactly one log line.
            EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
            EXPECT_NE(err.find("wrong invoke key"), std::string::npos);
            // The log line may contain neither the expected key nor the one that was offered.
            EXPECT_EQ(err.find(kTestKey), std::string::npos);
            // Searching for an empty string succeeds at position 0, so the check below would fail
            // for the empty key.
            if (!c.key.empty()) {
                EXPECT_EQ(err.find(c.key), std::string::npos);
            }
            // The empty body is no valid JSON, so the parse further down must not be reached.
            continue;
        }
        EXPECT_TRUE(err.empty()) << err;
        ASSERT_TRUE(answer);
        // The HTTP status is 200 for refused and failed commands too, since the request itself was
        // handled. The page has to read the outcome from the result header.
        EXPECT_EQ(answer->status, 200);
        EXPECT_EQ(answer->content_type, "application/json");
        EXPECT_EQ(header(*answer, kResultHeader), *c.result);
        EXPECT_EQ(Json::parse(body_text(*answer)), c.body);
    }
}

// screen_scheme_request looks at the method and headers alone and returns an answer only when the
// request must be refused at once. An unset result means the body may be read, not that the
// command is allowed.
TEST(ChannelScheme, ScreenedBeforeTheBodyIsRead) {
    WiredChannel w;
    const Caller caller = w.caller;
    IpcRequest good = WiredChannel::post("plugin:window|title", "");
    EXPECT_FALSE(w.channel.screen_scheme_request(good, caller)) << "a good request goes on to its body";

    struct Case {
        const char* name;
        IpcRequest request;
        int status;
        std::string body;
    };
    IpcRequest wrong_key = good;
    set_header(wrong_key.headers, std::string(kInvokeKeyHeader), "x");
    IpcRequest declared_too_long = good;
    // Only the declared length is too long, the body itself is empty, so the 413 must come from
    // the header alone.
    set_header(declared_too_long.headers, "Content-Length", std::to_string(kMaxCommandBody + 1));
    IpcRequest declared_at_limit = good;
    set_header(declared_at_limit.headers, "Content-Length", std::to_string(kMaxCommandBody));
    IpcRequest bad_header_and_wrong_key = wrong_key;  // the headers are read before the key is compared
    // Both the key and the callback id are bad here. The expected 500 with the callback message,
    // instead of the bare 403, fixes the order of the two checks.
    set_header(bad_header_and_wrong_key.headers, std::string(kCallbackHeader), "-1");
    IpcRequest text_type = good;
    set_header(text_type.headers, "Content-Type", "text/plain");
    const std::string limit_text = "request body exceeds the limit of 16 MiB";
    const Case cases[] = {
        {"wrong key", wrong_key, 403, ""},
        {"declared length over the limit", declared_too_long, 413, limit_text},
        {"malformed header before the key", bad_header_and_wrong_key, 500,
         "Orvane-Callback header value must be a numeric string"},
        {"type refused before the body", text_type, 500, "content type text/plain is not implemented"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ::testing::internal::CaptureStderr();
        // Screening a wrong key also logs to standard error; the capture around this call keeps
        // that line out of the test output.
        auto early = w.channel.screen_scheme_request(c.request, caller);
        ::testing::internal::GetCapturedStderr();
        ASSERT_TRUE(early);
        EXPECT_EQ(early->status, c.status);
        EXPECT_EQ(body_text(*early), c.body);
        EXPECT_EQ(header(*early, "Access-Control-Allow-Origin"), "*");
    }
    // The limit is inclusive: a declared length of exactly kMaxCommandBody passes, one byte more
    // is refused.
    EXPECT_FALSE(w.channel.screen_scheme_request(declared_at_limit, caller));

    // A body that turns out longer than the limit is refused as well.
    IpcRequest long_body = WiredChannel::post("plugin:window|title", "");
    // post() sets no Content-Length, so screening has nothing to compare and the size of the body
    // itself must be checked when the request is handled.
    set_header(long_body.headers, "Content-Type", "application/octet-stream");
    long_body.body.assign(kMaxCommandBody + 1, 0);
    auto answer = w.send(long_body);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 413);
    EXPECT_EQ(body_text(*answer), limit_text);
}

// Data too large or unsuited for a direct reply waits in the queue under an id, bound to a label.
// A fetch removes it, so an id works once and only for the label it was pushed for.
TEST(ChannelDispatch, ChannelFetchTakesQueuedDataOnce) {
    WiredChannel w;
    auto queue = w.state.get<ChannelDataQueue>();
    ASSERT_TRUE(queue);
    // "main" matches the Caller that WiredChannel sends with; the second entry belongs to another
    // label.
    std::uint32_t id = queue->push("main", Bytes{1, 2, 3});
    std::uint32_t elsewhere = queue->push("other", Json("not yours"));

    IpcRequest fetch = WiredChannel::post(kChannelFetchCommand);
    set_header(fetch.headers, std::string(kChannelIdHeader), std::to_string(id));
    auto answer = w.send(fetch);
    ASSERT_TRUE(answer);
    EXPECT_EQ(header(*answer, kResultHeader), "ok");
    // Queued bytes come back raw as an octet stream, not as JSON like the text answers below.
    EXPECT_EQ(answer->content_type, "application/octet-stream");
    EXPECT_EQ(answer->body, (Bytes{1, 2, 3}));

    // The first fetch took the entry out, so repeating the same request finds nothing.
    answer = w.send(fetch);
    ASSERT_TRUE(answer);
    EXPECT_EQ(Json::parse(body_text(*answer)), "data not found");

    // An entry that exists but belongs to another label gives the same text as a spent id, so a
    // page can't learn which ids are in use elsewhere.
    set_header(fetch.headers, std::string(kChannelIdHeader), std::to_string(elsewhere));
    answer = w.send(fetch);
    EXPECT_EQ(Json::parse(body_text(*answer)), "data not found");

    // "-1" is no unsigned id and is reported as if the header were absent.
    set_header(fetch.headers, std::string(kChannelIdHeader), "-1");
    answer = w.send(fetch);
    EXPECT_EQ(Json::parse(body_text(*answer)), "missing channel id header");
}

// A group may keep its responder and reply after invoke() has returned. The responder passes on
// the first reply and ignores later ones, so the page's request is completed exactly once.
TEST(ChannelDispatch, AsynchronousRepliesAnswerOnce) {
    struct LateGroup : CommandGroup {
        std::vector<Responder> pending;
        std::string_view name() const override { return "app"; }
        bool invoke(Invocation& inv) override {
            // Keeping a copy of the responder lets it outlive the Invocation. Returning true
            // claims the command even though no reply exists yet.
            pending.push_back(inv.respond);
            return true;
        }
    };
    CommandRegistry registry;
    // The channel is built while the registry is still empty and the group is added afterwards, so
    // groups are looked up at dispatch, not when the channel is created.
    Channel channel(kTestKey, "orvane", "localhost", build_permission_checker(), registry);
    auto group = std::make_unique<LateGroup>();
    // Taken before the move below, after which the registry owns the group. The pointer is usable
    // only as long as the registry keeps it.
    LateGroup* late = group.get();
    registry.register_group(std::move(group), nlohmann::json::object());
    int answers = 0;
    channel.handle_scheme_request(WiredChannel::post("plugin:app|name"), Caller{"main", "main"}, [&](HttpResponse r) {
        ++answers;
        EXPECT_EQ(Json::parse(body_text(r)), "late");
    });
    // Handling has returned, yet nothing was answered, because the only responder is still held in
    // pending.
    EXPECT_EQ(answers, 0);
    ASSERT_EQ(late->pending.size(), 1u);
    late->pending[0](Reply::Ok(Json("late")));
    // The second reply must neither raise the count nor reach the "late" check in the callback.
    late->pending[0](Reply::Ok(Json("again")));
    EXPECT_EQ(answers, 1);
}

TEST(ChannelRegistration, GroupsComeInShellOrder) {
    test_support::WiredChannel w;
    // WiredChannel registers the built-in groups first and the channel group last, so the expected
    // list is built the same way.
    std::vector<std::string> expected(kBuiltinGroupOrder.begin(), kBuiltinGroupOrder.end());
    expected.emplace_back(kChannelGroup);
    EXPECT_EQ(w.groups.names(), expected);
    // Ties the full command name to the group name; if just one of the two constants changed,
    // fetches would no longer reach the group.
    EXPECT_EQ(std::string(kChannelFetchCommand), "plugin:" + std::string(kChannelGroup) + "|fetch");

    // The channel group needs the channel-data queue in the shared state first.
    CommandRegistry registry;
    // This state is left without a ChannelDataQueue on purpose. Registration has to throw before
    // it adds the group, so that the registry stays empty.
    SharedState state;
    EXPECT_THROW(register_channel_group(registry, nlohmann::json::object(), state), std::runtime_error);
    EXPECT_TRUE(registry.names().empty());
}

// A script message carries two ids. A successful reply runs the one in "callback", a failed one
// runs "error", and the result is placed in the script as a JSON value. A message that can't be
// read has no usable id, so its failure goes to console.error instead.
TEST(ScriptMessageTransport, DispatchesAndRepliesByScript) {
    WiredChannel w;
    auto message = [](Json m) { return m.dump(); };
    Json valid = {{"cmd", "plugin:app|name"},
                  {"callback", 7},
                  {"error", 8},
                  {"payload", Json::object()},
                  {"options", {{"headers", {{"X-A", "b"}}}, {"customProtocolIpcBlocked", true}}},
                  {std::string(kInvokeKeyMember), kTestKey}};
    std::vector<std::string> scripts;
    auto eval = [&](std::string s) { scripts.push_back(std::move(s)); };

    w.channel.handle_script_message(message(valid), "orvane://localhost/index.html", w.caller, eval);
    ASSERT_EQ(scripts.size(), 1u);
    // 7 is the callback id; the refused command below runs 8, the error id, in the same way.
    EXPECT_EQ(scripts[0], "window.__ORVANE_INTERNALS__.runCallback(7, \"Orvane PDF\");");

    Json refused = valid;
    refused["cmd"] = "plugin:window|close";
    w.channel.handle_script_message(message(refused), "orvane://localhost/", w.caller, eval);
    ASSERT_EQ(scripts.size(), 2u);
    EXPECT_EQ(scripts[1],
              "window.__ORVANE_INTERNALS__.runCallback(8, \"Command plugin:window|close not allowed by ACL\");");

    // The frame's URL decides the origin.
    w.channel.handle_script_message(message(valid), "https://example.com/", w.caller, eval);
    ASSERT_EQ(scripts.size(), 3u);
    EXPECT_NE(scripts[2].find("runCallback(8, \"Command plugin:app|name not allowed by ACL\")"), std::string::npos);

    Json wrong_key = valid;
    wrong_key[std::string(kInvokeKeyMember)] = "nope";
    ::testing::internal::CaptureStderr();
    w.channel.handle_script_message(message(wrong_key), "orvane://localhost/", w.caller, eval);
    ::testing::internal::GetCapturedStderr();
    // Still three scripts: a wrong key gives the page no reply at all, not even a console error.
    EXPECT_EQ(scripts.size(), 3u);

    // Readable enough to hold the right key, but not a command: a console error.
    const std::string key = std::string(",\"__invokeKey\":\"") + kTestKey + "\"";
    // Fragments such as \"cmd\" contain backslashes because the error text stands inside a quoted
    // string in the script. A key that is absent or not a string is reported on the console,
    // unlike a wrong key string, which is dropped. The last row is one byte over the limit and is
    // refused for its size, not for its content.
    const std::vector<std::pair<std::string, std::string>> broken = {
        {"not json", "parse error"},
        {"[]", "must be a JSON object"},
        {R"({"cmd":1)" + key + "}", "\\\"cmd\\\""},
        {R"({"cmd":"a","callback":-1,"error":1)" + key + "}", "\\\"callback\\\""},
        {R"({"cmd":"a","callback":1,"error":4294967296)" + key + "}", "\\\"error\\\""},
        {R"({"cmd":"a","callback":1,"error":2})", "__invokeKey"},
        {R"({"cmd":"a","callback":1,"error":2,"__invokeKey":7})", "__invokeKey"},
        {R"({"cmd":"a","callback":1,"error":2,"options":{"headers":{"a":1}})" + key + "}", "headers"},
        {R"({"cmd":"a","callback":1,"error":2)" + key + ",}", "parse error"},
        {std::string(kMaxScriptMessage + 1, ' '), "exceeds the limit of 16 MiB"},
    };
    for (const auto& [text, fragment] : broken) {
        SCOPED_TRACE(text);
        scripts.clear();
        w.channel.handle_script_message(text, "orvane://localhost/", w.caller, eval);
        ASSERT_EQ(scripts.size(), 1u);
        // rfind with start position 0 can match only at the beginning, so this is a starts-with
        // test.
        EXPECT_EQ(scripts[0].rfind("console.error(", 0), 0u) << scripts[0];
        EXPECT_NE(scripts[0].find(fragment), std::string::npos) << scripts[0];
    }
}

// The key is found by a light scan over the message before the full JSON reader runs. The scan
// must cope with any member order, spacing, nesting and strings, and must leave to the full reader
// what it can't decide itself.
TEST(ScriptMessageTransport, ComparesTheKeyBeforeReadingTheMessage) {
    WiredChannel w;
    std::vector<std::string> scripts;
    auto eval = [&](std::string s) { scripts.push_back(std::move(s)); };
    const std::string good = std::string("\"__invokeKey\":\"") + kTestKey + "\"";
    // A wrong key is dropped (one line on standard error) whatever follows it: the
    // rest is never read, so a broken or huge remainder changes nothing.
    const std::string huge_payload = "[" + std::string(4 << 20, '1') + "]";
    // The three messages put the wrong key before broken text, after a payload of 4194304 digits,
    // and at the end of an otherwise valid command.
    for (const std::string& text : {std::string(R"({"__invokeKey":"nope","cmd":)") + "{{{{ broken",
                                    std::string(R"({ "payload" : )") + huge_payload + R"(, "__invokeKey" : "nope")",
                                    std::string(R"({"cmd":"plugin:app|name","callback":1,"error":2,"__invokeKey":"k"})")}) {
        ::testing::internal::CaptureStderr();
        w.channel.handle_script_message(text, "orvane://localhost/", w.caller, eval);
        const std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find("wrong invoke key"), std::string::npos) << text.substr(0, 60);
        // scripts.front() is evaluated only if the check fails, when there is at least one script.
        EXPECT_TRUE(scripts.empty()) << scripts.front();
    }
    // The right key written with an escape is left to the full reader, and accepted.
    ASSERT_EQ(kTestKey[0], 'r');
    const std::string escaped = std::string(R"({"cmd":"plugin:app|name","callback":1,"error":2,"__invokeKey":"\u0072)") +
                                (kTestKey + 1) + "\"}";
    w.channel.handle_script_message(escaped, "orvane://localhost/", w.caller, eval);
    ASSERT_EQ(scripts.size(), 1u);
    EXPECT_EQ(scripts[0], "window.__ORVANE_INTERNALS__.runCallback(1, \"Orvane PDF\");");
    // The key may stand anywhere among the members, after nested values too.
    scripts.clear();
    // The nested string "}\"]" holds brackets and an escaped quote. A scan that counted them as
    // structure would lose its depth and miss the key, which comes last here.
    w.channel.handle_script_message(
        R"({"payload":{"a":[1,{"b":"}\"]"}]}, "cmd" : "plugin:app|name","callback":3,"error":4,)" + good + "}",
        "orvane://localhost/", w.caller, eval);
    ASSERT_EQ(scripts.size(), 1u);
    EXPECT_EQ(scripts[0], "window.__ORVANE_INTERNALS__.runCallback(3, \"Orvane PDF\");");
}

// Script messages have no real HTTP headers; the ones under options.headers take their place and
// must reach the group just as scheme headers do.
TEST(ScriptMessageTransport, CarriesHeadersToTheGroup) {
    WiredChannel w;
    auto queue = w.state.get<ChannelDataQueue>();
    std::uint32_t id = queue->push("main", Json({{"big", true}}));
    // The payload is null, so the queued entry can be found only through the channel id header.
    Json msg = {{"cmd", kChannelFetchCommand},
                {"callback", 1},
                {"error", 2},
                {"payload", nullptr},
                {"options", {{"headers", {{std::string(kChannelIdHeader), std::to_string(id)}}}}},
                {std::string(kInvokeKeyMember), kTestKey}};
    std::string script;
    w.channel.handle_script_message(msg.dump(), "orvane://localhost/", w.caller, [&](std::string s) { script = s; });
    // The queued object appears in the script as a plain JSON literal, not as a quoted string.
    EXPECT_EQ(script, "window.__ORVANE_INTERNALS__.runCallback(1, {\"big\":true});");
}

}  // namespace
}  // namespace orvane
