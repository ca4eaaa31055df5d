#pragma once
// Shared state of the application, one entry per type; an entry is added only when
// no state of its type exists yet.
#include <memory>
#include <mutex>
#include <typeindex>
#include <unordered_map>

namespace orvane {

class SharedState {
public:
    // Returns false (and keeps the existing entry) when a state of this type exists.
    template <class T>
    bool manage(T value) {
        std::lock_guard lock(mutex_);
        return entries_.try_emplace(std::type_index(typeid(T)), std::make_shared<T>(std::move(value))).second;
    }
    template <class T>
    std::shared_ptr<T> get() const {
        std::lock_guard lock(mutex_);
        const auto it = entries_.find(std::type_index(typeid(T)));
        return it == entries_.end() ? nullptr : std::static_pointer_cast<T>(it->second);
    }

private:
    mutable std::mutex mutex_;
    std::unordered_map<std::type_index, std::shared_ptr<void>> entries_;
};

}  // namespace orvane
