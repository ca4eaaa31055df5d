#pragma once
#include <webkit2/webkit2.h>

#include <memory>

#include "platform/platform.h"

namespace orvane::platform {

// A request on one of the application's URL schemes, as the web view hands it over.
// It knows the label of the web view that sent it and notices when that view is
// gone; its body is read asynchronously, so the main loop keeps running meanwhile.
std::shared_ptr<SchemeRequest> make_scheme_request(WebKitURISchemeRequest* request);

}  // namespace orvane::platform
