/*
 * Answers questions about the program's windows, web views, monitors, pointer, folders and images
 * by asking GTK, GDK, GLib and WebKitGTK afresh on each call; the host object keeps no state. A
 * label is turned into a window by find, which walks the toplevel windows through for_each_window
 * and compares the label stored on each web view. GDK reports logical pixels, and the rectangles,
 * sizes and positions returned here are multiplied by the scale factor. An unknown label gives
 * nothing, false or no action, except that evaluate_script_then still calls its callback.
 */
#include "platform/gtk/gtk_command_host.h"

#include "platform/gtk/image_decode.h"

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <cstring>
#include <memory>

namespace orvane::platform {
namespace {

// Both pointers are set together or both null. They hold no reference, so they are meant for use
// within the call that looked them up.
struct Found {
    GtkWindow* window = nullptr;
    WebKitWebView* webview = nullptr;
};

// Null for a web view that carries no label. The text belongs to the web view, so copy it to keep
// it.
const char* label_of(WebKitWebView* webview) {
    return static_cast<const char*>(g_object_get_data(G_OBJECT(webview), kWebviewLabelKey));
}

// Every shell window holds one web view.
template <typename Fn>
void for_each_window(Fn fn) {
    // The callback returns true to go on and false to stop. GTK hands over the list but not the
    // windows in it, so only the list is freed.
    GList* toplevels = gtk_window_list_toplevels();
    for (GList* l = toplevels; l; l = l->next) {
        GtkWindow* window = GTK_WINDOW(l->data);
        auto* child = static_cast<GtkWidget*>(g_object_get_data(G_OBJECT(window), kWindowWebviewKey));
        // Without the stored pointer the window's direct child is tried. Toplevels such as dialogs
        // then drop out at the test below, which also guarantees the callback a label that is not
        // null.
        if (!child) child = gtk_bin_get_child(GTK_BIN(window));
        if (child && WEBKIT_IS_WEB_VIEW(child) && label_of(WEBKIT_WEB_VIEW(child))) {
            if (!fn(Found{window, WEBKIT_WEB_VIEW(child)})) break;
        }
    }
    g_list_free(toplevels);
}

Found find(const std::string& label) {
    Found found;
    for_each_window([&](Found f) {
        // The comparison relies on for_each_window passing only labelled views. The first match
        // ends the walk.
        if (label != label_of(f.webview)) return true;
        found = f;
        return false;
    });
    return found;
}

Rect scaled(const GdkRectangle& r, int scale) {
    // At scale 2, a 1920 by 1080 monitor placed at (1920, 0) becomes 3840 by 2160 at (3840, 0).
    return Rect{r.x * scale, r.y * scale, r.width * scale, r.height * scale};
}

MonitorInfo monitor_info(GdkMonitor* monitor) {
    MonitorInfo info;
    const int scale = gdk_monitor_get_scale_factor(monitor);
    GdkRectangle area, work;
    gdk_monitor_get_geometry(monitor, &area);
    gdk_monitor_get_workarea(monitor, &work);
    info.area = scaled(area, scale);
    info.work_area = scaled(work, scale);
    info.scale = scale;
    const char* model = gdk_monitor_get_model(monitor);
    // GDK may know no model name, and a std::string must not be built from a null pointer.
    info.name = model ? model : "";
    return info;
}

bool prefers_dark() {
    GtkSettings* settings = gtk_settings_get_default();
    if (!settings) return false;
    gboolean dark = FALSE;
    gchar* theme = nullptr;
    g_object_get(settings, "gtk-application-prefer-dark-theme", &dark, "gtk-theme-name", &theme, nullptr);
    // Either sign is enough: the application's dark preference, or a theme whose name ends in
    // "-dark", such as "Adwaita-dark", even while the preference is off.
    bool result = dark || (theme && g_str_has_suffix(theme, "-dark"));
    g_free(theme);
    return result;
}

class GtkCommandHost : public CommandHost {
public:
    std::vector<std::string> window_labels() override {
        std::vector<std::string> labels;
        for_each_window([&](Found f) {
            labels.emplace_back(label_of(f.webview));
            return true;
        });
        return labels;
    }

