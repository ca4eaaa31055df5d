#include "platform/gtk/clipboard_paste.h"

#include <gdk/gdkx.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>

#include "platform/gtk/paste_files.h"
#include "platform/gtk/paste_scheme.h"
#include "platform/gtk/x11_clipboard_image.h"
#include "shell/app/paste.h"

namespace orvane::gtk {
namespace {

// One Ctrl+V on its way through the clipboard's asynchronous requests.
struct Paste {
    GWeakRef view;
    std::string app_origin;
    // What the clipboard offers, read before the page is asked.
    GdkAtom chosen = GDK_NONE;  // the files or PNG image the shell would take
    int rank = 0;               // 3 copied files, 2 URI list, 1 PNG image, 0 none
    bool has_text = false;
    bool has_image = false;
    ~Paste() { g_weak_ref_clear(&view); }
};

// One line on standard error for each refused file; the message names a few of them
// and counts the rest, so that its layout stays small whatever the clipboard held.
void report_refusals(WebKitWebView* view, const std::vector<PasteRefusal>& refusals) {
    if (refusals.empty()) return;
    for (const PasteRefusal& r : refusals)
        std::fprintf(stderr, "orvane: \"%s\" was not pasted: %s\n", r.name.c_str(), r.reason.c_str());
    std::fflush(stderr);
    GtkWidget* top = gtk_widget_get_toplevel(GTK_WIDGET(view));
    GtkWidget* dialog = gtk_message_dialog_new(GTK_IS_WINDOW(top) ? GTK_WINDOW(top) : nullptr, GTK_DIALOG_MODAL,
                                               GTK_MESSAGE_WARNING, GTK_BUTTONS_OK, "Not pasted");
    gtk_message_dialog_format_secondary_text(GTK_MESSAGE_DIALOG(dialog), "%s", refusal_summary(refusals).c_str());
    gtk_window_set_title(GTK_WINDOW(dialog), "Not pasted");
    g_signal_connect(dialog, "response", G_CALLBACK(gtk_widget_destroy), nullptr);
    gtk_widget_show(dialog);
}

// The direct files of pastes not yet chosen by the page, by token.
constexpr char kChoicesKey[] = "orvane-paste-choices";
using Choices = std::map<std::string, std::vector<std::string>>;

std::string offer_chosen_files(WebKitWebView* view, std::vector<std::string> paths) {
    auto* choices = static_cast<Choices*>(g_object_get_data(G_OBJECT(view), kChoicesKey));
    if (!choices) {
        choices = new Choices;
        g_object_set_data_full(G_OBJECT(view), kChoicesKey, choices, [](gpointer p) { delete static_cast<Choices*>(p); });
    }
    char* token = g_uuid_string_random();
    const std::string out = token;
    g_free(token);
    choices->emplace(out, std::move(paths));
    return out;
}

// The paste script's file input: answered with the paste's files, once, without a
// dialog. Any other file input gets the usual chooser.
gboolean on_file_chooser(WebKitWebView* view, WebKitFileChooserRequest* request, gpointer) {
    const gchar* const* types = webkit_file_chooser_request_get_mime_types(request);
    for (; types && *types; ++types) {
        const std::string_view type = *types;
        if (!type.starts_with(kPasteChooserType)) continue;
        auto* choices = static_cast<Choices*>(g_object_get_data(G_OBJECT(view), kChoicesKey));
        const auto found = choices ? choices->find(std::string(type.substr(kPasteChooserType.size()))) : Choices::iterator{};
        if (!choices || found == choices->end()) {
            webkit_file_chooser_request_cancel(request);
            return TRUE;
        }
        std::vector<const gchar*> paths;
        for (const std::string& path : found->second) paths.push_back(path.c_str());
        paths.push_back(nullptr);
        webkit_file_chooser_request_select_files(request, paths.data());
        choices->erase(found);
        return TRUE;
    }
    return FALSE;
}

// What one paste collects off the main thread: the clipboard's content in, the files
// to offer the page and the refusals out. The files' bytes are not read here: the page
// takes files on disk through a file input the shell answers (as Add Files does), and
// fetches the rest through the paste scheme, which streams and counts them.
struct PasteJob {
    explicit PasteJob(std::unique_ptr<Paste> from, std::string clipboard_target = {})
        : paste(std::move(from)), target(std::move(clipboard_target)) {}

    std::unique_ptr<Paste> paste;
    std::string target;
    std::string content;
    std::string x11_display;  // set: the image is read from this X display, not from `content`
    std::vector<PastedFile> files;
    std::vector<PasteRefusal> refusals;

    // Worker thread: checks the files (or takes the image).
    void collect() {
        if (target == kPngImage) return collect_image();
        std::uint64_t budget = kMaxPasteBytes;
        for (const std::string& uri : pasted_file_uris(target, content)) {
            PastedFile file;
            PasteRefusal refusal;
            std::uint64_t size = 0;
            if (!check_pasted_file(uri, budget, file, size, refusal)) {
                refusals.push_back(std::move(refusal));
                continue;
            }
            budget -= size;
            file.size = size;
            files.push_back(std::move(file));
        }
    }

