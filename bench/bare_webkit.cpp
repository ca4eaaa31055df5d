// Peer for the start-up benchmark: the smallest WebKitGTK program that shows the same
// export, read from disk through a custom scheme, and reports when the page's scripts
// have run. Usage: bare-webkit <export-dir>
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <cstdio>
#include <string>

// Set once in main before the scheme is registered, then read by serve for each request.
static std::string g_root;

// Picks the type from the suffix alone, matching case, so a name ending in .HTML falls through to
// application/octet-stream.
static const char* mime_of(const std::string& path) {
    auto ends = [&](const char* s) { return g_str_has_suffix(path.c_str(), s); };
    if (ends(".html")) return "text/html";
    if (ends(".js") || ends(".mjs")) return "text/javascript";
    if (ends(".css")) return "text/css";
    if (ends(".woff2")) return "font/woff2";
    if (ends(".txt")) return "text/plain";
    return "application/octet-stream";
}

// Answers one scheme request with a file below g_root. Each path through it finishes the request
// once, either with a stream or with a not-found error.
static void serve(WebKitURISchemeRequest* request, gpointer) {
    std::string path = webkit_uri_scheme_request_get_path(request);
    // A directory URL gets its index page: /en/ becomes /en/index.html.
    if (path.empty() || path.back() == '/') path += "index.html";
    gchar* data = nullptr;
    gsize size = 0;
    const std::string file = g_root + path;
    if (!g_file_get_contents(file.c_str(), &data, &size, nullptr)) {
        GError* error = g_error_new(G_IO_ERROR, G_IO_ERROR_NOT_FOUND, "not found");
        webkit_uri_scheme_request_finish_error(request, error);
        g_error_free(error);
        return;
    }
    // The stream takes over data and calls g_free on it when destroyed, so serve must not free the
    // buffer itself.
    GInputStream* stream = g_memory_input_stream_new_from_data(data, static_cast<gssize>(size), g_free);
    webkit_uri_scheme_request_finish(request, stream, static_cast<gint64>(size), mime_of(path));
    // Drops only the local reference; WebKit holds its own for as long as it reads the stream.
    g_object_unref(stream);
}

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    g_root = argv[1];
    gtk_init(&argc, &argv);
    WebKitWebContext* context = webkit_web_context_new();
    webkit_web_context_register_uri_scheme(context, "bare", serve, nullptr, nullptr);
    webkit_security_manager_register_uri_scheme_as_secure(webkit_web_context_get_security_manager(context), "bare");

    WebKitUserContentManager* ucm = webkit_user_content_manager_new();
    // The script is injected at document start, before the page's own scripts, and returns at once
    // in subframes. It posts immediately if the root element already has data-ready set to true;
    // otherwise it waits for a single orvane:ready event, so a page load reports once in either
    // case.
    WebKitUserScript* script = webkit_user_script_new(
        "(function(){if(window.top!==window)return;var r=function(){window.webkit.messageHandlers.probe.postMessage(String(location.href));};"
        "if(document.documentElement&&document.documentElement.dataset.ready==='true')r();"
        "else window.addEventListener('orvane:ready',r,{once:true});})();",
        WEBKIT_USER_CONTENT_INJECT_ALL_FRAMES, WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
    webkit_user_content_manager_add_script(ucm, script);
    // Connected before the handler is registered, so no message can arrive without a listener.
    g_signal_connect(ucm, "script-message-received::probe", G_CALLBACK(+[](WebKitUserContentManager*, WebKitJavascriptResult*, gpointer) {
        std::printf("page-ready\n");
        // Stdout is block-buffered when piped, so without the flush a process timing the start
        // would see the line late.
        std::fflush(stdout);
    }), nullptr);
    webkit_user_content_manager_register_script_message_handler(ucm, "probe");

    GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_default_size(GTK_WINDOW(window), 1280, 800);
    // Both properties can only be set at construction, which is why the view is built with
    // g_object_new.
    auto* view = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", context, "user-content-manager", ucm, nullptr));
    gtk_container_add(GTK_CONTAINER(window), GTK_WIDGET(view));
    g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), nullptr);
    // serve receives the path /index.html for this address and appends it to g_root.
    webkit_web_view_load_uri(view, "bare://localhost/index.html");
    gtk_widget_show_all(window);
    gtk_main();
    return 0;
}
