#pragma once
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <string>

namespace orvane::gtk {

// Saves every download of `view` into the user's download folder (the XDG download
// directory, else the working directory) under the suggested name, numbered while
// the name is taken, without asking. The page's link downloads arrive through the
// download page script (shell/download_script.h), which must be injected into the
// view's pages. A failed download is reported in a dialog over the view's window and with one
// line on standard error.
void attach_downloads(WebKitWebView* view, const std::string& app_origin);

}  // namespace orvane::gtk
