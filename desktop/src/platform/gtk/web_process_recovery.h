#pragma once
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <string>

namespace orvane::platform {

// What a window does when its web process dies (a crash, or out of memory): a message
// above the page and one line on standard error. The first time the start page is
// loaded again; a second death soon after leaves the choice to the user (Reload).
// Returns the message bar (hidden until needed) for the window to place above the view.
GtkWidget* attach_web_process_recovery(WebKitWebView* webview, std::string label, std::string start_url);

}  // namespace orvane::platform
