#include "platform/gtk/clipboard_paste.h"

#include <cstdio>
#include <memory>

#include "shell/app/paste.h"

namespace orvane::gtk {
namespace {

// One Ctrl+V on its way through the clipboard's asynchronous requests.
struct Paste {
    GWeakRef view;
    std::string app_origin;
    ~Paste() { g_weak_ref_clear(&view); }
};

struct Refusal {
    std::string name;
    std::string reason;
};

// Reads one local file the clipboard names, with the checks of the file chooser: a
// local path, a regular file (links followed) that can be read.
bool read_local_file(const std::string& uri, std::uint64_t budget, PastedFile& out, Refusal& refusal) {
    GFile* file = g_file_new_for_uri(uri.c_str());
    char* basename = g_file_get_basename(file);
    out.name = basename ? basename : "file";
    refusal.name = out.name;
    g_free(basename);
    bool ok = false;
    GFileInfo* info = g_file_is_native(file)
        ? g_file_query_info(file, "standard::type,standard::size,access::can-read", G_FILE_QUERY_INFO_NONE, nullptr, nullptr)
        : nullptr;
    char* contents = nullptr;
    gsize length = 0;
    if (!info || g_file_info_get_file_type(info) != G_FILE_TYPE_REGULAR) {
        refusal.reason = "it is not a file on this computer";
    } else if (!g_file_info_get_attribute_boolean(info, G_FILE_ATTRIBUTE_ACCESS_CAN_READ)) {
        refusal.reason = "it cannot be read";
    } else if (static_cast<std::uint64_t>(g_file_info_get_size(info)) > budget) {
        refusal.reason = "a paste may hold at most " + std::to_string(kMaxPasteBytes >> 20) + " MiB";
    } else if (!g_file_load_contents(file, nullptr, &contents, &length, nullptr, nullptr) || length > budget) {
        refusal.reason = "it cannot be read";
    } else {
        out.bytes.assign(contents, contents + length);
        char* type = g_content_type_guess(out.name.c_str(), out.bytes.data(), out.bytes.size(), nullptr);
        char* mime = type ? g_content_type_get_mime_type(type) : nullptr;
        out.mime_type = mime ? mime : "application/octet-stream";
        g_free(mime);
        g_free(type);
        ok = true;
    }
    g_free(contents);
    if (info) g_object_unref(info);
    g_object_unref(file);
    return ok;
}

void report_refusals(WebKitWebView* view, const std::vector<Refusal>& refusals) {
    if (refusals.empty()) return;
    std::string text;
    for (const Refusal& r : refusals) {
        std::fprintf(stderr, "orvane: \"%s\" was not pasted: %s\n", r.name.c_str(), r.reason.c_str());
        text += "\u201c" + r.name + "\u201d: " + r.reason + "\n";
    }
    std::fflush(stderr);
    GtkWidget* top = gtk_widget_get_toplevel(GTK_WIDGET(view));
    GtkWidget* dialog = gtk_message_dialog_new(GTK_IS_WINDOW(top) ? GTK_WINDOW(top) : nullptr, GTK_DIALOG_MODAL,
                                               GTK_MESSAGE_WARNING, GTK_BUTTONS_OK, "Not pasted");
    gtk_message_dialog_format_secondary_text(GTK_MESSAGE_DIALOG(dialog), "%s", text.c_str());
    g_signal_connect(dialog, "response", G_CALLBACK(gtk_widget_destroy), nullptr);
    gtk_widget_show(dialog);
}

// What one paste collects off the main thread: the clipboard's content in, the page's
// script and the refusals out.
struct PasteJob {
    std::unique_ptr<Paste> paste;
    std::string target;
    std::string content;
    std::string script;  // empty: no file to hand over
    std::vector<Refusal> refusals;

    // Worker thread: reads the files (or takes the image) and writes the script.
    void collect() {
        std::vector<PastedFile> files;
        const std::string too_large = "a paste may hold at most " + std::to_string(kMaxPasteBytes >> 20) + " MiB";
        if (target == kPngImage) {
            if (content.size() <= kMaxPasteBytes)
                files.push_back({"image.png", std::string(kPngImage), {content.begin(), content.end()}});
            else refusals.push_back({"image.png", too_large});
        } else {
            std::uint64_t budget = kMaxPasteBytes;
            for (const std::string& uri : pasted_file_uris(target, content)) {
                PastedFile file;
                Refusal refusal;
                if (!read_local_file(uri, budget, file, refusal)) {
                    refusals.push_back(std::move(refusal));
                    continue;
                }
                budget -= file.bytes.size();
                files.push_back(std::move(file));
            }
        }
        if (!files.empty()) script = render_paste_script(files, paste->app_origin);
    }

