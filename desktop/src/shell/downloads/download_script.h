#pragma once
#include <string>
#include <string_view>

namespace orvane {

// Name of the script-message handler (with replies) that receives the page's
// downloads.
inline constexpr std::string_view kDownloadMessageHandler = "download";

// Bytes per message when the page hands a file's contents to the shell.
inline constexpr std::size_t kDownloadChunkBytes = 4u << 20;

// Script injected at document start into the application's own top-level pages
// (never into frames, nor into documents of other origins or object URLs). It takes
// over clicks on links with a download attribute whose address is an object URL of
// the page, a data URL or a file of the application, and hands each download to the
// shell one at a time, in click order:
//   {key, op: "begin", name, size, page}  -> {id}     the shell opens the file
//   {key, op: "chunk", id, data}          -> true     up to kDownloadChunkBytes,
//                                                     as a base64 data URL
//   {key, op: "end", id}                  -> name     the file gets its name
//   {key, op: "abort", id, reason}                    the page could not read it
//   {key, op: "asset", url, name, page}   -> name     a file of the application
// The page reads the blob itself, so the shell never depends on the web view still
// knowing an object URL. Every message carries the invoke key and the URL of the
// page that sends it; failures are reported by the shell.
std::string render_download_page_script(std::string_view invoke_key, std::string_view app_origin);

}  // namespace orvane
