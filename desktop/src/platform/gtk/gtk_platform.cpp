// GTK 3 + WebKitGTK backend of the platform layer. Every call here runs on the main
// thread except post_to_main().
#include <glib-unix.h>
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <csignal>

#include <algorithm>
#include <cstdio>
#include <map>
#include <stdexcept>

#include "platform/gtk/clipboard_paste.h"
#include "platform/gtk/close_guard.h"
#include "platform/gtk/downloads.h"
#include "platform/gtk/glue_world.h"
#include "platform/gtk/gtk_command_host.h"
#include "platform/gtk/menu_bar.h"
#include "platform/gtk/navigation_policy.h"
#include "platform/gtk/scheme_request.h"
#include "platform/gtk/stop_signal.h"
#include "platform/gtk/web_process_recovery.h"
#include "platform/platform.h"

namespace orvane::platform {
namespace {

// This is the key by which the command host finds views, so the label stored under it in
// create_webview is what makes a window visible to that host.
constexpr const char* kLabelKey = kWebviewLabelKey;
// Set on each window that create_window makes. Closing, destroying and listing the windows all go
// through AppWindows with this key.
constexpr const char* kWindowKey = "orvane-window";

// A script-message handler with the web view it serves; the page's URL is read when
// a message arrives.
struct MessageTarget {
    // GObject writes null into webview when the view goes away, so a message handled after that
    // finds null and not a stale pointer. The registered address is that of this object's own
    // field, so the object must stay where it was allocated and not be copied.
    MessageTarget(ScriptMessageHandler h, std::string l, WebKitWebView* w)
        : handler(std::move(h)), label(std::move(l)), webview(w) {
        g_object_add_weak_pointer(G_OBJECT(webview), reinterpret_cast<gpointer*>(&webview));
    }
    ~MessageTarget() {
        // Without this, GObject would later write null into freed memory. A pointer that is
        // already null has been unregistered.
        if (webview) g_object_remove_weak_pointer(G_OBJECT(webview), reinterpret_cast<gpointer*>(&webview));
    }
    ScriptMessageHandler handler;
    std::string label;
    WebKitWebView* webview;
};

// Hands each posted script message to its handler with the page's URL and the view's label.
void connect_script_messages(WebKitUserContentManager* ucm, WebKitWebView* webview, const WebViewOptions& v) {
    for (const auto& [name, handler] : v.script_messages) {
        // Owned by the signal connection, whose destroy function deletes it when the handler is
        // disconnected or the content manager goes away.
        auto* target = new MessageTarget(handler, v.label, webview);
        const std::string signal = "script-message-received::" + name;
        g_signal_connect_data(ucm, signal.c_str(), G_CALLBACK(+[](WebKitUserContentManager*, WebKitJavascriptResult* result, gpointer data) {
            auto* target = static_cast<MessageTarget*>(data);
            // The value belongs to the result, so it is not released here; the JSON text below is
            // a new string and is.
            JSCValue* value = webkit_javascript_result_get_js_value(result);
            char* json = jsc_value_to_json(value, 0);
            const char* uri = target->webview ? webkit_web_view_get_uri(target->webview) : nullptr;
            // A value with no JSON form, such as undefined, reaches the handler as the text null,
            // and a missing view or URL as an empty string.
            target->handler(json ? json : "null", uri ? uri : "", target->label);
            g_free(json);
        }), target, [](gpointer data, GClosure*) { delete static_cast<MessageTarget*>(data); }, GConnectFlags(0));
        // Registered after the signal is connected, so no message can arrive before something
        // listens for it.
        webkit_user_content_manager_register_script_message_handler(ucm, name.c_str());
    }
}

// A glue-world message handler with the label of the web view it serves.
struct GlueTarget {
    GlueMessageHandler handler;
    std::string label;
    std::size_t limit;
};

// Hands each message that the glue posts in its private world to its handler.
void connect_glue_messages(WebKitUserContentManager* ucm, const WebViewOptions& v) {
    for (const std::string& script : v.glue_world_scripts) gtk::add_glue_world_script(ucm, script);
    for (const auto& [name, handler] : v.glue_messages) {
        auto* target = new GlueTarget{handler, v.label, v.glue_message_limit};
        const std::string signal = "script-message-received::" + name;
        g_signal_connect_data(ucm, signal.c_str(), G_CALLBACK(+[](WebKitUserContentManager*, WebKitJavascriptResult* result, gpointer data) {
            auto* target = static_cast<GlueTarget*>(data);
            auto message = gtk::read_glue_message(webkit_javascript_result_get_js_value(result), target->limit);
            // A value of the wrong form is dropped silently. A text over the limit still arrives,
            // with too_large set and no text, so handlers must look at that flag before they use
            // the text.
            if (message) target->handler(std::move(*message), target->label);
        }), target, [](gpointer data, GClosure*) { delete static_cast<GlueTarget*>(data); }, GConnectFlags(0));
        gtk::register_glue_world_handler(ucm, name);
    }
}

// A top-level window with the title, size, limits, placement and icon asked for.
GtkWidget* create_toplevel(const WindowOptions& w) {
    GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    GtkWindow* gw = GTK_WINDOW(window);
    gtk_window_set_title(gw, w.title.c_str());
    gtk_window_set_default_size(gw, static_cast<int>(w.width), static_cast<int>(w.height));
    GdkGeometry geometry{};
    int hints = 0;
    // One limit is enough to set the hint, and the other is then passed on as given: a minimum of
    // 800 by 0 restricts the width alone.
    if (w.min_width > 0 || w.min_height > 0) {
        geometry.min_width = static_cast<int>(w.min_width);
        geometry.min_height = static_cast<int>(w.min_height);
        hints |= GDK_HINT_MIN_SIZE;
    }
    if (w.max_width > 0 || w.max_height > 0) {
        // The hint covers both dimensions at once, so a dimension without a limit needs a huge
        // one: 1200 by 0 becomes 1200 by G_MAXINT, where a plain 0 would leave no height at all.
        geometry.max_width = w.max_width > 0 ? static_cast<int>(w.max_width) : G_MAXINT;
        geometry.max_height = w.max_height > 0 ? static_cast<int>(w.max_height) : G_MAXINT;
        hints |= GDK_HINT_MAX_SIZE;
    }
    if (hints) gtk_window_set_geometry_hints(gw, nullptr, &geometry, static_cast<GdkWindowHints>(hints));
    gtk_window_set_resizable(gw, w.resizable);
    gtk_window_set_decorated(gw, w.decorations);
    gtk_window_set_deletable(gw, w.closable);
    gtk_window_set_keep_above(gw, w.always_on_top);
    gtk_window_set_keep_below(gw, w.always_on_bottom);
    gtk_window_set_skip_taskbar_hint(gw, w.skip_taskbar);
    gtk_window_set_accept_focus(gw, true);
    // Centering wins when a position is given as well.
    if (w.center) gtk_window_set_position(gw, GTK_WIN_POS_CENTER);
    else if (w.has_position) gtk_window_move(gw, static_cast<int>(w.x), static_cast<int>(w.y));
    if (!w.icon.pixels.empty()) {
        GdkPixbuf* icon = gdk_pixbuf_new_from_data(w.icon.pixels.data(), GDK_COLORSPACE_RGB, TRUE, 8, w.icon.width,
                                                   w.icon.height, w.icon.width * 4, nullptr, nullptr);
        gtk_window_set_icon(gw, icon);
        g_object_unref(icon);
    }
    // Both requests may come before the window is shown; GTK remembers them and applies them when
    // it appears.
    if (w.maximized) gtk_window_maximize(gw);
    if (w.fullscreen) gtk_window_fullscreen(gw);
    return window;
}

// A handle to a window that GTK owns: dropping the handle does not close the window, and the
// window may go first. The weak pointers then turn null and request_close and evaluate_script do
// nothing. Their registered addresses are fields of this object, so it must not be copied or
// moved.
class GtkWindowImpl : public Window {
public:
    GtkWindowImpl(GtkWidget* window, WebKitWebView* webview, std::string label)
        : window_(window), webview_(webview), label_(std::move(label)) {
        g_object_add_weak_pointer(G_OBJECT(window_), reinterpret_cast<gpointer*>(&window_));
        g_object_add_weak_pointer(G_OBJECT(webview_), reinterpret_cast<gpointer*>(&webview_));
    }
    ~GtkWindowImpl() override {
        if (window_) g_object_remove_weak_pointer(G_OBJECT(window_), reinterpret_cast<gpointer*>(&window_));
        if (webview_) g_object_remove_weak_pointer(G_OBJECT(webview_), reinterpret_cast<gpointer*>(&webview_));
    }
    std::string label() const override { return label_; }
    void request_close() override {
        // This asks for a close as the title bar button does, through the delete event, so a
        // handler of that event can still refuse it.
        if (window_) gtk_window_close(GTK_WINDOW(window_));
    }
    void evaluate_script(const std::string& script) override {
        if (webview_)
            webkit_web_view_evaluate_javascript(webview_, script.c_str(), static_cast<gssize>(script.size()), nullptr,
                                                nullptr, nullptr, nullptr, nullptr);
    }

private:
    GtkWidget* window_;
    WebKitWebView* webview_;
    std::string label_;
};

// Owns the web context that its views share, the menus, the main loop and the exit status. Schemes
// and menus are to be set up before the windows that need them, and run must have stored the event
// callback by the time the last window is destroyed, because window_destroyed calls it.
class GtkPlatform : public Platform {
public:
    explicit GtkPlatform(const std::string& application_id) {
        // Per-application data and cache folders end in the identifier.
        g_set_prgname(application_id.c_str());
        // gtk_init would end the process when there is no display; this variant returns false, so
        // the caller gets an exception it can report.
        if (!gtk_init_check(nullptr, nullptr)) throw std::runtime_error("cannot open the display");
        context_ = webkit_web_context_new();
    }
    ~GtkPlatform() override { g_object_unref(context_); }