    // Main thread: hands the files to the page and names what was refused.
    void deliver() {
        auto* view = static_cast<WebKitWebView*>(g_weak_ref_get(&paste->view));
        if (!view) return;
        if (!script.empty())
            webkit_web_view_evaluate_javascript(view, script.c_str(), static_cast<gssize>(script.size()), nullptr,
                                                nullptr, nullptr, nullptr, nullptr);
        report_refusals(view, refusals);
        g_object_unref(view);
    }
};

// Reading files may take a while: it runs on a worker thread, not in the event loop.
void on_contents(GtkClipboard*, GtkSelectionData* selection, gpointer data) {
    auto* job = new PasteJob{std::unique_ptr<Paste>(static_cast<Paste*>(data)), {}, {}, {}, {}};
    char* target_name = gdk_atom_name(gtk_selection_data_get_target(selection));
    job->target = target_name ? target_name : "";
    g_free(target_name);
    const gint length = gtk_selection_data_get_length(selection);
    const auto* bytes = gtk_selection_data_get_data(selection);
    if (length > 0 && bytes) job->content.assign(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(length));
    GTask* task = g_task_new(nullptr, nullptr, [](GObject*, GAsyncResult* result, gpointer) {
        static_cast<PasteJob*>(g_task_get_task_data(G_TASK(result)))->deliver();
    }, nullptr);
    g_task_set_task_data(task, job, [](gpointer p) { delete static_cast<PasteJob*>(p); });
    g_task_run_in_thread(task, [](GTask* t, gpointer, gpointer job, GCancellable*) {
        static_cast<PasteJob*>(job)->collect();
        g_task_return_boolean(t, TRUE);
    });
    g_object_unref(task);
}

// Files named by the clipboard first, else its PNG image; text is the web view's own.
void on_targets(GtkClipboard* clipboard, GdkAtom* atoms, gint count, gpointer data) {
    std::unique_ptr<Paste> paste(static_cast<Paste*>(data));
    int best = 0;  // 3 copied files, 2 URI list, 1 PNG image
    GdkAtom chosen = GDK_NONE;
    for (gint i = 0; i < count; ++i) {
        char* name = gdk_atom_name(atoms[i]);
        const std::string_view target = name ? name : "";
        const int rank = target == kGnomeCopiedFiles ? 3 : target == kUriList ? 2 : target == kPngImage ? 1 : 0;
        if (rank > best) {
            best = rank;
            chosen = atoms[i];
        }
        g_free(name);
    }
    if (best == 0) return;
    gtk_clipboard_request_contents(clipboard, chosen, on_contents, paste.release());
}

// The page answers whether it takes files now; only then is the clipboard read.
void on_page_answer(GObject* source, GAsyncResult* result, gpointer data) {
    std::unique_ptr<Paste> paste(static_cast<Paste*>(data));
    auto* view = WEBKIT_WEB_VIEW(source);
    JSCValue* value = webkit_web_view_evaluate_javascript_finish(view, result, nullptr);
    const bool takes_files = value && jsc_value_is_boolean(value) && jsc_value_to_boolean(value);
    if (value) g_object_unref(value);
    if (!takes_files) return;
    gtk_clipboard_request_targets(gtk_widget_get_clipboard(GTK_WIDGET(view), GDK_SELECTION_CLIPBOARD), on_targets,
                                  paste.release());
}

gboolean on_key_press(GtkWidget* widget, GdkEventKey* event, gpointer data) {
    const guint modifiers = event->state & gtk_accelerator_get_default_mod_mask();
    if (modifiers != GDK_CONTROL_MASK || (event->keyval != GDK_KEY_v && event->keyval != GDK_KEY_V)) return FALSE;
    auto* paste = new Paste{{}, *static_cast<const std::string*>(data)};
    g_weak_ref_init(&paste->view, widget);
    const std::string check = paste_target_script(paste->app_origin);
    webkit_web_view_evaluate_javascript(WEBKIT_WEB_VIEW(widget), check.c_str(), static_cast<gssize>(check.size()),
                                        nullptr, nullptr, nullptr, on_page_answer, paste);
    return FALSE;  // the web view pastes text as usual
}

}  // namespace

void attach_clipboard_paste(WebKitWebView* view, const std::string& app_origin) {
    g_signal_connect_data(view, "key-press-event", G_CALLBACK(on_key_press), new std::string(app_origin),
                          [](gpointer p, GClosure*) { delete static_cast<std::string*>(p); }, GConnectFlags(0));
}

}  // namespace orvane::gtk
