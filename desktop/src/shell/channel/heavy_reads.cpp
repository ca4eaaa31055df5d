/*
 * Queues jobs and starts at most at_once_ of them at a time through the injected spawn_. A started
 * job runs its read there, hands the returned follow-up to post_, and finished() then gives the
 * place back and starts whatever waits next. The queue and both counters change only under mutex_.
 */
#include "shell/channel/heavy_reads.h"

#include <algorithm>
#include <vector>

namespace orvane {

HeavyReads::HeavyReads(Spawn spawn, PostToMain post, std::size_t at_once)
    : spawn_(std::move(spawn)), post_(std::move(post)), at_once_(std::max<std::size_t>(1, at_once)) {}

void HeavyReads::submit(Read read) {
    {
        std::lock_guard lock(mutex_);
        waiting_.push_back(std::move(read));
    }
    start_waiting();
}

void HeavyReads::start_waiting() {
    std::vector<Read> starting;
    {
        std::lock_guard lock(mutex_);
        while (running_ < at_once_ && !waiting_.empty()) {
            starting.push_back(std::move(waiting_.front()));
            waiting_.pop_front();
            ++running_;
        }
        most_running_ = std::max(most_running_, running_);
    }
    // Spawning happens after the lock is released: a spawn_ that ran its task at once could reach
    // finished() on this thread and lock the same mutex twice.
    for (Read& read : starting) {
        std::weak_ptr<HeavyReads> weak = weak_from_this();
        spawn_([weak, read = std::move(read)] {
            std::function<void()> then = read();
            auto self = weak.lock();
            if (!self) return;
            const bool posted = self->post_([weak, then = std::move(then)] {
                if (then) then();
                if (auto s = weak.lock()) s->finished();
            });
            // A refused post means the posted task will not call finished(), so the place is freed
            // here.
            if (!posted) self->finished();
        });
    }
}

void HeavyReads::finished() {
    {
        std::lock_guard lock(mutex_);
        --running_;
    }
    start_waiting();
}

std::size_t HeavyReads::running() const {
    std::lock_guard lock(mutex_);
    return running_;
}

std::size_t HeavyReads::waiting() const {
    std::lock_guard lock(mutex_);
    return waiting_.size();
}

std::size_t HeavyReads::most_running() const {
    std::lock_guard lock(mutex_);
    return most_running_;
}

}  // namespace orvane
