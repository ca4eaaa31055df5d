/*
 * Serves pasted files to a view's page over a custom URI scheme, each address good for one fetch.
 * An offer is stored in a table attached to the view under a random token; the scheme handler
 * looks the token up, removes it, opens the file or the held bytes and answers with a stream that
 * counts what is read. Streams of one paste share a budget, whose atomic total decides when reads
 * start to fail. Reads run off the main thread, so the report of an overrun is posted back to the
 * main loop.
 */
#include "platform/gtk/paste_scheme.h"

#include <cstdio>
#include <map>

namespace orvane::gtk {
namespace {

constexpr char kOffersKey[] = "orvane-paste-offers";

// Hangs on the web view as object data and is deleted with it, which also releases the bytes of
// offers nobody fetched.
struct Offers {
    std::string app_origin;
    std::map<std::string, PasteOffer> by_token;
    ~Offers() {
        for (auto& [token, offer] : by_token)
            if (offer.bytes) g_bytes_unref(offer.bytes);
    }
};

// A stream that counts what passes through it against the paste's budget and fails
// once the budget is spent. Reads happen on the web view's reader thread.
struct CountedStream {
    // Must stay the first member: GObject treats a pointer to this struct as a pointer to its
    // parent.
    GInputStream parent;
    GInputStream* base;
    // Held by pointer because GObject allocates the instance as zeroed memory and runs no C++
    // constructors or destructors on it; counted_finalize deletes both.
    std::shared_ptr<PasteBudget>* budget;
    std::string* name;
};
struct CountedStreamClass {
    GInputStreamClass parent_class;
};

G_DEFINE_TYPE(CountedStream, counted_stream, G_TYPE_INPUT_STREAM)

struct OverReport {
    std::shared_ptr<PasteBudget> budget;
    std::string name;
};

// Adds each read to the shared total before deciding whether to pass it on. With a cap of 100 and
// 90 used, a read of 10 passes; a further read of 1 sees 100 before it, fails and reports; later
// reads see 101 or more and fail without reporting. Because fetch_add is atomic, just one read can
// cross the cap, even with several streams running.
gssize counted_read(GInputStream* stream, void* buffer, gsize count, GCancellable* cancellable, GError** error) {
    auto* self = reinterpret_cast<CountedStream*>(stream);
    const gssize got = g_input_stream_read(self->base, buffer, count, cancellable, error);
    // End of stream (0) and errors (negative, with `error` set by the base) pass through
    // uncounted.
    if (got <= 0) return got;
    PasteBudget& budget = **self->budget;
    const std::uint64_t before = budget.used.fetch_add(static_cast<std::uint64_t>(got));
    if (before + static_cast<std::uint64_t>(got) <= budget.cap) return got;
    // The first stream over the cap reports it, on the main thread.
    if (before <= budget.cap) {
        // Copies the shared pointer and the name, since the stream may be gone by the time the
        // idle callback runs.
        auto* report = new OverReport{*self->budget, *self->name};
        g_idle_add(+[](gpointer p) -> gboolean {
            std::unique_ptr<OverReport> r(static_cast<OverReport*>(p));
            if (r->budget->over) r->budget->over(r->name);
            return G_SOURCE_REMOVE;
        }, report);
    }
    g_set_error_literal(error, G_IO_ERROR, G_IO_ERROR_MESSAGE_TOO_LARGE, "the paste is over its size limit");
    return -1;
}

gboolean counted_close(GInputStream* stream, GCancellable* cancellable, GError** error) {
    return g_input_stream_close(reinterpret_cast<CountedStream*>(stream)->base, cancellable, error);
}

// GInputStream closes itself in dispose, which comes before finalize, so `base` is still there for
// counted_close.
void counted_finalize(GObject* object) {
    auto* self = reinterpret_cast<CountedStream*>(object);
    g_clear_object(&self->base);
    delete self->budget;
    delete self->name;
    G_OBJECT_CLASS(counted_stream_parent_class)->finalize(object);
}

void counted_stream_class_init(CountedStreamClass* klass) {
    G_OBJECT_CLASS(klass)->finalize = counted_finalize;
    G_INPUT_STREAM_CLASS(klass)->read_fn = counted_read;
    G_INPUT_STREAM_CLASS(klass)->close_fn = counted_close;
}

void counted_stream_init(CountedStream*) {}

GInputStream* new_counted_stream(GInputStream* base, std::shared_ptr<PasteBudget> budget, const std::string& name) {
    auto* self = static_cast<CountedStream*>(g_object_new(counted_stream_get_type(), nullptr));
    self->base = base;  // takes it
    self->budget = new std::shared_ptr<PasteBudget>(std::move(budget));
    self->name = new std::string(name);
    return G_INPUT_STREAM(self);
}

void fail(WebKitURISchemeRequest* request, const char* why) {
    GError* error = g_error_new_literal(G_IO_ERROR, G_IO_ERROR_NOT_FOUND, why);
    webkit_uri_scheme_request_finish_error(request, error);
    g_error_free(error);
}

// Answers one fetch. An unknown token, a used one and a page outside the application's origin get
// the same error.
void on_request(WebKitURISchemeRequest* request, gpointer) {
    WebKitWebView* view = webkit_uri_scheme_request_get_web_view(request);
    auto* offers = view ? static_cast<Offers*>(g_object_get_data(G_OBJECT(view), kOffersKey)) : nullptr;
    const char* page = view ? webkit_web_view_get_uri(view) : nullptr;
    const std::string page_url = page ? page : "";
    if (!offers || !page_url.starts_with(offers->app_origin + "/")) return fail(request, "not offered");
    const std::string path = webkit_uri_scheme_request_get_path(request);
    const auto found = offers->by_token.find(path.empty() ? path : path.substr(1));
    if (found == offers->by_token.end()) return fail(request, "not offered");
    // The move hands the reference on `bytes` to the local offer; PasteOffer has no destructor, so
    // erasing the entry does not release it. The entry goes before the file is opened, so a failed
    // open uses up the address too.
    PasteOffer offer = std::move(found->second);
    offers->by_token.erase(found);  // one fetch each

    GInputStream* base = nullptr;
    // -1 tells the web view that the length is unknown, which is how files are sent: their
    // reported size may differ from what a read returns.
    gint64 length = -1;
    if (offer.bytes) {
        length = static_cast<gint64>(g_bytes_get_size(offer.bytes));
        base = g_memory_input_stream_new_from_bytes(offer.bytes);
        // The memory stream holds its own reference, so the offer's can go.
        g_bytes_unref(offer.bytes);
    } else {
        GFile* file = g_file_new_for_path(offer.path.c_str());
        base = G_INPUT_STREAM(g_file_read(file, nullptr, nullptr));
        g_object_unref(file);
        if (!base) {
            if (offer.budget && offer.budget->unreadable) offer.budget->unreadable(offer.name);
            return fail(request, "cannot be read");
        }
    }
    GInputStream* stream = new_counted_stream(base, offer.budget, offer.name);
    WebKitURISchemeResponse* response = webkit_uri_scheme_response_new(stream, length);
    webkit_uri_scheme_response_set_content_type(response, offer.mime_type.c_str());
    SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
    soup_message_headers_append(headers, "Content-Type", offer.mime_type.c_str());
    // The page's origin differs from this scheme's, so its script could not read the answer
    // without this header.
    soup_message_headers_append(headers, "Access-Control-Allow-Origin", offers->app_origin.c_str());
    soup_message_headers_append(headers, "Cache-Control", "no-store");
    webkit_uri_scheme_response_set_http_headers(response, headers);  // takes the headers
    webkit_uri_scheme_request_finish_with_response(request, response);
    g_object_unref(response);
    g_object_unref(stream);
}

}  // namespace

void register_paste_scheme(WebKitWebContext* context) {
    // The mark on the context makes repeated calls harmless; offer_pasted_file calls this for
    // every file.
    if (g_object_get_data(G_OBJECT(context), "orvane-paste-scheme")) return;
    g_object_set_data(G_OBJECT(context), "orvane-paste-scheme", GINT_TO_POINTER(1));
    webkit_web_context_register_uri_scheme(context, kPasteScheme, on_request, nullptr, nullptr);
    WebKitSecurityManager* security = webkit_web_context_get_security_manager(context);
    webkit_security_manager_register_uri_scheme_as_secure(security, kPasteScheme);
    webkit_security_manager_register_uri_scheme_as_cors_enabled(security, kPasteScheme);
}

GInputStream* counted_paste_stream(GInputStream* base, std::shared_ptr<PasteBudget> budget, const std::string& name) {
    return new_counted_stream(base, std::move(budget), name);
}

std::string offer_pasted_file(WebKitWebView* view, const std::string& app_origin, PasteOffer offer) {
    register_paste_scheme(webkit_web_view_get_context(view));
    auto* offers = static_cast<Offers*>(g_object_get_data(G_OBJECT(view), kOffersKey));
    // The first offer creates the view's table and sets its origin; later offers only add tokens.
    if (!offers) {
        offers = new Offers{app_origin, {}};
        g_object_set_data_full(G_OBJECT(view), kOffersKey, offers, [](gpointer p) { delete static_cast<Offers*>(p); });
    }
    char* token = g_uuid_string_random();
    const std::string url = std::string(kPasteScheme) + "://localhost/" + token;
    offers->by_token.emplace(token, std::move(offer));
    g_free(token);
    return url;
}

}  // namespace orvane::gtk
