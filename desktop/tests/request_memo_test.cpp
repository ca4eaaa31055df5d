/*
 * Tests a store of answers keyed by request id: a repeated id gets the stored status and text,
 * ill-formed ids are not kept, and the oldest entries go once the capacity is passed.
 */
#include "shell/downloads/request_memo.h"

#include <gtest/gtest.h>

#include <string>

namespace orvane {
namespace {

TEST(RequestMemo, AnswersARepeatedIdAsTheFirstTime) {
    RequestMemo memo;
    const std::string id = "0123456789abcdef0123456789abcdef";
    EXPECT_FALSE(memo.find(id));
    memo.remember(id, {200, "robots-copy.txt"});
    memo.remember("fedcba9876543210fedcba9876543210", {500, "No space left on device"});
    auto first = memo.find(id);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->status, 200u);
    EXPECT_EQ(first->text, "robots-copy.txt");
    auto second = memo.find("fedcba9876543210fedcba9876543210");
    ASSERT_TRUE(second);
    EXPECT_EQ(second->status, 500u);
    // Differs from the first id only in its last character, so the whole id must be compared.
    EXPECT_FALSE(memo.find("0123456789abcdef0123456789abcdee"));
}

TEST(RequestMemo, KeepsNoIdThePageCouldNotHaveMade) {
    struct Case {
        const char* id;
        bool valid;
    } cases[] = {
        {"", false},
        {"0123456789abcde", false},  // 15: too short
        {"0123456789abcdef", true},
        {"0123456789ABCDEF-0123", true},
        {"0123456789abcdef\n", false},
        {"0123456789abcdef 1", false},
        {"0123456789abcdef/..", false},
    };
    // remember drops an ill-formed id without an error, so find must agree with valid_id. Lengths
    // from 16 to 64 pass; 15 and 65 do not.
    for (const Case& c : cases) {
        EXPECT_EQ(RequestMemo::valid_id(c.id), c.valid) << c.id;
        RequestMemo memo;
        memo.remember(c.id, {200, "x"});
        EXPECT_EQ(memo.find(c.id).has_value(), c.valid) << c.id;
    }
    const std::string long_id(65, 'a');
    EXPECT_FALSE(RequestMemo::valid_id(long_id));
    EXPECT_TRUE(RequestMemo::valid_id(std::string(64, 'a')));
}

TEST(RequestMemo, ForgetsTheOldestBeyondItsCapacity) {
    RequestMemo memo;
    // Adding 1000000 keeps these ids at 18 characters. "request-0-id" has only 12 and would be
    // missing for being too short, not too old.
    auto id = [](std::size_t i) { return "request-" + std::to_string(1000000 + i) + "-id"; };
    for (std::size_t i = 0; i < RequestMemo::kCapacity + 10; ++i) memo.remember(id(i), {200, std::to_string(i)});
    for (std::size_t i = 0; i < 10; ++i) EXPECT_FALSE(memo.find(id(i))) << i;
    for (std::size_t i = 10; i < RequestMemo::kCapacity + 10; ++i) {
        auto found = memo.find(id(i));
        ASSERT_TRUE(found) << i;
        EXPECT_EQ(found->text, std::to_string(i));
    }
}

}  // namespace
}  // namespace orvane
