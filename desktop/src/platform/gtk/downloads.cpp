#include "platform/gtk/downloads.h"

#include <sys/statvfs.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <system_error>

#include "shell/downloads/download_file.h"
#include "shell/downloads/download_names.h"
#include "shell/downloads/download_script.h"
#include "shell/assets/url_path.h"

namespace orvane::gtk {
namespace {

namespace fs = std::filesystem;

constexpr char kSetupKey[] = "orvane-download-setup";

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

void report_failure(WebKitWebView* view, const std::string& raw_name, const std::string& raw_error) {
    const std::string name = one_line(raw_name);
    const std::string error = one_line(raw_error.empty() ? "unknown error" : raw_error);
    std::fprintf(stderr, "orvane-pdf: download of \"%s\" failed: %s\n", name.c_str(), error.c_str());
    std::fflush(stderr);
    GtkWidget* dialog = gtk_message_dialog_new(window_of(view), GTK_DIALOG_DESTROY_WITH_PARENT, GTK_MESSAGE_ERROR,
                                               GTK_BUTTONS_CLOSE, "The download failed");
    gtk_message_dialog_format_secondary_text(GTK_MESSAGE_DIALOG(dialog), "\"%s\" could not be saved: %s",
                                             name.c_str(), error.c_str());
    gtk_window_set_title(GTK_WINDOW(dialog), "Download failed");
    g_signal_connect(dialog, "response", G_CALLBACK(gtk_widget_destroy), nullptr);
    gtk_widget_show(dialog);
}

// ---- Files the shell writes itself -------------------------------------------------

// One file being written: opened at "begin", named at "end".
struct Transfer {
    WebKitWebView* view;  // weak
    std::string name;     // cleaned suggested name, for reports
    std::int64_t expected = -1;
    DownloadFile file;
};
std::map<std::uint32_t, std::unique_ptr<Transfer>> transfers;
std::uint32_t next_transfer_id = 1;

// Names the written file: the first free name for `name`, never replacing an entry.
// The saved file name, or the reason it could not be saved.
std::optional<std::string> name_file(DownloadFile& file, const std::string& name, std::string& saved) {
    for (int attempt = 0; attempt < 64; ++attempt) {
        std::optional<fs::path> target = targets().reserve(name);
        if (!target) return std::string("no free file name is left for it");
        bool taken = false;
        std::optional<std::string> error = file.commit(*target, taken);
        targets().release(*target);
        if (error) return error;
        if (!taken) {
            saved = target->filename().string();
            return std::nullopt;
        }
    }
    return std::string("no free file name is left for it");
}

// Writes `bytes` as one download named `suggested`; reports a failure.
bool save_bytes(WebKitWebView* view, const std::string& suggested, std::span<const std::uint8_t> bytes,
                std::string& result) {
    const std::string name = safe_download_name(suggested);
    std::string error;
    std::optional<DownloadFile> file = DownloadFile::open(targets().folder(), error);
    if (file) {
        if (auto failed = file->write(bytes)) error = *failed;
        else if (auto failed_name = name_file(*file, name, result)) error = *failed_name;
        else return true;
    }
    report_failure(view, name, error);
    result = error;
    return false;
}

std::string js_string_property(JSCValue* object, const char* name) {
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

std::optional<double> js_number_property(JSCValue* object, const char* name) {
    JSCValue* value = jsc_value_object_get_property(object, name);
    std::optional<double> number;
    if (value && jsc_value_is_number(value)) number = jsc_value_to_double(value);
    if (value) g_object_unref(value);
    return number;
}

void reply_error(WebKitScriptMessageReply* reply, const std::string& message) {
    webkit_script_message_reply_return_error_message(reply, message.c_str());
}

void reply_value(WebKitScriptMessageReply* reply, JSCValue* value) {
    webkit_script_message_reply_return_value(reply, value);
    g_object_unref(value);
}

bool is_app_page(const std::string& url, const std::string& app_origin) {
    return url.size() > app_origin.size() && url.starts_with(app_origin) && url[app_origin.size()] == '/';
}

void refuse(WebKitScriptMessageReply* reply, const char* why) {
    std::fprintf(stderr, "orvane-pdf: a download request was refused: %s\n", why);
    std::fflush(stderr);
    reply_error(reply, "refused");
}

struct ViewDownloads {
    WebKitWebView* view;  // weak
    DownloadSetup setup;
};

// Drops the files that pages of `view` were still sending (the unnamed files go with
// them); with `report`, each is reported as failed.
void forget_transfers_of(WebKitWebView* view, bool report) {
    for (auto it = transfers.begin(); it != transfers.end();) {
        if (it->second->view != view) {
            ++it;
            continue;
        }
        if (report) report_failure(view, it->second->name, "the page was left before the file was complete");
        it = transfers.erase(it);
    }
}

gboolean on_page_message(WebKitUserContentManager*, JSCValue* message, WebKitScriptMessageReply* reply,
                         gpointer data) {
    auto* self = static_cast<ViewDownloads*>(data);
    WebKitWebView* view = self->view;
    if (!view || !jsc_value_is_object(message)) {
        reply_error(reply, "refused");
        return TRUE;
    }
    // Like every page command: the launch's key, from a top-level page of the
    // application (the script is injected nowhere else; the view must show one too).
    if (js_string_property(message, "key") != self->setup.invoke_key) {
        refuse(reply, "wrong invoke key");
        return TRUE;
    }
    const char* view_uri = webkit_web_view_get_uri(view);
    if (!is_app_page(js_string_property(message, "page"), self->setup.app_origin) ||
        !is_app_page(view_uri ? view_uri : "", self->setup.app_origin)) {
        refuse(reply, "not from a page of the application");
        return TRUE;
    }
    JSCContext* js = jsc_value_get_context(message);
    const std::string op = js_string_property(message, "op");

    if (op == "asset") {
        const std::string url = js_string_property(message, "url");
        std::string name = js_string_property(message, "name");
        if (name.empty()) name = url.substr(url.find_last_of('/') + 1);
        std::optional<std::vector<std::uint8_t>> bytes;
        if (is_app_page(url, self->setup.app_origin) && self->setup.read_app_file) bytes = self->setup.read_app_file(url);
        std::string result;
        if (!bytes) {
            result = "the application has no such file";
            report_failure(view, safe_download_name(name), result);
            reply_error(reply, result);
        } else if (save_bytes(view, name, *bytes, result)) {
            reply_value(reply, jsc_value_new_string(js, result.c_str()));
        } else {
            reply_error(reply, result);
        }
        return TRUE;
    }

    if (op == "begin") {
        const std::string name = safe_download_name(js_string_property(message, "name"));
        std::string error;
        std::optional<DownloadFile> file = DownloadFile::open(targets().folder(), error);
        if (!file) {
            report_failure(view, name, error);
            reply_error(reply, error);
            return TRUE;
        }
        const std::uint32_t id = next_transfer_id++;
        const double size = js_number_property(message, "size").value_or(-1);
        transfers.emplace(id, std::make_unique<Transfer>(Transfer{view, name, static_cast<std::int64_t>(size),
                                                                  std::move(*file)}));
        JSCValue* answer = jsc_value_new_object(js, nullptr, nullptr);
        JSCValue* id_value = jsc_value_new_number(js, id);
        jsc_value_object_set_property(answer, "id", id_value);
        g_object_unref(id_value);
        reply_value(reply, answer);
        return TRUE;
    }

    const double id_number = js_number_property(message, "id").value_or(0);
    auto found = transfers.find(static_cast<std::uint32_t>(id_number));
    if (found == transfers.end() || found->second->view != view) {
        reply_error(reply, "no such download");
        return TRUE;
    }
    Transfer& transfer = *found->second;
    std::optional<std::string> error;
    std::string saved;
    if (op == "chunk") {
        // The bytes come as a base64 data URL: the web view hands array buffers over
        // as empty objects.
        const std::string data = js_string_property(message, "data");
        const auto comma = data.find(',');
        if (!data.starts_with("data:") || comma == std::string::npos ||
            data.substr(0, comma).find(";base64") == std::string::npos) {
            error = "the page sent no bytes";
        } else {
            gsize size = 0;
            guchar* bytes = g_base64_decode(data.c_str() + comma + 1, &size);
            error = transfer.file.write({bytes, size});
            g_free(bytes);
        }
        if (!error) {
            reply_value(reply, jsc_value_new_boolean(js, TRUE));
            return TRUE;
        }
    } else if (op == "end") {
        if (transfer.expected >= 0 && static_cast<std::uint64_t>(transfer.expected) != transfer.file.size()) {
            error = "the page sent " + std::to_string(transfer.file.size()) + " of " +
                    std::to_string(transfer.expected) + " bytes";
        } else {
            error = name_file(transfer.file, transfer.name, saved);
        }
        if (!error) {
            transfers.erase(found);
            reply_value(reply, jsc_value_new_string(js, saved.c_str()));
            return TRUE;
        }
    } else if (op == "abort") {
        const std::string reason = js_string_property(message, "reason");
        error = reason.empty() ? "the page could not read the file" : "the page could not read the file: " + reason;
    } else {
        error = "unknown request";
    }
    const std::string name = transfer.name;
    transfers.erase(found);  // discards the unnamed file
    report_failure(view, name, *error);
    reply_error(reply, *error);
    return TRUE;
}

// ---- Downloads of the web view itself ----------------------------------------------

// What the shell keeps about one download of the web view, attached to it.
struct DownloadRecord {
    fs::path target;    // reserved target; empty until decided
    std::string error;  // set when the download failed
};

constexpr char kRecordKey[] = "orvane-download-record";

DownloadRecord* ensure_record(WebKitDownload* download) {
    if (auto* record = static_cast<DownloadRecord*>(g_object_get_data(G_OBJECT(download), kRecordKey))) return record;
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

// The web view words a failed write as a cancelled load; find the real cause by
// trying the same folder.
std::string real_reason(WebKitDownload* download, const fs::path& folder, const std::string& reported) {
    std::string error;
    std::optional<DownloadFile> probe = DownloadFile::open(folder, error);
    if (!probe) return error;
    WebKitURIResponse* response = webkit_download_get_response(download);
    const guint64 length = response ? webkit_uri_response_get_content_length(response) : 0;
    struct statvfs fs_info {};
    if (length > 0 && ::statvfs(folder.empty() ? "." : folder.c_str(), &fs_info) == 0 &&
        static_cast<guint64>(fs_info.f_bavail) * fs_info.f_frsize < length) {
        return "No space left on device";
    }
    return reported;
}

gboolean on_decide_destination(WebKitDownload* download, gchar* suggested, gpointer) {
    DownloadRecord* record = ensure_record(download);
    DownloadTargets& all = targets();
    std::error_code ec;
    if (!all.folder().empty()) fs::create_directories(all.folder(), ec);
    if (ec) {
        record->error = ec.message();
        webkit_download_cancel(download);
        return TRUE;
    }
    std::optional<fs::path> target = all.reserve(suggested ? suggested : "");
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
    if (!record->error.empty()) return;
    const std::string reported = error && error->message && *error->message ? error->message : "unknown error";
    record->error = record->target.empty() ? reported : real_reason(download, targets().folder(), reported);
}

void on_finished(WebKitDownload* download, gpointer) {
    DownloadRecord* record = ensure_record(download);
    if (!record->target.empty()) targets().release(record->target);
    if (record->error.empty()) return;
    std::string name = record->target.filename().string();
    if (name.empty()) name = source_url(download).substr(0, 120);
    report_failure(webkit_download_get_web_view(download), name, record->error);
}

void on_download_started(WebKitWebContext*, WebKitDownload* download, gpointer) {
    ensure_record(download);
    g_signal_connect(download, "decide-destination", G_CALLBACK(on_decide_destination), nullptr);
    g_signal_connect(download, "failed", G_CALLBACK(on_failed), nullptr);
    g_signal_connect(download, "finished", G_CALLBACK(on_finished), nullptr);
}

}  // namespace

void attach_downloads(WebKitWebView* view, const DownloadSetup& setup) {
    WebKitWebContext* context = webkit_web_view_get_context(view);
    if (!g_object_get_data(G_OBJECT(context), "orvane-downloads")) {
        g_object_set_data(G_OBJECT(context), "orvane-downloads", GINT_TO_POINTER(1));
        g_signal_connect(context, "download-started", G_CALLBACK(on_download_started), nullptr);
    }

    auto* self = new ViewDownloads{view, setup};
    g_object_add_weak_pointer(G_OBJECT(view), reinterpret_cast<gpointer*>(&self->view));
    g_object_set_data_full(G_OBJECT(view), kSetupKey, new DownloadSetup(setup),
                           [](gpointer p) { delete static_cast<DownloadSetup*>(p); });
    g_signal_connect(view, "destroy", G_CALLBACK(+[](GtkWidget* widget, gpointer) {
        forget_transfers_of(WEBKIT_WEB_VIEW(widget), false);
    }), nullptr);
    // A new document replaced the one whose script was sending.
    g_signal_connect(view, "load-changed", G_CALLBACK(+[](WebKitWebView* v, WebKitLoadEvent event, gpointer) {
        if (event == WEBKIT_LOAD_COMMITTED) forget_transfers_of(v, true);
    }), nullptr);

    WebKitUserContentManager* ucm = webkit_web_view_get_user_content_manager(view);
    const std::string handler(kDownloadMessageHandler);
    g_signal_connect_data(ucm, ("script-message-with-reply-received::" + handler).c_str(),
                          G_CALLBACK(on_page_message), self,
                          [](gpointer p, GClosure*) {
                              auto* s = static_cast<ViewDownloads*>(p);
                              if (s->view)
                                  g_object_remove_weak_pointer(G_OBJECT(s->view), reinterpret_cast<gpointer*>(&s->view));
                              delete s;
                          },
                          GConnectFlags(0));
    webkit_user_content_manager_register_script_message_handler_with_reply(ucm, handler.c_str(), nullptr);
    const std::string source = render_download_page_script(setup.invoke_key, setup.app_origin);
    WebKitUserScript* script =
        webkit_user_script_new(source.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                               WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
    webkit_user_content_manager_add_script(ucm, script);
    webkit_user_script_unref(script);
}

void save_app_file(WebKitWebView* view, const std::string& url) {
    const auto* setup = static_cast<const DownloadSetup*>(g_object_get_data(G_OBJECT(view), kSetupKey));
    std::string path = url.substr(0, url.find_first_of("?#"));
    std::string name = percent_decode_lossy(path.substr(path.find_last_of('/') + 1));
    std::optional<std::vector<std::uint8_t>> bytes;
    if (setup && setup->read_app_file) bytes = setup->read_app_file(url);
    if (!bytes) {
        report_failure(view, safe_download_name(name), "the application has no such file");
        return;
    }
    std::string result;
    save_bytes(view, name, *bytes, result);
}

}  // namespace orvane::gtk
