#include "shell/channel/heavy_reads.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

namespace orvane {
namespace {

// Spawned reads and main-thread posts wait until the test runs them.
struct Queues {
    std::deque<std::function<void()>> spawned, posted;
    bool main_open = true;
    std::shared_ptr<HeavyReads> reads(std::size_t at_once) {
        return std::make_shared<HeavyReads>([this](std::function<void()> t) { spawned.push_back(std::move(t)); },
                                            [this](std::function<void()> t) {
                                                if (!main_open) return false;
                                                posted.push_back(std::move(t));
                                                return true;
                                            },
                                            at_once);
    }
    static void run_front(std::deque<std::function<void()>>& q) {
        auto t = std::move(q.front());
        q.pop_front();
        t();
    }
};

// Ten large messages at once: two are read at a time, in the order they came, and a
// place frees only once its dispatch has run on the main thread.
TEST(HeavyReads, ReadsAFewAtATimeInOrder) {
    Queues q;
    auto reads = q.reads(2);
    std::vector<std::string> log;
    for (int i = 0; i < 10; ++i)
        reads->submit([&log, i]() -> std::function<void()> {
            log.push_back("read " + std::to_string(i));
            return [&log, i] { log.push_back("dispatch " + std::to_string(i)); };
        });
    EXPECT_EQ(q.spawned.size(), 2u);
    EXPECT_EQ(reads->waiting(), 8u);

    Queues::run_front(q.spawned);
    Queues::run_front(q.spawned);
    EXPECT_TRUE(q.spawned.empty()) << "a read that is parsed but not dispatched still holds its place";
    EXPECT_EQ(reads->running(), 2u);

    while (!q.spawned.empty() || !q.posted.empty()) {
        if (!q.posted.empty()) Queues::run_front(q.posted);
        else Queues::run_front(q.spawned);
        EXPECT_LE(reads->running(), 2u);
    }
    EXPECT_EQ(reads->most_running(), 2u);
    EXPECT_EQ(reads->running(), 0u);
    std::vector<std::string> dispatched;
    for (const auto& entry : log)
        if (entry.starts_with("dispatch")) dispatched.push_back(entry);
    ASSERT_EQ(dispatched.size(), 10u);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(dispatched[i], "dispatch " + std::to_string(i));
}

// A read with nothing left to dispatch (a dropped message), and a main thread that
// takes no more work, both free the place.
TEST(HeavyReads, DroppedReadsAndAClosedMainThreadFreeTheirPlaces) {
    Queues q;
    auto reads = q.reads(1);
    int dispatched = 0;
    reads->submit([]() -> std::function<void()> { return {}; });
    reads->submit([&]() -> std::function<void()> { return [&] { ++dispatched; }; });
    Queues::run_front(q.spawned);
    Queues::run_front(q.posted);
    ASSERT_EQ(q.spawned.size(), 1u);
    q.main_open = false;
    Queues::run_front(q.spawned);
    EXPECT_EQ(dispatched, 0);
    EXPECT_EQ(reads->running(), 0u);
    reads->submit([]() -> std::function<void()> { return {}; });
    EXPECT_EQ(q.spawned.size(), 1u);
}

}  // namespace
}  // namespace orvane
