#pragma once
// Reading a large page command (parsing megabytes of JSON) is work for a worker
// thread, and a parse can take many times its text in memory: so large reads run off
// the main thread, a few at a time, and the others wait in order. A read gives back
// what is left to do on the main thread (the dispatch); its place is freed once that
// has run, so parsed commands never pile up in front of a busy main loop.
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>

namespace orvane {

class HeavyReads : public std::enable_shared_from_this<HeavyReads> {
public:
    using Spawn = std::function<void(std::function<void()>)>;
    // Thread-safe; false when the main thread takes no more work.
    using PostToMain = std::function<bool(std::function<void()>)>;
    // Runs on a worker; returns the part to run on the main thread (may be empty).
    using Read = std::function<std::function<void()>()>;
    static constexpr std::size_t kDefaultAtOnce = 2;

    HeavyReads(Spawn spawn, PostToMain post, std::size_t at_once = kDefaultAtOnce);

    // Any thread.
    void submit(Read read);
    std::size_t running() const;
    std::size_t waiting() const;
    std::size_t most_running() const;  // the highest `running()` seen

private:
    void start_waiting();
    void finished();

    Spawn spawn_;
    PostToMain post_;
    const std::size_t at_once_;
    mutable std::mutex mutex_;
    std::deque<Read> waiting_;
    std::size_t running_ = 0;
    std::size_t most_running_ = 0;
};

}  // namespace orvane
