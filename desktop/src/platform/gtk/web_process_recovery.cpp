/*
 * Answers the death of a view's web process with a warning bar, and loads the start page again
 * unless the previous death was under 30 seconds earlier; in that case the bar offers Reload and
 * waits. One object per attached view holds the bar, the URL and the time of the last death. The
 * view's signal connection owns that object, and the bar's button ends in the same load as the
 * automatic path.
 */
#include "platform/gtk/web_process_recovery.h"

#include <cstdio>

namespace orvane::platform {
namespace {

class WebProcessRecovery {
public:
    static constexpr gint64 kRepeatWindow = 30 * G_USEC_PER_SEC;

    static GtkWidget* attach(WebKitWebView* webview, std::string label, std::string start_url) {
        auto* self = new WebProcessRecovery(webview, std::move(label), std::move(start_url));
        // The closure's destroy notice deletes the object when the view drops this handler, so
        // nothing else may free it.
        g_signal_connect_data(webview, "web-process-terminated", G_CALLBACK(&WebProcessRecovery::on_terminated), self,
                              [](gpointer data, GClosure*) { delete static_cast<WebProcessRecovery*>(data); },
                              GConnectFlags(0));
        // The bar still carries its floating reference, which the container it is placed in takes
        // over.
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
        // Keeps a show_all on the window from revealing the bar before a death. That call then
        // skips the children too, so the label is shown on its own.
        gtk_widget_set_no_show_all(bar_, TRUE);
        gtk_widget_show(text_);
    }

    static void on_terminated(WebKitWebView*, WebKitWebProcessTerminationReason reason, gpointer data) {
        auto* self = static_cast<WebProcessRecovery*>(data);
        if (reason == WEBKIT_WEB_PROCESS_TERMINATED_BY_API) return;  // the shell never asks for it
        const gint64 now = g_get_monotonic_time();
        // Counted from the latest death, not the first: deaths at 100 s, 120 s and 155 s give
        // reload, wait, reload, as the gaps are 20 s and 35 s. Zero means no death yet.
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
        // The close button arrives here too, with a different response, and then only hides the
        // bar.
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

}  // namespace

GtkWidget* attach_web_process_recovery(WebKitWebView* webview, std::string label, std::string start_url) {
    return WebProcessRecovery::attach(webview, std::move(label), std::move(start_url));
}

}  // namespace orvane::platform
