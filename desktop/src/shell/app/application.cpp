/*
 * Assembles the running application from its builder, context and platform, and takes it down
 * again. setup() registers commands, shared state and the asset scheme, then run() hands control
 * to the platform's event loop, whose Ready event creates the configured windows. Scripts and
 * handlers are only collected beforehand and copied into each web view as it is created. Work
 * leaves the main thread through the run time and comes back through two posters, which shutdown()
 * closes before the platform is destroyed.
 */
#include "shell/app/application.h"

#include "shell/channel/heavy_reads.h"

#include "shell/downloads/download_file.h"

#include "shell/app/fatal.h"
#include "shell/app/menu.h"
#include "shell/channel/channel.h"
#include "shell/channel/glue_script.h"
#include "shell/channel/groups/command_groups.h"
#include "shell/channel/page_commands.h"

namespace orvane {
namespace {

AppInfo app_info_of(const AppContext& context) {
    const SemVer& v = context.package_info.version;
    // Version 1.2.3 with pre-release "beta.1" and build metadata "7" becomes "1.2.3-beta.1+7";
    // empty parts add neither text nor separator.
    std::string version = std::to_string(v.major) + "." + std::to_string(v.minor) + "." + std::to_string(v.patch);
    if (!v.pre_release.empty()) version += "-" + v.pre_release;
    if (!v.build_metadata.empty()) version += "+" + v.build_metadata;
    // The shell is built with the application, so it reports the same version.
    return AppInfo{context.package_info.name, version, context.config.identifier, version};
}

}  // namespace

// A URL that already has "://" is kept as it is. Otherwise exactly one slash is ensured after the
// origin: "index.html" and "/index.html" give the same address, and an empty setting gives the
// origin with "/".
std::string window_start_url(const std::string& configured_url) {
    if (configured_url.find("://") != std::string::npos) return configured_url;
    std::string url = app_origin();
    if (!configured_url.starts_with('/')) url += '/';
    return url + configured_url;
}

platform::WindowOptions window_options_from(const WindowConfig& c, const std::optional<WindowIcon>& icon) {
    platform::WindowOptions o;
    o.label = c.label;
    o.title = c.title;
    o.width = c.width;
    o.height = c.height;
    // A size limit missing from the configuration is passed on as 0.
    o.min_width = c.min_width.value_or(0);
    o.min_height = c.min_height.value_or(0);
    o.max_width = c.max_width.value_or(0);
    o.max_height = c.max_height.value_or(0);
    // A position counts only when both coordinates are configured. With x = 40 and no y,
    // has_position is false although o.x still holds 40.
    o.has_position = c.x.has_value() && c.y.has_value();
    o.x = c.x.value_or(0);
    o.y = c.y.value_or(0);
    o.center = c.center;
    o.resizable = c.resizable;
    o.maximized = c.maximized;
    o.fullscreen = c.fullscreen;
    o.visible = c.visible;
    o.focus = c.focus;
    o.decorations = c.decorations;
    o.always_on_top = c.always_on_top;
    o.always_on_bottom = c.always_on_bottom;
    o.skip_taskbar = c.skip_taskbar;
    o.closable = c.closable;
    o.minimizable = c.minimizable;
    o.maximizable = c.maximizable;
    o.accept_file_drops = c.drag_drop_enabled;
    if (icon) o.icon = platform::RgbaImage{icon->rgba, icon->width, icon->height};
    return o;
}

Application::Application(AppBuilder builder, AppContext context, std::unique_ptr<platform::Platform> platform,
                         std::vector<std::string> arguments)
    : builder_(std::move(builder)),
      context_(std::move(context)),
      platform_(std::move(platform)),
      arguments_(std::move(arguments)) {
    // The posters capture this plain pointer and own nothing, so they must be closed while the
    // platform still exists.
    platform::Platform* raw = platform_.get();
    // The only pointer to the platform that other threads reach; closed before the platform goes.
    poster_ = std::make_shared<MainThreadPoster>([raw](std::function<void()> task) { raw->post_to_main(std::move(task)); });
    background_poster_ = std::make_shared<MainThreadPoster>(
        [raw](std::function<void()> task) { raw->post_to_main_background(std::move(task)); });
}

Application::~Application() {
    shutdown();
    // The platform is destroyed here, ahead of the remaining members, so the context, commands and
    // state its callbacks point to are still alive.
    platform_.reset();
}

Runtime& Application::runtime() {
    if (!runtime_) runtime_ = std::make_unique<Runtime>(std::thread::hardware_concurrency());
    return *runtime_;
}

void Application::shutdown() {
    if (shut_down_) return;
    // Set before the work starts, because both the Exit event and the destructor come through
    // here; the second call returns at once.
    shut_down_ = true;
    if (asset_scheme_) asset_scheme_->stop();
    poster_->close();
    background_poster_->close();
    // Tests the pointer instead of calling runtime(), which would create a run time just to stop
    // it.
    if (runtime_) runtime_->shutdown();
    // Release the application's resources, then each window's and web view's.
    asset_scheme_.reset();
    windows_.clear();
}

void Application::setup() {
    std::shared_ptr<CommandHost> host = platform_->command_host();
    // Images are decoded on the run time, one at a time: each may take hundreds of megabytes.
    auto decodes = std::make_shared<HeavyReads>(
        [this](std::function<void()> task) { runtime().spawn_blocking(std::move(task)); },
        [poster = poster_](std::function<void()> task) { return poster->post(std::move(task)); }, 1);
    register_builtin_command_groups(commands_, context_.config.plugins, host, app_info_of(context_),
                                    [decodes](std::function<void()> task) {
                                        // Adapts a plain task to the queue, which expects a job
                                        // that returns a function; the task has no result to pass
                                        // on, so the returned function is empty.
                                        decodes->submit([task = std::move(task)]() -> std::function<void()> {
                                            task();
                                            return {};
                                        });
                                    });
    // The standard application menu, unless the program supplies its own.
    if (builder_.menu_factory) {
        // A supplied factory wins whatever default_menu says. Without a factory and with
        // default_menu off, no menu is installed.
        builder_.menu_factory();
    } else if (builder_.default_menu) {
        const AppInfo info = app_info_of(context_);
        platform_->install_menu(standard_menu_bar(info.name, info.name), AboutInfo{info.name, info.version});
    }
    // The shared state is filled before register_channel_group receives it, and
    // create_configured_windows() later fetches the ChannelDataQueue from it.
    state_.manage(ProcessArguments{arguments_});
    state_.manage(FileAccessScopes{});
    state_.manage(ChannelDataQueue{});
    register_channel_group(commands_, context_.config.plugins, state_);

    // The scheme refers to the assets held by context_. Its work is spawned on the run time, while
    // its answers use the background poster so that they yield to input.
    asset_scheme_ = std::make_shared<AssetScheme>(
        *context_.assets, app_origin(), context_.config.security.extra_headers,
        [poster = background_poster_](std::function<void()> task) { return poster->post(std::move(task)); },
        [this](std::function<void()> task) { runtime().spawn(std::move(task)); });
    // The platform keeps the handler below, so it holds the scheme weakly. Once shutdown() has
    // released the scheme and no other owner is left, a late request finds nothing and is dropped.
    std::weak_ptr<AssetScheme> scheme = asset_scheme_;
    platform_->register_scheme({kAppScheme,
                                [scheme](std::shared_ptr<platform::SchemeRequest> request) {
                                    if (auto s = scheme.lock()) s->handle(std::move(request));
                                },
                                /*secure=*/true, /*cors_enabled=*/true});
    install_page_command_channel(*this, host);
}

void Application::add_webview_script(std::string script, bool before_glue) {
    (before_glue ? early_scripts_ : extra_scripts_).push_back(std::move(script));
}

void Application::add_glue_world_script(std::string script) { glue_world_scripts_.push_back(std::move(script)); }

void Application::add_glue_message_handler(std::string name, platform::GlueMessageHandler handler) {
    glue_handlers_.emplace_back(std::move(name), std::move(handler));
}

void Application::add_script_message_handler(std::string name, platform::ScriptMessageHandler handler) {
    extra_handlers_.emplace_back(std::move(name), std::move(handler));
}

void Application::create_configured_windows() {
    // Windows marked as not to be created are skipped. A script or handler added after this loop
    // reaches none of the web views made here.
    for (const WindowConfig& config : context_.config.windows) {
        if (!config.create) continue;
        platform::WebViewOptions webview;
        webview.label = config.label;
        webview.url = window_start_url(config.url);
        // The order matters: early scripts, the page glue, the labels script, then the extra
        // scripts, which can therefore rely on the glue being in place.
        webview.scripts = early_scripts_;
        webview.scripts.push_back(builder_.glue_script);
        // Window and web view share the one configured label, hence the same argument twice.
        webview.scripts.push_back(render_page_labels_script(config.label, config.label, app_origin()));
        for (const auto& s : extra_scripts_) webview.scripts.push_back(s);
        webview.script_messages = extra_handlers_;
        webview.glue_world_scripts = glue_world_scripts_;
        webview.glue_messages = glue_handlers_;
        webview.glue_message_limit = kMaxScriptMessage;
        webview.incognito = config.incognito;
        webview.devtools = config.devtools.value_or(false);
        webview.user_agent = config.user_agent.value_or("");
        webview.app_origin = app_origin();
        webview.invoke_key = builder_.invoke_key;
        // A plain pointer is enough, as context_ outlives the platform and its web views.
        const EmbeddedAssets* assets = context_.assets.get();
        webview.read_app_file = [assets](const std::string& url) { return read_app_file(*assets, url, app_origin()); };
        std::weak_ptr<AssetScheme> scheme = asset_scheme_;
        std::weak_ptr<ChannelDataQueue> queue = state_.get<ChannelDataQueue>();
        // Weak references let this run during shutdown, when the scheme is released before the
        // windows are cleared. The label is copied, so the callback does not depend on the loop's
        // config.
        webview.on_destroyed = [scheme, queue, label = config.label] {
            if (auto s = scheme.lock()) s->forget_webview(label);
            if (auto q = queue.lock()) q->forget_webview(label);
        };
        webview.on_page_committed = [commands = &commands_, label = config.label] { commands->forget_page(label); };
        windows_.push_back(platform_->create_window(window_options_from(config, context_.default_window_icon), webview));
    }
}

int Application::run() {
    return platform_->run([this](platform::RunEvent event) {
        switch (event) {
            case platform::RunEvent::Ready:
                try {
                    // An exception is turned into a failure report and process exit here, so it
                    // does not unwind through the platform's event loop.
                    create_configured_windows();
                } catch (const std::exception& e) {
                    fatal_exit(std::string("Failed to setup app: ") + e.what());
                }
                break;
            case platform::RunEvent::ExitRequested:
                break;  // nothing prevents the exit
            case platform::RunEvent::Exit:
                // Shuts down while the platform is still there; the destructor's own call then
                // does nothing.
                shutdown();
                break;
        }
    });
}

}  // namespace orvane
