/*
 * Adapts a WebKit scheme request to the shell's SchemeRequest: reading its body, answering it, and
 * noticing when it is dropped. Bodies arrive in chunks through a self-deleting reader that ends in
 * one callback. Answers lend their bytes to WebKit, and their release starts a round trip to the
 * page's process before delivery is reported. A toggle reference held for the adapter's lifetime
 * reveals a request dropped before it was answered; callbacks for that and for delivery are posted
 * to the main loop, not run inside WebKit's release calls.
 */
#include "platform/gtk/scheme_request.h"

#include <algorithm>

#include "platform/gtk/gtk_command_host.h"

namespace orvane::platform {
namespace {

constexpr const char* kLabelKey = kWebviewLabelKey;

// Streams a request body with asynchronous reads, so the main loop keeps running
// while it arrives; deletes itself once it has called `done`.
class BodyReader {
public:
    // Takes over the caller's reference on `stream`; finish() releases it.
    BodyReader(GInputStream* stream, std::size_t limit, std::function<void(BodyRead)> done)
        : stream_(stream), limit_(limit), done_(std::move(done)) {}

    // One read is pending at a time, and each chunk that fits starts the next. The pending read
    // holds a bare pointer to this object, so only finish() may delete it.
    void next() {
        g_input_stream_read_bytes_async(stream_, kChunk, G_PRIORITY_DEFAULT, nullptr, &BodyReader::on_read, this);
    }

private:
    static constexpr gsize kChunk = 256 * 1024;

    static void on_read(GObject* source, GAsyncResult* result, gpointer data) {
        auto* self = static_cast<BodyReader*>(data);
        GError* error = nullptr;
        GBytes* chunk = g_input_stream_read_bytes_finish(G_INPUT_STREAM(source), result, &error);
        BodyRead out;
        if (!chunk) {
            out.outcome = BodyRead::Outcome::Failed;
            out.error = error ? error->message : "the request body could not be read";
            g_clear_error(&error);
            self->finish(std::move(out));
            return;
        }
        gsize size = 0;
        const auto* bytes = static_cast<const std::uint8_t*>(g_bytes_get_data(chunk, &size));
        // An empty chunk marks the end of the stream, and the bytes gathered so far are the whole
        // body.
        if (size == 0) {
            g_bytes_unref(chunk);
            out.bytes = std::move(self->bytes_);
            self->finish(std::move(out));
            return;
        }
        // Compares with the room left instead of adding sizes, so nothing can overflow. With a
        // limit of 10 and 8 bytes held, a chunk of 2 fits and one of 3 is too large. The min keeps
        // the subtraction from going below zero.
        if (size > self->limit_ - std::min(self->limit_, self->bytes_.size())) {
            g_bytes_unref(chunk);
            out.outcome = BodyRead::Outcome::TooLarge;
            self->finish(std::move(out));
            return;
        }
        self->bytes_.insert(self->bytes_.end(), bytes, bytes + size);
        g_bytes_unref(chunk);
        self->next();
    }

    // `done` is moved out first because the object is deleted before the call. Callers must return
    // at once and touch no member afterwards.
    void finish(BodyRead out) {
        g_object_unref(stream_);
        auto done = std::move(done_);
        delete this;
        done(std::move(out));
    }

    GInputStream* stream_;
    std::size_t limit_;
    std::function<void(BodyRead)> done_;
    std::vector<std::uint8_t> bytes_;
};

// Runs a heap-held task once from the main loop and deletes it.
void post_task(gint priority, std::function<void()> task) {
    // The task is deleted by the source's destroy notify, so it is freed even if the source is
    // removed before it runs.
    g_idle_add_full(priority, [](gpointer data) -> gboolean {
        (*static_cast<std::function<void()>*>(data))();
        return G_SOURCE_REMOVE;
    }, new std::function<void()>(std::move(task)), [](gpointer data) { delete static_cast<std::function<void()>*>(data); });
}

// An answer's body, handed to the web view without a copy. When the web view frees it,
// it has read all of it and queued it for the page's web process; the answer counts as
// delivered only once a round trip to that process, ordered after the data, has come
// back: until then the data may still sit in this process's queue to the page.
struct AnswerBody {
    std::vector<std::uint8_t> bytes;
    std::function<void()> delivered;
    GWeakRef webview;

    // Runs when the last reference on the GBytes goes, on whatever thread drops it; adding an idle
    // source is allowed from any thread. The shared pointer is there because std::function needs a
    // copyable capture, and its deleter clears the weak reference before freeing the body. Without
    // a `delivered` callback the body is freed right here.
    static void released(gpointer data) {
        std::shared_ptr<AnswerBody> body(static_cast<AnswerBody*>(data), [](AnswerBody* b) {
            g_weak_ref_clear(&b->webview);
            delete b;
        });
        if (!body->delivered) return;
        post_task(G_PRIORITY_DEFAULT_IDLE, [body] { body->ping(); });
    }