    void register_scheme(SchemeRegistration registration) override {
        // WebKit keeps this for as long as the scheme is registered and deletes it through the
        // function passed below. The parameter has been moved from, so the lines after this read
        // the stored copy.
        auto* stored = new SchemeRegistration(std::move(registration));
        webkit_web_context_register_uri_scheme(
            context_, stored->name.c_str(),
            [](WebKitURISchemeRequest* request, gpointer data) {
                auto* reg = static_cast<SchemeRegistration*>(data);
                reg->handler(make_scheme_request(request));
            },
            stored, [](gpointer data) { delete static_cast<SchemeRegistration*>(data); });
        WebKitSecurityManager* security = webkit_web_context_get_security_manager(context_);
        // Secure keeps the scheme's content from counting as mixed content in secure pages;
        // CORS-enabled lets pages of other origins send it cross-origin requests.
        if (stored->secure) webkit_security_manager_register_uri_scheme_as_secure(security, stored->name.c_str());
        if (stored->cors_enabled) webkit_security_manager_register_uri_scheme_as_cors_enabled(security, stored->name.c_str());
    }

    std::shared_ptr<Window> create_window(const WindowOptions& w, const WebViewOptions& v) override {
        WebKitWebView* webview = create_webview(v);
        GtkWidget* window = create_toplevel(w);
        GtkWindow* gw = GTK_WINDOW(window);
        g_object_set_data(G_OBJECT(window), kWindowKey, GINT_TO_POINTER(1));
        // The view sits inside a box, so the window's direct child is not the view. The command
        // host and open_views get it from here.
        g_object_set_data(G_OBJECT(window), kWindowWebviewKey, webview);
        GtkWidget* box = gtk_box_new(GTK_ORIENTATION_VERTICAL, 0);
        // The bar is built once, from the menus known at this moment, so install_menu has no
        // effect on windows that already exist.
        if (!menus_.empty()) {
            GtkWidget* bar = gtk::build_menu_bar(gw, webview, menus_, about_, [this] { close_all_windows(); });
            gtk_box_pack_start(GTK_BOX(box), bar, FALSE, FALSE, 0);
        }
        // The widget returned here sits above the page and takes only the height it needs; the
        // page, packed next, gets the rest.
        gtk_box_pack_start(GTK_BOX(box), attach_web_process_recovery(webview, v.label, v.url), FALSE, FALSE, 0);
        gtk_box_pack_start(GTK_BOX(box), GTK_WIDGET(webview), TRUE, TRUE, 0);
        gtk_container_add(GTK_CONTAINER(window), box);
        // Paired with the destroy handler below, which counts down through window_destroyed. A
        // window counted but not connected would keep the program from ending.
        ++open_windows_;
        if (!v.app_origin.empty()) gtk::attach_close_guard(gw, webview);
        g_signal_connect(window, "destroy", G_CALLBACK(+[](GtkWidget*, gpointer data) {
            static_cast<GtkPlatform*>(data)->window_destroyed();
        }), this);

        // Loading starts only now, when scripts, message handlers and policies are in place, so
        // they cover the first page too.
        webkit_web_view_load_uri(webview, v.url.c_str());
        if (w.visible) {
            gtk_widget_show_all(window);
            if (w.focus) gtk_window_present(gw);
        }
        return std::make_shared<GtkWindowImpl>(window, webview, w.label);
    }

