#pragma once
#include <webkit2/webkit2.h>

#include <string>

namespace orvane::gtk {

// Shows only pages of `app_origin` in `view`: a link to a web or mail address that
// the user follows opens in the default handler of the desktop, and every other
// navigation away from the application is dropped. Responses the view cannot show
// become downloads.
void attach_navigation_policy(WebKitWebView* view, const std::string& app_origin);

}  // namespace orvane::gtk
