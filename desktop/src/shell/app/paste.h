#pragma once
// Pasting files into the window: the web view hands the page no files from the
// clipboard, so the shell reads them and gives them to the page as a paste event,
// which the page handles like a browser's. Only what the user copied reaches the page:
// local files named by the clipboard's file list, or the clipboard's PNG image.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace orvane {

// Most bytes one paste hands to the page.
inline constexpr std::uint64_t kMaxPasteBytes = 64ull << 20;

// The clipboard targets that name files, best first, and the image target.
inline constexpr std::string_view kGnomeCopiedFiles = "x-special/gnome-copied-files";
inline constexpr std::string_view kUriList = "text/uri-list";
inline constexpr std::string_view kPngImage = "image/png";

// The local file URIs of a clipboard file list: `target` is kUriList (one URI a line,
// "#" comments) or kGnomeCopiedFiles (a first line "copy" or "cut", then URIs). Other
// schemes and blank lines are left out; order is kept.
std::vector<std::string> pasted_file_uris(std::string_view target, std::string_view data);

struct PastedFile {
    std::string name;
    std::string mime_type;
    std::vector<std::uint8_t> bytes;  // held already (a clipboard image)
    std::string path;                 // else the local file, read when the page fetches it
    std::uint64_t size = 0;           // as reported when the paste was checked
    // The file is handed to the page as its file chooser would hand it (the web view
    // reads it itself, as it does for Add Files): a regular file on a disk whose size
    // can be trusted. Otherwise its bytes are streamed and counted through the scheme.
    bool direct = false;
};

// A pasted file as the page fetches it: its one-time address, name, type and the
// size it reported (shown in the queue before its bytes arrive).
struct PasteLink {
    std::string url;
    std::string name;
    std::string mime_type;
    std::uint64_t size = 0;
};

// The accept type of the file input through which a paste's direct files reach the
// page: this prefix, then the paste's one-time token. The shell answers that input's
// file chooser with the files itself.
inline constexpr std::string_view kPasteChooserType = "application/x-orvane-paste-";

// Where one paste goes, from whether the page takes files now (its focus is not in a
// text field) and what the clipboard offers: `rank` 3 copied files, 2 URI list, 1 PNG
// image, 0 none of these. The web view takes a clipboard image whole, so it never gets
// the paste while one is there and the shell does not take it: a text field then
// gets the clipboard's text alone.
enum class PasteRoute { kShellFiles, kTextOnly, kWebView, kNothing };
PasteRoute paste_route(bool page_takes_files, int rank, bool has_image, bool has_text);

// A script expression: true when the page is one of the application's top-level
// pages (`app_origin`) and its focus is not in a text field, where the web view
// pastes by itself.
std::string paste_target_script(std::string_view app_origin);

// The script that fetches `files` and gives them to the application's top-level page
// as one paste event on its document, unless paste_target_script says the page takes
// none (any more). A file whose fetch fails is left out. Before fetching, it announces
// the files' names and sizes with a kPastePendingEvent, and once the paste event has
// been dispatched (or every fetch failed) it ends them with a kPasteSettledEvent; both
// carry the same `id` in their detail. Links with an empty `url` are the direct files:
// they are chosen through a file input of type kPasteChooserType + `chooser_token`, in
// their order among the links.
inline constexpr std::string_view kPastePendingEvent = "orvane:paste-pending";
inline constexpr std::string_view kPasteSettledEvent = "orvane:paste-settled";
std::string render_paste_script(const std::vector<PasteLink>& files, std::string_view app_origin,
                                std::string_view chooser_token = {});

// A file of a paste that does not reach the page, and why.
struct PasteRefusal {
    std::string name;
    std::string reason;
};

// Why a paste over kMaxPasteBytes is refused.
std::string paste_too_large_reason();

// Why a clipboard image that did not arrive (its owner stopped answering or sent
// something other than bytes) is refused.
std::string paste_unreadable_image_reason();

// How many refused files the refusal message names; the rest are counted.
inline constexpr std::size_t kNamedRefusals = 5;

// The refusal message's text: one line for each of the first kNamedRefusals files,
// then one line counting the others ("and 4,995 more files").
std::string refusal_summary(const std::vector<PasteRefusal>& refusals);

}  // namespace orvane
