#pragma once
#include <string>
#include <string_view>

namespace orvane {

// Name of the script-message handler that receives the page's downloads.
inline constexpr std::string_view kDownloadMessageHandler = "download";
// Global function, defined by the script, that the shell calls with the object URL
// it was given once that download has finished or failed.
inline constexpr std::string_view kDownloadDoneFunction = "__orvaneDownloadDone";

// Script injected at document start into the application's pages. The web view
// keeps only the last of several link downloads started in one tick, and an object
// URL revoked right after its click is gone before the download reads it. The script
// therefore takes over clicks on links with a download attribute whose address is an
// object URL or a data URL: it hands the shell the link's file name and an object URL
// of its own for the same blob, which it revokes only when the shell reports that
// download done. Other links keep the web view's own handling.
std::string download_page_script();

// The script the shell evaluates in the page when the download it started from
// `object_url` has finished or failed.
std::string download_done_script(std::string_view object_url);

// True when `url` may be downloaded on a page's request: an object URL of the
// application origin or a data URL.
bool is_page_download_url(std::string_view url, std::string_view app_origin);

}  // namespace orvane
