// Downloads that the web view starts itself (a response it cannot show, a link to
// another address): written under a hidden temporary name, named once finished,
// reported when they fail or stop arriving.
#include <sys/statvfs.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "platform/gtk/download_support.h"

namespace orvane::gtk {
namespace {

namespace fs = std::filesystem;

// A download that receives nothing for this long has stopped (its network process
// is gone or hangs): it is cancelled and reported.
constexpr guint kStallCheckSeconds = 10;
constexpr int kStallChecks = 3;

// What the shell keeps about one download of the web view, attached to it.
struct DownloadRecord {
    std::string name;                  // the cleaned suggested name, or the page's
    bool name_given = false;           // named by the page, not by the web view's suggestion
    std::string saved;                 // the file name it was saved under
    DownloadSettled settled;           // told the outcome, when set
    DownloadTaken take;                // takes the finished file in place of naming it
    bool followed = false;
    bool abandoned = false;            // ended by the program: neither saved nor reported
    std::optional<DownloadFile> file;  // the hidden temporary the web view writes
    bool finished = false;             // the web view is done with it: it can no longer be cancelled
    std::filesystem::path taken_path;  // the temporary a taker is reading, while it does
    std::string error;                 // set when the download failed
    bool reported = false;
    guint watch = 0;  // the stall check's source
    guint64 last_received = 0;
    int quiet_checks = 0;
};

constexpr char kRecordKey[] = "orvane-download-record";

// Downloads between their start and their end, for abandon_view_downloads().
std::set<WebKitDownload*>& active() {
    static std::set<WebKitDownload*> downloads;
    return downloads;
}

DownloadRecord* ensure_record(WebKitDownload* download) {
    if (auto* record = static_cast<DownloadRecord*>(g_object_get_data(G_OBJECT(download), kRecordKey))) return record;
    auto* record = new DownloadRecord;
    g_object_set_data_full(G_OBJECT(download), kRecordKey, record, [](gpointer p) {
        auto* r = static_cast<DownloadRecord*>(p);
        if (r->watch) g_source_remove(r->watch);
        delete r;
    });
    return record;
}

std::string source_url(WebKitDownload* download) {
    WebKitURIRequest* request = webkit_download_get_request(download);
    const char* uri = request ? webkit_uri_request_get_uri(request) : nullptr;
    return uri ? uri : "";
}

// Ends the record: the temporary goes unless it was named; a failure is reported once.
void settle(WebKitDownload* download, DownloadRecord* record) {
    if (record->watch) g_source_remove(record->watch);
    record->watch = 0;
    record->file.reset();
    const bool was_active = active().erase(download) > 0;
    if (DownloadSettled settled = std::exchange(record->settled, nullptr)) {
        if (record->abandoned) settled(false, "the program stopped before the file was saved");
        else settled(record->error.empty(), record->error.empty() ? record->saved : record->error);
    }
    if (was_active) g_object_unref(download);
    if (record->abandoned || record->error.empty() || record->reported) return;
    record->reported = true;
    std::string name = record->name;
    if (name.empty()) name = source_url(download).substr(0, 120);
    report_failure(webkit_download_get_web_view(download), name, record->error);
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

gboolean check_progress(gpointer data) {
    auto* download = static_cast<WebKitDownload*>(data);
    DownloadRecord* record = ensure_record(download);
    const guint64 received = webkit_download_get_received_data_length(download);
    record->quiet_checks = received == record->last_received ? record->quiet_checks + 1 : 0;
    record->last_received = received;
    if (record->quiet_checks < kStallChecks) return G_SOURCE_CONTINUE;
    record->watch = 0;
    record->error = "the download stopped: nothing arrived for " +
                    std::to_string(kStallCheckSeconds * kStallChecks) + " seconds";
    webkit_download_cancel(download);
    settle(download, record);
    return G_SOURCE_REMOVE;
}

gboolean on_decide_destination(WebKitDownload* download, gchar* suggested, gpointer) {
    DownloadRecord* record = ensure_record(download);
    if (!record->name_given) record->name = safe_download_name(suggested ? suggested : "");
    std::string error;
    if (auto file = DownloadFile::open(targets().folder(), error, /*unnamed_allowed=*/false)) record->file.emplace(std::move(*file));
    gchar* uri = nullptr;
    if (record->file) {
        const fs::path& temp = record->file->temp_path();
        GError* failure = nullptr;
        uri = g_filename_to_uri((temp.is_absolute() ? temp : fs::absolute(temp)).c_str(), nullptr, &failure);
        if (!uri) error = failure ? failure->message : "invalid file name";
        g_clear_error(&failure);
    }
    if (!uri) {
        record->error = error;
        webkit_download_cancel(download);
        return TRUE;
    }
    // The web view writes over the held temporary; the file gets its name when finished.
    webkit_download_set_allow_overwrite(download, TRUE);
    webkit_download_set_destination(download, uri);
    g_free(uri);
    return TRUE;
}

void on_failed(WebKitDownload* download, GError* error, gpointer) {
    DownloadRecord* record = ensure_record(download);
    if (!record->error.empty()) return;
    std::string reported = error && error->message && *error->message ? error->message : "unknown error";
    // The web view says nothing when an object URL of the page names no file (any more).
    if (error && g_strcmp0(g_quark_to_string(error->domain), "WebKitBlobResource") == 0 && !(error->message && *error->message))
        reported = "the page's file was no longer there";
    record->error = record->file ? real_reason(download, targets().folder(), reported) : reported;
}

// Hands the finished file to the record's taker; the download settles when it is done.
void hand_to_taker(WebKitDownload* download, DownloadRecord* record) {
    // No more data comes: the stall check has nothing left to watch.
    if (record->watch) g_source_remove(record->watch);
    record->watch = 0;
    record->taken_path = record->file->temp_path();
    auto file = std::make_shared<DownloadFile>(std::move(*record->file));
    record->file.reset();
    g_object_ref(download);
    record->take(std::move(file), [download](std::optional<std::string> error, std::string result) {
        // Settled meanwhile (the program is stopping): nothing more to say.
        if (active().count(download)) {
            DownloadRecord* taken = ensure_record(download);
            if (error) taken->error = *error;
            else taken->saved = std::move(result);
            settle(download, taken);
        }
        g_object_unref(download);
    });
}

void on_finished(WebKitDownload* download, gpointer) {
    DownloadRecord* record = ensure_record(download);
    record->finished = true;
    if (record->error.empty() && record->file) {
        std::optional<std::string> error = record->file->reopen();
        if (!error && record->take) return hand_to_taker(download, record);
        if (!error) error = name_file(*record->file, record->name, record->saved);
        if (error) record->error = *error;
    }
    settle(download, record);
}

void on_download_started(WebKitWebContext*, WebKitDownload* download, gpointer) {
    // A page's file is already followed by the download endpoint, under the page's name.
    if (g_object_get_data(G_OBJECT(download), kRecordKey)) return;
    follow_download(download, std::nullopt, nullptr);
}

}  // namespace

void follow_download(WebKitDownload* download, std::optional<std::string> name, DownloadSettled settled,
                     DownloadTaken take) {
    DownloadRecord* record = ensure_record(download);
    if (name) {
        record->name = std::move(*name);
        record->name_given = true;
    }
    record->settled = std::move(settled);
    record->take = std::move(take);
    if (std::exchange(record->followed, true)) return;
    active().insert(static_cast<WebKitDownload*>(g_object_ref(download)));
    record->watch = g_timeout_add_seconds(kStallCheckSeconds, check_progress, download);
    g_signal_connect(download, "decide-destination", G_CALLBACK(on_decide_destination), nullptr);
    g_signal_connect(download, "failed", G_CALLBACK(on_failed), nullptr);
    g_signal_connect(download, "finished", G_CALLBACK(on_finished), nullptr);
}

void give_up_download(WebKitDownload* download, const std::string& reason) {
    if (!active().count(download)) return;
    DownloadRecord* record = ensure_record(download);
    if (record->error.empty()) record->error = reason;
    g_signal_handlers_disconnect_matched(download, G_SIGNAL_MATCH_DATA, 0, 0, nullptr, nullptr, nullptr);
    if (!record->finished) webkit_download_cancel(download);
    settle(download, record);
}

void attach_view_downloads(WebKitWebContext* context) {
    if (g_object_get_data(G_OBJECT(context), "orvane-downloads")) return;
    g_object_set_data(G_OBJECT(context), "orvane-downloads", GINT_TO_POINTER(1));
    // Temporaries that an earlier run could not finish or remove (killed, power lost).
    DownloadFile::remove_stale_temporaries(targets().folder());
    g_signal_connect(context, "download-started", G_CALLBACK(on_download_started), nullptr);
}

int running_view_downloads() { return static_cast<int>(active().size()); }

std::vector<std::string> abandon_view_downloads() {
    std::vector<std::string> names;
    while (!active().empty()) {
        WebKitDownload* download = *active().begin();
        DownloadRecord* record = ensure_record(download);
        names.push_back(record->name.empty() ? source_url(download).substr(0, 120) : record->name);
        g_signal_handlers_disconnect_matched(download, G_SIGNAL_MATCH_DATA, 0, 0, nullptr, nullptr, nullptr);
        // A finished download still being taken apart (a batch's files written out of it)
        // has nothing left to cancel: the web view crashes if asked. Its temporary goes now,
        // as the program will not stay to see the taker finish.
        if (!record->finished) webkit_download_cancel(download);
        else if (!record->taken_path.empty()) ::unlink(record->taken_path.c_str());
        record->abandoned = true;  // ended by the program, not failed
        settle(download, record);
    }
    return names;
}

}  // namespace orvane::gtk
