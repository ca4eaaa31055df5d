// The page-command channel as the application wires it: which work the main thread
// does for large commands, and which it hands to the run time.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "channel_test_support.h"
#include "context/context.h"
#include "shell/app/app_builder.h"
#include "shell/app/application.h"
#include "shell/channel/channel.h"
#include "shell/channel/heavy_reads.h"

namespace orvane {
// Declared outside the unnamed namespace so that it refers to the definition in another source
// file; inside, it would name a separate function local to this one.
EmbeddedAssets fixture_assets();
namespace {

// Records on which thread images are decoded.
class ThreadRecordingHost : public test_support::FakeCommandHost {
public:
    // May run on a worker thread, so the id is recorded under the lock. The lock is released
    // before the fake host does the decoding.
    std::optional<DecodedImage> decode_image(const Bytes& encoded, std::uint64_t max_pixels) override {
        {
            std::lock_guard lock(mutex);
            decode_threads.push_back(std::this_thread::get_id());
        }
        return FakeCommandHost::decode_image(encoded, max_pixels);
    }
    std::mutex mutex;
    std::vector<std::thread::id> decode_threads;
};

// The test's thread is the main thread: posted tasks wait in a queue until it runs them.
class QueuePlatform : public platform::Platform {
public:
    // Keeps the registrations so that WiredApp::post can call a handler directly, without a web
    // view.
    void register_scheme(platform::SchemeRegistration r) override { schemes.push_back(std::move(r)); }
    std::shared_ptr<platform::Window> create_window(const platform::WindowOptions&,
                                                    const platform::WebViewOptions&) override {
        return nullptr;
    }
    int run(std::function<void(platform::RunEvent)>) override { return 0; }
    // Called from worker threads as well as the test's thread; the notification wakes run_until if
    // it is waiting.
    void post_to_main(std::function<void()> task) override {
        std::lock_guard lock(mutex);
        posted.push_back(std::move(task));
        ready.notify_all();
    }
    void exit(int) override {}
    std::shared_ptr<CommandHost> command_host() override { return host; }

    // Runs posted tasks until `done` holds; false when nothing arrives for a minute (a hang).
    bool run_until(const std::function<bool()>& done) {
        // The condition is tested before any waiting, so nothing runs if it already holds, and
        // again after each task.
        while (!done()) {
            std::unique_lock lock(mutex);
            // The predicate covers tasks queued before the wait began and spurious wake-ups. The
            // minute applies to each wait, not to the whole call.
            if (!ready.wait_for(lock, std::chrono::seconds(60), [&] { return !posted.empty(); })) return false;
            auto task = std::move(posted.front());
            posted.pop_front();
            // The task must run unlocked: it may call post_to_main, which takes the same
            // non-recursive mutex and would deadlock.
            lock.unlock();
            task();
        }
        return true;
    }

    std::shared_ptr<ThreadRecordingHost> host = std::make_shared<ThreadRecordingHost>();
    std::vector<platform::SchemeRegistration> schemes;
    std::mutex mutex;
    std::condition_variable ready;
    std::deque<std::function<void()>> posted;
};

// A request held in memory. Answers are collected in a list with the thread each came from, so a
// test can tell no answer, one answer and several apart.
class PostRequest : public platform::SchemeRequest {
public:
    PostRequest(std::string url, HeaderList headers, Bytes body)
        : url_(std::move(url)), headers_(std::move(headers)), body_(std::move(body)) {}
    std::string url() const override { return url_; }
    std::string method() const override { return "POST"; }
    HeaderList headers() const override { return headers_; }
    // Calls back before returning, on the caller's thread, so any delay before the answer comes
    // from the channel and not from reading the body. The size argument is not applied.
    void read_body(std::size_t, std::function<void(platform::BodyRead)> done) override {
        platform::BodyRead read;
        read.bytes = body_;
        done(std::move(read));
    }
    std::string webview_label() const override { return "main"; }
    bool abandoned() const override { return false; }
    void on_stopped(std::function<void()>) override {}
    void respond(HttpResponse r, std::function<void()>) override {
        answers.push_back(std::move(r));
        answer_threads.push_back(std::this_thread::get_id());
    }
    std::vector<HttpResponse> answers;
    std::vector<std::thread::id> answer_threads;

private:
    std::string url_;
    HeaderList headers_;
    Bytes body_;
};

// The application takes ownership of the platform, and the raw pointer is kept so that tests can
// reach its queue and host. It is usable only while app lives.
struct WiredApp {
    QueuePlatform* platform = nullptr;
    std::string key;
    std::unique_ptr<Application> app;

