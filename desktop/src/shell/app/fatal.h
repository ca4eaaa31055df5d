#pragma once
// Start-up failures are fatal: a failure report (thread, source position, message) on
// standard error, then exit status 101.
#include <source_location>
#include <stdexcept>
#include <string>
#include <string_view>

namespace orvane {

inline constexpr int kFatalExitStatus = 101;

// Thrown by start-up code; caught at the top of the thread that runs it.
class FatalError : public std::runtime_error {
public:
    explicit FatalError(const std::string& message,
                        std::source_location where = std::source_location::current())
        : std::runtime_error(message), where_(where) {}
    const std::source_location& where() const { return where_; }

private:
    std::source_location where_;
};

// Names the current thread in failure reports.
void set_thread_report_name(std::string name);
const std::string& thread_report_name();

// "thread '<name>' failed at <file>:<line>:<column>:" and the message, one line each.
std::string failure_report(std::string_view message, const std::source_location& where);
void write_failure_report(std::string_view message, const std::source_location& where);

[[noreturn]] void fatal_exit(std::string_view message,
                             std::source_location where = std::source_location::current());

}  // namespace orvane
