/*
 * Compares the SipHash functions with fixed vectors, for two and four rounds as well as one and
 * three, and for results of 64 and 128 bits. The 128-bit vectors are written as bytes while the
 * functions return two words, so le64 joins the bytes before the comparison.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "shell/assets/siphash.h"

namespace orvane {
namespace {

// The key bytes are read in little-endian order: byte 00 comes lowest and 07 highest in the first
// word.
constexpr std::uint64_t kK0 = 0x0706050403020100ULL;  // key bytes 00 01 .. 0f
constexpr std::uint64_t kK1 = 0x0f0e0d0c0b0a0908ULL;

// Values would start again at 0 after 255; the longest message here has 63 bytes.
std::vector<std::uint8_t> counting_bytes(std::size_t n) {
    std::vector<std::uint8_t> v(n);
    for (std::size_t i = 0; i < n; ++i) v[i] = static_cast<std::uint8_t>(i);
    return v;
}

// Goes from the highest byte down, so that the byte at offset ends up lowest: 01 followed by seven
// zeros gives 1.
std::uint64_t le64(const std::array<std::uint8_t, 16>& b, int offset) {
    std::uint64_t v = 0;
    for (int i = 7; i >= 0; --i) v = (v << 8) | b[offset + i];
    return v;
}

// Reference vectors of the SipHash authors: key 00..0f, message 00 01 .. (len - 1).
TEST(SipHash, MatchesReference24With64BitOutput) {
    // The lengths lie around the 8-byte word: 7 is a partial word, 8 exactly one, 15 one word and
    // 7 bytes, 63 seven words and 7 bytes.
    const struct { std::size_t len; std::uint64_t expected; } cases[] = {
        {0, 0x726fdb47dd0e0e31ULL}, {1, 0x74f839c593dc67fdULL}, {7, 0xab0200f58b01d137ULL},
        {8, 0x93f5f5799a932462ULL}, {15, 0xa129ca6149be45e5ULL}, {63, 0x958a324ceb064572ULL}};
    for (const auto& c : cases) {
        const auto msg = counting_bytes(c.len);
        EXPECT_EQ(siphash64(2, 4, kK0, kK1, msg.data(), msg.size()), c.expected) << "length " << c.len;
    }
}

TEST(SipHash, MatchesReference24With128BitOutput) {
    const struct { std::size_t len; std::array<std::uint8_t, 16> bytes; } cases[] = {
        {0, {0xa3, 0x81, 0x7f, 0x04, 0xba, 0x25, 0xa8, 0xe6, 0x6d, 0xf6, 0x72, 0x14, 0xc7, 0x55, 0x02, 0x93}},
        {1, {0xda, 0x87, 0xc1, 0xd8, 0x6b, 0x99, 0xaf, 0x44, 0x34, 0x76, 0x59, 0x11, 0x9b, 0x22, 0xfc, 0x45}},
        {15, {0x54, 0x93, 0xe9, 0x99, 0x33, 0xb0, 0xa8, 0x11, 0x7e, 0x08, 0xec, 0x0f, 0x97, 0xcf, 0xc3, 0xd9}},
        {63, {0x51, 0x50, 0xd1, 0x77, 0x2f, 0x50, 0x83, 0x4a, 0x50, 0x3e, 0x06, 0x9a, 0x97, 0x3f, 0xbd, 0x7c}},
    };
    for (const auto& c : cases) {
        const auto msg = counting_bytes(c.len);
        const Hash128 h = siphash128(2, 4, kK0, kK1, msg.data(), msg.size());
        // The first eight bytes belong to h1, the last eight to h2; swapping the halves would
        // fail.
        EXPECT_EQ(h.h1, le64(c.bytes, 0)) << "length " << c.len;
        EXPECT_EQ(h.h2, le64(c.bytes, 8)) << "length " << c.len;
    }
}

TEST(SipHash, MatchesReference13With128BitOutput) {
    // SipHash-1-3-128 of the empty message under key 00..0f.
    const std::array<std::uint8_t, 16> expected = {231, 126, 188, 178, 39, 136, 165, 190,
                                                   253, 98,  219, 106, 221, 48, 48,  1};
    const Hash128 h = siphash13_128(kK0, kK1, "");
    EXPECT_EQ(h.h1, le64(expected, 0));
    EXPECT_EQ(h.h2, le64(expected, 8));
}

TEST(SipHash, MatchesReference13With64BitOutput) {
    // SipHash-1-3-64 under the all-zero key.
    EXPECT_EQ(siphash64(1, 3, 0, 0, "", 0), 0xd1fba762150c532cULL);
}

// Each unequal line changes one thing: the second key word, the length or the case of one letter.
// The last line shows that equal input gives an equal hash again.
TEST(SipHash, KeyAndEveryByteMatter) {
    const Hash128 base = siphash13_128(0, 42, "/index.html");
    EXPECT_NE(base, siphash13_128(0, 43, "/index.html"));
    EXPECT_NE(base, siphash13_128(0, 42, "/index.htm"));
    EXPECT_NE(base, siphash13_128(0, 42, "/Index.html"));
    EXPECT_EQ(base, siphash13_128(0, 42, "/index.html"));
}

}  // namespace
}  // namespace orvane
