#pragma once
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <functional>
#include <string>
#include <vector>

#include "shell/app/menu.h"

namespace orvane::gtk {

// Builds the GTK menu bar of `window` from the menu model. Edit items run the web
// view's editing commands, Window items act on `window`, Quit calls `quit`.
// Shortcuts are shown beside the items. Quit and Close Window act at once; the
// others act on key presses that the page leaves unhandled, so that the page's own
// key handling comes first as in any browser.
GtkWidget* build_menu_bar(GtkWindow* window, WebKitWebView* view, const std::vector<Menu>& menus,
                          const AboutInfo& about, std::function<void()> quit);

// Runs the action of a menu item for `window` and `view`, as choosing it would.
void run_menu_action(MenuAction action, GtkWindow* window, WebKitWebView* view, const AboutInfo& about,
                     const std::function<void()>& quit);

// The standard About dialog with the application name and version only.
void show_about_dialog(GtkWindow* parent, const AboutInfo& about);

}  // namespace orvane::gtk
