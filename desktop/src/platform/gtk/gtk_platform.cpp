// GTK 3 + WebKitGTK backend of the platform layer. Every call here runs on the main
// thread except post_to_main().
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <stdexcept>

#include "platform/gtk/downloads.h"
#include "platform/gtk/gtk_command_host.h"
#include "platform/gtk/menu_bar.h"
#include "platform/gtk/navigation_policy.h"
#include "platform/platform.h"

namespace orvane::platform {
namespace {

constexpr const char* kLabelKey = kWebviewLabelKey;
constexpr const char* kWindowKey = "orvane-window";

// Streams a request body with asynchronous reads, so the main loop keeps running
// while it arrives; deletes itself once it has called `done`.
class BodyReader {
public:
    BodyReader(GInputStream* stream, std::size_t limit, std::function<void(BodyRead)> done)
        : stream_(stream), limit_(limit), done_(std::move(done)) {}

    void next() {
        g_input_stream_read_bytes_async(stream_, kChunk, G_PRIORITY_DEFAULT, nullptr, &BodyReader::on_read, this);
    }

private:
    static constexpr gsize kChunk = 256 * 1024;

    static void on_read(GObject* source, GAsyncResult* result, gpointer data) {
        auto* self = static_cast<BodyReader*>(data);
        GError* error = nullptr;
        GBytes* chunk = g_input_stream_read_bytes_finish(G_INPUT_STREAM(source), result, &error);
        BodyRead out;
        if (!chunk) {
            out.outcome = BodyRead::Outcome::Failed;
            out.error = error ? error->message : "the request body could not be read";
            g_clear_error(&error);
            self->finish(std::move(out));
            return;
        }
        gsize size = 0;
        const auto* bytes = static_cast<const std::uint8_t*>(g_bytes_get_data(chunk, &size));
        if (size == 0) {
            g_bytes_unref(chunk);
            out.bytes = std::move(self->bytes_);
            self->finish(std::move(out));
            return;
        }
        if (size > self->limit_ - std::min(self->limit_, self->bytes_.size())) {
            g_bytes_unref(chunk);
            out.outcome = BodyRead::Outcome::TooLarge;
            self->finish(std::move(out));
            return;
        }
        self->bytes_.insert(self->bytes_.end(), bytes, bytes + size);
        g_bytes_unref(chunk);
        self->next();
    }

    void finish(BodyRead out) {
        g_object_unref(stream_);
        auto done = std::move(done_);
        delete this;
        done(std::move(out));
    }

    GInputStream* stream_;
    std::size_t limit_;
    std::function<void(BodyRead)> done_;
    std::vector<std::uint8_t> bytes_;
};

class GtkSchemeRequest : public SchemeRequest {
public:
    explicit GtkSchemeRequest(WebKitURISchemeRequest* request) : request_(WEBKIT_URI_SCHEME_REQUEST(g_object_ref(request))) {
        webview_ = webkit_uri_scheme_request_get_web_view(request);
        if (webview_) {
            g_object_add_weak_pointer(G_OBJECT(webview_), reinterpret_cast<gpointer*>(&webview_));
            if (const auto* label = static_cast<const char*>(g_object_get_data(G_OBJECT(webview_), kLabelKey)))
                label_ = label;
        }
    }
    ~GtkSchemeRequest() override {
        if (webview_) g_object_remove_weak_pointer(G_OBJECT(webview_), reinterpret_cast<gpointer*>(&webview_));
        g_object_unref(request_);
    }

    std::string url() const override { return webkit_uri_scheme_request_get_uri(request_); }
    std::string method() const override {
        const char* m = webkit_uri_scheme_request_get_http_method(request_);
        return m ? m : "GET";
    }
    HeaderList headers() const override {
        HeaderList out;
        SoupMessageHeaders* h = webkit_uri_scheme_request_get_http_headers(request_);
        if (!h) return out;
        SoupMessageHeadersIter iter;
        soup_message_headers_iter_init(&iter, h);
        const char *name, *value;
        while (soup_message_headers_iter_next(&iter, &name, &value)) out.emplace_back(name, value);
        return out;
    }
    void read_body(std::size_t limit, std::function<void(BodyRead)> done) override {
        GInputStream* stream = webkit_uri_scheme_request_get_http_body(request_);
        if (!stream) {
            done(BodyRead{});
            return;
        }
        (new BodyReader(stream, limit, std::move(done)))->next();
    }
    std::string webview_label() const override { return label_; }
    bool abandoned() const override { return webview_ == nullptr; }

