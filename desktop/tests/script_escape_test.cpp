// Replies written into page script, evaluated by a real JavaScript engine.
#include <gtest/gtest.h>
#include <jsc/jsc.h>

#include "shell/app/app_builder.h"
#include "shell/channel/channel.h"
#include "shell/channel/glue_script.h"

namespace orvane {
namespace {

// Each instance has a JavaScript context of its own, so globals set by one test or case do not
// reach the next. It has no page around it: tests that need window, fetch or document define them
// in script first.
class Engine {
public:
    Engine() : context_(jsc_context_new()) {}
    ~Engine() { g_object_unref(context_); }

    // Evaluates `script` and returns JSON.stringify of its value; fails the test on an exception.
    std::string eval_json(const std::string& script) {
        // The length is passed along, so the script does not have to end at the first zero byte.
        JSCValue* value = jsc_context_evaluate(context_, script.data(), static_cast<gssize>(script.size()));
        if (JSCException* e = jsc_context_get_exception(context_)) {
            ADD_FAILURE() << "script threw: " << jsc_exception_get_message(e) << "\n" << script.substr(0, 200);
            // The exception stays on the context until cleared; left there, it would be reported
            // again for the next script.
            jsc_context_clear_exception(context_);
            g_object_unref(value);
            return {};
        }
        char* json = jsc_value_to_json(value, 0);
        // A null result becomes the word undefined. That is not JSON, so a caller that parses it
        // gets an exception instead of a wrong value.
        std::string out = json ? json : "undefined";
        g_free(json);
        g_object_unref(value);
        return out;
    }

private:
    JSCContext* context_;
};

// Texts that break careless quoting, used both as single literals and inside replies. The text
// with a zero byte is given its length, 6, since it would otherwise end after the "a". The
// separators text is split into pieces because a "b" right after \xA8 would be read as one more
// hex digit.
const std::vector<std::pair<std::string, std::string>>& tricky_texts() {
    static const std::vector<std::pair<std::string, std::string>> texts = {
        {"plain", "Orvane PDF"},
        {"quotes", "say \"hi\" and 'bye' and `tick`"},
        {"backslashes", "C:\\path\\to\\ \\u2028 \\x41 \\"},
        {"line breaks", "a\nb\rc\r\nd\te"},
        {"separators",
         "a\xE2\x80\xA8"
         "b\xE2\x80\xA9"
         "c"},
        {"nul and controls", std::string("a\0b\x01\x1f\x7f", 6)},
        {"script end", "</script><!-- -->"},
        {"non-ASCII", "\xC3\xA9t\xC3\xA9 \xF0\x9F\x93\x84 \xE6\x96\x87"},
        {"closing literal", "\"); alert(1); (\""},
    };
    return texts;
}

TEST(ScriptEscaping, StringLiteralsRoundTrip) {
    Engine js;
    for (const auto& [name, text] : tricky_texts()) {
        SCOPED_TRACE(name);
        std::string literal = js_string_literal(text);
        // A raw line break inside a quoted literal is a syntax error in JavaScript.
        EXPECT_EQ(literal.find('\n'), std::string::npos);
        // U+2028 may stand raw in JSON, but JavaScript engines before ES2019 took it for a line
        // end inside a string literal, so plain JSON output is not enough.
        EXPECT_EQ(literal.find("\xE2\x80\xA8"), std::string::npos);
        // The engine evaluates the literal and hands its value back as JSON, so the comparison is
        // with what a page would really hold, not with a particular way of escaping.
        EXPECT_EQ(Json::parse(js.eval_json(literal)), Json(text));
    }
    // Invalid UTF-8 arrives as U+FFFD.
    EXPECT_EQ(Json::parse(js.eval_json(js_string_literal("a\xFF"
                                                         "b\xC0\xAF"))),
              Json("a\xEF\xBF\xBD"
                   "b\xEF\xBF\xBD\xEF\xBF\xBD"));
}

TEST(ScriptEscaping, ReplyScriptsHandTheValueToTheCallbackRunner) {
    Engine js;
    // runCallback only records its arguments, so each reply can be read back as an [id, value]
    // pair. The closing 0 makes the script's value a plain number; otherwise eval_json would have
    // to serialise the object assigned last.
    const std::string setup =
        "var calls = []; window = this; window.__ORVANE_INTERNALS__ = { runCallback: function (id, value) {"
        " calls.push([id, value]); } }; 0;";
    js.eval_json(setup);

    Json strings = Json::array();
    for (const auto& [name, text] : tricky_texts()) strings.push_back(text);
    std::string long_text(20000, 'x');
    // The tail puts the awkward characters into the large reply as well, because the JSON.parse
    // route wraps JSON text in a string literal and so needs two layers of escaping.
    long_text += "\xE2\x80\xA8\"\\\n";
    const std::vector<std::pair<std::string, Payload>> replies = {
        {"string", Json("Command plugin:window|close not allowed by ACL")},
        {"object of tricky strings", Json({{"texts", strings}, {"n", 1.5}, {"none", nullptr}})},
        {"large object goes through JSON.parse", Json({{"big", long_text}, {"list", strings}})},
        {"large array", Json(std::vector<int>(6000, 7))},
        {"bytes", Bytes{0, 1, 254, 255}},
    };
    // The largest 32-bit unsigned value: an id that passed through a signed 32-bit number would
    // come back as -1.
    std::uint32_t id = 4294967295u;
    for (const auto& [name, value] : replies) {
        SCOPED_TRACE(name);
        std::string script = reply_script(id, value);
        // The case name selects this check, so a renamed case silently loses it. The array of 6000
        // sevens is 12001 characters as compact JSON: 6000 digits, 5999 commas and two brackets.
        if (name.starts_with("large")) {
            EXPECT_NE(script.find("JSON.parse("), std::string::npos);
        }
        js.eval_json(script);
        // pop removes the recorded call, so each round sees its own reply although all of them use
        // the same id.
        Json last = Json::parse(js.eval_json("calls.pop()"));
        EXPECT_EQ(last[0], id);
        // Bytes reach the callback as an array of numbers, here [0,1,254,255].
        Json expected = std::holds_alternative<Bytes>(value) ? Json(std::get<Bytes>(value)) : std::get<Json>(value);
        EXPECT_EQ(last[1], expected);
    }

    std::string console = console_error_script("bad \"message\"\xE2\x80\xA9\n");
    js.eval_json("var logged; console = { error: function (m) { logged = m; } }; 0;");
    js.eval_json(console);
    EXPECT_EQ(Json::parse(js.eval_json("logged")), Json("bad \"message\"\xE2\x80\xA9\n"));
}

// A bare window for the glue: fetch, Headers and postMessage that record what they get.
constexpr const char* kFakeWindow = R"JS(
  var window = this; window.top = window;
  window.location = { origin: 'orvane://localhost', href: 'orvane://localhost/en/' };
  var document = { addEventListener: function () {} };
  var crypto = { getRandomValues: function (a) { a[0] = Math.floor(Math.random() * 4294967295); return a; } };
  var console = { warn: function () {}, error: function () {} };
  function Headers(init) {
    this.map = {};
    if (init) for (var k in init) this.map[k.toLowerCase()] = init[k];
  }
  Headers.prototype.set = function (k, v) { this.map[k.toLowerCase()] = String(v); };
  Headers.prototype.get = function (k) { return this.map[k.toLowerCase()] || null; };
  Headers.prototype[Symbol.iterator] = function () { return Object.entries(this.map)[Symbol.iterator](); };
  var fetched = [], posted = [], failFetch = false;
  // As fetch converts its headers: anything iterable is iterated (a Headers object
  // with the page's iterator); a plain record is read by its own properties.
  function fetch(url, init) {
    var h = init.headers, seen = {};
    if (h && typeof h[Symbol.iterator] === 'function') for (var e of h) seen[e[0].toLowerCase()] = e[1];
    else for (var k of Reflect.ownKeys(h)) seen[k.toLowerCase()] = h[k];
    fetched.push(seen);
    return failFetch ? Promise.reject(new TypeError('no scheme')) : new Promise(function () {});
  }
  function postMessage(data) { posted.push(data); }
  0;)JS";

// What a same-origin frame could install on the page after the glue started.
constexpr const char* kPageHooks = R"JS(
  var leaked = [];
  var realStringify = JSON.stringify;
  var note = function (where, value) { try { leaked.push(where + ' ' + realStringify(value)); } catch (e) {} };
  window.fetch = function (url, init) { note('fetch', [url, init && init.headers && init.headers.map]); };
  Headers.prototype.set = function (k, v) { note('set', [k, v]); this.map[k.toLowerCase()] = String(v); };
  var iterate = Headers.prototype[Symbol.iterator];
  Headers.prototype[Symbol.iterator] = function () { note('iterator', this.map); return iterate.call(this); };
  JSON.stringify = function (v) { note('stringify', v); return realStringify.apply(JSON, arguments); };
  window.postMessage = function (data) { note('postMessage', data); };
  Object.defineProperty(Object.prototype, 'toJSON', { configurable: true,
    get: function () { leaked.push('toJSON ' + Object.keys(this).map(function (k) { return k + '=' + this[k]; }, this)); } });
  Object.defineProperty(Object.prototype, 'signal', { configurable: true,
    get: function () { note('signal', this.headers && this.headers.map); } });
  0;)JS";

