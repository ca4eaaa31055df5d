#include "platform/gtk/image_decode.h"

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <algorithm>
#include <cstring>

namespace orvane::gtk {
namespace {

struct SizeCheck {
    std::uint64_t max_pixels;
    int width = 0, height = 0;
    bool too_large = false;
};

// The loader reports the size from the image's header, before it allocates the
// pixels; a size of 0 x 0 tells it to stop there.
void on_size_prepared(GdkPixbufLoader* loader, int width, int height, gpointer data) {
    auto* check = static_cast<SizeCheck*>(data);
    check->width = width;
    check->height = height;
    if (width > 0 && height > 0 && static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height) <= check->max_pixels)
        return;
    check->too_large = true;
    gdk_pixbuf_loader_set_size(loader, 0, 0);
}

// The pixels as RGBA rows, written straight from the loader's pixels (no RGBA copy
// of the whole image in between).
DecodedImage rgba_of(GdkPixbuf* pixbuf) {
    const int w = gdk_pixbuf_get_width(pixbuf), h = gdk_pixbuf_get_height(pixbuf);
    const int stride = gdk_pixbuf_get_rowstride(pixbuf);
    const int channels = gdk_pixbuf_get_n_channels(pixbuf);
    const bool alpha = gdk_pixbuf_get_has_alpha(pixbuf);
    const guint8* pixels = gdk_pixbuf_read_pixels(pixbuf);
    DecodedImage image{{}, w, h};
    image.rgba.resize(static_cast<std::size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y) {
        const guint8* in = pixels + static_cast<std::size_t>(y) * stride;
        std::uint8_t* out = image.rgba.data() + static_cast<std::size_t>(y) * w * 4;
        if (alpha && channels == 4) {
            std::memcpy(out, in, static_cast<std::size_t>(w) * 4);
            continue;
        }
        for (int x = 0; x < w; ++x, in += channels, out += 4) {
            out[0] = in[0];
            out[1] = in[1];
            out[2] = in[2];
            out[3] = 255;
        }
    }
    return image;
}

}  // namespace

std::optional<DecodedImage> decode_image_bytes(const std::vector<std::uint8_t>& encoded, std::uint64_t max_pixels) {
    if (encoded.empty()) return std::nullopt;  // the loader refuses empty input with a critical
    SizeCheck check{max_pixels};
    GdkPixbufLoader* loader = gdk_pixbuf_loader_new();
    g_signal_connect(loader, "size-prepared", G_CALLBACK(on_size_prepared), &check);
    // Written in pieces, so that nothing past the header is read once the size is refused.
    constexpr std::size_t kPiece = 64 * 1024;
    bool ok = true;
    for (std::size_t at = 0; ok && !check.too_large && at < encoded.size(); at += kPiece)
        ok = gdk_pixbuf_loader_write(loader, encoded.data() + at, std::min(kPiece, encoded.size() - at), nullptr);
    ok = gdk_pixbuf_loader_close(loader, nullptr) && ok;
    std::optional<DecodedImage> out;
    if (check.too_large) {
        out = DecodedImage{{}, check.width, check.height, true};
    } else if (GdkPixbuf* pixbuf = ok ? gdk_pixbuf_loader_get_pixbuf(loader) : nullptr;
               pixbuf && gdk_pixbuf_get_bits_per_sample(pixbuf) == 8 &&
               gdk_pixbuf_get_colorspace(pixbuf) == GDK_COLORSPACE_RGB && gdk_pixbuf_get_n_channels(pixbuf) >= 3) {
        out = rgba_of(pixbuf);
    }
    g_object_unref(loader);
    return out;
}

}  // namespace orvane::gtk