    void respond(HttpResponse response, std::function<void()> delivered) override {
        struct Body {
            std::vector<std::uint8_t> bytes;
            std::function<void()> delivered;
        };
        auto* body = new Body{std::move(response.body), std::move(delivered)};
        GBytes* bytes = g_bytes_new_with_free_func(body->bytes.data(), body->bytes.size(), [](gpointer p) {
            std::unique_ptr<Body> body(static_cast<Body*>(p));
            if (body->delivered) body->delivered();
        }, body);
        GInputStream* stream = g_memory_input_stream_new_from_bytes(bytes);
        WebKitURISchemeResponse* r = webkit_uri_scheme_response_new(stream, static_cast<gint64>(g_bytes_get_size(bytes)));
        webkit_uri_scheme_response_set_status(r, static_cast<guint>(response.status), nullptr);
        webkit_uri_scheme_response_set_content_type(r, response.content_type.c_str());
        SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
        for (const auto& [name, value] : response.headers) soup_message_headers_append(headers, name.c_str(), value.c_str());
        webkit_uri_scheme_response_set_http_headers(r, headers);  // takes the headers
        webkit_uri_scheme_request_finish_with_response(request_, r);
        g_object_unref(r);
        g_object_unref(stream);
        g_bytes_unref(bytes);
    }

private:
    WebKitURISchemeRequest* request_;
    WebKitWebView* webview_ = nullptr;
    std::string label_;
};

// A script-message handler with the web view it serves; the page's URL is read when
// a message arrives.
struct MessageTarget {
    MessageTarget(ScriptMessageHandler h, std::string l, WebKitWebView* w)
        : handler(std::move(h)), label(std::move(l)), webview(w) {
        g_object_add_weak_pointer(G_OBJECT(webview), reinterpret_cast<gpointer*>(&webview));
    }
    ~MessageTarget() {
        if (webview) g_object_remove_weak_pointer(G_OBJECT(webview), reinterpret_cast<gpointer*>(&webview));
    }
    ScriptMessageHandler handler;
    std::string label;
    WebKitWebView* webview;
};

// What a window does when its web process dies (a crash, or out of memory): a message
// above the page and one line on standard error. The first time the start page is
// loaded again; a second death soon after leaves the choice to the user (Reload).
class WebProcessRecovery {
public:
    static constexpr gint64 kRepeatWindow = 30 * G_USEC_PER_SEC;

    static GtkWidget* attach(WebKitWebView* webview, std::string label, std::string start_url) {
        auto* self = new WebProcessRecovery(webview, std::move(label), std::move(start_url));
        g_signal_connect_data(webview, "web-process-terminated", G_CALLBACK(&WebProcessRecovery::on_terminated), self,
                              [](gpointer data, GClosure*) { delete static_cast<WebProcessRecovery*>(data); },
                              GConnectFlags(0));
        return self->bar_;
    }

private:
    WebProcessRecovery(WebKitWebView* webview, std::string label, std::string start_url)
        : webview_(webview), label_(std::move(label)), start_url_(std::move(start_url)) {
        bar_ = gtk_info_bar_new();
        gtk_info_bar_set_message_type(GTK_INFO_BAR(bar_), GTK_MESSAGE_WARNING);
        gtk_info_bar_set_show_close_button(GTK_INFO_BAR(bar_), TRUE);
        text_ = gtk_label_new(nullptr);
        gtk_label_set_xalign(GTK_LABEL(text_), 0);
        gtk_container_add(GTK_CONTAINER(gtk_info_bar_get_content_area(GTK_INFO_BAR(bar_))), text_);
        reload_ = gtk_info_bar_add_button(GTK_INFO_BAR(bar_), "_Reload", GTK_RESPONSE_ACCEPT);
        g_signal_connect(bar_, "response", G_CALLBACK(&WebProcessRecovery::on_response), this);
        gtk_widget_set_no_show_all(bar_, TRUE);
        gtk_widget_show(text_);
    }

    static void on_terminated(WebKitWebView*, WebKitWebProcessTerminationReason reason, gpointer data) {
        auto* self = static_cast<WebProcessRecovery*>(data);
        if (reason == WEBKIT_WEB_PROCESS_TERMINATED_BY_API) return;  // the shell never asks for it
        const gint64 now = g_get_monotonic_time();
        const bool again = self->last_death_ != 0 && now - self->last_death_ < kRepeatWindow;
        self->last_death_ = now;
        const char* cause = reason == WEBKIT_WEB_PROCESS_EXCEEDED_MEMORY_LIMIT ? "ran out of memory" : "crashed";
        std::fprintf(stderr, "orvane: the web process of window \"%s\" %s; %s\n", self->label_.c_str(), cause,
                     again ? "it ended again within 30 s, so the window waits for Reload"
                           : "the start page is loaded again");
        std::fflush(stderr);
        gtk_label_set_text(GTK_LABEL(self->text_), again ? "The page stopped working again."
                                                         : "The page stopped working and was loaded again.");
        gtk_widget_set_visible(self->reload_, again);
        gtk_widget_show(self->bar_);
        if (!again) self->load_start_page();
    }

