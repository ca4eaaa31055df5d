#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace orvane {

// The scheme of the shell's download endpoint. Every request is a POST without a
// body from a top-level page of the application, carrying the launch's invoke key;
// URLs and names go percent-encoded in headers:
//   /expect   X-Orvane-Url, X-Orvane-Name, X-Orvane-Size: an object URL of the page
//             that the shell has the web view download into the download folder.
//   /wait     X-Orvane-Url: answered once that download is over: 200 with the
//             saved file name, else an error status with the reason as text.
//   /asset    X-Orvane-Url, X-Orvane-Name: a file of the application, saved.
//   /pending  X-Orvane-Count: how many files the page still has to save.
//   /running  X-Orvane-Running: "1" while a run of the page is under way, else "0".
inline constexpr std::string_view kDownloadScheme = "orvane-download";

// Script injected at document start into the application's own top-level pages
// (never into frames, nor into documents of other origins or object URLs). It
// defines `window.orvaneDownloads` {save(blob, name) -> Promise of the saved name,
// pending(count), running(flag)}, and takes over clicks on links with a download attribute whose
// address is an object URL of the page, a data URL or a file of the application,
// saving each through the endpoint one at a time, in click order. The builtins it
// uses are taken when it starts, so a page that replaces them later never sees the
// invoke key.
std::string render_download_page_script(std::string_view invoke_key, std::string_view app_origin);

}  // namespace orvane
