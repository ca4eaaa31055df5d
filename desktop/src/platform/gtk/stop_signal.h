#pragma once
// Stopping on SIGTERM or SIGINT. SIGTERM (a desktop session logging out or shutting
// down) lets the files being saved finish for a short grace; SIGINT (Ctrl+C in a
// terminal) and a second signal stop at once. Whatever is not saved by then is
// abandoned without leaving anything partial, and named on standard error, one line
// each.
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <functional>
#include <vector>

namespace orvane::gtk {

// How long SIGTERM waits for the files being saved.
inline constexpr unsigned kStopGraceSeconds = 5;

// The application's top-level windows (those marked with `window_key`), each with a
// reference held, collected before any of them is destroyed: destroying one
// destroys its dialogs and menus, which must not be touched afterwards.
class AppWindows {
public:
    explicit AppWindows(const char* window_key);
    ~AppWindows();
    AppWindows(const AppWindows&) = delete;
    AppWindows& operator=(const AppWindows&) = delete;
    const std::vector<GtkWidget*>& windows() const { return windows_; }

private:
    std::vector<GtkWidget*> windows_;
};

class SignalStop {
public:
    // `views` lists the web views of the open windows; `end` closes every window (the
    // program then ends with status()).
    SignalStop(std::function<std::vector<WebKitWebView*>()> views, std::function<void()> end)
        : views_(std::move(views)), end_(std::move(end)) {}
    ~SignalStop();

    void on_signal(int signal);
    // 128 + the signal's number once a signal came; 0 before.
    int status() const { return status_; }

private:
    void wait_for_saves();
    void finish();
    static gboolean on_grace_over(gpointer data);
    static gboolean on_poll(gpointer data);
    static constexpr guint kPollMilliseconds = 200;

    std::function<std::vector<WebKitWebView*>()> views_;
    std::function<void()> end_;
    int status_ = 0;
    guint grace_ = 0;
    guint poll_ = 0;
    bool waiting_ = false;
    bool finished_ = false;
};

}  // namespace orvane::gtk