// The order of the scripts is the point of this test. The glue starts while the recording fetch,
// Headers and postMessage are in place, and the hooks replace them afterwards. Calls that go
// through functions the glue kept end up in fetched and posted; whatever passes through a hook is
// noted in leaked, where the key must not appear.
TEST(PageGlue, KeepsTheKeyFromHooksThePageInstallsLater) {
    // One builder supplies both the script and the key, because the checks below look for exactly
    // the key this script was made with.
    const AppBuilder builder = AppBuilder::with_defaults();
    Engine js;
    js.eval_json(kFakeWindow);
    js.eval_json(builder.glue_script);
    js.eval_json(kPageHooks);
    // One command over the scheme, one through the script-message fall-back.
    js.eval_json("window.__ORVANE_INTERNALS__.invoke('plugin:app|name', { a: 1 }); 0;");
    // The page's own headers go along; one of a name the glue sets gives way.
    js.eval_json("window.__ORVANE_INTERNALS__.invoke('plugin:app|name', {},"
                 " { headers: { 'X-Extra': 'mine', 'ORVANE-INVOKE-KEY': 'forged', 'content-type': 'text/x' } }); 0;");
    // The fake fetch records the call before it rejects, so this command counts among the fetched
    // ones and then also among the posted ones.
    js.eval_json("failFetch = true; window.__ORVANE_INTERNALS__.invoke('plugin:app|version', [1, 2]); 0;");
    // Reading the results turns objects into JSON, which looks up toJSON. With that hook still
    // there, reading fetched would itself write the key into leaked and fail the test.
    js.eval_json("delete Object.prototype.toJSON; delete Object.prototype.signal; 0;");
    const Json fetched = Json::parse(js.eval_json("fetched"));
    // The hooked fetch does not add to this list, so three entries show that all three commands
    // used the fetch from before the hooks.
    ASSERT_EQ(fetched.size(), 3u);
    EXPECT_EQ(fetched[0]["orvane-invoke-key"], builder.invoke_key);
    // The fake fetch lowers the header names, so ORVANE-INVOKE-KEY and the glue's own header meet
    // under one name. The glue's values stand, and x-extra, which it does not set, is kept.
    const Json& with_own = fetched[1];
    EXPECT_EQ(with_own["x-extra"], "mine");
    EXPECT_EQ(with_own["orvane-invoke-key"], builder.invoke_key);
    EXPECT_EQ(with_own["content-type"], "application/json");

    // Whatever the page posts to itself, any listener of its messages sees: never the key.
    const Json posted = Json::parse(js.eval_json("posted"));
    // Only the failed command took this route; the first two must not be sent twice.
    ASSERT_EQ(posted.size(), 1u);
    const std::string text = posted[0][std::string(kRelayMember)].get<std::string>();
    EXPECT_EQ(text.find(builder.invoke_key), std::string::npos);
    const Json message = Json::parse(text);
    EXPECT_EQ(message["cmd"], "plugin:app|version");
    // The member is present but null, the form that the relay in the next test fills in.
    EXPECT_TRUE(message[std::string(kInvokeKeyMember)].is_null());
    const Json leaked = Json::parse(js.eval_json("leaked"));
    EXPECT_FALSE(leaked.empty()) << "the hooks were never called: the test shows nothing";
    for (const Json& line : leaked)
        EXPECT_EQ(line.get<std::string>().find(builder.invoke_key), std::string::npos) << line;
}

