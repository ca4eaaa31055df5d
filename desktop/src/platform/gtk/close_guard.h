#pragma once
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

namespace orvane::gtk {

// Closing `window` (its close button, Close Window, Quit) while the page of `view`
// still has files to save, or a run under way, asks first: "3 files are still being
// saved. Quit anyway?" (or "A run is still in progress. Quit anyway?"). The window
// closes when the user says so, or by itself once the work is done while the question
// is open; "Keep Open" keeps it.
void attach_close_guard(GtkWindow* window, WebKitWebView* view);

}  // namespace orvane::gtk