    int run(std::function<void(RunEvent)> on_event) override {
        on_event_ = std::move(on_event);
        // Ready is sent from an idle callback, so it arrives with the main loop running and its
        // handler may already call exit.
        g_idle_add([](gpointer data) -> gboolean {
            auto* self = static_cast<GtkPlatform*>(data);
            self->on_event_(RunEvent::Ready);
            return G_SOURCE_REMOVE;
        }, this);
        // GLib calls these from the main loop and not inside the signal itself, so they may use
        // GTK and allocate memory.
        const guint term = g_unix_signal_add(SIGTERM, on_stop_signal<SIGTERM>, this);
        const guint interrupt = g_unix_signal_add(SIGINT, on_stop_signal<SIGINT>, this);
        running_ = true;
        gtk_main();
        running_ = false;
        // The callback keeps its source alive after each signal, so both sources are still there
        // to be removed when the loop ends.
        g_source_remove(term);
        g_source_remove(interrupt);
        // With the loop over, no download could finish any more; their temporaries are cleared
        // away before the Exit event goes out.
        gtk::abandon_view_downloads();
        on_event_(RunEvent::Exit);
        return exit_code_;
    }

    // Can be called from any thread, because adding a GLib source is thread-safe; the task itself
    // runs on the main loop.
    void post_to_main(std::function<void()> task) override { post(G_PRIORITY_DEFAULT, std::move(task)); }
    // Below input events and redrawing: a key press or a close goes first.
    void post_to_main_background(std::function<void()> task) override {
        post(G_PRIORITY_DEFAULT_IDLE, std::move(task));
    }

