#include "platform/gtk/downloads.h"

#include <cstdio>
#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "shell/download_names.h"
#include "shell/download_script.h"

namespace orvane::gtk {
namespace {

namespace fs = std::filesystem;

// One per process: reservations must hold across every view of every context.
DownloadTargets& targets() {
    static DownloadTargets instance = [] {
        const char* xdg = g_get_user_special_dir(G_USER_DIRECTORY_DOWNLOAD);
        std::optional<fs::path> system_folder;
        if (xdg && *xdg) system_folder = fs::path(xdg);
        return DownloadTargets(choose_download_folder(system_folder));
    }();
    return instance;
}

// What the shell keeps about one download, attached to the WebKitDownload.
struct DownloadRecord {
    std::string page_name;   // the link's file name when the page script started it
    bool from_page = false;
    std::string object_url;  // the page script's object URL, released when done
    fs::path target;         // reserved target; empty until decided
    std::string error;       // set when the download failed
};

constexpr char kRecordKey[] = "orvane-download-record";

// Page downloads wait here and start one at a time: when many start together, the
// web view finishes some without ever asking where to save them. The next one
// starts once the current one has its destination (or has ended).
struct QueuedDownload {
    WebKitWebView* view;  // referenced while queued
    std::string url;
    std::string name;
};
std::deque<QueuedDownload> queued;
WebKitDownload* starting = nullptr;

void start_next_download();

DownloadRecord* record_of(WebKitDownload* download) {
    return static_cast<DownloadRecord*>(g_object_get_data(G_OBJECT(download), kRecordKey));
}

DownloadRecord* ensure_record(WebKitDownload* download) {
    if (auto* record = record_of(download)) return record;
    auto* record = new DownloadRecord;
    g_object_set_data_full(G_OBJECT(download), kRecordKey, record,
                           [](gpointer p) { delete static_cast<DownloadRecord*>(p); });
    return record;
}

std::string source_url(WebKitDownload* download) {
    WebKitURIRequest* request = webkit_download_get_request(download);
    const char* uri = request ? webkit_uri_request_get_uri(request) : nullptr;
    return uri ? uri : "";
}

GtkWindow* window_of(WebKitWebView* view) {
    if (!view) return nullptr;
    GtkWidget* top = gtk_widget_get_toplevel(GTK_WIDGET(view));
    return GTK_IS_WINDOW(top) ? GTK_WINDOW(top) : nullptr;
}

// Control characters (line breaks above all) become blanks: the report is one line.
std::string one_line(std::string text) {
    for (char& c : text) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
    }
    return text;
}

void report_failure(const DownloadRecord& record, const std::string& raw_name, GtkWindow* window) {
    const std::string name = one_line(raw_name);
    const std::string error = one_line(record.error);
    std::fprintf(stderr, "orvane-pdf: download of \"%s\" failed: %s\n", name.c_str(), error.c_str());
    std::fflush(stderr);
    GtkWidget* dialog = gtk_message_dialog_new(window, GTK_DIALOG_DESTROY_WITH_PARENT, GTK_MESSAGE_ERROR,
                                               GTK_BUTTONS_CLOSE, "The download failed");
    gtk_message_dialog_format_secondary_text(GTK_MESSAGE_DIALOG(dialog), "\"%s\" could not be saved: %s",
                                             name.c_str(), error.c_str());
    gtk_window_set_title(GTK_WINDOW(dialog), "Download failed");
    g_signal_connect(dialog, "response", G_CALLBACK(gtk_widget_destroy), nullptr);
    gtk_widget_show(dialog);
}

// The download that was starting has its answer or has ended: start the next one
// from the main loop, outside the web view's signal.
void starting_done(WebKitDownload* download) {
    if (download != starting) return;
    starting = nullptr;
    g_idle_add([](gpointer) -> gboolean {
        start_next_download();
        return G_SOURCE_REMOVE;
    }, nullptr);
}

gboolean on_decide_destination(WebKitDownload* download, gchar* suggested, gpointer) {
    starting_done(download);
    DownloadRecord* record = ensure_record(download);
    const std::string name = record->from_page ? record->page_name : (suggested ? suggested : "");
    DownloadTargets& all = targets();
    if (!all.folder().empty()) {
        std::error_code ec;
        fs::create_directories(all.folder(), ec);  // a failure shows as a failed download
    }
    std::optional<fs::path> target = all.reserve(name);
    if (!target) {
        record->error = "no free file name is left for it";
        webkit_download_cancel(download);
        return TRUE;
    }
    record->target = *target;
    fs::path absolute = target->is_absolute() ? *target : fs::absolute(*target);
    GError* error = nullptr;
    gchar* uri = g_filename_to_uri(absolute.c_str(), nullptr, &error);
    if (!uri) {
        record->error = error ? error->message : "invalid file name";
        g_clear_error(&error);
        webkit_download_cancel(download);
        return TRUE;
    }
    webkit_download_set_allow_overwrite(download, FALSE);
    webkit_download_set_destination(download, uri);
    g_free(uri);
    return TRUE;
}

void on_failed(WebKitDownload* download, GError* error, gpointer) {
    DownloadRecord* record = ensure_record(download);
    if (record->error.empty()) record->error = error && error->message ? error->message : "unknown error";
}

void on_finished(WebKitDownload* download, gpointer) {
    starting_done(download);
    DownloadRecord* record = ensure_record(download);
    if (record->target.empty() && record->error.empty()) record->error = "the web view never asked where to save it";
    WebKitWebView* view = webkit_download_get_web_view(download);
    if (!record->target.empty()) targets().release(record->target);
    if (!record->error.empty()) {
        std::string name = record->target.filename().string();
        if (name.empty() && record->from_page) name = safe_download_name(record->page_name);
        if (name.empty()) name = source_url(download).substr(0, 120);
        report_failure(*record, name, window_of(view));
    }
    if (!record->object_url.empty() && view) {
        const std::string script = download_done_script(record->object_url);
        webkit_web_view_evaluate_javascript(view, script.c_str(), -1, nullptr, nullptr, nullptr, nullptr,
                                            nullptr);
        record->object_url.clear();
    }
}

void on_download_started(WebKitWebContext*, WebKitDownload* download, gpointer) {
    ensure_record(download);
    g_signal_connect(download, "decide-destination", G_CALLBACK(on_decide_destination), nullptr);
    g_signal_connect(download, "failed", G_CALLBACK(on_failed), nullptr);
    g_signal_connect(download, "finished", G_CALLBACK(on_finished), nullptr);
}

struct PageMessageContext {
    WebKitWebView* view;
    std::string app_origin;
};

std::string string_property(JSCValue* object, const char* name) {
    JSCValue* value = jsc_value_object_get_property(object, name);
    std::string text;
    if (value && jsc_value_is_string(value)) {
        gchar* s = jsc_value_to_string(value);
        text = s ? s : "";
        g_free(s);
    }
    if (value) g_object_unref(value);
    return text;
}

void start_next_download() {
    while (!starting && !queued.empty()) {
        QueuedDownload next = std::move(queued.front());
        queued.pop_front();
        WebKitDownload* download = webkit_web_view_download_uri(next.view, next.url.c_str());
        g_object_unref(next.view);
        if (!download) continue;
        DownloadRecord* record = ensure_record(download);
        record->from_page = true;
        record->page_name = next.name;
        if (next.url.starts_with("blob:")) record->object_url = next.url;
        // The download keeps a reference of its own until it has ended.
        starting = download;
        g_object_unref(download);
    }
}

// A link download taken over by the page script: {url, name}.
void on_page_download(WebKitUserContentManager*, WebKitJavascriptResult* result, gpointer data) {
    auto* context = static_cast<PageMessageContext*>(data);
    JSCValue* value = webkit_javascript_result_get_js_value(result);
    if (!value || !jsc_value_is_object(value)) return;
    std::string url = string_property(value, "url");
    if (!is_page_download_url(url, context->app_origin)) return;
    g_object_ref(context->view);
    queued.push_back({context->view, std::move(url), string_property(value, "name")});
    start_next_download();
}

}  // namespace

void attach_downloads(WebKitWebView* view, const std::string& app_origin) {
    WebKitWebContext* context = webkit_web_view_get_context(view);
    if (!g_object_get_data(G_OBJECT(context), "orvane-downloads")) {
        g_object_set_data(G_OBJECT(context), "orvane-downloads", GINT_TO_POINTER(1));
        g_signal_connect(context, "download-started", G_CALLBACK(on_download_started), nullptr);
    }

    WebKitUserContentManager* ucm = webkit_web_view_get_user_content_manager(view);
    const std::string handler(kDownloadMessageHandler);
    auto* message_context = new PageMessageContext{view, app_origin};
    g_signal_connect_data(ucm, ("script-message-received::" + handler).c_str(), G_CALLBACK(on_page_download),
                          message_context, [](gpointer p, GClosure*) { delete static_cast<PageMessageContext*>(p); },
                          GConnectFlags(0));
    webkit_user_content_manager_register_script_message_handler(ucm, handler.c_str());
    const std::string source = download_page_script();
    WebKitUserScript* script =
        webkit_user_script_new(source.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                               WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
    webkit_user_content_manager_add_script(ucm, script);
    webkit_user_script_unref(script);
}

}  // namespace orvane::gtk
