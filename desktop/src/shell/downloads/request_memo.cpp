/*
 * Keeps answers in arrival order so that find() can return one for a repeated id; once more than
 * kCapacity are held, remember() drops the oldest.
 */
#include "shell/downloads/request_memo.h"

#include <algorithm>

namespace orvane {

bool RequestMemo::valid_id(std::string_view id) {
    if (id.size() < 16 || id.size() > 64) return false;
    return std::all_of(id.begin(), id.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-';
    });
}

std::optional<RequestMemo::Answer> RequestMemo::find(std::string_view id) const {
    if (!valid_id(id)) return std::nullopt;
    // Searched from the newest, because remember() does not replace an earlier entry with the same
    // id.
    for (auto it = answers_.rbegin(); it != answers_.rend(); ++it) {
        if (it->first == id) return it->second;
    }
    return std::nullopt;
}

void RequestMemo::remember(std::string_view id, Answer answer) {
    if (!valid_id(id)) return;
    answers_.emplace_back(std::string(id), std::move(answer));
    while (answers_.size() > kCapacity) answers_.pop_front();
}

}  // namespace orvane
