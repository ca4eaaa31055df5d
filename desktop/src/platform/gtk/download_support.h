#pragma once
// What the shell's two kinds of download share: the download folder with its name
// reservations, failure reports, and saving a file of bytes.
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/gtk/downloads.h"
#include "shell/downloads/download_file.h"
#include "shell/downloads/download_names.h"

namespace orvane::gtk {

// One per process: reservations must hold across every view of every context.
DownloadTargets& targets();

// Follows a download of the web view to its end: it is written under a hidden
// temporary in the download folder and named once finished (the first free name for
// `name`, or for the web view's suggestion when there is none), a download that stops
// arriving is cancelled, and a failure is reported. `settled`, when set, is told
// whether the file was saved and its saved name or the reason.
// With `take`, the finished file is handed to it instead of being named; it calls
// `done` on the main thread once it has taken it (now or later), with the result or
// the reason it could not. The file is removed once the last holder lets go.
// Following a download that is followed already only replaces its name and callbacks.
using DownloadSettled = std::function<void(bool saved, const std::string& result)>;
using DownloadTakenDone = std::function<void(std::optional<std::string> error, std::string result)>;
using DownloadTaken = std::function<void(std::shared_ptr<DownloadFile> file, DownloadTakenDone done)>;
void follow_download(WebKitDownload* download, std::optional<std::string> name, DownloadSettled settled,
                     DownloadTaken take = nullptr);

// Ends a followed download that is still under way as failed, for `reason`.
void give_up_download(WebKitDownload* download, const std::string& reason);

// Reports a failed download in a dialog over the view's window and with one line on
// standard error.
void report_failure(WebKitWebView* view, const std::string& raw_name, const std::string& raw_error);

// Names the written file: the first free name for `name`, never replacing an entry.
// The saved file name, or the reason it could not be saved.
std::optional<std::string> name_file(DownloadFile& file, const std::string& name, std::string& saved);

// Writes `bytes` as one download named `suggested`; reports a failure. `result` gets
// the saved file name, or the reason.
bool save_bytes(WebKitWebView* view, const std::string& suggested, std::span<const std::uint8_t> bytes,
                std::string& result);

// The page's link downloads in `view`: the download page script and its message handler.
void attach_page_downloads(WebKitWebView* view, const DownloadSetup& setup);

// The downloads of the web views of `context` themselves; once per context. Removes
// the stale temporaries of earlier runs from the download folder first.
void attach_view_downloads(WebKitWebContext* context);

}  // namespace orvane::gtk
