#include <gtest/gtest.h>

#include <condition_variable>
#include <deque>
#include <mutex>

#include "shell/asset_scheme.h"

namespace orvane {
EmbeddedAssets fixture_assets();
namespace {

class FakeRequest : public platform::SchemeRequest {
public:
    FakeRequest(std::string url, std::string label) : url_(std::move(url)), label_(std::move(label)) {}
    std::string url() const override { return url_; }
    std::string method() const override { return "GET"; }
    HeaderList headers() const override { return {}; }
    std::vector<std::uint8_t> body() const override { return {}; }
    std::string webview_label() const override { return label_; }
    bool abandoned() const override { return gone; }
    void respond(const HttpResponse& r) override { responses.push_back(r); }

    bool gone = false;
    std::vector<HttpResponse> responses;

private:
    std::string url_, label_;
};

// Collects spawned tasks and main-thread posts so the test decides when each runs.
struct Loop {
    std::deque<std::function<void()>> spawned, posted;
    void run_all() {
        while (!spawned.empty() || !posted.empty()) {
            while (!spawned.empty()) { auto t = std::move(spawned.front()); spawned.pop_front(); t(); }
            while (!posted.empty()) { auto t = std::move(posted.front()); posted.pop_front(); t(); }
        }
    }
};

std::shared_ptr<AssetScheme> make_scheme(const EmbeddedAssets& assets, Loop& loop) {
    return std::make_shared<AssetScheme>(
        assets, app_origin(), HeaderList{}, [&loop](std::function<void()> t) { loop.posted.push_back(std::move(t)); },
        [&loop](std::function<void()> t) { loop.spawned.push_back(std::move(t)); });
}

TEST(AssetScheme, ReturnsAtOnceAndFinishesThroughTheMainThread) {
    const EmbeddedAssets assets = fixture_assets();
    Loop loop;
    auto scheme = make_scheme(assets, loop);
    auto request = std::make_shared<FakeRequest>(app_origin() + "/en/", "main");
    scheme->handle(request);
    EXPECT_TRUE(request->responses.empty());
    EXPECT_EQ(scheme->pending(), 1u);
    ASSERT_EQ(loop.spawned.size(), 1u);
    loop.spawned.front()();
    loop.spawned.pop_front();
    EXPECT_TRUE(request->responses.empty()) << "answered from the worker";
    loop.run_all();
    ASSERT_EQ(request->responses.size(), 1u);
    EXPECT_EQ(request->responses[0].status, 200);
    EXPECT_EQ(scheme->pending(), 0u);
}

TEST(AssetScheme, StoppedOrForgottenRequestsGetNoAnswer) {
    const EmbeddedAssets assets = fixture_assets();
    Loop loop;
    auto scheme = make_scheme(assets, loop);
    auto abandoned = std::make_shared<FakeRequest>(app_origin() + "/", "main");
    auto forgotten = std::make_shared<FakeRequest>(app_origin() + "/", "other");
    auto kept = std::make_shared<FakeRequest>(app_origin() + "/", "main");
    scheme->handle(abandoned);
    scheme->handle(forgotten);
    scheme->handle(kept);
    abandoned->gone = true;
    scheme->forget_webview("other");
    loop.run_all();
    EXPECT_TRUE(abandoned->responses.empty());
    EXPECT_TRUE(forgotten->responses.empty());
    EXPECT_EQ(kept->responses.size(), 1u);
    EXPECT_EQ(scheme->pending(), 0u);
}

TEST(AssetScheme, AnswersOnTheRunTimeConcurrently) {
    const EmbeddedAssets assets = fixture_assets();
    std::mutex m;
    std::condition_variable cv;
    std::deque<std::function<void()>> posted;
    auto scheme = std::make_shared<AssetScheme>(assets, app_origin(), HeaderList{{"X-Extra", "1"}},
                                                [&](std::function<void()> t) {
                                                    std::lock_guard lock(m);
                                                    posted.push_back(std::move(t));
                                                    cv.notify_all();
                                                });
    std::vector<std::shared_ptr<FakeRequest>> requests;
    for (int i = 0; i < 64; ++i) {
        requests.push_back(std::make_shared<FakeRequest>(app_origin() + (i % 2 ? "/en" : "/index.txt"), "main"));
        scheme->handle(requests.back());
    }
    for (int done = 0; done < 64; ++done) {
        std::unique_lock lock(m);
        ASSERT_TRUE(cv.wait_for(lock, std::chrono::seconds(20), [&] { return !posted.empty(); }));
        auto t = std::move(posted.front());
        posted.pop_front();
        lock.unlock();
        t();
    }
    for (int i = 0; i < 64; ++i) {
        ASSERT_EQ(requests[i]->responses.size(), 1u);
        const HttpResponse& r = requests[i]->responses[0];
        EXPECT_EQ(r.content_type, i % 2 ? "text/html" : "text/plain");
        ASSERT_NE(r.header("X-Extra"), nullptr);
    }
}

}  // namespace
}  // namespace orvane
