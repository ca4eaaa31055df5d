// The download endpoint. A page saves files in two requests: "expect" hands the
// shell the page's object URL of one file, or of many files packed behind a small
// index; the shell starts the web view's download of it straight into the download
// folder (no byte passes through JavaScript or this process) and answers a token.
// "wait" with that token is answered once every file is named on disk, or with the
// reason it could not be saved (for many files, one line each). Every request must
// come from a top-level page of the application (its Origin header, the view's page)
// with the launch's invoke key.
#include <algorithm>
#include <cstdio>
#include <unistd.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/gtk/download_support.h"
#include "platform/gtk/page_downloads.h"
#include "shell/assets/url_path.h"
#include "shell/downloads/download_batch.h"
#include "shell/downloads/download_script.h"

namespace orvane::gtk {
namespace {

// Hand-overs under way at once; a few more than the page uses cover a page being replaced.
constexpr std::size_t kMaxExpectedPerView = 8;
// Outcomes kept for a page that has not asked for them yet; the oldest go first.
constexpr std::size_t kMaxUncollected = 64;
// A download with no answer from the page's object URL by then never will have one:
// it fails and frees its place. Big files get longer (their blob may take a while to
// open on a busy machine).
constexpr guint kStartSeconds = 5;
constexpr std::uint64_t kStartBytesPerSecond = 16u << 20;
constexpr guint kMaxStartSeconds = 60;

std::string header(WebKitURISchemeRequest* request, const char* name) {
    SoupMessageHeaders* headers = webkit_uri_scheme_request_get_http_headers(request);
    const char* value = headers ? soup_message_headers_get_one(headers, name) : nullptr;
    return value ? value : "";
}

// A whole number of at most 15 decimal digits (below 2^53, exact in JavaScript).
std::optional<std::uint64_t> whole_number(const std::string& text) {
    if (text.empty() || text.size() > 15 || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    return std::stoull(text);
}

void answer(WebKitURISchemeRequest* request, const std::string& origin, guint status, const std::string& text) {
    GBytes* bytes = g_bytes_new(text.data(), text.size());
    GInputStream* stream = g_memory_input_stream_new_from_bytes(bytes);
    WebKitURISchemeResponse* response = webkit_uri_scheme_response_new(stream, static_cast<gint64>(text.size()));
    webkit_uri_scheme_response_set_status(response, status, nullptr);
    webkit_uri_scheme_response_set_content_type(response, "text/plain; charset=utf-8");
    SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
    soup_message_headers_append(headers, "Content-Type", "text/plain; charset=utf-8");
    soup_message_headers_append(headers, "Access-Control-Allow-Origin", origin.c_str());
    soup_message_headers_append(headers, "Access-Control-Allow-Methods", "POST");
    soup_message_headers_append(headers, "Access-Control-Allow-Headers",
                                "X-Orvane-Key, X-Orvane-Name, X-Orvane-Size, X-Orvane-Url, X-Orvane-Count, "
                                "X-Orvane-Index, X-Orvane-Token, X-Orvane-Request");
    webkit_uri_scheme_response_set_http_headers(response, headers);  // takes the headers
    webkit_uri_scheme_request_finish_with_response(request, response);
    g_object_unref(response);
    g_object_unref(stream);
    g_bytes_unref(bytes);
}

void refuse(WebKitURISchemeRequest* request, const std::string& origin, guint status, const char* why) {
    std::fprintf(stderr, "orvane-pdf: a download request was refused: %s\n", why);
    std::fflush(stderr);
    answer(request, origin, status, "refused");
}

bool is_app_page(const std::string& url, const std::string& app_origin) {
    return url.size() > app_origin.size() && url.starts_with(app_origin) && url[app_origin.size()] == '/';
}

// The page's object URL for a file it asked to save: a blob of the application's page.
bool is_page_blob(const std::string& url, const std::string& app_origin) {
    return url.starts_with("blob:") && is_app_page(url.substr(5), app_origin);
}

// Answers a request the page sent again as it was answered the first time; true if it was.
bool answered_before(PageDownloads& downloads, WebKitURISchemeRequest* request) {
    const auto before = downloads.answered.find(header(request, "X-Orvane-Request"));
    if (!before) return false;
    answer(request, downloads.setup.app_origin, before->status, before->text);
    return true;
}

// Answers a request that did something, and keeps the answer for the page asking again.
void answer_kept(PageDownloads& downloads, WebKitURISchemeRequest* request, guint status, const std::string& text) {
    downloads.answered.remember(header(request, "X-Orvane-Request"), {status, text});
    answer(request, downloads.setup.app_origin, status, text);
}

// The outcome of a hand-over, kept too: a "wait" sent again after its answer was lost
// must not find the hand-over gone.
void answer_outcome(PageDownloads& downloads, WebKitURISchemeRequest* request, const ExpectedDownload& download) {
    const bool saved = download.state == ExpectedDownload::State::Saved;
    answer_kept(downloads, request, saved ? 200 : 500, download.result);
}

// The web view weakly: a download may end after its view is gone.
struct WeakView {
    GWeakRef ref;
    explicit WeakView(WebKitWebView* view) { g_weak_ref_init(&ref, view); }
    ~WeakView() { g_weak_ref_clear(&ref); }
    WeakView(const WeakView&) = delete;
    WeakView& operator=(const WeakView&) = delete;
};

// Keeps at most kMaxUncollected outcomes that no page asked for, dropping the oldest.
void drop_uncollected(PageDownloads& downloads) {
    while (downloads.expected.size() - downloads.unsettled() > kMaxUncollected) {
        auto oldest = downloads.expected.end();
        for (auto it = downloads.expected.begin(); it != downloads.expected.end(); ++it) {
            if (it->second.state == ExpectedDownload::State::Running || it->second.waiter) continue;
            if (oldest == downloads.expected.end() || it->second.serial < oldest->second.serial) oldest = it;
        }
        if (oldest == downloads.expected.end()) return;
        release_expected(oldest->second);
        downloads.expected.erase(oldest);
    }
}

// The outcome of a hand-over goes to the page's open wait, or is kept until it asks.
// A failure has been reported already.
void settle_expected(WebKitWebView* view, const std::string& token, bool saved, const std::string& result) {
    PageDownloads* downloads = page_downloads_of(view);
    if (!downloads) return;
    auto found = downloads->expected.find(token);
    if (found == downloads->expected.end() || found->second.state != ExpectedDownload::State::Running) return;
    ExpectedDownload& expected = found->second;
    expected.state = saved ? ExpectedDownload::State::Saved : ExpectedDownload::State::Failed;
    expected.result = result;
    release_expected(expected);
    if (expected.waiter) {
        answer_outcome(*downloads, expected.waiter, expected);
        g_object_unref(expected.waiter);
        downloads->expected.erase(found);
    }
    drop_uncollected(*downloads);
    notify_if_settled(*downloads);
}

struct StartCheck {
    StartCheck(WebKitWebView* v, std::string t) : view(v), token(std::move(t)) {}
    WeakView view;
    std::string token;
};

// A download that the web view has not begun to receive gives up.
gboolean check_started(gpointer data) {
    auto* check = static_cast<StartCheck*>(data);
    auto* view = static_cast<WebKitWebView*>(g_weak_ref_get(&check->view.ref));
    PageDownloads* downloads = page_downloads_of(view);
    auto found = downloads ? downloads->expected.find(check->token) : std::map<std::string, ExpectedDownload>::iterator{};
    if (downloads && found != downloads->expected.end()) {
        ExpectedDownload& expected = found->second;
        expected.start_check = 0;
        WebKitDownload* download = expected.download ? WEBKIT_DOWNLOAD(g_object_ref(expected.download)) : nullptr;
        const bool started = download && (webkit_download_get_response(download) != nullptr ||
                                          webkit_download_get_received_data_length(download) > 0);
        if (download && !started && expected.state == ExpectedDownload::State::Running)
            give_up_download(download, "the download did not start");
        if (download) g_object_unref(download);
    }
    if (view) g_object_unref(view);
    return G_SOURCE_REMOVE;
}

guint start_seconds(std::uint64_t size) {
    return static_cast<guint>(std::min<std::uint64_t>(kMaxStartSeconds, kStartSeconds + size / kStartBytesPerSecond));
}

// A batch being written out a piece per turn of the main loop (one file written,
// a group flushed to disk, or one file named), so that the window stays responsive.
struct BatchWrite {
    std::shared_ptr<DownloadFile> file;  // the handed-over download, open while its files are copied out
    std::shared_ptr<WeakView> view;
    BatchWriter writer;
    DownloadTakenDone done;
};

gboolean write_next(gpointer data) {
    auto* job = static_cast<BatchWrite*>(data);
    if (job->writer.step()) return G_SOURCE_CONTINUE;
    auto* view = static_cast<WebKitWebView*>(g_weak_ref_get(&job->view->ref));
    const auto& results = job->writer.results();
    for (std::size_t k = 0; k < results.size(); ++k) {
        if (!results[k].saved) report_failure(view, job->writer.entries()[k].name, results[k].text);
    }
    if (view) g_object_unref(view);
    job->done(std::nullopt, batch_answer(results));
    delete job;
    return G_SOURCE_REMOVE;
}

// How a batch's finished download becomes its files: the index is read from its
// start, then each file is written and named in turn, every failure reported by name.
DownloadTaken take_batch(std::shared_ptr<WeakView> weak, std::uint64_t index_size, std::size_t count) {
    return [weak, index_size, count](std::shared_ptr<DownloadFile> file, DownloadTakenDone done) {
        if (index_size > kMaxBatchIndexBytes || file->size() < index_size)
            return done(std::string("the list of files is missing"), "");
        std::string index(index_size, '\0');
        std::size_t got = 0;
        while (got < index_size) {
            const ssize_t n = ::pread(file->descriptor(), index.data() + got, index_size - got, static_cast<off_t>(got));
            if (n <= 0) return done(std::string("the list of files could not be read"), "");
            got += static_cast<std::size_t>(n);
        }
        std::string error;
        auto entries = parse_batch_index(index, count, file->size() - index_size, error);
        if (!entries) return done(error, "");
        const int source = file->descriptor();
        auto* job = new BatchWrite{std::move(file), weak,
                                   BatchWriter(source, index_size, std::move(*entries), targets().folder(), name_file),
                                   std::move(done)};
        g_idle_add(write_next, job);
    };
}

// What a batch is called in reports about the whole download.
std::string batch_label(const std::string& first, std::size_t count) {
    return count <= 1 ? first : first + " and " + std::to_string(count - 1) + " more files";
}


// "expect": the shell downloads the page's object URL X-Orvane-Url, X-Orvane-Size
// bytes: one file to be named X-Orvane-Name, or, with X-Orvane-Index, X-Orvane-Count
// files behind an index of that many bytes. Answered with the hand-over's token. A
// folder that cannot take files is reported now, before anything is downloaded.
void expect_download(WebKitWebView* view, PageDownloads& downloads, WebKitURISchemeRequest* request) {
    const std::string& origin = downloads.setup.app_origin;
    const std::string url = percent_decode_lossy(header(request, "X-Orvane-Url"));
    const std::string name = safe_download_name(percent_decode_lossy(header(request, "X-Orvane-Name")));
    const std::optional<std::uint64_t> size = whole_number(header(request, "X-Orvane-Size"));
    const bool batch = !header(request, "X-Orvane-Index").empty();
    const std::optional<std::uint64_t> index_size = whole_number(header(request, "X-Orvane-Index"));
    const std::optional<std::uint64_t> count = whole_number(header(request, "X-Orvane-Count"));
    if (answered_before(downloads, request)) return;
    if (!is_page_blob(url, origin) || !size) return refuse(request, origin, 400, "not an object URL of the page");
    if (batch && (!index_size || !count || *count == 0 || *count > kMaxBatchFiles || *index_size > *size))
        return refuse(request, origin, 400, "not a valid list of files");
    // Asked again (the page's first request was cancelled on its way back): one download.
    for (const auto& [token, expected] : downloads.expected) {
        if (expected.url == url && expected.state == ExpectedDownload::State::Running)
            return answer_kept(downloads, request, 200, token);
    }
    if (downloads.unsettled() >= kMaxExpectedPerView) return refuse(request, origin, 429, "too many downloads at once");
    const std::size_t files = batch ? static_cast<std::size_t>(*count) : 1;
    const std::string label = batch_label(name, files);
    std::string error;
    if (!DownloadFile::open(targets().folder(), error)) {
        report_failure(view, label, error);
        return answer_kept(downloads, request, 500, error);
    }
    // The shell starts the download itself and follows the download it is given: a link
    // clicked in the page is a navigation, which the page's next navigation would cancel,
    // and no URL has to be recognised again.
    WebKitDownload* download = webkit_web_view_download_uri(view, url.c_str());
    if (!download) return answer_kept(downloads, request, 500, "the download could not be started");
    gchar* token_text = g_uuid_string_random();
    const std::string token = token_text;
    g_free(token_text);
    ExpectedDownload& expected = downloads.expected[token];
    expected.url = url;
    expected.name = label;
    expected.size = *size;
    expected.files = files;
    expected.serial = downloads.next_serial++;
    expected.download = download;  // the reference download_uri gave
    auto weak = std::make_shared<WeakView>(view);
    auto settled = [weak, token](bool saved, const std::string& result) {
        auto* live = static_cast<WebKitWebView*>(g_weak_ref_get(&weak->ref));
        settle_expected(live, token, saved, result);
        if (live) g_object_unref(live);
    };
    follow_download(download, label, settled, batch ? take_batch(weak, *index_size, files) : nullptr);
    auto still = downloads.expected.find(token);
    if (still != downloads.expected.end() && still->second.state == ExpectedDownload::State::Running) {
        auto* check = new StartCheck{view, token};
        still->second.start_check = g_timeout_add_seconds_full(G_PRIORITY_DEFAULT, start_seconds(*size), check_started, check,
                                                          [](gpointer p) { delete static_cast<StartCheck*>(p); });
    }
    answer_kept(downloads, request, 200, token);
}

// "wait": answered once the hand-over X-Orvane-Token is saved or has failed.
void wait_for_download(PageDownloads& downloads, WebKitURISchemeRequest* request) {
    const std::string& origin = downloads.setup.app_origin;
    if (answered_before(downloads, request)) return;
    auto found = downloads.expected.find(header(request, "X-Orvane-Token"));
    if (found == downloads.expected.end()) return refuse(request, origin, 404, "no such download");
    ExpectedDownload& download = found->second;
    // Asked again: the earlier request was cancelled in the page, only the new one is answered.
    if (download.waiter) g_object_unref(download.waiter);
    download.waiter = nullptr;
    if (download.state != ExpectedDownload::State::Running) {
        answer_outcome(downloads, request, download);
        release_expected(download);
        downloads.expected.erase(found);
        return;
    }
    download.waiter = WEBKIT_URI_SCHEME_REQUEST(g_object_ref(request));
}

// A file of the application, saved in one step.
void save_asset(WebKitWebView* view, PageDownloads& downloads, WebKitURISchemeRequest* request) {
    const std::string& origin = downloads.setup.app_origin;
    if (answered_before(downloads, request)) return;
    const std::string url = percent_decode_lossy(header(request, "X-Orvane-Url"));
    std::string name = percent_decode_lossy(header(request, "X-Orvane-Name"));
    if (name.empty()) name = url.substr(url.find_last_of('/') + 1);
    std::optional<std::vector<std::uint8_t>> bytes;
    if (is_app_page(url, origin) && downloads.setup.read_app_file) bytes = downloads.setup.read_app_file(url);
    std::string result;
    if (!bytes) {
        result = "the application has no such file";
        report_failure(view, safe_download_name(name), result);
        answer_kept(downloads, request, 404, result);
    } else {
        const bool saved = save_bytes(view, name, *bytes, result);
        answer_kept(downloads, request, saved ? 200 : 500, result);
    }
}

void set_pending(PageDownloads& downloads, WebKitURISchemeRequest* request) {
    const std::optional<std::uint64_t> count = whole_number(header(request, "X-Orvane-Count"));
    if (!count || *count > 1000000) return refuse(request, downloads.setup.app_origin, 400, "no valid count");
    downloads.page_pending = static_cast<std::int64_t>(*count);
    answer(request, downloads.setup.app_origin, 200, "");
    notify_if_settled(downloads);
}

void set_running(PageDownloads& downloads, WebKitURISchemeRequest* request) {
    const std::string flag = header(request, "X-Orvane-Running");
    if (flag != "0" && flag != "1") return refuse(request, downloads.setup.app_origin, 400, "no valid flag");
    downloads.page_running = flag == "1";
    answer(request, downloads.setup.app_origin, 200, "");
    notify_if_settled(downloads);
}

void on_request(WebKitURISchemeRequest* request, gpointer) {
    WebKitWebView* view = webkit_uri_scheme_request_get_web_view(request);
    PageDownloads* downloads = page_downloads_of(view);
    if (!downloads) {
        GError* error = g_error_new_literal(G_IO_ERROR, G_IO_ERROR_PERMISSION_DENIED, "refused");
        webkit_uri_scheme_request_finish_error(request, error);
        g_error_free(error);
        return;
    }
    const std::string& origin = downloads->setup.app_origin;
    const char* method = webkit_uri_scheme_request_get_http_method(request);
    if (method && g_strcmp0(method, "OPTIONS") == 0) return answer(request, origin, 204, "");
    if (g_strcmp0(method, "POST") != 0) return refuse(request, origin, 405, "not a POST");
    // The web process sets Origin; a frame of another origin (or a sandboxed one) cannot.
    const char* page = webkit_web_view_get_uri(view);
    if (header(request, "Origin") != origin || !is_app_page(page ? page : "", origin))
        return refuse(request, origin, 403, "not from a page of the application");
    if (header(request, "X-Orvane-Key") != downloads->setup.invoke_key)
        return refuse(request, origin, 403, "wrong invoke key");
    const std::string path = webkit_uri_scheme_request_get_path(request);
    if (path == "/expect") return expect_download(view, *downloads, request);
    if (path == "/wait") return wait_for_download(*downloads, request);
    if (path == "/asset") return save_asset(view, *downloads, request);
    if (path == "/pending") return set_pending(*downloads, request);
    if (path == "/running") return set_running(*downloads, request);
    refuse(request, origin, 404, "unknown request");
}

}  // namespace

void register_download_endpoint(WebKitWebContext* context) {
    if (g_object_get_data(G_OBJECT(context), "orvane-download-endpoint")) return;
    g_object_set_data(G_OBJECT(context), "orvane-download-endpoint", GINT_TO_POINTER(1));
    const std::string scheme(kDownloadScheme);
    webkit_web_context_register_uri_scheme(context, scheme.c_str(), on_request, nullptr, nullptr);
    WebKitSecurityManager* security = webkit_web_context_get_security_manager(context);
    webkit_security_manager_register_uri_scheme_as_secure(security, scheme.c_str());
    webkit_security_manager_register_uri_scheme_as_cors_enabled(security, scheme.c_str());
}

}  // namespace orvane::gtk
