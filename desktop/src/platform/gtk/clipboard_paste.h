#pragma once
#include <webkit2/webkit2.h>

#include <string>

namespace orvane::gtk {

// Ctrl+V in the web view: besides the web view's own paste, files copied in a file
// manager, or a PNG image, on the clipboard are handed to the application's page as
// a paste event (shell/app/paste.h). Local regular readable files only, as the file
// chooser offers; a paste over the size limit is refused with a message.
void attach_clipboard_paste(WebKitWebView* view, const std::string& app_origin);

// The files or image on the clipboard, handed to the page of `view` as Ctrl+V does
// (Edit > Paste in the menu bar); nothing for a view without attach_clipboard_paste.
void paste_clipboard_files(WebKitWebView* view);

}  // namespace orvane::gtk
