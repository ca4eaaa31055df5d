/*
 * Collects the start-up defaults of the application: a fresh random invoke key and a page glue
 * script rendered with that key, so script and builder must stay a pair. Failures of either step
 * leave as FatalError.
 */
#include "shell/app/app_builder.h"

#include <sys/random.h>

#include <array>
#include <cerrno>
#include <cstring>

#include "shell/app/fatal.h"
#include "shell/app/z85.h"
#include "shell/assets/asset_scheme.h"
#include "shell/channel/glue_script.h"

namespace orvane {

std::string make_invoke_key() {
    std::array<std::uint8_t, 16> bytes{};
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        // getrandom may be interrupted or return fewer bytes than asked, so each pass requests
        // only the rest.
        const ssize_t n = getrandom(bytes.data() + filled, bytes.size() - filled, 0);
        if (n < 0) {
            if (errno == EINTR) continue;
            throw FatalError(std::string("failed to create the application builder: getrandom: ") + std::strerror(errno));
        }
        filled += static_cast<std::size_t>(n);
    }
    // Z85 turns 4 bytes into 5 characters, so 16 bytes fit without a remainder.
    return *z85_encode(bytes);
}

AppBuilder AppBuilder::with_defaults() {
    AppBuilder builder;
    builder.invoke_key = make_invoke_key();
    try {
        builder.glue_script = render_page_glue_script(
            {default_page_message_script(), kOsName, kChannelFetchCommand, builder.invoke_key, app_origin()});
    } catch (const std::exception& e) {
        throw FatalError(std::string("failed to create the application builder: ") + e.what());
    }
    return builder;
}

}  // namespace orvane
