/*
 * Tests the asset scheme with a fake request and hand-run task queues, so the order of worker and
 * main-thread steps is decided by the test. A request goes to handle(), its answer is made in a
 * spawned task, and the response is delivered in a posted one; running one queue but not the other
 * exposes the states between. One test uses real threads instead. The last two tests cover the
 * shutdown of the run time and the closing of the main-thread poster.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <thread>
#include <deque>
#include <mutex>

#include "shell/app/runtime.h"
#include "shell/assets/asset_scheme.h"

namespace orvane {
EmbeddedAssets fixture_assets();
namespace {

// Stands in for a web view request and records what it is told. Responses are collected in a
// vector rather than a flag, so a second answer to the same request would show up in the size
// checks.
class FakeRequest : public platform::SchemeRequest {
public:
    FakeRequest(std::string url, std::string label) : url_(std::move(url)), label_(std::move(label)) {}
    std::string url() const override { return url_; }
    std::string method() const override { return "GET"; }
    HeaderList headers() const override { return {}; }
    // Completes at once with a default result, so a caller never waits for a body.
    void read_body(std::size_t, std::function<void(platform::BodyRead)> done) override { done({}); }
    std::string webview_label() const override { return label_; }
    bool abandoned() const override { return gone; }
    void on_stopped(std::function<void()> stopped) override { stopped_ = std::move(stopped); }
    // The delivered callback tells the sender that the page has read the answer. It runs
    // immediately unless hold is set, in which case the test keeps it and calls it later to play a
    // slow reader.
    void respond(HttpResponse r, std::function<void()> delivered) override {
        responses.push_back(r);
        if (!delivered) return;
        if (hold) held = std::move(delivered);
        else delivered();
    }
    // The web view stops the request: it says so from the event loop.
    void stop(std::deque<std::function<void()>>& posted) {
        // The flag changes at once, but the notice only joins the queue, so a test can look at the
        // time between the two. Moving the callback out means it is handed over by one stop only.
        gone = true;
        if (stopped_) posted.push_back(std::move(stopped_));
    }

    // Tests may set this directly to abandon a request without any stop notice, which leaves the
    // scheme to find out by asking abandoned().
    bool gone = false;
    bool hold = false;  // the page has not read the answer yet
    std::function<void()> held;
    std::vector<HttpResponse> responses;
    std::function<void()> stopped_;

private:
    std::string url_, label_;
};

// Collects spawned tasks and main-thread posts so the test decides when each runs.
struct Loop {
    std::deque<std::function<void()>> spawned, posted;
    static void drain(std::deque<std::function<void()>>& tasks) {
        // The task is taken off the queue before it runs, because it may append to the same deque.
        while (!tasks.empty()) { auto t = std::move(tasks.front()); tasks.pop_front(); t(); }
    }
    void run_all() {
        // Loops until both queues are empty, since a posted task can free a place and spawn the
        // next answer, which then posts again.
        while (!spawned.empty() || !posted.empty()) {
            drain(spawned);
            drain(posted);
        }
    }
};

// `count` requests for the same small file, each with its own query, handed to `scheme`.
std::vector<std::shared_ptr<FakeRequest>> request_many(AssetScheme& scheme, int count) {
    std::vector<std::shared_ptr<FakeRequest>> requests;
    // The query makes every URL different while the path stays the same, so the requests are
    // distinct but resolve to one file.
    for (int i = 0; i < count; ++i) {
        requests.push_back(std::make_shared<FakeRequest>(app_origin() + "/index.txt?" + std::to_string(i), "main"));
        scheme.handle(requests.back());
    }
    return requests;
}

std::shared_ptr<AssetScheme> make_scheme(const EmbeddedAssets& assets, Loop& loop,
                                         std::size_t max_in_flight = AssetScheme::kDefaultMaxInFlight,
                                         std::size_t small_answer = AssetScheme::kDefaultSmallAnswer) {
    // The two callbacks only store their tasks, so nothing runs inside handle(). They hold a
    // reference to loop, which must therefore outlive the calls made by the scheme. The post
    // callback returns true to report that the task was accepted.
    return std::make_shared<AssetScheme>(
        assets, app_origin(), HeaderList{},
        [&loop](std::function<void()> t) {
            loop.posted.push_back(std::move(t));
            return true;
        },
        [&loop](std::function<void()> t) { loop.spawned.push_back(std::move(t)); }, max_in_flight, small_answer);
}

// Walks one request through its stages: handle() only spawns, the worker task makes the answer
// without responding, and the posted task delivers it. pending() stays at 1 until then.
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

// Three ways a request can end: the web view drops it, its view is forgotten, or it is answered.
// The first two are triggered after handle(), so they act on requests already accepted, and none
// may stay in pending().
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

// Here the answers are made on four real threads, while this thread plays the main one and runs
// the posted tasks. The responses are touched by this thread alone, so the answered() check needs
// no lock.
TEST(AssetScheme, AnswersOnTheRunTimeConcurrently) {
    const EmbeddedAssets assets = fixture_assets();
    std::mutex m;
    std::condition_variable cv;
    std::deque<std::function<void()>> posted;
    // Declared after the mutex, the condition variable and the queue, so it is destroyed before
    // them; the tasks it runs use all three.
    Runtime runtime(4);
    auto scheme = std::make_shared<AssetScheme>(
        assets, app_origin(), HeaderList{{"X-Extra", "1"}},
        [&](std::function<void()> t) {
            std::lock_guard lock(m);
            posted.push_back(std::move(t));
            cv.notify_all();
            return true;
        },
        [&runtime](std::function<void()> t) { runtime.spawn(std::move(t)); });
    std::vector<std::shared_ptr<FakeRequest>> requests;
    for (int i = 0; i < 64; ++i) {
        requests.push_back(std::make_shared<FakeRequest>(app_origin() + (i % 2 ? "/en" : "/index.txt"), "main"));
        scheme->handle(requests.back());
    }
    auto answered = [&] {
        return std::all_of(requests.begin(), requests.end(), [](const auto& r) { return !r->responses.empty(); });
    };
    while (!answered()) {
        std::unique_lock lock(m);
        // The time limit turns a lost answer into a failed test instead of an endless wait.
        ASSERT_TRUE(cv.wait_for(lock, std::chrono::seconds(20), [&] { return !posted.empty(); }));
        auto t = std::move(posted.front());
        posted.pop_front();
        // Released before the task runs, because a task that posts again would lock the same mutex
        // on this thread.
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

// With a limit of 4, a thousand requests start four tasks and the remaining 996 wait. Every
// finished answer makes room for a waiting one, so neither in_flight() nor the posted queue may
// grow past four.
TEST(AssetScheme, AnswersInFlightAreBoundedTheRestWait) {
    const EmbeddedAssets assets = fixture_assets();
    Loop loop;
    auto scheme = make_scheme(assets, loop, 4);
    std::vector<std::shared_ptr<FakeRequest>> requests = request_many(*scheme, 1000);
    EXPECT_EQ(loop.spawned.size(), 4u);
    EXPECT_EQ(scheme->in_flight(), 4u);
    // Index 5 lies beyond the four that were started, so this request is abandoned while it still
    // waits.
    requests[5]->gone = true;  // stopped while waiting: never started
    std::size_t most_posted = 0, answered = 0;
    while (!loop.spawned.empty() || !loop.posted.empty()) {
        Loop::drain(loop.spawned);
        most_posted = std::max(most_posted, loop.posted.size());
        EXPECT_LE(scheme->in_flight(), 4u);
        // Runs a single posted task per round, so the limit is checked again after each freed
        // place rather than only at the end.
        auto t = std::move(loop.posted.front());
        loop.posted.pop_front();
        t();
    }
    EXPECT_LE(most_posted, 4u);
    for (int i = 0; i < 1000; ++i) {
        if (i == 5) {
            EXPECT_TRUE(requests[i]->responses.empty());
            continue;
        }
        ASSERT_EQ(requests[i]->responses.size(), 1u) << i;
        ++answered;
    }
    EXPECT_EQ(answered, 999u);
    EXPECT_EQ(scheme->pending(), 0u);
    EXPECT_EQ(scheme->in_flight(), 0u);
}

// A page that is left stops its requests: the waiting ones are forgotten as soon as
// the web view says so (not when they reach the front of the queue), an answer being
// made is dropped, and the next page is served at once.
TEST(AssetScheme, StoppedRequestsAreForgottenAtOnceAndFreeTheirPlaces) {
    const EmbeddedAssets assets = fixture_assets();
    Loop loop;
    // Two places for 500 requests leave 498 waiting. After the stop notices run, pending() must
    // drop straight to the two whose answers are already being made.
    auto scheme = make_scheme(assets, loop, 2);
    std::vector<std::shared_ptr<FakeRequest>> flood = request_many(*scheme, 500);
    ASSERT_EQ(loop.spawned.size(), 2u);
    for (auto& r : flood) r->stop(loop.posted);
    Loop::drain(loop.posted);  // the stop notices only, the answers are not made yet
    EXPECT_EQ(scheme->pending(), 2u) << "only the two answers being made are left";
    auto fresh = std::make_shared<FakeRequest>(app_origin() + "/en/", "main");
    scheme->handle(fresh);
    // Runs the two old answers as well; their requests are gone, so they free their places without
    // responding and the new page's request is served.
    loop.run_all();
    ASSERT_EQ(fresh->responses.size(), 1u);
    EXPECT_EQ(fresh->responses[0].status, 200);
    for (const auto& r : flood) EXPECT_TRUE(r->responses.empty());
    EXPECT_EQ(scheme->pending(), 0u);
    EXPECT_EQ(scheme->in_flight(), 0u);
}

// A page floods the scheme with requests for a large file and reads the answers
// slowly: its request for a small file is answered at once, not after the flood. Here
// files over 64 bytes count as large: "/index.html" (107 bytes) is, "/index.txt" (40) is not.
TEST(AssetScheme, SmallFilesAreNotHeldBehindAFloodOfLargeOnes) {
    const EmbeddedAssets assets = fixture_assets();
    Loop loop;
    // The limit of 2 applies to the large files here, and the threshold of 64 bytes puts the
    // 40-byte file outside it.
    auto scheme = make_scheme(assets, loop, 2, 64);
    std::vector<std::shared_ptr<FakeRequest>> flood;
    for (int i = 0; i < 300; ++i) {
        flood.push_back(std::make_shared<FakeRequest>(app_origin() + "/index.html?n=" + std::to_string(i), "main"));
        // Holding the delivery keeps the place occupied after the response is sent, so only two of
        // the 300 can be answered until the test releases them.
        flood.back()->hold = true;
        scheme->handle(flood.back());
    }
    loop.run_all();
    auto small = std::make_shared<FakeRequest>(app_origin() + "/index.txt", "main");
    scheme->handle(small);
    loop.run_all();
    ASSERT_EQ(small->responses.size(), 1u) << "the small request waits behind the flood";
    EXPECT_EQ(small->responses[0].content_type, "text/plain");
    const auto answered = std::count_if(flood.begin(), flood.end(), [](const auto& r) { return !r->responses.empty(); });
    EXPECT_EQ(answered, 2) << "the flood is still held to its places";

    // The flood drains as the page reads its answers, in order.
    for (int i = 0; i < 300; ++i) {
        // Requests 0 and 1 have answers from the start. Releasing request 0 lets request 2 begin,
        // and so on, so by round i the answer to request i must be there.
        ASSERT_EQ(flood[i]->responses.size(), 1u) << i;
        auto delivered = std::move(flood[i]->held);
        ASSERT_TRUE(delivered);
        delivered();
        loop.run_all();
    }
    EXPECT_EQ(scheme->pending(), 0u);
    EXPECT_EQ(scheme->in_flight(), 0u);
}

// With five requests and two places, stop() has to deal with two answers being made and three
// waiting. pending() is 0 at once, the later request is not taken, and the two tasks already
// spawned run without answering.
TEST(AssetScheme, StoppedSchemeTakesNothingAndDropsTheWaiting) {
    const EmbeddedAssets assets = fixture_assets();
    Loop loop;
    auto scheme = make_scheme(assets, loop, 2);
    std::vector<std::shared_ptr<FakeRequest>> requests;
    for (int i = 0; i < 5; ++i) {
        requests.push_back(std::make_shared<FakeRequest>(app_origin() + "/", "main"));
        scheme->handle(requests.back());
    }
    scheme->stop();
    scheme->handle(std::make_shared<FakeRequest>(app_origin() + "/", "main"));
    EXPECT_EQ(scheme->pending(), 0u);
    loop.run_all();
    EXPECT_EQ(loop.spawned.size(), 0u);
    for (const auto& r : requests) EXPECT_TRUE(r->responses.empty());
}

// The single worker is kept busy by the first task while a hundred more queue up behind it.
// Shutdown must discard those, wait for the running one, and leave the count at 1.
TEST(Runtime, ShutdownDropsWaitingTasksJoinsRunningOnesAndRefusesNewOnes) {
    Runtime runtime(1);
    std::mutex m;
    std::condition_variable cv;
    bool started = false, release = false;
    std::atomic<int> ran{0};
    runtime.spawn([&] {
        std::unique_lock lock(m);
        started = true;
        cv.notify_all();
        cv.wait(lock, [&] { return release; });
        ++ran;
    });
    for (int i = 0; i < 100; ++i) runtime.spawn([&] { ++ran; });
    {
        // Waits until the first task is really running, since one still in the queue would be
        // dropped along with the others.
        std::unique_lock lock(m);
        cv.wait(lock, [&] { return started; });
    }
    std::thread releaser([&] {
        // The pause gives shutdown() time to begin and discard the queue before the running task
        // is let go.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        std::lock_guard lock(m);
        release = true;
        cv.notify_all();
    });
    runtime.shutdown();  // returns only once the running task has finished
    EXPECT_EQ(ran.load(), 1);
    // Neither kind of task is accepted after shutdown, and calling shutdown a second time is
    // allowed.
    runtime.spawn([&] { ++ran; });
    runtime.spawn_blocking([&] { ++ran; });
    runtime.shutdown();
    releaser.join();
    EXPECT_EQ(ran.load(), 1);
}

// Two posts reach the platform and one of them runs before the close. The third post is refused,
// so platform_calls stays at 2, and the second task is still called by the queue afterwards but
// does nothing, so ran stays at 1.
TEST(MainThreadPoster, ClosedPosterCallsNothingAndEarlierPostsDoNotRun) {
    std::deque<std::function<void()>> queue;
    int platform_calls = 0, ran = 0;
    MainThreadPoster poster([&](std::function<void()> t) {
        ++platform_calls;
        queue.push_back(std::move(t));
    });
    EXPECT_TRUE(poster.post([&] { ++ran; }));
    EXPECT_TRUE(poster.post([&] { ++ran; }));
    queue.front()();
    queue.pop_front();
    poster.close();
    EXPECT_FALSE(poster.post([&] { ++ran; }));
    for (auto& t : queue) t();  // posted before the close, run after it
    EXPECT_EQ(platform_calls, 2);
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(poster.closed());
}

}  // namespace
}  // namespace orvane
