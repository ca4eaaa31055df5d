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
    BodyReader(GInputStream* stream, std::size_t limit, std::function<void(BodyRead)> done)
        : stream_(stream), limit_(limit), done_(std::move(done)) {}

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
        if (size == 0) {
            g_bytes_unref(chunk);
            out.bytes = std::move(self->bytes_);
            self->finish(std::move(out));
            return;
        }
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

class GtkSchemeRequest : public SchemeRequest {
public:
    explicit GtkSchemeRequest(WebKitURISchemeRequest* request) : request_(WEBKIT_URI_SCHEME_REQUEST(g_object_ref(request))) {
        webview_ = webkit_uri_scheme_request_get_web_view(request);
        if (webview_) {
            g_object_add_weak_pointer(G_OBJECT(webview_), reinterpret_cast<gpointer*>(&webview_));
            if (const auto* label = static_cast<const char*>(g_object_get_data(G_OBJECT(webview_), kLabelKey)))
                label_ = label;
        }
    }
    ~GtkSchemeRequest() override {
        if (webview_) g_object_remove_weak_pointer(G_OBJECT(webview_), reinterpret_cast<gpointer*>(&webview_));
        g_object_unref(request_);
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
    void read_body(std::size_t limit, std::function<void(BodyRead)> done) override {
        GInputStream* stream = webkit_uri_scheme_request_get_http_body(request_);
        if (!stream) {
            done(BodyRead{});
            return;
        }
        (new BodyReader(stream, limit, std::move(done)))->next();
    }
    std::string webview_label() const override { return label_; }
    bool abandoned() const override { return webview_ == nullptr; }

    void respond(HttpResponse response, std::function<void()> delivered) override {
        struct Body {
            std::vector<std::uint8_t> bytes;
            std::function<void()> delivered;
        };
        auto* body = new Body{std::move(response.body), std::move(delivered)};
        GBytes* bytes = g_bytes_new_with_free_func(body->bytes.data(), body->bytes.size(), [](gpointer p) {
            std::unique_ptr<Body> body(static_cast<Body*>(p));
            if (body->delivered) body->delivered();
        }, body);
        GInputStream* stream = g_memory_input_stream_new_from_bytes(bytes);
        WebKitURISchemeResponse* r = webkit_uri_scheme_response_new(stream, static_cast<gint64>(g_bytes_get_size(bytes)));
        webkit_uri_scheme_response_set_status(r, static_cast<guint>(response.status), nullptr);
        webkit_uri_scheme_response_set_content_type(r, response.content_type.c_str());
        SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
        for (const auto& [name, value] : response.headers) soup_message_headers_append(headers, name.c_str(), value.c_str());
        webkit_uri_scheme_response_set_http_headers(r, headers);  // takes the headers
        webkit_uri_scheme_request_finish_with_response(request_, r);
        g_object_unref(r);
        g_object_unref(stream);
        g_bytes_unref(bytes);
    }

private:
    WebKitURISchemeRequest* request_;
    WebKitWebView* webview_ = nullptr;
    std::string label_;
};

}  // namespace

std::shared_ptr<SchemeRequest> make_scheme_request(WebKitURISchemeRequest* request) {
    return std::make_shared<GtkSchemeRequest>(request);
}

}  // namespace orvane::platform
