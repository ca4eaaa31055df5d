/*
 * Runs tasks on two queues that share one worker loop: a fixed set of threads serves short tasks,
 * and a set that grows on demand serves blocking ones. Each queue's mutex guards its tasks,
 * stopping flag and idle count. A separate poster forwards work to the main thread until it is
 * closed.
 */
#include "shell/app/runtime.h"

#include <algorithm>

namespace orvane {

Runtime::Runtime(std::size_t workers) {
    // With no worker at all, spawned tasks would wait forever, so zero becomes one.
    workers = std::max<std::size_t>(1, workers);
    workers_.reserve(workers);
    for (std::size_t i = 0; i < workers; ++i) workers_.emplace_back([this] { serve(work_); });
}

Runtime::~Runtime() { shutdown(); }

void Runtime::shutdown() {
    for (Queue* q : {&work_, &blocking_}) {
        std::deque<Task> dropped;
        {
            std::lock_guard lock(q->mutex);
            q->stopping = true;
            dropped.swap(q->tasks);
            q->ready.notify_all();
        }
        // Destroyed outside the lock: a task's captures may spawn or post.
    }
    for (auto& t : workers_)
        if (t.joinable()) t.join();
    // The threads are joined without the lock, since a worker needs it to leave serve().
    std::vector<std::thread> blocking;
    {
        std::lock_guard lock(blocking_.mutex);
        blocking.swap(blocking_threads_);
    }
    for (auto& t : blocking)
        if (t.joinable()) t.join();
}

void Runtime::serve(Queue& q) {
    std::unique_lock lock(q.mutex);
    while (true) {
        ++q.idle;
        q.ready.wait(lock, [&] { return q.stopping || !q.tasks.empty(); });
        --q.idle;
        if (q.stopping) return;
        Task task = std::move(q.tasks.front());
        q.tasks.pop_front();
        lock.unlock();
        task();
        // The captures are destroyed while unlocked, because their destructors may call spawn(),
        // which takes this same mutex.
        task = nullptr;
        lock.lock();
    }
}

void Runtime::spawn(Task task) {
    std::lock_guard lock(work_.mutex);
    if (work_.stopping) return;
    work_.tasks.push_back(std::move(task));
    work_.ready.notify_one();
}

void Runtime::spawn_blocking(Task task) {
    std::lock_guard lock(blocking_.mutex);
    if (blocking_.stopping) return;
    // Queued before the test, so the task counts itself: with one idle thread and one task still
    // queued, this makes two, and 1 < 2 adds a thread.
    blocking_.tasks.push_back(std::move(task));
    // Grow only when every existing thread is busy; threads stay for reuse.
    if (blocking_.idle < blocking_.tasks.size() && blocking_threads_.size() < kMaxBlockingThreads)
        blocking_threads_.emplace_back([this] { serve(blocking_); });
    blocking_.ready.notify_one();
}

bool MainThreadPoster::post(std::function<void()> task) {
    std::lock_guard lock(mutex_);
    if (!post_) return false;
    post_([open = open_, task = std::move(task)] {
        if (*open) task();
    });
    return true;
}

void MainThreadPoster::close() {
    std::lock_guard lock(mutex_);
    *open_ = false;
    post_ = nullptr;
}

bool MainThreadPoster::closed() const {
    std::lock_guard lock(mutex_);
    return !post_;
}

}  // namespace orvane
