/*
 * Holds back the closing of a window while its web view has pending downloads or a run under way,
 * and asks the user instead. The delete-event handler decides; the question it opens ends with the
 * user's answer or with the downloads settling, whichever comes first. A key on the window marks
 * an open question, so a second close attempt does not stack another dialog.
 */
#include "platform/gtk/close_guard.h"

#include <string>

#include "platform/gtk/downloads.h"

namespace orvane::gtk {
namespace {

constexpr char kQuestionKey[] = "orvane-close-question";

// Files to save come first; a run still computing has none yet.
std::string question_text(int pending) {
    if (pending == 0) return "A run is still in progress. Quit anyway?";
    return pending == 1 ? "1 file is still being saved. Quit anyway?"
                        : std::to_string(pending) + " files are still being saved. Quit anyway?";
}

std::string detail_text(int pending) {
    return pending == 0 ? "Its results are lost. The window closes by itself once the run ends and its files are saved."
                        : "Files not yet saved are lost. The window closes by itself once they are saved.";
}

// The window goes without asking again.
void close_now(GtkWindow* window) { gtk_widget_destroy(GTK_WIDGET(window)); }

void ask(GtkWindow* window, WebKitWebView* view, int pending) {
    if (g_object_get_data(G_OBJECT(window), kQuestionKey)) return;  // already asking
    GtkWidget* dialog = gtk_message_dialog_new(window, GtkDialogFlags(GTK_DIALOG_MODAL | GTK_DIALOG_DESTROY_WITH_PARENT),
                                               GTK_MESSAGE_QUESTION, GTK_BUTTONS_NONE, "%s",
                                               question_text(pending).c_str());
    gtk_message_dialog_format_secondary_text(GTK_MESSAGE_DIALOG(dialog), "%s", detail_text(pending).c_str());
    gtk_dialog_add_buttons(GTK_DIALOG(dialog), "_Keep Open", GTK_RESPONSE_CANCEL, "_Quit Anyway", GTK_RESPONSE_ACCEPT,
                           nullptr);
    gtk_dialog_set_default_response(GTK_DIALOG(dialog), GTK_RESPONSE_CANCEL);
    gtk_window_set_title(GTK_WINDOW(dialog), pending == 0 ? "A run is in progress" : "Files are still being saved");
    g_object_set_data(G_OBJECT(window), kQuestionKey, dialog);
    // Runs however the dialog goes, by an answer, by settling or with its window, so a later close
    // can ask again.
    g_signal_connect(dialog, "destroy", G_CALLBACK(+[](GtkWidget*, gpointer w) {
        g_object_set_data(G_OBJECT(w), kQuestionKey, nullptr);
    }), window);
    g_signal_connect(dialog, "response", G_CALLBACK(+[](GtkDialog* d, gint response, gpointer w) {
        gtk_widget_destroy(GTK_WIDGET(d));
        // gtk_widget_destroy raises no delete-event, so on_delete does not run a second time.
        if (response == GTK_RESPONSE_ACCEPT) close_now(GTK_WINDOW(w));
    }), window);
    // Saved while the question is open: the user asked to close, so it closes.
    GWeakRef* weak = g_new0(GWeakRef, 1);
    g_weak_ref_init(weak, dialog);
    on_downloads_settled(view, [weak, window] {
        auto* open = static_cast<GtkWidget*>(g_weak_ref_get(weak));
        g_weak_ref_clear(weak);
        g_free(weak);
        // Null means the question was answered or went with its window: `window` may be gone as
        // well and must not be touched, and a window the user kept open stays.
        if (!open) return;
        // g_weak_ref_get gave a strong reference; GTK holds its own on a toplevel until it is
        // destroyed.
        g_object_unref(open);
        gtk_widget_destroy(open);
        close_now(window);
    });
    gtk_widget_show_all(dialog);
}

gboolean on_delete(GtkWidget* window, GdkEvent*, gpointer data) {
    auto* view = static_cast<WebKitWebView*>(data);
    const int pending = pending_downloads(view);
    // FALSE lets GTK destroy the window, TRUE keeps it. With no file pending but a run under way,
    // the 0 passed on selects the wording about the run.
    if (pending == 0 && !page_run_under_way(view)) return FALSE;
    ask(GTK_WINDOW(window), view, pending);
    return TRUE;
}

}  // namespace

void attach_close_guard(GtkWindow* window, WebKitWebView* view) {
    g_signal_connect(window, "delete-event", G_CALLBACK(on_delete), view);
}

}  // namespace orvane::gtk
