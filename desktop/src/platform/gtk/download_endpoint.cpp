// The download endpoint. A page saves a file in two requests: "expect" names the
// object URL it is about to download, the web view then downloads it straight into
// the download folder (no byte passes through JavaScript or this process), and
// "wait" is answered with the saved name once the file is complete, or with the
// reason it could not be saved. Every request must come from a top-level page of
// the application (its Origin header, the view's page) with the launch's invoke key.
#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/gtk/download_support.h"
#include "platform/gtk/page_downloads.h"
#include "shell/assets/url_path.h"
#include "shell/downloads/download_script.h"

namespace orvane::gtk {
namespace {

// The page hands over one file at a time; a few more cover a page being replaced.
constexpr std::size_t kMaxExpectedPerView = 8;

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
                                "X-Orvane-Key, X-Orvane-Name, X-Orvane-Size, X-Orvane-Url, X-Orvane-Count");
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

void answer_outcome(WebKitURISchemeRequest* request, const std::string& origin, const ExpectedDownload& download) {
    const bool saved = download.state == ExpectedDownload::State::Saved;
    answer(request, origin, saved ? 200 : 500, download.result);
}

// "expect": the web view downloads the page's object URL `url`, a file of
// X-Orvane-Size bytes to be named X-Orvane-Name. A folder that cannot take files is
// reported now, before anything is downloaded.
void expect_download(WebKitWebView* view, PageDownloads& downloads, WebKitURISchemeRequest* request) {
    const std::string& origin = downloads.setup.app_origin;
    const std::string url = percent_decode_lossy(header(request, "X-Orvane-Url"));
    const std::string name = safe_download_name(percent_decode_lossy(header(request, "X-Orvane-Name")));
    const std::optional<std::uint64_t> size = whole_number(header(request, "X-Orvane-Size"));
    if (!is_page_blob(url, origin) || !size) return refuse(request, origin, 400, "not an object URL of the page");
    if (downloads.expected.size() >= kMaxExpectedPerView) return refuse(request, origin, 429, "too many downloads at once");
    // Asked again (the page's first request was cancelled on its way back): one download.
    if (downloads.expected.count(url)) return answer(request, origin, 200, "");
    std::string error;
    if (!DownloadFile::open(targets().folder(), error)) {
        report_failure(view, name, error);
        return answer(request, origin, 500, error);
    }
    ExpectedDownload& expected = downloads.expected[url];
    expected.name = name;
    expected.size = *size;
    // The shell starts the download itself: a link clicked in the page is a
    // navigation, which the page's next navigation would cancel.
    WebKitDownload* download = webkit_web_view_download_uri(view, url.c_str());
    if (download) g_object_unref(download);
    answer(request, origin, 200, "");
}

// "wait": answered once the download of `url` is saved or has failed.
void wait_for_download(PageDownloads& downloads, WebKitURISchemeRequest* request) {
    const std::string& origin = downloads.setup.app_origin;
    auto found = downloads.expected.find(percent_decode_lossy(header(request, "X-Orvane-Url")));
    if (found == downloads.expected.end()) return refuse(request, origin, 404, "no such download");
    ExpectedDownload& download = found->second;
    // Asked again: the earlier request was cancelled in the page, only the new one is answered.
    if (download.waiter) g_object_unref(download.waiter);
    download.waiter = nullptr;
    if (download.state == ExpectedDownload::State::Saved || download.state == ExpectedDownload::State::Failed) {
        answer_outcome(request, origin, download);
        downloads.expected.erase(found);
        return;
    }
    download.waiter = WEBKIT_URI_SCHEME_REQUEST(g_object_ref(request));
}

// The outcome of an expected download goes to the page's open wait, or is kept
// until it asks. A failure has been reported already.
void settle_expected(WebKitWebView* view, const std::string& url, bool saved, const std::string& result) {
    PageDownloads* downloads = page_downloads_of(view);
    if (!downloads) return;
    auto found = downloads->expected.find(url);
    if (found == downloads->expected.end()) return;
    ExpectedDownload& expected = found->second;
    expected.state = saved ? ExpectedDownload::State::Saved : ExpectedDownload::State::Failed;
    expected.result = result;
    if (expected.waiter) {
        answer_outcome(expected.waiter, downloads->setup.app_origin, expected);
        g_object_unref(expected.waiter);
        downloads->expected.erase(found);
    }
    notify_if_settled(*downloads);
}

// The web view weakly: a download may end after its view is gone.
struct WeakView {
    GWeakRef ref;
    explicit WeakView(WebKitWebView* view) { g_weak_ref_init(&ref, view); }
    ~WeakView() { g_weak_ref_clear(&ref); }
};

// Every download of the context: the ones a page expects are followed here under the
// page's name (the web view would drop a leading dot); the web view's other downloads
// are left to their own handling.
void on_download_started(WebKitWebContext*, WebKitDownload* download, gpointer) {
    WebKitWebView* view = webkit_download_get_web_view(download);
    PageDownloads* downloads = page_downloads_of(view);
    WebKitURIRequest* request = webkit_download_get_request(download);
    const char* uri = request ? webkit_uri_request_get_uri(request) : nullptr;
    if (!downloads || !uri) return;
    auto found = downloads->expected.find(uri);
    if (found == downloads->expected.end() || found->second.state != ExpectedDownload::State::Expected) return;
    found->second.state = ExpectedDownload::State::Running;
    auto weak = std::make_shared<WeakView>(view);
    follow_download(download, found->second.name, [weak, url = std::string(uri)](bool saved, const std::string& result) {
        auto* live = static_cast<WebKitWebView*>(g_weak_ref_get(&weak->ref));
        settle_expected(live, url, saved, result);
        if (live) g_object_unref(live);
    });
}

// A file of the application, saved in one step.
void save_asset(WebKitWebView* view, PageDownloads& downloads, WebKitURISchemeRequest* request) {
    const std::string& origin = downloads.setup.app_origin;
    const std::string url = percent_decode_lossy(header(request, "X-Orvane-Url"));
    std::string name = percent_decode_lossy(header(request, "X-Orvane-Name"));
    if (name.empty()) name = url.substr(url.find_last_of('/') + 1);
    std::optional<std::vector<std::uint8_t>> bytes;
    if (is_app_page(url, origin) && downloads.setup.read_app_file) bytes = downloads.setup.read_app_file(url);
    std::string result;
    if (!bytes) {
        result = "the application has no such file";
        report_failure(view, safe_download_name(name), result);
        answer(request, origin, 404, result);
    } else {
        answer(request, origin, save_bytes(view, name, *bytes, result) ? 200 : 500, result);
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
    g_signal_connect(context, "download-started", G_CALLBACK(on_download_started), nullptr);
}

}  // namespace orvane::gtk
