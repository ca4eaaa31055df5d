#pragma once
// The shell's asynchronous run time: one worker thread per processor core for short
// tasks, plus a pool of at most 512 threads for blocking work. Created on first use.
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace orvane {

class Runtime {
public:
    using Task = std::function<void()>;
    static constexpr std::size_t kMaxBlockingThreads = 512;

    explicit Runtime(std::size_t workers);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // The process-wide run time, created by the first caller.
    static Runtime& shared();

    void spawn(Task task);
    void spawn_blocking(Task task);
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

}  // namespace orvane