    void exit(int code) override {
        exit_code_ = code;
        // gtk_main_quit needs a running loop. Outside run only the code is recorded.
        if (running_) gtk_main_quit();
    }

    std::shared_ptr<CommandHost> command_host() override { return create_gtk_command_host(); }

    void install_menu(std::vector<Menu> menus, AboutInfo about) override {
        // The name is read before about is moved into its field.
        g_set_application_name(about.name.c_str());
        menus_ = std::move(menus);
        about_ = std::move(about);
    }

private:
    static void post(gint priority, std::function<void()> task) {
        auto* heap = new std::function<void()>(std::move(task));
        // The source's destroy function frees the task, so it is deleted once whether it has run
        // or its source was removed first.
        g_idle_add_full(priority, [](gpointer data) -> gboolean {
            (*static_cast<std::function<void()>*>(data))();
            return G_SOURCE_REMOVE;
        }, heap, [](gpointer data) { delete static_cast<std::function<void()>*>(data); });
    }

    // The web view with its scripts, message handlers, settings and policies.
    WebKitWebView* create_webview(const WebViewOptions& v) {
        WebKitUserContentManager* ucm = webkit_user_content_manager_new();
        for (const std::string& script : v.scripts) {
            WebKitUserScript* us = webkit_user_script_new(script.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                                          WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
            webkit_user_content_manager_add_script(ucm, us);
            webkit_user_script_unref(us);
        }
        // The context and the content manager can be set only while the view is being constructed,
        // so they are passed here and not assigned later.
        auto* webview = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", context_,
                                                     "user-content-manager", ucm, nullptr));
        // The view owns the duplicated label and frees it with g_free when it goes away or the
        // label is replaced.
        g_object_set_data_full(G_OBJECT(webview), kLabelKey, g_strdup(v.label.c_str()), g_free);
        connect_script_messages(ucm, webview, v);
        connect_glue_messages(ucm, v);
        // The view holds its own reference to the manager by now; this gives up the one from its
        // creation.
        g_object_unref(ucm);
        WebKitSettings* settings = webkit_web_view_get_settings(webview);
        webkit_settings_set_enable_developer_extras(settings, v.devtools);
        // An empty string keeps WebKit's own user agent.
        if (!v.user_agent.empty()) webkit_settings_set_user_agent(settings, v.user_agent.c_str());
        // The page is drawn without accelerated compositing. Composited, every frame of an
        // animation (a spinner while a run computes) is drawn for the whole window, which a
        // machine without a GPU renders in software at the cost of whole cores that the
        // run itself needs; drawn plainly, only what changed is painted.
        webkit_settings_set_hardware_acceleration_policy(settings, WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
        // A view without an application origin gets no navigation policy, paste support or
        // download handling, and create_window leaves out the close guard as well.
        if (!v.app_origin.empty()) {
            gtk::attach_navigation_policy(webview, v.app_origin);
            gtk::attach_clipboard_paste(webview, v.app_origin);
            gtk::attach_downloads(webview, {v.app_origin, v.invoke_key, v.read_app_file});
        }
        if (v.on_page_committed) {
            auto* callback = new std::function<void()>(v.on_page_committed);
            g_signal_connect_data(webview, "load-changed", G_CALLBACK(+[](WebKitWebView*, WebKitLoadEvent event, gpointer data) {
                // The signal comes several times per load, for start, redirects, commit and
                // finish. Commit is the point where the new page replaces the old one, so the
                // callback runs once for each page.
                if (event == WEBKIT_LOAD_COMMITTED) (*static_cast<std::function<void()>*>(data))();
            }), callback, [](gpointer data, GClosure*) { delete static_cast<std::function<void()>*>(data); }, GConnectFlags(0));
        }
        if (v.on_destroyed) {
            // Copied to the heap because the options are only borrowed; the connection deletes the
            // copy when it ends.
            auto* callback = new std::function<void()>(v.on_destroyed);
            g_signal_connect_data(webview, "destroy", G_CALLBACK(+[](GtkWidget*, gpointer data) {
                (*static_cast<std::function<void()>*>(data))();
            }), callback, [](gpointer data, GClosure*) { delete static_cast<std::function<void()>*>(data); }, GConnectFlags(0));
        }
        return webview;
    }

