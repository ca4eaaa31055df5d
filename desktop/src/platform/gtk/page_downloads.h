#pragma once
// What the shell keeps for the page downloads of one web view: the set-up, how many
// files the page says it still has to save, the files being written now, and who
// waits for them all to be saved.
#include <webkit2/webkit2.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/gtk/downloads.h"
#include "shell/downloads/request_memo.h"

namespace orvane::gtk {

// Files the page asked the shell to save in one hand-over: the shell downloads the
// page's object URL into the download folder itself and follows that download; the
// page waits for the outcome under the token the shell gave it.
struct ExpectedDownload {
    enum class State { Running, Saved, Failed };
    State state = State::Running;
    std::string url;          // the object URL, as the page spelled it
    std::string name;         // cleaned suggested name (a batch: how reports call it)
    std::uint64_t size = 0;   // bytes, as the page announced them
    std::size_t files = 1;    // files this hand-over carries
    std::uint64_t serial = 0; // order of the hand-overs
    std::string result;       // the saved file name or the reason; a batch: its answer
    WebKitURISchemeRequest* waiter = nullptr;  // the page's open "wait", owned
    WebKitDownload* download = nullptr;        // owned until the outcome is known
    guint start_check = 0;                     // gives up on a download that never starts
};

// Everything the shell keeps about a view's page saves: the one place that knows
// which files are still on their way to disk.
struct PageDownloads {
    DownloadSetup setup;
    std::int64_t page_pending = 0;  // files the page still has to save, as it last said
    bool page_running = false;      // a run under way, as the page last reported it
    std::map<std::string, ExpectedDownload> expected;  // by token
    std::vector<std::function<void()>> on_settled;
    std::uint64_t next_serial = 0;
    RequestMemo answered;  // answers of the page's saves and hand-overs, by request id

    // Files of this view on their way to disk now.
    int writing() const;
    // Hand-overs whose outcome is not known yet.
    std::size_t unsettled() const;
};

// The page downloads of `view`; null for a view without them.
PageDownloads* page_downloads_of(WebKitWebView* view);

// Lets go of the page's open waits and of outcomes nobody collected; with `all`, of
// the files still being written too.
void forget_expected(PageDownloads& downloads, bool all);

// Stops following one hand-over's download (its start check and its reference).
void release_expected(ExpectedDownload& download);

// Calls the waiters of `view` once nothing is pending any more.
void notify_if_settled(PageDownloads& downloads);

// The download endpoint's scheme on `context`; once per context.
void register_download_endpoint(WebKitWebContext* context);

}  // namespace orvane::gtk