    static void on_response(GtkInfoBar*, gint response, gpointer data) {
        auto* self = static_cast<WebProcessRecovery*>(data);
        gtk_widget_hide(self->bar_);
        if (response == GTK_RESPONSE_ACCEPT) self->load_start_page();
    }

    void load_start_page() { webkit_web_view_load_uri(webview_, start_url_.c_str()); }

    WebKitWebView* webview_;  // owns this object through its signal
    std::string label_;
    std::string start_url_;
    GtkWidget* bar_ = nullptr;
    GtkWidget* text_ = nullptr;
    GtkWidget* reload_ = nullptr;
    gint64 last_death_ = 0;
};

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

class GtkPlatform : public Platform {
public:
    explicit GtkPlatform(const std::string& application_id) {
        // Per-application data and cache folders end in the identifier.
        g_set_prgname(application_id.c_str());
        if (!gtk_init_check(nullptr, nullptr)) throw std::runtime_error("cannot open the display");
        context_ = webkit_web_context_new();
    }
    ~GtkPlatform() override { g_object_unref(context_); }

    void register_scheme(SchemeRegistration registration) override {
        auto* stored = new SchemeRegistration(std::move(registration));
        webkit_web_context_register_uri_scheme(
            context_, stored->name.c_str(),
            [](WebKitURISchemeRequest* request, gpointer data) {
                auto* reg = static_cast<SchemeRegistration*>(data);
                reg->handler(std::make_shared<GtkSchemeRequest>(request));
            },
            stored, [](gpointer data) { delete static_cast<SchemeRegistration*>(data); });
        WebKitSecurityManager* security = webkit_web_context_get_security_manager(context_);
        if (stored->secure) webkit_security_manager_register_uri_scheme_as_secure(security, stored->name.c_str());
        if (stored->cors_enabled) webkit_security_manager_register_uri_scheme_as_cors_enabled(security, stored->name.c_str());
    }

    std::shared_ptr<Window> create_window(const WindowOptions& w, const WebViewOptions& v) override {
        WebKitUserContentManager* ucm = webkit_user_content_manager_new();
        for (const std::string& script : v.scripts) {
            WebKitUserScript* us = webkit_user_script_new(script.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                                          WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
            webkit_user_content_manager_add_script(ucm, us);
            webkit_user_script_unref(us);
        }
        auto* webview = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", context_,
                                                     "user-content-manager", ucm, nullptr));
        g_object_set_data_full(G_OBJECT(webview), kLabelKey, g_strdup(v.label.c_str()), g_free);
        for (const auto& [name, handler] : v.script_messages) {
            auto* target = new MessageTarget(handler, v.label, webview);
            const std::string signal = "script-message-received::" + name;
            g_signal_connect_data(ucm, signal.c_str(), G_CALLBACK(+[](WebKitUserContentManager*, WebKitJavascriptResult* result, gpointer data) {
                auto* target = static_cast<MessageTarget*>(data);
                JSCValue* value = webkit_javascript_result_get_js_value(result);
                char* json = jsc_value_to_json(value, 0);
                const char* uri = target->webview ? webkit_web_view_get_uri(target->webview) : nullptr;
                target->handler(json ? json : "null", uri ? uri : "", target->label);
                g_free(json);
            }), target, [](gpointer data, GClosure*) { delete static_cast<MessageTarget*>(data); }, GConnectFlags(0));
            webkit_user_content_manager_register_script_message_handler(ucm, name.c_str());
        }
        g_object_unref(ucm);
        WebKitSettings* settings = webkit_web_view_get_settings(webview);
        webkit_settings_set_enable_developer_extras(settings, v.devtools);
        if (!v.user_agent.empty()) webkit_settings_set_user_agent(settings, v.user_agent.c_str());
        if (!v.app_origin.empty()) {
            gtk::attach_navigation_policy(webview, v.app_origin);
            gtk::attach_downloads(webview, {v.app_origin, v.invoke_key, v.read_app_file});
        }
        if (v.on_destroyed) {
            auto* callback = new std::function<void()>(v.on_destroyed);
            g_signal_connect_data(webview, "destroy", G_CALLBACK(+[](GtkWidget*, gpointer data) {
                (*static_cast<std::function<void()>*>(data))();
            }), callback, [](gpointer data, GClosure*) { delete static_cast<std::function<void()>*>(data); }, GConnectFlags(0));
        }

        GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
        GtkWindow* gw = GTK_WINDOW(window);
        gtk_window_set_title(gw, w.title.c_str());
        gtk_window_set_default_size(gw, static_cast<int>(w.width), static_cast<int>(w.height));
        GdkGeometry geometry{};
        int hints = 0;
        if (w.min_width > 0 || w.min_height > 0) {
            geometry.min_width = static_cast<int>(w.min_width);
            geometry.min_height = static_cast<int>(w.min_height);
            hints |= GDK_HINT_MIN_SIZE;
        }
        if (w.max_width > 0 || w.max_height > 0) {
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
        if (w.center) gtk_window_set_position(gw, GTK_WIN_POS_CENTER);
        else if (w.has_position) gtk_window_move(gw, static_cast<int>(w.x), static_cast<int>(w.y));
        if (!w.icon.pixels.empty()) {
            GdkPixbuf* icon = gdk_pixbuf_new_from_data(w.icon.pixels.data(), GDK_COLORSPACE_RGB, TRUE, 8, w.icon.width,
                                                       w.icon.height, w.icon.width * 4, nullptr, nullptr);
            gtk_window_set_icon(gw, icon);
            g_object_unref(icon);
        }
        if (w.maximized) gtk_window_maximize(gw);
        if (w.fullscreen) gtk_window_fullscreen(gw);

        g_object_set_data(G_OBJECT(window), kWindowKey, GINT_TO_POINTER(1));
        g_object_set_data(G_OBJECT(window), kWindowWebviewKey, webview);
        GtkWidget* box = gtk_box_new(GTK_ORIENTATION_VERTICAL, 0);
        if (!menus_.empty()) {
            GtkWidget* bar = gtk::build_menu_bar(gw, webview, menus_, about_, [this] { close_all_windows(); });
            gtk_box_pack_start(GTK_BOX(box), bar, FALSE, FALSE, 0);
        }
        gtk_box_pack_start(GTK_BOX(box), WebProcessRecovery::attach(webview, v.label, v.url), FALSE, FALSE, 0);
        gtk_box_pack_start(GTK_BOX(box), GTK_WIDGET(webview), TRUE, TRUE, 0);
        gtk_container_add(GTK_CONTAINER(window), box);
        ++open_windows_;
        g_signal_connect(window, "destroy", G_CALLBACK(+[](GtkWidget*, gpointer data) {
            static_cast<GtkPlatform*>(data)->window_destroyed();
        }), this);

        webkit_web_view_load_uri(webview, v.url.c_str());
        if (w.visible) {
            gtk_widget_show_all(window);
            if (w.focus) gtk_window_present(gw);
        }
        return std::make_shared<GtkWindowImpl>(window, webview, w.label);
    }

    int run(std::function<void(RunEvent)> on_event) override {
        on_event_ = std::move(on_event);
        g_idle_add([](gpointer data) -> gboolean {
            auto* self = static_cast<GtkPlatform*>(data);
            self->on_event_(RunEvent::Ready);
            return G_SOURCE_REMOVE;
        }, this);
        running_ = true;
        gtk_main();
        running_ = false;
        on_event_(RunEvent::Exit);
        return exit_code_;
    }

    void post_to_main(std::function<void()> task) override {
        auto* heap = new std::function<void()>(std::move(task));
        g_idle_add_full(G_PRIORITY_DEFAULT, [](gpointer data) -> gboolean {
            (*static_cast<std::function<void()>*>(data))();
            return G_SOURCE_REMOVE;
        }, heap, [](gpointer data) { delete static_cast<std::function<void()>*>(data); });
    }

    void exit(int code) override {
        exit_code_ = code;
        if (running_) gtk_main_quit();
    }

    std::shared_ptr<CommandHost> command_host() override { return create_gtk_command_host(); }

    void install_menu(std::vector<Menu> menus, AboutInfo about) override {
        g_set_application_name(about.name.c_str());
        menus_ = std::move(menus);
        about_ = std::move(about);
    }

private:
    // Quit: every window of the application closes as if by its close button, so the
    // process ends through the same path as closing the last window.
    void close_all_windows() {
        GList* toplevels = gtk_window_list_toplevels();
        for (GList* l = toplevels; l; l = l->next) {
            if (g_object_get_data(G_OBJECT(l->data), kWindowKey)) gtk_window_close(GTK_WINDOW(l->data));
        }
        g_list_free(toplevels);
    }

    void window_destroyed() {
        if (--open_windows_ > 0) return;
        on_event_(RunEvent::ExitRequested);
        exit(0);
    }

    WebKitWebContext* context_ = nullptr;
    std::vector<Menu> menus_;
    AboutInfo about_;
    std::function<void(RunEvent)> on_event_;
    int open_windows_ = 0;
    int exit_code_ = 0;
    bool running_ = false;
};

}  // namespace

std::unique_ptr<Platform> create_platform(const std::string& application_id) {
    return std::make_unique<GtkPlatform>(application_id);
}

}  // namespace orvane::platform
