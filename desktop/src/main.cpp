// Orvane PDF desktop shell: builds the application context on its own thread,
// then hands the main thread to the event loop for good.
#include <cstdio>
#include <cstring>
#include <unistd.h>
#include <optional>
#include <string>
#include <vector>

#include "context/context.h"
#include "platform/platform.h"
#include "shell/app/app_builder.h"
#include "shell/app/application.h"
#include "shell/app/context_thread.h"
#include "shell/app/fatal.h"
#include "shell/assets/embedded_assets.h"
#ifdef ORVANE_PAGE_PROBE
#include "probe/page_probe.h"
#endif
#ifdef ORVANE_PAGE_DRIVER
#include "driver/page_driver.h"
#endif
#ifdef ORVANE_IPC_PROBE
#include "probe/ipc_probe.h"
#endif

// Startup runs in a fixed order: builder, embedded assets, context, application. A failure at any
// checked step ends the process.
int main(int argc, char** argv) {
    using namespace orvane;
    set_thread_report_name("main");

    AppBuilder builder;
    try {
        builder = AppBuilder::with_defaults();
    } catch (const FatalError& e) {
        fatal_exit(e.what(), e.where());
    }

    EmbeddedAssets assets = embedded_assets();

    // Starts empty because the other thread fills it; if it is still empty afterwards, the build
    // did not finish.
    std::optional<AppContext> context;
    // The lambda borrows `assets` and `context` by reference, so the thread must be done before
    // either is used again here.
    const ThreadOutcome outcome = run_on_joined_thread(kContextThreadName, kContextThreadStack,
                                                       [&] { context.emplace(build_context(std::move(assets))); });
    if (!outcome.started)
        fatal_exit(std::string(kThreadStartFailure) + ": " + std::strerror(outcome.start_error));
    if (outcome.failed || !context) {
        std::fprintf(stderr, "%s\n", kContextPanicLine);
        // _exit skips stdio flushing, exit handlers and static destructors, so both streams are
        // flushed by hand first.
        std::fflush(stderr);
        std::fflush(stdout);
        _exit(kFatalExitStatus);
    }

    try {
        // Copied out first, because the context is moved in the same call that needs the
        // identifier and argument order is not fixed.
        const std::string identifier = context->config.identifier;
        Application app(std::move(builder), std::move(*context), platform::create_platform(identifier),
                        std::vector<std::string>(argv, argv + argc));
        app.setup();
#ifdef ORVANE_PAGE_PROBE
        install_page_probe(app);
#endif
#ifdef ORVANE_PAGE_DRIVER
        install_page_driver(app);
#endif
#ifdef ORVANE_IPC_PROBE
        install_ipc_probe(app);
#endif
        return app.run();
    } catch (const std::exception& e) {
        // The application object has already been destroyed by unwinding when this message is
        // reported.
        fatal_exit(std::string("error while running application: ") + e.what());
    }
}
