/*
 * Runs a function on its own thread with a chosen stack size, blocks until it ends, and tells a
 * thread that could not start from a body that threw.
 */
#include "shell/app/context_thread.h"

#include <pthread.h>

#include "shell/app/fatal.h"

namespace orvane {
namespace {

struct ThreadArgs {
    std::string name;
    std::function<void()> body;
    bool failed = false;
};

void* thread_main(void* raw) {
    auto* args = static_cast<ThreadArgs*>(raw);
    // Linux limits thread names to 15 characters plus the terminator, so the context thread shows
    // as "create the gene"; failure reports keep the full name.
    pthread_setname_np(pthread_self(), args->name.substr(0, 15).c_str());
    set_thread_report_name(args->name);
    try {
        args->body();
    } catch (const FatalError& e) {
        write_failure_report(e.what(), e.where());
        args->failed = true;
    } catch (const std::exception& e) {
        // A plain exception carries no source position, so the report names this handler.
        write_failure_report(e.what(), std::source_location::current());
        args->failed = true;
    }
    return nullptr;
}

}  // namespace

ThreadOutcome run_on_joined_thread(const std::string& name, std::size_t stack_size, std::function<void()> body) {
    ThreadOutcome outcome;
    // Lives on the caller's stack, which is sound only because the thread is joined before
    // returning.
    ThreadArgs args{name, std::move(body)};
    pthread_attr_t attr;
    if (int rc = pthread_attr_init(&attr); rc != 0) {
        outcome.start_error = rc;
        return outcome;
    }
    pthread_t thread;
    int rc = pthread_attr_setstacksize(&attr, stack_size);
    if (rc == 0) rc = pthread_create(&thread, &attr, &thread_main, &args);
    pthread_attr_destroy(&attr);
    if (rc != 0) {
        outcome.start_error = rc;
        return outcome;
    }
    outcome.started = true;
    pthread_join(thread, nullptr);
    outcome.failed = args.failed;
    return outcome;
}

}  // namespace orvane