    std::optional<WindowState> window_state(const std::string& label) override {
        Found f = find(label);
        if (!f.window) return std::nullopt;
        GtkWidget* widget = GTK_WIDGET(f.window);
        WindowState s;
        const char* title = gtk_window_get_title(f.window);
        s.title = title ? title : "";
        const int scale = gtk_widget_get_scale_factor(widget);
        s.scale = scale;
        int width = 0, height = 0;
        gtk_window_get_size(f.window, &width, &height);
        s.inner.width = width * scale;
        s.inner.height = height * scale;
        // A window that is not realized has no GdkWindow. The outer rectangle then equals the
        // inner one, and the position and the three state flags read below keep their defaults.
        s.outer = s.inner;
        if (GdkWindow* gdk = gtk_widget_get_window(widget)) {
            int x = 0, y = 0;
            gdk_window_get_origin(gdk, &x, &y);
            s.inner.x = x * scale;
            s.inner.y = y * scale;
            GdkRectangle frame;
            // The frame extents include the window manager's decorations, so outer can start above
            // and to the left of inner.
            gdk_window_get_frame_extents(gdk, &frame);
            s.outer = scaled(frame, scale);
            const GdkWindowState state = gdk_window_get_state(gdk);
            s.fullscreen = state & GDK_WINDOW_STATE_FULLSCREEN;
            s.minimized = state & GDK_WINDOW_STATE_ICONIFIED;
            s.always_on_top = state & GDK_WINDOW_STATE_ABOVE;
        }
        s.maximized = gtk_window_is_maximized(f.window);
        s.focused = gtk_window_is_active(f.window);
        s.decorated = gtk_window_get_decorated(f.window);
        s.resizable = gtk_window_get_resizable(f.window);
        // GTK 3 has no separate switches for maximizing and minimizing, so the first follows
        // resizable and the second is reported as true.
        s.maximizable = s.resizable;
        s.minimizable = true;
        s.closable = gtk_window_get_deletable(f.window);
        s.visible = gtk_widget_get_visible(widget);
        s.enabled = gtk_widget_get_sensitive(widget);
        s.dark = prefers_dark();
        return s;
    }

    // The result says only whether the window exists. The window manager carries out the change
    // later, so a window_state read straight afterwards may still show the old state.
    bool toggle_maximize(const std::string& label) override {
        Found f = find(label);
        if (!f.window) return false;
        if (gtk_window_is_maximized(f.window))
            gtk_window_unmaximize(f.window);
        else
            gtk_window_maximize(f.window);
        return true;
    }

    std::vector<MonitorInfo> monitors() override {
        std::vector<MonitorInfo> out;
        GdkDisplay* display = gdk_display_get_default();
        if (!display) return out;
        for (int i = 0; i < gdk_display_get_n_monitors(display); ++i)
            out.push_back(monitor_info(gdk_display_get_monitor(display, i)));
        return out;
    }

    std::optional<MonitorInfo> primary_monitor() override {
        GdkDisplay* display = gdk_display_get_default();
        if (!display) return std::nullopt;
        GdkMonitor* monitor = gdk_display_get_primary_monitor(display);
        // GDK may report no primary monitor, as happens on Wayland; the first monitor then stands
        // in for it.
        if (!monitor && gdk_display_get_n_monitors(display) > 0) monitor = gdk_display_get_monitor(display, 0);
        if (!monitor) return std::nullopt;
        return monitor_info(monitor);
    }

    std::optional<MonitorInfo> window_monitor(const std::string& label) override {
        Found f = find(label);
        GdkDisplay* display = gdk_display_get_default();
        if (!f.window || !display) return std::nullopt;
        GdkWindow* gdk = gtk_widget_get_window(GTK_WIDGET(f.window));
        // Before the window is realized there is nothing to place on a monitor.
        if (!gdk) return std::nullopt;
        GdkMonitor* monitor = gdk_display_get_monitor_at_window(display, gdk);
        if (!monitor) return std::nullopt;
        return monitor_info(monitor);
    }

    std::optional<std::pair<int, int>> cursor_position() override {
        GdkDisplay* display = gdk_display_get_default();
        GdkSeat* seat = display ? gdk_display_get_default_seat(display) : nullptr;
        GdkDevice* pointer = seat ? gdk_seat_get_pointer(seat) : nullptr;
        // Covers a missing display, seat or pointer in one test, since each step above passes a
        // null on.
        if (!pointer) return std::nullopt;
        GdkScreen* screen = nullptr;
        int x = 0, y = 0;
        gdk_device_get_position(pointer, &screen, &x, &y);
        GdkMonitor* monitor = gdk_display_get_monitor_at_point(display, x, y);
        // The scale is that of the monitor under the pointer: (100, 50) on a monitor of scale 2 is
        // reported as (200, 100). When no monitor is found the position is left unscaled.
        const int scale = monitor ? gdk_monitor_get_scale_factor(monitor) : 1;
        return std::make_pair(x * scale, y * scale);
    }

    std::vector<WebviewState> webviews() override {
        std::vector<WebviewState> out;
        for_each_window([&](Found f) {
            GtkAllocation a;
            // An allocation is relative to the containing window and not to the screen, so a menu
            // bar above the view shows up in y.
            gtk_widget_get_allocation(GTK_WIDGET(f.webview), &a);
            const int scale = gtk_widget_get_scale_factor(GTK_WIDGET(f.webview));
            std::string label = label_of(f.webview);
            // The label is given twice because a web view and its window share one.
            out.push_back(
                WebviewState{label, label, Rect{a.x * scale, a.y * scale, a.width * scale, a.height * scale}});
            return true;
        });
        return out;
    }

