#pragma once
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace orvane::gtk {

struct DownloadSetup {
    std::string app_origin;  // "scheme://host"
    std::string invoke_key;  // required on every message of the download page script
    // The bytes of a file of the application, by its URL; nothing when there is none.
    std::function<std::optional<std::vector<std::uint8_t>>(const std::string& url)> read_app_file;
};

// Saves every download of `view` into the user's download folder (the XDG download
// directory, else the working directory) under the suggested name, cleaned and
// numbered while the name is taken, without asking. The page's downloads arrive
// through the download page script (shell/downloads/download_script.h), injected here into the
// application's top-level pages, at the download endpoint; the shell writes those files itself. Other
// downloads are the web view's own. A failed download is reported, with its reason,
// in a dialog over the view's window and with one line on standard error, and leaves
// no file behind.
void attach_downloads(WebKitWebView* view, const DownloadSetup& setup);

// Ends the web views' own downloads that are still running (the program is
// stopping): each is cancelled and its hidden temporary removed. Returns the names
// of the files abandoned.
std::vector<std::string> abandon_view_downloads();

// How many of the web views' downloads are under way (a page's file handed over
// is one of them too).
int running_view_downloads();

// What the page of `view` still had to save when the program stops: the batches of
// files still on their way to disk, by name, and how many more files it had not handed
// over at all (their names are the page's own).
struct UnsavedPageFiles {
    std::vector<std::string> announced;
    std::int64_t not_handed_over = 0;
};
UnsavedPageFiles unsaved_page_files(WebKitWebView* view);

// Files the page of `view` still has to save (as it last said), or the ones being
// written now when that is more.
int pending_downloads(WebKitWebView* view);

// True while the page of `view` says a run is under way (computing, or saving
// what it made).
bool page_run_under_way(WebKitWebView* view);

// Calls `settled` on the main thread once nothing is pending for `view` and no run
// is under way (at once when none is).
void on_downloads_settled(WebKitWebView* view, std::function<void()> settled);

// Saves a file of the application (a response the view cannot show) as a download
// named after the last segment of its URL, or reports why it could not.
void save_app_file(WebKitWebView* view, const std::string& url);

}  // namespace orvane::gtk