    WiredApp() {
        auto owned = std::make_unique<QueuePlatform>();
        platform = owned.get();
        AppBuilder builder = AppBuilder::with_defaults();
        // Copied before the builder is moved into the application; post() sends it with each
        // request.
        key = builder.invoke_key;
        app = std::make_unique<Application>(std::move(builder), build_context(fixture_assets()), std::move(owned),
                                            std::vector<std::string>{"orvane-pdf"});
        app->setup();
    }

    // Runs the matching handler on the calling thread. An answer already in the returned request
    // was therefore given without any posted task being run. The command is expected
    // percent-encoded: "plugin%3Aapp%7Cname" stands for "plugin:app|name".
    std::shared_ptr<PostRequest> post(const std::string& command, const std::string& content_type, Bytes body) {
        HeaderList headers{{"Content-Type", content_type},
                           {std::string(kInvokeKeyHeader), key},
                           {"Origin", "orvane://localhost"},
                           {std::string(kCallbackHeader), "1"},
                           {std::string(kErrorHeader), "2"}};
        auto request = std::make_shared<PostRequest>("ipc://localhost/" + command, std::move(headers), std::move(body));
        for (auto& scheme : platform->schemes)
            if (scheme.name == kIpcScheme) scheme.handler(request);
        return request;
    }
};

TEST(PageCommands, ALargeBodyIsParsedOffTheMainThread) {
    WiredApp w;
    const std::thread::id main_thread = std::this_thread::get_id();
    // Two megabytes of JSON for a command that answers at once.
    std::string json = "[";
    // Each pass adds two bytes, so with the brackets and the last zero the body is 2,097,155
    // bytes.
    for (int i = 0; i < (1 << 20); ++i) json += "0,";
    json += "0]";
    auto request = w.post("plugin%3Aapp%7Cname", "application/json", Bytes(json.begin(), json.end()));
    EXPECT_TRUE(request->answers.empty()) << "parsed and answered inside the scheme handler";
    // The answer can only arrive through a posted task, which this call runs on the test's thread.
    ASSERT_TRUE(w.platform->run_until([&] { return !request->answers.empty(); }));
    ASSERT_EQ(request->answers.size(), 1u);
    EXPECT_EQ(test_support::body_text(request->answers[0]), "\"Orvane PDF\"");
    EXPECT_EQ(request->answer_threads[0], main_thread);

    // A small body is still answered at once.
    auto small = w.post("plugin%3Aapp%7Cname", "application/json", Bytes{'{', '}'});
    // No run_until in between: the answer has to be there when post() returns.
    ASSERT_EQ(small->answers.size(), 1u);
}

TEST(PageCommands, ImagesAreDecodedOffTheMainThread) {
    WiredApp w;
    const std::thread::id main_thread = std::this_thread::get_id();
    auto request = w.post("plugin%3Aimage%7Cfrom_bytes", "application/octet-stream", Bytes{1, 2, 3, 4});
    ASSERT_TRUE(w.platform->run_until([&] { return !request->answers.empty(); }));
    ASSERT_EQ(request->answers.size(), 1u);
    EXPECT_EQ(test_support::header(request->answers[0], kResultHeader), "ok");
    // Exactly one decode is expected, and the check also guards the index below. The work happens
    // on another thread, but the answer must come back on the main one.
    ASSERT_EQ(w.platform->host->decode_threads.size(), 1u);
    EXPECT_NE(w.platform->host->decode_threads[0], main_thread);
    EXPECT_EQ(request->answer_threads[0], main_thread);
}

}  // namespace
}  // namespace orvane