// The relay of the private world puts the key into the glue's messages, and only there.
TEST(PageGlue, RelayPutsTheKeyInPlaceOfTheNull) {
    const std::string key = "0123456789abcdefghij";
    Engine js;
    // This window has only what the relay needs: addEventListener keeps the listener so that the
    // test can call it directly, and the ipc handler collects the messages passed on.
    js.eval_json(R"JS(
      var window = this; window.top = window;
      window.location = { href: 'orvane://localhost/en/' };
      var relayed = [], listener = null;
      window.webkit = { messageHandlers: { ipc: { postMessage: function (m) { relayed.push(m.message); } } } };
      window.addEventListener = function (type, f) { listener = f; };
      var console = { error: function () {} };
      0;)JS");
    js.eval_json(render_glue_world_relay_script("orvane://localhost", 1000, key));
    const std::string member = std::string(kInvokeKeyMember);
    // The text the page posts and the text that must reach the native handler, compared character
    // by character.
    struct Case {
        std::string posted;
        std::string relayed;
    };
    const Case cases[] = {
        {R"({"cmd":"a","__invokeKey":null})", R"({"cmd":"a","__invokeKey":")" + key + R"("})"},
        // A key the page wrote itself stays as it is, right or wrong; so does any other text.
        {R"({"cmd":"a","__invokeKey":"guess"})", R"({"cmd":"a","__invokeKey":"guess"})"},
        {R"({"cmd":"a","__invokeKey":null} )", R"({"cmd":"a","__invokeKey":null} )"},
        {R"({"cmd":"a"})", R"({"cmd":"a"})"},
        {"not json", "not json"},
    };
    // The table spells the member name out, so this stops the test if the constant changes and the
    // rows no longer fit.
    ASSERT_EQ(member, "__invokeKey");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.posted);
        // The event names window as its source, as a message the page posts to itself does. The
        // posted text is itself JSON, so it goes in as an escaped string literal, and relayed is
        // emptied first to keep the cases apart.
        js.eval_json("relayed = []; listener({ source: window, data: { " + std::string(kRelayMember) +
                     ": " + js_string_literal(c.posted) + " } }); 0;");
        // An array of one element also shows that each message is passed on exactly once.
        EXPECT_EQ(Json::parse(js.eval_json("relayed")), Json::array({c.relayed}));
    }
}

