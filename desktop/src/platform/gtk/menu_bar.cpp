/*
 * Builds a GTK menu bar from the menu model and runs the chosen actions on a window and its web
 * view. A click on an item and a matching key press both end in run_menu_action, the single place
 * where an action is carried out. The shortcut text beside an item is display only: the keys are
 * matched by two key-press handlers on the window, which search the bindings gathered while the
 * bar is built. Items and handlers share one heap-allocated state, which the bar owns.
 */
#include "platform/gtk/menu_bar.h"

#include <memory>

#include "platform/gtk/clipboard_paste.h"

namespace orvane::gtk {
namespace {

// Everything the items of one menu bar need; freed with the menu bar.
struct MenuBarState {
    GtkWindow* window;
    WebKitWebView* view;
    AboutInfo about;
    // May be empty; run_menu_action tests it before the call.
    std::function<void()> quit;
    // One shortcut, with keyval held in lower case because run_binding lowers the pressed key
    // before comparing.
    struct Binding {
        guint keyval;
        GdkModifierType modifiers;
        MenuAction action;
    };
    std::vector<Binding> bindings;
};

// The user data of one item's "activate" handler. It borrows the state and is itself deleted when
// the handler's closure goes away.
struct ItemData {
    MenuBarState* state;
    MenuAction action;
};

// False also while the window has no GdkWindow, that is before it is realized, so the toggle then
// asks for full screen.
bool is_fullscreen(GtkWindow* window) {
    GdkWindow* gdk = gtk_widget_get_window(GTK_WIDGET(window));
    return gdk && (gdk_window_get_state(gdk) & GDK_WINDOW_STATE_FULLSCREEN);
}

void editing_command(WebKitWebView* view, const char* command) {
    if (view) webkit_web_view_execute_editing_command(view, command);
}

void on_item_activate(GtkMenuItem*, gpointer data) {
    auto* item = static_cast<ItemData*>(data);
    run_menu_action(item->action, item->state->window, item->state->view, item->state->about, item->state->quit);
}

// The modifiers that count in a match. Lock keys also set bits in the event state: Control+Z with
// Num Lock on arrives as Control plus the Num Lock bit, and the mask reduces it to Control.
constexpr GdkModifierType kShortcutModifiers =
    GdkModifierType(GDK_CONTROL_MASK | GDK_SHIFT_MASK | GDK_MOD1_MASK);

// Quit and Close Window belong to the shell, as in a browser: they act even while
// the page is busy or has stopped answering.
bool before_the_page(MenuAction action) { return action == MenuAction::Quit || action == MenuAction::CloseWindow; }

// Each binding answers in just one of the two passes, chosen by `early`. With Control+Z bound to
// Undo, the early pass finds the keys but before_the_page gives false, so it returns false and the
// press travels on; the late pass then runs it. Returning true ends the handling of the key press.
// If two bindings of the same pass share a shortcut, the first one added wins.
bool run_binding(MenuBarState* state, GdkEventKey* event, bool early) {
    const auto modifiers = GdkModifierType(event->state & kShortcutModifiers);
    // Compare on the lower-case key so that Shift-Z matches "<Control><Shift>z".
    const guint keyval = gdk_keyval_to_lower(event->keyval);
    for (const auto& binding : state->bindings) {
        if (binding.keyval == keyval && binding.modifiers == modifiers && before_the_page(binding.action) == early) {
            run_menu_action(binding.action, state->window, state->view, state->about, state->quit);
            return true;
        }
    }
    return false;
}

gboolean on_key_press_first(GtkWidget*, GdkEventKey* event, gpointer data) {
    return run_binding(static_cast<MenuBarState*>(data), event, true);
}

gboolean on_key_press(GtkWidget*, GdkEventKey* event, gpointer data) {
    return run_binding(static_cast<MenuBarState*>(data), event, false);
}

}  // namespace

void show_about_dialog(GtkWindow* parent, const AboutInfo& about) {
    // The window's icon is the application's; without one the dialog shows none.
    GdkPixbuf* icon = parent ? gtk_window_get_icon(parent) : nullptr;
    if (icon) {
        gtk_show_about_dialog(parent, "program-name", about.name.c_str(), "version", about.version.c_str(), "logo",
                              icon, nullptr);
    } else {
        // The first nullptr is the value of "logo-icon-name", the second ends the argument list.
        gtk_show_about_dialog(parent, "program-name", about.name.c_str(), "version", about.version.c_str(),
                              "logo-icon-name", nullptr, nullptr);
    }
}

void run_menu_action(MenuAction action, GtkWindow* window, WebKitWebView* view, const AboutInfo& about,
                     const std::function<void()>& quit) {
    switch (action) {
    case MenuAction::About:
        show_about_dialog(window, about);
        break;
    case MenuAction::Hide: {
        GList* toplevels = gtk_window_list_toplevels();
        for (GList* l = toplevels; l; l = l->next) {
            if (gtk_widget_get_visible(GTK_WIDGET(l->data))) gtk_window_iconify(GTK_WINDOW(l->data));
        }
        // Frees the list alone; the windows in it belong to GTK.
        g_list_free(toplevels);
        break;
    }
    case MenuAction::Quit:
        // Calling an empty std::function would throw.
        if (quit) quit();
        break;
    case MenuAction::CloseWindow:
        // Asks for the close as the title bar's button does, so a "delete-event" handler can still
        // refuse it.
        gtk_window_close(window);
        break;
    case MenuAction::Undo:
        editing_command(view, WEBKIT_EDITING_COMMAND_UNDO);
        break;
    case MenuAction::Redo:
        editing_command(view, WEBKIT_EDITING_COMMAND_REDO);
        break;
    case MenuAction::Cut:
        editing_command(view, WEBKIT_EDITING_COMMAND_CUT);
        break;
    case MenuAction::Copy:
        editing_command(view, WEBKIT_EDITING_COMMAND_COPY);
        break;
    case MenuAction::Paste:
        paste_clipboard(view);
        break;
    case MenuAction::SelectAll:
        editing_command(view, WEBKIT_EDITING_COMMAND_SELECT_ALL);
        break;
    case MenuAction::ToggleFullScreen:
        // The state is read from the window at each toggle, so a change made through the window
        // manager is taken into account.
        if (is_fullscreen(window)) {
            gtk_window_unfullscreen(window);
        } else {
            gtk_window_fullscreen(window);
        }
        break;
    case MenuAction::Minimize:
        gtk_window_iconify(window);
        break;
    case MenuAction::Zoom:
        if (gtk_window_is_maximized(window)) {
            gtk_window_unmaximize(window);
        } else {
            gtk_window_maximize(window);
        }
        break;
    }
}

GtkWidget* build_menu_bar(GtkWindow* window, WebKitWebView* view, const std::vector<Menu>& menus,
                          const AboutInfo& about, std::function<void()> quit) {
    auto* state = new MenuBarState{window, view, about, std::move(quit), {}};
    GtkWidget* bar = gtk_menu_bar_new();
    // Ties the state's lifetime to the bar: the deleter runs when the bar is finalized.
    g_object_set_data_full(G_OBJECT(bar), "orvane-menu-state", state,
                           [](gpointer p) { delete static_cast<MenuBarState*>(p); });

    for (const Menu& menu : menus) {
        GtkWidget* top = gtk_menu_item_new_with_label(menu.title.c_str());
        gtk_widget_set_name(top, menu.id.c_str());
        GtkWidget* submenu = gtk_menu_new();
        gtk_menu_item_set_submenu(GTK_MENU_ITEM(top), submenu);
        for (const MenuItem& entry : menu.items) {
            if (entry.kind == MenuItem::Kind::Separator) {
                gtk_menu_shell_append(GTK_MENU_SHELL(submenu), gtk_separator_menu_item_new());
                continue;
            }
            GtkWidget* item = gtk_menu_item_new_with_label(shown_label(entry.label).c_str());
            auto* data = new ItemData{state, entry.action};
            g_signal_connect_data(item, "activate", G_CALLBACK(on_item_activate), data,
                                  [](gpointer p, GClosure*) { delete static_cast<ItemData*>(p); }, GConnectFlags(0));
            if (!entry.shortcut.empty()) {
                guint keyval = 0;
                GdkModifierType modifiers{};
                gtk_accelerator_parse(gtk_accelerator(entry.shortcut).c_str(), &keyval, &modifiers);
                // gtk_accelerator_parse leaves 0 when it cannot read the text; the item is then
                // still added, but without a shortcut.
                if (keyval != 0) {
                    // The child of an item made with a label is a GtkAccelLabel. This call only
                    // draws the shortcut; the binding below makes it work.
                    gtk_accel_label_set_accel(GTK_ACCEL_LABEL(gtk_bin_get_child(GTK_BIN(item))), keyval, modifiers);
                    state->bindings.push_back({gdk_keyval_to_lower(keyval), modifiers, entry.action});
                }
            }
            gtk_menu_shell_append(GTK_MENU_SHELL(submenu), item);
        }
        gtk_menu_shell_append(GTK_MENU_SHELL(bar), top);
    }
    // Quit and Close Window before anything else. The other shortcuts after the
    // window's own handling: those key presses reach the page first, and the web view
    // hands back the ones the page leaves unhandled.
    g_signal_connect(window, "key-press-event", G_CALLBACK(on_key_press_first), state);
    // Handlers connected "after" run only if the earlier ones and the window's own returned FALSE.
    g_signal_connect_after(window, "key-press-event", G_CALLBACK(on_key_press), state);
    gtk_widget_show_all(bar);
    // The bar is returned with a floating reference, which the container it is put into takes
    // over.
    return bar;
}

}  // namespace orvane::gtk
