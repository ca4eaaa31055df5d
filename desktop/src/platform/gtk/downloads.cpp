/*
 * Ties a web view to the download folder: attaches both kinds of download, saves bytes and
 * application files held in memory, and tells the user about failures. Saving goes through one
 * path, save_bytes, which opens a file in the folder, writes it and has it named against the
 * process-wide targets. Failures end in report_failure, which keeps a table of open dialogs by
 * window so that repeated ones are counted in one dialog.
 */
#include "platform/gtk/downloads.h"

#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>
#include <span>
#include <string>

#include "platform/gtk/download_support.h"
#include "shell/downloads/download_batch.h"
#include "shell/assets/url_path.h"

namespace orvane::gtk {
namespace {

namespace fs = std::filesystem;

constexpr char kSetupKey[] = "orvane-download-setup";

// gtk_widget_get_toplevel returns the topmost widget even when that is no window, as for a view
// not yet placed in one, hence the type check.
GtkWindow* window_of(WebKitWebView* view) {
    if (!view) return nullptr;
    GtkWidget* top = gtk_widget_get_toplevel(GTK_WIDGET(view));
    return GTK_IS_WINDOW(top) ? GTK_WINDOW(top) : nullptr;
}

// Control characters (line breaks above all) become blanks: the report is one line.
std::string one_line(std::string text) {
    for (char& c : text) {
        // The cast matters where char is signed: bytes of a UTF-8 name from 0x80 up would be
        // negative, count as below 0x20 and be blanked.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
    }
    return text;
}

// The failure dialog shown over a window (or over none), with how many failures it reports.
struct FailureReport {
    GtkWidget* dialog;
    int count;
};
// Views without a window share the entry under the null key.
std::map<GtkWindow*, FailureReport>& open_reports() {
    static std::map<GtkWindow*, FailureReport> reports;
    return reports;
}

}  // namespace

DownloadTargets& targets() {
    // Chosen once, on the first call; a later change of the user's download directory has no
    // effect until the next start.
    static DownloadTargets instance = [] {
        const char* xdg = g_get_user_special_dir(G_USER_DIRECTORY_DOWNLOAD);
        std::optional<fs::path> system_folder;
        if (xdg && *xdg) system_folder = fs::path(xdg);
        return DownloadTargets(choose_download_folder(system_folder));
    }();
    return instance;
}

// The download folder as the user knows it.
static std::string folder_name() {
    std::error_code ec;
    // An empty folder is shown as the current directory; with `ec`, a failed lookup gives an empty
    // text instead of throwing.
    const fs::path folder = targets().folder().empty() ? fs::current_path(ec) : targets().folder();
    return one_line(folder.string());
}

void report_failure(WebKitWebView* view, const std::string& raw_name, const std::string& raw_error) {
    const std::string name = one_line(raw_name);
    const std::string error = one_line(raw_error.empty() ? "unknown error" : raw_error);
    std::fprintf(stderr, "orvane-pdf: download of \"%s\" failed: %s\n", name.c_str(), error.c_str());
    std::fflush(stderr);
    // One dialog per window, counting: a run of failures (a full disk under many
    // parts) must not stack a dialog for each.
    GtkWindow* parent = window_of(view);
    auto& open = open_reports();
    auto found = open.find(parent);
    // A second failure while the dialog is open turns it into "2 downloads failed" and names only
    // the latest file; earlier ones remain on standard error.
    if (found != open.end()) {
        FailureReport& report = found->second;
        ++report.count;
        const std::string folder = folder_name();
        g_object_set(report.dialog, "text", (std::to_string(report.count) + " downloads failed").c_str(), nullptr);
        gtk_message_dialog_format_secondary_text(GTK_MESSAGE_DIALOG(report.dialog),
                                                 "%d files could not be saved in \"%s\". The last, \"%s\": %s",
                                                 report.count, folder.c_str(), name.c_str(), error.c_str());
        return;
    }
    GtkWidget* dialog = gtk_message_dialog_new(parent, GTK_DIALOG_DESTROY_WITH_PARENT, GTK_MESSAGE_ERROR,
                                               GTK_BUTTONS_CLOSE, "The download failed");
    gtk_message_dialog_format_secondary_text(GTK_MESSAGE_DIALOG(dialog), "\"%s\" could not be saved: %s",
                                             name.c_str(), error.c_str());
    gtk_window_set_title(GTK_WINDOW(dialog), "Download failed");
    open[parent] = FailureReport{dialog, 1};
    g_signal_connect(dialog, "response", G_CALLBACK(gtk_widget_destroy), nullptr);
    // Also runs when the dialog goes with its parent window, so no entry outlives its dialog and
    // the next failure opens a new one counting from 1.
    g_signal_connect(dialog, "destroy", G_CALLBACK(+[](GtkWidget* closed, gpointer) {
        std::erase_if(open_reports(), [closed](const auto& entry) { return entry.second.dialog == closed; });
    }), nullptr);
    gtk_widget_show(dialog);
}

std::optional<std::string> name_file(DownloadFile& file, const std::string& name, std::string& saved) {
    return name_download(targets(), file, name, saved);
}

// Each step returns an error or nothing, and the first error ends the chain. On success `result`
// was filled by name_file; on failure it is overwritten with the reported reason.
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

void attach_downloads(WebKitWebView* view, const DownloadSetup& setup) {
    // The page's downloads first: the endpoint claims its own files before the web
    // view's download handling sees them.
    attach_page_downloads(view, setup);
    attach_view_downloads(webkit_web_view_get_context(view));
    // The view owns this copy and frees it when it is finalized or the key is set again;
    // save_app_file reads it from here.
    g_object_set_data_full(G_OBJECT(view), kSetupKey, new DownloadSetup(setup),
                           [](gpointer p) { delete static_cast<DownloadSetup*>(p); });
}

void save_app_file(WebKitWebView* view, const std::string& url) {
    const auto* setup = static_cast<const DownloadSetup*>(g_object_get_data(G_OBJECT(view), kSetupKey));
    // The name comes from the path alone, while read_app_file gets the whole URL: "a/b%20c.pdf?x"
    // is saved as "b c.pdf". Decoding comes after the split, so an encoded slash does not count as
    // a separator; without a slash, npos + 1 is 0 and the whole text is the name.
    std::string path = url.substr(0, url.find_first_of("?#"));
    std::string name = percent_decode_lossy(path.substr(path.find_last_of('/') + 1));
    std::optional<std::vector<std::uint8_t>> bytes;
    if (setup && setup->read_app_file) bytes = setup->read_app_file(url);
    if (!bytes) {
        report_failure(view, safe_download_name(name), "the application has no such file");
        return;
    }
    // Not used further: save_bytes has already reported a failure.
    std::string result;
    save_bytes(view, name, *bytes, result);
}

}  // namespace orvane::gtk
