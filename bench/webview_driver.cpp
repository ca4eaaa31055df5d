// The engine benchmarks' WebKitGTK side: one GTK window holding one WebKitGTK web
// view (the shell's kind of view, drawn without hardware acceleration as the shell
// draws its window; BENCH_WEBKIT_ACCELERATION=1 keeps the library's default), loading the
// bench page given on the command line. The page fetches its work from the bench
// server and posts results back there; it ends this program by posting "quit" to the
// "bench" script-message handler. Console lines go to stdout.
// Usage: orvane-bench-webview <url>
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

static void on_message(WebKitUserContentManager*, WebKitJavascriptResult* result, gpointer) {
    JSCValue* value = webkit_javascript_result_get_js_value(result);
    gchar* text = jsc_value_to_string(value);
    const bool quit = text && std::strcmp(text, "quit") == 0;
    g_free(text);
    if (quit) gtk_main_quit();
}

static void on_crash(WebKitWebView*, WebKitWebProcessTerminationReason, gpointer) {
    std::fprintf(stderr, "orvane-bench-webview: the web process ended\n");
    gtk_main_quit();
}

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: orvane-bench-webview <url>\n");
        return 2;
    }
    gtk_init(&argc, &argv);
    WebKitUserContentManager* ucm = webkit_user_content_manager_new();
    g_signal_connect(ucm, "script-message-received::bench", G_CALLBACK(on_message), nullptr);
    webkit_user_content_manager_register_script_message_handler(ucm, "bench");

    GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_default_size(GTK_WINDOW(window), 1280, 800);
    auto* view = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "user-content-manager", ucm, nullptr));
    WebKitSettings* settings = webkit_web_view_get_settings(view);
    webkit_settings_set_enable_write_console_messages_to_stdout(settings, TRUE);
    // The shell's setting: with the library's default, a machine without a GPU draws
    // the page and its canvases (the compression helpers' included) in software GL.
    const char* accelerated = std::getenv("BENCH_WEBKIT_ACCELERATION");
    if (!accelerated || std::strcmp(accelerated, "1") != 0)
        webkit_settings_set_hardware_acceleration_policy(settings, WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
    g_signal_connect(view, "web-process-terminated", G_CALLBACK(on_crash), nullptr);
    gtk_container_add(GTK_CONTAINER(window), GTK_WIDGET(view));
    g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), nullptr);
    webkit_web_view_load_uri(view, argv[1]);
    gtk_widget_show_all(window);
    gtk_main();
    return 0;
}
