/*
 * Runs tasks on two queues, each served by its own threads through the same loop. The worker
 * threads start in the constructor, while blocking threads are added as demand grows. Destruction
 * lets queued tasks finish before the threads are joined.
 */
#include "shell/runtime.h"

#include <algorithm>

namespace orvane {

Runtime::Runtime(std::size_t workers) {
    // hardware_concurrency() may report 0, and without this floor spawned tasks would never run.
    workers = std::max<std::size_t>(1, workers);
    workers_.reserve(workers);
    for (std::size_t i = 0; i < workers; ++i) workers_.emplace_back([this] { serve(work_); });
}

Runtime::~Runtime() {
    for (Queue* q : {&work_, &blocking_}) {
        std::lock_guard lock(q->mutex);
        q->stopping = true;
        q->ready.notify_all();
    }
    for (auto& t : workers_) t.join();
    for (auto& t : blocking_threads_) t.join();
}

Runtime& Runtime::shared() {
    static Runtime runtime(std::thread::hardware_concurrency());
    return runtime;
}

void Runtime::serve(Queue& q) {
    std::unique_lock lock(q.mutex);
    while (true) {
        ++q.idle;
        q.ready.wait(lock, [&] { return q.stopping || !q.tasks.empty(); });
        --q.idle;
        if (q.tasks.empty()) return;  // stopping, nothing left
        Task task = std::move(q.tasks.front());
        q.tasks.pop_front();
        lock.unlock();
        task();
        lock.lock();
    }
}

void Runtime::spawn(Task task) {
    std::lock_guard lock(work_.mutex);
    work_.tasks.push_back(std::move(task));
    work_.ready.notify_one();
}

void Runtime::spawn_blocking(Task task) {
    // idle also counts threads notified but not yet awake, hence the comparison with the queue
    // length: one idle thread and two queued tasks start another thread.
    std::lock_guard lock(blocking_.mutex);
    blocking_.tasks.push_back(std::move(task));
    // Grow only when every existing thread is busy; threads stay for reuse.
    if (blocking_.idle < blocking_.tasks.size() && blocking_threads_.size() < kMaxBlockingThreads)
        blocking_threads_.emplace_back([this] { serve(blocking_); });
    blocking_.ready.notify_one();
}

}  // namespace orvane
