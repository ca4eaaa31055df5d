#pragma once
// Decoding an encoded image (any format gdk-pixbuf reads) into RGBA rows.
#include <cstdint>
#include <optional>
#include <vector>

#include "shell/channel/groups/command_host.h"

namespace orvane::gtk {

// Nothing when the bytes are no image. An image of more than `max_pixels` pixels is
// not decoded at all: its size comes back with `too_large` set and no pixels.
std::optional<DecodedImage> decode_image_bytes(const std::vector<std::uint8_t>& encoded, std::uint64_t max_pixels);

}  // namespace orvane::gtk
