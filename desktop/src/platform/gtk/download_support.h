#pragma once
// What the shell's two kinds of download share: the download folder with its name
// reservations, failure reports, and saving a file of bytes.
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/gtk/downloads.h"
#include "shell/downloads/download_file.h"
#include "shell/downloads/download_names.h"

namespace orvane::gtk {

// Set on the web view's downloads that the download endpoint decides and follows
// itself (the files a page asked the shell to save).
inline constexpr char kFollowedDownloadKey[] = "orvane-followed";

// One per process: reservations must hold across every view of every context.
DownloadTargets& targets();

// Reserves the first free target for the suggested `name` and points the web view's
// `download` at it, never overwriting. The reserved target; nothing, with the reason
// in `error`, when there is none (the caller then cancels the download).
std::optional<std::filesystem::path> point_at_free_target(WebKitDownload* download, std::string_view name,
                                                          std::string& error);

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

// The downloads of the web views of `context` themselves; once per context.
void attach_view_downloads(WebKitWebContext* context);

}  // namespace orvane::gtk