    void toggle_devtools(const std::string& label) override {
        Found f = find(label);
        if (!f.webview) return;
        // Only web views built with developer tools enabled have an inspector.
        if (!webkit_settings_get_enable_developer_extras(webkit_web_view_get_settings(f.webview))) return;
        WebKitWebInspector* inspector = webkit_web_view_get_inspector(f.webview);
        // The inspector has a web view of its own only while it is open, so this tells open from
        // closed.
        if (webkit_web_inspector_get_web_view(inspector))
            webkit_web_inspector_close(inspector);
        else
            webkit_web_inspector_show(inspector);
    }

    void evaluate_script(const std::string& label, const std::string& script) override {
        Found f = find(label);
        if (!f.webview) return;
        // The length is passed along, so the script is not cut at a zero byte. With no callback
        // given, the result and any script error are dropped.
        webkit_web_view_evaluate_javascript(f.webview, script.data(), static_cast<gssize>(script.size()), nullptr,
                                            nullptr, nullptr, nullptr, nullptr);
    }

    // The web view answers every evaluation, with an error when the page went away
    // before running it.
    void evaluate_script_then(const std::string& label, const std::string& script,
                              std::function<void()> done) override {
        Found f = find(label);
        if (!f.webview) {
            // With no such view, the callback runs at once, before this method returns; callers
            // must be ready for both timings.
            done();
            return;
        }
        // The C callback can carry only a plain pointer, so the function moves to the heap here
        // and the unique_ptr in the callback takes it back and frees it.
        auto* held = new std::function<void()>(std::move(done));
        webkit_web_view_evaluate_javascript(
            f.webview, script.data(), static_cast<gssize>(script.size()), nullptr, nullptr, nullptr,
            [](GObject* source, GAsyncResult* result, gpointer data) {
                std::unique_ptr<std::function<void()>> done(static_cast<std::function<void()>*>(data));
                // The error is not asked for: a failed evaluation gives a null value, and the
                // callback still runs, so it must not take being called as proof that the script
                // succeeded.
                JSCValue* value = webkit_web_view_evaluate_javascript_finish(WEBKIT_WEB_VIEW(source), result, nullptr);
                if (value) g_object_unref(value);
                (*done)();
            },
            held);
    }

    std::optional<std::string> directory(BaseDirectory which) override {
        const char* path = nullptr;
        switch (which) {
            case BaseDirectory::Home:
                path = g_get_home_dir();
                break;
            case BaseDirectory::Desktop:
                path = g_get_user_special_dir(G_USER_DIRECTORY_DESKTOP);
                break;
            case BaseDirectory::Document:
                path = g_get_user_special_dir(G_USER_DIRECTORY_DOCUMENTS);
                break;
            case BaseDirectory::Download:
                path = g_get_user_special_dir(G_USER_DIRECTORY_DOWNLOAD);
                break;
            case BaseDirectory::Audio:
                path = g_get_user_special_dir(G_USER_DIRECTORY_MUSIC);
                break;
            case BaseDirectory::Picture:
                path = g_get_user_special_dir(G_USER_DIRECTORY_PICTURES);
                break;
            case BaseDirectory::Public:
                path = g_get_user_special_dir(G_USER_DIRECTORY_PUBLIC_SHARE);
                break;
            case BaseDirectory::Template:
                path = g_get_user_special_dir(G_USER_DIRECTORY_TEMPLATES);
                break;
            case BaseDirectory::Video:
                path = g_get_user_special_dir(G_USER_DIRECTORY_VIDEOS);
                break;
            case BaseDirectory::Config:
                path = g_get_user_config_dir();
                break;
            case BaseDirectory::Data:
                path = g_get_user_data_dir();
                break;
            case BaseDirectory::Cache:
                path = g_get_user_cache_dir();
                break;
            case BaseDirectory::State:
                path = g_get_user_state_dir();
                break;
            case BaseDirectory::Runtime:
                path = g_get_user_runtime_dir();
                break;
            case BaseDirectory::Temp:
                path = g_get_tmp_dir();
                break;
        }
        // GLib returns null for a special folder the user has not configured. That case and an
        // empty path both become nothing, so callers never receive an empty string.
        if (!path || !*path) return std::nullopt;
        // GLib owns the path, so the caller gets a copy.
        return std::string(path);
    }

    std::optional<DecodedImage> decode_image(const std::vector<std::uint8_t>& encoded, std::uint64_t max_pixels) override {
        return gtk::decode_image_bytes(encoded, max_pixels);
    }
};

}  // namespace

std::shared_ptr<CommandHost> create_gtk_command_host() { return std::make_shared<GtkCommandHost>(); }

}  // namespace orvane::platform
