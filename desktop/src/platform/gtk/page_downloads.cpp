// Link and page downloads of the application's pages: the download page script,
// and the count of files a page still has to save, which closing the window asks
// about.
#include "platform/gtk/page_downloads.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "platform/gtk/download_support.h"
#include "shell/downloads/download_script.h"

namespace orvane::gtk {
namespace {

constexpr char kStateKey[] = "orvane-page-downloads";

}  // namespace

PageDownloads* page_downloads_of(WebKitWebView* view) {
    return view ? static_cast<PageDownloads*>(g_object_get_data(G_OBJECT(view), kStateKey)) : nullptr;
}

int PageDownloads::writing() const {
    std::size_t n = 0;
    for (const auto& [token, download] : expected) {
        if (download.state == ExpectedDownload::State::Running) n += download.files;
    }
    return static_cast<int>(n);
}

std::size_t PageDownloads::unsettled() const {
    return static_cast<std::size_t>(std::count_if(expected.begin(), expected.end(), [](const auto& entry) {
        return entry.second.state == ExpectedDownload::State::Running;
    }));
}

void release_expected(ExpectedDownload& download) {
    if (download.start_check) g_source_remove(download.start_check);
    download.start_check = 0;
    if (download.download) g_object_unref(download.download);
    download.download = nullptr;
}

void forget_expected(PageDownloads& downloads, bool all) {
    for (auto it = downloads.expected.begin(); it != downloads.expected.end();) {
        ExpectedDownload& download = it->second;
        if (download.waiter && !all) {
            GError* error = g_error_new_literal(G_IO_ERROR, G_IO_ERROR_CANCELLED, "the page was left");
            webkit_uri_scheme_request_finish_error(download.waiter, error);
            g_error_free(error);
        }
        if (download.waiter) g_object_unref(download.waiter);
        download.waiter = nullptr;
        // Files the web view is writing go on to disk; nobody collects an outcome any more.
        const bool writing = download.state == ExpectedDownload::State::Running;
        if (all || !writing) {
            release_expected(download);
            it = downloads.expected.erase(it);
        } else {
            ++it;
        }
    }
}

void notify_if_settled(PageDownloads& downloads) {
    if (downloads.page_pending > 0 || downloads.page_running || downloads.writing() > 0) return;
    auto waiting = std::move(downloads.on_settled);
    downloads.on_settled.clear();
    for (auto& settled : waiting) settled();
}

int pending_downloads(WebKitWebView* view) {
    const PageDownloads* downloads = page_downloads_of(view);
    if (!downloads) return 0;
    // The page counts the file being written; a page that stopped answering may not.
    return static_cast<int>(std::max<std::int64_t>(downloads->page_pending, downloads->writing()));
}

UnsavedPageFiles unsaved_page_files(WebKitWebView* view) {
    UnsavedPageFiles unsaved;
    const PageDownloads* downloads = page_downloads_of(view);
    if (!downloads) return unsaved;
    // A batch may be past its download and still writing its files out: the web view's
    // downloads under way do not name it, so it is named here.
    for (const auto& [token, download] : downloads->expected) {
        if (download.state == ExpectedDownload::State::Running && download.files > 1)
            unsaved.announced.push_back(download.name);
    }
    // The page counts the files it handed over until they are saved.
    unsaved.not_handed_over = std::max<std::int64_t>(0, downloads->page_pending - downloads->writing());
    return unsaved;
}

bool page_run_under_way(WebKitWebView* view) {
    const PageDownloads* downloads = page_downloads_of(view);
    return downloads && downloads->page_running;
}

void on_downloads_settled(WebKitWebView* view, std::function<void()> settled) {
    PageDownloads* downloads = page_downloads_of(view);
    if (!downloads || (pending_downloads(view) == 0 && !downloads->page_running)) {
        settled();
        return;
    }
    downloads->on_settled.push_back(std::move(settled));
}

void attach_page_downloads(WebKitWebView* view, const DownloadSetup& setup) {
    register_download_endpoint(webkit_web_view_get_context(view));
    g_object_set_data_full(G_OBJECT(view), kStateKey, new PageDownloads{setup, 0, false, {}, {}, 0}, [](gpointer p) {
        auto* downloads = static_cast<PageDownloads*>(p);
        forget_expected(*downloads, true);
        delete downloads;
    });
    // A new document starts with nothing to save; files being written go on, but
// nobody waits for them any more.
    g_signal_connect(view, "load-changed", G_CALLBACK(+[](WebKitWebView* v, WebKitLoadEvent event, gpointer) {
        PageDownloads* downloads = page_downloads_of(v);
        if (event != WEBKIT_LOAD_COMMITTED || !downloads) return;
        downloads->page_pending = 0;
        downloads->page_running = false;
        forget_expected(*downloads, false);
        notify_if_settled(*downloads);
    }), nullptr);

    WebKitUserContentManager* ucm = webkit_web_view_get_user_content_manager(view);
    const std::string source = render_download_page_script(setup.invoke_key, setup.app_origin);
    WebKitUserScript* script =
        webkit_user_script_new(source.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                               WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
    webkit_user_content_manager_add_script(ucm, script);
    webkit_user_script_unref(script);
}

}  // namespace orvane::gtk
