#include "platform/gtk/stop_signal.h"

#include <csignal>
#include <cstdint>
#include <cstdio>
#include <string>

#include "platform/gtk/downloads.h"

namespace orvane::gtk {
namespace {

// Control characters (line breaks above all) become blanks: each name is one line.
std::string one_line(std::string text) {
    for (char& c : text) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
    }
    return text;
}

// The page's files still to save and the web view's own downloads under way.
int pending_saves(const std::vector<WebKitWebView*>& views) {
    int pending = running_view_downloads();
    for (WebKitWebView* view : views) pending += pending_downloads(view);
    return pending;
}

}  // namespace

AppWindows::AppWindows(const char* window_key) {
    GList* toplevels = gtk_window_list_toplevels();
    for (GList* l = toplevels; l; l = l->next) {
        if (g_object_get_data(G_OBJECT(l->data), window_key))
            windows_.push_back(GTK_WIDGET(g_object_ref(l->data)));
    }
    g_list_free(toplevels);
}

AppWindows::~AppWindows() {
    for (GtkWidget* window : windows_) g_object_unref(window);
}

SignalStop::~SignalStop() {
    if (grace_) g_source_remove(grace_);
    if (poll_) g_source_remove(poll_);
}

void SignalStop::on_signal(int signal) {
    if (finished_) return;
    if (status_ == 0) status_ = 128 + signal;
    const char* name = signal == SIGTERM ? "SIGTERM" : "SIGINT";
    if (signal == SIGTERM && !waiting_ && pending_saves(views_()) > 0) {
        std::fprintf(stderr, "orvane-pdf: stopping on %s; waiting up to %u seconds for the files being saved\n", name,
                     kStopGraceSeconds);
        std::fflush(stderr);
        wait_for_saves();
        return;
    }
    std::fprintf(stderr, "orvane-pdf: stopping on %s%s\n", name, waiting_ ? " again: files not yet saved are abandoned" : "");
    std::fflush(stderr);
    finish();
}

void SignalStop::wait_for_saves() {
    waiting_ = true;
    grace_ = g_timeout_add_seconds(kStopGraceSeconds, on_grace_over, this);
    // The web view's own downloads tell nobody when they end: look a few times a second.
    poll_ = g_timeout_add(kPollMilliseconds, on_poll, this);
}

gboolean SignalStop::on_poll(gpointer data) {
    auto* self = static_cast<SignalStop*>(data);
    if (pending_saves(self->views_()) > 0) return G_SOURCE_CONTINUE;
    self->poll_ = 0;
    self->finish();
    return G_SOURCE_REMOVE;
}

gboolean SignalStop::on_grace_over(gpointer data) {
    auto* self = static_cast<SignalStop*>(data);
    self->grace_ = 0;
    self->finish();
    return G_SOURCE_REMOVE;
}

// Names what is not saved, abandons it (nothing partial stays behind) and closes
// the windows.
void SignalStop::finish() {
    if (finished_) return;
    finished_ = true;
    if (grace_) g_source_remove(grace_);
    if (poll_) g_source_remove(poll_);
    grace_ = poll_ = 0;
    std::vector<std::string> unsaved;
    std::int64_t not_handed_over = 0;
    for (WebKitWebView* view : views_()) {
        UnsavedPageFiles page = unsaved_page_files(view);
        unsaved.insert(unsaved.end(), page.announced.begin(), page.announced.end());
        not_handed_over += page.not_handed_over;
    }
    // The files under way, the page's and the web view's own.
    const std::vector<std::string> abandoned = abandon_view_downloads();
    unsaved.insert(unsaved.begin(), abandoned.begin(), abandoned.end());
    for (const std::string& name : unsaved)
        std::fprintf(stderr, "orvane-pdf: not saved, the program stopped: \"%s\"\n", one_line(name).c_str());
    if (not_handed_over > 0)
        // The page's count is as of its last report: files saved since may still be in it.
        std::fprintf(stderr, "orvane-pdf: not saved, the program stopped: up to %lld more %s the page had not handed over\n",
                     static_cast<long long>(not_handed_over), not_handed_over == 1 ? "file" : "files");
    std::fflush(stderr);
    end_();
}

}  // namespace orvane::gtk