    void collect_image() {
        PastedFile image;
        image.name = "image.png";
        image.mime_type = kPngImage;
        ImageRead read = ImageRead::kTaken;
        if (!x11_display.empty()) {
            read = read_x11_clipboard_image(x11_display, kMaxPasteBytes, image.bytes);
        } else if (content.size() > kMaxPasteBytes) {
            read = ImageRead::kTooLarge;
        } else {
            image.bytes.assign(content.begin(), content.end());
            read = content.empty() ? ImageRead::kFailed : ImageRead::kTaken;
        }
        image.size = image.bytes.size();
        if (read == ImageRead::kTaken) files.push_back(std::move(image));
        else refusals.push_back({image.name, read == ImageRead::kTooLarge ? paste_too_large_reason()
                                                                          : paste_unreadable_image_reason()});
    }

    // Main thread: offers the files to the page, which fetches them, and names what
    // was refused. A file cut off at the cap while the page reads it is named then.
    void deliver() {
        auto* view = static_cast<WebKitWebView*>(g_weak_ref_get(&paste->view));
        if (!view) return;
        if (!files.empty()) {
            // Files on disk were measured: what they hold is not there for the streamed ones.
            std::uint64_t direct_total = 0;
            for (const PastedFile& file : files)
                if (file.direct) direct_total += file.size;
            auto budget = std::make_shared<PasteBudget>();
            budget->cap = kMaxPasteBytes - std::min(direct_total, kMaxPasteBytes);
            GWeakRef* weak = g_new0(GWeakRef, 1);
            g_weak_ref_init(weak, view);
            std::shared_ptr<GWeakRef> owner(weak, [](GWeakRef* w) {
                g_weak_ref_clear(w);
                g_free(w);
            });
            auto refuse = [owner](const std::string& name, const std::string& reason) {
                auto* v = static_cast<WebKitWebView*>(g_weak_ref_get(owner.get()));
                if (!v) return;
                report_refusals(v, {{name, reason}});
                g_object_unref(v);
            };
            budget->over = [refuse](const std::string& name) { refuse(name, paste_too_large_reason()); };
            budget->unreadable = [refuse](const std::string& name) { refuse(name, "it cannot be read"); };
            std::vector<PasteLink> links;
            std::vector<std::string> direct;
            for (PastedFile& file : files) {
                if (file.direct) {
                    direct.push_back(file.path);
                    links.push_back({"", file.name, file.mime_type, file.size});
                    continue;
                }
                PasteOffer offer{file.name, file.mime_type, file.path, nullptr, budget};
                if (file.path.empty()) {
                    offer.bytes = g_bytes_new(file.bytes.data(), file.bytes.size());
                    file.bytes = {};
                }
                links.push_back({offer_pasted_file(view, paste->app_origin, std::move(offer)), file.name, file.mime_type, file.size});
            }
            const std::string token = direct.empty() ? std::string() : offer_chosen_files(view, std::move(direct));
            const std::string script = render_paste_script(links, paste->app_origin, token);
            webkit_web_view_evaluate_javascript(view, script.c_str(), static_cast<gssize>(script.size()), nullptr,
                                                nullptr, nullptr, nullptr, nullptr);
        }
        report_refusals(view, refusals);
        g_object_unref(view);
    }
};

// Reading files (or an X11 clipboard's image) may take a while: it runs on a worker
// thread, not in the event loop.
void run_job(PasteJob* job) {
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

void on_contents(GtkClipboard*, GtkSelectionData* selection, gpointer data) {
    auto* job = new PasteJob(std::unique_ptr<Paste>(static_cast<Paste*>(data)));
    char* target_name = gdk_atom_name(gtk_selection_data_get_target(selection));
    job->target = target_name ? target_name : "";
    g_free(target_name);
    const gint length = gtk_selection_data_get_length(selection);
    const auto* bytes = gtk_selection_data_get_data(selection);
    if (length > 0 && bytes) job->content.assign(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(length));
    run_job(job);
}

// The X display whose clipboard a worker can read itself; empty elsewhere (Wayland),
// where the toolkit hands over the image whole.
std::string x11_display_name(GtkClipboard* clipboard) {
    GdkDisplay* display = gtk_clipboard_get_display(clipboard);
    if (!display || !GDK_IS_X11_DISPLAY(display)) return {};
    const char* name = gdk_display_get_name(display);
    return name ? name : "";
}

// Takes the files or image chosen from the clipboard's targets, off the main thread
// where they may be large.
void take_files(GtkClipboard* clipboard, std::unique_ptr<Paste> paste) {
    if (paste->rank == 1) {
        std::string display = x11_display_name(clipboard);
        if (!display.empty()) {
            auto* job = new PasteJob(std::move(paste), std::string(kPngImage));
            job->x11_display = std::move(display);
            return run_job(job);
        }
    }
    const GdkAtom chosen = paste->chosen;
    gtk_clipboard_request_contents(clipboard, chosen, on_contents, paste.release());
}

void on_text(GtkClipboard*, const gchar* text, gpointer data) {
    std::unique_ptr<Paste> paste(static_cast<Paste*>(data));
    auto* view = static_cast<WebKitWebView*>(g_weak_ref_get(&paste->view));
    if (!view) return;
    if (text && *text) webkit_web_view_execute_editing_command_with_argument(view, "InsertText", text);
    g_object_unref(view);
}

// The page answers whether it takes files now. Files, or a PNG image, go to the page
// through the shell's bounded readers; everything else is the web view's own paste.
// The web view must not see an image it would take whole: a text field gets only the
// clipboard's text when an image is there too.
void on_page_answer(GObject* source, GAsyncResult* result, gpointer data) {
    std::unique_ptr<Paste> paste(static_cast<Paste*>(data));
    auto* view = WEBKIT_WEB_VIEW(source);
    JSCValue* value = webkit_web_view_evaluate_javascript_finish(view, result, nullptr);
    const bool takes_files = value && jsc_value_is_boolean(value) && jsc_value_to_boolean(value);
    if (value) g_object_unref(value);
    GtkClipboard* clipboard = gtk_widget_get_clipboard(GTK_WIDGET(view), GDK_SELECTION_CLIPBOARD);
    switch (paste_route(takes_files, paste->rank, paste->has_image, paste->has_text)) {
    case PasteRoute::kShellFiles:
        return take_files(clipboard, std::move(paste));
    case PasteRoute::kTextOnly:
        return gtk_clipboard_request_text(clipboard, on_text, paste.release());
    case PasteRoute::kWebView:
        return webkit_web_view_execute_editing_command(view, WEBKIT_EDITING_COMMAND_PASTE);
    case PasteRoute::kNothing:
        return;
    }
}

constexpr char kOriginKey[] = "orvane-paste-origin";

// What the clipboard offers, then whether the page takes files now.
void on_targets(GtkClipboard*, GdkAtom* atoms, gint count, gpointer data) {
    std::unique_ptr<Paste> paste(static_cast<Paste*>(data));
    auto* view = static_cast<WebKitWebView*>(g_weak_ref_get(&paste->view));
    if (!view) return;
    for (gint i = 0; i < count; ++i) {
        char* name = gdk_atom_name(atoms[i]);
        const std::string_view target = name ? name : "";
        const int rank = target == kGnomeCopiedFiles ? 3 : target == kUriList ? 2 : target == kPngImage ? 1 : 0;
        if (rank > paste->rank) {
            paste->rank = rank;
            paste->chosen = atoms[i];
        }
        g_free(name);
    }
    paste->has_text = count > 0 && gtk_targets_include_text(atoms, count);
    paste->has_image = count > 0 && gtk_targets_include_image(atoms, count, FALSE);
    const std::string check = paste_target_script(paste->app_origin);
    webkit_web_view_evaluate_javascript(view, check.c_str(), static_cast<gssize>(check.size()), nullptr, nullptr,
                                        nullptr, on_page_answer, paste.release());
    g_object_unref(view);
}

void start_paste(WebKitWebView* view, const std::string& app_origin) {
    auto* paste = new Paste{{}, app_origin};
    g_weak_ref_init(&paste->view, view);
    gtk_clipboard_request_targets(gtk_widget_get_clipboard(GTK_WIDGET(view), GDK_SELECTION_CLIPBOARD), on_targets,
                                  paste);
}

bool is_paste_key(const GdkEventKey* event) {
    const guint modifiers = event->state & gtk_accelerator_get_default_mod_mask();
    if (modifiers == GDK_CONTROL_MASK) return event->keyval == GDK_KEY_v || event->keyval == GDK_KEY_V;
    return modifiers == GDK_SHIFT_MASK && (event->keyval == GDK_KEY_Insert || event->keyval == GDK_KEY_KP_Insert);
}

// The paste keys are the shell's: it looks at the clipboard first, and hands the web
// view only what it can take without reading a large image whole.
gboolean on_key_press(GtkWidget* widget, GdkEventKey* event, gpointer data) {
    if (!is_paste_key(event)) return FALSE;
    start_paste(WEBKIT_WEB_VIEW(widget), *static_cast<const std::string*>(data));
    return TRUE;
}

}  // namespace

void attach_clipboard_paste(WebKitWebView* view, const std::string& app_origin) {
    register_paste_scheme(webkit_web_view_get_context(view));
    g_object_set_data_full(G_OBJECT(view), kOriginKey, new std::string(app_origin),
                           [](gpointer p) { delete static_cast<std::string*>(p); });
    g_signal_connect(view, "run-file-chooser", G_CALLBACK(on_file_chooser), nullptr);
    g_signal_connect_data(view, "key-press-event", G_CALLBACK(on_key_press), new std::string(app_origin),
                          [](gpointer p, GClosure*) { delete static_cast<std::string*>(p); }, GConnectFlags(0));
}

void paste_clipboard(WebKitWebView* view) {
    if (!view) return;
    const auto* origin = static_cast<const std::string*>(g_object_get_data(G_OBJECT(view), kOriginKey));
    if (origin) start_paste(view, *origin);
    else webkit_web_view_execute_editing_command(view, WEBKIT_EDITING_COMMAND_PASTE);
}

}  // namespace orvane::gtk
