/*
 * Reads each 4 bytes as one big-endian number and writes it as 5 base-85 digits.
 */
#include "shell/app/z85.h"

namespace orvane {

const char kZ85Alphabet[86] =
    "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ.-:+=^!/*?&<>()[]{}@%$#";

std::optional<std::string> z85_encode(std::span<const std::uint8_t> bytes) {
    if (bytes.size() % 4 != 0) return std::nullopt;
    std::string out;
    out.reserve(bytes.size() / 4 * 5);
    for (std::size_t i = 0; i < bytes.size(); i += 4) {
        std::uint32_t value = (std::uint32_t(bytes[i]) << 24) | (std::uint32_t(bytes[i + 1]) << 16) |
                              (std::uint32_t(bytes[i + 2]) << 8) | std::uint32_t(bytes[i + 3]);
        char block[5];
        // Digits come out lowest first, so the block fills from its end: bytes 0, 0, 0, 86 give 86
        // = 1 * 85 + 1, written "00011".
        for (int j = 4; j >= 0; --j) {
            block[j] = kZ85Alphabet[value % 85];
            value /= 85;
        }
        out.append(block, 5);
    }
    return out;
}

}  // namespace orvane
