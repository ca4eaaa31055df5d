/*
 * Runs page commands through a WiredChannel and checks both the result header and the body that
 * come back. Commands are addressed as plugin:group|command with JSON arguments, and the call
 * helper does the round trip for the tests. What a command does beyond its answer is read from the
 * channel's host object, which exposes window flags, recorded scripts and decode limits. Each test
 * builds its own channel, so listeners, image ids and window changes carry over between the calls
 * of one test but not to the next. Order inside a test therefore matters: a listener must exist
 * before an emit can reach it, and an id is valid only until it is closed.
 */
#include "shell/channel/groups/command_groups.h"

#include <gtest/gtest.h>

#include "channel_test_support.h"

namespace orvane {
namespace {

using test_support::body_text;
using test_support::header;
using test_support::WiredChannel;

// Runs one command from the main window's own page and returns {result header, JSON body}.
std::pair<std::string, Json> call(WiredChannel& w, std::string_view cmd, const Json& args = Json::object()) {
    auto answer = w.send(WiredChannel::post(cmd, args.dump()));
    // An ASSERT macro returns without a value and so cannot be used in a function that returns
    // one. The check is an EXPECT followed by an explicit return, whose empty header and null body
    // make the caller's comparisons fail without touching a missing answer.
    EXPECT_TRUE(answer) << cmd;
    if (!answer) return {"", nullptr};
    std::string result = header(*answer, kResultHeader);
    // Raw bytes are not JSON text and would make the parse below throw, so the body becomes a Json
    // value as it is. A test can then compare it with an array of numbers.
    if (answer->content_type == "application/octet-stream") return {result, Json(answer->body)};
    return {result, Json::parse(body_text(*answer))};
}

TEST(PathOperations, AreLexical) {
    // Surplus ".." parts are dropped at the root but kept in a relative path. "a/b/../../.." first
    // cancels b and a, then has one ".." left, while "/a/../.." stops at "/". A trailing slash
    // survives, and a path that cancels out completely becomes ".".
    const std::vector<std::pair<std::string, std::string>> normalize = {
        {"", "."},         {"/", "/"},        {"a/./b", "a/b"},       {"a//b/", "a/b/"},
        {"/a/../..", "/"}, {"../a/..", ".."}, {"a/b/../../..", ".."}, {"/x/./y/../z", "/x/z"},
        {"./", "./"},      {"a/..", "."},
    };
    for (const auto& [in, out] : normalize) EXPECT_EQ(path_normalize(in), out) << in;

    // Joining also normalizes: the parts make "/home/u/Downloads/../x.pdf", and the ".." then
    // removes Downloads.
    EXPECT_EQ(path_join({"/home/u", "Downloads", "../x.pdf"}), "/home/u/x.pdf");
    // Empty parts add no separator, so the result gains neither a leading nor a trailing slash.
    EXPECT_EQ(path_join({"", "a", ""}), "a");
    EXPECT_EQ(path_dirname("/a/b/"), "/a");
    EXPECT_EQ(path_dirname("/a"), "/");
    EXPECT_EQ(path_dirname("a"), ".");
    EXPECT_EQ(path_basename("/a/report.final.pdf"), "report.final.pdf");
    EXPECT_EQ(path_basename("/a/report.pdf", ".pdf"), "report");
    // An extension that is the whole name is not stripped, so the result does not become empty.
    EXPECT_EQ(path_basename("/a/.pdf", ".pdf"), ".pdf");
    EXPECT_EQ(path_basename("/"), "");
    EXPECT_EQ(path_extname("/a/report.final.pdf"), ".pdf");
    // A leading dot belongs to the name and does not start an extension.
    EXPECT_EQ(path_extname("/a/.bashrc"), "");
    // Only the last component counts: the dot in the folder a.b gives c no extension.
    EXPECT_EQ(path_extname("/a.b/c"), "");
}

TEST(PathGroup, ResolvesUserDirectoriesAndPaths) {
    WiredChannel w;
    // Each row holds a command, its arguments, the expected result header and the expected body.
    // An unknown directory name and a known one that is unavailable give different errors, and an
    // absolute path is refused next to a base directory. In resolve a later absolute path replaces
    // what came before, so "/a" with "/b/" gives "/b", here without the trailing slash that
    // normalize would keep.
    const std::vector<std::tuple<std::string, Json, std::string, Json>> cases = {
        {"resolve_directory", {{"directory", "download"}}, "ok", "/home/u/Downloads"},
        {"resolve_directory", {{"directory", "download"}, {"path", "a/../b.pdf"}}, "ok", "/home/u/Downloads/b.pdf"},
        {"resolve_directory", {{"directory", "appConfig"}}, "ok", "/home/u/.config/dev.orvane.pdf"},
        {"resolve_directory", {{"directory", "appDownload"}}, "error", "unknown base directory appDownload"},
        {"resolve_directory", {{"directory", "video"}}, "error", "the video directory is not available"},
        {"resolve_directory",
         {{"directory", "home"}, {"path", "/etc"}},
         "error",
         "path must be relative to the base directory"},
        {"resolve", {{"paths", {"/a", "b", "../c"}}}, "ok", "/a/c"},
        {"resolve", {{"paths", {"/a", "/b/"}}}, "ok", "/b"},
        {"normalize", {{"path", "a/./b/.."}}, "ok", "a"},
        {"join", {{"paths", {"a", "b"}}}, "ok", "a/b"},
        {"dirname", {{"path", "/a/b"}}, "ok", "/a"},
        {"extname", {{"path", "x.tar.gz"}}, "ok", ".gz"},
        {"basename", {{"path", "/a/x.pdf"}, {"ext", ".pdf"}}, "ok", "x"},
        {"is_absolute", {{"path", "/a"}}, "ok", true},
        {"is_absolute", {{"path", "a"}}, "ok", false},
        {"is_absolute", {{"path", 3}}, "error", "invalid argument `path` for command is_absolute: expected a string"},
    };
    for (const auto& [command, args, result, value] : cases) {
        // The rows repeat command names, so the trace includes the arguments to tell which row
        // failed.
        SCOPED_TRACE(command + " " + args.dump());
        auto [r, v] = call(w, "plugin:path|" + command, args);
        EXPECT_EQ(r, result);
        EXPECT_EQ(v, value);
    }
    // With no absolute part the answer depends on the directory the test runs in. Only its shape
    // is checked: it starts at the root and ends with the given name.
    auto [r, v] = call(w, "plugin:path|resolve", {{"paths", {"rel"}}});
    EXPECT_EQ(r, "ok");
    EXPECT_TRUE(v.get<std::string>().front() == '/' && v.get<std::string>().ends_with("/rel"));
}

TEST(WindowGroup, AnswersQueriesAboutTheCallingWindow) {
    WiredChannel w;
    // No row names a window, so the answers are about the calling one, main. A point at x = 2000
    // falls on HDMI-1, while x = -1 lies on no monitor; that is still an ok answer, with null as
    // its body.
    const std::vector<std::tuple<std::string, Json, Json>> cases = {
        {"title", Json::object(), "Orvane PDF"},
        {"inner_size", Json::object(), {{"width", 1280}, {"height", 800}}},
        {"outer_position", Json::object(), {{"x", 0}, {"y", 0}}},
        {"inner_position", Json::object(), {{"x", 10}, {"y", 40}}},
        {"is_focused", Json::object(), true},
        {"is_maximized", Json::object(), false},
        {"theme", Json::object(), "light"},
        {"scale_factor", Json::object(), 1.0},
        {"get_all_windows", Json::object(), {"main"}},
        {"cursor_position", Json::object(), {{"x", 5}, {"y", 6}}},
        {"monitor_from_point", {{"x", 2000}, {"y", 10}}, "HDMI-1"},
        {"monitor_from_point", {{"x", -1}, {"y", 10}}, nullptr},
        {"primary_monitor", Json::object(), "DP-1"},
    };
    for (const auto& [command, args, expected] : cases) {
        SCOPED_TRACE(command);
        auto [r, v] = call(w, "plugin:window|" + command, args);
        // A failed command stops the test here and prints the error text, which is the body in
        // that case.
        ASSERT_EQ(r, "ok") << v;
        // Monitor answers are whole objects and are cut down to their name, so a row needs to give
        // only that. Sizes and positions have no name key and are compared in full.
        if (v.is_object() && v.contains("name")) v = v["name"];
        EXPECT_EQ(v, expected);
    }
    auto [r, monitors] = call(w, "plugin:window|available_monitors");
    // The count is asserted first because the lines below index both entries.
    ASSERT_EQ(monitors.size(), 2u);
    EXPECT_EQ(monitors[1]["scaleFactor"], 2.0);
    EXPECT_EQ(monitors[0]["workArea"]["position"]["y"], 30);

    // A label argument picks the window explicitly, and one that matches no window is an error
    // that repeats the label.
    auto [missing, text] = call(w, "plugin:window|title", {{"label", "ghost"}});
    EXPECT_EQ(missing, "error");
    EXPECT_EQ(text, "window not found: ghost");
}

TEST(WindowGroup, TogglesMaximiseOnlyWhenTheWindowAllowsIt) {
    WiredChannel w;
    call(w, "plugin:window|internal_toggle_maximize");
    EXPECT_TRUE(w.host->windows["main"].maximized);
    call(w, "plugin:window|internal_toggle_maximize");
    EXPECT_FALSE(w.host->windows["main"].maximized);
    // With resizable off the command still answers ok but changes nothing. The window is not
    // maximized at this point, so a toggle that ignored the flag would show up as true.
    w.host->windows["main"].resizable = false;
    auto [r, v] = call(w, "plugin:window|internal_toggle_maximize");
    EXPECT_EQ(r, "ok");
    EXPECT_FALSE(w.host->windows["main"].maximized);
}

TEST(WebviewGroup, ReportsWebviewsAndTogglesDevtools) {
    WiredChannel w;
    EXPECT_EQ(call(w, "plugin:webview|get_all_webviews").second,
              Json::parse(R"([{"label":"main","windowLabel":"main"}])"));
    EXPECT_EQ(call(w, "plugin:webview|webview_size").second, Json::parse(R"({"width":1280,"height":800})"));
    EXPECT_EQ(call(w, "plugin:webview|webview_position").second, Json::parse(R"({"x":0,"y":0})"));
    EXPECT_EQ(call(w, "plugin:webview|internal_toggle_devtools").first, "ok");
    // Comparing the whole list shows that exactly one toggle was recorded, and for main.
    EXPECT_EQ(w.host->devtools_toggled, std::vector<std::string>{"main"});
    EXPECT_EQ(call(w, "plugin:webview|webview_size", {{"label", "x"}}).second, "webview not found: x");
}

TEST(AppGroup, ReportsTheApplication) {
    WiredChannel w;
    // Only bodies are compared here, so the refused register_listener row is recognised by its
    // error text.
    const std::vector<std::pair<std::string, Json>> cases = {
        {"name", "Orvane PDF"},
        {"version", "1.0.3"},
        {"identifier", "dev.orvane.pdf"},
        {"shell_version", "1.0.3"},
        {"bundle_type", nullptr},
        {"supports_multiple_windows", true},
        {"register_listener", "Command register_listener not found"},
    };
    for (const auto& [command, expected] : cases) EXPECT_EQ(call(w, "plugin:app|" + command).second, expected);
}

TEST(EventGroup, DeliversEmittedEventsToListeners) {
    WiredChannel w;
    // A second entry gives the emit_to below a target other than main. The listener is registered
    // from main, so an event addressed to second must not reach it.
    w.host->webview_list.push_back({"side", "second", {}});
    auto [r, id] = call(w, "plugin:event|listen", {{"event", "doc:ready"}, {"handler", 41}});
    ASSERT_EQ(r, "ok");
    // The id identifies this registration: it comes back inside each delivered event, and unlisten
    // needs it.
    ASSERT_TRUE(id.is_number_unsigned());

    call(w, "plugin:event|emit", {{"event", "doc:ready"}, {"payload", {{"pages", 3}}}});
    // A delivery is one script, recorded by the host as a pair of web view label and script text.
    // Counting the pairs therefore counts the deliveries.
    ASSERT_EQ(w.host->scripts.size(), 1u);
    EXPECT_EQ(w.host->scripts[0].first, "main");
    Json expected = {{"event", "doc:ready"}, {"id", id}, {"payload", {{"pages", 3}}}};
    // The handler number given to listen, 41, is the callback the script addresses. The event it
    // passes on carries the name, the listener id and the payload unchanged.
    EXPECT_EQ(w.host->scripts[0].second, reply_script(41, expected));

    call(w, "plugin:event|emit", {{"event", "other"}});
    call(w, "plugin:event|emit_to", {{"event", "doc:ready"}, {"target", "second"}});
    // Neither call adds a script: nobody listens for other, and the listener for doc:ready is not
    // in the target second.
    EXPECT_EQ(w.host->scripts.size(), 1u);
    call(w, "plugin:event|emit_to", {{"event", "doc:ready"}, {"target", "main"}});
    EXPECT_EQ(w.host->scripts.size(), 2u);

    call(w, "plugin:event|unlisten", {{"event", "doc:ready"}, {"eventId", id}});
    call(w, "plugin:event|emit", {{"event", "doc:ready"}});
    // The count stays at 2 because the only listener was removed by its event name and id.
    EXPECT_EQ(w.host->scripts.size(), 2u);

    auto [bad, text] = call(w, "plugin:event|listen", {{"event", "a b"}, {"handler", 1}});
    EXPECT_EQ(bad, "error");
    // Only a fragment of the message is compared, so the rest of its wording may change.
    EXPECT_NE(text.get<std::string>().find("event names"), std::string::npos);
}

TEST(EventGroup, BoundsListenersAndTheWorkOfOneEmit) {
    WiredChannel w;
    // Listeners per web view are capped; a new document in the view releases its old page's.
    for (int i = 0; i < 256; ++i) ASSERT_EQ(call(w, "plugin:event|listen", {{"event", "e"}, {"handler", i}}).first, "ok");
    auto [full, why] = call(w, "plugin:event|listen", {{"event", "e"}, {"handler", 999}});
    EXPECT_EQ(full, "error");
    EXPECT_EQ(why, "a page may hold at most 256 event listeners");

    // Payload text times listeners over 64 MiB is refused before any script is written.
    const std::string mib(1 << 20, 'x');
    // The 1 MiB payload would be copied to 256 listeners, which makes 256 MiB of script text. The
    // cost is judged by that product, not by the payload alone.
    auto [big, big_why] = call(w, "plugin:event|emit", {{"event", "e"}, {"payload", mib}});
    EXPECT_EQ(big, "error");
    EXPECT_NE(big_why.get<std::string>().find("256 listeners is over the limit of 64 MiB"), std::string::npos) << big_why;
    EXPECT_TRUE(w.host->scripts.empty());

    // After the page is forgotten an emit finds no listeners, and registering works again although
    // the cap had been reached. The same 1 MiB payload now goes to 10 listeners, about 10 MiB in
    // all, and passes.
    w.groups.forget_page("main");
    call(w, "plugin:event|emit", {{"event", "e"}});
    EXPECT_TRUE(w.host->scripts.empty());
    for (int i = 0; i < 10; ++i) ASSERT_EQ(call(w, "plugin:event|listen", {{"event", "e"}, {"handler", i}}).first, "ok");
    EXPECT_EQ(call(w, "plugin:event|emit", {{"event", "e"}, {"payload", mib}}).first, "ok");
    EXPECT_EQ(w.host->scripts.size(), 10u);
}

// Emits faster than the pages run them: deliveries not yet run are bounded, so a page
// that emits in a loop is refused until its earlier events are through.
TEST(EventGroup, BoundsTheDeliveriesThatThePagesHaveNotRunYet) {
    WiredChannel w;
    // Scripts are still recorded while held, but they do not count as run until run_held, which
    // lets deliveries pile up.
    w.host->hold_scripts = true;
    for (int i = 0; i < 4; ++i) ASSERT_EQ(call(w, "plugin:event|listen", {{"event", "e"}, {"handler", i}}).first, "ok");
    const std::string payload(10 << 20, 'x');  // 4 x 10 MiB a call: under the limit of one emit
    EXPECT_EQ(call(w, "plugin:event|emit", {{"event", "e"}, {"payload", payload}}).first, "ok");
    // The first call left about 40 MiB waiting and this one would raise it to about 80 MiB. Each
    // call alone is acceptable; the sum is what gets refused.
    auto [again, why] = call(w, "plugin:event|emit", {{"event", "e"}, {"payload", payload}});
    EXPECT_EQ(again, "error");
    EXPECT_NE(why.get<std::string>().find("still waiting for their pages"), std::string::npos) << why;
    EXPECT_EQ(w.host->scripts.size(), 4u) << "a refused emit writes no script";
    // A short payload still fits beside the waiting 40 MiB, so the refusal depends on the amount
    // waiting and not on whether anything waits.
    EXPECT_EQ(call(w, "plugin:event|emit", {{"event", "e"}, {"payload", "small"}}).first, "ok");

    // Running everything that was held brings the waiting amount back to nothing, so the large
    // payload is accepted once more.
    w.host->run_held();
    EXPECT_EQ(call(w, "plugin:event|emit", {{"event", "e"}, {"payload", payload}}).first, "ok");
    // A new document in the view: deliveries to the old one no longer count.
    w.groups.forget_page("main");
    // Forgetting the page also dropped its listeners. Without new ones the emits below would reach
    // nobody and the limits would not be exercised.
    for (int i = 0; i < 4; ++i) ASSERT_EQ(call(w, "plugin:event|listen", {{"event", "e"}, {"handler", i}}).first, "ok");
    EXPECT_EQ(call(w, "plugin:event|emit", {{"event", "e"}, {"payload", payload}}).first, "ok");
    w.host->run_held(4);  // late answers for the old document do not count for the new one
    // The new document still has its own 40 MiB waiting. If the four late answers had been taken
    // off its count, this emit would pass.
    EXPECT_EQ(call(w, "plugin:event|emit", {{"event", "e"}, {"payload", payload}}).first, "error");
    w.host->run_held();
    EXPECT_EQ(call(w, "plugin:event|emit", {{"event", "e"}, {"payload", payload}}).first, "ok");
}

TEST(ImageAndResourcesGroups, ManageImageResources) {
    WiredChannel w;
    // Eight numbers are two RGBA pixels, matching width 2 and height 1: 2 * 1 * 4 = 8.
    Json pixels = Json::array({1, 2, 3, 4, 5, 6, 7, 8});
    auto [r, rid] = call(w, "plugin:image|new", {{"rgba", pixels}, {"width", 2}, {"height", 1}});
    ASSERT_EQ(r, "ok") << rid;
    EXPECT_EQ(call(w, "plugin:image|size", {{"rid", rid}}).second, Json::parse(R"({"width":2,"height":1})"));
    EXPECT_EQ(call(w, "plugin:image|rgba", {{"rid", rid}}).second, pixels);
    EXPECT_EQ(call(w, "plugin:resources|close", {{"rid", rid}}).first, "ok");
    // Once closed, the id is dead for the other groups too, and closing it a second time is an
    // error.
    EXPECT_EQ(call(w, "plugin:image|size", {{"rid", rid}}).second,
              "resource id " + std::to_string(rid.get<int>()) + " is invalid");
    EXPECT_EQ(call(w, "plugin:resources|close", {{"rid", rid}}).first, "error");

    // One pixel needs 4 bytes and only 3 are given.
    EXPECT_EQ(call(w, "plugin:image|new", {{"rgba", {1, 2, 3}}, {"width", 1}, {"height", 1}}).second,
              "rgba must hold width * height * 4 bytes");
    auto [decoded, decoded_rid] = call(w, "plugin:image|from_bytes", {{"bytes", {9, 9, 9, 9}}});
    EXPECT_EQ(decoded, "ok");
    EXPECT_EQ(call(w, "plugin:image|from_bytes", {{"bytes", {1}}}).second, "the image could not be decoded");
    // 256 does not fit in a byte and must be refused, not wrapped to 0.
    EXPECT_EQ(call(w, "plugin:image|from_bytes", {{"bytes", {256}}}).first, "error");
    EXPECT_EQ(call(w, "plugin:image|from_bytes", {{"bytes", Json::array()}}).second,
              "invalid argument `bytes` for command from_bytes: the image is empty");
    // Decoding is held to the pixel limit of new images (256 MiB of RGBA).
    EXPECT_EQ(call(w, "plugin:image|from_bytes", {{"bytes", {'h', 'u', 'g', 'e'}}}).second,
              "an image of 100000 x 100000 pixels is larger than the limit of 67108864 pixels");
    // The limit is handed to the host's decoder along with the bytes. It equals 256 MiB divided by
    // 4 bytes a pixel.
    EXPECT_EQ(w.host->decode_limits.back(), 67108864u);

    // Sizes whose byte count wraps in 64 bits, or is merely huge, never pass with a short pixel list.
    struct Size {
        std::uint64_t width, height;
    };
    // In the first case 2^31 * 2^31 * 4 is 2^64, which wraps to 0 in 64 bits and would match the
    // empty pixel list. 2^30 x 4 and 65536 x 65536 do not wrap but need 16 GiB each.
    for (const Size& size : {Size{1u << 31, 1u << 31}, Size{0xFFFFFFFFu, 0xFFFFFFFFu}, Size{1u << 30, 4},
                             Size{65536, 65536}, Size{0, 5}}) {
        SCOPED_TRACE(std::to_string(size.width) + " x " + std::to_string(size.height));
        auto [result, message] =
            call(w, "plugin:image|new", {{"rgba", Json::array()}, {"width", size.width}, {"height", size.height}});
        EXPECT_EQ(result, "error");
        EXPECT_NE(message.get<std::string>().find("larger than the limit"), std::string::npos) << message;
    }
    // No file-access scope is configured: reading a file is refused.
    EXPECT_EQ(call(w, "plugin:image|from_path", {{"path", "/etc/passwd"}}).second, "forbidden path: /etc/passwd");
}

}  // namespace
}  // namespace orvane
