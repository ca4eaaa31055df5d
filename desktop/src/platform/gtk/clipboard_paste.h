#pragma once
#include <webkit2/webkit2.h>

#include <string>

namespace orvane::gtk {

// Ctrl+V (and Shift+Insert) in the web view: files copied in a file manager, or a PNG
// image, on the clipboard are handed to the application's page as a paste event
// (shell/app/paste.h); anything else goes to the web view's own paste. Local regular
// readable files only, as the file chooser offers; a paste over the size limit is
// refused with a message.
void attach_clipboard_paste(WebKitWebView* view, const std::string& app_origin);

// What Ctrl+V does, for Edit > Paste in the menu bar; the web view's own paste for a
// view without attach_clipboard_paste.
void paste_clipboard(WebKitWebView* view);

}  // namespace orvane::gtk
