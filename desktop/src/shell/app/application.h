#pragma once
// The application manager: built from the context and the builder, it owns the
// windows, the command groups and the shared state, and runs the event loop.
#include <memory>
#include <string>
#include <vector>

#include "context/context.h"
#include "platform/platform.h"
#include "shell/app/app_builder.h"
#include "shell/app/runtime.h"
#include "shell/app/shared_state.h"
#include "shell/assets/asset_scheme.h"
#include "shell/channel/command_registry.h"

namespace orvane {

// Process arguments, kept as shared state.
struct ProcessArguments {
    std::vector<std::string> values;
};
// File-access scopes granted at run time; none here.
struct FileAccessScopes {
    std::vector<std::string> allowed;
};

class Application {
public:
    Application(AppBuilder builder, AppContext context, std::unique_ptr<platform::Platform> platform,
                std::vector<std::string> arguments);
    // Shuts down in order (see shutdown()), then destroys the platform.
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Registers command groups, shared state and schemes; throws on failure.
    void setup();
    // Enters the event loop; returns its exit code.
    int run();
    // The one shutdown path, in this order: stop taking asset requests, close the way
    // back to the main thread, drop the run time's waiting tasks and join its threads,
    // then release the web views and windows. The platform itself goes last, in the
    // destructor. Idempotent; main thread.
    void shutdown();

    // Extra per-web-view scripts and script-message handlers (added before run()).
    // A script added `before_glue` runs ahead of the page glue (test drivers that
    // stand in for the page's built-ins).
    void add_webview_script(std::string script, bool before_glue = false);
    void add_script_message_handler(std::string name, platform::ScriptMessageHandler handler);
    // Scripts and message handlers of the page glue's private script world.
    void add_glue_world_script(std::string script);
    void add_glue_message_handler(std::string name, platform::GlueMessageHandler handler);

    const AppContext& context() const { return context_; }
    const AppBuilder& builder() const { return builder_; }
    CommandRegistry& commands() { return commands_; }
    SharedState& state() { return state_; }
    platform::Platform& platform() { return *platform_; }
    // Thread-safe way back to the main thread; closed at shutdown.
    const std::shared_ptr<MainThreadPoster>& main_poster() const { return poster_; }
    // Main thread: the run time, created on first use.
    Runtime& runtime();
    std::vector<std::shared_ptr<platform::Window>>& windows() { return windows_; }

private:
    void create_configured_windows();

    AppBuilder builder_;
    AppContext context_;
    std::unique_ptr<platform::Platform> platform_;
    std::vector<std::string> arguments_;
    CommandRegistry commands_;
    SharedState state_;
    std::shared_ptr<AssetScheme> asset_scheme_;
    std::vector<std::string> early_scripts_;
    std::vector<std::string> extra_scripts_;
    std::vector<std::string> glue_world_scripts_;
    std::vector<std::pair<std::string, platform::GlueMessageHandler>> glue_handlers_;
    std::vector<std::pair<std::string, platform::ScriptMessageHandler>> extra_handlers_;
    std::vector<std::shared_ptr<platform::Window>> windows_;
    std::shared_ptr<MainThreadPoster> poster_;
    std::shared_ptr<MainThreadPoster> background_poster_;  // asset answers, below input
    std::unique_ptr<Runtime> runtime_;
    bool shut_down_ = false;
};

// Resolves a window's configured page against the application origin.
std::string window_start_url(const std::string& configured_url);

platform::WindowOptions window_options_from(const WindowConfig& config, const std::optional<WindowIcon>& icon);

}  // namespace orvane