    // With the view gone there is no page to ask, so `delivered` runs straight away. Otherwise the
    // strong reference from g_weak_ref_get keeps the view alive until the query has been started.
    void ping() {
        auto* view = static_cast<WebKitWebView*>(g_weak_ref_get(&webview));
        if (!view) {
            delivered();
            return;
        }
        // Moved to the heap because this body is freed once the idle task ends, which is before
        // the reply comes.
        auto* task = new std::function<void()>(std::move(delivered));
        webkit_web_view_can_execute_editing_command(view, WEBKIT_EDITING_COMMAND_COPY, nullptr,
            [](GObject* source, GAsyncResult* result, gpointer data) {
                std::unique_ptr<std::function<void()>> task(static_cast<std::function<void()>*>(data));
                // The answer itself is ignored: the callback runs whether the query succeeded or
                // failed.
                webkit_web_view_can_execute_editing_command_finish(WEBKIT_WEB_VIEW(source), result, nullptr);
                (*task)();
            }, task);
        g_object_unref(view);
    }
};

class GtkSchemeRequest : public SchemeRequest {
public:
    explicit GtkSchemeRequest(WebKitURISchemeRequest* request) : request_(request) {
        // A toggle reference tells when the web view lets go of the request: before our
        // answer, that means it stopped the request (the page went away or was closed).
        g_object_add_toggle_ref(G_OBJECT(request_), &GtkSchemeRequest::on_toggle, this);
        webview_ = webkit_uri_scheme_request_get_web_view(request);
        if (webview_) {
            // Sets webview_ to null when the view is destroyed; abandoned() and the destructor
            // rely on that. The label is copied because it has to outlast the view.
            g_object_add_weak_pointer(G_OBJECT(webview_), reinterpret_cast<gpointer*>(&webview_));
            if (const auto* label = static_cast<const char*>(g_object_get_data(G_OBJECT(webview_), kLabelKey)))
                label_ = label;
        }
    }
    ~GtkSchemeRequest() override {
        if (webview_) g_object_remove_weak_pointer(G_OBJECT(webview_), reinterpret_cast<gpointer*>(&webview_));
        // Releases the strong reference taken in the constructor. The function and data must be
        // the same pair as there, or GObject will not find it.
        g_object_remove_toggle_ref(G_OBJECT(request_), &GtkSchemeRequest::on_toggle, this);
    }

    std::string url() const override { return webkit_uri_scheme_request_get_uri(request_); }
    std::string method() const override {
        const char* m = webkit_uri_scheme_request_get_http_method(request_);
        return m ? m : "GET";
    }
    HeaderList headers() const override {
        HeaderList out;
        SoupMessageHeaders* h = webkit_uri_scheme_request_get_http_headers(request_);
        if (!h) return out;
        SoupMessageHeadersIter iter;
        soup_message_headers_iter_init(&iter, h);
        const char *name, *value;
        while (soup_message_headers_iter_next(&iter, &name, &value)) out.emplace_back(name, value);
        return out;
    }
    // Without a body, `done` runs before this call returns; with one, it runs later from the main
    // loop. Callers must cope with both.
    void read_body(std::size_t limit, std::function<void(BodyRead)> done) override {
        GInputStream* stream = webkit_uri_scheme_request_get_http_body(request_);
        if (!stream) {
            done(BodyRead{});
            return;
        }
        (new BodyReader(stream, limit, std::move(done)))->next();
    }
    std::string webview_label() const override { return label_; }
    bool abandoned() const override { return stopped_ || webview_ == nullptr; }
    // Set this before the request can stop: on_toggle acts on the first stop only, so a callback
    // stored later is not called. abandoned() still tells.
    void on_stopped(std::function<void()> stopped) override { stopped_callback_ = std::move(stopped); }

    void respond(HttpResponse response, std::function<void()> delivered) override {
        // Must come before the request is finished: WebKit then drops its reference, and on_toggle
        // would otherwise take that for a stop.
        answered_ = true;
        auto* body = new AnswerBody{std::move(response.body), std::move(delivered), {}};
        g_weak_ref_init(&body->webview, webview_);
        // The GBytes points into the vector of the heap-held body, so the vector must not change
        // until released() runs.
        GBytes* bytes = g_bytes_new_with_free_func(body->bytes.data(), body->bytes.size(), &AnswerBody::released, body);
        GInputStream* stream = g_memory_input_stream_new_from_bytes(bytes);
        WebKitURISchemeResponse* r = webkit_uri_scheme_response_new(stream, static_cast<gint64>(g_bytes_get_size(bytes)));
        webkit_uri_scheme_response_set_status(r, static_cast<guint>(response.status), nullptr);
        webkit_uri_scheme_response_set_content_type(r, response.content_type.c_str());
        SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
        for (const auto& [name, value] : response.headers) soup_message_headers_append(headers, name.c_str(), value.c_str());
        webkit_uri_scheme_response_set_http_headers(r, headers);  // takes the headers
        webkit_uri_scheme_request_finish_with_response(request_, r);
        // The response, stream and bytes keep each other alive from here on; dropping the local
        // references lets released() run once WebKit is done with them.
        g_object_unref(r);
        g_object_unref(stream);
        g_bytes_unref(bytes);
    }

private:
    // `is_last_ref` is true when only our toggle reference is left, meaning WebKit has let go. The
    // flags limit this to one stop, and to none after an answer.
    static void on_toggle(gpointer data, GObject*, gboolean is_last_ref) {
        auto* self = static_cast<GtkSchemeRequest*>(data);
        if (!is_last_ref || self->answered_ || self->stopped_) return;
        self->stopped_ = true;
        // Not from inside the web view's unref: forgetting the request may destroy it.
        if (self->stopped_callback_) post_task(G_PRIORITY_DEFAULT, std::move(self->stopped_callback_));
    }

    WebKitURISchemeRequest* request_;
    WebKitWebView* webview_ = nullptr;
    std::string label_;
    bool answered_ = false;
    bool stopped_ = false;
    std::function<void()> stopped_callback_;
};

}  // namespace

std::shared_ptr<SchemeRequest> make_scheme_request(WebKitURISchemeRequest* request) {
    return std::make_shared<GtkSchemeRequest>(request);
}

}  // namespace orvane::platform
