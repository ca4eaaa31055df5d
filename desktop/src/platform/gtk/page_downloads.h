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

namespace orvane::gtk {

// A file the page asked the shell to save: the web view downloads its object URL
// into the download folder; the page waits for the outcome.
struct ExpectedDownload {
    enum class State { Expected, Running, Saved, Failed };
    State state = State::Expected;
    std::string name;        // cleaned suggested name
    std::uint64_t size = 0;  // as the page announced it
    std::string result;                         // the saved file name, or the reason
    WebKitURISchemeRequest* waiter = nullptr;   // the page's open "wait", owned
};

struct PageDownloads {
    DownloadSetup setup;
    std::int64_t page_pending = 0;  // as the page last reported it
    bool page_running = false;      // a run under way, as the page last reported it
    std::map<std::string, ExpectedDownload> expected;  // by object URL
    std::vector<std::function<void()>> on_settled;

    // Files of this view on their way to disk now.
    int writing() const;
};

// The page downloads of `view`; null for a view without them.
PageDownloads* page_downloads_of(WebKitWebView* view);

// Lets go of the page's open waits, of outcomes nobody collected and of files that
// never started; with `all`, of the files still being written too.
void forget_expected(PageDownloads& downloads, bool all);

// Calls the waiters of `view` once nothing is pending any more.
void notify_if_settled(PageDownloads& downloads);

// The download endpoint's scheme on `context`; once per context.
void register_download_endpoint(WebKitWebContext* context);

}  // namespace orvane::gtk
