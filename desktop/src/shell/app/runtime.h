#pragma once
// The shell's asynchronous run time: one worker thread per processor core for short
// tasks, plus a pool of at most 512 threads for blocking work. The application owns
// it and shuts it down before the platform goes; nothing here outlives its owner.
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace orvane {

class Runtime {
public:
    using Task = std::function<void()>;
    static constexpr std::size_t kMaxBlockingThreads = 512;

    explicit Runtime(std::size_t workers);
    ~Runtime();  // shuts down
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // Tasks spawned after shutdown() began are dropped.
    void spawn(Task task);
    void spawn_blocking(Task task);
    // Drops the tasks that have not started, lets the running ones finish and joins
    // every thread. Idempotent; call from the owning thread.
    void shutdown();
    std::size_t worker_count() const { return workers_.size(); }

private:
    struct Queue {
        std::mutex mutex;
        std::condition_variable ready;
        std::deque<Task> tasks;
        bool stopping = false;
        std::size_t idle = 0;
    };
    static void serve(Queue& queue);

    Queue work_;
    std::vector<std::thread> workers_;
    Queue blocking_;
    std::vector<std::thread> blocking_threads_;
};

// Hands work to the main thread while the platform lives. Worker threads post through
// it; once closed (on the main thread, before the platform is destroyed) posts are
// dropped and tasks posted earlier but not yet run do nothing.
class MainThreadPoster {
public:
    using Post = std::function<void(std::function<void()>)>;
    explicit MainThreadPoster(Post post) : post_(std::move(post)) {}

    // Thread-safe. False when the poster is closed: the task is dropped.
    bool post(std::function<void()> task);
    // Main thread. After it returns the platform is never called again.
    void close();
    bool closed() const;

private:
    mutable std::mutex mutex_;
    Post post_;
    std::shared_ptr<bool> open_ = std::make_shared<bool>(true);  // read and written on the main thread
};

}  // namespace orvane
