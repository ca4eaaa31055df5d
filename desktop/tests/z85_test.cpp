/*
 * Checks the Z85 encoder against known values and the invoke keys built from its alphabet.
 */
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string_view>

#include "shell/app/app_builder.h"
#include "shell/app/z85.h"

namespace orvane {
namespace {

TEST(Z85, EncodesTheRfcExample) {
    const std::array<std::uint8_t, 8> bytes = {0x86, 0x4F, 0xD2, 0x6F, 0xB5, 0x59, 0xF7, 0x5B};
    EXPECT_EQ(z85_encode(bytes), "HelloWorld");
}

TEST(Z85, EdgeValuesAndBadLengths) {
    // 0xffffffff is 4294967295, whose base-85 digits 82, 23, 54, 12, 0 select "%nSc0". Three bytes
    // do not fill a four-byte group, so no value comes back, whereas empty input gives an empty
    // string.
    const std::array<std::uint8_t, 4> zeros{}, ones = {0xff, 0xff, 0xff, 0xff};
    EXPECT_EQ(z85_encode(zeros), "00000");
    EXPECT_EQ(z85_encode(ones), "%nSc0");
    EXPECT_EQ(z85_encode(std::span<const std::uint8_t>{}), "");
    const std::array<std::uint8_t, 3> three{};
    EXPECT_FALSE(z85_encode(three).has_value());
}

TEST(InvokeKey, TwentyZ85CharactersNewEachTime) {
    const std::string_view alphabet(kZ85Alphabet, 85);
    std::set<std::string> seen;
    for (int i = 0; i < 8; ++i) {
        const std::string key = make_invoke_key();
        // Z85 turns four bytes into five characters, so 20 characters correspond to 16 bytes.
        ASSERT_EQ(key.size(), 20u);
        for (char c : key) EXPECT_NE(alphabet.find(c), std::string_view::npos) << key;
        seen.insert(key);
    }
    EXPECT_EQ(seen.size(), 8u);
}

}  // namespace
}  // namespace orvane