    // Quit: every window of the application closes as if by its close button, so the
    // process ends through the same path as closing the last window.
    void close_all_windows() {
        const gtk::AppWindows windows(kWindowKey);
        // Each window can still refuse through its delete event, so some may stay open and the
        // program then goes on running.
        for (GtkWidget* window : windows.windows()) gtk_window_close(GTK_WINDOW(window));
    }

    std::vector<WebKitWebView*> open_views() const {
        std::vector<WebKitWebView*> views;
        const gtk::AppWindows windows(kWindowKey);
        for (GtkWidget* window : windows.windows()) {
            // A window without a stored view is passed over, so the list never holds a null.
            if (auto* view = g_object_get_data(G_OBJECT(window), kWindowWebviewKey)) views.push_back(WEBKIT_WEB_VIEW(view));
        }
        return views;
    }

    // Once the signal's grace is over: the program ends as when its last window
    // closes, with the signal's status (128 + its number).
    void destroy_all_windows() {
        const gtk::AppWindows windows(kWindowKey);
        // Destroying sends no delete event, so nothing gets to refuse here, unlike in
        // close_all_windows. The last window's destroy signal leads to window_destroyed and from
        // there to exit.
        for (GtkWidget* window : windows.windows()) gtk_widget_destroy(window);
        // With no window to destroy, no destroy signal would ever reach window_destroyed, so the
        // loop is ended here. After SIGTERM, number 15, the status is 143.
        if (windows.windows().empty()) exit(stop_.status());
    }

    void window_destroyed() {
        // With two windows open, closing the first leaves 1 and returns; closing the second
        // reaches 0 and ends the program.
        if (--open_windows_ > 0) return;
        // Sent while the main loop still runs, ahead of the Exit event that run sends after it.
        // The status set on the next line replaces a code the handler passed to exit.
        on_event_(RunEvent::ExitRequested);
        exit(stop_.status());
    }

    // The callback's one pointer carries the platform, so the signal number is built in as a
    // template argument, giving one function per signal.
    template <int Signal>
    static gboolean on_stop_signal(gpointer data) {
        static_cast<GtkPlatform*>(data)->stop_.on_signal(Signal);
        // Keeps the source installed, so a second signal also reaches stop_.
        return G_SOURCE_CONTINUE;
    }

    WebKitWebContext* context_ = nullptr;
    std::vector<Menu> menus_;
    AboutInfo about_;
    std::function<void(RunEvent)> on_event_;
    int open_windows_ = 0;
    int exit_code_ = 0;
    bool running_ = false;
    // Declared last, so it is built after the fields its callbacks use and destroyed before them.
    // The callbacks capture this, which ties them to the platform's address.
    gtk::SignalStop stop_{[this] { return open_views(); }, [this] { destroy_all_windows(); }};
};

}  // namespace

// Throws std::runtime_error when the display cannot be opened.
std::unique_ptr<Platform> create_platform(const std::string& application_id) {
    return std::make_unique<GtkPlatform>(application_id);
}

}  // namespace orvane::platform
