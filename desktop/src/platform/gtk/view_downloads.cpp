// Downloads that the web view starts itself (a response it cannot show, a link to
// another address): saved under a reserved name, and reported when they fail.
#include <sys/statvfs.h>

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "platform/gtk/download_support.h"

namespace orvane::gtk {
namespace {

namespace fs = std::filesystem;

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
    std::optional<fs::path> target = point_at_free_target(download, suggested ? suggested : "", record->error);
    if (!target) {
        webkit_download_cancel(download);
        return TRUE;
    }
    record->target = *target;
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
    if (g_object_get_data(G_OBJECT(download), kFollowedDownloadKey)) return;  // a page's file, decided by the endpoint
    ensure_record(download);
    g_signal_connect(download, "decide-destination", G_CALLBACK(on_decide_destination), nullptr);
    g_signal_connect(download, "failed", G_CALLBACK(on_failed), nullptr);
    g_signal_connect(download, "finished", G_CALLBACK(on_finished), nullptr);
}

}  // namespace

void attach_view_downloads(WebKitWebContext* context) {
    if (g_object_get_data(G_OBJECT(context), "orvane-downloads")) return;
    g_object_set_data(G_OBJECT(context), "orvane-downloads", GINT_TO_POINTER(1));
    g_signal_connect(context, "download-started", G_CALLBACK(on_download_started), nullptr);
}

}  // namespace orvane::gtk
