/*
 * Formats failure reports with a per-thread name and writes them to standard error; fatal_exit()
 * then ends the process.
 */
#include "shell/app/fatal.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace orvane {
namespace {
// One name per thread, so naming a worker leaves the others' reports unchanged.
thread_local std::string t_report_name;
}

void set_thread_report_name(std::string name) { t_report_name = std::move(name); }

const std::string& thread_report_name() {
    static const std::string kUnnamed = "<unnamed>";
    return t_report_name.empty() ? kUnnamed : t_report_name;
}

std::string failure_report(std::string_view message, const std::source_location& where) {
    std::string report = "thread '" + thread_report_name() + "' failed at " + where.file_name() + ":" +
                         std::to_string(where.line()) + ":" + std::to_string(where.column()) + ":\n";
    report += message;
    report += '\n';
    return report;
}

void write_failure_report(std::string_view message, const std::source_location& where) {
    const std::string report = failure_report(message, where);
    // The report is built first and written in one call, which keeps its lines together.
    std::fwrite(report.data(), 1, report.size(), stderr);
    std::fflush(stderr);
}

void fatal_exit(std::string_view message, std::source_location where) {
    write_failure_report(message, where);
    // _exit skips stdio flushing, destructors and exit handlers, so pending standard output must
    // be flushed here.
    std::fflush(stdout);
    _exit(kFatalExitStatus);
}

}  // namespace orvane
