#pragma once
// Runs a function on a dedicated thread with an 8 MiB stack and waits for it.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>

namespace orvane {

inline constexpr std::size_t kContextThreadStack = 8 * 1024 * 1024;
inline constexpr const char* kContextThreadName = "create the generated application context";
inline constexpr const char* kContextPanicLine = "the generated application context panicked during creation";
inline constexpr const char* kThreadStartFailure = "unable to create thread with 8MiB stack";

struct ThreadOutcome {
    bool started = false;
    int start_error = 0;  // errno-style code when not started
    bool failed = false;  // the function threw; its report is already on standard error
};

// Starts `body` on a new thread named `name` with the given stack size and joins it.
// A FatalError (or any exception) thrown by `body` is reported on standard error with
// the thread's name and marks the outcome failed.
ThreadOutcome run_on_joined_thread(const std::string& name, std::size_t stack_size, std::function<void()> body);

}  // namespace orvane