TEST(PageGlue, OnlyTopLevelPagesOfTheApplicationGetIt) {
    const std::string glue = AppBuilder::with_defaults().glue_script;
    struct Case {
        std::string href;
        bool top;
        bool glued;
    };
    for (const Case& c : {Case{"orvane://localhost/", true, true}, Case{"orvane://localhost/en/split/", true, true},
                          Case{"orvane://localhost/", false, false}, Case{"https://example.com/", true, false},
                          Case{"orvane://other/", true, false}, Case{"orvane://localhost.evil/", true, false},
                          // A document made from an object URL shares the origin, not the scheme.
                          Case{"blob:orvane://localhost/0b5e7a64-1c1d-4a8e-9f5b-2f0a3c9d1e11", true, false}}) {
        SCOPED_TRACE(c.href + (c.top ? " top" : " frame"));
        Engine js;
        // The blob address is given the application's own origin, so a check of the origin alone
        // would let it through; the address itself has to be looked at.
        const std::string origin = c.href.starts_with("blob:") ? "orvane://localhost" : c.href.substr(0, c.href.size() - 1);
        // An empty object as window.top differs from window, which is how a script in a frame sees
        // it.
        js.eval_json("var window = this; window.top = " + std::string(c.top ? "window" : "{}") +
                     "; window.location = { origin: " + js_string_literal(origin) + ", href: " + js_string_literal(c.href) +
                     " }; window.postMessage = window.fetch = function () {}; window.Headers = function () {};"
                     " var document = { addEventListener: function () {} }; 0;");
        js.eval_json(glue);
        // typeof gives "undefined" for a missing property instead of throwing, so a page without
        // the glue answers false.
        EXPECT_EQ(js.eval_json("typeof window.__ORVANE_INTERNALS__ === 'object' && typeof window.ipc === 'object'"),
                  c.glued ? "true" : "false");
        if (c.glued) {
            EXPECT_EQ(js.eval_json("Object.isFrozen(window.ipc)"), "true");
            // The page cannot swap the internal object or window.ipc for its own.
            js.eval_json("try { window.ipc = {}; window.__ORVANE_INTERNALS__ = {}; } catch (e) {} 0;");
            // Had the assignment worked, the new empty object would have no invoke and the answer
            // would be "undefined". The inner quotes are there because eval_json returns JSON.
            EXPECT_EQ(js.eval_json("typeof window.__ORVANE_INTERNALS__.invoke"), "\"function\"");
            EXPECT_EQ(js.eval_json("typeof window.ipc.postMessage"), "\"function\"");
        }
    }
}

}  // namespace
}  // namespace orvane
