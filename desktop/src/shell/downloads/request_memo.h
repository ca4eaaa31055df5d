#pragma once
// The page's requests that change something (save a file, start a hand-over) carry
// an id of the page's own. A navigation in the page cancels its loads in flight, and
// the page then sends such a request again; if the shell had already done it, only its
// answer was lost. The memo keeps the latest answers by id, so a request sent again is
// answered as the first was and not done twice.
#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

namespace orvane {

class RequestMemo {
public:
    struct Answer {
        unsigned status = 0;
        std::string text;
    };

    // Answers kept; the oldest go first. A page resends within moments, and at most
    // a few requests are under way at once.
    static constexpr std::size_t kCapacity = 256;

    // Whether `id` is one the page could have made: 16 to 64 letters, digits or dashes.
    static bool valid_id(std::string_view id);

    // The answer given to `id`, if it is still kept.
    std::optional<Answer> find(std::string_view id) const;
    // Keeps the answer given to `id` (a valid one; others are not kept).
    void remember(std::string_view id, Answer answer);

private:
    std::deque<std::pair<std::string, Answer>> answers_;
};

}  // namespace orvane
