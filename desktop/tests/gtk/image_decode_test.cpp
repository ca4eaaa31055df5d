/*
 * Builds small PNG files in memory and checks how decode_image_bytes treats a pixel limit. put_u32
 * and put_chunk lay out the container, zlib packs the pixel rows, and png joins them, so the tests
 * choose the header and the rows independently. That independence lets a header claim far more
 * pixels than its data holds.
 */
#include "platform/gtk/image_decode.h"

#include <gio/gio.h>
#include <gtest/gtest.h>

#include <string>

namespace orvane::gtk {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Appends the value high byte first, as PNG stores integers: 9000 is 0x2328 and becomes 00 00 23
// 28.
void put_u32(Bytes& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

// The length counts the data alone, while the CRC covers the four type bytes and the data. With
// empty data, as for IEND, the length is 0 and the CRC is taken over the type.
void put_chunk(Bytes& out, const char* type, const Bytes& data) {
    put_u32(out, static_cast<std::uint32_t>(data.size()));
    Bytes typed(type, type + 4);
    typed.insert(typed.end(), data.begin(), data.end());
    out.insert(out.end(), typed.begin(), typed.end());
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::uint8_t b : typed) {
        crc ^= b;
        // The subtraction gives an all-ones mask when the low bit is set and zero otherwise, so
        // the polynomial is applied without a branch.
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    put_u32(out, crc ^ 0xFFFFFFFFu);
}

Bytes zlib(const Bytes& raw) {
    GZlibCompressor* z = g_zlib_compressor_new(G_ZLIB_COMPRESSOR_FORMAT_ZLIB, 1);
    // One convert call has to finish the stream, so the packed result must fit here: 64 raw bytes
    // get 1056 bytes of room.
    Bytes out(raw.size() / 2 + 1024);
    gsize read = 0, written = 0;
    GConverterResult r = g_converter_convert(G_CONVERTER(z), raw.data(), raw.size(), out.data(), out.size(),
                                             G_CONVERTER_INPUT_AT_END, &read, &written, nullptr);
    g_object_unref(z);
    EXPECT_EQ(r, G_CONVERTER_FINISHED);
    out.resize(written);
    return out;
}

// A PNG of `width` x `height` pixels (colour type 0 = gray, 2 = RGB) whose rows are
// `rows` (filter bytes included).
Bytes png(std::uint32_t width, std::uint32_t height, std::uint8_t depth, std::uint8_t colour, const Bytes* rows) {
    Bytes out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    Bytes header;
    put_u32(header, width);
    put_u32(header, height);
    header.insert(header.end(), {depth, colour, 0, 0, 0});
    put_chunk(out, "IHDR", header);
    put_chunk(out, "IDAT", zlib(*rows));
    put_chunk(out, "IEND", {});
    return out;
}

TEST(ImageDecode, RefusesImagesOverThePixelLimitFromTheirHeader) {
    constexpr std::uint64_t limit = 67108864;  // 256 MiB of RGBA
    // A valid one-bit image of 72 million pixels (9 MB of rows, a few kB encoded).
    const Bytes rows(static_cast<std::size_t>(9000 / 8 + 1) * 8000, 0);
    // These 64 bytes cannot fill even one row of the 16000 pixel wide image, so the size can only
    // come from its header.
    const Bytes rows_cut_short(64, 0);
    struct Case {
        const char* name;
        Bytes encoded;
        int width, height;
    };
    const Case cases[] = {
        {"valid 9000 x 8000", png(9000, 8000, 1, 0, &rows), 9000, 8000},
        {"16000 x 16000, rows cut short", png(16000, 16000, 8, 2, &rows_cut_short), 16000, 16000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto decoded = decode_image_bytes(c.encoded, limit);
        ASSERT_TRUE(decoded.has_value());
        EXPECT_TRUE(decoded->too_large);
        EXPECT_EQ(decoded->width, c.width);
        EXPECT_EQ(decoded->height, c.height);
        EXPECT_TRUE(decoded->rgba.empty());
    }
}

TEST(ImageDecode, DecodesImagesUpToTheLimit) {
    // 3 x 2 RGB: red, green, blue / white, black, gray.
    const Bytes rows = {0, 255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 255, 255, 255, 0, 0, 0, 128, 128, 128};
    const Bytes encoded = png(3, 2, 8, 2, &rows);
    auto decoded = decode_image_bytes(encoded, 6);
    ASSERT_TRUE(decoded.has_value());
    EXPECT_FALSE(decoded->too_large);
    EXPECT_EQ(decoded->width, 3);
    EXPECT_EQ(decoded->height, 2);
    const Bytes rgba = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255,
                        255, 255, 255, 255, 0, 0, 0, 255, 128, 128, 128, 255};
    EXPECT_EQ(decoded->rgba, rgba);
    // The limit is inclusive: 3 x 2 is 6 pixels, which passes at 6 and is too large at 5.
    EXPECT_TRUE(decode_image_bytes(encoded, 5)->too_large);

    // Bytes that are no image give an empty result, unlike an oversized image, which gives a
    // result with too_large set.
    for (const Bytes& junk : {Bytes{1, 2, 3}, Bytes(100, 0), Bytes{}}) EXPECT_FALSE(decode_image_bytes(junk, 6));
}

}  // namespace
}  // namespace orvane::gtk
