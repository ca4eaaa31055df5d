#pragma once
// The clipboard's PNG image read on a worker thread through a connection of its own
// to the X server, so that a large image neither stalls the event loop nor is taken
// whole before its size is known. Only for X11 displays; elsewhere the toolkit's
// clipboard reads it.
#include <cstdint>
#include <string>
#include <vector>

namespace orvane::gtk {

enum class ImageRead { kTaken, kTooLarge, kFailed };

// Asks the owner of the CLIPBOARD selection on `display_name` for its "image/png"
// target and keeps the bytes in `out` while they fit in `cap`. Whole transfers are
// measured before they are fetched; incremental ones are counted chunk by chunk and
// abandoned once they pass the cap (or once the owner announces more than the cap).
// An owner that does not answer within `timeout_ms` between steps fails the read.
ImageRead read_x11_clipboard_image(const std::string& display_name, std::uint64_t cap, std::vector<std::uint8_t>& out,
                                   int timeout_ms = 60000);

}  // namespace orvane::gtk
