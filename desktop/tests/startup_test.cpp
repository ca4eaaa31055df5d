/*
 * Exercises start-up from the single joined thread up to a whole Application driven through fakes.
 * FakePlatform keeps the schemes and window options the application asks for, and its run()
 * delivers Ready, ExitRequested and Exit in a plain loop. The tests then play the web view: they
 * call a kept scheme handler with a FakeSchemeRequest and read the response left in its answer.
 * Order matters, because setup() registers the schemes while the window, with its page callbacks,
 * appears only during run().
 */
#include <gtest/gtest.h>
#include <pthread.h>

#include "shell/app/app_builder.h"
#include "shell/app/application.h"
#include "shell/app/context_thread.h"
#include "shell/app/fatal.h"
#include "fake_command_host.h"
#include "shell/channel/channel.h"
#include "shell/channel/glue_script.h"
#include "shell/channel/page_commands.h"

namespace orvane {
EmbeddedAssets fixture_assets();
namespace {

TEST(ContextThread, RunsWithAnEightMebibyteStackAndJoins) {
    std::size_t stack = 0;
    std::string name;
    const ThreadOutcome outcome = run_on_joined_thread(kContextThreadName, kContextThreadStack, [&] {
        // The attributes have to be read inside the body, since pthread_self() names the thread
        // that calls it. The results go out through captured references and are read only after
        // the join.
        pthread_attr_t attr;
        pthread_getattr_np(pthread_self(), &attr);
        pthread_attr_getstacksize(&attr, &stack);
        pthread_attr_destroy(&attr);
        name = thread_report_name();
    });
    EXPECT_TRUE(outcome.started);
    EXPECT_FALSE(outcome.failed);
    // A lower bound rather than equality, so a stack larger than the requested 8388608 bytes also
    // passes.
    EXPECT_GE(stack, 8u * 1024 * 1024);
    EXPECT_EQ(name, kContextThreadName);
}

// The error is thrown in this file, so the reported position must name startup_test.cpp. The join
// ensures the report is complete before the captured text is collected.
TEST(ContextThread, FailureIsReportedWithThreadAndPosition) {
    testing::internal::CaptureStderr();
    const ThreadOutcome outcome =
        run_on_joined_thread("ctx", kContextThreadStack, [] { throw FatalError("version does not parse"); });
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(outcome.started);
    EXPECT_TRUE(outcome.failed);
    EXPECT_NE(err.find("thread 'ctx' failed at "), std::string::npos) << err;
    EXPECT_NE(err.find("startup_test.cpp:"), std::string::npos) << err;
    EXPECT_NE(err.find("\nversion does not parse\n"), std::string::npos) << err;
}

// 1 << 62 bytes is 4 EiB, more than a process can map, so the thread cannot be created. The
// outcome then carries a nonzero start_error instead of an exception.
TEST(ContextThread, ImpossibleStackReportsTheStartFailure) {
    const ThreadOutcome outcome = run_on_joined_thread("ctx", std::size_t{1} << 62, [] {});
    EXPECT_FALSE(outcome.started);
    EXPECT_NE(outcome.start_error, 0);
}

TEST(GlueScript, CarriesTheLaunchValuesAsLiterals) {
    const std::string script =
        render_page_glue_script({"/*pm*/", "linux", kChannelFetchCommand, "ab\"c'd</script>\\", "orvane://localhost"});
    EXPECT_NE(script.find("/*pm*/"), std::string::npos);
    EXPECT_NE(script.find("\"linux\""), std::string::npos);
    EXPECT_NE(script.find(std::string("\"") + kChannelFetchCommand + "\""), std::string::npos);
    EXPECT_NE(script.find(R"("ab\"c'd</script>\\")"), std::string::npos) << script;
    EXPECT_EQ(script.find("{{"), std::string::npos);
    EXPECT_NE(script.find("window.location.href.startsWith(\"orvane://localhost\" + '/')"), std::string::npos);

    // Two builders from one process must differ in their keys, and each script must carry the key
    // of its own builder, because requests to the ipc scheme are checked against it.
    const AppBuilder a = AppBuilder::with_defaults(), b = AppBuilder::with_defaults();
    EXPECT_NE(a.invoke_key, b.invoke_key);
    EXPECT_NE(a.glue_script.find("\"" + a.invoke_key + "\""), std::string::npos);
    EXPECT_NE(a.glue_script.find("Object.freeze"), std::string::npos);
    EXPECT_TRUE(a.default_menu && a.activate_at_launch && !a.menu_factory);
}

// A request on one of the application's schemes, answered into `answer`.
class FakeSchemeRequest : public platform::SchemeRequest {
public:
    FakeSchemeRequest(std::string method, std::string url, HeaderList headers)
        : method_(std::move(method)), url_(std::move(url)), headers_(std::move(headers)) {}
    std::string url() const override { return url_; }
    std::string method() const override { return method_; }
    HeaderList headers() const override { return headers_; }
    // Works on a copy of the preset body, so the request can be read again. A body of exactly
    // limit bytes passes; one byte more is replaced by TooLarge with no bytes. The callback runs
    // before this returns, which lets tests check the answer straight after calling a handler.
    void read_body(std::size_t limit, std::function<void(platform::BodyRead)> done) override {
        ++body_reads;
        platform::BodyRead read = body;
        if (read.bytes.size() > limit) read = {platform::BodyRead::Outcome::TooLarge, {}, {}};
        done(std::move(read));
    }
    std::string webview_label() const override { return "main"; }
    bool abandoned() const override { return false; }
    // The completion callback is dropped and a later response replaces an earlier one. An empty
    // answer therefore means that nothing responded.
    void respond(HttpResponse response, std::function<void()>) override { answer = std::move(response); }
    std::optional<HttpResponse> answer;
    platform::BodyRead body;
    int body_reads = 0;

private:
    std::string method_, url_;
    HeaderList headers_;
};

// Records what the application asks of the platform.
class FakePlatform : public platform::Platform {
public:
    std::vector<platform::SchemeRegistration> schemes;
    std::vector<std::pair<platform::WindowOptions, platform::WebViewOptions>> windows;
    std::vector<platform::RunEvent> events;

    void register_scheme(platform::SchemeRegistration r) override { schemes.push_back(std::move(r)); }
    // Copies both option sets so that tests can inspect them after the call. The null result means
    // the application runs here without a window object.
    std::shared_ptr<platform::Window> create_window(const platform::WindowOptions& w,
                                                    const platform::WebViewOptions& v) override {
        windows.emplace_back(w, v);
        return nullptr;
    }
    int run(std::function<void(platform::RunEvent)> on_event) override {
        for (auto e : {platform::RunEvent::Ready, platform::RunEvent::ExitRequested, platform::RunEvent::Exit}) {
            events.push_back(e);
            on_event(e);
        }
        return 0;
    }
    // Runs the task at once on the calling thread, as there is no event loop to queue it on.
    void post_to_main(std::function<void()> task) override { task(); }
    void exit(int) override {}
    std::shared_ptr<CommandHost> command_host() override { return std::make_shared<test_support::FakeCommandHost>(); }
};

TEST(Application, SetsUpGroupsStateSchemeAndTheMainWindow) {
    AppContext ctx = build_context(fixture_assets());
    auto platform = std::make_unique<FakePlatform>();
    // Ownership moves into the application below, so this raw pointer is usable only while app is
    // alive.
    FakePlatform* fake = platform.get();
    AppBuilder builder = AppBuilder::with_defaults();
    // The script and key are copied now because the builder is moved into the application; later
    // checks compare against these copies.
    const std::string glue = builder.glue_script;
    const std::string glue_key = builder.invoke_key;
    Application app(std::move(builder), std::move(ctx), std::move(platform), {"orvane-pdf"});
    app.setup();

    // Compares whole vectors, so the order of the groups counts as well as their names.
    EXPECT_EQ(app.commands().names(), (std::vector<std::string>{"path", "event", "window", "webview", "app",
                                                                "resources", "image", "menu", "__orvane_channel__"}));
    ASSERT_NE(app.state().get<ProcessArguments>(), nullptr);
    EXPECT_EQ(app.state().get<ProcessArguments>()->values, std::vector<std::string>{"orvane-pdf"});
    EXPECT_FALSE(app.state().manage(ProcessArguments{{"other"}}));  // first entry of a type wins
    ASSERT_NE(app.state().get<FileAccessScopes>(), nullptr);
    EXPECT_TRUE(app.state().get<FileAccessScopes>()->allowed.empty());
    ASSERT_NE(app.state().get<ChannelDataQueue>(), nullptr);

    ASSERT_EQ(fake->schemes.size(), 2u);
    EXPECT_EQ(fake->schemes[0].name, "orvane");
    EXPECT_TRUE(fake->schemes[0].secure);
    EXPECT_TRUE(fake->schemes[0].cors_enabled);
    EXPECT_EQ(fake->schemes[1].name, "ipc");
    EXPECT_TRUE(fake->schemes[1].cors_enabled);
    // The channel behind the ipc scheme stays alive after set-up and answers with this launch's key.
    auto refused = std::make_shared<FakeSchemeRequest>("GET", "ipc://localhost/x", HeaderList{});
    fake->schemes[1].handler(refused);
    ASSERT_TRUE(refused->answer);
    EXPECT_EQ(refused->answer->status, 405);
    // The path decodes from plugin%3Aapp%7Cname to plugin:app|name. The reply body is JSON, which
    // is why the expected title includes its quotation marks.
    auto title = std::make_shared<FakeSchemeRequest>(
        "POST", "ipc://localhost/plugin%3Aapp%7Cname",
        HeaderList{{"Origin", "orvane://localhost"}, {"Orvane-Invoke-Key", glue_key},
                   {"Orvane-Callback", "1"}, {"Orvane-Error", "2"}});
    fake->schemes[1].handler(title);
    ASSERT_TRUE(title->answer);
    EXPECT_EQ(std::string(title->answer->body.begin(), title->answer->body.end()), "\"Orvane PDF\"");
    EXPECT_EQ(title->body_reads, 1);
    // A wrong key is answered before the body is read; so is a body over the limit.
    const HeaderList wrong_key{{"Origin", "orvane://localhost"}, {"Orvane-Invoke-Key", "wrong"},
                               {"Orvane-Callback", "1"}, {"Orvane-Error", "2"}};
    auto stranger = std::make_shared<FakeSchemeRequest>("POST", "ipc://localhost/plugin%3Aapp%7Cname", wrong_key);
    ::testing::internal::CaptureStderr();
    // The captured text is discarded; capturing only keeps whatever the refusal prints out of the
    // test output.
    fake->schemes[1].handler(stranger);
    ::testing::internal::GetCapturedStderr();
    ASSERT_TRUE(stranger->answer);
    EXPECT_EQ(stranger->answer->status, 403);
    EXPECT_EQ(stranger->body_reads, 0);
    auto flood = std::make_shared<FakeSchemeRequest>(
        "POST", "ipc://localhost/plugin%3Aapp%7Cname",
        HeaderList{{"Origin", "orvane://localhost"}, {"Orvane-Invoke-Key", glue_key}, {"Orvane-Callback", "1"},
                   {"Orvane-Error", "2"}, {"Content-Type", "application/octet-stream"}});
    // One byte over the limit. No header announces a length, so the excess shows up only as the
    // TooLarge outcome of read_body, which must turn into status 413.
    flood->body.bytes.assign(kMaxCommandBody + 1, 'x');
    fake->schemes[1].handler(flood);
    ASSERT_TRUE(flood->answer);
    EXPECT_EQ(flood->answer->status, 413);

    EXPECT_TRUE(fake->windows.empty()) << "windows wait for Ready";
    // FakePlatform::run delivers Ready, on which the window is requested, and returns 0 after
    // Exit; run() passes that value on.
    EXPECT_EQ(app.run(), 0);
    ASSERT_EQ(fake->windows.size(), 1u);
    const auto& [w, v] = fake->windows[0];
    EXPECT_EQ(w.label, "main");
    EXPECT_EQ(w.title, "Orvane PDF");
    EXPECT_EQ(w.width, 1280);
    EXPECT_EQ(w.height, 800);
    EXPECT_EQ(w.min_width, 900);
    EXPECT_EQ(w.min_height, 600);
    EXPECT_EQ(w.max_width, 0);
    EXPECT_FALSE(w.accept_file_drops);
    EXPECT_EQ(w.icon.pixels.size(), 4096u);
    EXPECT_EQ(v.url, "orvane://localhost/index.html");
    ASSERT_FALSE(v.scripts.empty());
    // The glue script must come first in the list, ahead of any other script given to the page.
    EXPECT_EQ(v.scripts[0], glue);
    EXPECT_TRUE(v.script_messages.empty()) << "no handler in the pages' own world";
    ASSERT_EQ(v.glue_messages.size(), 1u);
    EXPECT_EQ(v.glue_messages[0].first, "ipc");
    EXPECT_EQ(v.glue_message_limit, kMaxScriptMessage);
    ASSERT_EQ(v.glue_world_scripts.size(), 1u);
}

// Both ways for a registration to fail, a name already taken and an exception from initialise,
// must reach the caller. Neither may leave an entry behind, so only the first "path" group
// remains.
TEST(Application, DuplicateGroupStopsStartUp) {
    CommandRegistry registry;
    struct G : CommandGroup {
        std::string_view name() const override { return "path"; }
    };
    registry.register_group(std::make_unique<G>(), nlohmann::json::object());
    EXPECT_THROW(registry.register_group(std::make_unique<G>(), nlohmann::json::object()), std::runtime_error);
    struct Failing : CommandGroup {
        std::string_view name() const override { return "event"; }
        void initialise(const nlohmann::json& s) override {
            if (s.value("fail", false)) throw std::runtime_error("event group refused its settings");
        }
    };
    // Settings are keyed by group name: from {"event": {"fail": true}} the group receives just
    // {"fail": true}. Given the outer object, it would find no "fail" and not throw.
    EXPECT_THROW(registry.register_group(std::make_unique<Failing>(), nlohmann::json{{"event", {{"fail", true}}}}),
                 std::runtime_error);
    EXPECT_EQ(registry.names(), std::vector<std::string>{"path"});
}

// A path with or without a leading slash ends up with exactly one slash after the origin.
TEST(Application, StartUrlResolvesAgainstTheOrigin) {
    EXPECT_EQ(window_start_url("index.html"), "orvane://localhost/index.html");
    EXPECT_EQ(window_start_url("/en/"), "orvane://localhost/en/");
}

}  // namespace
}  // namespace orvane

namespace orvane {
namespace {

TEST(Application, ANewDocumentReleasesItsPagesListeners) {
    auto platform = std::make_unique<FakePlatform>();
    FakePlatform* fake = platform.get();
    AppBuilder builder = AppBuilder::with_defaults();
    const std::string key = builder.invoke_key;
    Application app(std::move(builder), build_context(fixture_assets()), std::move(platform), {"orvane-pdf"});
    app.setup();
    // run() has to finish first, since on_page_committed belongs to the options of the window it
    // creates. The scheme handler is still called after run() has returned.
    ASSERT_EQ(app.run(), 0);
    ASSERT_EQ(fake->windows.size(), 1u);
    const platform::WebViewOptions& view = fake->windows[0].second;
    ASSERT_TRUE(view.on_page_committed);
    // Sends the same event and handler number each time, so repeated identical registrations count
    // separately towards the limit. Returns the result header, or "no answer" when there is no
    // response or no such header.
    auto listen = [&] {
        auto request = std::make_shared<FakeSchemeRequest>(
            "POST", "ipc://localhost/plugin%3Aevent%7Clisten",
            HeaderList{{"Origin", "orvane://localhost"}, {"Orvane-Invoke-Key", key}, {"Orvane-Callback", "1"},
                       {"Orvane-Error", "2"}, {"Content-Type", "application/json"}});
        const std::string body = R"({"event":"e","handler":7})";
        request->body.bytes.assign(body.begin(), body.end());
        fake->schemes[1].handler(request);
        const std::string* result = request->answer ? find_header(request->answer->headers, kResultHeader) : nullptr;
        return result ? *result : std::string("no answer");
    };
    // Registrations 1 to 256 succeed and the 257th is refused. Committing a new document frees the
    // places held by the old one, so the same request succeeds again.
    for (int i = 0; i < 256; ++i) ASSERT_EQ(listen(), "ok") << i;
    EXPECT_EQ(listen(), "error");
    view.on_page_committed();
    EXPECT_EQ(listen(), "ok");
}

}  // namespace
}  // namespace orvane
