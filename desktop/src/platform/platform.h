#pragma once
// The thin platform layer the shell is written against: application object and event
// loop, windows with one web view each, custom URL schemes answered asynchronously,
// script-message handlers and posting work to the main thread. The GTK 3 + WebKitGTK
// backend lives in platform/gtk; another backend implements the same interface.
#include <cstdint>
#include <functional>
#include <optional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "shell/app/menu.h"
#include "shell/assets/http.h"
#include "shell/channel/groups/command_host.h"

namespace orvane::platform {

// The body of a scheme request, as read by SchemeRequest::read_body.
struct BodyRead {
    enum class Outcome { Complete, TooLarge, Failed };
    Outcome outcome = Outcome::Complete;
    std::vector<std::uint8_t> bytes;  // the whole body when Complete
    std::string error;                // the reason when Failed
};

// A request on a custom scheme. Created and answered on the main thread only.
class SchemeRequest {
public:
    virtual ~SchemeRequest() = default;
    virtual std::string url() const = 0;
    virtual std::string method() const = 0;
    virtual HeaderList headers() const = 0;
    // Reads the body without blocking the main thread and calls `done` once, on the
    // main thread. Reading stops as soon as more than `limit` bytes have arrived.
    virtual void read_body(std::size_t limit, std::function<void(BodyRead)> done) = 0;
    // The label of the web view that made the request.
    virtual std::string webview_label() const = 0;
    // True once the web view stopped the request (the page went away) or no longer exists.
    virtual bool abandoned() const = 0;
    // `stopped` runs once, on the main thread from the event loop, when the web view
    // stops the request before it is answered. Requests that cannot tell ignore it.
    virtual void on_stopped(std::function<void()> stopped) { (void)stopped; }
    // Hands the answer to the web view. Call at most once. `delivered`, when given,
    // runs (on any thread) once the page's web process has taken the whole body, or
    // the request was dropped: until then the answer still holds memory in this process.
    virtual void respond(HttpResponse response, std::function<void()> delivered = {}) = 0;
};

using SchemeHandler = std::function<void(std::shared_ptr<SchemeRequest>)>;

struct SchemeRegistration {
    std::string name;
    SchemeHandler handler;
    bool secure = true;        // pages on it are secure contexts
    bool cors_enabled = true;  // fetch/XHR may cross between the application's schemes
};

// Receives a script message (its JSON text) on the main thread, with the URL of the
// page that posted it and the label of its web view.
using ScriptMessageHandler =
    std::function<void(const std::string& json, const std::string& frame_url, const std::string& webview_label)>;

// A text that the shell's page glue posts from its private script world, with the
// URL of the page that holds the glue (read in that world, where the page's own
// scripts cannot change it).
struct GlueMessage {
    std::string text;
    std::string page_url;
    bool too_large = false;  // over the limit: refused before it was converted; no text
};
using GlueMessageHandler = std::function<void(GlueMessage message, const std::string& webview_label)>;

struct RgbaImage {
    std::span<const std::uint8_t> pixels;  // rows of 8-bit red, green, blue, alpha
    int width = 0;
    int height = 0;
};

struct WebViewOptions {
    std::string label;
    std::string url;                   // absolute URL to open
    std::vector<std::string> scripts;  // injected at document start into every frame
    std::vector<std::pair<std::string, ScriptMessageHandler>> script_messages;
    // The page glue's private script world: scripts injected there into the
    // application's top-level pages, and the message handlers only they can reach,
    // each refusing a text over `glue_message_limit` bytes.
    std::vector<std::string> glue_world_scripts;
    std::vector<std::pair<std::string, GlueMessageHandler>> glue_messages;
    std::size_t glue_message_limit = 0;
    bool incognito = false;
    bool devtools = false;
    std::string user_agent;  // empty: the web view's own
    std::function<void()> on_destroyed;  // main thread, once the web view is gone
    std::function<void()> on_page_committed;  // main thread, each time a new document replaces the page
    // The application origin: only its pages are shown, and downloads are saved for
    // its pages. Empty: the web view's own policies.
    std::string app_origin;
    // Required on every download message of the application's pages.
    std::string invoke_key;
    // The bytes of a file of the application by its URL (downloads of the
    // application's own files); nothing when there is none.
    std::function<std::optional<std::vector<std::uint8_t>>(const std::string& url)> read_app_file;
};

struct WindowOptions {
    std::string label;
    std::string title;
    double width = 800, height = 600;
    double min_width = 0, min_height = 0;  // 0: no limit
    double max_width = 0, max_height = 0;  // 0: no limit
    bool has_position = false;
    double x = 0, y = 0;
    bool center = false;
    bool resizable = true;
    bool maximized = false;
    bool fullscreen = false;
    bool visible = true;
    bool focus = true;
    bool decorations = true;
    bool always_on_top = false;
    bool always_on_bottom = false;
    bool skip_taskbar = false;
    bool closable = true;
    bool minimizable = true;
    bool maximizable = true;
    bool accept_file_drops = false;  // false: drops reach the page
    RgbaImage icon;
};

class Window {
public:
    virtual ~Window() = default;
    virtual std::string label() const = 0;
    // Asks the window to close, as the user's close button does.
    virtual void request_close() = 0;
    virtual void evaluate_script(const std::string& script) = 0;
};

enum class RunEvent { Ready, ExitRequested, Exit };

class Platform {
public:
    virtual ~Platform() = default;
    // Schemes are registered before the first window is created.
    virtual void register_scheme(SchemeRegistration registration) = 0;
    virtual std::shared_ptr<Window> create_window(const WindowOptions& window, const WebViewOptions& webview) = 0;
    // Runs the event loop on the calling (main) thread until the last window closes;
    // `on_event` sees Ready once, then ExitRequested and Exit. Returns the exit code.
    virtual int run(std::function<void(RunEvent)> on_event) = 0;
    // Thread-safe: runs `task` on the main thread from the event loop.
    virtual void post_to_main(std::function<void()> task) = 0;
    // Thread-safe: as post_to_main, but below input and drawing, for bulk work such as
    // asset answers that must never delay a key press or a close.
    virtual void post_to_main_background(std::function<void()> task) { post_to_main(std::move(task)); }
    virtual void exit(int code) = 0;
    // Window, web view and system queries for the built-in command groups.
    virtual std::shared_ptr<CommandHost> command_host() = 0;
    // Installs the application menu: every window created afterwards carries it.
    // Backends without a menu bar ignore it.
    virtual void install_menu(std::vector<Menu> menus, AboutInfo about) {
        (void)menus;
        (void)about;
    }
};

// The backend of this build.
std::unique_ptr<Platform> create_platform(const std::string& application_id);

}  // namespace orvane::platform
